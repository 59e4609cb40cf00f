// The coach's review of a game: every decision of one game judged against perfect play.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ComputerGame.h"
#include "core/Coach.h"

namespace {

// The decisions of computer games as a person's would be recorded: after the first and
// second roll the dice rolled again (here: those the next roll changed), after the
// last roll of a turn the line that was filled.
std::vector<DecisionList> RecordedGames(int games)
{
    static const TPlayerData player;
    std::vector<DecisionList> out;
    std::mt19937 rng(11);
    for (int g = 0; g < games; ++g) {
        std::vector<Situation> seen;
        ScoreSheet sheet;
        PlayLoopGame(rng, sheet, &seen);
        DecisionList list;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const Situation& s = seen[i];
            Decision d;
            d.Player = &player;
            d.Game = 1;
            d.Turn = s.Turn;
            d.RollCount = s.RollCount;
            d.Sheet = s.Sheet;
            d.Faces = s.Dice;
            const bool rolledOn = i + 1 < seen.size() && seen[i + 1].Turn == s.Turn;
            if (rolledOn) {
                for (int die = 1; die <= 5; ++die)
                    d.ReRoll[die] = seen[i + 1].Dice[die] != s.Dice[die];
                if (d.ReRoll == std::array<bool, 6>{})
                    d.ReRoll[1] = true;
            } else {
                const ScoreSheet& after = i + 1 < seen.size() ? seen[i + 1].Sheet : sheet;
                for (int line = 0; line < LineCount; ++line)
                    if (!LineFilled(s.Sheet, line) && LineFilled(after, line))
                        d.Line = static_cast<int16>(line);
            }
            list.push_back(d);
        }
        out.push_back(list);
    }
    return out;
}

void BM_ReviewGame(benchmark::State& state)
{
    static const PerfectTable table = PerfectTable::Build();
    const std::vector<DecisionList> games = RecordedGames(20);
    std::size_t i = 0, decisions = 0;
    for (auto _ : state) {
        const DecisionList& list = games[i];
        const std::vector<ReviewedDecision> reviewed = ReviewGame(table, list, list.front().Player, 1);
        decisions += reviewed.size();
        benchmark::DoNotOptimize(PointsLost(reviewed));
        if (++i == games.size())
            i = 0;
    }
    state.counters["decisions"] = benchmark::Counter(static_cast<double>(decisions), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReviewGame)->Unit(benchmark::kMillisecond);

} // namespace
