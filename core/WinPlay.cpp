#include "core/WinPlay.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <span>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <unordered_map>

#include "core/Limits.h"
#include "core/PerfectPlayDetail.h"

using namespace perfect_detail;

// How it is computed.
//
// A turn state is (filled lines, upper sum capped at 63, Quinrol holds 50), as in the
// perfect-play table; entering roll r on an empty line gains its points, the upper
// bonus when the upper sum reaches 63 with it, and the 100-point Quinrol bonus. A turn
// is solved for any value of its outcomes with the table's own two roll-stage passes:
// the value of every roll after the third roll is the best of its entries, and the
// passes give the value of every keep after the second and the first roll.
//
// The final of a perfect player is carried forward: from the start state, every state
// reachable holds the distribution of the points gained so far, and each turn moves
// it on by the outcomes of the turn under the table's best moves (kept dice, then the
// line). The chance to win of a player who plays to win is carried backward: with the
// final total F his chance is W(F) against the others, and the value of a state with
// total T so far is that of the turn whose outcomes are worth the value of the next
// state at T plus the gain, so each turn maximises the chance itself.

namespace {

constexpr int NoKeep = -1;

struct Key {
    int Mask = 0;
    int Upper = 0;     // capped at 63
    int Holds50 = 0;
    std::uint32_t Code() const { return static_cast<std::uint32_t>(Mask | (Upper << 13) | (Holds50 << 19)); }
    bool Full() const { return Mask == FullMask; }
    int Left() const { return LineCount - std::popcount(static_cast<unsigned>(Mask)); }
};

bool KeyOf(const ScoreSheet& sheet, Key& key)
{
    for (int line = 0; line < LineCount; ++line)
        if (LineFilled(sheet, line))
            key.Mask |= 1 << line;
    key.Holds50 = sheet.Entries[QuinrolLine] == 50 ? 1 : 0;
    key.Upper = std::clamp<int>(UpperSum(sheet), 0, UpperCap);
    return Layout().SumIndex[key.Mask & 63][key.Upper] >= 0;
}

double TableRemaining(const std::vector<double>& values, const Key& k)
{
    const StateLayout& layout = Layout();
    return values[layout.Offset[k.Mask * 2 + k.Holds50] + layout.SumIndex[k.Mask & 63][k.Upper]];
}

// The outcomes of entering each roll on each empty line of a state.
struct Entries {
    Key From;
    int Count = 0;
    std::array<int, LineCount> Line{};
    // [roll][i]: points gained, and the state after, for the i-th empty line
    std::array<std::array<std::int16_t, LineCount>, RollCount> Gain{};
    std::array<std::array<Key, LineCount>, RollCount> Next{};

    Entries(const Key& from, JokerRule rule) : From(from)
    {
        const RollScores& scores = Scores(rule);
        const int q = !(from.Mask & QuinrolBit) ? QuinrolEmpty : from.Holds50 ? QuinrolFifty : QuinrolZero;
        for (int line = 0; line < LineCount; ++line)
            if (!((from.Mask >> line) & 1))
                Line[Count++] = line;
        for (int r = 0; r < RollCount; ++r) {
            const int five = scores.FiveFace[r];
            const int faceFilled = five && ((from.Mask >> (five - 1)) & 1);
            const auto& points = scores.Points[q][faceFilled][r];
            for (int i = 0; i < Count; ++i) {
                const int line = Line[i];
                int gain = points[line] + scores.Bonus[q][r];
                Key next = from;
                next.Mask |= 1 << line;
                if (line <= Sixes) {
                    if (from.Upper < UpperCap && from.Upper + points[line] >= UpperCap)
                        gain += 35;
                    next.Upper = std::min(UpperCap, from.Upper + points[line]);
                }
                if (line == QuinrolLine && points[line] == 50)
                    next.Holds50 = 1;
                if ((next.Mask & 63) == 63)
                    next.Upper = UpperCap;   // the table no longer tells upper sums apart
                Gain[r][i] = static_cast<std::int16_t>(gain);
                Next[r][i] = next;
            }
        }
    }
};

// Keep values of one turn.
struct TurnStages {
    using Stage = std::array<double, KeepCount>;
    Stage Before3;   // keeps before the third roll; roll slots: the best entry
    Stage Before2;   // keeps before the second roll; roll slots: the best after it
    double Start = 0.0;

    double At(const Stage& a, int k) const { return a[k]; }

    // best[r]: the value of the best entry of roll r.
    explicit TurnStages(const std::array<double, RollCount>& best)
    {
        std::copy(best.begin(), best.end(), Before3.begin() + FirstRoll);
        ExpectationPass(Before3.data(), 1, 1);
        Before2 = Before3;
        BestKeepPass(Before2.data(), 1, 1);
        ExpectationPass(Before2.data(), 1, 1);
        Stage first = Before2;
        BestKeepPass(first.data(), 1, 1);
        ExpectationPass(first.data(), 1, 1);
        Start = first[0];
    }
};

// Every keep a roll allows, all five included.
const std::array<std::vector<std::int16_t>, RollCount>& SubKeeps()
{
    static const auto subs = [] {
        std::array<std::vector<std::int16_t>, RollCount> s;
        const KeepSpace& keeps = Keeps();
        for (int r = 0; r < RollCount; ++r) {
            const auto& c = keeps.Count[FirstRoll + r];
            std::array<std::uint8_t, 6> k{};
            const auto visit = [&](auto&& self, int f) -> void {
                if (f == 6) {
                    s[r].push_back(static_cast<std::int16_t>(keeps.IndexOf(k)));
                    return;
                }
                for (int n = c[f]; n >= 0; --n) {
                    k[f] = static_cast<std::uint8_t>(n);
                    self(self, f + 1);
                }
            };
            visit(visit, 0);   // all five first: of equal values, the entry is kept
        }
        return s;
    }();
    return subs;
}

// Mass on keeps rolled out: every die not kept shows each face with 1/6.
void RollOut(std::span<double> mass)
{
    const KeepSpace& keeps = Keeps();
    for (int k = 0; k < FirstRoll; ++k) {
        const double m = mass[k];
        if (m == 0.0)
            continue;
        mass[k] = 0.0;
        for (int f = 0; f < 6; ++f)
            mass[keeps.Add[k][f]] += m / 6.0;
    }
}

// Mass of every roll moved to the best keep the stage's values allow.
void KeepBest(std::vector<double>& mass, const TurnStages& t, const TurnStages::Stage& stage)
{
    std::vector<double> kept(KeepCount, 0.0);
    const auto& subs = SubKeeps();
    for (int r = 0; r < RollCount; ++r) {
        const double m = mass[FirstRoll + r];
        if (m == 0.0)
            continue;
        int best = subs[r][0];
        for (const std::int16_t k : subs[r])
            if (t.At(stage, k) > t.At(stage, best))
                best = k;
        kept[best] += m;
    }
    mass = kept;
}

// One outcome of a turn: the state after it and the points it gained.
struct Outcome {
    Key Next;
    int Gain = 0;
    double P = 0.0;
};

// The outcomes of the rest of a turn: from keep `keep` before roll `roll` (2 or 3), or
// from the start (keep none before roll 1), with the best moves by `best` (the value
// of every entry of every roll: best[r][i]).
std::vector<Outcome> TurnOutcomes(const Entries& e, const std::array<std::array<double, LineCount>, RollCount>& value,
                                  int keep, int roll)
{
    std::array<double, RollCount> best{};
    std::array<int, RollCount> line{};
    for (int r = 0; r < RollCount; ++r) {
        best[r] = -1e300;
        for (int i = 0; i < e.Count; ++i)
            if (value[r][i] > best[r]) {
                best[r] = value[r][i];
                line[r] = i;
            }
    }
    const TurnStages t(best);
    std::vector<double> mass(KeepCount, 0.0);
    mass[keep] = 1.0;
    for (; roll <= 3; ++roll) {
        RollOut(mass);
        if (roll < 3)
            KeepBest(mass, t, roll == 1 ? t.Before2 : t.Before3);
    }
    std::map<std::pair<std::uint32_t, int>, Outcome> merged;
    for (int r = 0; r < RollCount; ++r) {
        const double m = mass[FirstRoll + r];
        if (m == 0.0)
            continue;
        const Key& next = e.Next[r][line[r]];
        Outcome& o = merged[{next.Code(), e.Gain[r][line[r]]}];
        o.Next = next;
        o.Gain = e.Gain[r][line[r]];
        o.P += m;
    }
    std::vector<Outcome> out;
    out.reserve(merged.size());
    for (auto& [k, o] : merged)
        out.push_back(o);
    return out;
}

// The values of every entry under perfect play: points gained plus the table's
// expected points to come after it.
std::array<std::array<double, LineCount>, RollCount> PerfectValues(const Entries& e, const std::vector<double>& values)
{
    std::array<std::array<double, LineCount>, RollCount> v{};
    for (int r = 0; r < RollCount; ++r)
        for (int i = 0; i < e.Count; ++i)
            v[r][i] = e.Gain[r][i] + (e.Next[r][i].Full() ? 0.0 : TableRemaining(values, e.Next[r][i]));
    return v;
}

// ---------------------------------------------------------------- the variance of perfect play

// E[R^2] of the points R still to come under perfect play, for every turn state of the
// table, worked out backward as the table's values are (the moves are the table's).
struct Moments {
    const PerfectTable* Table = nullptr;
    const double* Data = nullptr;
    std::vector<double> Second;
};

std::mutex MomentsLock;
Moments TheMoments;
std::atomic<const double*> PreparedFor{nullptr};   // the table values TheMoments belongs to

Key KeyAt(int mask, int holds50, int sumIndex)
{
    Key k;
    k.Mask = mask;
    k.Holds50 = holds50;
    k.Upper = (mask & 63) == 63 ? UpperCap : Layout().Sums[mask & 63][sumIndex];
    return k;
}

double SecondMoment(const std::vector<double>& second, const Key& k)
{
    if (k.Full())
        return 0.0;
    const StateLayout& layout = Layout();
    return second[layout.Offset[k.Mask * 2 + k.Holds50] + layout.SumIndex[k.Mask & 63][k.Upper]];
}

// E[R^2] of one state, from those of the states after it.
double SolveMoment(const PerfectTable& table, const std::vector<double>& values, const std::vector<double>& second,
                   const Key& key)
{
    const KeepSpace& keeps = Keeps();
    const Entries e(key, table.Rule());
    const auto value = PerfectValues(e, values);
    std::array<double, KeepCount> a{}, s{};
    for (int r = 0; r < RollCount; ++r) {
        int bi = 0;
        for (int i = 1; i < e.Count; ++i)
            if (value[r][i] > value[r][bi])
                bi = i;
        const Key& next = e.Next[r][bi];
        const double g = e.Gain[r][bi];
        const double m = next.Full() ? 0.0 : TableRemaining(values, next);
        a[FirstRoll + r] = value[r][bi];
        s[FirstRoll + r] = g * g + 2 * g * m + SecondMoment(second, next);
    }
    // Three rolls: expectation, the best keep carrying its moment, and so on.
    for (int pass = 0; pass < 3; ++pass) {
        ExpectationPass(a.data(), 1, 1);
        ExpectationPass(s.data(), 1, 1);
        if (pass == 2)
            break;
        for (int k = 1; k < KeepCount; ++k)
            for (int f = 0; f < 6; ++f) {
                const int sub = keeps.Sub[k][f];
                if (sub >= 0 && a[sub] > a[k]) {
                    a[k] = a[sub];
                    s[k] = s[sub];
                }
            }
    }
    return s[0];
}

const std::vector<double>& SecondMoments(const PerfectTable& table, const std::atomic<bool>* stop = nullptr)
{
    std::lock_guard<std::mutex> hold(MomentsLock);
    const std::vector<double>& values = TableValues(table);
    if (TheMoments.Table == &table && TheMoments.Data == values.data())
        return TheMoments.Second;
    const StateLayout& layout = Layout();
    std::vector<double> second(layout.Total, 0.0);
    // A turn fills one line: the states of one number of filled lines are solved side
    // by side, from the fullest sheets back.
    std::vector<std::vector<int>> levels(LineCount);
    for (int mask = 0; mask < FullMask; ++mask)
        levels[std::popcount(static_cast<unsigned>(mask))].push_back(mask);
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int filled = LineCount - 1; filled >= 0; --filled) {
        if (stop && *stop)
            return TheMoments.Second;   // left as it was: nothing half done is kept
        const std::vector<int>& level = levels[filled];
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            for (std::size_t i = next++; i < level.size() && !(stop && *stop); i = next++) {
                const int mask = level[i];
                const int width = static_cast<int>(layout.Sums[mask & 63].size());
                for (int holds50 = 0; holds50 <= ((mask & QuinrolBit) ? 1 : 0); ++holds50)
                    for (int j = 0; j < width; ++j)
                        second[layout.Offset[mask * 2 + holds50] + j] =
                            SolveMoment(table, values, second, KeyAt(mask, holds50, j));
            }
        };
        std::vector<std::thread> pool;
        for (int w = 1; w < std::min<int>(threads, static_cast<int>(level.size())); ++w)
            pool.emplace_back(work);
        work();
        for (std::thread& th : pool)
            th.join();
    }
    if (stop && *stop)
        return TheMoments.Second;
    TheMoments.Table = &table;
    TheMoments.Data = values.data();
    TheMoments.Second = std::move(second);
    PreparedFor = values.data();
    return TheMoments.Second;
}

ScoreDistribution Normal(double mean, double variance)
{
    ScoreDistribution d;
    d.Exact = false;
    const double sd = std::sqrt(std::max(variance, 0.0));
    if (sd < 0.5) {
        d.Low = static_cast<int>(std::lround(mean));
        d.P = {1.0};
        return d;
    }
    d.Low = static_cast<int>(std::floor(mean - 6 * sd));
    const int high = static_cast<int>(std::ceil(mean + 6 * sd));
    double sum = 0.0;
    for (int x = d.Low; x <= high; ++x) {
        const double z = (x - mean) / sd;
        d.P.push_back(std::exp(-0.5 * z * z));
        sum += d.P.back();
    }
    for (double& p : d.P)
        p /= sum;
    return d;
}

// ---------------------------------------------------------------- a perfect player's final

// One turn of a perfect player from a state, as few figures: the state after it (its
// code) and the points it gains, with the chance of that pair.
struct Step {
    std::uint32_t Next = 0;
    std::int32_t Gain = 0;
    double P = 0.0;
};

Key KeyFromCode(std::uint32_t code)
{
    Key k;
    k.Mask = static_cast<int>(code & FullMask);
    k.Upper = static_cast<int>((code >> 13) & 63);
    k.Holds50 = static_cast<int>(code >> 19);
    return k;
}

// States from which the upper bonus can no longer be had, whatever their upper sum, are
// worth the same and go on alike: they are carried forward as one, with upper sum 0.
Key Canonical(Key k)
{
    if (k.Upper >= UpperCap)
        return k;
    int most = k.Upper;
    for (int line = 0; line <= Sixes; ++line)
        if (!((k.Mask >> line) & 1))
            most += 5 * (line + 1);
    if (most < UpperCap)
        k.Upper = 0;
    return k;
}

// The outcomes of a turn of perfect play from its start: the same moves as
// TurnOutcomes(e, PerfectValues(e, values), 0, 1), worked out without allocating.
void PerfectTurn(const Entries& e, const std::vector<double>& values, std::vector<Step>& out)
{
    std::array<double, RollCount> best{};
    std::array<int, RollCount> line{};
    // The states after a line differ only by the upper sum or the Quinrol line's 50:
    // their values are looked up once each.
    std::array<std::array<std::pair<std::uint32_t, double>, 8>, LineCount> seen{};
    std::array<int, LineCount> seenCount{};
    const auto remaining = [&](int i, const Key& next) {
        const std::uint32_t code = next.Code();
        auto& s = seen[i];
        for (int j = 0; j < seenCount[i]; ++j)
            if (s[j].first == code)
                return s[j].second;
        const double v = next.Full() ? 0.0 : TableRemaining(values, next);
        if (seenCount[i] < static_cast<int>(s.size()))
            s[seenCount[i]++] = {code, v};
        return v;
    };
    for (int r = 0; r < RollCount; ++r) {
        double b = -1e300;
        int at = 0;
        for (int i = 0; i < e.Count; ++i) {
            const double v = e.Gain[r][i] + remaining(i, e.Next[r][i]);
            if (v > b) {
                b = v;
                at = i;
            }
        }
        best[r] = b;
        line[r] = at;
    }
    const TurnStages t(best);
    const KeepSpace& keeps = Keeps();
    std::array<double, KeepCount> mass{};
    mass[0] = 1.0;
    const auto keepBest = [&](const TurnStages::Stage& stage) {
        // The best keep each keep allows, itself included (of equal values the larger).
        std::array<std::int16_t, KeepCount> arg{};
        for (int k = 0; k < KeepCount; ++k) {
            arg[k] = static_cast<std::int16_t>(k);
            for (int f = 0; f < 6; ++f) {
                const int sub = keeps.Sub[k][f];
                if (sub >= 0 && stage[arg[sub]] > stage[arg[k]])
                    arg[k] = arg[sub];
            }
        }
        std::array<double, KeepCount> kept{};
        for (int r = 0; r < RollCount; ++r)
            kept[arg[FirstRoll + r]] += mass[FirstRoll + r];
        mass = kept;
    };
    RollOut(mass);
    keepBest(t.Before2);
    RollOut(mass);
    keepBest(t.Before3);
    RollOut(mass);
    // Equal pairs of next state and gain are one outcome.
    std::array<std::pair<std::uint64_t, double>, RollCount> items{};
    int n = 0;
    for (int r = 0; r < RollCount; ++r) {
        const double m = mass[FirstRoll + r];
        if (m == 0.0)
            continue;
        const Key next = Canonical(e.Next[r][line[r]]);
        items[n++] = {(static_cast<std::uint64_t>(next.Code()) << 16) | static_cast<std::uint16_t>(e.Gain[r][line[r]]), m};
    }
    std::sort(items.begin(), items.begin() + n, [](const auto& a, const auto& b) { return a.first < b.first; });
    out.clear();
    for (int i = 0; i < n; ++i) {
        if (!out.empty() && items[i].first == ((static_cast<std::uint64_t>(out.back().Next) << 16) |
                                               static_cast<std::uint16_t>(out.back().Gain))) {
            out.back().P += items[i].second;
            continue;
        }
        out.push_back({static_cast<std::uint32_t>(items[i].first >> 16), static_cast<std::int32_t>(items[i].first & 0xffff),
                       items[i].second});
    }
}

// The points gained so far on the way to one state, as a distribution from Low; in
// single precision (Cell float) when a game's middle turns must be carried, which
// reach some sixty thousand states at once.
template <typename Cell>
struct Reached {
    Key State;
    int Low = 0;
    std::vector<Cell> P;
};

// Chances below this are dropped from the ends of the distributions carried in single
// precision (what they add up to is far below what a percentage shows).
template <typename Cell>
constexpr Cell Negligible = std::is_same_v<Cell, float> ? Cell(1e-12) : Cell(0);

// Runs work(t) for t = 0 .. count - 1 on as many threads.
template <typename Work>
void SideBySide(int count, const Work& work)
{
    std::vector<std::thread> pool;
    for (int t = 1; t < count; ++t)
        pool.emplace_back(work, t);
    work(0);
    for (std::thread& th : pool)
        th.join();
}

// The points a perfect player still gains from `start`, exactly: carried forward one
// turn at a time over every state his moves reach, each holding the distribution of the
// points gained on the way to it. The turns of a level's states are worked out side by
// side, and so are the states after them (each thread its share of them).
// Setting *stop ends the work early with nothing.
template <typename Cell>
std::vector<double> ExactGains(const PerfectTable& table, const Key& start, const std::atomic<bool>* stop = nullptr)
{
    const std::vector<double>& values = TableValues(table);
    std::vector<Reached<Cell>> level{{Canonical(start), 0, {Cell(1)}}};
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    constexpr std::size_t Chunk = 4096;
    std::vector<std::vector<Step>> steps(Chunk);
    for (int left = start.Left(); left > 0; --left) {
        const int parts = level.size() < 64 ? 1 : threads;
        std::vector<std::vector<Reached<Cell>>> next(parts);
        std::vector<std::unordered_map<std::uint32_t, std::size_t>> where(parts);
        for (std::size_t from = 0; from < level.size(); from += Chunk) {
            if (stop && *stop)
                return {};
            const std::size_t count = std::min(Chunk, level.size() - from);
            std::atomic<std::size_t> at{0};
            SideBySide(parts, [&](int) {
                for (std::size_t i = at++; i < count; i = at++)
                    PerfectTurn(Entries(level[from + i].State, table.Rule()), values, steps[i]);
            });
            SideBySide(parts, [&](int part) {
                for (std::size_t i = 0; i < count; ++i) {
                    const Reached<Cell>& source = level[from + i];
                    for (const Step& s : steps[i]) {
                        if (static_cast<int>(s.Next % static_cast<std::uint32_t>(parts)) != part)
                            continue;
                        auto [found, added] = where[part].emplace(s.Next, next[part].size());
                        if (added)
                            next[part].push_back({KeyFromCode(s.Next), 0, {}});
                        Reached<Cell>& into = next[part][found->second];
                        const int low = source.Low + s.Gain;
                        const int high = low + static_cast<int>(source.P.size());
                        if (into.P.empty()) {
                            into.Low = low;
                            into.P.assign(source.P.size(), Cell(0));
                        } else if (low < into.Low || high > into.Low + static_cast<int>(into.P.size())) {
                            // Widened to just what it needs: there are many of them.
                            const int a = std::min(low, into.Low);
                            const int b = std::max(high, into.Low + static_cast<int>(into.P.size()));
                            std::vector<Cell> wider(static_cast<std::size_t>(b - a), Cell(0));
                            std::copy(into.P.begin(), into.P.end(), wider.begin() + (into.Low - a));
                            into.P = std::move(wider);
                            into.Low = a;
                        }
                        Cell* target = into.P.data() + (low - into.Low);
                        const Cell p = static_cast<Cell>(s.P);
                        for (std::size_t x = 0; x < source.P.size(); ++x)
                            target[x] += source.P[x] * p;
                    }
                }
            });
            for (std::size_t i = 0; i < count; ++i)
                std::vector<Cell>().swap(level[from + i].P);   // no longer needed
        }
        level.clear();
        for (std::vector<Reached<Cell>>& part : next)
            for (Reached<Cell>& r : part) {
                // Trimmed of what cannot show, and held in no more room than it needs.
                std::size_t a = 0, b = r.P.size();
                while (a < b && r.P[a] <= Negligible<Cell>)
                    ++a;
                while (b > a && r.P[b - 1] <= Negligible<Cell>)
                    --b;
                if (a == b)
                    continue;
                r.P = std::vector<Cell>(r.P.begin() + static_cast<std::ptrdiff_t>(a), r.P.begin() + static_cast<std::ptrdiff_t>(b));
                r.Low += static_cast<int>(a);
                level.push_back(std::move(r));
            }
    }
    std::vector<double> total;
    for (const Reached<Cell>& r : level) {
        if (total.size() < r.Low + r.P.size())
            total.resize(r.Low + r.P.size(), 0.0);
        for (std::size_t x = 0; x < r.P.size(); ++x)
            total[r.Low + x] += r.P[x];
    }
    if constexpr (std::is_same_v<Cell, float>) {
        // Single precision leaves the sum a little off one, and so do the ends dropped.
        const double sum = std::accumulate(total.begin(), total.end(), 0.0);
        for (double& p : total)
            p /= sum;
    }
    return total;
}

// The exact gains of the states asked for lately: the players' sheets change one at a
// time, and every game starts from the empty sheet.
std::mutex GainsLock;
struct KnownGains {
    const double* Table = nullptr;
    std::map<std::uint32_t, std::vector<double>> Gains;
    std::vector<std::uint32_t> Order;   // oldest first
};
KnownGains Known;
constexpr std::size_t KnownLimit = 48;

bool EarlyGains(const double* table, const Key& key, std::vector<double>& gains);

std::vector<double> KnownExactGains(const PerfectTable& table, const Key& start, const std::atomic<bool>* stop)
{
    const Key key = Canonical(start);
    const double* data = TableValues(table).data();
    {
        std::lock_guard<std::mutex> hold(GainsLock);
        if (Known.Table != data)
            Known = KnownGains{data, {}, {}};
        if (const auto found = Known.Gains.find(key.Code()); found != Known.Gains.end())
            return found->second;
    }
    if (std::vector<double> early; EarlyGains(data, key, early))
        return early;
    std::vector<double> gains = ExactGains<float>(table, key, stop);
    if (gains.empty())
        return gains;
    std::lock_guard<std::mutex> hold(GainsLock);
    if (Known.Table == data && Known.Gains.emplace(key.Code(), gains).second) {
        Known.Order.push_back(key.Code());
        if (Known.Order.size() > KnownLimit) {
            Known.Gains.erase(Known.Order.front());
            Known.Order.erase(Known.Order.begin());
        }
    }
    return gains;
}

// ---------------------------------------------------------------- the sheets after a turn

// The points still to come from one state, from Low on, in single precision.
struct Remaining {
    int Low = 0;
    std::vector<float> P;
};

// The capped upper sums that the upper lines of `lines` (a mask of the six), filled with
// any dice, can make from `from`.
std::uint64_t UpperSumsFrom(int from, int lines)
{
    std::uint64_t reach = std::uint64_t{1} << from;
    for (int line = 0; line <= Sixes; ++line) {
        if (!((lines >> line) & 1))
            continue;
        std::uint64_t next = 0;
        for (int u = 0; u < 64; ++u)
            if ((reach >> u) & 1)
                for (int k = 0; k <= 5; ++k)
                    next |= std::uint64_t{1} << std::min(UpperCap, u + k * (line + 1));
        reach = next;
    }
    return reach;
}

constexpr std::size_t CodeSpace = std::size_t{1} << 20;   // every Key::Code()

// States each once: a state is added to `out` only the first time it comes.
class StatesOnce {
public:
    void Add(const Key& k)
    {
        if (!Seen[k.Code()]) {
            Seen[k.Code()] = true;
            Out.push_back(k);
        }
    }
    std::vector<Key> Out;

private:
    std::vector<bool> Seen = std::vector<bool>(CodeSpace, false);
};

// Every state, carried as one (Canonical), of a sheet that has the lines of `start`
// filled and `filled` lines in all, in the order of their lines filled.
std::vector<Key> StatesBeyond(const Key& start, int filled)
{
    StatesOnce out;
    const int open = FullMask & ~start.Mask;
    const bool quinrolSet = start.Mask & QuinrolBit;
    // Every subset of the open lines of the size that makes `filled`, from the smallest.
    std::vector<int> adds;
    for (int add = open;; add = (add - 1) & open) {
        if (std::popcount(static_cast<unsigned>(add | start.Mask)) == filled)
            adds.push_back(add);
        if (add == 0)
            break;
    }
    std::reverse(adds.begin(), adds.end());
    for (const int add : adds) {
        const int mask = start.Mask | add;
        const std::uint64_t sums = UpperSumsFrom(start.Upper, add & 63);
        const int from50 = quinrolSet ? start.Holds50 : 0;
        const int to50 = quinrolSet ? start.Holds50 : ((mask & QuinrolBit) ? 1 : 0);
        for (int holds50 = from50; holds50 <= to50; ++holds50)
            for (int u = 0; u < 64; ++u) {
                if (!((sums >> u) & 1))
                    continue;
                Key k;
                k.Mask = mask;
                k.Holds50 = holds50;
                k.Upper = (mask & 63) == 63 ? UpperCap : u;
                out.Add(Canonical(k));
            }
    }
    return out.Out;
}

// The states a turn from `start` can end on (Canonical), each once.
std::vector<Key> EndsOf(const PerfectTable& table, const Key& start)
{
    StatesOnce ends;
    const Entries e(start, table.Rule());
    for (int r = 0; r < RollCount; ++r)
        for (int i = 0; i < e.Count; ++i)
            ends.Add(Canonical(e.Next[r][i]));
    return ends.Out;
}

// Chances below this at the far ends of a state's distribution are moved onto the
// nearest figure kept: over a whole game they shift a chance to win by less than a
// millionth.
constexpr double EndsNegligible = 1e-9;

using RemainingByState = std::unordered_map<std::uint32_t, Remaining>;

// The points a perfect player still gains from every state of `targets` (states in
// which a turn from `start` can end, or beyond), exactly: worked out backward, one
// number of filled lines at a time from the full sheet, over every state a sheet with
// the lines of `start` can reach; each state's distribution is that of the outcomes
// of its turn, each moved on by the distribution of the state it leads to. The states
// with at least keepLeft lines left go to *keep as well. Empty when stopped.
RemainingByState ExactRemaining(const PerfectTable& table, const Key& start, const std::vector<Key>& targets,
                                const std::atomic<bool>* stop, RemainingByState* keep = nullptr, int keepLeft = LineCount)
{
    RemainingByState out;
    if (targets.empty())
        return out;
    const std::vector<double>& values = TableValues(table);
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::int32_t> where(CodeSpace, -1);   // state code -> its place in `after`
    std::vector<Remaining> after;                      // the level of one more line filled
    std::vector<Key> afterStates;                      // its states
    static const Remaining done{0, {1.0f}};
    const auto next = [&](const Step& s) -> const Remaining& {
        if ((s.Next & FullMask) == FullMask)
            return done;
        const std::int32_t j = where[s.Next];
        if (j < 0 || after[static_cast<std::size_t>(j)].P.empty())
            throw std::logic_error("a state after a turn was not worked out or let go too soon");
        return after[static_cast<std::size_t>(j)];
    };
    // One state: the outcomes of its turn, each moved on by the distribution after it.
    const auto solve = [&](const Key& state, std::vector<Step>& steps, std::vector<double>& sum, Remaining& into) {
        PerfectTurn(Entries(state, table.Rule()), values, steps);
        int low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();
        for (const Step& s : steps) {
            const Remaining& n = next(s);
            low = std::min(low, s.Gain + n.Low);
            high = std::max(high, s.Gain + n.Low + static_cast<int>(n.P.size()));
        }
        sum.assign(static_cast<std::size_t>(high - low), 0.0);
        for (const Step& s : steps) {
            const Remaining& n = next(s);
            double* to = sum.data() + (s.Gain + n.Low - low);
            for (std::size_t x = 0; x < n.P.size(); ++x)
                to[x] += s.P * n.P[x];
        }
        // The far ends, up to a negligible chance each, onto the nearest figure kept.
        std::size_t a = 0, b = sum.size();
        double cut = 0.0;
        while (a + 1 < b && cut + sum[a] <= EndsNegligible)
            cut += sum[a++];
        sum[a] += cut;
        cut = 0.0;
        while (b > a + 1 && cut + sum[b - 1] <= EndsNegligible)
            cut += sum[--b];
        sum[b - 1] += cut;
        into.Low = low + static_cast<int>(a);
        into.P.assign(sum.begin() + static_cast<std::ptrdiff_t>(a), sum.begin() + static_cast<std::ptrdiff_t>(b));
    };
    const int last = targets.front().Left();
    for (int left = 1; left <= last; ++left) {
        const std::vector<Key> level = left == last ? targets : StatesBeyond(start, LineCount - left);
        std::vector<Remaining> here(level.size());
        // The states of the level come in the order of their lines filled (as numbers),
        // and a state of the level after is last wanted by the largest of those with one
        // of its own lines empty: it is let go once that one is done, so that not the
        // whole of two levels is held at once.
        std::vector<std::pair<int, std::int32_t>> lastWanted;   // (mask, place in after), by mask
        if (left < last) {
            for (std::size_t j = 0; j < afterStates.size(); ++j) {
                const int own = afterStates[j].Mask & ~start.Mask;
                lastWanted.emplace_back(afterStates[j].Mask & ~(own & -own), static_cast<std::int32_t>(j));
            }
            std::sort(lastWanted.begin(), lastWanted.end());
        }
        std::size_t let = 0;
        constexpr std::size_t Chunk = 1024;
        std::atomic<bool> stopped{false};
        std::mutex failedLock;
        std::exception_ptr failed;
        for (std::size_t from = 0; from < level.size() && !stopped; from += Chunk) {
            const std::size_t to = std::min(level.size(), from + Chunk);
            std::atomic<std::size_t> at{from};
            SideBySide(to - from < 64 ? 1 : threads, [&](int) {
                std::vector<Step> steps;
                std::vector<double> sum;
                for (std::size_t i = at++; i < to; i = at++) {
                    if (stop && *stop) {
                        stopped = true;
                        return;
                    }
                    try {
                        solve(level[i], steps, sum, here[i]);
                    } catch (...) {
                        std::lock_guard<std::mutex> hold(failedLock);
                        failed = std::current_exception();
                        stopped = true;
                        return;
                    }
                }
            });
            if (to < level.size())
                for (; let < lastWanted.size() && lastWanted[let].first < level[to].Mask; ++let)
                    std::vector<float>().swap(after[static_cast<std::size_t>(lastWanted[let].second)].P);
        }
        if (failed)
            std::rethrow_exception(failed);
        if (stopped)
            return {};
        for (std::size_t i = 0; i < level.size(); ++i) {
            where[level[i].Code()] = static_cast<std::int32_t>(i);
            if (keep && left >= keepLeft)
                keep->emplace(level[i].Code(), here[i]);
        }
        after = std::move(here);
        afterStates = level;
    }
    for (std::size_t i = 0; i < targets.size(); ++i)
        out.emplace(targets[i].Code(), std::move(after[i]));
    return out;
}

ScoreDistribution InDouble(const Remaining& r)
{
    ScoreDistribution d;
    d.Low = r.Low;
    d.P.assign(r.P.begin(), r.P.end());
    const double sum = std::accumulate(d.P.begin(), d.P.end(), 0.0);
    for (double& p : d.P)
        p /= sum;
    return d;
}

// The first two turns of a game end on the states of one or two lines filled: these,
// and the empty sheet, are worked out once and kept for the run; they serve the exact
// finals of those sheets too (ExactFinals). Later turns keep their ends for a while.
constexpr int EarlyLeft = LineCount - 2;
std::mutex EndsLock;
struct KnownEnds {
    const double* Table = nullptr;
    RemainingByState Early;                         // every state of EarlyLeft lines left or more
    std::deque<std::pair<std::uint32_t, TurnEnds>> Recent;   // newest last
};
KnownEnds EndsKnown;
constexpr std::size_t RecentEnds = 4;

// The points still to come from `key` (indexed from 0), when the work for the first
// turns of a game holds them.
bool EarlyGains(const double* table, const Key& key, std::vector<double>& gains)
{
    if (key.Left() < EarlyLeft)
        return false;
    std::lock_guard<std::mutex> hold(EndsLock);
    if (EndsKnown.Table != table)
        return false;
    const auto found = EndsKnown.Early.find(key.Code());
    if (found == EndsKnown.Early.end())
        return false;
    const ScoreDistribution d = InDouble(found->second);
    gains.assign(static_cast<std::size_t>(d.Low), 0.0);
    gains.insert(gains.end(), d.P.begin(), d.P.end());
    return true;
}

// The sum of two independent distributions.
ScoreDistribution Sum(const ScoreDistribution& a, const ScoreDistribution& b)
{
    ScoreDistribution out;
    out.Exact = a.Exact && b.Exact;
    if (a.P.empty() || b.P.empty())
        return out;
    out.Low = a.Low + b.Low;
    out.P.assign(a.P.size() + b.P.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.P.size(); ++i)
        if (a.P[i] != 0.0)
            for (std::size_t j = 0; j < b.P.size(); ++j)
                out.P[i + j] += a.P[i] * b.P[j];
    return out;
}

ScoreDistribution FinalsFrom(const PerfectTable& table, const Key& key, int total, int exactLines = ExactLines)
{
    ScoreDistribution d;
    if (key.Full()) {
        d.Low = total;
        d.P = {1.0};
        return d;
    }
    if (key.Left() > exactLines) {
        const double mean = TableRemaining(TableValues(table), key);
        const double second = SecondMoment(SecondMoments(table), key);
        d = Normal(total + mean, second - mean * mean);
        return d;
    }
    d.Low = total;
    d.P = ExactGains<double>(table, key);
    return d;
}

// A distribution with an independent normal of mean 0 and `variance` added.
ScoreDistribution AddNoise(const ScoreDistribution& d, double variance)
{
    if (variance <= 0.0)
        return d;
    const ScoreDistribution n = Normal(0.0, variance);
    ScoreDistribution out;
    out.Exact = false;
    out.Low = d.Low + n.Low;
    out.P.assign(d.P.size() + n.P.size() - 1, 0.0);
    for (std::size_t i = 0; i < d.P.size(); ++i)
        if (d.P[i] != 0.0)
            for (std::size_t j = 0; j < n.P.size(); ++j)
                out.P[i + j] += d.P[i] * n.P[j];
    return out;
}

// W(F) for F from Low on: the chance to win with a final F against the others.
struct WinTable {
    int Low = 0;
    std::vector<double> W;
    double operator()(int f) const
    {
        if (W.empty())
            return 1.0;
        const int i = std::clamp(f - Low, 0, static_cast<int>(W.size()) - 1);
        return W[i];
    }
};

// A distribution with its running sums, for the chance of being below a figure.
struct Cumulative {
    const ScoreDistribution* D = nullptr;
    std::vector<double> Below;   // Below[i]: chance of less than Low + i
    explicit Cumulative(const ScoreDistribution& d) : D(&d), Below(d.P.size() + 1, 0.0)
    {
        for (std::size_t i = 0; i < d.P.size(); ++i)
            Below[i + 1] = Below[i] + d.P[i];
    }
    double Less(int f) const
    {
        const int i = std::clamp(f - D->Low, 0, static_cast<int>(D->P.size()));
        return Below[i];
    }
};

// The share of a player with final f among the others: ahead of all, or tied with k
// of them and ahead of the rest for 1 / (k + 1).
double ShareAt(const std::vector<Cumulative>& others, int f)
{
    // c[k]: the chance that exactly k others tie at f and the rest are below.
    std::array<double, MaxPlayers + 1> c{};
    c[0] = 1.0;
    std::size_t n = 0;
    for (const Cumulative& o : others) {
        const double below = o.Less(f);
        const double equal = o.D->At(f);
        for (std::size_t k = n + 1; k-- > 0;) {
            c[k + 1] += c[k] * equal;
            c[k] *= below;
        }
        ++n;
    }
    double share = 0.0;
    for (std::size_t k = 0; k <= n; ++k)
        share += c[k] / static_cast<double>(k + 1);
    return share;
}

WinTable MakeWinTable(const WinSituation& w, const PerfectTable& table)
{
    // The games still to come after this one add to every player's series total: exactly
    // by their spread when it is given, else by a normal of their variance, which the
    // others' finals then take twice, once for them and once for this player.
    const bool exactLater = w.GamesAfter > 0 && !w.Later.P.empty();
    double noise = 0.0;
    if (w.GamesAfter > 0 && !exactLater) {
        const double mean = table.ExpectedScore();
        const double second = SecondMoment(SecondMoments(table), Key{});
        noise = 2.0 * w.GamesAfter * (second - mean * mean);
    }
    std::vector<ScoreDistribution> spread;
    spread.reserve(w.Others.size());
    for (const ScoreDistribution& o : w.Others)
        spread.push_back(exactLater ? Sum(o, w.Later) : AddNoise(o, noise));
    std::vector<Cumulative> others;
    int low = 0, high = 0;
    bool first = true;
    for (const ScoreDistribution& o : spread) {
        if (o.P.empty())
            continue;
        others.emplace_back(o);
        const int lo = o.Low - w.SeriesBefore, hi = o.Low + static_cast<int>(o.P.size()) - w.SeriesBefore;
        low = first ? lo : std::min(low, lo);
        high = first ? hi : std::max(high, hi);
        first = false;
    }
    WinTable t;
    if (others.empty())
        return t;
    t.Low = low - 1;
    for (int f = t.Low; f <= high + 1; ++f)
        t.W.push_back(ShareAt(others, f + w.SeriesBefore));
    if (!exactLater)
        return t;
    // This player's own games to come: his chance with a final f of this game is that of
    // f and each total of those games together.
    const ScoreDistribution& later = w.Later;
    WinTable withLater;
    withLater.Low = t.Low - (later.Low + static_cast<int>(later.P.size()) - 1);
    const int top = t.Low + static_cast<int>(t.W.size()) - 1 - later.Low;
    for (int f = withLater.Low; f <= top; ++f) {
        double c = 0.0;
        for (std::size_t i = 0; i < later.P.size(); ++i)
            c += later.P[i] * t(f + later.Low + static_cast<int>(i));
        withLater.W.push_back(c);
    }
    return withLater;
}

// ---------------------------------------------------------------- playing to win

// The chance to win of the states of the player's last turns, with total T so far.
class WinSearch {
public:
    WinSearch(const PerfectTable& table, WinTable win) : Table(table), Win(std::move(win)) {}

    double Value(const Key& k, int total)
    {
        if (k.Full())
            return Win(total);
        const std::uint64_t code = (static_cast<std::uint64_t>(k.Code()) << 16) | static_cast<std::uint16_t>(total);
        const auto found = Memo.find(code);
        if (found != Memo.end())
            return found->second;
        const Entries& e = EntriesOf(k);
        const TurnStages t(BestEntries(e, total));
        Memo.emplace(code, t.Start);
        return t.Start;
    }

    const Entries& EntriesOf(const Key& k)
    {
        auto found = Cache.find(k.Code());
        if (found == Cache.end())
            found = Cache.emplace(k.Code(), std::make_unique<Entries>(k, Table.Rule())).first;
        return *found->second;
    }

    std::array<std::array<double, LineCount>, RollCount> EntryValues(const Entries& e, int total)
    {
        std::array<std::array<double, LineCount>, RollCount> v{};
        for (int r = 0; r < RollCount; ++r)
            for (int i = 0; i < e.Count; ++i)
                v[r][i] = Value(e.Next[r][i], total + e.Gain[r][i]);
        return v;
    }

    std::array<double, RollCount> BestEntries(const Entries& e, int total)
    {
        const auto v = EntryValues(e, total);
        std::array<double, RollCount> best{};
        for (int r = 0; r < RollCount; ++r)
            best[r] = *std::max_element(v[r].begin(), v[r].begin() + e.Count);
        return best;
    }

private:
    const PerfectTable& Table;
    WinTable Win;
    std::unordered_map<std::uint64_t, double> Memo;
    std::unordered_map<std::uint32_t, std::unique_ptr<Entries>> Cache;
};

// The chance of a final distribution against W.
double ChanceOf(const ScoreDistribution& d, const WinTable& w)
{
    double c = 0.0;
    for (std::size_t i = 0; i < d.P.size(); ++i)
        c += d.P[i] * w(d.Low + static_cast<int>(i));
    return c;
}

// Many states follow a turn: their finals are worked out exactly only this near the
// end, so that a whole list of choices takes a moment.
constexpr int ChoiceExactLines = 4;

// The chance to win of the states after a turn, each followed by perfect play; the
// finals of a state are worked out once for all the outcomes that reach it.
class AfterTurn {
public:
    // ends: the exact finals of the states after the turn, or nullptr.
    AfterTurn(const PerfectTable& table, const WinTable& w, const TurnEnds* ends) : Table(table), Win(w), Ends(ends) {}

    double Chance(const Key& next, int total)
    {
        auto found = Finals.find(next.Code());
        if (found == Finals.end()) {
            const ScoreDistribution* exact = nullptr;
            if (Ends)
                if (const auto e = Ends->Finals.find(Canonical(next).Code()); e != Ends->Finals.end())
                    exact = &e->second;
            found = Finals.emplace(next.Code(), exact ? *exact : FinalsFrom(Table, next, 0, ChoiceExactLines)).first;
        }
        const ScoreDistribution& d = found->second;
        double c = 0.0;
        for (std::size_t i = 0; i < d.P.size(); ++i)
            c += d.P[i] * Win(total + d.Low + static_cast<int>(i));
        return c;
    }

    double Chance(const std::vector<Outcome>& outcomes, int total)
    {
        double c = 0.0;
        for (const Outcome& o : outcomes)
            c += o.P * Chance(o.Next, total + o.Gain);
        return c;
    }

private:
    const PerfectTable& Table;
    const WinTable& Win;
    const TurnEnds* Ends;
    std::unordered_map<std::uint32_t, ScoreDistribution> Finals;
};

int RollIndex(const std::array<int16, 6>& faces)
{
    std::array<std::uint8_t, 6> count{};
    for (int die = 1; die <= 5; ++die)
        ++count[faces[die] - 1];
    return Keeps().IndexOf(count) - FirstRoll;
}

int KeepIndex(const PerfectChoice& c, const std::array<int16, 6>& faces)
{
    std::array<std::uint8_t, 6> kept{};
    for (int die = 1; die <= 5; ++die)
        if (!c.ReRoll[die])
            ++kept[faces[die] - 1];
    return Keeps().IndexOf(kept);
}

} // namespace

double ScoreDistribution::Mean() const
{
    double m = 0.0;
    for (std::size_t i = 0; i < P.size(); ++i)
        m += P[i] * (Low + static_cast<double>(i));
    return m;
}

double ScoreDistribution::Deviation() const
{
    const double m = Mean();
    double v = 0.0;
    for (std::size_t i = 0; i < P.size(); ++i)
        v += P[i] * (Low + static_cast<double>(i) - m) * (Low + static_cast<double>(i) - m);
    return std::sqrt(v);
}

double ScoreDistribution::At(int points) const
{
    const int i = points - Low;
    return i >= 0 && i < static_cast<int>(P.size()) ? P[i] : 0.0;
}

ScoreDistribution PerfectFinals(const PerfectTable& table, const ScoreSheet& sheet, int exactLines)
{
    Key key;
    if (table.Empty() || !KeyOf(sheet, key))
        return {};
    return FinalsFrom(table, key, GameTotal(sheet), exactLines);
}

ScoreDistribution SeriesFinals(const PerfectTable& table, const ScoreSheet& sheet, int seriesBefore)
{
    ScoreDistribution d = PerfectFinals(table, sheet);
    d.Low += seriesBefore;
    return d;
}

std::vector<double> WinChances(const std::vector<ScoreDistribution>& finals)
{
    std::vector<double> out(finals.size(), 0.0);
    for (std::size_t p = 0; p < finals.size(); ++p) {
        std::vector<Cumulative> others;
        for (std::size_t q = 0; q < finals.size(); ++q)
            if (q != p && !finals[q].P.empty())
                others.emplace_back(finals[q]);
        const ScoreDistribution& me = finals[p];
        for (std::size_t i = 0; i < me.P.size(); ++i)
            if (me.P[i] != 0.0)
                out[p] += me.P[i] * ShareAt(others, me.Low + static_cast<int>(i));
    }
    return out;
}

double WinChanceAtTurnStart(const PerfectTable& table, const WinSituation& w)
{
    Key key;
    if (table.Empty() || !KeyOf(w.Sheet, key))
        return 0.0;
    const WinTable win = MakeWinTable(w, table);
    const int total = GameTotal(w.Sheet);
    if (key.Left() <= WinTurns) {
        WinSearch search(table, win);
        return search.Value(key, total);
    }
    return ChanceOf(FinalsFrom(table, key, total), win);
}

std::vector<double> ChoiceWinChances(const PerfectTable& table, const WinSituation& w, int16 rollCount,
                                     const std::array<int16, 6>& faces, const std::vector<PerfectChoice>& choices,
                                     const TurnEnds* ends)
{
    std::vector<double> out;
    Key key;
    if (table.Empty() || rollCount < 1 || rollCount > 3 || !KeyOf(w.Sheet, key) || key.Full())
        return out;
    for (int die = 1; die <= 5; ++die)
        if (faces[die] < 1 || faces[die] > 6)
            return out;
    const WinTable win = MakeWinTable(w, table);
    const int total = GameTotal(w.Sheet);
    const int roll = RollIndex(faces);
    const std::vector<double>& values = TableValues(table);

    if (key.Left() <= WinTurns) {
        WinSearch search(table, win);
        const Entries& e = search.EntriesOf(key);
        const auto entryValue = search.EntryValues(e, total);
        std::array<double, RollCount> best{};
        for (int r = 0; r < RollCount; ++r)
            best[r] = *std::max_element(entryValue[r].begin(), entryValue[r].begin() + e.Count);
        const TurnStages t(best);
        for (const PerfectChoice& c : choices) {
            if (c.Score) {
                const int i = static_cast<int>(std::find(e.Line.begin(), e.Line.begin() + e.Count, c.Line) - e.Line.begin());
                out.push_back(i < e.Count ? entryValue[roll][i] : 0.0);
            } else {
                const int k = KeepIndex(c, faces);
                out.push_back(t.At(rollCount == 1 ? t.Before2 : t.Before3, k));
            }
        }
        return out;
    }

    // Before the last turns: perfect play after the choice.
    const Entries e(key, table.Rule());
    const auto perfect = PerfectValues(e, values);
    AfterTurn after(table, win, ends && ends->Start == Canonical(key).Code() ? ends : nullptr);
    for (const PerfectChoice& c : choices) {
        if (c.Score) {
            const int i = static_cast<int>(std::find(e.Line.begin(), e.Line.begin() + e.Count, c.Line) - e.Line.begin());
            out.push_back(i < e.Count ? after.Chance(e.Next[roll][i], total + e.Gain[roll][i]) : 0.0);
        } else {
            out.push_back(after.Chance(TurnOutcomes(e, perfect, KeepIndex(c, faces), rollCount + 1), total));
        }
    }
    return out;
}

void PrepareWinPlay(const PerfectTable& table, const std::atomic<bool>* stop)
{
    if (!table.Empty())
        SecondMoments(table, stop);
}

bool WinPlayPrepared(const PerfectTable& table)
{
    return !table.Empty() && PreparedFor.load() == TableValues(table).data();
}

ScoreDistribution ExactFinals(const PerfectTable& table, const ScoreSheet& sheet, const std::atomic<bool>* stop)
{
    Key key;
    ScoreDistribution d;
    if (table.Empty() || !KeyOf(sheet, key))
        return d;
    d.Low = GameTotal(sheet);
    if (key.Full())
        d.P = {1.0};
    else
        d.P = KnownExactGains(table, key, stop);
    return d;
}

namespace {

// The file of the figures for the first turns, little-endian as the machine writes it
// (the marker tells):
//   8 bytes  "QNRLFRST"
//   uint32   0x01020304 byte-order marker
//   uint32   format version
//   uint64   fingerprint (FNV-1a) of the perfect-play table's values they come from
//   uint32   number of states
//   uint32   0
//   per state: uint32 state code, int32 lowest points, uint32 count, count floats
//   uint64   checksum (FNV-1a) of everything before it
constexpr char FirstTurnsMagic[8] = {'Q', 'N', 'R', 'L', 'F', 'R', 'S', 'T'};
constexpr std::uint32_t FirstTurnsVersion = 1;

struct FirstTurnsHeader {
    char Magic[8];
    std::uint32_t ByteOrder;
    std::uint32_t Version;
    std::uint64_t Table;
    std::uint32_t Count;
    std::uint32_t Zero;
};
static_assert(sizeof(FirstTurnsHeader) == 32);

std::uint64_t TableFingerprint(const std::vector<double>& values)
{
    static std::mutex lock;
    static const double* of = nullptr;
    static std::uint64_t print = 0;
    std::lock_guard<std::mutex> hold(lock);
    if (of != values.data()) {
        print = Fnv(values.data(), values.size() * sizeof(double));
        of = values.data();
    }
    return print;
}

// The states the first turns of a game hold (the empty sheet, one and two lines filled).
std::vector<Key> FirstTurnStates()
{
    std::vector<Key> states{Key{}};
    for (int filled = 1; LineCount - filled >= EarlyLeft; ++filled) {
        const std::vector<Key> level = StatesBeyond(Key{}, filled);
        states.insert(states.end(), level.begin(), level.end());
    }
    return states;
}

} // namespace

bool FirstTurnsKnown(const PerfectTable& table)
{
    if (table.Empty())
        return false;
    std::lock_guard<std::mutex> hold(EndsLock);
    return EndsKnown.Table == TableValues(table).data() && !EndsKnown.Early.empty();
}

bool SaveFirstTurns(const PerfectTable& table, const std::string& path)
{
    if (table.Empty())
        return false;
    const std::vector<double>& values = TableValues(table);
    FirstTurnsHeader header{};
    std::vector<char> body;
    {
        std::lock_guard<std::mutex> hold(EndsLock);
        if (EndsKnown.Table != values.data() || EndsKnown.Early.empty())
            return false;
        // In the order of the states, so that the same figures make the same file.
        std::vector<std::uint32_t> codes;
        for (const auto& [code, r] : EndsKnown.Early)
            codes.push_back(code);
        std::sort(codes.begin(), codes.end());
        const auto put = [&body](const void* data, std::size_t n) {
            body.insert(body.end(), static_cast<const char*>(data), static_cast<const char*>(data) + n);
        };
        header.Count = static_cast<std::uint32_t>(codes.size());
        for (const std::uint32_t code : codes) {
            const Remaining& r = EndsKnown.Early.at(code);
            const std::int32_t low = r.Low;
            const auto count = static_cast<std::uint32_t>(r.P.size());
            put(&code, sizeof code);
            put(&low, sizeof low);
            put(&count, sizeof count);
            put(r.P.data(), r.P.size() * sizeof(float));
        }
    }
    std::memcpy(header.Magic, FirstTurnsMagic, sizeof header.Magic);
    header.ByteOrder = 0x01020304u;
    header.Version = FirstTurnsVersion;
    header.Table = TableFingerprint(values);
    std::uint64_t sum = Fnv(&header, sizeof header);
    sum = Fnv(body.data(), body.size(), sum);
    return ReplaceFile(path, {{&header, sizeof header}, {body.data(), body.size()}, {&sum, sizeof sum}});
}

bool LoadFirstTurns(const PerfectTable& table, const std::string& path)
{
    if (table.Empty())
        return false;
    const std::optional<std::vector<char>> bytes = ReadRegularFile(path, std::size_t{64} << 20);
    if (!bytes || bytes->size() < sizeof(FirstTurnsHeader) + sizeof(std::uint64_t))
        return false;
    const std::vector<double>& values = TableValues(table);
    const std::vector<Key> states = FirstTurnStates();
    FirstTurnsHeader header{};
    std::memcpy(&header, bytes->data(), sizeof header);
    if (std::memcmp(header.Magic, FirstTurnsMagic, sizeof header.Magic) != 0 || header.ByteOrder != 0x01020304u ||
        header.Version != FirstTurnsVersion || header.Table != TableFingerprint(values) || header.Zero != 0 ||
        header.Count != states.size())
        return false;
    const std::size_t end = bytes->size() - sizeof(std::uint64_t);
    std::uint64_t stored = 0;
    std::memcpy(&stored, bytes->data() + end, sizeof stored);
    if (Fnv(bytes->data(), end) != stored)
        return false;
    // Exactly the states of the first turns, each once, each a distribution of points
    // still to come.
    std::vector<bool> wanted(CodeSpace, false);
    for (const Key& k : states)
        wanted[k.Code()] = true;
    RemainingByState read;
    std::size_t at = sizeof header;
    const auto take = [&](void* into, std::size_t n) {
        if (end - at < n)
            return false;
        std::memcpy(into, bytes->data() + at, n);
        at += n;
        return true;
    };
    for (std::uint32_t i = 0; i < header.Count; ++i) {
        std::uint32_t code = 0, count = 0;
        std::int32_t low = 0;
        if (!take(&code, sizeof code) || !take(&low, sizeof low) || !take(&count, sizeof count) || code >= CodeSpace ||
            !wanted[code] || read.count(code) || low < 0 || low > 2000 || count == 0 || count > 4000)
            return false;
        Remaining r;
        r.Low = low;
        r.P.resize(count);
        if (!take(r.P.data(), count * sizeof(float)))
            return false;
        double sum = 0.0;
        for (const float p : r.P) {
            if (!(p >= 0.0f && p <= 1.0f))
                return false;
            sum += p;
        }
        if (std::abs(sum - 1.0) > 1e-3)
            return false;
        read.emplace(code, std::move(r));
    }
    if (at != end)
        return false;
    std::lock_guard<std::mutex> hold(EndsLock);
    if (EndsKnown.Table != values.data())
        EndsKnown = KnownEnds{values.data(), {}, {}};
    EndsKnown.Early = std::move(read);
    return true;
}

TurnEnds ExactTurnEnds(const PerfectTable& table, const ScoreSheet& sheet, const std::atomic<bool>* stop)
{
    TurnEnds out;
    Key key;
    if (table.Empty() || !KeyOf(sheet, key) || key.Full())
        return out;
    key = Canonical(key);
    const double* data = TableValues(table).data();
    const std::vector<Key> ends = EndsOf(table, key);
    const auto fill = [&](const RemainingByState& from) {
        for (const Key& k : ends)
            if (const auto found = from.find(k.Code()); found != from.end())
                out.Finals.emplace(k.Code(), InDouble(found->second));
        out.Start = key.Code();
    };
    if (ends.front().Full()) {
        for (const Key& k : ends)
            out.Finals.emplace(k.Code(), ScoreDistribution{0, {1.0}, true});
        out.Start = key.Code();
        return out;
    }
    const bool early = ends.front().Left() >= EarlyLeft;
    {
        std::lock_guard<std::mutex> hold(EndsLock);
        if (EndsKnown.Table != data)
            EndsKnown = KnownEnds{data, {}, {}};
        if (early && !EndsKnown.Early.empty()) {
            fill(EndsKnown.Early);
            return out;
        }
        for (const auto& [code, known] : EndsKnown.Recent)
            if (code == key.Code())
                return known;
    }
    if (early) {
        RemainingByState kept;
        if (ExactRemaining(table, Key{}, {Key{}}, stop, &kept, EarlyLeft).empty())
            return out;   // stopped
        fill(kept);
        std::lock_guard<std::mutex> hold(EndsLock);
        if (EndsKnown.Table == data)
            EndsKnown.Early = std::move(kept);
        return out;
    }
    const RemainingByState found = ExactRemaining(table, key, ends, stop);
    if (found.empty())
        return out;   // stopped
    fill(found);
    std::lock_guard<std::mutex> hold(EndsLock);
    if (EndsKnown.Table == data) {
        EndsKnown.Recent.emplace_back(key.Code(), out);
        if (EndsKnown.Recent.size() > RecentEnds)
            EndsKnown.Recent.pop_front();
    }
    return out;
}

bool TurnEnds::From(const ScoreSheet& sheet) const
{
    Key key;
    return !Finals.empty() && KeyOf(sheet, key) && Canonical(key).Code() == Start;
}

const ScoreDistribution* TurnEnds::After(const ScoreSheet& sheet) const
{
    Key key;
    if (!KeyOf(sheet, key))
        return nullptr;
    const auto found = Finals.find(Canonical(key).Code());
    return found == Finals.end() ? nullptr : &found->second;
}

void ForgetExactFinals()
{
    {
        std::lock_guard<std::mutex> hold(GainsLock);
        Known = KnownGains{};
    }
    std::lock_guard<std::mutex> hold(EndsLock);
    EndsKnown = KnownEnds{};
}

ScoreDistribution GamesToCome(const PerfectTable& table, int games, const std::atomic<bool>* stop)
{
    ScoreDistribution later;
    if (games <= 0) {
        later.P = {1.0};
        return later;
    }
    const ScoreDistribution one = ExactFinals(table, ScoreSheet(), stop);
    if (one.P.empty())
        return later;   // stopped
    later = one;
    for (int g = 1; g < games; ++g)
        later = Sum(later, one);
    return later;
}

WinSituation ExactWinSituation(const PerfectTable& table, const std::vector<Standing>& players, std::size_t own,
                               int gamesAfter, const std::atomic<bool>* stop)
{
    WinSituation w;
    if (table.Empty() || own >= players.size())
        return w;
    w.Sheet = players[own].Sheet;
    w.SeriesBefore = players[own].SeriesBefore;
    w.GamesAfter = std::max(0, gamesAfter);
    if (w.GamesAfter > 0) {
        w.Later = GamesToCome(table, w.GamesAfter, stop);
        if (w.Later.P.empty())
            return {};   // stopped
    }
    for (std::size_t p = 0; p < players.size(); ++p) {
        if (p == own)
            continue;
        ScoreDistribution d = ExactFinals(table, players[p].Sheet, stop);
        if (stop && *stop)
            return {};
        d.Low += players[p].SeriesBefore;
        w.Others.push_back(std::move(d));
    }
    return w;
}

StandingChances ChancesAsTheyStand(const PerfectTable& table, const std::vector<Standing>& players, int gamesAfter,
                                   const std::atomic<bool>* stop)
{
    StandingChances out;
    if (table.Empty())
        return out;
    // What the games still to come after this one add to each player's series total.
    ScoreDistribution later;
    if (gamesAfter > 0) {
        later = GamesToCome(table, gamesAfter, stop);
        if (later.P.empty())
            return out;   // stopped
    }
    std::vector<ScoreDistribution> game, series;
    for (const Standing& s : players) {
        ScoreDistribution d = ExactFinals(table, s.Sheet, stop);
        if (stop && *stop)
            return {};
        game.push_back(d);
        d.Low += s.SeriesBefore;
        series.push_back(gamesAfter > 0 && !d.P.empty() ? Sum(d, later) : d);
    }
    out.Game = WinChances(game);
    out.Series = WinChances(series);
    return out;
}

std::size_t WinPlayBytes()
{
    std::lock_guard<std::mutex> hold(MomentsLock);
    return TheMoments.Second.capacity() * sizeof(double);
}
