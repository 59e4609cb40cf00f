#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/PlayerData.h"

// A counter of a player's statistics and its key in the player file.
struct StatField {
    const char* Key;
    int16 TPlayerData::*Short = nullptr;   // one of the two is set
    int32 TPlayerData::*Long = nullptr;

    int32 Get(const TPlayerData& p) const { return Short ? p.*Short : p.*Long; }
    // A 16-bit counter keeps the low 16 bits of v.
    void Set(TPlayerData& p, int32 v) const
    {
        if (Short)
            p.*Short = static_cast<int16>(v);
        else
            p.*Long = v;
    }
};

// The thirteen counters, in the order a player's section of the file holds them.
inline const std::array<StatField, 13> StatFields = {{
    {"Games", &TPlayerData::Games},
    {"TotalGameScores", nullptr, &TPlayerData::TotalGameScores},
    {"TotalBonus", nullptr, &TPlayerData::TotalBonus},
    {"HighGameNoBonus", &TPlayerData::HighGameNoBonus},
    {"HighGameBonus", &TPlayerData::HighGameBonus},
    {"LowGame", &TPlayerData::LowGame},
    {"UpperBonuses", &TPlayerData::UpperBonuses},
    {"ThreeOfAKinds", &TPlayerData::ThreeOfAKinds},
    {"FourOfAKinds", &TPlayerData::FourOfAKinds},
    {"FullHouses", &TPlayerData::FullHouses},
    {"SmStraights", &TPlayerData::SmStraights},
    {"LgStraights", &TPlayerData::LgStraights},
    {"Quinrols", &TPlayerData::Quinrols},
}};

// Adds game g (1..6) of the player's sheets to the counters (no saving; the roster
// saves). The first game after a clearing sets the high and low marks outright.
void AddGameToStats(TPlayerData& p, int16 g);
// Every counter 0; name, flags and sheets untouched.
void ZeroStats(TPlayerData& p);

// Display texts of a player's statistics; with no game every figure but Games is "N/A".
struct PlayerStatsView {
    std::string Games, AvgNoBonus, AvgBonus, HighNoBonus, HighBonus, LowScore;
    std::string PercentUpperBonus, Percent3OfAKind, Percent4OfAKind, PercentFullHouse,
        PercentSmStraight, PercentLgStraight, PercentQuinrol;
};
// The thirteen figures of the statistics window, top to bottom: the name of the
// window's label that shows it and its text in the view.
struct StatFigure {
    const char* Name;
    std::string PlayerStatsView::*Text;
};
inline const std::array<StatFigure, 13> StatFigures = {{
    {"Games", &PlayerStatsView::Games},
    {"AvgNoBonus", &PlayerStatsView::AvgNoBonus},
    {"AvgBonus", &PlayerStatsView::AvgBonus},
    {"HighNoBonus", &PlayerStatsView::HighNoBonus},
    {"HighBonus", &PlayerStatsView::HighBonus},
    {"LowScore", &PlayerStatsView::LowScore},
    {"PercentUpperBonus", &PlayerStatsView::PercentUpperBonus},
    {"Percent3OfAKind", &PlayerStatsView::Percent3OfAKind},
    {"Percent4OfAKind", &PlayerStatsView::Percent4OfAKind},
    {"PercentFullHouse", &PlayerStatsView::PercentFullHouse},
    {"PercentSmStraight", &PlayerStatsView::PercentSmStraight},
    {"PercentLgStraight", &PlayerStatsView::PercentLgStraight},
    {"PercentQuinrol", &PlayerStatsView::PercentQuinrol},
}};
// decimalSeparator: that of the user's locale, "." by default.
PlayerStatsView MakeStatsView(const TPlayerData& p, char decimalSeparator = '.');
// "##0.00" of numerator / denominator (denominator not 0): at least one digit before
// the separator, exactly two after it, no thousands separator; rounded exactly on the
// decimal value, a half away from zero (1/8 reads 0.13).
std::string FormatTwoDecimals(std::int64_t numerator, std::int64_t denominator, char decimalSeparator = '.');
