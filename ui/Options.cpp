/*
 * Shows the game options in a dialog and writes them back when the user accepts. The constructor
 * builds, lays out and connects the controls, then FormShow copies CurrentOptions into them;
 * showEvent repeats that copy, so edits left from a cancelled round do not come back.
 * OKButtonClick goes the other way, from the controls into CurrentOptions, and then saves through
 * Store. The three drop-down lists carry no data of their own: a row number is the index into
 * Paces, UndoTimes or LanguageChoices, so rows and tables must keep the same order.
 */
#include "ui/Options.h"

#include <algorithm>
#include <tuple>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/Guard.h"
#include "ui/Language.h"
#include "ui/Scaling.h"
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
    setWindowTitle(tr("Options"));
    SetDialogBorder(this);
    // Laid out to the design (331 x 249, grown by three lines below the original choices:
    // the computer speed, the undo time and the language), growing with longer texts and
    // a larger font.
    const DesignPixels px(this);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    px.AtLeast(Bevel1, 233, 225);

    SelectDiceFunctionGroup = new QGroupBox(tr("Select &Dice To"), Bevel1);
    SelectDiceFunctionGroup->setObjectName("SelectDiceFunctionGroup");
    px.AtLeast(SelectDiceFunctionGroup, 169, 41);
    // Keeps the group at its design height when the layout has height to spare.
    SelectDiceFunctionGroup->setMaximumHeight(px(41));
    // Two columns of equal width inside the group's frame.
    ReRollButton = new QRadioButton(tr("Re-Roll"), SelectDiceFunctionGroup);
    ReRollButton->setObjectName("ReRollButton");
    KeepButton = new QRadioButton(tr("Keep"), SelectDiceFunctionGroup);
    KeepButton->setObjectName("KeepButton");
    auto* columns = new QHBoxLayout(SelectDiceFunctionGroup);
    columns->setContentsMargins(px.Margins(5, 2, 2, 4));
    columns->setSpacing(px(4));
    // The wider of the two texts sets the minimum for both buttons, so the columns stay equal in a
    // language with longer words: with hints of 70 and 92, both get at least 92. The equal stretch
    // of 1 then shares what is left over.
    const int column = std::max(ReRollButton->sizeHint().width(), KeepButton->sizeHint().width());
    for (QRadioButton* b : {ReRollButton, KeepButton}) {
        px.Line(b, 76, 17);
        b->setMinimumWidth(std::max(b->minimumWidth(), column));
        columns->addWidget(b, 1);
    }
    // A button group is exclusive by default, so checking one button clears the other. That is why
    // OKButtonClick needs to read ReRollButton only.
    auto* choice = new QButtonGroup(this);
    choice->addButton(ReRollButton);
    choice->addButton(KeepButton);

    ConfirmPlayerDeleteCheck = new QCheckBox(tr("Confirm &Player Deletion"), Bevel1);
    ConfirmPlayerDeleteCheck->setObjectName("ConfirmPlayerDeleteCheck");
    ConfirmClearStatsCheck = new QCheckBox(tr("&Confirm Clear Player Statistics"), Bevel1);
    ConfirmClearStatsCheck->setObjectName("ConfirmClearStatsCheck");
    SoundCheck = new QCheckBox(tr("Enable Sound Effects"), Bevel1);
    SoundCheck->setObjectName("SoundCheck");

    ComputerSpeedLabel = new QLabel(tr("Computer &speed:"), Bevel1);
    ComputerSpeedLabel->setObjectName("ComputerSpeedLabel");
    ComputerSpeedList = new QComboBox(Bevel1);
    ComputerSpeedList->setObjectName("ComputerSpeedList");
    // These texts must follow the order of Paces: row 0 is Slow, row 2 is Fast. An entry added
    // here needs its partner there, and the bound of 3 in FormShow and OKButtonClick has to grow
    // with it.
    ComputerSpeedList->addItems({tr("Slow"), tr("Normal"), tr("Fast")});
    ComputerSpeedLabel->setBuddy(ComputerSpeedList);

    UndoTimeLabel = new QLabel(tr("&Undo time:"), Bevel1);
    UndoTimeLabel->setObjectName("UndoTimeLabel");
    UndoTimeList = new QComboBox(Bevel1);
    UndoTimeList->setObjectName("UndoTimeList");
    for (int seconds : UndoTimes)
        UndoTimeList->addItem(tr("%1 seconds").arg(seconds));
    UndoTimeLabel->setBuddy(UndoTimeList);

    LanguageLabel = new QLabel(tr("&Language:"), Bevel1);
    LanguageLabel->setObjectName("LanguageLabel");
    LanguageList = new QComboBox(Bevel1);
    LanguageList->setObjectName("LanguageList");
    // Each language by its own name; the desktop's first.
    for (const LanguageChoice& c : LanguageChoices())
        LanguageList->addItem(*c.Code ? QString::fromUtf8(c.Name) : QCoreApplication::translate("Language", c.Name));
    LanguageList->setToolTip(tr("The language is changed the next time Quinrol starts."));
    LanguageLabel->setBuddy(LanguageList);

    auto* choices = new QVBoxLayout(Bevel1);
    // The layout of a QFrame starts inside its frame, while the design measures from the outer
    // edge. The frame width is therefore taken off: with a margin of 8 pixels and a frame of 2,
    // the layout gets 6.
    const int edge = Bevel1->frameWidth();
    choices->setContentsMargins(px(8) - edge, px(16) - edge, px(8) - edge, px(7) - edge);
    // No automatic spacing, since the gaps differ and are added one by one. Below the last check
    // box they add up: 7 from the loop and 5 after it make 12 design pixels before the lists.
    choices->setSpacing(0);
    choices->addWidget(SelectDiceFunctionGroup, 0, Qt::AlignLeft);
    choices->addSpacing(px(15));
    for (QCheckBox* check : {ConfirmPlayerDeleteCheck, ConfirmClearStatsCheck, SoundCheck}) {
        px.Line(check, 169, 17);
        choices->addWidget(check, 0, Qt::AlignLeft);
        choices->addSpacing(px(7));
    }
    choices->addSpacing(px(5));
    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(px(4));
    lists->setVerticalSpacing(px(3));
    lists->setColumnMinimumWidth(0, px(88));
    for (auto [row, label, list, width] : {std::tuple{0, ComputerSpeedLabel, ComputerSpeedList, 97},
                                           std::tuple{1, UndoTimeLabel, UndoTimeList, 97},
                                           std::tuple{2, LanguageLabel, LanguageList, 125}}) {
        px.Line(list, width, 21);
        lists->addWidget(label, row, 0);
        lists->addWidget(list, row, 1, Qt::AlignLeft);
    }
    // The empty third column takes the spare width, which keeps the lists close to their labels.
    lists->setColumnStretch(2, 1);
    choices->addLayout(lists);
    choices->addStretch(1);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName("CancelButton");
    // Without this, Cancel would take the Enter key while it has the focus; now Enter goes to OK,
    // the default button.
    CancelButton->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(px(7));
    for (QPushButton* b : {OKButton, CancelButton}) {
        px.Line(b, 75, 25);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    auto* dialog = new QHBoxLayout(this);
    dialog->setContentsMargins(px.Margins(8, 8, 8, 16));
    dialog->setSpacing(px(7));
    dialog->addWidget(Bevel1, 1);
    dialog->addLayout(buttons);
    // The dialog takes the size its contents need, and no other.
    dialog->setSizeConstraint(QLayout::SetFixedSize);
    LayOutNow(this);

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    // Cancel goes straight to reject, so nothing is copied from the controls and CurrentOptions
    // keeps its values.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    AddHelpKey(this, HelpContext, std::move(help));

    // Fills the controls before the first showing too, once all of them exist.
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
    // A speed missing from Paces leaves the list on the row it had, and the undo time below
    // behaves the same way.
    for (int i = 0; i < 3; ++i)
        if (Paces[i] == CurrentOptions.ComputerSpeed)
            ComputerSpeedList->setCurrentIndex(i);
    for (int i = 0; i < static_cast<int>(std::size(UndoTimes)); ++i)
        if (UndoTimes[i] == CurrentOptions.UndoSeconds)
            UndoTimeList->setCurrentIndex(i);
    // Row 0 is chosen first, so a language code that matches no entry shows the first one instead
    // of a row left from before. Pressing OK then stores the code of that first entry.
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
    // currentIndex is -1 when a list has no current row; the range checks here and below then keep
    // the old value instead of reading outside the table.
    if (const int i = ComputerSpeedList->currentIndex(); i >= 0 && i < 3)
        CurrentOptions.ComputerSpeed = Paces[i];
    if (const int i = UndoTimeList->currentIndex(); i >= 0 && i < static_cast<int>(std::size(UndoTimes)))
        CurrentOptions.UndoSeconds = UndoTimes[i];
    // The old code is copied before it is overwritten, so the comparison at the end can tell a
    // real change from choosing the same language again.
    const std::string language = CurrentOptions.Language;
    if (const int i = LanguageList->currentIndex(); i >= 0 && i < static_cast<int>(LanguageChoices().size()))
        CurrentOptions.Language = LanguageChoices()[i].Code;
    // The new values are in effect even when the file cannot be written.
    Guarded([&] { Store.Save(CurrentOptions); });
    // Accepting hides the dialog, so the message below belongs to the parent window instead. It
    // appears only when the language code differs, as the other options need no restart notice.
    accept();
    // The windows are made in the language of the start.
    if (CurrentOptions.Language != language)
        QMessageBox::information(parentWidget(), QStringLiteral("Quinrol"),
                                 tr("The language is changed the next time Quinrol starts."));
}
