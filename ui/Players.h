#pragma once
#include <memory>

#include <QDialog>
#include <QString>

#include "core/PlayerData.h"
#include "ui/Window.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class PlayerRoster;
struct GameOptions;

// The player list editor: adds players to the roster and deletes them.
class TPlayersForm : public QDialog {
    Q_OBJECT
public:
    TPlayersForm(PlayerRoster& roster, const GameOptions& options, HelpLink help = {}, QWidget* parent = nullptr);

    PlayerRoster& Roster() const { return Players; }
    // The name that Add would create: the field's text without leading and trailing
    // spaces and tabs, plus " (C)" when the box is checked.
    const QString& PendingName() const { return Pending; }

    QGroupBox* GroupBox1;
    QListWidget* PlayerList;
    QFrame* Bevel1;
    QLabel* Label1;
    QLineEdit* PlayerName;
    QCheckBox* ComputerPlayer;
    QLabel* LevelLabel;
    QComboBox* Level;   // enabled while ComputerPlayer is checked or a computer player is selected
    QLabel* NameProblemLabel;   // why the pending name cannot be stored, if it cannot
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QPushButton* CloseButton;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void PlayerNameChange();
    void AddButtonClick();
    void DeleteButtonClick();
    void FillList(const TPlayerData* select);
    void UpdateButtons();
    TPlayerData* SelectedComputer() const;
    ComputerLevel ChosenLevel() const;
    void ShowLevel(ComputerLevel level);
    void UpdateLevel();
    void LevelChosen();

    PlayerRoster& Players;
    const GameOptions& Options;
    QString Pending;
};
