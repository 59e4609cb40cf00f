#pragma once
#include <QDialog>

#include "core/Coach.h"
#include "ui/Window.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TCoachTable;

// The review of a game: every decision a person made in the game in play or in the
// game just finished, what perfect play does there and the expected points the
// decision lost against it, the three costliest first, and the points lost in the
// game. A modeless window that follows the game while it is open.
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
    QPushButton* CloseButton = nullptr;

private:
    void FillBoxes(const TPlayerData* player, int16 game);
    void Refresh();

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
    Seen Shown;
};
