#include "core/Combination.h"

#include <cmath>
#include <cstdint>

#include "core/Error.h"

int16 Min(int16 a, int16 b) { return a < b ? a : b; }
int16 Max(int16 a, int16 b) { return a > b ? a : b; }

int16 Factorial(int16 n)
{
    int16 r = 1;
    for (int16 i = 2; i <= n; ++i)
        r = static_cast<int16>(r * i);
    return r;
}

double Power(double x, double y) { return std::exp(y * std::log(x)); }

namespace {

// Counts are formed as products first and then divided step by step; the
// intermediate products of the combinations the estimators build stay far inside
// 32 bits, and 64 bits leave room for any other combination of at most five dice.
using Count = std::int64_t;

constexpr int MaxDice = 5;

constexpr Count FactorialOf(int n)
{
    Count r = 1;
    for (int i = 2; i <= n; ++i)
        r *= i;
    return r;
}

// Walks the extra-dice vectors and, for each, the partitions of the free dice,
// summing the outcome counts of the pattern. Everything lives on the stack.
struct Counter {
    const TCombination& c;
    int groups;          // K
    int freeFaces;       // 6 - K: faces not reserved by a group
    Count dice;          // n!
    int size[6];         // B_i = GroupSize[i] + E_i
    int parts[7];        // F_1 >= F_2 >= ... of the free dice
    Count total = 0;

    // One term: products first, then the integer divisions in a fixed order
    // (runs of equal parts, then the groups, then the parts). Dividing by 1! is
    // skipped: it changes nothing.
    void AddTerm(int p)
    {
        Count count = 1;
        for (int i = 1; i <= groups; ++i)
            if (size[i] > 0)
                count *= c.FaceChoices[i];
        for (int k = 0; k < p; ++k)
            count *= freeFaces - k;
        count *= dice;
        for (int j = 0; j < p;) {
            int run = 1;
            while (j + run < p && parts[j + run] == parts[j])
                ++run;
            if (run > 1)
                count /= FactorialOf(run);
            j += run;
        }
        for (int i = 1; i <= groups; ++i)
            if (size[i] > 1)
                count /= FactorialOf(size[i]);
        for (int j = 0; j < p; ++j)
            if (parts[j] > 1)
                count /= FactorialOf(parts[j]);
        total += count;
    }

    // Non-increasing parts, each at most maxPart, no more than freeFaces parts.
    void Partitions(int left, int maxPart, int p)
    {
        if (left == 0) {
            AddTerm(p);
            return;
        }
        if (p == freeFaces)
            return;
        for (int part = left < maxPart ? left : maxPart; part >= 1; --part) {
            parts[p] = part;
            Partitions(left - part, part, p + 1);
        }
    }

    void ExtraDice(int group, int left)
    {
        if (group > groups) {
            Partitions(left, left, 0);
            return;
        }
        const int base = c.GroupSize[group];
        const int most = c.AtLeast ? left : 0;
        for (int e = 0; e <= most; ++e) {
            size[group] = base + e;
            ExtraDice(group + 1, left - e);
        }
    }
};

} // namespace

double TCombination::Probability()
{
    if (NumGroups < 0 || NumGroups > 5 || NumDice < 0 || NumDice > MaxDice)
        throw QuinrolError(Message(MessageId::InvalidCombination));
    for (int i = NumGroups + 1; i <= 5; ++i)
        GroupSize[i] = 0;
    int rem = NumDice;
    for (int i = 1; i <= NumGroups; ++i)
        rem -= GroupSize[i];
    if (rem < 0)
        throw QuinrolError(Message(MessageId::TooManyDice));

    Counter counter{*this, NumGroups, 6 - NumGroups, FactorialOf(NumDice), {}, {}};
    counter.ExtraDice(1, rem);
    return static_cast<double>(counter.total) / Power(6, NumDice);
}

double FaceChance(int16 need, int16 n, bool twoRolls, int16 turn)
{
    if (need > n)
        return 0.0;
    if (need == 0 || turn == 13)
        return 1.0;
    TCombination c;
    c.NumDice = n;
    c.AtLeast = true;
    c.NumGroups = 1;
    c.GroupSize[1] = need;
    c.FaceChoices[1] = 1;
    double r = c.Probability();
    if (twoRolls) {
        c.AtLeast = false;
        for (int16 i = 0; i < need; ++i) {
            c.GroupSize[1] = i;
            r += c.Probability() * FaceChance(static_cast<int16>(need - i), static_cast<int16>(n - i), false, turn);
        }
    }
    return r;
}

double KindChance(int16 k, int16 have, bool twoRolls)
{
    if (have >= k)
        return 1.0;
    TCombination c;
    c.NumDice = static_cast<int16>(5 - have);
    c.AtLeast = true;
    c.NumGroups = 1;
    c.GroupSize[1] = static_cast<int16>(k - have);
    c.FaceChoices[1] = 1;
    double r = c.Probability();
    if (5 - have >= k) {
        c.GroupSize[1] = k;
        c.FaceChoices[1] = 5;
        r += c.Probability();
    }
    if (twoRolls) {
        c.AtLeast = false;
        c.FaceChoices[1] = 1;
        for (int16 i = 0; i < k - have; ++i) {
            c.GroupSize[1] = i;
            c.NumGroups = 2;
            c.FaceChoices[2] = 5;
            double s = 0.0;
            if (have + i <= 2) {
                // Another face shows j dice and overtakes the kept one; j = k was
                // counted with the first roll and is only taken out here.
                const int16 top = Min(k, static_cast<int16>(5 - have - i));
                for (int16 j = static_cast<int16>(have + i + 1); j <= top; ++j) {
                    c.GroupSize[2] = j;
                    const double p = c.Probability();
                    if (j < k)
                        r += p * KindChance(k, j, false);
                    s += p;
                }
            }
            c.NumGroups = 1;
            r += (c.Probability() - s) * KindChance(k, static_cast<int16>(have + i), false);
        }
    }
    return r;
}

double FullHouseChance(int16 have, bool twoPairs, bool twoRolls)
{
    TCombination c;
    if (twoPairs) {
        c.NumDice = 1;
        c.AtLeast = true;
        c.NumGroups = 1;
        c.GroupSize[1] = 1;
        c.FaceChoices[1] = 2;
        double r = c.Probability();
        if (twoRolls) {
            // The empty group reserves a single face, so this is 5/6.
            c.GroupSize[1] = 0;
            c.AtLeast = false;
            r += c.Probability() * FullHouseChance(have, true, false);
        }
        return r;
    }

    double r = 0.0;
    c.NumDice = static_cast<int16>(5 - have);
    c.AtLeast = false;
    c.NumGroups = 2;
    c.FaceChoices[1] = 1;
    c.FaceChoices[2] = 5;
    for (int16 j = 2; j <= Min(static_cast<int16>(5 - have), 3); ++j) {
        c.GroupSize[1] = static_cast<int16>(5 - have - j);
        c.GroupSize[2] = j;
        r += c.Probability();
    }
    if (twoRolls) {
        for (int g = 2; g <= 5; ++g) {
            c.GroupSize[g] = 1;
            c.FaceChoices[g] = static_cast<int16>(7 - g);
        }
        // The first roll brings i more of the kept face and all other dice differ.
        for (int16 i = 0; i <= 5 - have; ++i) {
            c.NumGroups = static_cast<int16>(6 - have - i);
            c.GroupSize[1] = i;
            r += c.Probability() / Factorial(static_cast<int16>(c.NumGroups - 1))
                 * FullHouseChance(Min(static_cast<int16>(have + i), 3), false, false);
        }
        if (have == 1) {
            // The last count above had one group, so groups 2..5 are empty now and
            // groups 3 and 4 stay empty here.
            c.GroupSize[1] = 0;
            for (int16 j = 2; j <= 4; ++j) {
                c.NumGroups = static_cast<int16>(6 - j);
                c.GroupSize[2] = j;
                r += c.Probability() * FullHouseChance(Min(j, 3), false, false);
            }
        }
        if (have < 3) {
            c.NumGroups = 3;
            c.GroupSize[2] = 2;
            for (int16 i = 0; i <= 2 - have; ++i) {
                c.GroupSize[1] = i;
                c.GroupSize[3] = static_cast<int16>(3 - have - i);
                r += c.Probability() * FullHouseChance(2, true, false);
            }
        }
    }
    return r;
}

namespace {

// Probability that n dice show exactly i distinct faces out of `need` given faces
// (each counted once however many dice show it), exact by inclusion-exclusion:
// choose the i faces, let the dice fall on those i and the 6 - need other faces,
// and take out the outcomes that miss one of the chosen i.
double ExactlyDistinct(int n, int need, int i)
{
    auto power = [](Count base, int e) {
        Count r = 1;
        for (int k = 0; k < e; ++k)
            r *= base;
        return r;
    };
    auto choose = [](int a, int b) {
        Count r = 1;
        for (int k = 1; k <= b; ++k)
            r = r * (a - b + k) / k;
        return r;
    };
    Count hits = 0;
    for (int k = 0; k <= i; ++k) {
        const Count term = choose(i, k) * power(6 - need + i - k, n);
        hits += (k % 2 == 0) ? term : -term;
    }
    return static_cast<double>(choose(need, i) * hits) / static_cast<double>(power(6, n));
}

} // namespace

double StraightChance(int16 n, int16 need, int16 ways, bool twoRolls)
{
    TCombination c;
    c.NumDice = n;
    c.AtLeast = true;
    c.NumGroups = need;
    for (int g = 1; g <= n; ++g) {
        c.GroupSize[g] = 1;
        c.FaceChoices[g] = 1;
    }
    double r = c.Probability();
    if (twoRolls) {
        c.AtLeast = false;
        for (int g = 1; g <= n; ++g)
            c.GroupSize[g] = 0;
        // w(i): the first of the two rolls brings exactly i of the missing faces,
        // which are kept while the other n - i dice are rolled once more. The
        // weights are exact fractions of the 6^n outcomes.
        for (int16 i = 0; i < need; ++i)
            r += ExactlyDistinct(n, need, i)
                 * StraightChance(static_cast<int16>(n - i), static_cast<int16>(need - i), 1, false);
    }
    r = ways * r;
    if (need < n && ways > 1)
        r -= (ways - 1) * StraightChance(n, n, 1, twoRolls);
    return r;
}
