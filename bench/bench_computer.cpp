/*
 * Times the computer player in parts and as a whole: the analysis of a roll, the decision made
 * from it, and complete games. The first three benchmarks replay one shared list of recorded
 * rolls, cycling through it by index, while the last plays new games. A decision needs the tally
 * of its own roll, so those tallies are worked out before the timed loop starts.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "ComputerGame.h"

namespace {

// The rolls of a few hundred computer games: every kind of sheet from empty to
// nearly full, first, second and third rolls.
const std::vector<Situation>& Situations()
{
    // Built on the first call and then shared. Each of the 300 games has 13 turns of one to three
    // rolls, so the list holds between 3,900 and 11,700 entries and is never empty.
    static const std::vector<Situation> all = [] {
        std::vector<Situation> v;
        std::mt19937 rng(7);
        ScoreSheet sheet;
        for (int g = 0; g < 300; ++g)
            PlayLoopGame(rng, sheet, &v);
        return v;
    }();
    return all;
}

// Summing the ratings gives the sink's work a result that can be kept from being optimized away.
struct DiscardSink : RatingSink {
    double Sum = 0;
    void ShowRating(int, double rating) override { Sum += rating; }
};

void BM_AnalyseRoll(benchmark::State& state)
{
    const auto& all = Situations();
    DiscardSink sink;
    DiceTally t;
    size_t i = 0;
    for (auto _ : state) {
        const Situation& s = all[i];
        AnalyseRoll(t, s.Dice, s.Sheet, s.Turn, s.RollCount, &sink);
        benchmark::DoNotOptimize(t.ReRollSet);
        if (++i == all.size())
            i = 0;
    }
    benchmark::DoNotOptimize(sink.Sum);

    // The median over the rolls, each timed on its own (many calls per roll, so
    // the clock's resolution does not matter).
    std::vector<double> perRoll;
    // Takes evenly spaced rolls: 8,000 of them give a step of 20 and 400 samples. The minimum of 1
    // keeps the loop advancing when there are fewer than 400.
    const size_t step = std::max<size_t>(1, all.size() / 400);
    for (size_t k = 0; k < all.size(); k += step) {
        const Situation& s = all[k];
        constexpr int Calls = 50;
        const auto start = std::chrono::steady_clock::now();
        for (int c = 0; c < Calls; ++c) {
            AnalyseRoll(t, s.Dice, s.Sheet, s.Turn, s.RollCount, &sink);
            benchmark::DoNotOptimize(t.ReRollSet);
        }
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        perRoll.push_back(took.count() / Calls);
    }
    std::sort(perRoll.begin(), perRoll.end());
    // With an even number of samples this is the upper of the two middle values: index 200 of 400.
    state.counters["median_us"] = perRoll[perRoll.size() / 2];
    state.counters["max_us"] = perRoll.back();
    state.counters["rolls"] = static_cast<double>(all.size());
}
BENCHMARK(BM_AnalyseRoll);

// The same, first rolls only (two rolls still to come: the most counting).
void BM_AnalyseFirstRoll(benchmark::State& state)
{
    std::vector<Situation> first;
    for (const Situation& s : Situations())
        if (s.RollCount == 1)
            first.push_back(s);
    DiceTally t;
    size_t i = 0;
    for (auto _ : state) {
        const Situation& s = first[i];
        AnalyseRoll(t, s.Dice, s.Sheet, s.Turn, s.RollCount, nullptr);
        benchmark::DoNotOptimize(t.ReRollSet);
        if (++i == first.size())
            i = 0;
    }
}
BENCHMARK(BM_AnalyseFirstRoll);

// Notes the decision without filling in the sheet, so the same situation can be replayed any
// number of times.
struct NoActions : ComputerActions {
    const ScoreSheet* Sheet = nullptr;
    int Line = -1;
    bool ScoreLine(int line) override
    {
        if (LineFilled(*Sheet, line))
            return false;
        Line = line;
        return true;
    }
    // The offset keeps a re-roll apart from a line number in the same field.
    void SelectAndReRoll(DiceSet dice) override { Line = 100 + dice; }
};

void BM_ComputerPlay(benchmark::State& state)
{
    const auto& all = Situations();
    // Kept in the same order as the situations, so one index selects a roll and its tally.
    std::vector<DiceTally> tallies(all.size());
    for (size_t k = 0; k < all.size(); ++k)
        AnalyseRoll(tallies[k], all[k].Dice, all[k].Sheet, all[k].Turn, all[k].RollCount, nullptr);
    NoActions act;
    size_t i = 0;
    for (auto _ : state) {
        const Situation& s = all[i];
        // Must be set before ComputerPlay, since ScoreLine reads the sheet through this pointer.
        act.Sheet = &s.Sheet;
        ComputerPlay(tallies[i], s.Sheet, s.RollCount, s.Turn, act);
        benchmark::DoNotOptimize(act.Line);
        if (++i == all.size())
            i = 0;
    }
}
BENCHMARK(BM_ComputerPlay);

void BM_ComputerGame(benchmark::State& state)
{
    // Seeded once outside the loop, so successive iterations play different games and the time is
    // an average over them.
    std::mt19937 rng(11);
    ScoreSheet sheet;
    for (auto _ : state) {
        PlayLoopGame(rng, sheet);
        benchmark::DoNotOptimize(sheet.Entries);
    }
}
BENCHMARK(BM_ComputerGame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
