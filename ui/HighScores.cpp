/*
 * Shows two ranking tables, one for single games and one for series. The history delivers the
 * lists and their order is kept: Fill numbers the rows from 1 as they come. The constructor leaves
 * both tables empty; showEvent calls Refresh, which asks for the lists and rewrites the rows.
 */
#include "ui/HighScores.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/History.h"
#include "ui/History.h"

namespace {

constexpr int HelpContext = 31;
// Both the length asked of the history and the number of rows the tables have room for.
constexpr int PlacesShown = 10;

QTableWidget* MakeList(QWidget* parent, const char* name, const QString& spoken, const QStringList& headings)
{
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setObjectName(name);
    table->setAccessibleName(spoken);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The call without a column sets the mode of every column, so the exception for the names has
    // to follow it.
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->verticalHeader()->setVisible(false);
    // Ten places show whole, without scrolling.
    const int line = UseCompactRows(table);
    // With a heading of 24, lines of 22 and a frame of 1 this gives 24 + 220 + 2 + 2 = 248 pixels.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + PlacesShown * line +
                            2 * table->frameWidth() + 2);
    return table;
}

void Fill(QTableWidget* table, const std::vector<HighScore>& scores, bool series)
{
    // Surplus rows go with their items; in the rows that stay, setItem replaces the old ones. An
    // empty list leaves the headings alone.
    table->setRowCount(static_cast<int>(scores.size()));
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) {
        const HighScore& h = scores[static_cast<std::size_t>(i)];
        // The order must match the headings given to MakeList; series decides what the fourth text
        // means.
        const QStringList texts{QString::number(i + 1),
                                QString::fromStdString(h.Name),
                                QString::number(h.Total),
                                series ? QString::number(h.Games) : (h.Computer ? THighScoresForm::tr("Yes") : THighScoresForm::tr("No")),
                                HistoryDate(h.Ended)};
        for (int c = 0; c < static_cast<int>(texts.size()); ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            item->setTextAlignment(c == 1 || c == 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
            table->setItem(i, c, item);
        }
    }
}

} // namespace

THighScoresForm::THighScoresForm(const GameHistory& history, HelpLink help, QWidget* parent)
    : QDialog(parent), History(history)
{
    setObjectName("HighScoresForm");
    setWindowTitle(tr("High Scores"));
    setSizeGripEnabled(true);
    // The height of 0 is raised to what the layout needs, so the tables' minimum heights decide
    // it.
    resize(560, 0);
    auto* layout = new QVBoxLayout(this);
    auto* gamesLabel = new QLabel(tr("Best &Games"), this);
    BestGames = MakeList(this, "BestGames", tr("Best games"),
                         {tr("#"), tr("Name"), tr("Grand Total"), tr("Computer"), tr("Date")});
    gamesLabel->setBuddy(BestGames);
    auto* seriesLabel = new QLabel(tr("Best S&eries"), this);
    BestSeries = MakeList(this, "BestSeries", tr("Best series"),
                          {tr("#"), tr("Name"), tr("Series Total"), tr("Games"), tr("Date")});
    seriesLabel->setBuddy(BestSeries);
    layout->addWidget(gamesLabel);
    layout->addWidget(BestGames, 1);
    layout->addWidget(seriesLabel);
    layout->addWidget(BestSeries, 1);
    AddCloseButtonRow(this, layout);
    AddHelpKey(this, HelpContext, std::move(help));
}

void THighScoresForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Refresh();
}

void THighScoresForm::Refresh()
{
    Fill(BestGames, History.BestGames(PlacesShown), false);
    Fill(BestSeries, History.BestSeries(PlacesShown), true);
}
