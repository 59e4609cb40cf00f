#include "ui/Summary.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QTimer>

#include "core/GameState.h"
#include "core/WinPlay.h"
#include "ui/CoachTable.h"
#include "ui/Places.h"
#include "ui/Review.h"
#include "ui/Scaling.h"
#include "ui/ScoreGrid.h"
#include "ui/Texts.h"
#include "ui/Window.h"

namespace {

constexpr int HelpContext = 26;
// The name, the three series totals, a column per game, the games won, the chance to
// win the game in play (in a series) and the chance to win.
constexpr int TotalColumns = 4;
constexpr int FirstGameColumn = TotalColumns;
constexpr int WonColumn = FirstGameColumn + MaxGames;
constexpr int GameChanceColumn = WonColumn + 1;
constexpr int ChanceColumn = GameChanceColumn + 1;
constexpr int Columns = ChanceColumn + 1;
constexpr int Rows = MaxPlayers + 1;   // the heading and a row per player
// The window is as much wider as the columns of the games, the games won and the
// chances to win take.
constexpr int ExtraWidth = 522;
// The window as designed; it grows from there, the grid and the fonts with it.
const QSize WindowDesign(451 + ExtraWidth, 197);
// The grid nine pixels inside the bevel all round.
const QSize BevelDesign(424 + ExtraWidth, 132);
constexpr int GridInset = 9;

// The roll for order is shown from its end until the first game ends.
bool ShowsRoll(const GameState& state)
{
    return state.Game() == 1 && state.NumberOfPlayers() >= 2;
}

// The players of the snapshot who scored the highest total of game g (all of them
// on a tie).
bool WonGame(const GameState& state, const TPlayerData& player, int16 g)
{
    int16 best = 0;
    for (int r = 1; r <= state.NumberOfPlayers(); ++r)
        if (const TPlayerData* p = state.SummarySnapshot()[r].Player)
            best = std::max(best, p->GameTotal(g));
    return player.GameTotal(g) == best;
}

} // namespace

QString SummaryCellText(const GameState& state, int col, int row)
{
    static const char* const Heading[TotalColumns] = {"", QT_TRANSLATE_NOOP("TSummaryForm", "Game Total"),
                                                      QT_TRANSLATE_NOOP("TSummaryForm", "Bonus Total"),
                                                      QT_TRANSLATE_NOOP("TSummaryForm", "Grand Total")};
    if (col < 0 || col >= Columns || row < 0 || row >= Rows)
        return {};
    const int16 finished = static_cast<int16>(state.Game() - 1);
    const auto game = static_cast<int16>(col - FirstGameColumn + 1);
    if (row == 0) {
        if (col < TotalColumns)
            return QCoreApplication::translate("TSummaryForm", Heading[col]);
        if (col == WonColumn)
            return QCoreApplication::translate("TSummaryForm", "Games Won");
        if (col == ChanceColumn)
            return QCoreApplication::translate("TSummaryForm", "To Win");
        if (col == GameChanceColumn)
            return state.NumberOfGames() > 1 ? QCoreApplication::translate("TSummaryForm", "To Win Game") : QString();
        if (game == 1 && ShowsRoll(state))
            return QCoreApplication::translate("TSummaryForm", "Roll");
        return game <= state.NumberOfGames() ? QCoreApplication::translate("TSummaryForm", "Game %1").arg(game) : QString();
    }
    if (row > state.NumberOfPlayers())
        return {};
    const PlayerEntry& entry = state.SummarySnapshot()[row];
    const TPlayerData* player = entry.Player;
    if (!player)
        return {};
    if (col == ChanceColumn || col == GameChanceColumn)
        return {};   // the window's own: see TSummaryForm::ChanceText
    if (col == WonColumn) {
        if (finished < 1)
            return {};
        int won = 0;
        for (int16 g = 1; g <= finished; ++g)
            won += WonGame(state, *player, g);
        return QString::number(won);
    }
    if (col >= FirstGameColumn) {
        if (game <= finished)
            return QString::number(player->GameTotal(game));
        return game == 1 && ShowsRoll(state) ? QString::number(entry.Total) : QString();
    }
    // Totals of the games finished so far; SeriesTotal and the others give 0 for none.
    switch (col) {
    case 0:
        return TextOf(player->ListedName());
    case 1:
        return QString::number(player->SeriesTotalNoBonus(finished));
    case 2:
        return QString::number(player->SeriesBonus(finished));
    default:
        return QString::number(player->SeriesTotal(finished));
    }
}

TSummaryForm::TSummaryForm(const GameState& state, ReviewLink review, HelpLink help, QWidget* parent,
                           TCoachTable* chances)
    : QDialog(parent), State(state), Review(std::move(review)), Chances(chances)
{
    setObjectName("SummaryForm");
    setWindowTitle(tr("Series Summary"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // A font larger than the design's makes the design that much larger.
    DesignFont = font();
    DesignFont.setPixelSize(DesignFontPixels);
    FontFactor = FontGrowth(font());

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setMinimumSize(BevelDesign);

    SeriesSummary = new ScoreGrid(Rows, Columns, 1, this);
    SeriesSummary->setAccessibleName(tr("Series standings"));
    SeriesSummary->setObjectName("SeriesSummary");
    ScoreGrid::Cells cells;
    // Every text is asked of the game state when the cell is painted or read.
    cells.Text = [this](int col, int row) {
        if (row > 0 && (col == ChanceColumn || col == GameChanceColumn))
            return ChanceText(row, col == GameChanceColumn);
        return SummaryCellText(State, col, row);
    };
    cells.Style = [](int, int) {
        ScoreCellStyle style;
        style.FixedText = QPalette::ButtonText;
        style.LeftWhenTooWide = false;
        return style;
    };
    SeriesSummary->SetCells(std::move(cells));
    // The keyboard enters the standings to read them cell by cell.
    SeriesSummary->SetChoosable(true);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setMinimumSize(75, 25);
    OKButton->setDefault(true);

    ReviewButton = new QPushButton("&Review Game...", this);
    ReviewButton->setObjectName("ReviewButton");
    ReviewButton->setMinimumSize(99, 25);
    ReviewButton->setAutoDefault(false);
    ReviewButton->hide();

    // The standings frame takes what the window grows by; OK stays in the middle under
    // it, Review Game at its right edge.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 16);
    layout->setSpacing(16);
    auto* frame = new QHBoxLayout;
    frame->addWidget(Bevel1, 1);
    frame->addSpacing(11);
    layout->addLayout(frame, 1);
    // Margins alike on both sides keep OK in the middle of the window.
    auto* buttons = new QGridLayout;
    buttons->setContentsMargins(11, 0, 11, 0);
    buttons->setColumnStretch(0, 1);
    buttons->setColumnStretch(2, 1);
    buttons->addWidget(OKButton, 0, 1);
    buttons->addWidget(ReviewButton, 0, 2, Qt::AlignRight);
    layout->addLayout(buttons);
    resize(WindowDesign * FontFactor);
    setMinimumSize(WindowDesign * FontFactor);

    // OK has the keyboard first; Tab enters the standings.
    setTabOrder(OKButton, SeriesSummary);
    setTabOrder(SeriesSummary, ReviewButton);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ReviewButton, &QPushButton::clicked, this, [this] {
        accept();
        // Once the summary is closed and the game has gone on.
        QTimer::singleShot(0, this, [this] {
            if (Review)
                Review(static_cast<int16>(State.Game() - 1));
        });
    });
    AddHelpKey(this, HelpContext, std::move(help));
    if (Chances) {
        connect(Chances, &TCoachTable::Ready, this, [this] {
            if (ChancesPending)
                RefreshGrid();
        });
        connect(Chances, &TCoachTable::StandingsReady, this, [this] {
            if (ChancesPending)
                RefreshGrid();
        });
    }
}

void TSummaryForm::ShowModalWithCaption()
{
    ExecModal();
}

void TSummaryForm::ShowFromMenu(bool testMode)
{
    if (!testMode) {
        ExecModal();
        return;
    }
    ApplyCaption();   // already open: no new showing
    show();
    raise();
    activateWindow();
}

// The window may still be open without blocking, from the menu in test mode: a modal
// showing must block all the same, so that nothing runs in the middle of the turn
// cycle that waits for it.
void TSummaryForm::ExecModal()
{
    if (isVisible() && !isModal())
        hide();
    exec();
}

void TSummaryForm::RefreshGrid()
{
    WorkOutChances();
    SeriesSummary->CellsChanged();
}

void TSummaryForm::WorkOutChances()
{
    Chance.clear();
    GameChance.clear();
    ChancesPending = false;
    const int players = State.NumberOfPlayers();
    const int games = State.NumberOfGames();
    const int game = State.Game();
    if (!Chances || players < 2 || game < 1 || Chances->Failed())
        return;
    const std::vector<Standing> standings = StandingsOf(State);
    std::vector<const TPlayerData*> who;
    for (int i = 1; i <= players; ++i)
        if (const TPlayerData* p = State.Players()[i].Player)
            who.push_back(p);
    const StandingChances* c = Chances->StandingsChances(standings, std::max(0, games - game));
    if (!c) {
        ChancesPending = true;   // shown once they are worked out
        return;
    }
    for (std::size_t i = 0; i < who.size() && i < c->Series.size() && i < c->Game.size(); ++i) {
        Chance[who[i]] = c->Series[i];
        GameChance[who[i]] = c->Game[i];
    }
}

QString TSummaryForm::ChanceText(int row, bool game) const
{
    if (row > State.NumberOfPlayers() || !Chances || State.NumberOfPlayers() < 2 || State.Game() < 1)
        return {};
    // A one-game series has the one chance, in the last column.
    if (game && State.NumberOfGames() < 2)
        return {};
    const TPlayerData* player = State.SummarySnapshot()[row].Player;
    if (!player)
        return {};
    const std::map<const TPlayerData*, double>& chances = game ? GameChance : Chance;
    const auto found = chances.find(player);
    if (found == chances.end())
        return ChancesPending ? QStringLiteral("...") : QString();
    return ChanceToWinText(found->second);
}

void TSummaryForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred the first time, unless it comes back where it was left; later where it was.
    if (!Placed && !PlaceRestored(this))
        CentreOnScreen(this);
    Placed = true;
    FormShow();
}

void TSummaryForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const double growth = std::max(FontFactor, GrowthOf(size(), WindowDesign));
    setFont(GrownFont(DesignFont, growth));
    FitGrid();
}

// The grid in its frame, as the layout has placed the frame.
void TSummaryForm::FitGrid()
{
    const double growth = std::max(FontFactor, GrowthOf(size(), WindowDesign));
    const int inset = static_cast<int>(GridInset * growth);
    SeriesSummary->FitTo(Bevel1->geometry().adjusted(inset, inset, -inset, -inset), 1);
}

bool TSummaryForm::event(QEvent* event)
{
    const bool done = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest)
        FitGrid();
    return done;
}

// The caption the turn cycle chose for the game in play, however the window is opened.
void TSummaryForm::ApplyCaption()
{
    setWindowTitle(TextOf(State.SummaryCaption()));
}

void TSummaryForm::FormShow()
{
    ApplyCaption();
    RefreshGrid();
    ReviewButton->setVisible(Review && std::any_of(State.Decisions().begin(), State.Decisions().end(),
                                                   [this](const Decision& d) { return d.Game == State.Game() - 1; }));
}
