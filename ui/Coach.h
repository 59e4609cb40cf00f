#pragma once
#include <QDialog>

#include "core/Coach.h"
#include "ui/Window.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class TCoachTable;
class TQuinrolForm;

// The Coach window: a small modeless window beside the main window with what perfect
// play does with the dice on the table, and every choice there with its expected final
// score and what it loses against the best, in a list that scrolls. The main window marks the best move on the board at the same time.
// Asking never moves for the player.
class TCoachForm : public QDialog {
    Q_OBJECT
public:
    // A child of the board's window, which shows the marks of a hint; the table is
    // asked for perfect play.
    TCoachForm(GameState& state, TCoachTable& table, TQuinrolForm& board, HelpLink help = {});

    // "&Hint" and the H key: works out the hint for the situation on the board, or,
    // while the table is not ready yet, says so and finishes when it is.
    void AskHint();
    // The perfect-play table is ready: a hint still waiting for it is finished (or
    // told why there is none, when the table could not be had).
    void TableReady();
    bool Waiting() const { return Pending; }
    // The player acted and the marks on the board went: the window says so.
    void MarksGone();

    QLabel* Heading = nullptr;
    QLabel* Advice = nullptr;
    QTreeWidget* BestChoices = nullptr;
    QLabel* Note = nullptr;
    QLabel* Meaning = nullptr;   // what "perfect play" means, in one line
    QLabel* Chances = nullptr;   // against others: each player's chance to win
    QPushButton* CloseButton = nullptr;

private:
    void Finish(const PerfectTable& table);
    void ShowFailure();   // the table cannot be had: the window says why
    // Against others: the chance to win of each choice and each player (or "..." while
    // what it needs is worked out).
    void ShowChances();
    // The line of the players' chances followed by what a choice's chance means.
    QString WithChoiceNote(const QString& players) const;
    void ShowBeside();

    GameState& State;
    TCoachTable& Perfect;
    TQuinrolForm& Board;
    bool Pending = false;
    bool Placed = false;
    HintSituation Asked;
    std::vector<PerfectChoice> Ranked;   // of the hint shown
    bool ChancesPending = false;
    bool StandingsPending = false;   // the players' chances are being worked out
};
