#pragma once
#include <QDialog>
#include <QHash>

#include "ui/Window.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class TPlayerData;
class PlayerRoster;
class GameHistory;
class THistoryForm;
struct GameOptions;

// Lifetime statistics of one player at a time, chosen from all players of the roster;
// History opens the player's games from the game history.
class TStatsForm : public QDialog {
    Q_OBJECT
public:
    TStatsForm(PlayerRoster& roster, const GameOptions& options, GameHistory& history, HelpLink help = {},
               QWidget* parent = nullptr);

    // Shows the figures of the selected player; the turn cycle calls it when a game
    // ends while the window is open.
    void Refresh();
    bool IsOpen() const { return isVisible(); }
    TPlayerData* SelectedPlayer() const;

    QFrame* Bevel1;
    QLabel* PlayerLabel;
    QComboBox* PlayerList;
    QLabel* Games;
    QLabel* AvgNoBonus;
    QLabel* AvgBonus;
    QLabel* HighNoBonus;
    QLabel* HighBonus;
    QLabel* LowScore;
    QLabel* PercentUpperBonus;
    QLabel* Percent3OfAKind;
    QLabel* Percent4OfAKind;
    QLabel* PercentFullHouse;
    QLabel* PercentSmStraight;
    QLabel* PercentLgStraight;
    QLabel* PercentQuinrol;
    QPushButton* ClearButton;
    QPushButton* HistoryButton;
    QPushButton* CloseButton;
    THistoryForm* HistoryWindow;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void ClearButtonClick();
    void HistoryButtonClick();
    // Shows a figure by its label's object name, read by a screen reader with its caption.
    void ShowFigure(const char* name, const QString& figure);

    PlayerRoster& Roster;
    const GameOptions& Options;
    QHash<const QLabel*, QString> Spoken;   // the caption a figure is read with
};
