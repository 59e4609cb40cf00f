#pragma once
#include <functional>

#include <QObject>
#include <QString>

#include "core/GameState.h"

class PlayerRoster;
class QWidget;

// Statistics the player file could not take (a full disk, a file that cannot be
// written), held in memory until a write succeeds. As the game's recorder it stands
// before the roster: the first failed write of a spell is reported once, with the
// error box of the turn; the games after it, while the same statistics still wait, add
// no further box. Changed() tells the main window to show or drop its sign, Saved()
// that a later write stored them at last.
class TUnsavedStats : public QObject, public GameRecorder {
    Q_OBJECT

public:
    explicit TUnsavedStats(PlayerRoster& roster, QObject* parent = nullptr);
    ~TUnsavedStats() override;

    void RecordGame(TPlayerData& player, int16 game) override;
    bool Waiting() const;
    QString RosterPath() const;   // the player file

    // What the program is about to do when it asks.
    enum class Moment { Quit, NewGame, LoadGame };
    // Before quitting, and before a new or loaded series takes the board: what waits
    // is written again; when that fails the user is told which file and which players,
    // and chooses to try again, to save the player file elsewhere, or to go on (quit)
    // without them. True when the program may go on; false when the user cancels.
    bool Settle(QWidget* parent, Moment moment);

    // Asks where to save the player file instead; empty when cancelled. A file dialog
    // unless another asker is put in (a test's).
    std::function<QString(QWidget* parent)> AskCopyPath;

signals:
    void Changed(bool waiting);
    void Saved();

private:
    void RosterChanged();
    PlayerRoster& Roster;
    bool Settling = false;
};

// The main window's part: its title says while statistics wait to be saved, and a
// note (which waits for no answer) tells when they are saved at last.
void ShowUnsavedStats(QWidget& window, TUnsavedStats& unsaved);

// The players' names for a sentence: "Ann", "Ann and Bob", "Ann, Bob and Cy".
QString NameList(const std::vector<std::string>& names);
