#pragma once
#include <QDialog>
#include <QStringList>

#include "data/History.h"
#include "ui/Window.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class HistoryGamesModel;

// The history of one player: charts of the totals over time, the totals scored, the
// average of each line and (for a person) the points lost against perfect play; the
// ten best games; and every game, in a list that sorts by any column and opens a
// game's sheet. Export writes the whole history as CSV.
class THistoryForm : public QDialog {
    Q_OBJECT
public:
    THistoryForm(GameHistory& history, HelpLink help = {}, QWidget* parent = nullptr);
    ~THistoryForm() override;

    // Reads the player's games and shows them (computer: no chart of points lost).
    void ShowPlayer(const QString& name, bool computer);
    // Reads the same player's games again (a game has ended meanwhile).
    void Reload() { Fill(); }
    // The sheet of a game of the list, in a window of its own.
    void OpenGame(std::int64_t gameId);
    // Asks for a file and writes the history there as CSV.
    void ExportClick();

    QLabel* Heading;
    QTabWidget* Tabs;
    // The charts' views, from the charts module (quinrol-charts.so), loaded when the
    // charts are first shown: null until then, and where the module cannot be loaded.
    QWidget* TotalsChart = nullptr;
    QWidget* HistogramChart = nullptr;
    QWidget* LinesChart = nullptr;
    QWidget* SkillChart = nullptr;
    QTableWidget* BestGames;
    QTableView* AllGames;
    QPushButton* ExportButton;
    QPushButton* CloseButton;

private:
    void Fill();
    bool Dark() const;
    // The four charts put on their page from the charts module, once; false without it.
    bool MakeCharts();

    QWidget* ChartsPage;
    QWidget* ChartsGrid = nullptr;
    bool ChartsTried = false;
    void (*ShowCharts)(QWidget* page, const PlayerHistory* history, bool dark, bool person,
                       const QStringList* lineLabels) = nullptr;

    GameHistory& History;
    HelpLink Help;
    QString Name;
    bool Computer = false;
    PlayerHistory Games;
    HistoryGamesModel* Model;
};

// The sheet of one game of the history: every row of the score sheet for each player.
class TGameSheetForm : public QDialog {
    Q_OBJECT
public:
    TGameSheetForm(const HistoryGame& game, QWidget* parent = nullptr);
    QTableWidget* Sheet;
};

// Rows of a table a line of text high, as in the program's lists; returns that height.
int UseCompactRows(QTableView* table);

// A game's end as the history lists it, in the user's time zone.
QString HistoryDate(std::int64_t endedMs);
