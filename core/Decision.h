#pragma once
#include <array>
#include <vector>

#include "core/PlayerData.h"
#include "core/Rules.h"

// One decision of a person after a roll, as the game recorded it while it was played:
// the situation before it (whose turn, the sheet, the rolls made, the dice) and what
// the person did with it, rolling dice again or entering a line.
struct Decision {
    const TPlayerData* Player = nullptr;   // owned by the roster; valid to the end
    int16 Game = 0;                        // 1..6
    int16 Turn = 0;                        // 1..13
    int16 RollCount = 0;                   // rolls made in the turn before it, 1..3
    ScoreSheet Sheet;                      // the sheet as it stood before it
    DiceFaces Faces{};                     // dice 1..5 at rest
    int16 Line = -1;                       // the line entered; -1: dice were rolled again
    std::array<bool, 6> ReRoll{};          // dice 1..5 rolled again (when Line is -1)

    bool Scored() const { return Line >= 0; }
};

// The decisions of every game of the series in play (a new series, or a saved game
// loaded, starts with none).
using DecisionList = std::vector<Decision>;
