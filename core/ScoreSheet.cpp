/*
 * Derives every total from the entries on each call, skipping empty lines because their -1 would
 * lower the sum.
 */
#include "core/ScoreSheet.h"

int16 UpperSum(const ScoreSheet& s)
{
    int16 sum = 0;
    for (int line = 0; line <= 5; ++line)
        if (s.Entries[line] != EmptyEntry)
            sum = static_cast<int16>(sum + s.Entries[line]);
    return sum;
}

int16 UpperBonus(const ScoreSheet& s) { return UpperSum(s) >= 63 ? 35 : 0; }

int16 UpperTotal(const ScoreSheet& s) { return static_cast<int16>(UpperSum(s) + UpperBonus(s)); }

int16 LowerSum(const ScoreSheet& s)
{
    int16 sum = 0;
    for (int line = 6; line <= 12; ++line)
        if (s.Entries[line] != EmptyEntry)
            sum = static_cast<int16>(sum + s.Entries[line]);
    return sum;
}

// Includes the 35 points of the upper section; the bonus left out is QuinrolBonus, which GameTotal
// adds.
int16 GameTotalNoBonus(const ScoreSheet& s) { return static_cast<int16>(UpperTotal(s) + LowerSum(s)); }

int16 GameTotal(const ScoreSheet& s) { return static_cast<int16>(GameTotalNoBonus(s) + s.QuinrolBonus); }
