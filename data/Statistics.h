#pragma once
#include <cstdint>
#include <string>

#include "core/PlayerData.h"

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
// decimalSeparator: that of the user's locale, "." by default.
PlayerStatsView MakeStatsView(const TPlayerData& p, char decimalSeparator = '.');
// "##0.00" of numerator / denominator (denominator not 0): at least one digit before
// the separator, exactly two after it, no thousands separator; rounded exactly on the
// decimal value, a half away from zero (1/8 reads 0.13).
std::string FormatTwoDecimals(std::int64_t numerator, std::int64_t denominator, char decimalSeparator = '.');
