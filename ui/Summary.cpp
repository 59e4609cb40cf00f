#include "ui/Summary.h"

#include <algorithm>

#include <QAbstractTableModel>
#include <QFrame>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include "core/GameState.h"
#include "ui/Review.h"
#include "ui/ScoreCell.h"
#include "ui/Window.h"

namespace {

constexpr int HelpContext = 26;
constexpr int Columns = 4;
constexpr int Rows = MaxPlayers + 1;   // the heading and a row per player
constexpr int GridLine = 1;
const QRect GridDesign(16, 16, 408, 116);

// The grid's cells hold no data of their own: every text is asked of the game
// state when the cell is painted.
class SummaryModel : public QAbstractTableModel {
public:
    SummaryModel(const GameState& state, QObject* parent) : QAbstractTableModel(parent), State(state) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Rows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Columns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::AccessibleTextRole && index.row() > 0 && index.column() > 0) {
            // A screen reader hears the player and the heading with the figure.
            const QString player = SummaryCellText(&State, 0, index.row());
            if (player.isEmpty())
                return QStringLiteral("empty");
            return player + QStringLiteral(", ") + SummaryCellText(&State, index.column(), 0) +
                   QStringLiteral(": ") + SummaryCellText(&State, index.column(), index.row());
        }
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
            return {};
        return SummaryCellText(&State, index.column(), index.row());
    }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }

private:
    const GameState& State;
};

class SummaryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QFont font = option.font;
        font.setBold(false);
        ScoreCellStyle style;
        style.Fixed = index.row() == 0 || index.column() == 0;
        style.LabelColumn = index.column() == 0;
        style.FixedText = QPalette::ButtonText;
        style.LeftWhenTooWide = false;
        PaintScoreCell(painter, option.rect, index.data(Qt::DisplayRole).toString(), font, option.palette, style);
    }
};

} // namespace

QString SummaryCellText(const GameState* state, int col, int row)
{
    static const char* const Heading[Columns] = {"", "Game Total", "Bonus Total", "Grand Total"};
    if (col < 0 || col >= Columns || row < 0 || row >= Rows)
        return {};
    if (row == 0)
        return QString::fromLatin1(Heading[col]);
    if (!state || row > state->NumberOfPlayers())
        return {};
    const TPlayerData* player = state->SummarySnapshot()[row].Player;
    if (!player)
        return {};
    // Totals of the games finished so far; SeriesTotal and the others give 0 for none.
    const int16 finished = static_cast<int16>(state->Game() - 1);
    switch (col) {
    case 0:
        return QString::fromStdString(player->Name);
    case 1:
        return QString::number(player->SeriesTotalNoBonus(finished));
    case 2:
        return QString::number(player->SeriesBonus(finished));
    default:
        return QString::number(player->SeriesTotal(finished));
    }
}

TSummaryForm::TSummaryForm(const GameState& state, ReviewLink review, HelpLink help, QWidget* parent)
    : QDialog(parent), State(state), Review(std::move(review))
{
    setObjectName("SummaryForm");
    setWindowTitle("Series Summary");
    setFixedSize(451, 197);
    SetDialogBorder(this);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 424, 132);

    SeriesSummary = new QTableView(this);
    SeriesSummary->setAccessibleName("Series standings");
    SeriesSummary->setObjectName("SeriesSummary");
    SeriesSummary->setModel(new SummaryModel(State, SeriesSummary));
    SeriesSummary->setItemDelegate(new SummaryDelegate(SeriesSummary));
    SeriesSummary->setFrameStyle(QFrame::Box | QFrame::Plain);
    SeriesSummary->setLineWidth(1);
    SeriesSummary->setShowGrid(true);
    SeriesSummary->setGridStyle(Qt::SolidLine);
    SeriesSummary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SeriesSummary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SeriesSummary->setSelectionMode(QAbstractItemView::NoSelection);
    SeriesSummary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SeriesSummary->setFocusPolicy(Qt::NoFocus);
    SeriesSummary->setCornerButtonEnabled(false);
    SeriesSummary->setWordWrap(false);
    for (QHeaderView* header : {SeriesSummary->horizontalHeader(), SeriesSummary->verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    // A section of the view includes its grid line.
    SeriesSummary->horizontalHeader()->setDefaultSectionSize(100 + GridLine);
    SeriesSummary->verticalHeader()->setDefaultSectionSize(15 + GridLine);
    SeriesSummary->setGeometry(GridDesign);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(188, 156, 75, 25);
    OKButton->setDefault(true);

    ReviewButton = new QPushButton("&Review Game...", this);
    ReviewButton->setObjectName("ReviewButton");
    ReviewButton->setGeometry(333, 156, 99, 25);   // right-aligned with the frame
    ReviewButton->setAutoDefault(false);
    ReviewButton->hide();

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ReviewButton, &QPushButton::clicked, this, [this] {
        accept();
        // Once the summary is closed and the game has gone on.
        QTimer::singleShot(0, this, [this] {
            if (Review)
                Review(static_cast<int16>(State.Game() - 1));
        });
    });
    AddHelpKey(this, HelpContext, std::move(help));
}

void TSummaryForm::ShowModalWithCaption()
{
    ExecModal();
}

void TSummaryForm::ShowFromMenu(bool testMode)
{
    if (!testMode) {
        ExecModal();
        return;
    }
    ApplyCaption();   // already open: no new showing
    show();
    raise();
    activateWindow();
}

// The window may still be open without blocking, from the menu in test mode: a modal
// showing must block all the same, so that nothing runs in the middle of the turn
// cycle that waits for it.
void TSummaryForm::ExecModal()
{
    if (isVisible() && !isModal())
        hide();
    exec();
}

void TSummaryForm::RefreshGrid()
{
    SeriesSummary->viewport()->update();
}

void TSummaryForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
    FormShow();
}

// The caption the turn cycle chose for the game in play, however the window is opened.
void TSummaryForm::ApplyCaption()
{
    setWindowTitle(QString::fromStdString(State.SummaryCaption()));
}

void TSummaryForm::FormShow()
{
    ApplyCaption();
    FitGrid();
    RefreshGrid();
    ReviewButton->setVisible(Review && std::any_of(State.Decisions().begin(), State.Decisions().end(),
                                                   [this](const Decision& d) { return d.Game == State.Game() - 1; }));
}

// Fits the cells to the grid's client area so that they fill it exactly inside its
// 1-pixel frame. It always starts from the design rectangle, so every showing gives
// the same layout.
void TSummaryForm::FitGrid()
{
    SeriesSummary->setGeometry(GridDesign);
    const int frame = SeriesSummary->frameWidth();
    const int clientWidth = GridDesign.width() - 2 * frame;
    const int clientHeight = GridDesign.height() - 2 * frame;
    const int colWidth = clientWidth / Columns - GridLine;
    const int rowHeight = clientHeight / Rows - GridLine;
    for (int c = 0; c < Columns; ++c)
        SeriesSummary->setColumnWidth(c, colWidth + GridLine);
    for (int r = 0; r < Rows; ++r)
        SeriesSummary->setRowHeight(r, rowHeight + GridLine);
    SeriesSummary->setGeometry(GridDesign.left() + 1, GridDesign.top() + 1,
                               Columns * colWidth + 8 - 2, Rows * rowHeight + 11 - 2);
}
