/*
 * Builds the main window and connects the player's actions with the game state, which it holds by
 * reference. Clicks, menu items and keys call the game; the game answers through the view calls
 * ControlsChanged, DiceChanged and GridsChanged, which read its state anew and update the widgets,
 * the hint marks and the texts for a screen reader. Menu items and board buttons share one QAction
 * per command, so enabling happens in one place. Other windows are made on first use, so code that
 * reacts to a change must check that they exist. The view is registered last in the constructor
 * and withdrawn in the destructor.
 */
#include "ui/Main.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QToolButton>
#include <QUrl>

#include "core/CellText.h"
#include "core/SheetRows.h"
#include "data/PlayerRoster.h"
#include "data/SavedGame.h"
#include "ui/About.h"
#include "ui/Announcer.h"
#include "ui/Coach.h"
#include "ui/Help.h"
#include "ui/FocusReturn.h"
#include "ui/GameKeys.h"
#include "ui/GameSpeech.h"
#include "ui/Guard.h"
#include "ui/NewGame.h"
#include "ui/Options.h"
#include "ui/Places.h"
#include "ui/Players.h"
#include "ui/Preview.h"
#include "ui/Program.h"
#include "ui/Review.h"
#include "ui/Scaling.h"
#include "ui/ProbTest.h"
#include "ui/Score.h"
#include "ui/HighScores.h"
#include "ui/Stats.h"
#include "ui/Summary.h"
#include "ui/Texts.h"

// ---------------------------------------------------------------- the window

TQuinrolForm::TQuinrolForm(QuinrolProgram& program, QWidget* parent)
    : QMainWindow(parent), Prog(program), Game(program.State())
{
    Hint = std::make_unique<BoardHint>(
        Game, HintFrames, [this] { ReadHintMarks(); }, [this] {
            // The marks may disappear without the coach's window ever having been opened.
            if (CoachWindow)
                CoachWindow->MarksGone();
        });
    // FormCreate
    setWindowTitle(QStringLiteral("Quinrol"));
    ShowUnsavedStats(*this, Prog.UnsavedStats());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setProperty(HelpContextProperty, 20);

    // The board is designed at 602 x 420 and grows with the window from there.
    Board = new ScaledArea(QSize(602, 420), this);
    QWidget* client = Board;
    setCentralWidget(client);

    Label3 = new QLabel(tr("Pl&ayer:"), client);
    Board->Place(Label3, QRect(QPoint(16, 16), Label3->sizeHint()));
    PlayerList = new QComboBox(client);
    Board->Place(PlayerList, QRect(56, 12, 145, 21));
    Label3->setBuddy(PlayerList);
    PlayerMessage = new QLabel(client);
    Board->Place(PlayerMessage, QRect(216, 16, 185, 13));
    Label2 = new QLabel(tr("Roll:"), client);
    Board->Place(Label2, QRect(QPoint(424, 16), Label2->sizeHint()));
    Roll = new QLabel(client);
    // The roll's number follows its label, which is longer in some languages.
    Board->Place(Roll, QRect(std::max(456, 424 + Label2->sizeHint().width() + 2), 16, 33, 13));

    // The upper grid's top row holds the game numbers.
    UpperScores = new ScoreGrid(GridRowCount(SheetGrid::Upper), MaxGames + 1, 1, client);
    UpperScores->setAccessibleName(tr("Upper section"));
    // Column 0 holds the labels, hence one column more than there are games; a game's number is
    // then also its column.
    LowerScores = new ScoreGrid(GridRowCount(SheetGrid::Lower), MaxGames + 1, 0, client);
    LowerScores->setAccessibleName(tr("Lower section"));
    TotalScores = new ScoreGrid(GridRowCount(SheetGrid::Totals), MaxGames + 1, 0, client);
    TotalScores->setAccessibleName(tr("Game totals"));
    // Made before the callbacks below, which go through it. It knows the two grids where lines are
    // scored, not the totals.
    Grids = std::make_unique<GridKeyboard>(Game, *UpperScores, *LowerScores);
    for (ScoreGrid* g : {UpperScores, LowerScores, TotalScores}) {
        ScoreGrid::Cells cells;
        // The grid is captured by value, because the loop variable changes. The cells keep no text
        // of their own: they ask the game each time, so a change needs no more than CellsChanged.
        cells.Text = [this, g](int col, int row) { return CellText(g, col, row); };
        cells.Style = [this, g](int col, int row) { return CellStyle(g, col, row); };
        cells.ColumnName = [](int col) { return tr("game %1").arg(col); };
        // What a screen reader says for a heading: the third game's top cell is "Game 3", the
        // corner "Scoring line", and a cell below the headings gives its own text.
        cells.HeadingName = [this, g](int col, int row) {
            if (row < g->HeadingRows())
                return col == 0 ? tr("Scoring line") : tr("Game %1").arg(col);
            return CellText(g, col, row);
        };
        if (g != TotalScores)
            cells.Key = [this, g](int key) { return Grids->Key(g, key); };
        g->SetCells(std::move(cells));
        g->SetChoosable(true);
        // Hidden until FormShow, when the board has its first size.
        g->hide();
    }
    // The totals are read with the keyboard too: Tab reaches them after the lower grid.
    TotalScores->setFocusPolicy(Qt::StrongFocus);
    // The grids aren't placed through the board, so they need a first layout here and another at
    // each change of size.
    LayoutGrids();
    connect(UpperScores, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
        Guarded([&] { Game.UpperScoresDblClick(at.column(), at.row()); });
    });
    connect(LowerScores, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
        Guarded([&] { Game.LowerScoresDblClick(at.column(), at.row()); });
    });

    for (int i = 1; i <= DiceCount; ++i) {
        auto* panel = new QFrame(client);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        // Panels stand 72 apart from y 40: the first die at 40, the second at 112, the third at
        // 184.
        Board->Place(panel, QRect(424, 40 + 72 * (i - 1), 72, 72));
        Panels[i] = panel;
        // Later children lie over earlier ones, so selection frame, hint frame and picture must be
        // created in this order. The picture is set in by 4 on each side (4 + 64 + 4 = 72), which
        // leaves the frames visible around it.
        Selects[i] = new SelectFrame(panel);
        Board->Place(Selects[i], QRect(1, 1, 70, 70));
        Selects[i]->hide();
        HintFrames[i] = new HintFrame(panel);   // over the selection frame, under the die
        Board->Place(HintFrames[i], QRect(1, 1, 70, 70));
        HintFrames[i]->hide();
        DicePictures[i] = new DicePicture(i, panel);
        Board->Place(DicePictures[i], QRect(4, 4, 64, 64));
        DicePictures[i]->hide();
        Selects[i]->setAccessibleName(tr("selected"));
        connect(DicePictures[i], &DicePicture::clicked, this,
                [this](int tag) { Guarded([&] { Game.DiceClick(tag); }); });
        // Choosing a die through its panel ends in the same DiceClick as a click on its picture.
        new DieFocus(Panels, i, [this](int die) { Guarded([&] { Game.DiceClick(die); }); });
    }

    // The commands of the board, in the Game menu beside their buttons.
    const auto command = [this](const QString& text, void (TQuinrolForm::*handler)()) {
        auto* a = new QAction(text, this);
        connect(a, &QAction::triggered, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
        // Commands start disabled; EnableCommands switches them on when the game allows them.
        a->setEnabled(false);
        return a;
    };
    RollItem = command(tr("&Roll Dice"), &TQuinrolForm::RollButtonClick);
    ScoreItem = command(tr("S&core Roll..."), &TQuinrolForm::ScoreButtonClick);
    PossibleItem = command(tr("Poss&ibilities"), &TQuinrolForm::PossibleButtonClick);
    UndoItem = command(tr("&Undo"), &TQuinrolForm::UndoButtonClick);
    HintItem = command(tr("&Hint"), &TQuinrolForm::HintClick);
    HintItem->setProperty(HelpContextProperty, 1023);
    // The last argument is the top edge on the board: steps of 64 with buttons 50 high leave gaps
    // of 14.
    RollButton = MakeButton(RollItem, tr("&Roll Dice"), QStringLiteral("roll"), 40);
    ScoreButton = MakeButton(ScoreItem, tr("&Score Roll"), QStringLiteral("score"), 104);
    PossibleButton = MakeButton(PossibleItem, tr("&Possibilities"), QStringLiteral("possible"), 168);
    UndoButton = MakeButton(UndoItem, tr("&Undo"), QStringLiteral("undo"), 232);

    TopBevel = new QFrame(client);
    static_cast<QFrame*>(TopBevel)->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Board->Place(TopBevel, QRect(0, 0, 602, 4));

    // Each call puts the second widget right after the first, so the chain is built from front to
    // back: players, grids, dice, buttons.
    setTabOrder(PlayerList, UpperScores);
    setTabOrder(UpperScores, LowerScores);
    setTabOrder(LowerScores, TotalScores);
    setTabOrder(TotalScores, Panels[1]);
    for (int i = 1; i < DiceCount; ++i)
        setTabOrder(Panels[i], Panels[i + 1]);
    setTabOrder(Panels[DiceCount], RollButton);
    setTabOrder(RollButton, ScoreButton);
    setTabOrder(ScoreButton, PossibleButton);
    setTabOrder(PossibleButton, UndoButton);

    // This signal comes when the user picks an entry, not when ControlsChanged sets the index, so
    // the game isn't told of its own change.
    connect(PlayerList, &QComboBox::activated, this,
            [this](int index) { Guarded([&] { Game.PlayerListChange(index); }); });

    // The menus take in the command actions and the key handling takes the player list, so both
    // must exist by now.
    BuildMenu();
    // The resizable windows come back where they were left.
    KeepPlace(this, Prog.Places(), "Main");
    Speaker = new Announcer(client);
    new FocusReturn(this);
    // The Speak menu is already built, but its items use Speaker and Words only when triggered.
    Words = std::make_unique<GameSpeech>(Game, *Speaker);

    // From here on the game may call back into the window, so all that those calls touch has been
    // made above.
    Game.SetView(this);
    Board->Rescaled = [this] { Rescaled(); };

    // The size the layout asks for at the design's scale becomes the smallest one allowed.
    adjustSize();
    setMinimumSize(sizeHint());
}

void TQuinrolForm::DrawDice()
{
    // Drawn when the first dice are shown, then anew from their pictures at the size they
    // are shown, so they stay sharp.
    const QSize size = DicePictures[1]->size();
    // On a display with a pixel ratio of 2 a picture 64 wide needs 128 real pixels.
    const qreal ratio = devicePixelRatioF();
    for (int face = 1; face <= FaceCount; ++face)
        DiceBitmaps[face] = DieFacePicture(face, size, ratio);
    // The die widgets point at these bitmaps and the pointers don't change when new faces are
    // drawn, so the widgets have to be told to paint again.
    for (int i = 1; i <= DiceCount; ++i)
        DicePictures[i]->update();
}

void TQuinrolForm::Rescaled()
{
    LayoutGrids();
    const int icon = Board->Scaled(24);
    for (QToolButton* b : {RollButton, ScoreButton, PossibleButton, UndoButton})
        b->setIconSize(QSize(icon, icon));
    // Skipped while no faces have been drawn, which DiceChanged does first, and when the size in
    // real pixels is still the same.
    if (!DiceBitmaps[1].isNull() && DiceBitmaps[1].size() != DicePictures[1]->size() * devicePixelRatioF())
        DrawDice();
}

TQuinrolForm::~TQuinrolForm()
{
    // The key handling was given this window and its children, so it goes while they are still
    // whole.
    Keys.reset();
    // The game belongs to the program, not to this window, and must not call a view that is gone.
    Game.SetView(nullptr);
}

// The other windows are made the first time they are needed, as children of this
// window (they go with it), so that start-up makes the board alone.
namespace {

// The window in `window`, made by `make` and prepared by `prepare` if it is not there yet.
template <class Form, class Make, class Prepare>
Form* Made(Form*& window, Make make, Prepare prepare)
{
    // The pointer is passed by reference, so the new window is stored in the member and the next
    // call returns it. It is stored before prepare runs, and prepare runs once in its life.
    if (!window) {
        window = make();
        prepare(window);
    }
    return window;
}

// A dialog laid out in pixels: it grows with a font larger than the design's.
const auto GrowsWithFont = [](QWidget* dialog) { GrowWithFont(dialog); };

} // namespace

HelpLink TQuinrolForm::Helper()
{
    // The link makes the help window only when it is called, so handing it out costs nothing at
    // start-up. It holds this window's pointer and is meant for windows that go with it.
    return [this](int context) { ShowHelp(context); };
}

TPlayersForm* TQuinrolForm::PlayersForm()
{
    return Made(PlayersWindow, [this] { return new TPlayersForm(Prog.Roster(), Prog.Options(), Helper(), this); },
                [](QWidget*) {});
}

TNewGameForm* TQuinrolForm::NewGameForm()
{
    // The new game dialog works with the players dialog, so asking for the first makes the second
    // too.
    return Made(NewGameWindow, [this] { return new TNewGameForm(Prog.Roster(), PlayersForm(), Helper(), this); },
                [](QWidget*) {});
}

TScoreForm* TQuinrolForm::ScoreForm()
{
    return Made(ScoreWindow, [this] { return new TScoreForm(Helper(), this); }, [](QWidget*) {});
}

TSummaryForm* TQuinrolForm::SummaryForm()
{
    return Made(
        SummaryWindow,
        [this] {
            // The review window is reached through a callback, so opening the standings doesn't
            // create it.
            return new TSummaryForm(Game, [this](int16 game) { ReviewForm()->ShowReview(game); }, Helper(), this,
                                    &Prog.Coach());
        },
        [this](QWidget* w) { KeepPlace(w, Prog.Places(), "Standings"); });
}

TPreviewForm* TQuinrolForm::PreviewForm()
{
    return Made(PreviewWindow, [this] { return new TPreviewForm(Game, Prog.Report(), Helper(), this); },
                [this](QWidget* w) { KeepPlace(w, Prog.Places(), "Preview"); });
}

TProbTestForm* TQuinrolForm::ProbTestForm()
{
    // RatingsChanged passes over a window that isn't there yet, so a new one has to fetch the
    // ratings itself.
    return Made(ProbTestWindow, [this] { return new TProbTestForm(Game, this); }, [](TProbTestForm* w) {
        w->RefreshRatings();
    });
}

TStatsForm* TQuinrolForm::StatsForm()
{
    return Made(
        StatsWindow,
        [this] { return new TStatsForm(Prog.Roster(), Prog.Options(), Prog.History(), Helper(), this); },
        GrowsWithFont);
}

THighScoresForm* TQuinrolForm::HighScoresForm()
{
    return Made(HighScoresWindow, [this] { return new THighScoresForm(Prog.History(), Helper(), this); },
                [](QWidget*) {});
}

TOptionsForm* TQuinrolForm::OptionsForm()
{
    return Made(OptionsWindow, [this] { return new TOptionsForm(Prog.Options(), Prog.OptionsStore(), Helper(), this); },
                [](QWidget*) {});
}

TAboutBox* TQuinrolForm::AboutBox()
{
    // The about box is given the test window, which is therefore made along with it.
    return Made(AboutWindow, [this] { return new TAboutBox(Prog.Flags(), ProbTestForm(), this); }, [](QWidget*) {});
}

THelpForm* TQuinrolForm::HelpForm()
{
    // Made again if a dialog that had it took it along when it went.
    if (!HelpWindow) {
        HelpWindow = new THelpForm(Prog.ProgramDir(), this);
        // A window made again needs its place looked after again.
        KeepPlace(HelpWindow, Prog.Places(), "Help");
    }
    return HelpWindow;
}

TCoachForm* TQuinrolForm::CoachForm()
{
    return Made(CoachWindow, [this] { return new TCoachForm(Game, Prog.Coach(), *this, Helper()); },
                [this](QWidget* w) { KeepPlace(w, Prog.Places(), "Coach"); });
}

TReviewForm* TQuinrolForm::ReviewForm()
{
    return Made(ReviewWindow, [this] { return new TReviewForm(Game, Prog.Coach(), Helper(), this); },
                [this](QWidget* w) { KeepPlace(w, Prog.Places(), "Review"); });
}

void TQuinrolForm::ShowHelp(int context)
{
    HelpForm()->ShowContext(context);
}

QToolButton* TQuinrolForm::MakeButton(QAction* action, const QString& caption, const QString& picture, int top)
{
    // The button keeps its own caption (with its Alt key) and no tooltip: it presses the
    // action and follows its enabled state.
    auto* b = new QToolButton(centralWidget());
    b->setText(caption);
    b->setIcon(QIcon(QStringLiteral(":/pictures/%1.svg").arg(picture)));
    b->setIconSize(QSize(24, 24));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Board->Place(b, QRect(504, top, 90, 50));
    b->setFocusPolicy(Qt::StrongFocus);
    // enabledChanged reports later changes only, so the present state is copied first.
    b->setEnabled(action->isEnabled());
    // The click goes through the action, so button and menu item run the same guarded handler, and
    // a disabled action does nothing.
    connect(b, &QToolButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::enabledChanged, b, &QWidget::setEnabled);
    return b;
}

void TQuinrolForm::BuildMenu()
{
    // A context of 0 means that the item has no help page of its own, and the property is left
    // unset.
    auto add = [this](QMenu* menu, const QString& text, void (TQuinrolForm::*handler)(), int context = 0) {
        QAction* a = menu->addAction(text);
        connect(a, &QAction::triggered, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
        if (context)
            a->setProperty(HelpContextProperty, context);
        return a;
    };
    QMenu* game = menuBar()->addMenu(tr("&Game"));
    game->setProperty(HelpContextProperty, 50);
    NewGameItem = add(game, tr("&New Game..."), &TQuinrolForm::StartGameClick);
    LoadSavedGameItem = add(game, tr("&Load Saved Game..."), &TQuinrolForm::LoadSavedGameItemClick);
    SaveGameItem = add(game, tr("&Save Game..."), &TQuinrolForm::SaveGameItemClick);
    SummaryItem = add(game, tr("S&how Series Standings..."), &TQuinrolForm::SummaryButtonClick, 1019);
    game->addSeparator();
    // The same actions the buttons press, so one setEnabled serves both.
    game->addActions({RollItem, ScoreItem, PossibleItem, UndoItem});
    game->addSeparator();
    PrintItem = add(game, tr("&Print Score Sheets..."), &TQuinrolForm::PrintClick, 1020);
    PrintSetupItem = add(game, tr("Print Setup..."), &TQuinrolForm::PrintSetupItemClick);
    game->addSeparator();
    OptionsItem = add(game, tr("&Options..."), &TQuinrolForm::OptionsItemClick);
    game->addSeparator();
    ExitItem = add(game, tr("E&xit"), &TQuinrolForm::ExitClick, 1022);
    QMenu* players = menuBar()->addMenu(tr("Pla&yers"));
    players->setProperty(HelpContextProperty, 51);
    EditPlayersItem = add(players, tr("&Edit Players..."), &TQuinrolForm::EditPlayersClick);
    StatsItem = add(players, tr("Player &Statistics..."), &TQuinrolForm::StatsClick);
    HighScoresItem = add(players, tr("&High Scores..."), &TQuinrolForm::HighScoresClick);
    QMenu* coach = menuBar()->addMenu(tr("&Coach"));
    coach->setProperty(HelpContextProperty, 53);
    coach->addAction(HintItem);
    ReviewItem = add(coach, tr("&Review Game..."), &TQuinrolForm::ReviewItemClick, 1024);
    ReviewItem->setEnabled(false);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setProperty(HelpContextProperty, 52);
    HelpItem = add(help, tr("Help &Topics"), &TQuinrolForm::HelpClick, 1021);
    help->addSeparator();
    AboutItem = add(help, tr("&About..."), &TQuinrolForm::AboutItemClick);
    // What a player who cannot see the board asks to hear; the key is shown beside the item.
    QMenu* speak = menuBar()->insertMenu(help->menuAction(), new QMenu(tr("Spea&k"), this))->menu();
    speak->setProperty(HelpContextProperty, 20);
    const auto say = [this, speak](const QString& text, QString (GameSpeech::*words)() const) {
        QAction* a = speak->addAction(text);
        // Words is looked up when the item is triggered, not here, where it doesn't exist yet.
        connect(a, &QAction::triggered, this, [this, words] { Speaker->Say(((*Words).*words)()); });
        return a;
    };
    // The letter after the tab is only shown in the shortcut column; no shortcut is set. The
    // actions are handed to GameKeys in WatchKeys.
    SayDiceItem = say(tr("The &Dice\tD"), &GameSpeech::DiceNow);
    SayTotalsItem = say(tr("The &Totals\tT"), &GameSpeech::TotalsNow);
    SayStandingsItem = say(tr("The &Standings\tG"), &GameSpeech::StandingsNow);
    SayTurnItem = say(tr("&Whose Turn\tW"), &GameSpeech::TurnNow);
    // The desktop's usual shortcuts, shown beside the items; a disabled item's
    // shortcut does nothing.
    NewGameItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    LoadSavedGameItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveGameItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    PrintItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ExitItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    HelpItem->setShortcut(QKeySequence(Qt::Key_F1));
    // Off until ControlsChanged reads the first command state.
    SaveGameItem->setEnabled(false);
    PrintItem->setEnabled(false);
    // Last, because it copies the action pointers, which must all be set by now. The array has a
    // fixed size: another menu means changing the type of the parameter as well.
    WatchKeys({game, players, coach, speak, help});
}

void TQuinrolForm::WatchKeys(const std::array<QMenu*, 5>& menus)
{
    GameKeys::Commands commands;
    commands.Roll = RollItem;
    commands.Score = ScoreItem;
    commands.Possible = PossibleItem;
    commands.Undo = UndoItem;
    commands.Hint = HintItem;
    commands.SayDice = SayDiceItem;
    commands.SayTotals = SayTotalsItem;
    commands.SayStandings = SayStandingsItem;
    commands.SayTurn = SayTurnItem;
    commands.Die = [this](int die) { Game.DiceClick(die); };
    // Lets the key handling bring the enabled states up to date without the wider work of
    // ControlsChanged.
    commands.Refresh = [this] { EnableCommands(); };
    Keys = std::make_unique<GameKeys>(*this, *PlayerList, *HelpItem, [this](int context) { ShowHelp(context); },
                                      std::move(commands));
    for (QMenu* m : menus)
        Keys->WatchMenu(m);
}

// ---------------------------------------------------------------- showing and closing

void TQuinrolForm::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // A window gets this event again whenever it is shown anew, but the first size and FormShow
    // must come once.
    if (!Shown) {
        Shown = true;
        // A place kept from an earlier run goes before the computed first size.
        if (!PlaceRestored(this))
            ComeUpAtFirstSize();
        Guarded([&] { FormShow(); });
    }
}

void TQuinrolForm::ComeUpAtFirstSize()
{
    QScreen* screen = this->screen();
    if (!screen)
        return;
    // About half the height of the screen, in the board's proportions; never below the
    // designed size, nor beyond the screen's free area (the frame included).
    const QRect avail = screen->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const QSize around = size() - Board->size();   // the menu bar
    const QSize design = Board->DesignSize();
    const QSize room = avail.size() - frame - around;
    // With 1920 x 1040 free, half the height gives 520 / 420 = 1.24, less than the width or the
    // full height would allow, so the board opens at about 745 x 520. With 600 free the half gives
    // 0.71, and the outer maximum raises it to 1.
    const double scale = std::max(1.0, std::min({avail.height() / 2.0 / design.height(),
                                                 double(room.width()) / design.width(),
                                                 double(room.height()) / design.height()}));
    resize(QSize(static_cast<int>(design.width() * scale), static_cast<int>(design.height() * scale)) + around);
    // Centred after the resize, since the frame's new size is needed.
    move(avail.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void TQuinrolForm::FormShow()
{
    Game.ClearDice();
    UpperScores->show();
    LowerScores->show();
    TotalScores->show();
    // The statistics command depends on there being players at all.
    Game.SetPlayerStatsEnabled(Prog.Roster().PlayerCount() > 0);
    TopBevel->hide();
    ControlsChanged();
    GridsChanged();
}

// The three grids share the width of the sheet, the label column as one and a half of a
// game's; their cells are of one height.
void TQuinrolForm::LayoutGrids()
{
    // All three start at 16 and are 404 wide in design pixels, which keeps a game's column in line
    // from top to bottom.
    UpperScores->FitTo(Board->Scaled(QRect(16, 40, 404, 164)), 1.5);
    LowerScores->FitTo(Board->Scaled(QRect(16, 216, 404, 132)), 1.5);
    TotalScores->FitTo(Board->Scaled(QRect(16, 360, 404, 52)), 1.5);
}

void TQuinrolForm::closeEvent(QCloseEvent* e)
{
    // Starts as Cancel, so the window stays open when the unsaved statistics aren't settled or the
    // question about the game doesn't come to an answer.
    int answer = QMessageBox::Cancel;
    if (Prog.UnsavedStats().Settle(this, TUnsavedStats::Moment::Quit))
        Guarded([&] { answer = QuerySaveGame(); });
    if (answer == QMessageBox::Cancel) {
        e->ignore();
        return;
    }
    e->accept();
    // Keeps ShowSummaryModal from opening the standings while the program is ending.
    Closing = true;
    // The clock and the delayed call are stopped before the other windows close, so the game
    // doesn't go on among them.
    Prog.Clock().Stop();
    Game.CancelDelayedCall();
    // Windows left open would otherwise outlast the board.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->close();
    QApplication::quit();
}

// ---------------------------------------------------------------- GameView

void TQuinrolForm::EnableCommands()
{
    const CommandState& c = Game.Commands();
    RollItem->setEnabled(c.Roll);
    ScoreItem->setEnabled(c.Score);
    PossibleItem->setEnabled(c.Possible);
    UndoItem->setEnabled(c.Undo);
    // Whether a hint can be given is asked of the game directly; it isn't part of the command
    // state.
    HintItem->setEnabled(Game.CanHint());
}

void TQuinrolForm::ControlsChanged()
{
    const CommandState& c = Game.Commands();
    EnableCommands();
    SaveGameItem->setEnabled(c.SaveGame);
    PrintItem->setEnabled(c.PrintSheets);
    StatsItem->setEnabled(c.PlayerStats);
    ReviewItem->setEnabled(!Game.Decisions().empty());
    Hint->Follow();
    // The preview shows the sheets of the series in play: once the series has gone
    // (saved, or cleared for a new one) there is nothing left to show, and it closes.
    if (!c.PrintSheets && PreviewWindow && PreviewWindow->isVisible())
        PreviewWindow->close();
    if (ReviewWindow)
        ReviewWindow->DecisionsChanged();
    // Before the first players exist, the board says where to begin.
    const bool nobody = Game.PlayerMessage().Empty() && Game.NumberOfPlayers() == 0 && Prog.Roster().PlayerCount() == 0;
    PlayerMessage->setText(nobody ? tr("To play: Game > New Game...") : TextOf(Game.PlayerMessage()));
    Roll->setText(QString::fromStdString(Game.RollText()));

    // Compared first, so that an unchanged list isn't cleared and filled again at each change of
    // state. The loop stops at the first difference, and a different length skips it.
    bool same = PlayerList->count() == static_cast<int>(Game.PlayerListItems().size());
    for (int i = 0; same && i < PlayerList->count(); ++i)
        same = PlayerList->itemText(i) == QString::fromStdString(Game.PlayerListItems()[i]);
    // Clearing and filling change the current index; the blocker keeps those passing changes from
    // being signalled.
    const QSignalBlocker block(PlayerList);
    if (!same) {
        PlayerList->clear();
        for (const std::string& name : Game.PlayerListItems())
            PlayerList->addItem(QString::fromStdString(name));
    }
    // Set after filling, because the first entry added to an empty list becomes the current one by
    // itself.
    if (PlayerList->currentIndex() != Game.PlayerListIndex())
        PlayerList->setCurrentIndex(Game.PlayerListIndex());
    // Last, since it copies the message and the roll just set.
    DescribeControls();
}

void TQuinrolForm::DiceChanged(bool paintNow)
{
    // The faces are drawn when the first dice are shown, not at start-up.
    if (DiceBitmaps[1].isNull() && std::any_of(Game.Dice().begin() + 1, Game.Dice().end(), [](const DieSlot& d) {
            return d.Shown >= 1 && d.Shown <= FaceCount;
        }))
        DrawDice();
    for (int i = 1; i <= DiceCount; ++i) {
        const DieSlot& d = Game.Dice()[i];
        DicePicture* pic = DicePictures[i];
        // A number outside 1 to FaceCount means that there is no face to show, and the die is
        // hidden.
        const QPixmap* picture = d.Shown >= 1 && d.Shown <= FaceCount ? &DiceBitmaps[d.Shown] : nullptr;
        // Comparing pointers is enough, since each face has its own bitmap; a die showing the same
        // face isn't painted again.
        if (pic->Picture != picture) {
            pic->Picture = picture;
            pic->update();
        }
        pic->setVisible(picture != nullptr);
        Selects[i]->setVisible(d.Selected);
        // repaint draws at once instead of waiting for the event loop, for callers that need the
        // dice on the screen before they go on.
        if (paintNow && Panels[i]->isVisible())
            Panels[i]->repaint();
    }
    DescribeControls();
    Hint->Follow();
}

void TQuinrolForm::GridsChanged()
{
    // The current cell is settled before the cells are announced as changed. The totals have no
    // lines to play and are left out.
    Grids->KeepCurrentCellPlayable(UpperScores);
    Grids->KeepCurrentCellPlayable(LowerScores);
    for (ScoreGrid* g : {UpperScores, LowerScores, TotalScores})
        g->CellsChanged();
    Hint->Follow();
    // Standings left open follow every entry, their chances to win with them.
    if (SummaryWindow && SummaryWindow->isVisible())
        SummaryWindow->RefreshGrid();
}

// ---------------------------------------------------------------- what a screen reader says

QString TQuinrolForm::DieAccessibleText(int die) const
{
    // Indexed by face, so place 0 is a filler. The words are translated at the moment of use.
    static const char* const FaceNames[] = {"",
                                            QT_TR_NOOP("one"),
                                            QT_TR_NOOP("two"),
                                            QT_TR_NOOP("three"),
                                            QT_TR_NOOP("four"),
                                            QT_TR_NOOP("five"),
                                            QT_TR_NOOP("six")};
    const DieSlot& d = Game.Dice()[die];
    // The first roll of a turn starts from no dice: they are in the air until its last frame.
    if (d.Face < 0 && (d.Face != NoDie || Game.FramesLeft() > 0))
        return tr("Die %1: rolling").arg(die);
    if (d.Face == NoDie)
        return tr("Die %1: empty").arg(die);
    QString text = tr("Die %1: %2").arg(die).arg(tr(FaceNames[d.Face]));
    // Between the rolls of a turn: what the next roll does with the die.
    if (Game.Game() >= 1 && (Game.RollCount() == 1 || Game.RollCount() == 2) && !Game.Undo().Valid) {
        // With SelectReRoll on, the selected dice are rolled; with it off, they are the ones kept.
        // A selected die thus reads "to roll again" or "kept", depending on the option.
        const bool rolls = Game.SelectReRoll() ? d.Selected : !d.Selected;
        text = (rolls ? tr("%1, to roll again") : tr("%1, kept")).arg(text);
    }
    // The hint's frame on the die, in the sense of the option as the frames show it.
    if (Hint->OnDie(die))
        text = (Game.SelectReRoll() ? tr("%1, hint: roll again") : tr("%1, hint: keep")).arg(text);
    return text;
}

void TQuinrolForm::DescribeControls()
{
    for (int i = 1; i <= DiceCount; ++i) {
        const QString text = DieAccessibleText(i);
        // The panel takes the keyboard focus and the picture takes the mouse, so both carry the
        // same words.
        SetAccessibleNameOf(Panels[i], text);
        SetAccessibleDescriptionOf(Panels[i], text);
        SetAccessibleNameOf(DicePictures[i], text);
    }
    // Setting a name announces it (a name-changed event) when it differs.
    SetAccessibleNameOf(PlayerMessage, PlayerMessage->text());
    SetAccessibleNameOf(Roll, Roll->text().isEmpty() ? tr("Roll") : tr("Roll: %1").arg(Roll->text()));
}

void TQuinrolForm::TurnBegun()
{
    // This event and those down to GameEnded pass to Words, which puts them into speech; the
    // window adds no rule of its own.
    Words->TurnBegun();
}

void TQuinrolForm::DiceRested(DiceSet rolled)
{
    Words->DiceRested(rolled);
}

void TQuinrolForm::DieToggled(int die)
{
    // The text is made here, because it includes the hint's mark and the meaning of the selection.
    Words->DieToggled(DieAccessibleText(die));
}

void TQuinrolForm::DiceChosen(DiceSet reroll)
{
    Words->DiceChosen(reroll);
}

void TQuinrolForm::LineScored(int line)
{
    Words->LineScored(line);
}

void TQuinrolForm::EntryTakenBack(int line)
{
    Words->EntryTakenBack(line);
}

void TQuinrolForm::GameEnded(int16 game)
{
    Words->GameEnded(game);
}

void TQuinrolForm::SummaryChanged()
{
    // Refreshed even while hidden, unlike in GridsChanged, where only visible standings follow.
    if (SummaryWindow)
        SummaryWindow->RefreshGrid();
}

void TQuinrolForm::ShowSummaryModal()
{
    if (!Closing)
        SummaryForm()->ShowModalWithCaption();
}

void TQuinrolForm::GameRecorded()
{
    if (StatsWindow && StatsWindow->IsOpen())
        StatsWindow->Refresh();
    // A hidden list needs nothing, because it reads the history again when it is shown.
    if (HighScoresWindow && HighScoresWindow->isVisible())
        HighScoresWindow->Refresh();
}

void TQuinrolForm::RatingsChanged()
{
    if (ProbTestWindow)
        ProbTestWindow->RefreshRatings();
}

// ---------------------------------------------------------------- cells

SheetGrid TQuinrolForm::KindOf(const ScoreGrid* grid) const
{
    return Grids->KindOf(grid);
}

QString TQuinrolForm::CellText(const ScoreGrid* grid, int col, int row) const
{
    const SheetGrid kind = KindOf(grid);
    // Labels come from the translated texts. The upper grid's corner isn't a scoring line, so it
    // is left to GridCellText with the game cells.
    if (col == 0 && !(kind == SheetGrid::Upper && row == 0))
        return RowLabelText(SheetRowOf(kind, row));
    return QString::fromStdString(GridCellText(Game, Game.ShownPlayer(), kind, col, row, false));
}

ScoreCellStyle TQuinrolForm::CellStyle(const ScoreGrid* grid, int col, int row) const
{
    const CellLook look = GridCellLook(Game, KindOf(grid), col, row);
    ScoreCellStyle style;
    style.Italic = look.Italic;
    style.Highlight = look.Highlight;
    // The hint comes from the window's marks, the rest of the look from the game.
    style.Hint = HintCell(grid, col, row);
    return style;
}

std::vector<int> TQuinrolForm::PlayableRows(const ScoreGrid* grid) const
{
    return Grids->PlayableRows(grid);
}

// ---------------------------------------------------------------- commands

void TQuinrolForm::RollButtonClick()
{
    Game.RollButtonClick();
}

void TQuinrolForm::PossibleButtonClick()
{
    Game.PossibleButtonClick();
}

void TQuinrolForm::UndoButtonClick()
{
    Game.UndoButtonClick();
}

void TQuinrolForm::ScoreButtonClick()
{
    // Asked again here, so the dialog doesn't open when there is nothing to score, whichever way
    // the call came.
    if (!Game.Commands().Score)
        return;
    const std::vector<Message> entries = Game.ScoreDialogEntries();
    std::vector<QString> spoken;
    // One spoken text for each choice, in the order of ScoreChoices; Run gets them beside the
    // written entries.
    for (int i = 0; i < Game.ScoreChoiceCount(); ++i)
        spoken.push_back(Words->LineWithPoints(Game.ScoreChoices()[static_cast<size_t>(i)]));
    Game.ScoreDialogChoose(ScoreForm()->Run(entries, spoken));
}

void TQuinrolForm::StartGameClick()
{
    // The statistics come first: if they aren't settled, the question about saving is not asked,
    // and the running game stays untouched.
    if (!Prog.UnsavedStats().Settle(this, TUnsavedStats::Moment::NewGame) || QuerySaveGame() == QMessageBox::Cancel)
        return;
    Game.PrepareNewGame();
    // No choice means that the dialog was left without starting; the preparation above has been
    // done by then.
    if (const std::optional<NewGameChoice> choice = NewGameForm()->Ask())
        Game.StartSeries(*choice);
    // Done in both cases, because players may have been added in the dialog.
    Game.SetPlayerStatsEnabled(Prog.Roster().PlayerCount() > 0);   // and the board's message
}

int TQuinrolForm::QuerySaveGame()
{
    // Game 0 means that none is running, and a number past the last means that the series is over:
    // in a series of three, 4 gives No. Callers take No as leave to go on.
    if (Game.Game() == 0 || Game.Game() > Game.NumberOfGames())
        return QMessageBox::No;
    const int answer = ConfirmBox(this, tr("Do you want to save the current game?"), true);
    // Yes holds only if the file was written. A file dialog left without a name, or a failed
    // write, becomes Cancel, so the caller stops and the game isn't lost.
    if (answer == QMessageBox::Yes)
        return SaveGame() ? QMessageBox::Yes : QMessageBox::Cancel;
    return answer;
}

QString TQuinrolForm::AskSavedGameFile(bool save)
{
    // When AskFileName is set it gives the name instead of the dialog; an empty answer then counts
    // as cancelled too.
    if (AskFileName)
        return AskFileName(save);
    QFileDialog dialog(this, save ? tr("Save Game") : tr("Load Saved Game"), QString(),
                       tr("Save Game (*.sav);;All Files (*)"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Added to a name typed without a suffix, so the file is found again under the dialog's first
    // filter.
    dialog.setDefaultSuffix(QStringLiteral("sav"));
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        return dialog.selectedFiles().first();
    return {};
}

bool TQuinrolForm::SaveGame()
{
    const QString path = AskSavedGameFile(true);
    if (path.isEmpty())
        return false;
    bool written = false;
    Guarded([&] {
        SaveGameToFile(Game, path);
        // Reached only when SaveGameToFile returns normally; a save broken off by an exception
        // leaves it false.
        written = true;
    });
    return written;
}

void TQuinrolForm::LoadGame()
{
    const QString path = AskSavedGameFile(false);
    if (path.isEmpty())
        return;
    LoadGameFromFile(Game, Prog.Roster(), path);
}

void TQuinrolForm::LoadSavedGameItemClick()
{
    // The same order as for a new game: statistics, then the running game, and only then the file.
    // Cancel at either question leaves the game as it is.
    if (Prog.UnsavedStats().Settle(this, TUnsavedStats::Moment::LoadGame) && QuerySaveGame() != QMessageBox::Cancel)
        LoadGame();
}

void TQuinrolForm::SaveGameItemClick()
{
    SaveGame();
}

void TQuinrolForm::SummaryButtonClick()
{
    SummaryForm()->ShowFromMenu(Game.TestMode());
}

void TQuinrolForm::PrintClick()
{
    if (!Game.Commands().PrintSheets)   // no series with players: nothing to print
        return;
    TPreviewForm* preview = PreviewForm();
    // Shown without blocking the board, which is why ControlsChanged has to close it when the
    // sheets are gone.
    preview->show();
    preview->raise();
    preview->activateWindow();
}

void TQuinrolForm::PrintSetupItemClick()
{
    // The setup works on the preview's form, which is made if need be but not shown here.
    RunPrintSetup(*PreviewForm(), this);
}

void TQuinrolForm::OptionsItemClick()
{
    // Cancelled options change nothing, so the roll button is brought up to date only after OK.
    if (OptionsForm()->exec() == QDialog::Accepted)
        Game.UpdateRollButton();
}

void TQuinrolForm::ExitClick()
{
    // Leads through closeEvent, so leaving by the menu asks the same questions as the window's
    // close button.
    close();
}

void TQuinrolForm::EditPlayersClick()
{
    PlayersForm()->exec();
    // The dialog may have added the first player or removed the last.
    Game.SetPlayerStatsEnabled(Prog.Roster().PlayerCount() > 0);   // and the board's message
}

void TQuinrolForm::HighScoresClick()
{
    HighScoresForm()->exec();
}

void TQuinrolForm::StatsClick()
{
    StatsForm()->exec();
}

void TQuinrolForm::HelpClick()
{
    // Context 1 is the page that the help window's Contents button shows.
    ShowHelp(1);
}

void TQuinrolForm::HintClick()
{
    // Checked first, so that the coach's window isn't made for a hint that can't be given.
    if (Game.CanHint())
        CoachForm()->AskHint();
}

void TQuinrolForm::ReviewItemClick()
{
    ReviewForm()->ShowReview();
}

// ---------------------------------------------------------------- hint marks

// The marks are drawn and, for a screen reader, part of what the dice and cells say.
void TQuinrolForm::ReadHintMarks()
{
    DescribeControls();
    for (ScoreGrid* g : {UpperScores, LowerScores})
        g->CellsChanged();
}

bool TQuinrolForm::HintCell(const ScoreGrid* grid, int col, int row) const
{
    // The row within a grid is turned into a line of the sheet, as the hint knows lines and
    // columns, not grids.
    return Hint->OnLine(LineOfGridRow(KindOf(grid), row), col);
}

void TQuinrolForm::AboutItemClick()
{
    AboutBox()->exec();
}
