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
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QToolButton>
#include <QUrl>

#include "core/CellText.h"
#include "data/PlayerRoster.h"
#include "data/SavedGame.h"
#include "ui/About.h"
#include "ui/Coach.h"
#include "ui/Help.h"
#include "ui/Guard.h"
#include "ui/NewGame.h"
#include "ui/Options.h"
#include "ui/Players.h"
#include "ui/Preview.h"
#include "ui/Program.h"
#include "ui/Review.h"
#include "ui/ProbTest.h"
#include "ui/Score.h"
#include "ui/Stats.h"
#include "ui/Summary.h"

namespace {

const char* const HelpContextProperty = "helpContext";
const QString SaveGameFilter = QStringLiteral("Save Game (*.sav);;All Files (*)");

QPixmap LoadDie(int face)
{
    // The faces are compiled into the program (resources/pictures).
    QSvgRenderer svg(QStringLiteral(":/DICE%1").arg(face));
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p, QRectF(0, 0, 64, 64));
    return pm;
}

}

// ---------------------------------------------------------------- small widgets

void SelectFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    QPen pen(Qt::yellow, 3);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRectF(1.5, 1.5, width() - 3, height() - 3));
}

QColor HintFrame::Colour()
{
    return HintColour();
}

void HintFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPen pen(Colour(), 3, Qt::DashLine);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRectF(1.5, 1.5, width() - 3, height() - 3));
}

DicePicture::DicePicture(int tag, QWidget* parent) : QWidget(parent), Tag(tag)
{
    setCursor(Qt::PointingHandCursor);
}

void DicePicture::paintEvent(QPaintEvent*)
{
    if (!Picture)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), *Picture);
}

void DicePicture::mousePressEvent(QMouseEvent*)
{
    emit clicked(Tag);
}

// ---------------------------------------------------------------- the window

TQuinrolForm::TQuinrolForm(QuinrolProgram& program, QWidget* parent)
    : QMainWindow(parent), Prog(program), Game(program.State())
{
    // FormCreate
    setWindowTitle(QStringLiteral("Quinrol"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setProperty(HelpContextProperty, 20);

    auto* client = new QWidget(this);
    client->setFixedSize(602, 420);
    setCentralWidget(client);

    Label3 = new QLabel(QStringLiteral("Pl&ayer:"), client);
    Label3->move(16, 16);
    Label3->adjustSize();
    PlayerList = new QComboBox(client);
    PlayerList->setGeometry(56, 12, 145, 21);
    Label3->setBuddy(PlayerList);
    PlayerMessage = new QLabel(client);
    PlayerMessage->setGeometry(216, 16, 185, 13);
    Label2 = new QLabel(QStringLiteral("Roll:"), client);
    Label2->move(424, 16);
    Label2->adjustSize();
    Roll = new QLabel(client);
    Roll->setGeometry(456, 16, 33, 13);

    // The upper grid's top row holds the game numbers.
    UpperScores = new ScoreGrid(GridRowCount(SheetGrid::Upper), MaxGames + 1, 1, client);
    UpperScores->setAccessibleName(QStringLiteral("Upper section"));
    LowerScores = new ScoreGrid(GridRowCount(SheetGrid::Lower), MaxGames + 1, 0, client);
    LowerScores->setAccessibleName(QStringLiteral("Lower section"));
    TotalScores = new ScoreGrid(GridRowCount(SheetGrid::Totals), MaxGames + 1, 0, client);
    TotalScores->setAccessibleName(QStringLiteral("Game totals"));
    for (ScoreGrid* g : {UpperScores, LowerScores, TotalScores}) {
        ScoreGrid::Cells cells;
        cells.Text = [this, g](int col, int row) { return CellText(g, col, row); };
        cells.Style = [this, g](int col, int row) { return CellStyle(g, col, row); };
        cells.ColumnName = [](int col) { return QStringLiteral("game %1").arg(col); };
        cells.HeadingName = [this, g](int col, int row) {
            if (row < g->HeadingRows())
                return col == 0 ? QStringLiteral("Scoring line") : QStringLiteral("Game %1").arg(col);
            return CellText(g, col, row);
        };
        cells.Playable = [this, g](int col, int row) {
            const std::vector<int> rows = PlayableRows(g);
            return col == Game.Game() && std::find(rows.begin(), rows.end(), row) != rows.end();
        };
        if (g != TotalScores)
            cells.Key = [this, g](int key) { return GridKey(g, key); };
        g->SetCells(std::move(cells));
        g->SetChoosable(true);
        g->hide();
    }
    TotalScores->setFocusPolicy(Qt::ClickFocus);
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
        panel->setGeometry(424, 40 + 72 * (i - 1), 72, 72);
        Panels[i] = panel;
        Selects[i] = new SelectFrame(panel);
        Selects[i]->setGeometry(1, 1, 70, 70);
        Selects[i]->hide();
        HintFrames[i] = new HintFrame(panel);   // over the selection frame, under the die
        HintFrames[i]->setGeometry(1, 1, 70, 70);
        HintFrames[i]->hide();
        DicePictures[i] = new DicePicture(i, panel);
        DicePictures[i]->setGeometry(4, 4, 64, 64);
        DicePictures[i]->hide();
        Selects[i]->setAccessibleName(QStringLiteral("selected"));
        connect(DicePictures[i], &DicePicture::clicked, this,
                [this](int tag) { Guarded([&] { Game.DiceClick(tag); }); });
    }

    RollButton = MakeButton(QStringLiteral("&Roll Dice"), QStringLiteral("roll"), 40);
    ScoreButton = MakeButton(QStringLiteral("&Score Roll"), QStringLiteral("score"), 104);
    PossibleButton = MakeButton(QStringLiteral("&Possibilities"), QStringLiteral("possible"), 168);
    UndoButton = MakeButton(QStringLiteral("&Undo"), QStringLiteral("undo"), 232);
    connect(RollButton, &QToolButton::clicked, this, [this] { Guarded([&] { Game.RollButtonClick(); }); });
    connect(ScoreButton, &QToolButton::clicked, this, [this] { Guarded([&] { ScoreButtonClick(); }); });
    connect(PossibleButton, &QToolButton::clicked, this, [this] { Guarded([&] { Game.PossibleButtonClick(); }); });
    connect(UndoButton, &QToolButton::clicked, this, [this] { Guarded([&] { Game.UndoButtonClick(); }); });

    TopBevel = new QFrame(client);
    static_cast<QFrame*>(TopBevel)->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    TopBevel->setGeometry(0, 0, 602, 4);

    setTabOrder(PlayerList, UpperScores);
    setTabOrder(UpperScores, LowerScores);
    setTabOrder(LowerScores, RollButton);
    setTabOrder(RollButton, ScoreButton);
    setTabOrder(ScoreButton, PossibleButton);
    setTabOrder(PossibleButton, UndoButton);

    connect(PlayerList, &QComboBox::activated, this,
            [this](int index) { Guarded([&] { Game.PlayerListChange(index); }); });

    BuildMenu();
    CreateWindows();

    Game.SetView(this);
    for (int face = 1; face <= FaceCount; ++face)
        DiceBitmaps[face] = LoadDie(face);

    qApp->installEventFilter(this);
    adjustSize();
    setFixedSize(sizeHint());
}

TQuinrolForm::~TQuinrolForm()
{
    qApp->removeEventFilter(this);
    Game.SetView(nullptr);
}

void TQuinrolForm::CreateWindows()
{
    // In this order, as children of this window: they go with it.
    const HelpLink help = [this](int context) { ShowHelp(context); };
    PlayersWindow = new TPlayersForm(Prog.Roster(), Prog.Options(), help, this);
    NewGameWindow = new TNewGameForm(Prog.Roster(), PlayersWindow, help, this);
    ScoreWindow = new TScoreForm(help, this);
    SummaryWindow = new TSummaryForm(Game, [this](int16 game) { ReviewWindow->ShowReview(game); }, help, this);
    PreviewWindow = new TPreviewForm(Game, Prog.Report(), help, this);
    ProbTestWindow = new TProbTestForm(Game, this);
    StatsWindow = new TStatsForm(Prog.Roster(), Prog.Options(), help, this);
    OptionsWindow = new TOptionsForm(Prog.Options(), Prog.OptionsStore(), help, this);
    AboutWindow = new TAboutBox(Prog.Flags(), ProbTestWindow, this);
    HelpWindow = new THelpForm(Prog.ProgramDir(), this);
    CoachWindow = new TCoachForm(Game, Prog.Coach(), *this, help);
    ReviewWindow = new TReviewForm(Game, Prog.Coach(), help, this);
}

void TQuinrolForm::ShowHelp(int context)
{
    // Gone only when a dialog that had it went.
    if (HelpWindow)
        HelpWindow->ShowContext(context);
}

QToolButton* TQuinrolForm::MakeButton(const QString& caption, const QString& picture, int top)
{
    auto* b = new QToolButton(centralWidget());
    b->setText(caption);
    b->setIcon(QIcon(QStringLiteral(":/pictures/%1.svg").arg(picture)));
    b->setIconSize(QSize(24, 24));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setGeometry(504, top, 90, 50);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setEnabled(false);
    return b;
}

void TQuinrolForm::BuildMenu()
{
    auto add = [this](QMenu* menu, const QString& text, void (TQuinrolForm::*handler)(), int context = 0) {
        QAction* a = menu->addAction(text);
        connect(a, &QAction::triggered, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
        if (context)
            a->setProperty(HelpContextProperty, context);
        return a;
    };
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->setProperty(HelpContextProperty, 50);
    NewGameItem = add(game, QStringLiteral("&New Game..."), &TQuinrolForm::StartGameClick);
    LoadSavedGameItem = add(game, QStringLiteral("&Load Saved Game..."), &TQuinrolForm::LoadSavedGameItemClick);
    SaveGameItem = add(game, QStringLiteral("&Save Game..."), &TQuinrolForm::SaveGameItemClick);
    SummaryItem = add(game, QStringLiteral("S&how Series Standings..."), &TQuinrolForm::SummaryButtonClick, 1019);
    game->addSeparator();
    PrintItem = add(game, QStringLiteral("&Print Score Sheets..."), &TQuinrolForm::PrintClick, 1020);
    PrintSetupItem = add(game, QStringLiteral("Print Setup..."), &TQuinrolForm::PrintSetupItemClick);
    game->addSeparator();
    OptionsItem = add(game, QStringLiteral("&Options..."), &TQuinrolForm::OptionsItemClick);
    game->addSeparator();
    ExitItem = add(game, QStringLiteral("E&xit"), &TQuinrolForm::ExitClick, 1022);
    QMenu* players = menuBar()->addMenu(QStringLiteral("Pla&yers"));
    players->setProperty(HelpContextProperty, 51);
    StatsItem = add(players, QStringLiteral("Player &Statistics..."), &TQuinrolForm::StatsClick);
    QMenu* coach = menuBar()->addMenu(QStringLiteral("&Coach"));
    coach->setProperty(HelpContextProperty, 53);
    HintItem = add(coach, QStringLiteral("&Hint"), &TQuinrolForm::HintClick, 1023);
    ReviewItem = add(coach, QStringLiteral("&Review Game..."), &TQuinrolForm::ReviewItemClick, 1024);
    HintItem->setEnabled(false);
    ReviewItem->setEnabled(false);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setProperty(HelpContextProperty, 52);
    HelpItem = add(help, QStringLiteral("Help &Topics"), &TQuinrolForm::HelpClick, 1021);
    help->addSeparator();
    AboutItem = add(help, QStringLiteral("&About..."), &TQuinrolForm::AboutItemClick);
    // The desktop's usual shortcuts, shown beside the items; a disabled item's
    // shortcut does nothing.
    NewGameItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    LoadSavedGameItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveGameItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    PrintItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ExitItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    HelpItem->setShortcut(QKeySequence(Qt::Key_F1));
    SaveGameItem->setEnabled(false);
    PrintItem->setEnabled(false);
    for (QMenu* m : {game, players, coach, help})
        m->installEventFilter(this);
}

// ---------------------------------------------------------------- showing and closing

void TQuinrolForm::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!Shown) {
        Shown = true;
        if (QScreen* screen = this->screen()) {
            const QRect avail = screen->availableGeometry();
            move(avail.center() - rect().center());
        }
        Guarded([&] { FormShow(); });
    }
}

void TQuinrolForm::FormShow()
{
    Game.ClearDice();
    UpperScores->show();
    LowerScores->show();
    TotalScores->show();
    Game.SetPlayerStatsEnabled(Prog.Roster().PlayerCount() > 0);
    TopBevel->hide();
    ControlsChanged();
    GridsChanged();
}

// The three grids share the width of the sheet, the label column as one and a half of a
// game's; their cells are of one height.
void TQuinrolForm::LayoutGrids()
{
    UpperScores->FitTo(QRect(16, 40, 404, 164), 1.5);
    LowerScores->FitTo(QRect(16, 216, 404, 132), 1.5);
    TotalScores->FitTo(QRect(16, 360, 404, 52), 1.5);
}

void TQuinrolForm::closeEvent(QCloseEvent* e)
{
    int answer = QMessageBox::No;
    Guarded([&] { answer = QuerySaveGame(); });
    if (answer == QMessageBox::Cancel) {
        e->ignore();
        return;
    }
    e->accept();
    Closing = true;
    Prog.Clock().Stop();
    Game.CancelDelayedCall();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->close();
    QApplication::quit();
}

// ---------------------------------------------------------------- keys

bool TQuinrolForm::eventFilter(QObject* watched, QEvent* event)
{
    // In an open menu F1 is the help of the highlighted item, not the shortcut of
    // Help Topics: the menu takes the key.
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QMenu*>(watched) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (auto* menu = qobject_cast<QMenu*>(watched); menu && key->key() == Qt::Key_F1) {
        int context = menu->property(HelpContextProperty).toInt();
        if (QAction* a = menu->activeAction(); a && a->property(HelpContextProperty).isValid())
            context = a->property(HelpContextProperty).toInt();
        menu->close();
        ShowHelp(context ? context : 20);
        return true;
    }
    // The window sees a key before its controls: only the first delivery of a key
    // (to the focused control, or to the window itself) counts, not its propagation.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this)
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == this ? w != focus : w != this)
        return false;
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
        HelpItem->trigger();   // F1 is the shortcut of Help Topics
        return true;
    }
    // The key is not consumed: the focused control receives it as well. The Player
    // box is the exception: its type-ahead would jump to a player whose name begins
    // with the game's key and show that player's sheet in the middle of the turn.
    bool gameKey = false;
    Guarded([&] { gameKey = FormKeyDown(key->key(), key->modifiers()); });
    return gameKey && w == PlayerList;
}

bool TQuinrolForm::FormKeyDown(int key, Qt::KeyboardModifiers mods)
{
    if (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (key >= Qt::Key_1 && key <= Qt::Key_5 && !(mods & Qt::KeypadModifier)) {
        Game.DiceClick(key - Qt::Key_1 + 1);
        return true;
    }
    switch (key) {
    case Qt::Key_R: Game.RollButtonClick(); return true;
    case Qt::Key_P: Game.PossibleButtonClick(); return true;
    case Qt::Key_S: ScoreButtonClick(); return true;
    case Qt::Key_U: Game.UndoButtonClick(); return true;
    case Qt::Key_H: HintClick(); return true;
    default: return false;
    }
}

// ---------------------------------------------------------------- GameView

void TQuinrolForm::ControlsChanged()
{
    const CommandState& c = Game.Commands();
    RollButton->setEnabled(c.Roll);
    ScoreButton->setEnabled(c.Score);
    PossibleButton->setEnabled(c.Possible);
    UndoButton->setEnabled(c.Undo);
    SaveGameItem->setEnabled(c.SaveGame);
    PrintItem->setEnabled(c.PrintSheets);
    StatsItem->setEnabled(c.PlayerStats);
    HintItem->setEnabled(Game.CanHint());
    ReviewItem->setEnabled(!Game.Decisions().empty());
    FollowHint();
    // The preview shows the sheets of the series in play: once the series has gone
    // (saved, or cleared for a new one) there is nothing left to show, and it closes.
    if (!c.PrintSheets && PreviewWindow->isVisible())
        PreviewWindow->close();
    ReviewWindow->DecisionsChanged();
    PlayerMessage->setText(QString::fromStdString(Game.PlayerMessage()));
    Roll->setText(QString::fromStdString(Game.RollText()));

    bool same = PlayerList->count() == static_cast<int>(Game.PlayerListItems().size());
    for (int i = 0; same && i < PlayerList->count(); ++i)
        same = PlayerList->itemText(i) == QString::fromStdString(Game.PlayerListItems()[i]);
    const QSignalBlocker block(PlayerList);
    if (!same) {
        PlayerList->clear();
        for (const std::string& name : Game.PlayerListItems())
            PlayerList->addItem(QString::fromStdString(name));
    }
    if (PlayerList->currentIndex() != Game.PlayerListIndex())
        PlayerList->setCurrentIndex(Game.PlayerListIndex());
    DescribeControls();
}

void TQuinrolForm::DiceChanged(bool paintNow)
{
    for (int i = 1; i <= DiceCount; ++i) {
        const DieSlot& d = Game.Dice()[i];
        DicePicture* pic = DicePictures[i];
        const QPixmap* picture = d.Shown >= 1 && d.Shown <= FaceCount ? &DiceBitmaps[d.Shown] : nullptr;
        if (pic->Picture != picture) {
            pic->Picture = picture;
            pic->update();
        }
        pic->setVisible(picture != nullptr);
        Selects[i]->setVisible(d.Selected);
        if (paintNow && Panels[i]->isVisible())
            Panels[i]->repaint();
    }
    DescribeControls();
    FollowHint();
}

void TQuinrolForm::GridsChanged()
{
    KeepCurrentCellPlayable(UpperScores);
    KeepCurrentCellPlayable(LowerScores);
    for (ScoreGrid* g : {UpperScores, LowerScores, TotalScores})
        g->CellsChanged();
    FollowHint();
}

// ---------------------------------------------------------------- what a screen reader says

QString TQuinrolForm::DieAccessibleText(int die) const
{
    static const char* const FaceNames[] = {"", "one", "two", "three", "four", "five", "six"};
    const DieSlot& d = Game.Dice()[die];
    const QString number = QStringLiteral("Die %1: ").arg(die);
    // The first roll of a turn starts from no dice: they are in the air until its last frame.
    if (d.Face < 0 && (d.Face != NoDie || Game.FramesLeft() > 0))
        return number + QStringLiteral("rolling");
    if (d.Face == NoDie)
        return number + QStringLiteral("empty");
    QString text = number + QLatin1String(FaceNames[d.Face]);
    // Between the rolls of a turn: what the next roll does with the die.
    if (Game.Game() >= 1 && (Game.RollCount() == 1 || Game.RollCount() == 2) && !Game.Undo().Valid) {
        const bool rolls = Game.SelectReRoll() ? d.Selected : !d.Selected;
        text += rolls ? QStringLiteral(", to roll again") : QStringLiteral(", kept");
    }
    // The hint's frame on the die, in the sense of the option as the frames show it.
    if (HintOn && Hint.Frames[die])
        text += Game.SelectReRoll() ? QStringLiteral(", hint: roll again") : QStringLiteral(", hint: keep");
    return text;
}

void TQuinrolForm::DescribeControls()
{
    for (int i = 1; i <= DiceCount; ++i) {
        const QString text = DieAccessibleText(i);
        Panels[i]->setAccessibleName(text);
        Panels[i]->setAccessibleDescription(text);
        DicePictures[i]->setAccessibleName(text);
    }
    // Setting a name announces it (a name-changed event) when it differs.
    PlayerMessage->setAccessibleName(PlayerMessage->text());
    Roll->setAccessibleName(Roll->text().isEmpty() ? QStringLiteral("Roll") : QStringLiteral("Roll: ") + Roll->text());
}

void TQuinrolForm::SummaryChanged()
{
    SummaryWindow->RefreshGrid();
}

void TQuinrolForm::ShowSummaryModal()
{
    if (!Closing)
        SummaryWindow->ShowModalWithCaption();
}

void TQuinrolForm::GameRecorded()
{
    if (StatsWindow->IsOpen())
        StatsWindow->Refresh();
}

void TQuinrolForm::RatingsChanged()
{
    ProbTestWindow->RefreshRatings();
}

// ---------------------------------------------------------------- cells

SheetGrid TQuinrolForm::KindOf(const ScoreGrid* grid) const
{
    return grid == UpperScores ? SheetGrid::Upper : grid == LowerScores ? SheetGrid::Lower : SheetGrid::Totals;
}

QString TQuinrolForm::CellText(const ScoreGrid* grid, int col, int row) const
{
    return QString::fromStdString(GridCellText(Game, Game.ShownPlayer(), KindOf(grid), col, row, false));
}

ScoreCellStyle TQuinrolForm::CellStyle(const ScoreGrid* grid, int col, int row) const
{
    const CellLook look = GridCellLook(Game, KindOf(grid), col, row);
    ScoreCellStyle style;
    style.Italic = look.Italic;
    style.Highlight = look.Highlight;
    style.Hint = HintCell(grid, col, row);
    return style;
}

std::vector<int> TQuinrolForm::PlayableRows(const ScoreGrid* grid) const
{
    std::vector<int> rows;
    if (KindOf(grid) == SheetGrid::Totals || Game.Game() < 1 || Game.Game() > Game.NumberOfGames() ||
        Game.ShownPlayer() != Game.CurrentPlayer() || !Game.PlayerToMove() || Game.ComputerToMove())
        return rows;
    const ScoreSheet& sheet = Game.PlayerToMove()->Sheets[Game.Game()];
    for (int row = 0; row < grid->rowCount(); ++row) {
        const int line = LineOfGridRow(KindOf(grid), row);
        if (line >= 0 && !LineFilled(sheet, line))
            rows.push_back(row);
    }
    return rows;
}

void TQuinrolForm::KeepCurrentCellPlayable(ScoreGrid* grid)
{
    const std::vector<int> rows = PlayableRows(grid);
    if (rows.empty())
        return;
    if (grid->currentColumn() != Game.Game() ||
        std::find(rows.begin(), rows.end(), grid->currentRow()) == rows.end())
        grid->setCurrentCell(rows.front(), Game.Game());
}

bool TQuinrolForm::GridKey(ScoreGrid* grid, int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Exactly what a double-click on the current cell does.
        Guarded([&] {
            if (grid == UpperScores)
                Game.UpperScoresDblClick(grid->currentColumn(), grid->currentRow());
            else
                Game.LowerScoresDblClick(grid->currentColumn(), grid->currentRow());
        });
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: {
        const std::vector<int> rows = PlayableRows(grid);
        if (rows.empty())
            return true;
        const int at = grid->currentRow();
        if (grid->currentColumn() != Game.Game() || std::find(rows.begin(), rows.end(), at) == rows.end()) {
            // From a cell the mouse chose, the first key comes back to the lines to score on.
            grid->setCurrentCell(rows.front(), Game.Game());
            grid->viewport()->update();
            return true;
        }
        int to = -1;
        if (key == Qt::Key_Home)
            to = rows.front();
        else if (key == Qt::Key_End)
            to = rows.back();
        else if (key == Qt::Key_Down)
            for (auto r = rows.begin(); to < 0 && r != rows.end(); ++r)
                to = *r > at ? *r : -1;
        else
            for (auto r = rows.rbegin(); to < 0 && r != rows.rend(); ++r)
                to = *r < at ? *r : -1;
        if (to >= 0) {
            grid->setCurrentCell(to, Game.Game());
        } else if (key == Qt::Key_Down || key == Qt::Key_Up) {
            // Past the last empty line of one grid, on to the other's.
            ScoreGrid* other = grid == UpperScores ? LowerScores : UpperScores;
            const std::vector<int> there = PlayableRows(other);
            if (!there.empty()) {
                other->setCurrentCell(key == Qt::Key_Down ? there.front() : there.back(), Game.Game());
                other->setFocus(Qt::TabFocusReason);
            }
        }
        grid->viewport()->update();
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return !PlayableRows(grid).empty();   // the column in play is the only one
    default:
        return false;
    }
}

// ---------------------------------------------------------------- commands

void TQuinrolForm::ScoreButtonClick()
{
    if (!Game.Commands().Score)
        return;
    const std::vector<std::string> entries = Game.ScoreDialogEntries();
    Game.ScoreDialogChoose(ScoreWindow->Run(entries));
}

void TQuinrolForm::StartGameClick()
{
    if (QuerySaveGame() == QMessageBox::Cancel)
        return;
    Game.PrepareNewGame();
    if (const std::optional<NewGameChoice> choice = NewGameWindow->Ask())
        Game.StartSeries(*choice);
    Game.SetPlayerStatsEnabled(Prog.Roster().PlayerCount() > 0);
}

int TQuinrolForm::QuerySaveGame()
{
    if (Game.Game() == 0 || Game.Game() > Game.NumberOfGames())
        return QMessageBox::No;
    const int answer = ConfirmBox(this, QStringLiteral("Do you want to save the current game?"), true);
    if (answer == QMessageBox::Yes)
        return SaveGame() ? QMessageBox::Yes : QMessageBox::Cancel;
    return answer;
}

QString TQuinrolForm::AskSavedGameFile(bool save)
{
    if (AskFileName)
        return AskFileName(save);
    QFileDialog dialog(this, save ? QStringLiteral("Save Game") : QStringLiteral("Load Saved Game"), QString(),
                       SaveGameFilter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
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
    if (QuerySaveGame() != QMessageBox::Cancel)
        LoadGame();
}

void TQuinrolForm::SaveGameItemClick()
{
    SaveGame();
}

void TQuinrolForm::SummaryButtonClick()
{
    SummaryWindow->ShowFromMenu(Game.TestMode());
}

void TQuinrolForm::PrintClick()
{
    if (!Game.Commands().PrintSheets)   // no series with players: nothing to print
        return;
    PreviewWindow->show();
    PreviewWindow->raise();
    PreviewWindow->activateWindow();
}

void TQuinrolForm::PrintSetupItemClick()
{
    RunPrintSetup(*PreviewWindow, this);
}

void TQuinrolForm::OptionsItemClick()
{
    if (OptionsWindow->exec() == QDialog::Accepted)
        Game.UpdateRollButton();
}

void TQuinrolForm::ExitClick()
{
    close();
}

void TQuinrolForm::StatsClick()
{
    StatsWindow->exec();
}

void TQuinrolForm::HelpClick()
{
    ShowHelp(1);
}

void TQuinrolForm::HintClick()
{
    if (Game.CanHint())
        CoachWindow->AskHint();
}

void TQuinrolForm::ReviewItemClick()
{
    ReviewWindow->ShowReview();
}

// ---------------------------------------------------------------- hint marks

void TQuinrolForm::ShowHintMarks(const HintMarks& marks)
{
    Hint = marks;
    HintAt = SituationOf(Game);
    HintOn = true;
    for (int i = 1; i <= DiceCount; ++i)
        HintFrames[i]->setVisible(Hint.Frames[i]);
    ReadHintMarks();
}

// The marks are drawn and, for a screen reader, part of what the dice and cells say.
void TQuinrolForm::ReadHintMarks()
{
    DescribeControls();
    for (ScoreGrid* g : {UpperScores, LowerScores})
        g->CellsChanged();
}

void TQuinrolForm::ClearHintMarks()
{
    if (!HintOn)
        return;
    HintOn = false;
    Hint = HintMarks{};
    for (int i = 1; i <= DiceCount; ++i)
        HintFrames[i]->hide();
    ReadHintMarks();
    CoachWindow->MarksGone();
}

void TQuinrolForm::FollowHint()
{
    if (HintOn && SituationOf(Game) != HintAt)
        ClearHintMarks();
}

bool TQuinrolForm::HintCell(const ScoreGrid* grid, int col, int row) const
{
    if (!HintOn || Hint.Line < 0 || col != Game.Game() || Game.ShownPlayer() != Game.CurrentPlayer())
        return false;
    return LineOfGridRow(KindOf(grid), row) == Hint.Line;
}

void TQuinrolForm::AboutItemClick()
{
    AboutWindow->exec();
}
