#pragma once
#include <optional>
#include <vector>

#include <QDialog>

#include "core/GameState.h"
#include "ui/Window.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;
class PlayerRoster;
class TPlayerData;
class TPlayersForm;

// The Start New Game dialog: the user moves players between the active and the
// inactive list and chooses the number of games. Moving a player stores its Active
// flag in the player file at once, so a cancelled dialog keeps the moves. The lists
// are rebuilt from the roster at every showing; the number of games is kept.
//
// OK starts nothing itself: the dialog hands its choice to whoever showed it.
class TNewGameForm : public QDialog {
    Q_OBJECT
public:
    // players is the player list editor the Players button opens (none: the button
    // only reads the roster again).
    TNewGameForm(PlayerRoster& roster, TPlayersForm* players, HelpLink help = {}, QWidget* parent = nullptr);

    // Shows the dialog modally; the choice on OK, nothing on Cancel, Esc or closing.
    std::optional<NewGameChoice> Ask();
    // The choice as the dialog stands: the number of games, and the players of
    // ActivePlayers in list order, never more than six, even when the player file
    // marks more players active (the list then shows them all).
    NewGameChoice Choice() const;

    // The records behind the entries of the two lists, row by row.
    const std::vector<TPlayerData*>& ActiveRecords() const { return Active; }
    const std::vector<TPlayerData*>& InactiveRecords() const { return Inactive; }

    QFrame* Bevel1;
    QLabel* Label1;
    QListWidget* ActivePlayers;
    QLabel* Label2;
    QListWidget* InactivePlayers;
    QToolButton* AddButton;
    QToolButton* RemoveButton;
    QLabel* Label7;
    QSpinBox* NoOfGames;
    // Shown while the player list is empty: adds a person (named after the login) and a
    // computer player, both active, so that OK starts a game at once.
    QPushButton* PairButton;
    QPushButton* OkButton;
    QPushButton* PlayersButton;
    QPushButton* CancelButton;

    void FormShow();
    void ListClick();
    void AddButtonClick();
    void RemoveButtonClick();
    void PlayersButtonClick();
    void OkButtonClick();
    void PairButtonClick();
    // The name the person of the pair gets.
    static QString PersonName();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillLists();
    void UpdateButtons();
    void SelectNext(QListWidget* list, int row);

    PlayerRoster& Roster;
    TPlayersForm* const PlayersEditor;
    std::vector<TPlayerData*> Active;
    std::vector<TPlayerData*> Inactive;
};
