#include "ui/NewGame.h"

#include <algorithm>

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "data/PlayerRoster.h"
#include "ui/Guard.h"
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

QListWidget* MakeList(QWidget* parent, const char* name, int left)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(left, 32, 121, 169);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    UseListLineHeight(list);
    list->setUniformItemSizes(true);
    StartListKeysAtTheEnds(list);
    return list;
}

QToolButton* MakePictureButton(QWidget* parent, const char* name, const QString& caption,
                               const QString& picture, int top, int height)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(20, 20));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setGeometry(152, top, 57, height);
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
    setWindowTitle("Start New Game");
    setFixedSize(359, 305);
    SetDialogBorder(this);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 345, 257);

    Label1 = new QLabel("A&ctive Players", this);
    Label1->setObjectName("Label1");
    Label1->move(16, 16);
    ActivePlayers = MakeList(this, "ActivePlayers", 16);
    ActivePlayers->setAccessibleName("Active Players");
    Label1->setBuddy(ActivePlayers);

    Label2 = new QLabel("&Inactive Players", this);
    Label2->setObjectName("Label2");
    Label2->move(224, 16);
    InactivePlayers = MakeList(this, "InactivePlayers", 224);
    InactivePlayers->setAccessibleName("Inactive Players");
    Label2->setBuddy(InactivePlayers);

    AddButton = MakePictureButton(this, "AddButton", "&Add", ":/pictures/add.svg", 40, 49);
    RemoveButton = MakePictureButton(this, "RemoveButton", "&Remove", ":/pictures/remove.svg", 104, 48);

    Label7 = new QLabel("&Number Of Games", this);
    Label7->setObjectName("Label7");
    Label7->move(16, 232);

    NoOfGames = new ArrowSpinBox(this);
    NoOfGames->setObjectName("NoOfGames");
    NoOfGames->setGeometry(120, 229, 41, 22);
    NoOfGames->setRange(1, MaxGames);
    NoOfGames->setValue(MaxGames);
    Label7->setBuddy(NoOfGames);

    // With nobody in the player list: a person and a computer player in one step.
    PairButton = new QPushButton("&You Against The Computer", this);
    PairButton->setObjectName("PairButton");
    PairButton->setGeometry(180, 228, 165, 24);
    PairButton->hide();

    OkButton = new QPushButton("&OK", this);
    OkButton->setObjectName("OkButton");
    OkButton->setGeometry(54, 272, 75, 25);

    PlayersButton = new QPushButton(QIcon(":/pictures/players.svg"), "&Players", this);
    PlayersButton->setObjectName("PlayersButton");
    PlayersButton->setGeometry(142, 272, 75, 25);

    CancelButton = new QPushButton("Cancel", this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setGeometry(230, 272, 75, 25);

    for (QLabel* label : {Label1, Label2, Label7})
        label->adjustSize();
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
        list->addItem(QString::fromStdString(p->ListedName()));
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
        !PlayerRoster::NameProblem(name.toStdString()).empty())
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
