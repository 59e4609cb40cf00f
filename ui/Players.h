#pragma once
#include <memory>

#include <QDialog>
#include <QString>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class PlayerRoster;
class TPlayerData;

// The player list editor: adds players to the roster and deletes them. Its creation
// loads the player file; the roster it makes lives as long as this window.
class TPlayersForm : public QDialog {
    Q_OBJECT
public:
    explicit TPlayersForm(QWidget* parent = nullptr);
    ~TPlayersForm() override;

    PlayerRoster& Roster() const { return *OwnedRoster; }
    // The name that Add would create: the field's text without leading and trailing
    // spaces and tabs, plus " (C)" when the box is checked.
    const QString& PendingName() const { return Pending; }

    QGroupBox* GroupBox1;
    QListWidget* PlayerList;
    QFrame* Bevel1;
    QLabel* Label1;
    QLineEdit* PlayerName;
    QCheckBox* ComputerPlayer;
    QCheckBox* PlaysPerfectly;   // enabled only while ComputerPlayer is checked
    QLabel* NameProblemLabel;   // why the pending name cannot be stored, if it cannot
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QPushButton* CloseButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void PlayerNameChange();
    void AddButtonClick();
    void DeleteButtonClick();
    void FillList(const TPlayerData* select);
    void UpdateButtons();

    std::unique_ptr<PlayerRoster> OwnedRoster;
    QString Pending;
};
