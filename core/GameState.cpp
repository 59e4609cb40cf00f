/*
 * Runs a series of games as a chain of timed steps with a single pending call. RunRoll and
 * BeginRoll start the dice, RollNext animates them and analyses the result into FTally, and
 * EndRoll hands over to the person, the computer player or the next turn. ScoreLine enters a line
 * and schedules NextTurn, which closes finished games and leads to StartRoll. Game 0 is the roll
 * for order, and a game number above FNumberOfGames means that the series is over. Players, dice,
 * games and turns count from 1.
 */
#include "core/GameState.h"

#include <exception>

#include "core/Error.h"
#include "core/PerfectPlay.h"
#include "core/WinPlay.h"

GameState::GameState() = default;

// The pace setting touches the pauses of a computer player alone: 1000 ms become 1500 when slow
// and 250 when fast. Test mode and a person's turn go through Delay instead.
int GameState::TurnPause(int normalMs) const
{
    if (TestMode() || !ComputerToMove() || !FOptions)
        return Delay(normalMs);
    switch (FOptions->ComputerSpeed) {
    case ComputerPace::Slow: return normalMs * 3 / 2;
    case ComputerPace::Fast: return normalMs / 4;
    case ComputerPace::Normal: break;
    }
    return normalMs;
}

void GameState::Changed()
{
    if (FView)
        FView->ControlsChanged();
}

// ---------------------------------------------------------------- timer

void GameState::DelayedCall(int ms, TimedOp op)
{
    // There is one slot, so a new call replaces the one before. It is filled even without a timer,
    // and TimerFired can then be called directly to run the step.
    Pending = op;
    PendingMs = ms;
    if (FTimer)
        FTimer->Start(ms);
}

// Also ends a wait for the perfect player's table, so a table that arrives after a new game has
// begun does not trigger a move.
void GameState::CancelDelayedCall()
{
    Pending = TimedOp::None;
    AwaitingTable = false;
    if (FTimer)
        FTimer->Stop();
}

// Each step cancels the pending call itself before it schedules another, so clearing Pending after
// the switch would wipe out the step just scheduled.
void GameState::TimerFired()
{
    const TimedOp op = Pending;
    switch (op) {
    case TimedOp::None: CancelDelayedCall(); break;
    case TimedOp::RollNext: RollNext(); break;
    case TimedOp::EndRoll: EndRoll(); break;
    case TimedOp::NextTurn: NextTurn(); break;
    case TimedOp::StartRoll: StartRoll(); break;
    case TimedOp::AutoStartGame: AutoStartGame(); break;
    }
}

// ---------------------------------------------------------------- helpers

TPlayerData* GameState::PlayerToMove() const
{
    if (FCurrentPlayer < 1 || FCurrentPlayer > FNumberOfPlayers)
        return nullptr;
    return FPlayers[FCurrentPlayer].Player;
}

bool GameState::ComputerToMove() const
{
    const TPlayerData* p = PlayerToMove();
    return p && p->Computer;
}

// A negative face is a die in the air. NoDie is excluded by name because an empty table is not a
// roll in progress.
bool GameState::DiceRolling() const
{
    for (int i = 1; i <= DiceCount; ++i)
        if (FDice[i].Face < 0 && FDice[i].Face != NoDie)
            return true;
    return false;
}

// Null during the roll for order and once the last game is over, so callers have to test it.
ScoreSheet* GameState::CurrentSheet()
{
    TPlayerData* p = PlayerToMove();
    if (!p || FGame < 1 || FGame > FNumberOfGames)
        return nullptr;
    return &p->Sheets[FGame];
}

// A hint needs a person's roll at rest that has not been entered yet; a valid FUndo means that the
// entry has been made.
bool GameState::CanHint() const
{
    const TPlayerData* p = PlayerToMove();
    return FCommands.Score && p && !p->Computer && FGame >= 1 && FGame <= FNumberOfGames && FRollCount >= 1 &&
           !FUndo.Valid && !DiceRolling();
}

// Has to run before the roll count, the dice or the sheet change, because it copies the situation
// the person decided on. A line of -1 stands for rolling again.
void GameState::RecordDecision(int line)
{
    const ScoreSheet* sheet = CurrentSheet();
    if (!sheet || ComputerToMove() || FRollCount < 1)
        return;
    Decision d;
    d.Player = PlayerToMove();
    d.Game = FGame;
    d.Turn = FTurn;
    d.RollCount = FRollCount;
    d.Sheet = *sheet;
    for (int i = 1; i <= DiceCount; ++i) {
        if (FDice[i].Face < 1 || FDice[i].Face > 6)
            return;   // only dice at rest make a decision
        d.Faces[i] = FDice[i].Face;
        // Selected marks the dice to roll in one mode and the dice to keep in the other; the
        // record holds the dice rolled in both.
        if (line < 0)
            d.ReRoll[i] = SelectReRoll() ? FDice[i].Selected : !FDice[i].Selected;
    }
    d.Line = static_cast<int16>(line);
    FDecisions.push_back(d);
}

void GameState::ShowRating(int line, double rating)
{
    if (line >= 0 && line < 12)
        FRatingTexts[line] = FormatRating(rating);
}

void GameState::SetPlayerStatsEnabled(bool on)
{
    FCommands.PlayerStats = on;
    Changed();
}

// ---------------------------------------------------------------- series set-up

void GameState::ReadNewGameDialog(int16 games, const std::vector<TPlayerData*>& active)
{
    // A number of games outside the range is pulled to its nearest end, so 0 becomes 1.
    FNumberOfGames = games < 1 ? 1 : (games > MaxGames ? MaxGames : games);
    FNumberOfPlayers = 0;
    for (int i = 1; i <= MaxPlayers; ++i)
        FPlayers[i] = PlayerEntry{};
    // The table has six slots: players beyond the sixth are never taken.
    for (TPlayerData* p : active) {
        if (FNumberOfPlayers == MaxPlayers)
            break;
        ++FNumberOfPlayers;
        FPlayers[FNumberOfPlayers].Player = p;
    }
    FCommands.PrintSheets = FNumberOfPlayers > 0;
    TakeSummarySnapshot();
    Changed();
}

// Needs the players and the number of games to be set already. A computer player who begins rolls
// at once, while a person gets the Roll button.
void GameState::StartSeries()
{
    CancelDelayedCall();
    if (FNumberOfPlayers == 1) {
        FGame = 1;
        FTurn = 1;
        FCommands.SaveGame = true;
    } else {
        // Starting game 0 on turn 13 gives each player one roll for order: after the last of them
        // NextTurn counts to 14 and closes it like a game. A single player needs no order and
        // starts in game 1.
        FGame = 0;
        FTurn = 13;
        FCommands.SaveGame = false;
    }
    FCurrentPlayer = 1;
    FDecisions.clear();
    FillPlayerList();
    FPlayerListIndex = FPlayerListItems.empty() ? -1 : 0;
    ShowPlayerMessage();
    for (int i = 1; i <= FNumberOfPlayers; ++i)
        if (FPlayers[i].Player)
            FPlayers[i].Player->ResetSheets();
    ClearDice();
    RefreshGrids();
    if (FView)
        FView->SummaryChanged();
    UpdateRollButton();
    Changed();
    if (FNumberOfPlayers > 0 && FView)
        FView->TurnBegun();
    if (FNumberOfPlayers > 0 && ComputerToMove())
        RunRoll();
}

void GameState::StartSeries(const NewGameChoice& choice)
{
    ReadNewGameDialog(choice.Games, choice.Players);
    StartSeries();
}

void GameState::AutoStartGame()
{
    CancelDelayedCall();
    // The series that ended starts again with its own players and number of games:
    // one resumed from a saved game has nobody in the Start New Game dialog, or the
    // players of an earlier series.
    std::vector<TPlayerData*> players;
    // The players are copied out first because ReadNewGameDialog empties the slots before it fills
    // them.
    for (int i = 1; i <= FNumberOfPlayers; ++i)
        if (FPlayers[i].Player)
            players.push_back(FPlayers[i].Player);
    ReadNewGameDialog(FNumberOfGames, players);
    StartSeries();
}

// Starts a series with nobody in it: the dice, the player list and the decisions are cleared, and
// no turn begins.
void GameState::ClearSeries()
{
    FNumberOfPlayers = 0;
    FCommands.PrintSheets = false;   // no sheets left to print
    StartSeries();
}

void GameState::PrepareNewGame()
{
    CancelDelayedCall();
    ClearSeries();
    FCommands.PrintSheets = false;
    Changed();
}

void GameState::TakeSummarySnapshot()
{
    // A copy, so the summary keeps the standings of the series while NextTurn sorts FPlayers again
    // for the order of play.
    FSummarySnapshot = FPlayers;
    if (FView)
        FView->SummaryChanged();
}

// ---------------------------------------------------------------- turn cycle

void GameState::StartRoll()
{
    CancelDelayedCall();
    // The list counts from 0 and the players from 1; each roll begun here brings the view back to
    // the player to move.
    FPlayerListIndex = FPlayerListItems.empty() ? -1 : FCurrentPlayer - 1;
    // From here the last entry can no longer be taken back. This has to come before
    // UpdateRollButton, which keeps the button off while an undo is valid.
    FUndo.Valid = false;
    RefreshGrids();
    ShowPlayerMessage();
    UpdateRollButton();
    Changed();
    // Leads a computer player into each of its rolls, the second and third included, as
    // SelectAndReRoll schedules this method. After the last game nobody rolls.
    if (ComputerToMove() && FGame <= FNumberOfGames)
        RunRoll();
}

// Passes the turn to the next player and, after the last one, to the next turn or game. A finished
// game is recorded and archived under its own number before FGame goes up.
void GameState::NextTurn()
{
    CancelDelayedCall();
    // A game that cannot be saved still counts for every player and the series goes
    // on; the first error is raised once the turn has passed.
    std::exception_ptr recordError;
    ++FCurrentPlayer;
    if (FCurrentPlayer > FNumberOfPlayers) {
        FCurrentPlayer = 1;
        ++FTurn;
        // A game has 13 turns, so 14 means that all players have finished it.
        if (FTurn == 14) {
            // The end of a game (or of the roll for order).
            FTurn = 1;
            if (FGame >= 1) {
                for (int i = 1; i <= FNumberOfPlayers; ++i)
                    if (FRecorder && FPlayers[i].Player)
                        try {
                            FRecorder->RecordGame(*FPlayers[i].Player, FGame);
                        } catch (...) {
                            if (!recordError)
                                recordError = std::current_exception();
                        }
                if (FArchive)
                    try {
                        FArchive->GameFinished(*this, FGame);
                    } catch (...) {
                        if (!recordError)
                            recordError = std::current_exception();
                    }
                if (FView)
                    FView->GameRecorded();
            }
            ++FGame;
            FCommands.SaveGame = FGame >= 1 && FGame <= FNumberOfGames;
            // The players are ranked by the series so far for the summary. After the roll for
            // order FGame is 1, and Total still holds the dice sums that RollNext stored, so the
            // same sort sets the first order.
            if (FGame > 1)
                for (int i = 1; i <= FNumberOfPlayers; ++i)
                    FPlayers[i].Total = FPlayers[i].Player->SeriesTotal(static_cast<int16>(FGame - 1));
            SortPlayers();
            TakeSummarySnapshot();
            if (FGame > 1 && FView)
                FView->GameEnded(static_cast<int16>(FGame - 1));
            // The next game is played in the order of the last game's totals, highest first. After
            // the final game this is skipped, so slot 1 keeps the leader of the series, whom
            // ShowPlayerMessage names as winner.
            if (FGame > 1 && FGame <= FNumberOfGames) {
                for (int i = 1; i <= FNumberOfPlayers; ++i)
                    FPlayers[i].Total = FPlayers[i].Player->GameTotal(static_cast<int16>(FGame - 1));
                SortPlayers();
            }
            ShowPlayerMessage();
        }
    }
    ClearDice();
    // True at the start of each game and after the last one, which is when the summary is shown.
    if (FTurn == 1 && FCurrentPlayer == 1) {
        FSummaryCaption = Message(FGame == 1 ? MessageId::InitialOrder : MessageId::SeriesSummary);
        if (!TestMode() && FView)
            FView->ShowSummaryModal();
    }
    if (FView && FGame <= FNumberOfGames)
        FView->TurnBegun();
    StartRoll();
    // Has to follow StartRoll, which cancels the pending call and would drop this one.
    if (FGame > FNumberOfGames && AutoRestart())
        DelayedCall(1, TimedOp::AutoStartGame);
    // Raised last, when the turn has passed and the next step is scheduled, so that the error does
    // not stop the series.
    if (recordError)
        std::rethrow_exception(recordError);
}

// Sorts by falling Total. Equal totals are not swapped with each other, but a swap with a third
// player can reverse them: A 10, B 10, C 20 becomes C, B, A.
void GameState::SortPlayers()
{
    if (FNumberOfPlayers >= 2) {
        for (int i = 1; i <= FNumberOfPlayers - 1; ++i)
            for (int j = i + 1; j <= FNumberOfPlayers; ++j)
                if (FPlayers[i].Total < FPlayers[j].Total)
                    std::swap(FPlayers[i], FPlayers[j]);
        FillPlayerList();
    }
    if (FView)
        FView->SummaryChanged();
}

void GameState::FillPlayerList()
{
    // The selection is carried over by name because sorting changes the positions; if the name is
    // gone, the first entry is selected.
    std::string remembered;
    if (FPlayerListIndex >= 0 && FPlayerListIndex < static_cast<int>(FPlayerListItems.size()))
        remembered = FPlayerListItems[FPlayerListIndex];
    FPlayerListItems.clear();
    for (int i = 1; i <= FNumberOfPlayers; ++i)
        FPlayerListItems.push_back(FPlayers[i].Player ? FPlayers[i].Player->Name : std::string());
    FPlayerListIndex = FPlayerListItems.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(FPlayerListItems.size()); ++i)
        if (FPlayerListItems[i] == remembered)
            FPlayerListIndex = i;   // the last one if several match
    Changed();
}

void GameState::ShowPlayerMessage()
{
    if (FNumberOfPlayers == 0) {
        FPlayerMessage = Message();
    } else if (FGame > FNumberOfGames) {
        // The last sort went by series total, so the first slot holds the winner.
        FPlayerMessage = Message(MessageId::Winner, {FPlayers[1].Player ? FPlayers[1].Player->Name : std::string()});
    } else {
        const bool order = FGame == 0;
        // The list can show another player's sheet, so the wording depends on whether the player
        // shown is the one to move.
        if (ShownPlayer() == FCurrentPlayer)
            FPlayerMessage = Message(order ? MessageId::YourTurnForOrder : MessageId::YourTurn);
        else
            FPlayerMessage = Message(order ? MessageId::PlayersTurnForOrder : MessageId::PlayersTurn,
                                     {PlayerToMove() ? PlayerToMove()->Name : std::string()});
        if (order) {
            const int shown = ShownPlayer();
            // Players before the current one have made their roll for order, and Total holds its
            // sum. The others have no result to show yet.
            if (shown >= 1 && shown < FCurrentPlayer)
                FRollText = std::to_string(FPlayers[shown].Total);
            else
                FRollText.clear();
        }
    }
    Changed();
}

// Changes whose sheet is shown, not whose turn it is.
void GameState::PlayerListChange(int index)
{
    if (index < 0 || index >= static_cast<int>(FPlayerListItems.size()))
        return;
    FPlayerListIndex = index;
    RefreshGrids();
    ShowPlayerMessage();
}

// ---------------------------------------------------------------- dice

void GameState::RollButtonClick()
{
    if (!FCommands.Roll)
        return;
    RunRoll();
}

void GameState::RunRoll()
{
    FCommands.Roll = false;
    // Dice in the air cannot be entered or shown as possible scores: the tally is still
    // that of the last roll. The end of the roll enables both again for a person.
    FCommands.Score = false;
    FCommands.Possible = false;
    // The roll for order leaves FRollCount at 0, which also keeps DiceClick from selecting its
    // dice.
    if (FGame >= 1) {
        // Recorded before the count goes up and before BeginRoll turns the faces and clears the
        // selection. The first roll of a turn is no decision.
        if (FRollCount >= 1)
            RecordDecision(-1);
        ++FRollCount;
        FRollText = std::to_string(FRollCount);
    }
    Changed();
    // A perfect player's table is asked for as its roll begins, to be there at the end.
    if (FPerfect && ComputerToMove() && PlayerToMove()->UsesTable()) {
        FPerfect->PerfectPlayTable();
        // Chances of winning the series need more than the table while further games are to come,
        // so that part is asked for early as well.
        if (PlayerToMove()->Level == ComputerLevel::ToWin && FGame < FNumberOfGames && FNumberOfPlayers > 1)
            FPerfect->WinPlayReady();
    }
    BeginRoll();
}

void GameState::BeginRoll()
{
    SetShowPossible(false);
    // RollNext counts down before it draws, so 8 gives seven moving frames and one at rest; test
    // mode has a single moving frame.
    FFramesLeft = TestMode() ? 2 : 8;
    // A pace of 3 to 12, used as a factor on the range the faces are drawn from: 18 to 72.
    FRollSpeed = static_cast<int16>(Random(10) + 3);
    int rolling = 0;
    for (int i = 1; i <= DiceCount; ++i) {
        DieSlot& d = FDice[i];
        // Rolling negates the face: a 4 becomes -4, which marks the die as in the air and tells
        // the first frame which face not to repeat.
        if (d.Face > 0) {
            const bool rolls = SelectReRoll() ? d.Selected : !d.Selected;
            if (rolls)
                d.Face = static_cast<int16>(-d.Face);
        }
        // Dice cleared to NoDie count here too, which is how the first roll of a turn takes all
        // five.
        if (d.Face < 0)
            ++rolling;
    }
    // Must follow the loop above, because ShowDice may clear the selection that decides which dice
    // roll.
    ShowDice();
    if (rolling == 1)
        PlaySound(SoundKind::OneDie);
    else if (rolling == 2 || rolling == 3)
        PlaySound(SoundKind::FewDice);
    else if (rolling >= 4)
        PlaySound(SoundKind::ManyDice);
    DelayedCall(Delay(100), TimedOp::RollNext);
}

void GameState::RollNext()
{
    CancelDelayedCall();
    --FFramesLeft;
    // Collected before the last frame turns the faces positive; afterwards the dice that rolled
    // could not be told from those kept, and DiceRested needs them.
    DiceSet rolled = 0;
    for (int i = 1; i <= DiceCount; ++i)
        if (FDice[i].Face < 0)
            rolled = static_cast<DiceSet>(rolled | (1u << i));
    for (int i = 1; i <= DiceCount; ++i) {
        DieSlot& d = FDice[i];
        if (d.Face >= 0)
            continue;
        // A frame shows a face other than the frame before, so the animation never
        // seems to stand still; the face a die comes to rest on is drawn from all six,
        // or a die rolled again would come back on its old face more often than once
        // in six.
        if (FFramesLeft > 0) {
            // The range is a multiple of six, so the remainders 0 to 5 are equally likely; less 6
            // they give -6 to -1, a face still rolling.
            int16 v;
            do
                v = static_cast<int16>(Random(6 * FRollSpeed) % 6 - 6);
            while (v == d.Face);
            d.Face = v;
        } else {
            // A positive face puts the die at rest, so DiceRolling turns false after this frame.
            d.Face = DiceFrom->RestingFace(i, 6 * FRollSpeed);
        }
        d.Changed = true;
    }
    // Test mode leaves out the moving frame. The last frame asks for painting at once, so the dice
    // are seen before the analysis and the sound.
    if (!(TestMode() && FFramesLeft > 0))
        ShowDice(FFramesLeft <= 0);
    if (FFramesLeft > 0) {
        DelayedCall(Delay(100), TimedOp::RollNext);
        return;
    }
    // The last frame: the dice are at rest and have been painted.
    const DiceFaces faces = Faces();
    const ScoreSheet* sheet = CurrentSheet();
    if (!sheet) {
        // The roll for order has no sheet: it is analysed against an empty one, so a
        // five of a kind rolled for order plays the Quinrol sound; nothing is scored.
        OrderSheet.Clear();
        sheet = &OrderSheet;
    }
    // FTurn is 13 during the roll for order, so the analysis is given turn 1 instead.
    const int16 turn = FGame >= 1 ? FTurn : 1;
    // Passing this object lets ShowRating collect the rating texts, which are complete before the
    // view is told.
    AnalyseRoll(FTally, faces, *sheet, turn, FRollCount, this);
    if (FView)
        FView->RatingsChanged();
    if (FTally.LineOk[QuinrolLine])
        PlaySound(SoundKind::FiveAlike);
    if (FGame >= 1) {
        // A person gets the commands at once and goes through EndRoll after 1 ms for the Roll
        // button; a computer player pauses so that its dice can be seen.
        const bool human = !ComputerToMove();
        FCommands.Possible = human;
        FCommands.Score = human;
        Changed();
        DelayedCall(human ? 1 : TurnPause(1000), TimedOp::EndRoll);
    } else {
        // Total holds the dice sum for the sort in NextTurn that sets the playing order.
        if (PlayerToMove())
            FPlayers[FCurrentPlayer].Total = FTally.DiceSum;
        FRollText = std::to_string(FTally.DiceSum);
        Changed();
        DelayedCall(TurnPause(1000), TimedOp::EndRoll);
    }
    // Told last, when the tally, the commands and the next step are all set.
    if (FView)
        FView->DiceRested(rolled);
}

// In the roll for order nothing is entered, so the turn passes straight on.
void GameState::EndRoll()
{
    CancelDelayedCall();
    if (FGame >= 1) {
        if (ComputerToMove())
            ComputerPlay();
        else
            UpdateRollButton();
    } else {
        NextTurn();
    }
}

void GameState::DiceClick(int die)
{
    if (die < 1 || die > 5)
        return;
    // A rolling die is not yet a die to keep or to roll again.
    if (!(FRollCount == 1 || FRollCount == 2) || ComputerToMove() || !PlayerToMove() || DiceRolling())
        return;
    // FSelectedDice has to match the number of selected dice, since UpdateRollButton decides by
    // it.
    DieSlot& d = FDice[die];
    d.Selected = !d.Selected;
    FSelectedDice = static_cast<int16>(FSelectedDice + (d.Selected ? 1 : -1));
    if (FView)
        FView->DiceChanged(false);
    UpdateRollButton();
    if (FView)
        FView->DieToggled(die);
}

void GameState::ShowDice(bool paintNow)
{
    // When the selection marks the dice to keep, it stays through the second and third roll; in
    // the other mode, and on a first roll, it is cleared.
    const bool keepFrames = (FRollCount == 2 || FRollCount == 3) && !SelectReRoll();
    for (int i = 1; i <= DiceCount; ++i) {
        DieSlot& d = FDice[i];
        // Shown changes when a frame has set a new face, so a die just negated by BeginRoll keeps
        // its old picture. A face of -4 is shown as 4.
        if (d.Face == NoDie)
            d.Shown = 0;
        else if (d.Changed)
            d.Shown = static_cast<int16>(d.Face < 0 ? -d.Face : d.Face);
        d.Changed = false;
        if (!keepFrames)
            d.Selected = false;
    }
    if (!keepFrames)
        FSelectedDice = 0;
    if (FView)
        FView->DiceChanged(paintNow);
}

void GameState::ClearDice()
{
    SetShowPossible(false);
    FCommands.Score = false;
    FCommands.Possible = false;
    FCommands.Undo = false;
    for (int i = 1; i <= DiceCount; ++i) {
        FDice[i].Face = NoDie;
        FDice[i].Changed = false;
    }
    // Has to be 0 before ShowDice runs: with 2 or 3 the selection of the last turn could be kept.
    FRollCount = 0;
    FFramesLeft = 0;   // no roll in progress, also when one was cut short
    FRollText.clear();
    ShowDice();
    Changed();
}

// Works the state of the Roll button out afresh from the whole situation, so it can be called
// after any change. At most three rolls are made, hence a count of up to 2.
void GameState::UpdateRollButton()
{
    // Never while the dice roll: the roll in progress has to end first.
    bool on = FNumberOfPlayers > 0 && FGame <= FNumberOfGames && FRollCount <= 2 && PlayerToMove() &&
              !ComputerToMove() && !FUndo.Valid && !DiceRolling();
    // After the first roll at least one die has to roll: one selected in the mode that marks dice
    // to roll, or fewer than five in the mode that marks dice to keep.
    if (on && FRollCount > 0)
        on = SelectReRoll() ? FSelectedDice > 0 : FSelectedDice < 5;
    // The roll for order is one roll: once the player's dice are on the table (the
    // turn passes a second later), a re-check of the button must not offer another.
    if (on && FGame == 0 && FDice[1].Face != NoDie)
        on = false;
    FCommands.Roll = on;
    Changed();
}

void GameState::PlaySound(SoundKind kind)
{
    if ((FOptions && !FOptions->Sound) || TestMode() || !FSound)
        return;
    FSound->Play(kind);
}

// ---------------------------------------------------------------- scoring and undo

bool GameState::ScoreLine(int line)
{
    ScoreSheet* sheet = CurrentSheet();
    // Refuses before anything is changed, and the rules of the computer player depend on that:
    // they try a line and go on when it is filled.
    if (!sheet || line < 0 || line >= LineCount || FRollCount == 0 || LineFilled(*sheet, line))
        return false;
    FCommands.Roll = false;
    FCommands.Score = false;
    FCommands.Possible = false;
    SetShowPossible(false);
    if (!ComputerToMove())
        FCommands.Undo = true;
    // Comes before the entry is written, so that the recorded sheet still has the line empty.
    RecordDecision(line);
    // Both bonuses are read before scoring; comparing them afterwards tells UndoButtonClick what
    // the entry added.
    const bool bonusBefore = UpperBonus(*sheet) > 0;
    const int16 quinrolBefore = sheet->QuinrolBonus;
    const int16 value = DiceScore(FTally, *sheet, line, true);
    sheet->Entries[line] = value;
    FUndo.Player = FCurrentPlayer;
    FUndo.Game = FGame;
    FUndo.Line = static_cast<std::uint8_t>(line);
    FUndo.UpperBonusReached = !bonusBefore && UpperBonus(*sheet) > 0;
    FUndo.QuinrolBonusAdded = sheet->QuinrolBonus > quinrolBefore;
    // Keeps the Roll button and hints off until StartRoll ends the chance to undo or the entry is
    // taken back.
    FUndo.Valid = true;
    RefreshGrids();
    Changed();
    if (FView)
        FView->LineScored(line);
    // A person's pause is the time the entry can be taken back in.
    DelayedCall(TurnPause(ComputerToMove() || !FOptions ? 2000 : FOptions->UndoSeconds * 1000), TimedOp::NextTurn);
    return true;
}

std::vector<Message> GameState::ScoreDialogEntries()
{
    std::vector<Message> labels;
    // Reset first, so that without a sheet ScoreDialogChoose refuses any index.
    FScoreChoiceCount = 0;
    const ScoreSheet* sheet = CurrentSheet();
    if (!sheet)
        return labels;
    for (int line = 0; line < LineCount; ++line) {
        if (LineFilled(*sheet, line))
            continue;
        labels.push_back(RowLabel(RowOfLine(line)));
        FScoreChoices[FScoreChoiceCount++] = static_cast<std::uint8_t>(line);
    }
    return labels;
}

// The index refers to the list last built by ScoreDialogEntries, which has to be called first.
void GameState::ScoreDialogChoose(int index)
{
    if (index < 0 || index >= FScoreChoiceCount)
        return;
    ScoreLine(FScoreChoices[index]);
}

void GameState::UpperScoresDblClick(int col, int row)
{
    // A click counts in the column of the current game and on the sheet of the player to move;
    // another player's sheet may be on view.
    const int line = LineOfGridRow(SheetGrid::Upper, row);
    if (line >= 0 && ShownPlayer() == FCurrentPlayer && col == FGame && FCommands.Score)
        ScoreLine(line);
}

void GameState::LowerScoresDblClick(int col, int row)
{
    const int line = LineOfGridRow(SheetGrid::Lower, row);
    if (line >= 0 && ShownPlayer() == FCurrentPlayer && col == FGame && FCommands.Score)
        ScoreLine(line);
}

// Restores the state before the entry. The roll count and the dice were left alone, so the person
// can enter the same roll elsewhere or, if rolls are left, roll again.
void GameState::UndoButtonClick()
{
    if (!FCommands.Undo)
        return;
    // Stops the pending NextTurn, which would pass the turn and change the sheet that CurrentSheet
    // returns.
    CancelDelayedCall();
    ScoreSheet* sheet = CurrentSheet();
    // The entry taken back was never made: neither is its decision.
    if (!FDecisions.empty() && FDecisions.back().Scored() && FDecisions.back().Line == FUndo.Line &&
        FDecisions.back().Game == FUndo.Game && FDecisions.back().Player == PlayerToMove())
        FDecisions.pop_back();
    if (sheet) {
        // The extra 100 was added to the sheet apart from the line, so clearing the entry alone
        // would leave it standing.
        if (FUndo.QuinrolBonusAdded)
            sheet->QuinrolBonus = static_cast<int16>(sheet->QuinrolBonus - 100);
        sheet->Entries[FUndo.Line] = EmptyEntry;
    }
    FUndo.QuinrolBonusAdded = false;
    FUndo.UpperBonusReached = false;
    // Has to be cleared before UpdateRollButton, which offers no roll while an undo is valid. The
    // line stays in FUndo for the message to the view.
    FUndo.Valid = false;
    FCommands.Undo = false;
    FCommands.Score = true;
    FCommands.Possible = true;
    UpdateRollButton();
    RefreshGrids();
    Changed();
    if (FView)
        FView->EntryTakenBack(FUndo.Line);
}

// ---------------------------------------------------------------- possible scores

void GameState::SetShowPossible(bool on)
{
    if (on == FShowPossible)
        return;
    FShowPossible = on;
    RefreshGrids();
}

void GameState::RefreshGrids()
{
    if (FView)
        FView->GridsChanged();
}

void GameState::PossibleButtonClick()
{
    // The button shows the possible scores and, pressed again, puts them away.
    if (FCommands.Possible && FRollCount > 0)
        SetShowPossible(!FShowPossible);
}

// ---------------------------------------------------------------- computer player

void GameState::SelectAndReRoll(DiceSet dice)
{
    FSelectedDice = 0;
    for (int d = 1; d <= DiceCount; ++d) {
        const bool inSet = InSet(dice, d);
        // Writes the chosen dice in the meaning the selection has at present; BeginRoll reads it
        // back by the same test, so the same dice roll in both modes.
        FDice[d].Selected = SelectReRoll() ? inSet : !inSet;
        if (FDice[d].Selected)
            ++FSelectedDice;
    }
    if (FView) {
        FView->DiceChanged(false);
        FView->DiceChosen(dice);
    }
    DelayedCall(TurnPause(500), TimedOp::StartRoll);
}

// Tries the table, then the beginner's move, then the rules. The first two return false when they
// leave the decision to the next.
void GameState::ComputerPlay()
{
    ScoreSheet* sheet = CurrentSheet();
    if (!sheet)
        return;
    const TPlayerData* player = PlayerToMove();
    if (player && player->UsesTable() && FPerfect && PerfectPlay(*sheet))
        return;
    if (player && player->Level == ComputerLevel::Beginner && BeginnerPlay(*sheet))
        return;
    ::ComputerPlay(FTally, *sheet, FRollCount, FTurn, *this);
}

bool GameState::BeginnerPlay(const ScoreSheet& sheet)
{
    // Draws from the same source as the dice, so a beginner's choices take numbers from the series
    // the rolls come from.
    const BeginnerMove move = BeginnerChoice(FTally, sheet, FRollCount, *DiceFrom);
    if (move.Line >= 0)
        return ScoreLine(move.Line);
    if (move.ReRoll != 0) {
        SelectAndReRoll(move.ReRoll);
        return true;
    }
    return false;   // the rules decide
}

std::vector<Standing> StandingsOf(const GameState& s)
{
    // Lists each player's current sheet with the series total of the games before it. Empty during
    // the roll for order.
    std::vector<Standing> out;
    // After the last game the series is decided: its last sheets stand full.
    const int16 game = std::min(s.Game(), s.NumberOfGames());
    if (game < 1)
        return out;
    for (int i = 1; i <= s.NumberOfPlayers(); ++i)
        if (const TPlayerData* p = s.Players()[i].Player)
            out.push_back({p->Sheets[game], p->SeriesTotal(static_cast<int16>(game - 1))});
    return out;
}

// The index into the list of StandingsOf, skipping empty slots in the same way. If the player is
// not found, it is the number of players listed, one past the end.
std::size_t StandingOfPlayerToMove(const GameState& s)
{
    std::size_t k = 0;
    for (int i = 1; i <= s.NumberOfPlayers(); ++i)
        if (const TPlayerData* p = s.Players()[i].Player) {
            if (p == s.PlayerToMove())
                return k;
            ++k;
        }
    return k;
}

WinSituation WinSituationOf(const GameState& s, const PerfectTable& table)
{
    WinSituation w;
    const TPlayerData* me = s.PlayerToMove();
    const int16 game = s.Game();
    // Outside a game there is no sheet to judge, so the default situation is returned.
    if (!me || game < 1 || game > s.NumberOfGames())
        return w;
    w.Sheet = me->Sheets[game];
    w.SeriesBefore = me->SeriesTotal(static_cast<int16>(game - 1));
    // In game 2 of 6 four games are still to come.
    w.GamesAfter = s.NumberOfGames() - game;
    for (int i = 1; i <= s.NumberOfPlayers(); ++i) {
        const TPlayerData* p = s.Players()[i].Player;
        if (p && p != me)
            w.Others.push_back(SeriesFinals(table, p->Sheets[game], p->SeriesTotal(static_cast<int16>(game - 1))));
    }
    return w;
}

// Returns true when a move was made or is being waited for, and false to let the rules play. A
// table that has failed to load gives false, one still on its way gives true.
bool GameState::PerfectPlay(const ScoreSheet& sheet)
{
    const PerfectTable* table = FPerfect->PerfectPlayTable();
    if (!table && FPerfect->PerfectPlayFailed())
        return false;
    if (!table) {
        // No timer runs meanwhile: anything that cancels the pending call (a new game,
        // a loaded one) ends the wait too.
        AwaitingTable = true;
        return true;
    }
    const DiceFaces faces = Faces();
    const std::vector<PerfectChoice> ranked = RankChoices(*table, sheet, FRollCount, faces);
    if (ranked.empty())
        return false;   // a sheet no game can reach (an edited saved game)
    const PerfectChoice* chosen = &ranked.front();
    int empty = 0;
    for (int line = 0; line < LineCount; ++line)
        empty += LineFilled(sheet, line) ? 0 : 1;
    // The chance to win is worked out near the end of a game and against opponents; otherwise the
    // first of the ranked choices stands.
    if (PlayerToMove()->Level == ComputerLevel::ToWin && FNumberOfPlayers > 1 && empty <= WinTurns) {
        // Games still to come in the series need the spread of a whole game first.
        if (FGame < FNumberOfGames && !FPerfect->WinPlayReady()) {
            // The same wait as for the table: PerfectTableReady starts ComputerPlay again, and the
            // choices are ranked afresh.
            AwaitingTable = true;
            return true;
        }
        // The chances stand in the order of ranked, so one index serves both. The margin of 1e-12
        // keeps rounding from overturning the earlier choice.
        const std::vector<double> chances = ChoiceWinChances(*table, WinSituationOf(*this, *table), FRollCount, faces, ranked);
        // Of equal chances the higher expected score; far from the end, perfect play.
        for (std::size_t i = 0; i < chances.size(); ++i)
            if (chances[i] > chances[chosen - ranked.data()] + 1e-12)
                chosen = &ranked[i];
    }
    const PerfectChoice& best = *chosen;
    if (best.Score)
        return ScoreLine(best.Line);
    DiceSet roll = 0;
    for (int d = 1; d <= DiceCount; ++d)
        if (best.ReRoll[d])
            roll = static_cast<DiceSet>(roll | (1u << d));
    SelectAndReRoll(roll);
    return true;
}

// Entry 0 stays 0. A die still rolling would give a negative face, so the callers here use it once
// the dice are at rest.
DiceFaces GameState::Faces() const
{
    DiceFaces faces{};
    for (int d = 1; d <= DiceCount; ++d)
        faces[d] = FDice[d].Face;
    return faces;
}

void GameState::PerfectTableReady()
{
    if (!AwaitingTable)
        return;
    AwaitingTable = false;
    // The situation is tested again, since the turn may have changed while the table was being
    // prepared.
    if (FGame >= 1 && FRollCount >= 1 && ComputerToMove() && !DiceRolling())
        ComputerPlay();
}

// ---------------------------------------------------------------- saved games

void GameState::ResumeSeries(int16 players, int16 games, int16 current, int16 game, int16 turn,
                             const std::vector<TPlayerData*>& table)
{
    CancelDelayedCall();
    FNumberOfPlayers = 0;
    for (int i = 0; i <= MaxPlayers; ++i)
        FPlayers[i] = PlayerEntry{};
    // Fills the slots from 1 and counts the players taken, so a table shorter than the given
    // number lowers the count.
    for (int i = 0; i < players && i < MaxPlayers && i < static_cast<int>(table.size()); ++i) {
        FPlayers[i + 1].Player = table[i];
        ++FNumberOfPlayers;
    }
    FNumberOfGames = games;
    FCurrentPlayer = current;
    FGame = game;
    FTurn = turn;
    FDecisions.clear();   // a saved game keeps no decisions
    FCommands.PrintSheets = FNumberOfPlayers > 0;
    FillPlayerList();
    TakeSummarySnapshot();
    // Dice and roll count are not restored: the player to move begins the turn with a first roll.
    ClearDice();
    FCommands.SaveGame = true;
    // A game saved in the pause after an entry holds that entry already: the turn
    // was played, so the game goes on with the next one instead of a second entry.
    int16 filled = 0;
    if (ScoreSheet* sheet = CurrentSheet())
        for (int16 e : sheet->Entries)
            filled = static_cast<int16>(filled + (e != EmptyEntry));
    // On turn 5 a player who has yet to enter has four lines filled. Five mean that this turn is
    // done, so NextTurn passes it on and also closes the game after turn 13.
    if (FGame >= 1 && FGame <= FNumberOfGames && filled >= FTurn) {
        NextTurn();
    } else {
        if (FView && FNumberOfPlayers > 0 && FGame <= FNumberOfGames)
            FView->TurnBegun();
        StartRoll();
    }
}
