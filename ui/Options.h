#pragma once
#include <QDialog>

#include "core/GameOptions.h"
#include "data/OptionsFile.h"
#include "ui/Window.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The Options dialog: shows the program's options and, on OK, changes them and
// writes them to the options file.
class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    TOptionsForm(GameOptions& options, OptionsFile& store, HelpLink help = {}, QWidget* parent = nullptr);

    QFrame* Bevel1;
    QGroupBox* SelectDiceFunctionGroup;
    QRadioButton* ReRollButton;
    QRadioButton* KeepButton;
    QCheckBox* ConfirmPlayerDeleteCheck;
    QCheckBox* ConfirmClearStatsCheck;
    QCheckBox* SoundCheck;
    QLabel* ComputerSpeedLabel;
    QComboBox* ComputerSpeedList;   // Slow, Normal, Fast
    QLabel* UndoTimeLabel;
    QComboBox* UndoTimeList;        // the times of UndoTimes
    QLabel* LanguageLabel;
    QComboBox* LanguageList;        // the choices of LanguageChoices()
    QPushButton* OKButton;
    QPushButton* CancelButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void OKButtonClick();

    GameOptions& CurrentOptions;
    OptionsFile& Store;
};
