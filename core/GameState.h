#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/ComputerPlayer.h"
#include "core/Decision.h"
#include "core/DiceSource.h"
#include "core/GameOptions.h"
#include "core/Limits.h"
#include "core/Message.h"
#include "core/PlayerData.h"
#include "core/Rules.h"

constexpr int16 NoDie = -10;

struct PlayerEntry {
    TPlayerData* Player = nullptr;   // owned by the roster
    int16 Total = 0;
};

struct DieSlot {
    int16 Face = NoDie;      // 1..6 at rest, -1..-6 rolling, NoDie: no die shown
    bool Changed = false;
    bool Selected = false;   // the die's Select frame is shown
    int16 Shown = 0;         // face the picture shows; 0 = picture hidden
};

struct UndoRecord {
    int16 Player = 0;
    int16 Game = 0;
    std::uint8_t Line = 0;
    bool Valid = false;
    bool UpperBonusReached = false;
    bool QuinrolBonusAdded = false;
};

// Enabled state of every command; the windows only mirror it.
struct CommandState {
    bool Roll = false;
    bool Score = false;
    bool Possible = false;
    bool Undo = false;
    bool SaveGame = false;
    bool PrintSheets = false;
    bool PlayerStats = false;
};

// The timed steps of the game; at most one is pending on the one timer.
enum class TimedOp { None, RollNext, EndRoll, NextTurn, StartRoll, AutoStartGame };

// ---- What the game needs from the layers above ----

// The one-shot timer behind DelayedCall. Start replaces a pending call.
class DelayTimer {
public:
    virtual ~DelayTimer() = default;
    virtual void Start(int ms) = 0;
    virtual void Stop() = 0;
};

// The sounds of the game: dice rolling (one, two or three, four or five of them) and
// five alike.
enum class SoundKind { OneDie, FewDice, ManyDice, FiveAlike };

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the sound without waiting; a new sound replaces one still playing.
    virtual void Play(SoundKind kind) = 0;
};

// The roster's record-and-save of a finished game.
class GameRecorder {
public:
    virtual ~GameRecorder() = default;
    virtual void RecordGame(TPlayerData& player, int16 game) = 0;
};

class GameState;

// The history's record of a finished game, made once the roster has counted it for
// every player. Game `game` of the series in `state` has just ended.
class GameArchive {
public:
    virtual ~GameArchive() = default;
    virtual void GameFinished(const GameState& state, int16 game) = 0;
};

// A new series as the Start New Game dialog chose it: the number of games and the
// active players in list order.
struct NewGameChoice {
    int16 Games = MaxGames;
    std::vector<TPlayerData*> Players;
};

class PerfectTable;
struct Standing;
struct WinSituation;

// Where the table of a player who plays perfectly comes from.
class PerfectSource {
public:
    virtual ~PerfectSource() = default;
    // The table, or nullptr while it is still being read or built (the first call
    // starts that); the game hears of it through PerfectTableReady().
    virtual const PerfectTable* PerfectPlayTable() = 0;
    // True once the table cannot be had in this run: perfect players play by the rules.
    virtual bool PerfectPlayFailed() const { return false; }
    // Whether what playing to win in a series needs besides the table is there (see
    // PrepareWinPlay); false starts working it out, and PerfectTableReady() follows.
    // Without a wait it is worked out when first needed.
    virtual bool WinPlayReady() { return true; }
};

// The main window and the windows that follow the game.
class GameView {
public:
    virtual ~GameView() = default;
    virtual void ControlsChanged() {}            // buttons, menu items, labels, player box
    virtual void DiceChanged(bool paintNow) { (void)paintNow; }
    virtual void GridsChanged() {}               // RefreshGrids
    virtual void SummaryChanged() {}             // snapshot taken or table re-sorted
    virtual void ShowSummaryModal() {}           // blocks until the user closes it
    virtual void GameRecorded() {}               // a game ended: refresh the statistics window if open
    virtual void RatingsChanged() {}             // the twelve rating texts were rewritten

    // What happens in the game, as it happens, for the words a screen reader speaks.
    virtual void TurnBegun() {}                         // the turn of the player to move begins
    virtual void DiceRested(DiceSet rolled) { (void)rolled; }   // a roll came to rest; `rolled` rolled in it
    virtual void DieToggled(int die) { (void)die; }     // a person selected or released a die
    virtual void DiceChosen(DiceSet reroll) { (void)reroll; }   // a computer player chose the dice to roll again
    virtual void LineScored(int line) { (void)line; }   // the player to move entered the roll on a line
    virtual void EntryTakenBack(int line) { (void)line; }
    virtual void GameEnded(int16 game) { (void)game; }  // a game ended; the standings are sorted
};

// The series in play and the turn cycle. Operations keep the names the game gives them.
class GameState : public RatingSink, private ComputerActions {
public:
    GameState();
    GameState(const GameState&) = delete;   // the dice in use may be its own
    GameState& operator=(const GameState&) = delete;

    // Wiring (none of these is owned).
    void SetView(GameView* view) { FView = view; }
    void SetTimer(DelayTimer* timer) { FTimer = timer; }
    void SetSound(SoundOutput* sound) { FSound = sound; }
    void SetRecorder(GameRecorder* recorder) { FRecorder = recorder; }
    void SetArchive(GameArchive* archive) { FArchive = archive; }
    void SetOptions(const GameOptions* options) { FOptions = options; }
    void SetFlags(const HiddenFlags* flags) { FFlags = flags; }
    void SetPerfectSource(PerfectSource* source) { FPerfect = source; }
    GameView* View() const { return FView; }
    DelayTimer* Timer() const { return FTimer; }
    SoundOutput* Sound() const { return FSound; }
    GameRecorder* Recorder() const { return FRecorder; }
    const GameOptions* Options() const { return FOptions; }
    const HiddenFlags* Flags() const { return FFlags; }
    PerfectSource* Perfect() const { return FPerfect; }   // none: perfect players play by the rules

    // ---- State ----
    const std::array<PlayerEntry, MaxPlayers + 1>& Players() const { return FPlayers; }
    int16 NumberOfPlayers() const { return FNumberOfPlayers; }
    int16 NumberOfGames() const { return FNumberOfGames; }
    int16 Game() const { return FGame; }
    int16 Turn() const { return FTurn; }
    int16 CurrentPlayer() const { return FCurrentPlayer; }
    int16 RollCount() const { return FRollCount; }
    const std::array<DieSlot, DiceCount + 1>& Dice() const { return FDice; }      // 1..5
    DiceFaces Faces() const;                                                      // dice 1..5 as they show now
    int16 SelectedDice() const { return FSelectedDice; }
    int16 FramesLeft() const { return FFramesLeft; }
    int16 RollSpeed() const { return FRollSpeed; }
    const DiceTally& Tally() const { return FTally; }
    bool ShowPossible() const { return FShowPossible; }
    const std::array<std::uint8_t, 13>& ScoreChoices() const { return FScoreChoices; }
    int16 ScoreChoiceCount() const { return FScoreChoiceCount; }
    const UndoRecord& Undo() const { return FUndo; }
    const CommandState& Commands() const { return FCommands; }

    // The Player box: names of slots 1..n and the selected entry (-1 = none).
    const std::vector<std::string>& PlayerListItems() const { return FPlayerListItems; }
    int PlayerListIndex() const { return FPlayerListIndex; }
    // The status line: whose turn it is, or who won.
    const Message& PlayerMessage() const { return FPlayerMessage; }
    const std::string& RollText() const { return FRollText; }

    // The series summary's copy of the turn-order table, and its caption.
    const std::array<PlayerEntry, MaxPlayers + 1>& SummarySnapshot() const { return FSummarySnapshot; }
    const Message& SummaryCaption() const { return FSummaryCaption; }

    // The last ratings of lines 0..11 as "0.0000" texts; empty before the first roll.
    const std::array<std::string, 12>& RatingTexts() const { return FRatingTexts; }

    // Every decision of a person in the game in play and in the game finished before
    // it, in the order they were made; emptied when a series starts or is loaded.
    const DecisionList& Decisions() const { return FDecisions; }

    // ---- Random numbers ----
    // Seeds the game's own dice; dice put in by UseDice are not touched.
    void Seed(std::uint32_t seed) { OwnDice.Seed(seed); }
    int Random(int n) { return DiceFrom->Random(n); }   // 0 .. n-1
    // Rolls with `dice` from now on (not owned); nullptr goes back to the game's own.
    void UseDice(DiceSource* dice) { DiceFrom = dice ? dice : &OwnDice; }

    // ---- Timer ----
    void DelayedCall(int ms, TimedOp op);
    void CancelDelayedCall();
    TimedOp PendingCall() const { return Pending; }
    int PendingDelay() const { return PendingMs; }
    void TimerFired();   // the timer's handler: runs the pending operation once

    // ---- Turn cycle ----
    void ReadNewGameDialog(int16 games, const std::vector<TPlayerData*>& active);
    void StartSeries();
    // The Start New Game dialog's OK: the chosen players and games, then the series.
    void StartSeries(const NewGameChoice& choice);
    void AutoStartGame();
    void StartRoll();
    void NextTurn();
    void SortPlayers();
    void FillPlayerList();
    void ShowPlayerMessage();
    void TakeSummarySnapshot();
    // Abandons the series in play: no players, board emptied.
    void ClearSeries();
    // "&New Game..." before its dialog: cancel, empty the board, disable printing.
    void PrepareNewGame();

    // ---- Player box ----
    int16 ShownPlayer() const { return static_cast<int16>(FPlayerListIndex + 1); }
    void PlayerListChange(int index);

    // ---- Dice ----
    void RollButtonClick();     // the button and the R key: acts only while enabled
    void BeginRoll();
    void RollNext();
    void EndRoll();
    void DiceClick(int die);
    void ShowDice(bool paintNow = false);
    void ClearDice();
    void UpdateRollButton();
    void PlaySound(SoundKind kind);

    // ---- Scoring and undo ----
    bool ScoreLine(int line) override;
    // Fills ScoreChoices with the empty lines; returns their labels in list order.
    std::vector<Message> ScoreDialogEntries();
    void ScoreDialogChoose(int index);   // the Score dialog's Score with entry `index` (-1 = none)
    void UpperScoresDblClick(int col, int row);
    void LowerScoresDblClick(int col, int row);
    void UndoButtonClick();

    // ---- Possible scores ----
    void SetShowPossible(bool on);
    void RefreshGrids();
    void PossibleButtonClick();

    // ---- Computer player ----
    void SelectAndReRoll(DiceSet dice) override;
    void ComputerPlay();
    // A perfect player whose table was not ready waits with the dice at rest; this
    // goes on with its move once the table is there.
    void PerfectTableReady();
    bool WaitingForTable() const { return AwaitingTable; }

    // ---- Saved games ----
    // Puts a loaded series in place and begins the turn of CurrentPlayer.
    void ResumeSeries(int16 players, int16 games, int16 current, int16 game, int16 turn,
                      const std::vector<TPlayerData*>& table);
    void SetPlayerStatsEnabled(bool on);

    // ---- Helpers ----
    TPlayerData* PlayerToMove() const;
    bool ComputerToMove() const;
    // A die is in the air: between the start of a roll and its last frame.
    bool DiceRolling() const;
    // Sheet of the player to move in the game in play; nullptr outside a game.
    ScoreSheet* CurrentSheet();
    // A person is to move in a game and the dice rest after a roll with no entry made
    // yet: the moment to ask what perfect play does.
    bool CanHint() const;
    bool TestMode() const { return FFlags && FFlags->TestMode; }
    bool AutoRestart() const { return FFlags && FFlags->AutoRestart; }
    bool SelectReRoll() const { return !FOptions || FOptions->SelectReRollDice; }

    void ShowRating(int line, double rating) override;

private:
    void RunRoll();   // RollButtonClick without the enabled check (computer players)
    // Notes a person's decision before it changes the dice or the sheet: scoring
    // `line`, or (line -1) rolling again the dice that BeginRoll will roll.
    void RecordDecision(int line);
    bool PerfectPlay(const ScoreSheet& sheet);   // false: the rules decide instead
    bool BeginnerPlay(const ScoreSheet& sheet);  // false: the rules decide instead
    void Changed();
    int Delay(int normalMs) const { return TestMode() ? 1 : normalMs; }
    // A pause of the turn in play: while a computer player is to move it follows the
    // option ComputerSpeed. The animation frames never do.
    int TurnPause(int normalMs) const;

    friend struct GameStateSetup;

    // The state behind the accessors above.
    GameView* FView = nullptr;
    DelayTimer* FTimer = nullptr;
    SoundOutput* FSound = nullptr;
    GameRecorder* FRecorder = nullptr;
    GameArchive* FArchive = nullptr;
    const GameOptions* FOptions = nullptr;
    const HiddenFlags* FFlags = nullptr;
    PerfectSource* FPerfect = nullptr;
    std::array<PlayerEntry, MaxPlayers + 1> FPlayers{};
    int16 FNumberOfPlayers = 0;
    int16 FNumberOfGames = 6;
    int16 FGame = 0;
    int16 FTurn = 1;
    int16 FCurrentPlayer = 1;
    int16 FRollCount = 0;
    std::array<DieSlot, DiceCount + 1> FDice{};
    int16 FSelectedDice = 0;
    int16 FFramesLeft = 0;
    int16 FRollSpeed = 6;
    DiceTally FTally{};
    bool FShowPossible = false;
    std::array<std::uint8_t, 13> FScoreChoices{};
    int16 FScoreChoiceCount = 0;
    UndoRecord FUndo{};
    CommandState FCommands{};
    std::vector<std::string> FPlayerListItems;
    int FPlayerListIndex = -1;
    Message FPlayerMessage;
    std::string FRollText;
    std::array<PlayerEntry, MaxPlayers + 1> FSummarySnapshot{};
    Message FSummaryCaption{MessageId::SeriesSummary};
    std::array<std::string, 12> FRatingTexts{};
    DecisionList FDecisions;

    SeededDice OwnDice;
    DiceSource* DiceFrom = &OwnDice;
    TimedOp Pending = TimedOp::None;
    int PendingMs = 0;
    bool AwaitingTable = false;
    ScoreSheet OrderSheet;   // the empty sheet the roll for order is analysed against
};

// The players of the series in turn order as they stand: each one's sheet of the game in
// play (of the last game once the series is over) and his series total before it.
std::vector<Standing> StandingsOf(const GameState& s);
// The place of the player to move in StandingsOf (its size when nobody is to move).
std::size_t StandingOfPlayerToMove(const GameState& s);
// The player to move among the others, for his chance to win.
WinSituation WinSituationOf(const GameState& s, const PerfectTable& table);
