/*
 * Gathers a player's results game by game and turns them into display text. AddGameToStats raises
 * the counters in TPlayerData, and MakeStatsView later divides them by Games. The averages and
 * percentages pass through FormatTwoDecimals, which works in integers, so no floating-point error
 * reaches the text.
 */
#include "data/Statistics.h"

#include <array>

#include "core/Rules.h"

void AddGameToStats(TPlayerData& p, int16 g)
{
    const int16 t = p.GameTotalNoBonus(g);
    const int16 b = p.Sheets.at(g).QuinrolBonus;
    const auto withBonus = static_cast<int16>(t + b);
    p.Games = static_cast<int16>(p.Games + 1);
    // Added as unsigned, where overflow wraps around instead of being undefined behaviour.
    p.TotalGameScores = static_cast<int32>(static_cast<std::uint32_t>(p.TotalGameScores) + static_cast<std::uint32_t>(t));
    p.TotalBonus = static_cast<int32>(static_cast<std::uint32_t>(p.TotalBonus) + static_cast<std::uint32_t>(b));
    // Games already includes this game, so 1 means there are no earlier marks to compare with; a
    // cleared LowGame of 0 would otherwise stay the minimum.
    if (p.Games == 1) {
        p.LowGame = withBonus;
        p.HighGameNoBonus = t;
        p.HighGameBonus = withBonus;
    } else {
        if (withBonus < p.LowGame)
            p.LowGame = withBonus;
        if (t > p.HighGameNoBonus)
            p.HighGameNoBonus = t;
        if (withBonus > p.HighGameBonus)
            p.HighGameBonus = withBonus;
    }
    if (p.UpperBonus(g) > 0)
        p.UpperBonuses = static_cast<int16>(p.UpperBonuses + 1);
    const ScoreSheet& s = p.Sheets[g];
    // In the order of the score lines, since line - ThreeOfAKind is the index: ThreeOfAKind itself
    // takes counter 0. A line entered as 0 raises nothing.
    const std::array<int16*, 6> counters = {&p.ThreeOfAKinds, &p.FourOfAKinds, &p.FullHouses,
                                            &p.SmStraights, &p.LgStraights, &p.Quinrols};
    for (int line = ThreeOfAKind; line <= QuinrolLine; ++line)
        if (s.Entries[line] > 0)
            *counters[line - ThreeOfAKind] = static_cast<int16>(*counters[line - ThreeOfAKind] + 1);
}

void ZeroStats(TPlayerData& p)
{
    for (const StatField& field : StatFields)
        field.Set(p, 0);
}

std::string FormatTwoDecimals(std::int64_t numerator, std::int64_t denominator, char decimalSeparator)
{
    // Hundredths, rounded on the magnitude: (2|n|*100 + d) / 2d.
    bool negative = (numerator < 0) != (denominator < 0);
    // Subtracting from an unsigned 0 gives the magnitude even of the lowest int64, which has no
    // positive counterpart.
    const std::uint64_t n = numerator < 0 ? 0 - static_cast<std::uint64_t>(numerator) : static_cast<std::uint64_t>(numerator);
    const std::uint64_t d = denominator < 0 ? 0 - static_cast<std::uint64_t>(denominator) : static_cast<std::uint64_t>(denominator);
    // For 1/8 this is (200 + 8) / 16 = 13, shown as 0.13.
    const std::uint64_t hundredths = (2 * n * 100 + d) / (2 * d);
    // -1/1000 rounds to 0 and would otherwise read "-0.00".
    if (hundredths == 0)
        negative = false;
    // Appended piece by piece: g++ 12's optimiser warns (-Wrestrict) on a literal put
    // before a string.
    std::string text = negative ? "-" : "";
    text += std::to_string(hundredths / 100);
    text += decimalSeparator;
    // 205 hundredths give 2, the separator, then "0" and "5".
    if (hundredths % 100 < 10)
        text += '0';
    text += std::to_string(hundredths % 100);
    return text;
}

PlayerStatsView MakeStatsView(const TPlayerData& p, char sep)
{
    PlayerStatsView v;
    v.Games = std::to_string(p.Games);
    // Returns before Games could serve as a zero denominator.
    if (p.Games == 0) {
        for (const StatFigure& figure : StatFigures)
            if (figure.Text != &PlayerStatsView::Games)
                v.*figure.Text = "N/A";
        return v;
    }
    const std::int64_t games = p.Games;
    // 1 of 3 games gives 100 / 3, so "33.33%".
    const auto percent = [&](int16 count) { return FormatTwoDecimals(std::int64_t{count} * 100, games, sep) + "%"; };
    v.AvgNoBonus = FormatTwoDecimals(p.TotalGameScores, games, sep);
    v.AvgBonus = FormatTwoDecimals(std::int64_t{p.TotalGameScores} + p.TotalBonus, games, sep);
    v.HighNoBonus = std::to_string(p.HighGameNoBonus);
    v.HighBonus = std::to_string(p.HighGameBonus);
    v.LowScore = std::to_string(p.LowGame);
    v.PercentUpperBonus = percent(p.UpperBonuses);
    v.Percent3OfAKind = percent(p.ThreeOfAKinds);
    v.Percent4OfAKind = percent(p.FourOfAKinds);
    v.PercentFullHouse = percent(p.FullHouses);
    v.PercentSmStraight = percent(p.SmStraights);
    v.PercentLgStraight = percent(p.LgStraights);
    v.PercentQuinrol = percent(p.Quinrols);
    return v;
}
