#pragma once
#include <functional>

#include <QObject>

class QAction;
class QEvent;
class QWidget;

// The property of a menu or menu item that holds its help context.
inline constexpr char HelpContextProperty[] = "helpContext";

// The game's keys on the board (an object the window owns and ends first), watched for the whole program: 1 to 5 (main keyboard)
// select a die, R, S, P, U and H trigger the actions of Roll Dice, Score Roll,
// Possibilities, Undo and Hint, which act only while enabled, and D, T, G and W those that
// say the dice, the totals, the standings and whose turn it is. A game key counts only
// without Shift, Ctrl or Alt, and only in its first delivery in the window (to the
// focused control, or to the window itself); it is not consumed, so the focused control
// receives it as well, except the type-ahead box given (its type-ahead would jump to a
// name that begins with the key). F1 in the window is Help Topics, and in an open menu
// the help of the highlighted item.
class GameKeys : public QObject {
public:
    struct Commands {
        QAction* Roll = nullptr;
        QAction* Score = nullptr;
        QAction* Possible = nullptr;
        QAction* Undo = nullptr;
        QAction* Hint = nullptr;
        // What a player can ask to hear at any time: D the dice, T the totals of the
        // sheet shown, G the standings, W whose turn it is.
        QAction* SayDice = nullptr;
        QAction* SayTotals = nullptr;
        QAction* SayStandings = nullptr;
        QAction* SayTurn = nullptr;
        std::function<void(int die)> Die;
        // Brings the actions' enabled state up to the game's before a key triggers one.
        std::function<void()> Refresh;
    };

    GameKeys(QWidget& window, QWidget& typeAheadBox, QAction& helpTopics, std::function<void(int context)> help,
             Commands commands);
    ~GameKeys() override;

    // Lets an open menu of the window give F1 to the help of its highlighted item.
    void WatchMenu(QObject* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool GameKey(int key, int modifiers);

    QWidget& Window;
    QWidget& TypeAhead;
    QAction& HelpTopics;
    std::function<void(int context)> Help;
    Commands Keys;
};
