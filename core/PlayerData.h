#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Limits.h"
#include "core/Message.h"
#include "core/ScoreSheet.h"

constexpr int MaxNameLength = 50;
inline const std::string ComputerSuffix = " (C)";

// How a computer player plays.
enum class ComputerLevel : std::uint8_t {
    Beginner,   // the rules with a beginner's mistakes
    Rules,      // the computer player's rules
    Perfect,    // the best expected score, by the perfect-play table
    ToWin,      // the best chance to finish ahead of the others
};
// "Beginner", "By the rules", "Perfectly", "To win".
Message LevelName(ComputerLevel level);

// One player known to the program. Names are held as UTF-8; the files store them as
// Windows-1252 bytes, so every name in use fits in that code page.
class TPlayerData {
public:
    std::string Name;
    bool Computer = false;
    ComputerLevel Level = ComputerLevel::Rules;   // of a computer player; a person's is Rules
    bool Active = false;
    int16 Games = 0;
    int16 HighGameNoBonus = 0;
    int16 HighGameBonus = 0;
    int16 LowGame = 0;
    int32 TotalGameScores = 0;
    int32 TotalBonus = 0;
    int16 UpperBonuses = 0;
    int16 ThreeOfAKinds = 0;
    int16 FourOfAKinds = 0;
    int16 FullHouses = 0;
    int16 SmStraights = 0;
    int16 LgStraights = 0;
    int16 Quinrols = 0;
    std::array<ScoreSheet, MaxGames + 1> Sheets;   // games 1..MaxGames; entry 0 is never used

    // A computer player who plays by the perfect-play table (perfectly or to win).
    bool UsesTable() const { return Computer && (Level == ComputerLevel::Perfect || Level == ComputerLevel::ToWin); }
    // The name as lists show it: a computer player's level after it ("Hal (C) – To win"),
    // unless he plays by the rules, as computer players always did.
    Message ListedName() const;

    void ResetSheets();
    // g is a game number 1..6, n a count of games.
    int16 UpperSum(int16 g) const;
    int16 UpperBonus(int16 g) const;
    int16 UpperTotal(int16 g) const;
    int16 LowerSum(int16 g) const;
    int16 GameTotalNoBonus(int16 g) const;
    int16 GameTotal(int16 g) const;
    int16 SeriesTotalNoBonus(int16 n) const;
    int16 SeriesBonus(int16 n) const;
    int16 SeriesTotal(int16 n) const;
};

// Cuts a UTF-8 name to at most 50 characters.
std::string CutName(const std::string& name);
