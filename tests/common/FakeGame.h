#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"

// The manual clock: remembers the one pending delayed call; the test fires it.
struct ManualTimer : DelayTimer {
    bool Armed = false;
    int Ms = 0;
    void Start(int ms) override { Armed = true; Ms = ms; }
    void Stop() override { Armed = false; }
};

struct RecordingSound : SoundOutput {
    std::vector<SoundKind> Played;
    void Play(SoundKind kind) override { Played.push_back(kind); }
};

struct CountingRecorder : GameRecorder {
    std::vector<std::pair<TPlayerData*, int>> Calls;
    void RecordGame(TPlayerData& player, int16 game) override { Calls.emplace_back(&player, game); }
};

struct FakeView : GameView {
    GameState* State = nullptr;
    std::vector<Message> SummaryCaptions;   // one per modal showing
    int GamesRecorded = 0;
    void ShowSummaryModal() override { SummaryCaptions.push_back(State->SummaryCaption()); }
    void GameRecorded() override { ++GamesRecorded; }
};

// What the Start New Game dialog would hand back: the games and the players.
struct ChosenPlayers {
    int16 Games = 1;
    std::vector<TPlayerData*> Active;
};

// Dice that come to rest on the faces a test lines up, one die after another; the
// pace and the animation frames, and every die once the line is used up, draw from
// seeded dice as in play.
struct ScriptedDice : DiceSource {
    SeededDice Play{12345};
    std::deque<int16> Faces;
    void Then(const std::vector<int16>& faces) { Faces.insert(Faces.end(), faces.begin(), faces.end()); }
    int Random(int n) override { return Play.Random(n); }
    int16 RestingFace(int die, int spread) override
    {
        if (Faces.empty())
            return Play.RestingFace(die, spread);
        const int16 face = Faces.front();
        Faces.pop_front();
        return face;
    }
};

// A game state wired to fakes, with players the fixture owns.
struct FakeGame {
    GameState S;
    ManualTimer Timer;
    RecordingSound Sound;
    CountingRecorder Recorder;
    FakeView View;
    ChosenPlayers Dialog;
    ScriptedDice Rolls;   // in use once Roll has been called
    GameOptions Options;
    HiddenFlags Flags;
    std::vector<std::unique_ptr<TPlayerData>> Records;

    FakeGame()
    {
        View.State = &S;
        S.SetView(&View);
        S.SetTimer(&Timer);
        S.SetSound(&Sound);
        S.SetRecorder(&Recorder);
        S.SetOptions(&Options);
        S.SetFlags(&Flags);
        S.Seed(12345);
    }

    TPlayerData* Add(const std::string& name, bool computer = false)
    {
        Records.push_back(std::make_unique<TPlayerData>());
        Records.back()->Name = name;
        Records.back()->Computer = computer;
        Dialog.Active.push_back(Records.back().get());
        return Records.back().get();
    }

    // New Game with the players added so far, as the dialog's OK does it.
    void Start(int16 games)
    {
        Dialog.Games = games;
        S.PrepareNewGame();
        S.StartSeries(NewGameChoice{Dialog.Games, Dialog.Active});
    }

    // Fires pending calls until `until` holds or nothing is pending; false on running out.
    template <class Pred>
    bool Run(Pred until, int maxSteps = 1000000)
    {
        for (int i = 0; i < maxSteps; ++i) {
            if (until())
                return true;
            if (!Timer.Armed)
                return until();
            Timer.Armed = false;
            S.TimerFired();
        }
        return false;
    }
    bool RunToRest()
    {
        return Run([] { return false; });
    }
    // The player to move, a person, rolls: the dice that roll come to rest on `faces`,
    // in die order, and the roll runs to its end as in play.
    void Roll(const std::vector<int16>& faces)
    {
        Rolls.Then(faces);
        S.UseDice(&Rolls);
        S.RollButtonClick();
        FinishRoll();
    }
    // Lets a roll finish: the dice are at rest and EndRoll has run.
    void FinishRoll()
    {
        Run([this] { return S.PendingCall() != TimedOp::RollNext && S.PendingCall() != TimedOp::EndRoll; });
    }
};
