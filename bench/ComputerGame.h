#pragma once
#include <random>
#include <vector>

#include "core/ComputerPlayer.h"
#include "core/Rules.h"

// A plain dice loop around AnalyseRoll and ComputerPlay: one computer player's
// game of thirteen turns, without the game state and its timer.
struct LoopActions : ComputerActions {
    ScoreSheet& Sheet;
    const DiceTally* Tally = nullptr;
    bool Scored = false;
    DiceSet ReRoll = 0;
    explicit LoopActions(ScoreSheet& sheet) : Sheet(sheet) {}
    bool ScoreLine(int line) override
    {
        if (LineFilled(Sheet, line))
            return false;
        Sheet.Entries[line] = DiceScore(*Tally, Sheet, line, true);
        Scored = true;
        return true;
    }
    void SelectAndReRoll(DiceSet dice) override { ReRoll = dice; }
};

// One roll as the computer saw it, for replaying the analysis.
struct Situation {
    ScoreSheet Sheet;
    DiceFaces Dice;
    int16 Turn;
    int16 RollCount;
};

inline void PlayLoopGame(std::mt19937& rng, ScoreSheet& sheet, std::vector<Situation>* seen = nullptr)
{
    std::uniform_int_distribution<int> face(1, 6);
    sheet.Clear();
    DiceTally t;
    for (int16 turn = 1; turn <= 13; ++turn) {
        DiceFaces dice{};
        DiceSet roll = AllDice;
        LoopActions act(sheet);
        act.Tally = &t;
        for (int16 rollCount = 1; rollCount <= 3 && !act.Scored; ++rollCount) {
            for (int d = 1; d <= 5; ++d)
                if (InSet(roll, d))
                    dice[d] = static_cast<int16>(face(rng));
            if (seen)
                seen->push_back({sheet, dice, turn, rollCount});
            AnalyseRoll(t, dice, sheet, turn, rollCount, nullptr);
            act.ReRoll = 0;
            ComputerPlay(t, sheet, rollCount, turn, act);
            roll = act.ReRoll;
        }
    }
}
