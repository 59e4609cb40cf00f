#include "core/GameState.h"

#include <exception>

#include "core/Error.h"
#include "core/PerfectPlay.h"

GameState::GameState() = default;

int GameState::TurnPause(int normalMs) const
{
    if (TestMode() || !ComputerToMove() || !Options)
        return Delay(normalMs);
    switch (Options->ComputerSpeed) {
    case ComputerPace::Slow: return normalMs * 3 / 2;
    case ComputerPace::Fast: return normalMs / 4;
    case ComputerPace::Normal: break;
    }
    return normalMs;
}

void GameState::Changed()
{
    if (View)
        View->ControlsChanged();
}

// ---------------------------------------------------------------- timer

void GameState::DelayedCall(int ms, TimedOp op)
{
    Pending = op;
    PendingMs = ms;
    if (Timer)
        Timer->Start(ms);
}

void GameState::CancelDelayedCall()
{
    Pending = TimedOp::None;
    AwaitingTable = false;
    if (Timer)
        Timer->Stop();
}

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
    if (CurrentPlayer < 1 || CurrentPlayer > NumberOfPlayers)
        return nullptr;
    return Players[CurrentPlayer].Player;
}

bool GameState::ComputerToMove() const
{
    const TPlayerData* p = PlayerToMove();
    return p && p->Computer;
}

bool GameState::DiceRolling() const
{
    for (int i = 1; i <= DiceCount; ++i)
        if (Dice[i].Face < 0 && Dice[i].Face != NoDie)
            return true;
    return false;
}

ScoreSheet* GameState::CurrentSheet()
{
    TPlayerData* p = PlayerToMove();
    if (!p || Game < 1 || Game > NumberOfGames)
        return nullptr;
    return &p->Sheets[Game];
}

bool GameState::CanHint() const
{
    const TPlayerData* p = PlayerToMove();
    return Commands.Score && p && !p->Computer && Game >= 1 && Game <= NumberOfGames && RollCount >= 1 &&
           !Undo.Valid && !DiceRolling();
}

void GameState::RecordDecision(int line)
{
    const ScoreSheet* sheet = CurrentSheet();
    if (!sheet || ComputerToMove() || RollCount < 1)
        return;
    Decision d;
    d.Player = PlayerToMove();
    d.Game = Game;
    d.Turn = Turn;
    d.RollCount = RollCount;
    d.Sheet = *sheet;
    for (int i = 1; i <= DiceCount; ++i) {
        if (Dice[i].Face < 1 || Dice[i].Face > 6)
            return;   // only dice at rest make a decision
        d.Faces[i] = Dice[i].Face;
        if (line < 0)
            d.ReRoll[i] = SelectReRoll() ? Dice[i].Selected : !Dice[i].Selected;
    }
    d.Line = static_cast<int16>(line);
    Decisions.push_back(d);
}

void GameState::ShowRating(int line, double rating)
{
    if (line >= 0 && line < 12)
        RatingTexts[line] = FormatRating(rating);
}

void GameState::SetPlayerStatsEnabled(bool on)
{
    Commands.PlayerStats = on;
    Changed();
}

// ---------------------------------------------------------------- series set-up

void GameState::ReadNewGameDialog()
{
    if (!NewGame)
        return;
    ReadNewGameDialog(NewGame->DialogNumberOfGames(), NewGame->DialogActivePlayers());
}

void GameState::ReadNewGameDialog(int16 games, const std::vector<TPlayerData*>& active)
{
    NumberOfGames = games < 1 ? 1 : (games > MaxGames ? MaxGames : games);
    NumberOfPlayers = 0;
    for (int i = 1; i <= MaxPlayers; ++i)
        Players[i] = PlayerEntry{};
    // The table has six slots: players beyond the sixth are never taken.
    for (TPlayerData* p : active) {
        if (NumberOfPlayers == MaxPlayers)
            break;
        ++NumberOfPlayers;
        Players[NumberOfPlayers].Player = p;
    }
    Commands.PrintSheets = NumberOfPlayers > 0;
    TakeSummarySnapshot();
    Changed();
}

void GameState::StartSeries()
{
    CancelDelayedCall();
    if (NumberOfPlayers == 1) {
        Game = 1;
        Turn = 1;
        Commands.SaveGame = true;
    } else {
        Game = 0;
        Turn = 13;
        Commands.SaveGame = false;
    }
    CurrentPlayer = 1;
    Decisions.clear();
    FillPlayerList();
    PlayerListIndex = PlayerListItems.empty() ? -1 : 0;
    ShowPlayerMessage();
    for (int i = 1; i <= NumberOfPlayers; ++i)
        if (Players[i].Player)
            Players[i].Player->ResetSheets();
    ClearDice();
    RefreshGrids();
    if (View)
        View->SummaryChanged();
    UpdateRollButton();
    Changed();
    if (NumberOfPlayers > 0 && ComputerToMove())
        RunRoll();
}

void GameState::AutoStartGame()
{
    CancelDelayedCall();
    // The series that ended starts again with its own players and number of games:
    // one resumed from a saved game has nobody in the Start New Game dialog, or the
    // players of an earlier series.
    std::vector<TPlayerData*> players;
    for (int i = 1; i <= NumberOfPlayers; ++i)
        if (Players[i].Player)
            players.push_back(Players[i].Player);
    ReadNewGameDialog(NumberOfGames, players);
    StartSeries();
}

void GameState::ClearSeries()
{
    NumberOfPlayers = 0;
    Commands.PrintSheets = false;   // no sheets left to print
    StartSeries();
}

void GameState::PrepareNewGame()
{
    CancelDelayedCall();
    ClearSeries();
    Commands.PrintSheets = false;
    Changed();
}

void GameState::TakeSummarySnapshot()
{
    SummarySnapshot = Players;
    if (View)
        View->SummaryChanged();
}

// ---------------------------------------------------------------- turn cycle

void GameState::StartRoll()
{
    CancelDelayedCall();
    PlayerListIndex = PlayerListItems.empty() ? -1 : CurrentPlayer - 1;
    Undo.Valid = false;
    RefreshGrids();
    ShowPlayerMessage();
    UpdateRollButton();
    Changed();
    if (ComputerToMove() && Game <= NumberOfGames)
        RunRoll();
}

void GameState::NextTurn()
{
    CancelDelayedCall();
    // A game that cannot be saved still counts for every player and the series goes
    // on; the first error is raised once the turn has passed.
    std::exception_ptr recordError;
    ++CurrentPlayer;
    if (CurrentPlayer > NumberOfPlayers) {
        CurrentPlayer = 1;
        ++Turn;
        if (Turn == 14) {
            // The end of a game (or of the roll for order).
            Turn = 1;
            if (Game >= 1) {
                for (int i = 1; i <= NumberOfPlayers; ++i)
                    if (Recorder && Players[i].Player)
                        try {
                            Recorder->RecordGame(*Players[i].Player, Game);
                        } catch (...) {
                            if (!recordError)
                                recordError = std::current_exception();
                        }
                if (View)
                    View->GameRecorded();
            }
            ++Game;
            // The decisions of the game just finished stay for its review; older go.
            std::erase_if(Decisions, [this](const Decision& d) { return d.Game < Game - 1; });
            Commands.SaveGame = Game >= 1 && Game <= NumberOfGames;
            if (Game > 1)
                for (int i = 1; i <= NumberOfPlayers; ++i)
                    Players[i].Total = Players[i].Player->SeriesTotal(static_cast<int16>(Game - 1));
            SortPlayers();
            TakeSummarySnapshot();
            if (Game > 1 && Game <= NumberOfGames) {
                for (int i = 1; i <= NumberOfPlayers; ++i)
                    Players[i].Total = Players[i].Player->GameTotal(static_cast<int16>(Game - 1));
                SortPlayers();
            }
            ShowPlayerMessage();
        }
    }
    ClearDice();
    if (Turn == 1 && CurrentPlayer == 1) {
        SummaryCaption = Game == 1 ? "Initial Order" : "Series Summary";
        if (!TestMode() && View)
            View->ShowSummaryModal();
    }
    StartRoll();
    if (Game > NumberOfGames && AutoRestart())
        DelayedCall(1, TimedOp::AutoStartGame);
    if (recordError)
        std::rethrow_exception(recordError);
}

void GameState::SortPlayers()
{
    if (NumberOfPlayers >= 2) {
        for (int i = 1; i <= NumberOfPlayers - 1; ++i)
            for (int j = i + 1; j <= NumberOfPlayers; ++j)
                if (Players[i].Total < Players[j].Total)
                    std::swap(Players[i], Players[j]);
        FillPlayerList();
    }
    if (View)
        View->SummaryChanged();
}

void GameState::FillPlayerList()
{
    std::string remembered;
    if (PlayerListIndex >= 0 && PlayerListIndex < static_cast<int>(PlayerListItems.size()))
        remembered = PlayerListItems[PlayerListIndex];
    PlayerListItems.clear();
    for (int i = 1; i <= NumberOfPlayers; ++i)
        PlayerListItems.push_back(Players[i].Player ? Players[i].Player->Name : std::string());
    PlayerListIndex = PlayerListItems.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(PlayerListItems.size()); ++i)
        if (PlayerListItems[i] == remembered)
            PlayerListIndex = i;   // the last one if several match
    Changed();
}

void GameState::ShowPlayerMessage()
{
    if (NumberOfPlayers == 0) {
        PlayerMessage.clear();
    } else if (Game > NumberOfGames) {
        PlayerMessage = "The winner is " + (Players[1].Player ? Players[1].Player->Name : std::string());
    } else {
        if (ShownPlayer() == CurrentPlayer)
            PlayerMessage = "It's your turn";
        else
            PlayerMessage = "It's " + (PlayerToMove() ? PlayerToMove()->Name : std::string()) + "'s turn";
        if (Game == 0) {
            PlayerMessage += " to roll for order";
            const int shown = ShownPlayer();
            if (shown >= 1 && shown < CurrentPlayer)
                RollText = std::to_string(Players[shown].Total);
            else
                RollText.clear();
        }
    }
    Changed();
}

void GameState::PlayerListChange(int index)
{
    if (index < 0 || index >= static_cast<int>(PlayerListItems.size()))
        return;
    PlayerListIndex = index;
    RefreshGrids();
    ShowPlayerMessage();
}

// ---------------------------------------------------------------- dice

void GameState::RollButtonClick()
{
    if (!Commands.Roll)
        return;
    RunRoll();
}

void GameState::RunRoll()
{
    Commands.Roll = false;
    // Dice in the air cannot be entered or shown as possible scores: the tally is still
    // that of the last roll. The end of the roll enables both again for a person.
    Commands.Score = false;
    Commands.Possible = false;
    if (Game >= 1) {
        if (RollCount >= 1)
            RecordDecision(-1);
        ++RollCount;
        RollText = std::to_string(RollCount);
    }
    Changed();
    // A perfect player's table is asked for as its roll begins, to be there at the end.
    if (Perfect && ComputerToMove() && PlayerToMove()->Perfect)
        Perfect->PerfectPlayTable();
    BeginRoll();
}

void GameState::BeginRoll()
{
    SetShowPossible(false);
    FramesLeft = TestMode() ? 2 : 8;
    RollSpeed = static_cast<int16>(Random(10) + 3);
    int rolling = 0;
    for (int i = 1; i <= DiceCount; ++i) {
        DieSlot& d = Dice[i];
        if (d.Face > 0) {
            const bool rolls = SelectReRoll() ? d.Selected : !d.Selected;
            if (rolls)
                d.Face = static_cast<int16>(-d.Face);
        }
        if (d.Face < 0)
            ++rolling;
    }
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
    --FramesLeft;
    for (int i = 1; i <= DiceCount; ++i) {
        DieSlot& d = Dice[i];
        if (d.Face >= 0)
            continue;
        // A frame shows a face other than the frame before, so the animation never
        // seems to stand still; the face a die comes to rest on is drawn from all six,
        // or a die rolled again would come back on its old face more often than once
        // in six.
        if (FramesLeft > 0) {
            int16 v;
            do
                v = static_cast<int16>(Random(6 * RollSpeed) % 6 - 6);
            while (v == d.Face);
            d.Face = v;
        } else {
            d.Face = DiceFrom->RestingFace(i, 6 * RollSpeed);
        }
        d.Changed = true;
    }
    if (!(TestMode() && FramesLeft > 0))
        ShowDice(FramesLeft <= 0);
    if (FramesLeft > 0) {
        DelayedCall(Delay(100), TimedOp::RollNext);
        return;
    }
    // The last frame: the dice are at rest and have been painted.
    DiceFaces faces{};
    for (int i = 1; i <= DiceCount; ++i)
        faces[i] = Dice[i].Face;
    const ScoreSheet* sheet = CurrentSheet();
    if (!sheet) {
        // The roll for order has no sheet: it is analysed against an empty one, so a
        // five of a kind rolled for order plays the Quinrol sound; nothing is scored.
        OrderSheet.Clear();
        sheet = &OrderSheet;
    }
    const int16 turn = Game >= 1 ? Turn : 1;
    AnalyseRoll(Tally, faces, *sheet, turn, RollCount, this);
    if (View)
        View->RatingsChanged();
    if (Tally.LineOk[QuinrolLine])
        PlaySound(SoundKind::FiveAlike);
    if (Game >= 1) {
        const bool human = !ComputerToMove();
        Commands.Possible = human;
        Commands.Score = human;
        Changed();
        DelayedCall(human ? 1 : TurnPause(1000), TimedOp::EndRoll);
    } else {
        if (PlayerToMove())
            Players[CurrentPlayer].Total = Tally.DiceSum;
        RollText = std::to_string(Tally.DiceSum);
        Changed();
        DelayedCall(TurnPause(1000), TimedOp::EndRoll);
    }
}

void GameState::EndRoll()
{
    CancelDelayedCall();
    if (Game >= 1) {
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
    if (!(RollCount == 1 || RollCount == 2) || ComputerToMove() || !PlayerToMove() || DiceRolling())
        return;
    DieSlot& d = Dice[die];
    d.Selected = !d.Selected;
    SelectedDice = static_cast<int16>(SelectedDice + (d.Selected ? 1 : -1));
    if (View)
        View->DiceChanged(false);
    UpdateRollButton();
}

void GameState::ShowDice(bool paintNow)
{
    const bool keepFrames = (RollCount == 2 || RollCount == 3) && !SelectReRoll();
    for (int i = 1; i <= DiceCount; ++i) {
        DieSlot& d = Dice[i];
        if (d.Face == NoDie)
            d.Shown = 0;
        else if (d.Changed)
            d.Shown = static_cast<int16>(d.Face < 0 ? -d.Face : d.Face);
        d.Changed = false;
        if (!keepFrames)
            d.Selected = false;
    }
    if (!keepFrames)
        SelectedDice = 0;
    if (View)
        View->DiceChanged(paintNow);
}

void GameState::ClearDice()
{
    SetShowPossible(false);
    Commands.Score = false;
    Commands.Possible = false;
    Commands.Undo = false;
    for (int i = 1; i <= DiceCount; ++i) {
        Dice[i].Face = NoDie;
        Dice[i].Changed = false;
    }
    RollCount = 0;
    FramesLeft = 0;   // no roll in progress, also when one was cut short
    RollText.clear();
    ShowDice();
    Changed();
}

void GameState::UpdateRollButton()
{
    // Never while the dice roll: the roll in progress has to end first.
    bool on = NumberOfPlayers > 0 && Game <= NumberOfGames && RollCount <= 2 && PlayerToMove() &&
              !ComputerToMove() && !Undo.Valid && !DiceRolling();
    if (on && RollCount > 0)
        on = SelectReRoll() ? SelectedDice > 0 : SelectedDice < 5;
    // The roll for order is one roll: once the player's dice are on the table (the
    // turn passes a second later), a re-check of the button must not offer another.
    if (on && Game == 0 && Dice[1].Face != NoDie)
        on = false;
    Commands.Roll = on;
    Changed();
}

void GameState::PlaySound(SoundKind kind)
{
    if ((Options && !Options->Sound) || TestMode() || !Sound)
        return;
    Sound->Play(kind);
}

// ---------------------------------------------------------------- scoring and undo

bool GameState::ScoreLine(int line)
{
    ScoreSheet* sheet = CurrentSheet();
    if (!sheet || line < 0 || line >= LineCount || RollCount == 0 || LineFilled(*sheet, line))
        return false;
    Commands.Roll = false;
    Commands.Score = false;
    Commands.Possible = false;
    SetShowPossible(false);
    if (!ComputerToMove())
        Commands.Undo = true;
    RecordDecision(line);
    const bool bonusBefore = UpperBonus(*sheet) > 0;
    const int16 quinrolBefore = sheet->QuinrolBonus;
    const int16 value = DiceScore(Tally, *sheet, line, true);
    sheet->Entries[line] = value;
    Undo.Player = CurrentPlayer;
    Undo.Game = Game;
    Undo.Line = static_cast<std::uint8_t>(line);
    Undo.UpperBonusReached = !bonusBefore && UpperBonus(*sheet) > 0;
    Undo.QuinrolBonusAdded = sheet->QuinrolBonus > quinrolBefore;
    Undo.Valid = true;
    RefreshGrids();
    Changed();
    DelayedCall(TurnPause(2000), TimedOp::NextTurn);
    return true;
}

std::vector<std::string> GameState::ScoreDialogEntries()
{
    std::vector<std::string> labels;
    ScoreChoiceCount = 0;
    const ScoreSheet* sheet = CurrentSheet();
    if (!sheet)
        return labels;
    for (int line = 0; line < LineCount; ++line) {
        if (LineFilled(*sheet, line))
            continue;
        labels.emplace_back(RowLabels[RowOfLine(line)]);
        ScoreChoices[ScoreChoiceCount++] = static_cast<std::uint8_t>(line);
    }
    return labels;
}

void GameState::ScoreDialogChoose(int index)
{
    if (index < 0 || index >= ScoreChoiceCount)
        return;
    ScoreLine(ScoreChoices[index]);
}

void GameState::UpperScoresDblClick(int col, int row)
{
    const int line = LineOfGridRow(SheetGrid::Upper, row);
    if (line >= 0 && ShownPlayer() == CurrentPlayer && col == Game && Commands.Score)
        ScoreLine(line);
}

void GameState::LowerScoresDblClick(int col, int row)
{
    const int line = LineOfGridRow(SheetGrid::Lower, row);
    if (line >= 0 && ShownPlayer() == CurrentPlayer && col == Game && Commands.Score)
        ScoreLine(line);
}

void GameState::UndoButtonClick()
{
    if (!Commands.Undo)
        return;
    CancelDelayedCall();
    ScoreSheet* sheet = CurrentSheet();
    // The entry taken back was never made: neither is its decision.
    if (!Decisions.empty() && Decisions.back().Scored() && Decisions.back().Line == Undo.Line &&
        Decisions.back().Game == Undo.Game && Decisions.back().Player == PlayerToMove())
        Decisions.pop_back();
    if (sheet) {
        if (Undo.QuinrolBonusAdded)
            sheet->QuinrolBonus = static_cast<int16>(sheet->QuinrolBonus - 100);
        sheet->Entries[Undo.Line] = EmptyEntry;
    }
    Undo.QuinrolBonusAdded = false;
    Undo.UpperBonusReached = false;
    Undo.Valid = false;
    Commands.Undo = false;
    Commands.Score = true;
    Commands.Possible = true;
    UpdateRollButton();
    RefreshGrids();
    Changed();
}

// ---------------------------------------------------------------- possible scores

void GameState::SetShowPossible(bool on)
{
    if (on == ShowPossible)
        return;
    ShowPossible = on;
    RefreshGrids();
}

void GameState::RefreshGrids()
{
    if (View)
        View->GridsChanged();
}

void GameState::PossibleButtonClick()
{
    // The button shows the possible scores and, pressed again, puts them away.
    if (Commands.Possible && RollCount > 0)
        SetShowPossible(!ShowPossible);
}

// ---------------------------------------------------------------- computer player

void GameState::SelectAndReRoll(DiceSet dice)
{
    SelectedDice = 0;
    for (int d = 1; d <= DiceCount; ++d) {
        const bool inSet = InSet(dice, d);
        Dice[d].Selected = SelectReRoll() ? inSet : !inSet;
        if (Dice[d].Selected)
            ++SelectedDice;
    }
    if (View)
        View->DiceChanged(false);
    DelayedCall(TurnPause(500), TimedOp::StartRoll);
}

void GameState::ComputerPlay()
{
    ScoreSheet* sheet = CurrentSheet();
    if (!sheet)
        return;
    const TPlayerData* player = PlayerToMove();
    if (player && player->Perfect && Perfect && PerfectPlay(*sheet))
        return;
    ::ComputerPlay(Tally, *sheet, RollCount, Turn, *this);
}

bool GameState::PerfectPlay(const ScoreSheet& sheet)
{
    const PerfectTable* table = Perfect->PerfectPlayTable();
    if (!table) {
        // No timer runs meanwhile: anything that cancels the pending call (a new game,
        // a loaded one) ends the wait too.
        AwaitingTable = true;
        return true;
    }
    DiceFaces faces{};
    for (int d = 1; d <= DiceCount; ++d)
        faces[d] = Dice[d].Face;
    const std::vector<PerfectChoice> ranked = RankChoices(*table, sheet, RollCount, faces);
    if (ranked.empty())
        return false;   // a sheet no game can reach (an edited saved game)
    const PerfectChoice& best = ranked.front();
    if (best.Score)
        return ScoreLine(best.Line);
    DiceSet roll = 0;
    for (int d = 1; d <= DiceCount; ++d)
        if (best.ReRoll[d])
            roll = static_cast<DiceSet>(roll | (1u << d));
    SelectAndReRoll(roll);
    return true;
}

void GameState::PerfectTableReady()
{
    if (!AwaitingTable)
        return;
    AwaitingTable = false;
    if (Game >= 1 && RollCount >= 1 && ComputerToMove() && !DiceRolling())
        ComputerPlay();
}

// ---------------------------------------------------------------- saved games

void GameState::ResumeSeries(int16 players, int16 games, int16 current, int16 game, int16 turn,
                             const std::vector<TPlayerData*>& table)
{
    CancelDelayedCall();
    NumberOfPlayers = 0;
    for (int i = 0; i <= MaxPlayers; ++i)
        Players[i] = PlayerEntry{};
    for (int i = 0; i < players && i < MaxPlayers && i < static_cast<int>(table.size()); ++i) {
        Players[i + 1].Player = table[i];
        ++NumberOfPlayers;
    }
    NumberOfGames = games;
    CurrentPlayer = current;
    Game = game;
    Turn = turn;
    Decisions.clear();   // a saved game keeps no decisions
    Commands.PrintSheets = NumberOfPlayers > 0;
    FillPlayerList();
    TakeSummarySnapshot();
    ClearDice();
    Commands.SaveGame = true;
    // A game saved in the pause after an entry holds that entry already: the turn
    // was played, so the game goes on with the next one instead of a second entry.
    int16 filled = 0;
    if (ScoreSheet* sheet = CurrentSheet())
        for (int16 e : sheet->Entries)
            filled = static_cast<int16>(filled + (e != EmptyEntry));
    if (Game >= 1 && Game <= NumberOfGames && filled >= Turn)
        NextTurn();
    else
        StartRoll();
}
