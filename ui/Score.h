#pragma once
#include <string>
#include <vector>

#include "core/Message.h"

#include <QDialog>

#include "ui/Window.h"

class QGroupBox;
class QListWidget;
class QPushButton;

// The Score dialog: the player to move picks the empty line to enter the dice on.
class TScoreForm : public QDialog {
    Q_OBJECT
public:
    explicit TScoreForm(HelpLink help = {}, QWidget* parent = nullptr);

    // Lists the labels of the empty lines (GameState::ScoreDialogEntries, in that
    // order) and shows the dialog modally. Returns the entry Score picked, the first
    // selected one, for GameState::ScoreDialogChoose; -1 when Score had nothing
    // selected or on Cancel, Esc or closing.
    // `spoken`, when given, is what a screen reader reads for each entry ("Full House, 25 points").
    int Run(const std::vector<Message>& entries, const std::vector<QString>& spoken = {});

    QPushButton* ScoreButton;
    QPushButton* CancelButton;
    QGroupBox* GroupBox1;
    QListWidget* ScoringList;

    void FormShow();
    void ScoreButtonClick();
    void ScoringListDblClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Chosen = -1;
};
