// The computer player who plays to win: one decision of its last turns, where it works
// out its chance exactly, against an opponent whose final it works out exactly too.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "ComputerGame.h"
#include "core/WinPlay.h"

namespace {

const PerfectTable& Table()
{
    static const PerfectTable table = PerfectTable::Build();
    return table;
}

// Decisions at the first roll of a turn with `left` lines empty, against an opponent
// with one line more, from the sheets of computer games.
struct Decisions {
    std::vector<Situation> Own;
    std::vector<ScoreSheet> Opponent;
};

Decisions Sample(int left, int count)
{
    Decisions d;
    std::mt19937 rng(25);
    while (static_cast<int>(d.Own.size()) < count) {
        std::vector<Situation> seen;
        ScoreSheet sheet;
        PlayLoopGame(rng, sheet, &seen);
        for (const Situation& s : seen) {
            if (s.Turn == 14 - left && s.RollCount == 1)
                d.Own.push_back(s);
            if (s.Turn == 13 - left && s.RollCount == 1)
                d.Opponent.push_back(s.Sheet);
        }
    }
    return d;
}

long PeakKilobytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// One decision: every choice after the first roll with its chance to win. range(0):
// own lines left; range(1): games of the series after this one.
void BM_WinDecision(benchmark::State& state)
{
    const int left = static_cast<int>(state.range(0));
    const PerfectTable& table = Table();
    const Decisions d = Sample(left, 200);
    WinSituation first;
    first.GamesAfter = 5;
    first.Others.push_back(SeriesFinals(table, d.Opponent[0], 0));
    benchmark::DoNotOptimize(WinChanceAtTurnStart(table, first));   // the variance table, once
    const long before = PeakKilobytes();
    std::size_t i = 0;
    double slowest = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const Situation& s = d.Own[i];
        WinSituation w;
        w.Sheet = s.Sheet;
        w.GamesAfter = static_cast<int>(state.range(1));
        w.Others.push_back(SeriesFinals(table, d.Opponent[i], 0));
        const std::vector<PerfectChoice> ranked = RankChoices(table, s.Sheet, 1, s.Dice);
        benchmark::DoNotOptimize(ChoiceWinChances(table, w, 1, s.Dice, ranked));
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (++i == d.Own.size())
            i = 0;
    }
    state.counters["slowest ms"] = slowest;
    state.counters["peak MB added"] = static_cast<double>(PeakKilobytes() - before) / 1024.0;
    state.counters["variance table MB"] = static_cast<double>(WinPlayBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WinDecision)->Args({1, 0})->Args({2, 0})->Args({WinTurns, 0})->Args({WinTurns, 5})
    ->Unit(benchmark::kMillisecond);

// The chance to win of six players in the middle of a game, as the standings show it.
void BM_WinChances(benchmark::State& state)
{
    const PerfectTable& table = Table();
    const Decisions d = Sample(static_cast<int>(state.range(0)), 6);
    std::vector<ScoreDistribution> warm{PerfectFinals(table, ScoreSheet())};   // the variance table, once
    for (auto _ : state) {
        std::vector<ScoreDistribution> finals;
        for (int p = 0; p < 6; ++p)
            finals.push_back(PerfectFinals(table, d.Own[p].Sheet));
        benchmark::DoNotOptimize(WinChances(finals));
    }
}
BENCHMARK(BM_WinChances)->Arg(ExactLines)->Arg(ExactLines + 1)->Unit(benchmark::kMillisecond);

// How far the normal approximation of a perfect player's final, used with more than
// ExactLines lines left, puts the chance to win of two players from the exact figure,
// where the exact one can still be had: with range(0) lines left for both. The largest
// difference over the pairs is reported, in percentage points.
void BM_ApproximationError(benchmark::State& state)
{
    const PerfectTable& table = Table();
    const int left = static_cast<int>(state.range(0));
    const Decisions d = Sample(left, 24);
    PrepareWinPlay(table);
    double worst = 0.0, sum = 0.0;
    int pairs = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i + 1 < d.Own.size(); i += 2) {
            const ScoreSheet& x = d.Own[i].Sheet;
            const ScoreSheet& y = d.Own[i + 1].Sheet;
            const double exact = WinChances({PerfectFinals(table, x, LineCount), PerfectFinals(table, y, LineCount)})[0];
            const double approx = WinChances({PerfectFinals(table, x, 0), PerfectFinals(table, y, 0)})[0];
            worst = std::max(worst, std::abs(exact - approx));
            sum += std::abs(exact - approx);
            ++pairs;
        }
    }
    state.counters["worst pp"] = 100.0 * worst;
    state.counters["mean pp"] = pairs ? 100.0 * sum / pairs : 0.0;
}
BENCHMARK(BM_ApproximationError)->Arg(ExactLines + 1)->Arg(ExactLines + 2)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
