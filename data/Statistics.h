#pragma once
#include <string>

#include "core/PlayerData.h"

// Adds game g of the player's sheets to the counters (no saving; the roster saves).
void AddGameToStats(TPlayerData& p, int16 g);
void ZeroStats(TPlayerData& p);

// Display texts of a player's statistics.
struct PlayerStatsView {
    std::string Games, AvgNoBonus, AvgBonus, HighNoBonus, HighBonus, LowScore;
    std::string PercentUpperBonus, Percent3OfAKind, Percent4OfAKind, PercentFullHouse,
        PercentSmStraight, PercentLgStraight, PercentQuinrol;
};
// decimalSeparator: that of the user's locale, "." by default.
PlayerStatsView MakeStatsView(const TPlayerData& p, char decimalSeparator = '.');
// "##0.00": the value rounded to two decimals, halves away from zero.
std::string FormatTwoDecimals(long double v, char decimalSeparator = '.');
