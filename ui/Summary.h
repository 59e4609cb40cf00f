#pragma once
#include <QDialog>
#include <QString>

#include <functional>

#include "core/ScoreSheet.h"
#include "ui/ScoreGrid.h"
#include "ui/Window.h"

#include <map>

class GameState;
class PerfectTable;
class QFrame;
class TCoachTable;
class TPlayerData;
class QPushButton;

// Text of cell (col, row) of the series summary grid: the heading in row 0, then one
// row per slot of the summary's snapshot with the player's name and the totals of
// the games finished before the game in play, then each game's Grand Total (during
// the first game: the roll for order) and how many games the player won. Empty where
// the row has no player.
QString SummaryCellText(const GameState& state, int col, int row);

// The series summary: the standings of the series, from the game state's
// SummarySnapshot, with the totals worked out whenever the grid is painted.
class TSummaryForm : public QDialog {
    Q_OBJECT
public:
    // Opens the review of a game (a game number as the game state counts them).
    using ReviewLink = std::function<void(int16 game)>;
    // review opens the review of a game; without one the Review button never shows.
    // With `chances`, the standings also show each player's chance to win the series
    // and, in a series of two or more games, the game in play, worked out from that
    // table when it is there.
    TSummaryForm(const GameState& state, ReviewLink review = {}, HelpLink help = {}, QWidget* parent = nullptr,
                 TCoachTable* chances = nullptr);

    // Shown by the turn cycle. Every showing takes the game state's SummaryCaption.
    void ShowModalWithCaption();
    // The menu command: modal, or without blocking and in front in test mode.
    void ShowFromMenu(bool testMode);
    // Paints the grid again from the current state, the chances to win worked out anew.
    void RefreshGrid();
    // The text of the column of the chance to win in row `row` (1..): "54.1%", "..."
    // while it is being worked out, empty without players or a game against others.
    // The series' chance, or with `game` the game's (only in a series of two or more).
    QString ChanceText(int row, bool game = false) const;

    QFrame* Bevel1;
    ScoreGrid* SeriesSummary;
    QPushButton* OKButton;
    // Offered while the decisions of the game just finished can be reviewed: closes
    // the summary and opens their review.
    QPushButton* ReviewButton;

    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    const GameState& State;
    const ReviewLink Review;
    TCoachTable* Chances;
    bool ChancesPending = false;
    std::map<const TPlayerData*, double> Chance;       // of the players in the series
    std::map<const TPlayerData*, double> GameChance;   // to win the game in play
    void WorkOutChances();

    void ExecModal();
    void ApplyCaption();
    void FitGrid();
    QFont DesignFont;
    double FontFactor = 1.0;
    bool Placed = false;
};
