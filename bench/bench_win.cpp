// The computer player who plays to win: one decision of its last turns, where it works
// out its chance exactly, against an opponent whose final it works out exactly too.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "ComputerGame.h"
#include "core/Rules.h"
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

// Runs work() once an iteration from nothing kept (ForgetExactFinals), and counts the
// slowest run and the peak memory of the whole process so far.
template <typename Work>
void FromNothing(benchmark::State& state, const Work& work)
{
    double slowest = 0.0;
    for (auto _ : state) {
        ForgetExactFinals();
        const auto t0 = std::chrono::steady_clock::now();
        work();
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["slowest ms"] = slowest;
    state.counters["peak MB"] = static_cast<double>(PeakKilobytes()) / 1024.0;
}

// The chance to win of two players as the standings show it, worked out exactly from
// nothing kept: range(0) lines left for both (13: both sheets empty).
void BM_StandingsChances(benchmark::State& state)
{
    const PerfectTable& table = Table();
    const int left = static_cast<int>(state.range(0));
    const Decisions d = Sample(std::min(left, LineCount - 1), 12);
    std::size_t i = 0;
    FromNothing(state, [&] {
        const std::vector<Standing> two{{left == LineCount ? ScoreSheet() : d.Own[i].Sheet, 0},
                                        {left == LineCount ? ScoreSheet() : d.Own[i + 1].Sheet, 0}};
        benchmark::DoNotOptimize(ChancesAsTheyStand(table, two, 0));
        i = i + 3 < d.Own.size() ? i + 2 : 0;
    });
}
BENCHMARK(BM_StandingsChances)->Arg(13)->Arg(12)->Arg(10)->Arg(7)->Arg(4)->Iterations(4)->Unit(benchmark::kMillisecond);

// A perfect player's final played out from `sheet`, the moves those of RankChoices;
// with `dice` after roll `first` of the turn in play, or from the start of a turn.
int PlayedOut(const PerfectTable& table, ScoreSheet sheet, std::mt19937& rng, DiceFaces dice = {}, int16 first = 0)
{
    std::uniform_int_distribution<int> face(1, 6);
    for (int16 turn = 1;; ++turn) {
        bool full = true;
        for (int line = 0; line < LineCount; ++line)
            full = full && LineFilled(sheet, line);
        if (full)
            return GameTotal(sheet);
        if (first == 0)
            for (int die = 1; die <= 5; ++die)
                dice[die] = static_cast<int16>(face(rng));
        for (int16 roll = std::max<int16>(first, 1);; ++roll) {
            first = 0;
            const PerfectChoice best = RankChoices(table, sheet, roll, dice).front();
            if (best.Score) {
                DiceTally t;
                AnalyseRoll(t, dice, sheet, turn, roll, nullptr);
                sheet.Entries[best.Line] = DiceScore(t, sheet, best.Line, true);
                break;
            }
            for (int die = 1; die <= 5; ++die)
                if (best.ReRoll[die])
                    dice[die] = static_cast<int16>(face(rng));
        }
    }
}

ScoreDistribution Histogram(const std::vector<int>& finals)
{
    ScoreDistribution h;
    h.Low = *std::min_element(finals.begin(), finals.end());
    h.P.assign(static_cast<std::size_t>(*std::max_element(finals.begin(), finals.end()) - h.Low + 1), 0.0);
    for (int f : finals)
        h.P[static_cast<std::size_t>(f - h.Low)] += 1.0 / static_cast<double>(finals.size());
    return h;
}

// How far the chance to win of two players, with range(0) lines left for both (13: the
// first player before his first turn, the second after it), lies
// from other ways of working it out, in percentage points: from the same carried
// forward in double precision ("double pp", the largest of 6 pairs), from the normal
// approximation by the exact mean and variance ("normal pp", mean and largest), and,
// for the first pair, from 10,000 games of each played out move by move ("played pp",
// with its standard error "played se").
void BM_ChanceError(benchmark::State& state)
{
    const PerfectTable& table = Table();
    const int left = static_cast<int>(state.range(0));
    const Decisions d = Sample(std::min(left, LineCount - 1), 12);
    PrepareWinPlay(table);
    double worstDouble = 0.0, worstNormal = 0.0, sumNormal = 0.0, played = 0.0, se = 0.0;
    int pairs = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i + 1 < d.Own.size(); i += 2) {
            // At the start, the first player against the second after his first turn.
            const ScoreSheet x = left == LineCount ? ScoreSheet() : d.Own[i].Sheet;
            const ScoreSheet y = d.Own[i + 1].Sheet;
            const double exact = WinChances({ExactFinals(table, x), ExactFinals(table, y)})[0];
            const double twice = WinChances({PerfectFinals(table, x, LineCount), PerfectFinals(table, y, LineCount)})[0];
            const double normal = WinChances({PerfectFinals(table, x, 0), PerfectFinals(table, y, 0)})[0];
            worstDouble = std::max(worstDouble, std::abs(exact - twice));
            worstNormal = std::max(worstNormal, std::abs(exact - normal));
            sumNormal += std::abs(exact - normal);
            ++pairs;
            if (i == 0) {
                constexpr int Games = 10000;
                std::mt19937 rng(static_cast<unsigned>(100 + left));
                std::vector<int> fx, fy;
                for (int g = 0; g < Games; ++g) {
                    fx.push_back(PlayedOut(table, x, rng));
                    fy.push_back(PlayedOut(table, y, rng));
                }
                const ScoreDistribution hx = Histogram(fx), hy = Histogram(fy);
                played = std::abs(exact - WinChances({hx, hy})[0]);
                // The standard error of the chance from two samples of finals: the
                // spread of each one's share against the other's distribution.
                const ScoreDistribution ex = ExactFinals(table, x), ey = ExactFinals(table, y);
                double vx = 0.0, vy = 0.0;
                for (std::size_t k = 0; k < ex.P.size(); ++k) {
                    const double share = WinChances({Histogram({ex.Low + static_cast<int>(k)}), ey})[0];
                    vx += ex.P[k] * (share - exact) * (share - exact);
                }
                for (std::size_t k = 0; k < ey.P.size(); ++k) {
                    const double share = WinChances({ex, Histogram({ey.Low + static_cast<int>(k)})})[0];
                    vy += ey.P[k] * (share - exact) * (share - exact);
                }
                se = std::sqrt((vx + vy) / Games);
            }
        }
    }
    state.counters["double pp"] = 100.0 * worstDouble;
    state.counters["normal mean pp"] = pairs ? 100.0 * sumNormal / pairs : 0.0;
    state.counters["normal worst pp"] = 100.0 * worstNormal;
    state.counters["played pp"] = 100.0 * played;
    state.counters["played se pp"] = 100.0 * se;
}
BENCHMARK(BM_ChanceError)->Arg(13)->Arg(10)->Arg(7)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond);

// The exact finals of every sheet a turn can end on, for the chance of each choice of
// the turn, from nothing kept: range(0) lines left at the start of the turn (13: the
// empty sheet).
void BM_TurnEnds(benchmark::State& state)
{
    const PerfectTable& table = Table();
    const int left = static_cast<int>(state.range(0));
    const Decisions d = Sample(std::min(left, LineCount - 1), 4);
    std::size_t i = 0;
    FromNothing(state, [&] {
        const TurnEnds ends = ExactTurnEnds(table, left == LineCount ? ScoreSheet() : d.Own[i].Sheet);
        benchmark::DoNotOptimize(ends.Finals.size());
        i = (i + 1) % d.Own.size();
    });
}
BENCHMARK(BM_TurnEnds)->Arg(13)->Arg(11)->Arg(10)->Arg(7)->Arg(4)->Iterations(2)->Unit(benchmark::kMillisecond);

// The figures for the first turns of a game read back from their file, as a later run
// does in place of working them out (BM_TurnEnds/13).
void BM_FirstTurnsFile(benchmark::State& state)
{
    const PerfectTable& table = Table();
    benchmark::DoNotOptimize(ExactTurnEnds(table, ScoreSheet()).Finals.size());
    const std::string path = "/tmp/quinrol-bench-FirstTurns.dat";
    if (!SaveFirstTurns(table, path)) {
        state.SkipWithError("cannot write the file");
        return;
    }
    for (auto _ : state) {
        ForgetExactFinals();
        if (!LoadFirstTurns(table, path))
            state.SkipWithError("the file was refused");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_FirstTurnsFile)->Unit(benchmark::kMillisecond);

// How far each choice's chance to win after the first roll of a turn, worked out
// exactly (the finals of every sheet the turn can end on, the other's exact final),
// lies from the normal approximation used before ("normal pp", mean and largest over
// the choices of 4 decisions, in percentage points), and, for the best choice of the
// first decision, from 40,000 games played out move by move after it, against as many
// of the other's ("played pp", with its standard error "played se"). range(0): own lines
// left, the other's one fewer (13: the other after his first turn too).
void BM_ChoiceChanceError(benchmark::State& state)
{
    const PerfectTable& table = Table();
    const int left = static_cast<int>(state.range(0));
    const Decisions d = Sample(std::min(left, LineCount - 1), 4);
    PrepareWinPlay(table);
    double worst = 0.0, sum = 0.0, played = 0.0, se = 0.0;
    int count = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < d.Own.size(); ++i) {
            const Situation& s = d.Own[i];
            const ScoreSheet own = left == LineCount ? ScoreSheet() : s.Sheet;
            const ScoreSheet other = d.Opponent[i];
            const std::vector<PerfectChoice> ranked = RankChoices(table, own, 1, s.Dice);
            const WinSituation exact = ExactWinSituation(table, {{own, 0}, {other, 0}}, 0, 0);
            const TurnEnds ends = ExactTurnEnds(table, own);
            const std::vector<double> chances = ChoiceWinChances(table, exact, 1, s.Dice, ranked, &ends);
            WinSituation approximate;
            approximate.Sheet = own;
            approximate.Others = {SeriesFinals(table, other, 0)};
            const std::vector<double> before = ChoiceWinChances(table, approximate, 1, s.Dice, ranked);
            for (std::size_t c = 0; c < chances.size(); ++c) {
                worst = std::max(worst, std::abs(chances[c] - before[c]));
                sum += std::abs(chances[c] - before[c]);
                ++count;
            }
            if (i != 0)
                continue;
            constexpr int Games = 40000;
            std::mt19937 rng(static_cast<unsigned>(200 + left));
            std::uniform_int_distribution<int> face(1, 6);
            double won = 0.0;
            for (int g = 0; g < Games; ++g) {
                DiceFaces dice = s.Dice;
                ScoreSheet mine = own;
                int final = 0;
                if (ranked.front().Score) {
                    DiceTally t;
                    AnalyseRoll(t, dice, mine, static_cast<int16>(14 - left), 1, nullptr);
                    mine.Entries[ranked.front().Line] = DiceScore(t, mine, ranked.front().Line, true);
                    final = PlayedOut(table, mine, rng);
                } else {
                    for (int die = 1; die <= 5; ++die)
                        if (ranked.front().ReRoll[die])
                            dice[die] = static_cast<int16>(face(rng));
                    final = PlayedOut(table, mine, rng, dice, 2);
                }
                const int theirs = PlayedOut(table, other, rng);
                won += final > theirs ? 1.0 : final == theirs ? 0.5 : 0.0;
            }
            const double share = won / Games;
            played = std::abs(share - chances.front());
            se = std::sqrt(chances.front() * (1 - chances.front()) / Games);
        }
    }
    state.counters["normal mean pp"] = count ? 100.0 * sum / count : 0.0;
    state.counters["normal worst pp"] = 100.0 * worst;
    state.counters["played pp"] = 100.0 * played;
    state.counters["played se pp"] = 100.0 * se;
}
BENCHMARK(BM_ChoiceChanceError)->Arg(13)->Arg(10)->Arg(7)->Arg(5)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
