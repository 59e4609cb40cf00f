/*
 * Lets the user add players to the roster, delete them and set how computer players play. Edits of
 * the name field or the computer box go through PlayerNameChange, which renews Pending before
 * UpdateButtons judges it, and changes of the selection go through UpdateButtons and UpdateLevel.
 * Changes are made on the roster at once, so closing the form has nothing to save or undo. The
 * list rows carry pointers to the roster's players, so FillList rebuilds them after a player is
 * added, changed or deleted. It silences the list's signals meanwhile, which leaves its callers to
 * refresh the controls that depend on the selection.
 */
#include "ui/Players.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GameOptions.h"
#include "data/PlayerRoster.h"
#include "ui/Guard.h"
#include "ui/Scaling.h"
#include "ui/Window.h"

namespace {

constexpr int HelpContext = 24;
// Limits the typed text alone: the suffix for computer players is appended later, in
// PlayerNameChange, and comes on top of it.
constexpr int NameFieldLength = 40;

// Narrower than QString::trimmed, which takes other white space too: a no-break space at either
// end stays part of the name. A tab, a space, "Ann B" and a space give b = 2 and e = 7, so the
// five characters of "Ann B" come back with the inner space kept. Text of blanks alone ends with b
// == e and gives an empty string.
QString TrimSpacesAndTabs(const QString& s)
{
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype b = 0, e = s.size();
    while (b < e && blank(s[b]))
        ++b;
    while (e > b && blank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

} // namespace

// The roster and the options are held by reference and must outlive the form. Signals are
// connected after the widgets are built and given their first values, so no handler runs on a
// half-built form; the two calls at the end then bring the list and the buttons into step.
TPlayersForm::TPlayersForm(PlayerRoster& roster, const GameOptions& options, HelpLink help, QWidget* parent)
    : QDialog(parent), Players(roster), Options(options)
{
    setObjectName("PlayersForm");
    setWindowTitle(tr("Edit Player List"));
    SetDialogBorder(this);

    // The window's own font is bold; its controls use the plain one.
    QFont bold = QApplication::font();
    bold.setBold(true);
    setFont(bold);
    QFont plain = QApplication::font();
    plain.setBold(false);
    // Laid out to the design (353 x 261), growing with longer texts and a larger font.
    const DesignPixels px(this);

    GroupBox1 = new QGroupBox(tr("&Players"), this);
    GroupBox1->setObjectName("GroupBox1");
    px.AtLeast(GroupBox1, 249, 145);

    PlayerList = new QListWidget(GroupBox1);
    PlayerList->setAccessibleName(tr("Players"));
    PlayerList->setObjectName("PlayerList");
    px.Area(PlayerList, 233, 121);
    PlayerList->setSelectionMode(QAbstractItemView::SingleSelection);
    UseListLineHeight(PlayerList);
    PlayerList->setUniformItemSizes(true);
    StartListKeysAtTheEnds(PlayerList);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    px.AtLeast(Bevel1, 249, 93);

    Label1 = new QLabel(tr("&Name"), Bevel1);
    Label1->setObjectName("Label1");

    PlayerName = new QLineEdit(Bevel1);
    PlayerName->setObjectName("PlayerName");
    PlayerName->setMaxLength(NameFieldLength);
    Label1->setBuddy(PlayerName);
    // Reached by its access key, the name field selects what it holds, so typing
    // replaces the name just added instead of running on after it.
    Label1->installEventFilter(this);

    ComputerPlayer = new QCheckBox(tr("&Computer Player"), Bevel1);
    ComputerPlayer->setObjectName("ComputerPlayer");

    // Under the Computer Player box, for computer players only: how the new one plays,
    // or how the computer player selected in the list plays.
    LevelLabel = new QLabel(tr("L&evel"), Bevel1);
    LevelLabel->setObjectName("LevelLabel");
    Level = new QComboBox(Bevel1);
    Level->setObjectName("Level");
    Level->setAccessibleName(tr("Level"));
    Level->view()->setAccessibleName(tr("Levels"));
    // Each entry carries its ComputerLevel as item data, and the code finds entries by that data
    // and not by row. The order shown can change without touching ChosenLevel or ShowLevel.
    for (ComputerLevel level : {ComputerLevel::Beginner, ComputerLevel::Rules, ComputerLevel::Perfect, ComputerLevel::ToWin})
        Level->addItem(TextOf(LevelName(level)), static_cast<int>(level));
    Level->setCurrentIndex(Level->findData(static_cast<int>(ComputerLevel::Rules)));
    LevelLabel->setBuddy(Level);
    Level->setEnabled(false);
    LevelLabel->setEnabled(false);

    AddButton = new QPushButton(QIcon(":/pictures/add.svg"), tr("&Add"), this);
    AddButton->setObjectName("AddButton");
    DeleteButton = new QPushButton(QIcon(":/pictures/delete.svg"), tr("&Delete"), this);
    DeleteButton->setObjectName("DeleteButton");
    // Alt+C is the Computer Player box's: Close has a key of its own.
    CloseButton = new QPushButton(tr("C&lose"), this);
    CloseButton->setObjectName("CloseButton");

    // Child widgets inherit the dialog's bold font, so each control with text of its own needs the
    // plain one set here. A control added to the form belongs in this list too, or it comes up
    // bold.
    for (QWidget* w : {static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(PlayerList),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(PlayerName),
                       static_cast<QWidget*>(ComputerPlayer), static_cast<QWidget*>(LevelLabel), static_cast<QWidget*>(Level),
                       static_cast<QWidget*>(AddButton), static_cast<QWidget*>(DeleteButton),
                       static_cast<QWidget*>(CloseButton)})
        w->setFont(plain);
    px.Line(PlayerName, 185, 21);
    // The box keeps its place; it grows only when its caption would be cut off.
    px.Line(ComputerPlayer, 97, 17);
    px.Line(Level, 0, 21);

    // Why the typed name cannot be stored, in the free corner of the name frame: it
    // takes the room there, and the frame keeps its size when it comes and goes.
    NameProblemLabel = new QLabel(Bevel1);
    NameProblemLabel->setObjectName("NameProblemLabel");
    QFont small = plain;
    // A font given in points reports a pixelSize() of -1, so QFontInfo is asked for the size
    // really used: 13 pixels become 12. The lower bound of 1 is there because setPixelSize does
    // not accept zero or less.
    small.setPixelSize(std::max(1, QFontInfo(plain).pixelSize() - 1));
    NameProblemLabel->setFont(small);
    NameProblemLabel->setWordWrap(true);
    NameProblemLabel->setTextFormat(Qt::PlainText);
    NameProblemLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Ignored keeps the length of the message out of the layout's sums; otherwise a long problem
    // text would widen the dialog, whose size follows its layout.
    QSizePolicy corner(QSizePolicy::Ignored, QSizePolicy::Ignored);
    corner.setRetainSizeWhenHidden(true);
    NameProblemLabel->setSizePolicy(corner);
    NameProblemLabel->hide();

    auto* level = new QHBoxLayout;
    level->setSpacing(px(8));
    level->addSpacing(px(16));
    level->addWidget(LevelLabel);
    level->addWidget(Level);
    level->addStretch(1);
    auto* field = new QHBoxLayout;
    field->setSpacing(px(4));
    Label1->setMinimumWidth(px(36));
    field->addWidget(Label1);
    field->addWidget(PlayerName, 1);
    field->addSpacing(px(13));
    auto* computer = new QVBoxLayout;
    computer->setContentsMargins(0, px(15), 0, 0);
    computer->setSpacing(px(3));
    computer->addWidget(ComputerPlayer, 0, Qt::AlignLeft);
    computer->addLayout(level);
    auto* below = new QHBoxLayout;
    below->setSpacing(px(4));
    below->addLayout(computer);
    below->addWidget(NameProblemLabel, 1);
    auto* name = new QVBoxLayout(Bevel1);
    // A layout in a QFrame starts inside the frame line, while the design's margins count from the
    // outer edge. With a frame 2 pixels wide and px(8) equal to 8, the left margin becomes 6.
    const int edge = Bevel1->frameWidth();
    name->setContentsMargins(px(8) - edge, px(12) - edge, px(3) - edge, px(4) - edge);
    name->setSpacing(0);
    name->addLayout(field);
    name->addLayout(below);
    name->addStretch(1);

    auto* inGroup = new QVBoxLayout(GroupBox1);
    inGroup->setContentsMargins(px.Margins(5, 0, 5, 3));
    inGroup->addWidget(PlayerList);
    auto* left = new QVBoxLayout;
    left->setSpacing(px(7));
    left->addWidget(GroupBox1, 1);
    left->addWidget(Bevel1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(px(7));
    for (QPushButton* b : {AddButton, DeleteButton, CloseButton}) {
        px.Line(b, 75, 25);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    auto* dialog = new QHBoxLayout(this);
    dialog->setContentsMargins(px.Margins(8, 8, 8, 8));
    dialog->setSpacing(px(13));
    dialog->addLayout(left, 1);
    dialog->addLayout(buttons);
    // Ties the dialog to its layout's preferred size: the user cannot resize it, and it follows
    // when a control needs more room.
    dialog->setSizeConstraint(QLayout::SetFixedSize);
    LayOutNow(this);

    // Enter presses Add while the name field holds a name (UpdateButtons makes it the
    // default button then), and no button otherwise.
    for (QPushButton* b : {AddButton, DeleteButton, CloseButton})
        b->setAutoDefault(false);

    connect(PlayerName, &QLineEdit::textChanged, this, [this] { PlayerNameChange(); });
    // The box changes the pending name through the suffix and also decides whether a level can be
    // chosen, so both are refreshed.
    connect(ComputerPlayer, &QCheckBox::toggled, this, [this] {
        PlayerNameChange();
        UpdateLevel();
    });
    connect(PlayerList, &QListWidget::itemSelectionChanged, this, [this] {
        UpdateButtons();
        UpdateLevel();
    });
    // activated comes only from a choice by the user, not from setCurrentIndex. With
    // currentIndexChanged, ShowLevel would run LevelChosen, and showing a level could end in
    // saving one.
    connect(Level, &QComboBox::activated, this, [this] { LevelChosen(); });
    connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    AddHelpKey(this, HelpContext, std::move(help));

    // The list's signals are blocked while it fills, so the call after this one is what sets the
    // first state of the buttons.
    FillList(nullptr);
    PlayerNameChange();
}

// The filter sees the shortcut before the label does. The queued selectAll therefore runs after
// the label has passed the focus to its buddy, so nothing done on gaining focus can undo the
// selection. The event itself is passed on, as the label still has to move the focus.
bool TPlayersForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1 && event->type() == QEvent::Shortcut)
        QMetaObject::invokeMethod(PlayerName, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

void TPlayersForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
    FormShow();
}

// Starts each showing with no selection, an empty name and the Rules level. clear() and
// setChecked(false) send signals only if they change something, so PlayerNameChange and
// UpdateLevel are called outright at the end. The list is emptied of its selection first,
// otherwise UpdateLevel could put a selected player's level back over Rules.
void TPlayersForm::FormShow()
{
    // The roster may have grown since the last showing (a loaded game adds players).
    FillList(nullptr);
    PlayerName->clear();
    ComputerPlayer->setChecked(false);
    ShowLevel(ComputerLevel::Rules);
    PlayerList->setFocus();
    PlayerNameChange();
    UpdateLevel();
}

// Gives null when nothing is selected or the selected player is not a computer player. A list can
// have a current item that is not selected, so both are tested. The pointer is the one FillList
// stored, typed as void*, and must be read back the same way.
TPlayerData* TPlayersForm::SelectedComputer() const
{
    QListWidgetItem* item = PlayerList->currentItem();
    if (!item || !item->isSelected())
        return nullptr;
    auto* player = static_cast<TPlayerData*>(item->data(Qt::UserRole).value<void*>());
    return player && player->Computer ? player : nullptr;
}

ComputerLevel TPlayersForm::ChosenLevel() const { return static_cast<ComputerLevel>(Level->currentData().toInt()); }

void TPlayersForm::ShowLevel(ComputerLevel level)
{
    Level->setCurrentIndex(Level->findData(static_cast<int>(level)));
}

// With no computer player selected, the combo box keeps the level it last showed. If that was
// Perfect and the Computer Player box is checked, the next computer player added gets Perfect
// unless another level is chosen.
void TPlayersForm::UpdateLevel()
{
    // A computer player selected shows his level; otherwise the level is that of the
    // computer player to add, and only then can it be chosen.
    if (const TPlayerData* p = SelectedComputer())
        ShowLevel(p->Level);
    const bool on = SelectedComputer() || ComputerPlayer->isChecked();
    Level->setEnabled(on);
    LevelLabel->setEnabled(on);
}

// Without a selected computer player the choice needs no action: AddButtonClick reads it from the
// combo box. For a selected one the level is changed first, because SavePlayer takes the player as
// it stands, and is put back if the save throws.
void TPlayersForm::LevelChosen()
{
    TPlayerData* p = SelectedComputer();
    if (!p || p->Level == ChosenLevel())
        return;
    const ComputerLevel before = p->Level;
    p->Level = ChosenLevel();
    // Becomes true only once SavePlayer has returned, which tells a finished save from one that
    // ended in an exception.
    bool saved = false;
    Guarded([&] {
        Roster().SavePlayer(*p);
        saved = true;
    });
    if (!saved)
        p->Level = before;   // the file keeps the old level: so does the player
    // The row's text comes from ListedName, so it is built anew with the same player selected.
    // UpdateLevel then shows the level the player really has, which after a failed save is the old
    // one.
    FillList(p);
    UpdateLevel();
}

// With a blank field and the box checked, Pending is the suffix alone. Whether a name was typed
// must therefore be judged by the field's text, as UpdateButtons does.
void TPlayersForm::PlayerNameChange()
{
    Pending = TrimSpacesAndTabs(PlayerName->text());
    if (ComputerPlayer->isChecked())
        Pending += QString::fromStdString(ComputerSuffix);
    UpdateButtons();
}

// The problem text is asked for the full pending name, suffix included, while the search for an
// existing player uses the typed text without it. A blank field shows no problem but still
// disables Add.
void TPlayersForm::UpdateButtons()
{
    const QString typed = TrimSpacesAndTabs(PlayerName->text());
    QString problem;
    if (!typed.isEmpty())
        problem = TextOf(PlayerRoster::NameProblem(Pending.toStdString()));
    NameProblemLabel->setText(problem);
    NameProblemLabel->setVisible(!problem.isEmpty());
    PlayerName->setToolTip(problem);

    AddButton->setEnabled(!typed.isEmpty() && problem.isEmpty()
                          && Roster().FindPlayer(typed.toStdString(), true) == nullptr);
    // Depends on the typed text only. A name that cannot be added leaves Add the default but
    // disabled, so Enter does nothing.
    AddButton->setDefault(!typed.isEmpty());
    DeleteButton->setEnabled(!PlayerList->selectedItems().isEmpty());
}

// Rebuilds the rows in roster order, so row and roster index agree. Without the blocker, clearing
// and selecting would run the selection handlers in the middle of the rebuild. A player passed in
// `select` must still be in the roster to end up selected.
void TPlayersForm::FillList(const TPlayerData* select)
{
    const QSignalBlocker block(PlayerList);
    PlayerList->clear();
    for (int i = 0; i < Roster().PlayerCount(); ++i) {
        TPlayerData* p = Roster().PlayerAt(i);
        auto* item = new QListWidgetItem(TextOf(p->ListedName()), PlayerList);
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(p)));
        if (p == select) {
            PlayerList->setCurrentItem(item);
            PlayerList->scrollToItem(item);
        }
    }
    // No row is left current, so SelectedComputer gives null and Delete stays disabled until the
    // user picks a player.
    if (!select)
        PlayerList->setCurrentRow(-1);
}

void TPlayersForm::AddButtonClick()
{
    if (!AddButton->isEnabled())
        return;
    Guarded([&] {
        const std::string name = Pending.toStdString();
        Roster().AddPlayer(name, ComputerPlayer->isChecked(), ChosenLevel());
        // The new player is looked up by the full name it was added under, so that its row comes
        // up selected and scrolled into view.
        FillList(Roster().FindPlayer(name, false));
    });
    // The name stays in the field after adding, so Add has to be judged again against the enlarged
    // roster.
    UpdateButtons();
}

void TPlayersForm::DeleteButtonClick()
{
    QListWidgetItem* item = PlayerList->currentItem();
    if (!DeleteButton->isEnabled() || !item || !item->isSelected())
        return;
    auto* player = static_cast<TPlayerData*>(item->data(Qt::UserRole).value<void*>());
    // The question depends on an option; when it is asked, any answer but Yes, closing the box
    // included, leaves the roster alone.
    if (Options.ConfirmPlayerDelete) {
        const QString question = tr("Are you sure you want delete %1?").arg(QString::fromStdString(player->Name));
        if (ConfirmBox(this, question, false) != QMessageBox::Yes)
            return;
    }
    Guarded([&] {
        // The index is looked up from the pointer just before deleting, and a negative one deletes
        // nothing. Once DeletePlayer has run, `player` must not be used again.
        const int index = Roster().IndexOf(player);
        if (index >= 0)
            Roster().DeletePlayer(index);
    });
    // Stands outside the guarded block so that the rows are rebuilt from what the roster now
    // holds, without stale pointers to a deleted player.
    FillList(nullptr);
    UpdateButtons();
}
