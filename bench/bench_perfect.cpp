// The perfect-play table: building it on every core and on one, reading its cache
// file, and one hint (the ranking of every choice after a roll).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "ComputerGame.h"
#include "core/PerfectPlay.h"

namespace {

double PeakRssMegabytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;   // kilobytes on Linux
}

// state.range(0) threads; 0 = every core.
void BM_PerfectTableBuild(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    double expected = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const PerfectTable t = PerfectTable::Build(threads);
        expected = t.ExpectedScore();
        bytes = t.Bytes();
        benchmark::DoNotOptimize(expected);
    }
    state.counters["expected"] = expected;
    state.counters["table_MB"] = bytes / 1048576.0;
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
}
BENCHMARK(BM_PerfectTableBuild)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->UseRealTime()->Iterations(3);

const PerfectTable& Table()
{
    static const PerfectTable t = PerfectTable::Build();
    return t;
}

void BM_PerfectTableLoad(benchmark::State& state)
{
    const std::string path = (std::filesystem::temp_directory_path() / "quinrol-bench-perfect.dat").string();
    if (!Table().Save(path)) {
        state.SkipWithError("cannot write the cache file");
        return;
    }
    for (auto _ : state) {
        auto t = PerfectTable::Load(path);
        if (!t) {
            state.SkipWithError("the cache file did not load");
            break;
        }
        benchmark::DoNotOptimize(t->ExpectedScore());
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::remove(path.c_str());
}
BENCHMARK(BM_PerfectTableLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// One RankChoices call on the rolls of computer games: state.range(0) selects the roll
// (1 or 2: the dice to keep are ranked too; 3: the lines only).
void BM_PerfectHint(benchmark::State& state)
{
    std::vector<Situation> all;
    {
        std::mt19937 rng(7);
        ScoreSheet sheet;
        for (int g = 0; g < 100; ++g)
            PlayLoopGame(rng, sheet, &all);
    }
    std::vector<Situation> chosen;
    for (const Situation& s : all)
        if (s.RollCount == state.range(0))
            chosen.push_back(s);
    const PerfectTable& table = Table();
    std::size_t i = 0, choices = 0;
    for (auto _ : state) {
        const Situation& s = chosen[i];
        const auto ranked = RankChoices(table, s.Sheet, s.RollCount, s.Dice);
        choices += ranked.size();
        benchmark::DoNotOptimize(ranked.data());
        if (++i == chosen.size())
            i = 0;
    }
    state.counters["choices"] = benchmark::Counter(static_cast<double>(choices), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PerfectHint)->ArgName("roll")->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace
