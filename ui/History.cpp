/*
 * Presents one player's recorded games as charts, as a short list of the best and as a sortable
 * table, opens the sheet of a single game and exports the history as CSV. ShowPlayer sets the name
 * and calls Fill, which reads the games into the member Games and hands them to the model, the
 * charts and the best list. The model and the charts work on pointers to that member, so it must
 * not change while the model is attached. Both lists lead to OpenGame by the game's id, not by its
 * row.
 */
#include "ui/History.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLibrary>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/CellText.h"
#include "core/PlayerData.h"
#include "core/SheetRows.h"
#include "ui/Modules.h"
#include "ui/Texts.h"

namespace {

constexpr int HelpContext = 30;
constexpr std::size_t BestCount = 10;

QString Figure(const std::optional<double>& v, int decimals, double scale = 1.0)
{
    return v ? QLocale().toString(*v * scale, 'f', decimals) : QString();
}

// The table owns the item and deletes the one that was in the cell before. The item is returned so
// that a caller can attach data to it.
QTableWidgetItem* Cell(QTableWidget* table, int row, int column, const QString& text,
                       Qt::Alignment align = Qt::AlignCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table->setItem(row, column, item);
    return item;
}

} // namespace

int UseCompactRows(QTableView* table)
{
    // The height is taken from the font the table has now: a font 16 high gives rows of 22. They
    // are fixed so that the returned height stays true for callers that compute a table's height
    // from it.
    const int line = table->fontMetrics().height() + 6;
    table->verticalHeader()->setDefaultSectionSize(line);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return line;
}

QString HistoryDate(std::int64_t endedMs)
{
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(endedMs), QLocale::ShortFormat);
}

// Every game of the player as a table the view sorts: the sort role holds the figures.
class HistoryGamesModel : public QAbstractTableModel {
public:
    // These numbers are the view's columns, the places in headerData's list and the cases of data
    // and Key, so a new column must be added in all of them, before ColumnCount.
    enum Column { Date, Total, Place, Players, Lost, Accuracy, ColumnCount };
    explicit HistoryGamesModel(QObject* parent) : QAbstractTableModel(parent) {}

    // The model doesn't own the list: it must live and stay unchanged until Set is called again.
    // Null detaches the model and leaves it with no rows. The sort column and direction survive
    // the change, so a reload keeps the user's choice.
    void Set(const std::vector<PlayerGameRow>* games)
    {
        beginResetModel();
        Games = games;
        Order.resize(games ? games->size() : 0);
        for (std::size_t i = 0; i < Order.size(); ++i)
            Order[i] = i;
        // Sorted before the reset ends, because the view reads the rows again as soon as it does.
        Arrange();
        endResetModel();
    }
    std::int64_t GameAt(int row) const { return Row(row).Game; }

    // Sorting by a column keeps equal figures in the order of the games.
    void sort(int column, Qt::SortOrder order) override
    {
        // Remembered for the next Set, which sorts a new list the same way. Without a list Arrange
        // does nothing, so the column may be chosen before any games are there.
        SortColumn = column;
        SortOrder = order;
        emit layoutAboutToBeChanged();
        Arrange();
        emit layoutChanged();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A valid parent means a cell, and the cells of a table have no rows below them.
        return parent.isValid() || !Games ? 0 : static_cast<int>(Games->size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // The array holds the English texts, marked for translation; they are looked up in
        // THistoryForm's context at each call, since a static array would keep the language of its
        // first use.
        static const char* const names[] = {QT_TRANSLATE_NOOP("THistoryForm", "Date"),
                                            QT_TRANSLATE_NOOP("THistoryForm", "Grand Total"),
                                            QT_TRANSLATE_NOOP("THistoryForm", "Place"),
                                            QT_TRANSLATE_NOOP("THistoryForm", "Players"),
                                            QT_TRANSLATE_NOOP("THistoryForm", "Points Lost"),
                                            QT_TRANSLATE_NOOP("THistoryForm", "Accuracy")};
        return THistoryForm::tr(names[section]);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const PlayerGameRow& g = Row(index.row());
        if (role == Qt::TextAlignmentRole)
            return index.column() == Date ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case Date: return HistoryDate(g.Ended);
        case Total: return g.Total;
        // A second place among four players reads "2 of 4", while sorting goes by the place alone.
        case Place: return THistoryForm::tr("%1 of %2").arg(g.Place).arg(g.Players);
        case Players: return g.Players;
        case Lost: return Figure(g.PointsLost, 2);
        // Accuracy is stored as a fraction: 0.954 is shown as 95.4 %. A game without the figure
        // has an empty cell.
        case Accuracy: return g.Accuracy ? THistoryForm::tr("%1 %").arg(Figure(g.Accuracy, 1, 100.0)) : QString();
        }
        return {};
    }

private:
    const std::vector<PlayerGameRow>* Games = nullptr;
    std::vector<std::size_t> Order;   // row -> game of Games
    int SortColumn = Date;
    // The same start as the view's own first sort in THistoryForm: newest game first.
    Qt::SortOrder SortOrder = Qt::DescendingOrder;

    // Nothing is checked here: a list must be set and the row must lie within it.
    const PlayerGameRow& Row(int row) const { return (*Games)[Order[static_cast<std::size_t>(row)]]; }
    // One number type for all columns lets a single comparison serve them. A missing figure counts
    // as -1, which puts the game below those with a figure of zero or more: first when ascending,
    // last when descending.
    static double Key(const PlayerGameRow& g, int column)
    {
        switch (column) {
        case Total: return g.Total;
        case Place: return g.Place;
        case Players: return g.Players;
        case Lost: return g.PointsLost ? *g.PointsLost : -1.0;
        case Accuracy: return g.Accuracy ? *g.Accuracy : -1.0;
        // Milliseconds since 1970 are about 13 digits long, well within what a double holds
        // exactly. A column number outside the list sorts by date too.
        default: return static_cast<double>(g.Ended);
        }
    }
    void Arrange()
    {
        if (!Games)
            return;
        const int column = SortColumn;
        const bool down = SortOrder == Qt::DescendingOrder;
        // The sort starts from the present Order, so ties keep the arrangement they had: after
        // sorting by date and then by place, equal places are still in order of date. Only indices
        // move; the games stay where they are.
        std::stable_sort(Order.begin(), Order.end(), [&](std::size_t a, std::size_t b) {
            const double ka = Key((*Games)[a], column), kb = Key((*Games)[b], column);
            // Descending swaps the operands instead of negating the ascending test. A negated test
            // would be true for equal keys, which std::stable_sort doesn't allow.
            return down ? kb < ka : ka < kb;
        });
    }
};

THistoryForm::THistoryForm(GameHistory& history, HelpLink help, QWidget* parent)
    : QDialog(parent), History(history), Help(help)
{
    setObjectName("HistoryForm");
    setWindowTitle(tr("Player History"));
    setSizeGripEnabled(true);
    resize(900, 680);
    setMinimumSize(640, 480);

    auto* layout = new QVBoxLayout(this);
    Heading = new QLabel(this);
    Heading->setObjectName("Heading");
    layout->addWidget(Heading);

    Tabs = new QTabWidget(this);
    Tabs->setObjectName("Tabs");
    Tabs->setAccessibleName(tr("History"));
    layout->addWidget(Tabs, 1);

    // The charts come from their module when first shown (MakeCharts).
    ChartsPage = new QWidget(Tabs);
    ChartsPage->setObjectName("ChartsPage");
    (new QVBoxLayout(ChartsPage))->setContentsMargins(0, 0, 0, 0);
    Tabs->addTab(ChartsPage, tr("&Charts"));

    BestGames = new QTableWidget(0, 4, Tabs);
    BestGames->setObjectName("BestGames");
    BestGames->setAccessibleName(tr("Best games"));
    BestGames->setHorizontalHeaderLabels({tr("Date"), tr("Grand Total"), tr("Place"), tr("Players")});
    BestGames->verticalHeader()->setVisible(true);
    BestGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BestGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    BestGames->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    UseCompactRows(BestGames);
    Tabs->addTab(BestGames, tr("&Best Games"));

    Model = new HistoryGamesModel(this);
    AllGames = new QTableView(Tabs);
    AllGames->setObjectName("AllGames");
    AllGames->setAccessibleName(tr("All games"));
    AllGames->setModel(Model);
    AllGames->setSortingEnabled(true);
    // Switching sorting on already sorts by the header's current column, so the wanted start is
    // set after it.
    AllGames->sortByColumn(HistoryGamesModel::Date, Qt::DescendingOrder);
    AllGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    AllGames->setSelectionMode(QAbstractItemView::SingleSelection);
    AllGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AllGames->verticalHeader()->hide();
    UseCompactRows(AllGames);
    AllGames->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    AllGames->setToolTip(tr("Double-click a game, or press Enter, to see its sheet"));
    Tabs->addTab(AllGames, tr("&All Games"));

    // The row is turned into an id through the model, since the same row means another game after
    // each sort.
    const auto openRow = [this](const QModelIndex& index) {
        if (index.isValid())
            OpenGame(Model->GameAt(index.row()));
    };
    connect(AllGames, &QTableView::activated, this, openRow);
    connect(BestGames, &QTableWidget::cellActivated, this, [this](int row, int) {
        // Fill stores the id in the first cell of the row, whichever cell was activated.
        if (QTableWidgetItem* item = BestGames->item(row, 0))
            OpenGame(item->data(Qt::UserRole).toLongLong());
    });

    auto* buttons = new QHBoxLayout;
    ExportButton = new QPushButton(tr("&Export..."), this);
    ExportButton->setObjectName("ExportButton");
    // Enter in a list opens the game, but the key goes on to the dialog as well, which would then
    // press an auto-default button. That is why both buttons have this off.
    ExportButton->setAutoDefault(false);
    ExportButton->setToolTip(tr("Writes every game of every player to a CSV file for a spreadsheet"));
    CloseButton = new QPushButton(tr("&Close"), this);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setAutoDefault(false);
    buttons->addWidget(ExportButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    connect(ExportButton, &QPushButton::clicked, this, [this] { ExportClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    AddHelpKey(this, HelpContext, std::move(help));
}

THistoryForm::~THistoryForm() = default;

bool THistoryForm::Dark() const
{
    // Lightness runs from 0 to 255, so this is the darker half. The charts are told, as they draw
    // on a ground of their own choosing.
    return palette().color(QPalette::Window).lightness() < 128;
}

bool THistoryForm::MakeCharts()
{
    // One attempt for each window. Later calls answer from ShowCharts, which is set only when that
    // attempt succeeded, so a failure adds its message to the page once.
    if (ChartsTried)
        return ShowCharts != nullptr;
    ChartsTried = true;
    // Loaded once, and kept to the end of the program: its charts live in this window.
    static std::unique_ptr<QLibrary> module;
    QString error;
    if (!module)
        module = LoadModule(QStringLiteral("quinrol-charts.so"), error);
    using MakePage = QWidget* (*)(QWidget*);
    // Both functions are looked up by their plain names, so their signatures here must agree with
    // the module's; the compiler can't check it.
    const auto makePage = module ? reinterpret_cast<MakePage>(module->resolve("quinrol_charts_page")) : nullptr;
    ShowCharts = module ? reinterpret_cast<decltype(ShowCharts)>(module->resolve("quinrol_charts_show")) : nullptr;
    if (!makePage || !ShowCharts) {
        // One function without the other is of no use, and ShowCharts must be null for later calls
        // to report the failure.
        ShowCharts = nullptr;
        // A module that loaded but lacks a function has its own error text; otherwise the one from
        // LoadModule stands.
        if (module)
            error = module->errorString();
        auto* missing = new QLabel(tr("The charts cannot be shown: %1").arg(error), ChartsPage);
        missing->setObjectName("ChartsMissing");
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        ChartsPage->layout()->addWidget(missing);
        return false;
    }
    QWidget* grid = ChartsGrid = makePage(ChartsPage);
    ChartsPage->layout()->addWidget(grid);
    // Found by object name; a name the page doesn't have gives null, so these pointers need a
    // check before use.
    TotalsChart = grid->findChild<QWidget*>(QStringLiteral("TotalsChart"));
    HistogramChart = grid->findChild<QWidget*>(QStringLiteral("HistogramChart"));
    LinesChart = grid->findChild<QWidget*>(QStringLiteral("LinesChart"));
    SkillChart = grid->findChild<QWidget*>(QStringLiteral("SkillChart"));
    return true;
}

void THistoryForm::ShowPlayer(const QString& name, bool computer)
{
    Name = name;
    Computer = computer;
    setWindowTitle(tr("History of %1").arg(name));
    Fill();
}

void THistoryForm::Fill()
{
    // The model points into Games, and its row order fits the old list. It is detached before the
    // list is replaced and attached again afterwards, which also sorts the new games.
    Model->Set(nullptr);
    Games = History.GamesOf(Name.toStdString());
    Model->Set(&Games.Games);
    const std::size_t n = Games.Games.size();
    Heading->setText(n == 0   ? tr("No game of %1 is in the history yet.").arg(Name)
                     : n == 1 ? tr("1 game of %1 is in the history.").arg(Name)
                              : tr("%1 games of %2 are in the history.").arg(n).arg(Name));

    if (MakeCharts()) {
        QStringList lines;
        for (int line = 0; line < LineCount; ++line)
            lines << RowLabelText(RowOfLine(line));
        // The label list ends with this block, so the call must take what it needs from it. Games
        // stays, but the next Fill replaces its contents.
        ShowCharts(ChartsGrid, &Games, Dark(), !Computer, &lines);
    }

    // What the charts show, in words for a screen reader.
    if (n > 0) {
        // Totals of 250 and 301 give "2 games, average 275.5, highest 301". The branch for n > 0
        // also keeps the division from meeting zero.
        double sum = 0;
        int high = 0;
        for (const PlayerGameRow& g : Games.Games) {
            sum += g.Total;
            high = std::max(high, g.Total);
        }
        if (TotalsChart)
            TotalsChart->setAccessibleDescription(tr("%1 games, average %2, highest %3")
                                                  .arg(n)
                                                  .arg(QLocale().toString(sum / static_cast<double>(n), 'f', 1))
                                                  .arg(high));
    } else if (TotalsChart) {
        TotalsChart->setAccessibleDescription(tr("No games"));
    }

    const std::vector<PlayerGameRow> best = BestGamesOf(Games, BestCount);
    BestGames->setRowCount(static_cast<int>(best.size()));
    for (int i = 0; i < static_cast<int>(best.size()); ++i) {
        const PlayerGameRow& g = best[static_cast<std::size_t>(i)];
        // The id travels with the date cell, where the activated row looks for it.
        Cell(BestGames, i, 0, HistoryDate(g.Ended), Qt::AlignLeft | Qt::AlignVCenter)
            ->setData(Qt::UserRole, QVariant::fromValue(g.Game));
        Cell(BestGames, i, 1, QString::number(g.Total));
        Cell(BestGames, i, 2, QString::number(g.Place));
        Cell(BestGames, i, 3, QString::number(g.Players));
    }
}

// An id the history doesn't know opens nothing. The sheet is modal and lives on the stack, so the
// call returns when it is closed.
void THistoryForm::OpenGame(std::int64_t gameId)
{
    const std::optional<HistoryGame> game = History.GameById(gameId);
    if (!game)
        return;
    TGameSheetForm sheet(*game, this);
    sheet.exec();
}

void THistoryForm::ExportClick()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export History"), tr("Quinrol history.csv"),
                                                      tr("CSV Files (*.csv);;All Files (*)"));
    if (path.isEmpty())
        return;
    const QByteArray csv = History.CsvText();
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed export
    // leaves an existing file as it was.
    QSaveFile file(path);
    // The tests run in order and stop at the first failure; a write shorter than the text counts
    // as one.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.flush() || !file.commit()) {
        QMessageBox::warning(this, QStringLiteral("Quinrol"),
                             tr("Unable to write to %1").arg(QDir::toNativeSeparators(path)));
    }
}

TGameSheetForm::TGameSheetForm(const HistoryGame& game, QWidget* parent) : QDialog(parent)
{
    setObjectName("GameSheetForm");
    setWindowTitle(tr("Game %1 of %2, %3")
                       .arg(game.GameInSeries)
                       .arg(game.GamesInSeries)
                       .arg(HistoryDate(game.Ended)));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    const int columns = static_cast<int>(game.Players.size());
    // One row more than the score sheet has, for the place in the game.
    Sheet = new QTableWidget(SheetRowCount + 1, columns, this);
    Sheet->setObjectName("Sheet");
    Sheet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList rows;
    for (int row = 0; row < SheetRowCount; ++row)
        rows << RowLabelText(row);
    rows << tr("Place");
    Sheet->setVerticalHeaderLabels(rows);
    QStringList names;
    for (int c = 0; c < columns; ++c) {
        const HistoryPlayer& p = game.Players[static_cast<std::size_t>(c)];
        names << QString::fromStdString(p.Name);
        for (int r = 0; r < SheetRowCount; ++r) {
            const SheetRow& row = SheetRows[static_cast<std::size_t>(r)];
            // Lines the player filled in are read from the entries; sums and bonuses, which aren't
            // entries, come from SheetFigure.
            const int16 v = row.Figure == RowFigure::Entry ? p.Sheet.Entries[static_cast<std::size_t>(row.Line)]
                                                           : SheetFigure(p.Sheet, row.Figure);
            Cell(Sheet, r, c, QString::number(v));
        }
        Cell(Sheet, SheetRowCount, c, QString::number(p.Place));
    }
    Sheet->setHorizontalHeaderLabels(names);
    Sheet->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    const int line = UseCompactRows(Sheet);
    // Every row shows whole, without scrolling.
    Sheet->setMinimumHeight(Sheet->horizontalHeader()->sizeHint().height() + (SheetRowCount + 1) * line +
                            2 * Sheet->frameWidth() + 2);
    layout->addWidget(Sheet);
    AddCloseButtonRow(this, layout);
    // Two players give 140 + 220 = 360, the least width; four give 580. The height of 0 is raised
    // to what the layout needs.
    resize(std::max(360, 140 + 110 * columns), 0);
}
