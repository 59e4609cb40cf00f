#pragma once
#include <QDialog>

#include "core/GameOptions.h"
#include "data/OptionsFile.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The Options dialog. Its creation reads the options file; it owns the GameOptions
// that the rest of the program reads directly.
class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsForm(QWidget* parent = nullptr);
    ~TOptionsForm() override;

    GameOptions& Options() { return CurrentOptions; }
    const OptionsFile& File() const { return Store; }

    QFrame* Bevel1;
    QGroupBox* SelectDiceFunctionGroup;
    QRadioButton* ReRollButton;
    QRadioButton* KeepButton;
    QCheckBox* ConfirmPlayerDeleteCheck;
    QCheckBox* ConfirmClearStatsCheck;
    QCheckBox* SoundCheck;
    QLabel* ComputerSpeedLabel;
    QComboBox* ComputerSpeedList;   // Slow, Normal, Fast
    QPushButton* OKButton;
    QPushButton* CancelButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void OKButtonClick();

    OptionsFile Store;
    GameOptions CurrentOptions;
};
