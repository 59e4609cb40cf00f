#pragma once
#include <array>
#include <cstdint>

using int16 = std::int16_t;
using int32 = std::int32_t;

constexpr int16 EmptyEntry = -1;

// One player's column for one game: thirteen line entries (-1 = empty) and the
// Quinrol bonus points of that game.
struct ScoreSheet {
    std::array<int16, 13> Entries;
    int16 QuinrolBonus = 0;

    ScoreSheet() { Clear(); }
    void Clear()
    {
        Entries.fill(EmptyEntry);
        QuinrolBonus = 0;
    }
    bool operator==(const ScoreSheet&) const = default;
};

// Totals of one sheet, in 16-bit arithmetic as on the sheet itself.
int16 UpperSum(const ScoreSheet& s);
int16 UpperBonus(const ScoreSheet& s);   // 35 at 63 or more
int16 UpperTotal(const ScoreSheet& s);
int16 LowerSum(const ScoreSheet& s);
int16 GameTotalNoBonus(const ScoreSheet& s);
int16 GameTotal(const ScoreSheet& s);
