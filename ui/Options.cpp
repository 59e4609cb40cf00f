#include "ui/Options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/Guard.h"
#include "ui/Language.h"
#include "ui/Window.h"

namespace {
constexpr int HelpContext = 23;
// The entries of the computer speed list, in list order.
constexpr ComputerPace Paces[] = {ComputerPace::Slow, ComputerPace::Normal, ComputerPace::Fast};
}

TOptionsForm::TOptionsForm(GameOptions& options, OptionsFile& store, HelpLink help, QWidget* parent)
    : QDialog(parent), CurrentOptions(options), Store(store)
{
    setObjectName("OptionsForm");
    setWindowTitle("Options");
    // Grown by three lines below the original choices: the computer speed, the undo
    // time and the language.
    setFixedSize(331, 249);
    SetDialogBorder(this);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 233, 225);

    SelectDiceFunctionGroup = new QGroupBox("Select &Dice To", this);
    SelectDiceFunctionGroup->setObjectName("SelectDiceFunctionGroup");
    SelectDiceFunctionGroup->setGeometry(16, 24, 169, 41);
    // Two columns of equal width inside the group's frame.
    ReRollButton = new QRadioButton("Re-Roll", SelectDiceFunctionGroup);
    ReRollButton->setObjectName("ReRollButton");
    ReRollButton->setGeometry(8, 18, 76, 17);
    KeepButton = new QRadioButton("Keep", SelectDiceFunctionGroup);
    KeepButton->setObjectName("KeepButton");
    KeepButton->setGeometry(88, 18, 76, 17);
    auto* choice = new QButtonGroup(this);
    choice->addButton(ReRollButton);
    choice->addButton(KeepButton);

    ConfirmPlayerDeleteCheck = new QCheckBox("Confirm &Player Deletion", this);
    ConfirmPlayerDeleteCheck->setObjectName("ConfirmPlayerDeleteCheck");
    ConfirmPlayerDeleteCheck->setGeometry(16, 80, 169, 17);

    ConfirmClearStatsCheck = new QCheckBox("&Confirm Clear Player Statistics", this);
    ConfirmClearStatsCheck->setObjectName("ConfirmClearStatsCheck");
    ConfirmClearStatsCheck->setGeometry(16, 104, 177, 17);

    SoundCheck = new QCheckBox("Enable Sound Effects", this);
    SoundCheck->setObjectName("SoundCheck");
    SoundCheck->setGeometry(16, 128, 193, 17);

    ComputerSpeedLabel = new QLabel("Computer &speed:", this);
    ComputerSpeedLabel->setObjectName("ComputerSpeedLabel");
    ComputerSpeedLabel->setGeometry(16, 160, 88, 17);
    ComputerSpeedList = new QComboBox(this);
    ComputerSpeedList->setObjectName("ComputerSpeedList");
    ComputerSpeedList->addItems({"Slow", "Normal", "Fast"});
    ComputerSpeedList->setGeometry(108, 157, 97, 21);
    ComputerSpeedLabel->setBuddy(ComputerSpeedList);

    UndoTimeLabel = new QLabel("&Undo time:", this);
    UndoTimeLabel->setObjectName("UndoTimeLabel");
    UndoTimeLabel->setGeometry(16, 184, 88, 17);
    UndoTimeList = new QComboBox(this);
    UndoTimeList->setObjectName("UndoTimeList");
    for (int seconds : UndoTimes)
        UndoTimeList->addItem(QString("%1 seconds").arg(seconds));
    UndoTimeList->setGeometry(108, 181, 97, 21);
    UndoTimeLabel->setBuddy(UndoTimeList);

    LanguageLabel = new QLabel(tr("&Language:"), this);
    LanguageLabel->setObjectName("LanguageLabel");
    LanguageLabel->setGeometry(16, 208, 88, 17);
    LanguageList = new QComboBox(this);
    LanguageList->setObjectName("LanguageList");
    // Each language by its own name; the desktop's first.
    for (const LanguageChoice& c : LanguageChoices())
        LanguageList->addItem(*c.Code ? QString::fromUtf8(c.Name) : QCoreApplication::translate("Language", c.Name));
    LanguageList->setToolTip(tr("The language is changed the next time Quinrol starts."));
    LanguageList->setGeometry(108, 205, 125, 21);
    LanguageLabel->setBuddy(LanguageList);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(248, 8, 75, 25);
    OKButton->setDefault(true);

    CancelButton = new QPushButton("Cancel", this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setGeometry(248, 40, 75, 25);
    CancelButton->setAutoDefault(false);

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    AddHelpKey(this, HelpContext, std::move(help));

    FormShow();
}

void TOptionsForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
    FormShow();
}

void TOptionsForm::FormShow()
{
    (CurrentOptions.SelectReRollDice ? ReRollButton : KeepButton)->setChecked(true);
    ConfirmPlayerDeleteCheck->setChecked(CurrentOptions.ConfirmPlayerDelete);
    ConfirmClearStatsCheck->setChecked(CurrentOptions.ConfirmClearStats);
    SoundCheck->setChecked(CurrentOptions.Sound);
    for (int i = 0; i < 3; ++i)
        if (Paces[i] == CurrentOptions.ComputerSpeed)
            ComputerSpeedList->setCurrentIndex(i);
    for (int i = 0; i < static_cast<int>(std::size(UndoTimes)); ++i)
        if (UndoTimes[i] == CurrentOptions.UndoSeconds)
            UndoTimeList->setCurrentIndex(i);
    LanguageList->setCurrentIndex(0);
    for (int i = 0; i < static_cast<int>(LanguageChoices().size()); ++i)
        if (CurrentOptions.Language == LanguageChoices()[i].Code)
            LanguageList->setCurrentIndex(i);
}

void TOptionsForm::OKButtonClick()
{
    CurrentOptions.ConfirmPlayerDelete = ConfirmPlayerDeleteCheck->isChecked();
    CurrentOptions.ConfirmClearStats = ConfirmClearStatsCheck->isChecked();
    CurrentOptions.Sound = SoundCheck->isChecked();
    CurrentOptions.SelectReRollDice = ReRollButton->isChecked();
    if (const int i = ComputerSpeedList->currentIndex(); i >= 0 && i < 3)
        CurrentOptions.ComputerSpeed = Paces[i];
    if (const int i = UndoTimeList->currentIndex(); i >= 0 && i < static_cast<int>(std::size(UndoTimes)))
        CurrentOptions.UndoSeconds = UndoTimes[i];
    const std::string language = CurrentOptions.Language;
    if (const int i = LanguageList->currentIndex(); i >= 0 && i < static_cast<int>(LanguageChoices().size()))
        CurrentOptions.Language = LanguageChoices()[i].Code;
    // The new values are in effect even when the file cannot be written.
    Guarded([&] { Store.Save(CurrentOptions); });
    accept();
    // The windows are made in the language of the start.
    if (CurrentOptions.Language != language)
        QMessageBox::information(parentWidget(), QStringLiteral("Quinrol"),
                                 tr("The language is changed the next time Quinrol starts."));
}
