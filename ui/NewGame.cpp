#include "ui/NewGame.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/PlayerRoster.h"
#include "ui/Guard.h"
#include "ui/Scaling.h"
#include "ui/Window.h"
#include "ui/Players.h"

namespace {

constexpr int HelpContext = 22;

// A spin edit whose value only its arrows (and the arrow keys) change: typing into
// its field does nothing.
class ArrowSpinBox : public QSpinBox {
public:
    explicit ArrowSpinBox(QWidget* parent) : QSpinBox(parent) { lineEdit()->setReadOnly(true); }
};

QListWidget* MakeList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    DesignPixels(parent).Area(list, 121, 169);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    UseListLineHeight(list);
    list->setUniformItemSizes(true);
    StartListKeysAtTheEnds(list);
    return list;
}

QToolButton* MakePictureButton(QWidget* parent, const char* name, const QString& caption,
                               const QString& picture, int height)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(20, 20));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    DesignPixels(parent).AtLeast(button, 57, height);
    return button;
}

// Row of the first selected entry of a list, or -1.
int SelectedRow(const QListWidget* list)
{
    int row = -1;
    for (const QListWidgetItem* item : list->selectedItems()) {
        const int r = list->row(item);
        if (row < 0 || r < row)
            row = r;
    }
    return row;
}

} // namespace

TNewGameForm::TNewGameForm(PlayerRoster& roster, TPlayersForm* players, HelpLink help, QWidget* parent)
    : QDialog(parent), Roster(roster), PlayersEditor(players)
{
    setObjectName("NewGameForm");
    setWindowTitle(tr("Start New Game"));
    SetDialogBorder(this);
    // Laid out to the design (359 x 305), growing with longer texts and a larger font.
    const DesignPixels px(this);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    px.AtLeast(Bevel1, 345, 257);

    Label1 = new QLabel(tr("A&ctive Players"), Bevel1);
    Label1->setObjectName("Label1");
    ActivePlayers = MakeList(Bevel1, "ActivePlayers");
    ActivePlayers->setAccessibleName(tr("Active Players"));
    Label1->setBuddy(ActivePlayers);

    Label2 = new QLabel(tr("&Inactive Players"), Bevel1);
    Label2->setObjectName("Label2");
    InactivePlayers = MakeList(Bevel1, "InactivePlayers");
    InactivePlayers->setAccessibleName(tr("Inactive Players"));
    Label2->setBuddy(InactivePlayers);

    AddButton = MakePictureButton(Bevel1, "AddButton", tr("&Add"), ":/pictures/add.svg", 49);
    RemoveButton = MakePictureButton(Bevel1, "RemoveButton", tr("&Remove"), ":/pictures/remove.svg", 48);

    Label7 = new QLabel(tr("&Number Of Games"), Bevel1);
    Label7->setObjectName("Label7");

    NoOfGames = new ArrowSpinBox(Bevel1);
    NoOfGames->setObjectName("NoOfGames");
    px.Line(NoOfGames, 41, 22);
    NoOfGames->setRange(1, MaxGames);
    NoOfGames->setValue(MaxGames);
    Label7->setBuddy(NoOfGames);

    // With nobody in the player list: a person and a computer player in one step. Its
    // place stays kept while it is hidden.
    PairButton = new QPushButton(tr("&You Against The Computer"), Bevel1);
    PairButton->setObjectName("PairButton");
    px.Line(PairButton, 165, 24);
    QSizePolicy kept = PairButton->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    PairButton->setSizePolicy(kept);
    PairButton->hide();

    OkButton = new QPushButton(tr("&OK"), this);
    OkButton->setObjectName("OkButton");
    PlayersButton = new QPushButton(QIcon(":/pictures/players.svg"), tr("&Players"), this);
    PlayersButton->setObjectName("PlayersButton");
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName("CancelButton");

    // The two lists with Add and Remove between them, the number of games below.
    auto* moves = new QVBoxLayout;
    moves->setSpacing(px(15));
    moves->setContentsMargins(0, px(8), 0, 0);
    moves->addWidget(AddButton);
    moves->addWidget(RemoveButton);
    moves->addStretch(1);
    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(px(15));
    lists->setVerticalSpacing(px(3));
    lists->addWidget(Label1, 0, 0);
    lists->addWidget(Label2, 0, 2);
    lists->addWidget(ActivePlayers, 1, 0);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(InactivePlayers, 1, 2);
    auto* games = new QHBoxLayout;
    games->setSpacing(px(4));
    Label7->setMinimumWidth(px(100));
    games->addWidget(Label7);
    games->addWidget(NoOfGames);
    games->addStretch(1);
    games->addSpacing(px(15));
    games->addWidget(PairButton);
    auto* choices = new QVBoxLayout(Bevel1);
    const int edge = Bevel1->frameWidth();
    choices->setContentsMargins(px(8) - edge, px(8) - edge, px(8) - edge, px(13) - edge);
    choices->setSpacing(px(27));
    choices->addLayout(lists, 1);
    choices->addLayout(games);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(px(13));
    buttons->addStretch(1);
    for (QPushButton* b : {OkButton, PlayersButton, CancelButton}) {
        px.Line(b, 75, 25);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    auto* dialog = new QVBoxLayout(this);
    dialog->setContentsMargins(px.Margins(8, 8, 6, 8));
    dialog->setSpacing(px(7));
    dialog->addWidget(Bevel1, 1);
    dialog->addLayout(buttons);
    dialog->setSizeConstraint(QLayout::SetFixedSize);
    LayOutNow(this);

    // OK is the default button: Enter starts the series. No other button takes Enter
    // when it has the focus.
    for (QPushButton* b : {OkButton, PairButton, PlayersButton, CancelButton})
        b->setAutoDefault(false);
    OkButton->setDefault(true);

    setTabOrder(ActivePlayers, InactivePlayers);
    setTabOrder(InactivePlayers, AddButton);
    setTabOrder(AddButton, RemoveButton);
    setTabOrder(RemoveButton, NoOfGames);
    setTabOrder(NoOfGames, PairButton);
    setTabOrder(PairButton, OkButton);
    setTabOrder(OkButton, PlayersButton);
    setTabOrder(PlayersButton, CancelButton);

    // A choice in one list ends the other's: one of Add and Remove is offered at a time.
    for (auto [list, other] : {std::pair{ActivePlayers, InactivePlayers}, std::pair{InactivePlayers, ActivePlayers}})
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list, other] {
            if (!list->selectedItems().isEmpty())
                other->clearSelection();
            ListClick();
        });
    connect(ActivePlayers, &QListWidget::itemDoubleClicked, this, [this] { RemoveButtonClick(); });
    connect(InactivePlayers, &QListWidget::itemDoubleClicked, this, [this] { AddButtonClick(); });
    connect(AddButton, &QToolButton::clicked, this, [this] { AddButtonClick(); });
    connect(RemoveButton, &QToolButton::clicked, this, [this] { RemoveButtonClick(); });
    connect(PlayersButton, &QPushButton::clicked, this, [this] { PlayersButtonClick(); });
    connect(PairButton, &QPushButton::clicked, this, [this] { PairButtonClick(); });
    connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    AddHelpKey(this, HelpContext, std::move(help));

    UpdateButtons();
}

std::optional<NewGameChoice> TNewGameForm::Ask()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Choice();
}

NewGameChoice TNewGameForm::Choice() const
{
    const auto n = std::min<std::size_t>(Active.size(), MaxPlayers);
    return {static_cast<int16>(NoOfGames->value()),
            {Active.begin(), Active.begin() + static_cast<std::ptrdiff_t>(n)}};
}

void TNewGameForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
    FormShow();
}

void TNewGameForm::FormShow()
{
    Guarded([&] { FillLists(); });
    ActivePlayers->setFocus();
    // The first time, with nobody in the list, the way to players comes first.
    if (Roster.PlayerCount() == 0)
        PairButton->setFocus();
}

void TNewGameForm::FillLists()
{
    const QSignalBlocker blockActive(ActivePlayers);
    const QSignalBlocker blockInactive(InactivePlayers);
    ActivePlayers->clear();
    InactivePlayers->clear();
    Active.clear();
    Inactive.clear();
    for (int i = 0; i < Roster.PlayerCount(); ++i) {
        TPlayerData* p = Roster.PlayerAt(i);
        QListWidget* list = p->Active ? ActivePlayers : InactivePlayers;
        (p->Active ? Active : Inactive).push_back(p);
        list->addItem(TextOf(p->ListedName()));
    }
    // Nothing is selected after a refill; clear the current row as well, so that a
    // key press in the list does not act on an entry the user never picked.
    ActivePlayers->setCurrentRow(-1);
    InactivePlayers->setCurrentRow(-1);
    PairButton->setVisible(Roster.PlayerCount() == 0);
    UpdateButtons();
}

QString TNewGameForm::PersonName()
{
    // The login name, as a name of the player list; "Player" when it cannot be one.
    QString name = qEnvironmentVariable("USER").trimmed();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    if (name.isEmpty() || name.endsWith(QString::fromStdString(ComputerSuffix)) ||
        !PlayerRoster::NameProblem(name.toStdString()).Empty())
        name = QStringLiteral("Player");
    return name;
}

void TNewGameForm::PairButtonClick()
{
    if (Roster.PlayerCount() != 0)
        return;
    Guarded([&] {
        const std::string person = PersonName().toStdString();
        const std::string computer = "Computer" + ComputerSuffix;
        Roster.AddPlayer(person, false);
        Roster.AddPlayer(computer, true);
        Roster.SetActivePlayers({Roster.FindPlayer(person, false), Roster.FindPlayer(computer, false)});
    });
    // Also after a failed write: the lists show the records as they now stand.
    Guarded([&] { FillLists(); });
    OkButton->setFocus();
}

void TNewGameForm::UpdateButtons()
{
    AddButton->setEnabled(ActivePlayers->count() < MaxPlayers && SelectedRow(InactivePlayers) >= 0);
    RemoveButton->setEnabled(SelectedRow(ActivePlayers) >= 0);
}

void TNewGameForm::ListClick()
{
    UpdateButtons();
}

void TNewGameForm::AddButtonClick()
{
    if (!AddButton->isEnabled())
        return;
    const int row = SelectedRow(InactivePlayers);
    if (row < 0 || row >= static_cast<int>(Inactive.size()))
        return;
    Guarded([&] { Roster.SetActive(*Inactive[row], true); });
    // Also after a failed write: the lists show the records as they now stand.
    Guarded([&] { FillLists(); });
    SelectNext(InactivePlayers, row);
}

void TNewGameForm::RemoveButtonClick()
{
    if (!RemoveButton->isEnabled())
        return;
    const int row = SelectedRow(ActivePlayers);
    if (row < 0 || row >= static_cast<int>(Active.size()))
        return;
    Guarded([&] { Roster.SetActive(*Active[row], false); });
    // Also after a failed write: the lists show the records as they now stand.
    Guarded([&] { FillLists(); });
    SelectNext(ActivePlayers, row);
}

// After Add or Remove the entry now in the place of the one moved is chosen, current
// and selected alike, so the same key moves the next one.
void TNewGameForm::SelectNext(QListWidget* list, int row)
{
    if (list->count() == 0)
        return;
    list->setCurrentRow(std::min(row, list->count() - 1), QItemSelectionModel::ClearAndSelect);
    UpdateButtons();
}

void TNewGameForm::PlayersButtonClick()
{
    Guarded([&] {
        if (PlayersEditor)
            PlayersEditor->exec();
        FillLists();
    });
}

void TNewGameForm::OkButtonClick()
{
    accept();
}
