#pragma once
#include <array>
#include <functional>
#include <memory>

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include "core/Coach.h"
#include "core/GameState.h"
#include "ui/BoardHint.h"
#include "ui/Dice.h"
#include "ui/GridKeys.h"
#include "ui/Help.h"
#include "ui/Program.h"
#include "ui/ScoreGrid.h"
#include "ui/Window.h"

class Announcer;
class GameSpeech;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class GameKeys;
class ScaledArea;
class TAboutBox;
class TCoachForm;
class TNewGameForm;
class TOptionsForm;
class TPlayersForm;
class TPreviewForm;
class TProbTestForm;
class TReviewForm;
class TScoreForm;
class TStatsForm;
class THighScoresForm;
class TSummaryForm;

// The main window: the board of the game in play. It shows the program's game state
// and makes the program's other windows, once, as its children; they go with it. The
// program object it is given outlives it.
class TQuinrolForm : public QMainWindow, public GameView {
    Q_OBJECT
public:
    explicit TQuinrolForm(QuinrolProgram& program, QWidget* parent = nullptr);
    ~TQuinrolForm() override;

    QuinrolProgram& Program() { return Prog; }
    GameState& State() { return Game; }

    // The windows this one shows, each made the first time it is asked for.
    TPlayersForm* PlayersForm();
    TNewGameForm* NewGameForm();
    TScoreForm* ScoreForm();
    TSummaryForm* SummaryForm();
    TPreviewForm* PreviewForm();
    TProbTestForm* ProbTestForm();
    TStatsForm* StatsForm();
    THighScoresForm* HighScoresForm();
    TOptionsForm* OptionsForm();
    TAboutBox* AboutBox();
    THelpForm* HelpForm();
    TCoachForm* CoachForm();
    TReviewForm* ReviewForm();

    // Opens the help window at a context number (1 = contents).
    void ShowHelp(int context);

    // Controls, named as the game names them.
    QLabel* Label3 = nullptr;
    QComboBox* PlayerList = nullptr;
    QLabel* PlayerMessage = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Roll = nullptr;
    ScoreGrid* UpperScores = nullptr;
    ScoreGrid* LowerScores = nullptr;
    ScoreGrid* TotalScores = nullptr;
    std::array<QWidget*, DiceCount + 1> Panels{};
    std::array<SelectFrame*, DiceCount + 1> Selects{};
    std::array<HintFrame*, DiceCount + 1> HintFrames{};
    std::array<DicePicture*, DiceCount + 1> DicePictures{};
    QToolButton* RollButton = nullptr;
    QToolButton* ScoreButton = nullptr;
    QToolButton* PossibleButton = nullptr;
    QToolButton* UndoButton = nullptr;
    QWidget* TopBevel = nullptr;

    QAction* NewGameItem = nullptr;
    QAction* LoadSavedGameItem = nullptr;
    QAction* SaveGameItem = nullptr;
    QAction* SummaryItem = nullptr;
    QAction* PrintItem = nullptr;
    QAction* PrintSetupItem = nullptr;
    QAction* OptionsItem = nullptr;
    QAction* ExitItem = nullptr;
    QAction* EditPlayersItem = nullptr;
    QAction* StatsItem = nullptr;
    QAction* HighScoresItem = nullptr;
    // Roll Dice, Score Roll, Possibilities, Undo and Hint: one action each, shared by
    // the button, the menu item and the game key, enabled from the game's commands.
    QAction* RollItem = nullptr;
    QAction* ScoreItem = nullptr;
    QAction* PossibleItem = nullptr;
    QAction* UndoItem = nullptr;
    QAction* HintItem = nullptr;
    QAction* ReviewItem = nullptr;
    QAction* HelpItem = nullptr;
    QAction* AboutItem = nullptr;
    QAction* SayDiceItem = nullptr;
    QAction* SayTotalsItem = nullptr;
    QAction* SayStandingsItem = nullptr;
    QAction* SayTurnItem = nullptr;

    // Menu commands and handlers.
    void StartGameClick();
    void LoadSavedGameItemClick();
    void SaveGameItemClick();
    void SummaryButtonClick();
    void PrintClick();
    void PrintSetupItemClick();
    void OptionsItemClick();
    void ExitClick();
    void EditPlayersClick();
    void StatsClick();
    void HighScoresClick();
    void HelpClick();
    void AboutItemClick();
    void HintClick();
    void ReviewItemClick();
    void RollButtonClick();
    void ScoreButtonClick();
    void PossibleButtonClick();
    void UndoButtonClick();

    // QMessageBox::Yes, No or Cancel.
    int QuerySaveGame();
    bool SaveGame();
    void LoadGame();
    void LayoutGrids();

    // The last file dialog answers can be given by tests instead of a person.
    std::function<QString(bool save)> AskFileName;

    QString CellText(const ScoreGrid* grid, int col, int row) const;
    // Italic (a possible score), highlight (the last entry) and the hint's outline.
    ScoreCellStyle CellStyle(const ScoreGrid* grid, int col, int row) const;
    // Rows of the grid that hold an empty line in the column in play, top to bottom,
    // while a person is to move and the grids show that person's sheet; else none.
    std::vector<int> PlayableRows(const ScoreGrid* grid) const;
    // What a screen reader says for a die ("Die 3: five, kept", and ", hint: keep" while
    // the hint frames it).
    QString DieAccessibleText(int die) const;

    // The marks of a hint on the board: frames on dice or the line to enter outlined.
    // They never touch the game's own selection, and go as soon as the situation they
    // were worked out for changes (the player acts).
    void ShowHintMarks(const HintMarks& marks) { Hint->Show(marks); }
    void ClearHintMarks() { Hint->Clear(); }
    bool HintMarksShown() const { return Hint->Shown(); }
    // The cell of the hinted line in the game in play of the player to move.
    bool HintCell(const ScoreGrid* grid, int col, int row) const;

    // GameView
    void ControlsChanged() override;
    void DiceChanged(bool paintNow) override;
    void GridsChanged() override;
    void SummaryChanged() override;
    void ShowSummaryModal() override;
    void GameRecorded() override;
    void RatingsChanged() override;
    void TurnBegun() override;
    void DiceRested(DiceSet rolled) override;
    void DieToggled(int die) override;
    void DiceChosen(DiceSet reroll) override;
    void LineScored(int line) override;
    void EntryTakenBack(int line) override;
    void GameEnded(int16 game) override;

    // What the game says to a screen reader as it goes.
    Announcer& Speech() const { return *Speaker; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The die pictures at the size the dice are shown.
    void DrawDice();
    // After the board has grown or shrunk: the grids, the buttons' pictures and the dice.
    void Rescaled();
    void FormShow();
    // Without a kept place: about half the screen's height, centred on it.
    void ComeUpAtFirstSize();
    void BuildMenu();
    // What the other windows open the help with.
    HelpLink Helper();
    // The game's keys, and F1 in the window and its menus.
    void WatchKeys(const std::array<QMenu*, 5>& menus);
    // Enables the commands of the board as the game's command state says.
    void EnableCommands();
    // The file dialog of Save Game (save) or Load Saved Game; empty when cancelled.
    QString AskSavedGameFile(bool save);
    // A button of the board that presses `action` and is enabled with it.
    QToolButton* MakeButton(QAction* action, const QString& caption, const QString& picture, int top);
    // Accessible names and descriptions that follow the game.
    void DescribeControls();
    // Which of the three the grid is: its rows are the sheet's rows of that grid.
    SheetGrid KindOf(const ScoreGrid* grid) const;
    void ReadHintMarks();

    Announcer* Speaker = nullptr;
    std::unique_ptr<GameSpeech> Words;
    QuinrolProgram& Prog;
    GameState& Game;
    ScaledArea* Board = nullptr;
    TPlayersForm* PlayersWindow = nullptr;
    TNewGameForm* NewGameWindow = nullptr;
    TScoreForm* ScoreWindow = nullptr;
    TSummaryForm* SummaryWindow = nullptr;
    TPreviewForm* PreviewWindow = nullptr;
    TProbTestForm* ProbTestWindow = nullptr;
    TStatsForm* StatsWindow = nullptr;
    THighScoresForm* HighScoresWindow = nullptr;
    TOptionsForm* OptionsWindow = nullptr;
    TAboutBox* AboutWindow = nullptr;
    QPointer<THelpForm> HelpWindow;   // a modal dialog that had it takes it along when it goes
    TCoachForm* CoachWindow = nullptr;
    TReviewForm* ReviewWindow = nullptr;
    std::array<QPixmap, FaceCount + 1> DiceBitmaps;   // faces 1..FaceCount
    bool Shown = false;
    bool Closing = false;
    std::unique_ptr<GridKeyboard> Grids;
    std::unique_ptr<BoardHint> Hint;
    std::unique_ptr<GameKeys> Keys;
};
