#pragma once
#include <QDialog>

#include "core/Coach.h"
#include "ui/Window.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TCoachTable;

// The review of a game: every decision a person made in any game of the series in
// play, what perfect play does there and the expected points the decision lost against
// it, the three costliest first, the points lost in the game and its accuracy (the share
// of decisions that lost less than half a point). A decision chosen in a list shows
// every choice of its situation as the Coach window does. A modeless window beside the
// main window that follows the game while it is open.
class TReviewForm : public QDialog {
    Q_OBJECT
public:
    // The review asks the table for perfect play and follows it when it is ready.
    TReviewForm(const GameState& state, TCoachTable& table, HelpLink help = {}, QWidget* parent = nullptr);

    // Shows the review of `game` (0: the newest game with decisions), in front.
    void ShowReview(int16 game = 0);
    // The game's decisions changed: an open review follows them.
    void DecisionsChanged();
    // The perfect-play table is ready: an open review is worked out.
    void TableReady();

    QComboBox* PlayerBox = nullptr;
    QComboBox* GameBox = nullptr;
    QLabel* Summary = nullptr;
    QLabel* CostliestLabel = nullptr;
    QTreeWidget* Costliest = nullptr;
    QTreeWidget* Decisions = nullptr;
    QLabel* AccuracyLine = nullptr;
    QLabel* ChoicesLabel = nullptr;
    QTreeWidget* Choices = nullptr;   // every choice of the decision chosen
    QPushButton* CloseButton = nullptr;

private:
    void FillBoxes(const TPlayerData* player, int16 game);
    void Refresh();
    void ShowChosen();

    // What the list was last made from: it is made again only when this changes.
    struct Seen {
        std::size_t Count = 0;
        int16 Game = 0, LastGame = 0, LastTurn = 0, LastRoll = 0, LastLine = 0;
        bool operator==(const Seen&) const = default;
    };
    static Seen SeenOf(const GameState& s);

    const GameState& State;
    TCoachTable& Perfect;
    bool RefreshQueued = false;
    bool Placed = false;
    Seen Shown;
    // The decision whose choices are shown: its number in the game's list.
    static constexpr std::size_t NoneChosen = static_cast<std::size_t>(-1);
    std::size_t Chosen = NoneChosen;
};
