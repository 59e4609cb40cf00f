// quinrol-sim: computer players play whole series through the real game state,
// headless and at full speed, and the finished sheets are summed up.
//
//   quinrol-sim [--games N] [--players P] [--seed S] [--strategy rules|perfect] [--frames 2|8]
//   quinrol-sim --help
//
// N games per player (played as series of up to six games), P computer players
// (1..6), S the seed of the dice. The players follow the computer player's rules, or
// play perfectly by the perfect-play table (built first; its expected score is shown
// beside the mean). Every roll is animated with 2 frames as in the hidden test mode
// (the default), or with the 8 frames of ordinary play.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/PerfectPlay.h"

namespace {

// The one timer, fired by hand: a pending call runs as soon as the loop gets to it.
struct ManualTimer : DelayTimer {
    bool Armed = false;
    long long Ms = 0;   // the time the delays would have taken
    void Start(int ms) override
    {
        Armed = true;
        Ms += ms;
    }
    void Stop() override { Armed = false; }
};

struct TableSource : PerfectSource {
    const PerfectTable* Table = nullptr;
    const PerfectTable* PerfectPlayTable() override { return Table; }
};

struct SheetCollector : GameRecorder {
    std::vector<ScoreSheet> Sheets;
    void RecordGame(TPlayerData& player, int16 game) override { Sheets.push_back(player.Sheets.at(game)); }
};

struct Summary {
    long long Count = 0;
    double Sum = 0, SumSquares = 0;
    int Low = 0, High = 0;
    void Add(int v)
    {
        if (Count == 0 || v < Low)
            Low = v;
        if (Count == 0 || v > High)
            High = v;
        ++Count;
        Sum += v;
        SumSquares += double(v) * v;
    }
    double Mean() const { return Count ? Sum / Count : 0.0; }
    double Deviation() const
    {
        if (Count < 2)
            return 0.0;
        const double m = Mean();
        return std::sqrt(std::max(0.0, (SumSquares - Count * m * m) / (Count - 1)));
    }
};

bool ReadNumber(const char* text, long long low, long long high, long long& out)
{
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || v < low || v > high)
        return false;
    out = v;
    return true;
}

const char* const UsageText =
    "usage: quinrol-sim [--games N] [--players 1..6] [--seed S] [--strategy rules|perfect] [--frames 2|8]\n"
    "  --games N        games per player, played as series of up to six (default 1000)\n"
    "  --players P      computer players in every series, 1 to 6 (default 1)\n"
    "  --seed S         seed of the dice, 0 to 4294967295 (default 1)\n"
    "  --strategy rules the computer player's rules (default)\n"
    "  --strategy perfect\n"
    "                   perfect play by the table of best expected scores\n"
    "  --frames 2|8     animation frames of every roll: 2 as in the test mode (default,\n"
    "                   the shortest delays), or 8 as in ordinary play\n"
    "  --help           this text\n";

int Usage(const char* why)
{
    std::fprintf(stderr, "quinrol-sim: %s\n%s", why, UsageText);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    long long games = 1000, players = 1, seed = 1, frames = 2;
    bool perfect = false;
    for (int i = 1; i < argc; ++i) {
        const char* opt = argv[i];
        if (std::strcmp(opt, "--help") == 0 || std::strcmp(opt, "-h") == 0) {
            std::fputs(UsageText, stdout);
            return 0;
        }
        if (std::strcmp(opt, "--strategy") == 0) {
            const char* value = i + 1 < argc ? argv[i + 1] : "";
            if (std::strcmp(value, "perfect") == 0)
                perfect = true;
            else if (std::strcmp(value, "rules") != 0)
                return Usage("--strategy needs rules or perfect");
            ++i;
            continue;
        }
        long long* target = nullptr;
        long long low = 0, high = 0;
        if (std::strcmp(opt, "--games") == 0) {
            target = &games;
            low = 1;
            high = 100000000;
        } else if (std::strcmp(opt, "--players") == 0) {
            target = &players;
            low = 1;
            high = MaxPlayers;
        } else if (std::strcmp(opt, "--seed") == 0) {
            target = &seed;
            low = 0;
            high = 0xFFFFFFFFll;
        } else if (std::strcmp(opt, "--frames") == 0) {
            if (i + 1 >= argc || (std::strcmp(argv[i + 1], "2") != 0 && std::strcmp(argv[i + 1], "8") != 0))
                return Usage("--frames needs 2 or 8");
            frames = argv[i + 1][0] - '0';
            ++i;
            continue;
        } else {
            return Usage((std::string("unknown option ") + opt).c_str());
        }
        if (i + 1 >= argc || !ReadNumber(argv[i + 1], low, high, *target))
            return Usage((std::string(opt) + " needs a number from " + std::to_string(low) + " to "
                          + std::to_string(high)).c_str());
        ++i;
    }

    std::vector<std::unique_ptr<TPlayerData>> records;
    std::vector<TPlayerData*> table;
    for (int p = 1; p <= players; ++p) {
        records.push_back(std::make_unique<TPlayerData>());
        records.back()->Name = "Computer " + std::to_string(p) + ComputerSuffix;
        records.back()->Computer = true;
        records.back()->Perfect = perfect;
        table.push_back(records.back().get());
    }

    ManualTimer timer;
    SheetCollector collector;
    GameOptions options;
    HiddenFlags flags;
    flags.TestMode = frames == 2;   // shortest delays, two animation frames, no sounds
    PerfectTable perfectTable;
    double buildSeconds = 0;
    TableSource source;
    if (perfect) {
        const auto t0 = std::chrono::steady_clock::now();
        perfectTable = PerfectTable::Build();
        buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        source.Table = &perfectTable;
    }
    GameState state;
    state.SetPerfectSource(&source);
    state.SetTimer(&timer);
    state.SetRecorder(&collector);
    state.SetOptions(&options);
    state.SetFlags(&flags);
    state.Seed(static_cast<std::uint32_t>(seed));
    collector.Sheets.reserve(static_cast<size_t>(games * players));

    const auto start = std::chrono::steady_clock::now();
    long long played = 0;
    long long timerCalls = 0;
    try {
        while (played < games) {
            const int16 series = static_cast<int16>(std::min<long long>(MaxGames, games - played));
            state.ReadNewGameDialog(series, table);
            state.StartSeries();
            while (timer.Armed) {
                timer.Armed = false;   // a single-shot timer is idle once it fires
                state.TimerFired();
                ++timerCalls;
            }
            if (state.Game() != series + 1) {
                std::fprintf(stderr, "quinrol-sim: a series stopped in game %d turn %d\n", state.Game(), state.Turn());
                return 1;
            }
            played += series;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quinrol-sim: %s.\n", e.what());
        return 1;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    Summary withBonus, withoutBonus;
    long long upperBonus = 0;
    long long made[LineCount] = {};
    for (const ScoreSheet& s : collector.Sheets) {
        withBonus.Add(GameTotal(s));
        withoutBonus.Add(GameTotalNoBonus(s));
        if (UpperBonus(s) > 0)
            ++upperBonus;
        for (int line = ThreeOfAKind; line <= QuinrolLine; ++line)
            if (s.Entries[line] > 0)
                ++made[line];
    }
    const double sheets = static_cast<double>(collector.Sheets.size());
    auto percent = [&](long long n) { return sheets > 0 ? 100.0 * n / sheets : 0.0; };

    std::printf("games %lld  players %lld  seed %lld  sheets %lld  strategy %s  frames %lld per roll (%s)\n",
                played, players, seed, static_cast<long long>(collector.Sheets.size()), perfect ? "perfect" : "rules",
                frames, frames == 2 ? "test mode" : "ordinary play");
    std::printf("%-20s %8s %8s %6s %6s\n", "", "mean", "sd", "min", "max");
    std::printf("%-20s %8.2f %8.2f %6d %6d\n", "total", withBonus.Mean(), withBonus.Deviation(), withBonus.Low,
                withBonus.High);
    std::printf("%-20s %8.2f %8.2f %6d %6d\n", "total without bonus", withoutBonus.Mean(), withoutBonus.Deviation(),
                withoutBonus.Low, withoutBonus.High);
    std::printf("%-20s %8.4f  (standard error of the mean)\n", "total se",
                withBonus.Count ? withBonus.Deviation() / std::sqrt(double(withBonus.Count)) : 0.0);
    if (perfect)
        std::printf("%-20s %10.6f  (the table's expected score; built in %.3f s)\n", "perfect play",
                    perfectTable.ExpectedScore(), buildSeconds);
    std::printf("%-20s %7.2f%%\n", "upper bonus", percent(upperBonus));
    for (int line = ThreeOfAKind; line <= QuinrolLine; ++line)
        std::printf("%-20s %7.2f%%\n", RowLabels[RowOfLine(line)], percent(made[line]));
    std::printf("elapsed %.3f s  %.0f games/s  %.1f us/game  (%lld timer calls, %.0f s of game time)\n",
                elapsed.count(), played / elapsed.count(), 1e6 * elapsed.count() / played, timerCalls,
                timer.Ms / 1000.0);
    return 0;
}
