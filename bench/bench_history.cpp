// The game history of a heavy user: 100,000 games of a person and a computer player
// over thirty years. How long the history window takes to read the person's games,
// make its charts and draw them, and how large the file is.
#include <benchmark/benchmark.h>

#include <random>

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>

#include "data/History.h"
#include "ui/History.h"

namespace {

constexpr int GameCount = 100'000;

// The folder of the filled history, made once for all the benchmarks.
const QString& FilledFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + QLatin1Char('/');
        GameHistory history(path);
        std::mt19937 random(2026);
        const std::int64_t start = 1'000'000'000'000;   // 2001
        const std::int64_t step = 30LL * 365 * 86'400'000 / GameCount;
        for (int n = 0; n < GameCount; ++n) {
            HistoryGame g;
            g.Ended = start + n * step;
            g.GamesInSeries = 6;
            g.GameInSeries = n % 6 + 1;
            for (const char* name : {"Ann", "Robot (C)"}) {
                HistoryPlayer p;
                p.Name = name;
                p.Computer = name[0] == 'R';
                for (int line = 0; line < 13; ++line)
                    p.Sheet.Entries[line] = static_cast<int16>(random() % (line < 6 ? 5 * (line + 1) : 40));
                p.UpperBonus = UpperBonus(p.Sheet);
                p.Total = GameTotal(p.Sheet);
                if (!p.Computer) {
                    p.PointsLost = (random() % 4000) / 100.0;
                    p.Accuracy = (random() % 1000) / 1000.0;
                }
                g.Players.push_back(p);
            }
            g.Players[0].Place = g.Players[0].Total >= g.Players[1].Total ? 1 : 2;
            g.Players[1].Place = g.Players[1].Total >= g.Players[0].Total ? 1 : 2;
            history.Record(g);
        }
        return path;
    }();
    return folder;
}

double FileBytes()
{
    const QString file = GameHistory::HistoryFilePath(FilledFolder());
    return static_cast<double>(QFileInfo(file).size() + QFileInfo(file + "-wal").size());
}

// Reading the person's 100,000 games and the averages of the lines.
void BM_HistoryQuery(benchmark::State& state)
{
    GameHistory history(FilledFolder());
    for (auto _ : state) {
        PlayerHistory h = history.GamesOf("Ann");
        benchmark::DoNotOptimize(h.Games.data());
    }
    state.counters["games"] = static_cast<double>(history.GamesOf("Ann").Games.size());
    state.counters["file_MB"] = FileBytes() / 1e6;
}

// The history window shown for the person: the query, the four charts and the ten
// best games made, and the window drawn.
void BM_HistoryWindow(benchmark::State& state)
{
    GameHistory history(FilledFolder());
    THistoryForm form(history);
    form.show();
    for (auto _ : state) {
        form.ShowPlayer(QStringLiteral("Ann"), false);
        QPixmap drawn = form.grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
    }
}

// The high-score lists over all games.
void BM_HighScores(benchmark::State& state)
{
    GameHistory history(FilledFolder());
    for (auto _ : state) {
        auto best = history.BestGames(10);
        auto series = history.BestSeries(10);
        benchmark::DoNotOptimize(best.data());
        benchmark::DoNotOptimize(series.data());
    }
}

} // namespace

BENCHMARK(BM_HistoryQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighScores)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
