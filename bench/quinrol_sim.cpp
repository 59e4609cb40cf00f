// quinrol-sim: computer players play whole series through the real game state,
// headless and at full speed, and the finished sheets are summed up.
//
//   quinrol-sim [--games N] [--players P] [--series G] [--seed S] [--strategy A,B,...] [--frames 2|8]
//   quinrol-sim --help
//
// N games per player (played as series of G games, six by default), P computer players
// (1..6), S the seed of the dice. Each player plays one of the strategies: beginner,
// rules (the computer player's rules), perfect (by the perfect-play table, built first;
// its expected score is shown beside the mean) or win (to finish ahead); the list is
// given to the players in turn, and the seats move round by one every series. With
// more than one player, each strategy's share of the games won is shown (a tie shared).
// Every roll is animated with 2 frames as in the hidden test mode (the default), or
// with the 8 frames of ordinary play.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/PerfectPlay.h"

namespace {

// The one timer, fired by hand: a pending call runs as soon as the loop gets to it.
struct ManualTimer : DelayTimer {
    // Set by Start, cleared by Stop and by the loop in main just before each firing. When a firing
    // leaves it false, no call is pending and the loop ends.
    bool Armed = false;
    long long Ms = 0;   // the time the delays would have taken
    void Start(int ms) override
    {
        Armed = true;
        // The whole delay is added when it starts, so one that Stop cuts short still counts in
        // full.
        Ms += ms;
    }
    void Stop() override { Armed = false; }
};

// The table belongs to main; this only passes its address on. The pointer stays null when no
// player's level uses the table.
struct TableSource : PerfectSource {
    const PerfectTable* Table = nullptr;
    const PerfectTable* PerfectPlayTable() override { return Table; }
};

// Copies each finished sheet and gathers the totals of one game at a time. RecordGame takes one
// player's sheet; a changed game number tells it that the game before is complete. The last game
// of a series has no successor to close it, so main calls Flush itself.
struct SheetCollector : GameRecorder {
    struct Entry {
        const TPlayerData* Player;
        int Total;
    };
    std::vector<ScoreSheet> Sheets;
    std::vector<const TPlayerData*> Of;
    // The players' totals of the game last recorded.
    std::vector<Entry> Game;
    std::function<void()> GameDone;
    int16 LastGame = 0;
    void RecordGame(TPlayerData& player, int16 game) override
    {
        Sheets.push_back(player.Sheets.at(game));
        Of.push_back(&player);
        // The finished game must be handed on before this player's total is added, or the totals
        // of two games would be compared as one.
        if (game != LastGame && !Game.empty())
            Flush();
        LastGame = game;
        Game.push_back({&player, GameTotal(player.Sheets.at(game))});
    }
    void Flush()
    {
        // GameDone reads Game, so it runs before the clearing. A second Flush finds Game empty and
        // does nothing.
        if (GameDone && !Game.empty())
            GameDone();
        Game.clear();
    }
};

// The position of a row in Strategies is the strategy's number throughout main: in the option
// list, strategyOf, seats and wins. Moving a row also changes which one the default, number 1,
// picks.
struct Strategy {
    const char* Name;
    ComputerLevel Level;
};
constexpr Strategy Strategies[] = {{"beginner", ComputerLevel::Beginner},
                                   {"rules", ComputerLevel::Rules},
                                   {"perfect", ComputerLevel::Perfect},
                                   {"win", ComputerLevel::ToWin}};

// Running figures that need no stored values: Add updates the count, the sums and the bounds, and
// the mean and deviation are worked out from them on request.
struct Summary {
    long long Count = 0;
    double Sum = 0, SumSquares = 0;
    double Low = 0, High = 0;
    void Add(double v)
    {
        // The first value sets both bounds; without the count test, Low would stay at its starting
        // 0 for totals above zero.
        if (Count == 0 || v < Low)
            Low = v;
        if (Count == 0 || v > High)
            High = v;
        ++Count;
        Sum += v;
        SumSquares += double(v) * v;
    }
    double Mean() const { return Count ? Sum / Count : 0.0; }
    // The sample deviation, dividing by Count - 1. For 2, 4 and 6 the sums are 12 and 56, the mean
    // is 4, and (56 - 3 * 16) / 2 = 4 gives a deviation of 2.
    double Deviation() const
    {
        if (Count < 2)
            return 0.0;
        const double m = Mean();
        // With nearly equal values, rounding can bring the difference slightly below zero, and its
        // square root would be NaN; hence the floor of 0.
        return std::sqrt(std::max(0.0, (SumSquares - Count * m * m) / (Count - 1)));
    }
};

// Accepts the text only if all of it is a decimal number within low..high, so "12x" is refused. On
// failure out keeps its value.
bool ReadNumber(const char* text, long long low, long long high, long long& out)
{
    char* end = nullptr;
    // On overflow strtoll returns the largest or smallest long long, which the range test then
    // refuses, as the limits main passes lie well inside those.
    const long long v = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || v < low || v > high)
        return false;
    out = v;
    return true;
}

const char* const UsageText =
    "usage: quinrol-sim [--games N] [--players 1..6] [--series 1..6] [--seed S] [--strategy A,B,...] [--frames 2|8]\n"
    "  --games N        games per player (default 1000)\n"
    "  --players P      computer players in every series, 1 to 6 (default 1)\n"
    "  --series G       games in a series, 1 to 6 (default 6)\n"
    "  --seed S         seed of the dice, 0 to 4294967295 (default 1)\n"
    "  --strategy A,B,...\n"
    "                   the players' strategies, given to them in turn (default rules):\n"
    "                   beginner  the rules with a beginner's simple moves\n"
    "                   rules     the computer player's rules\n"
    "                   perfect   perfect play by the table of best expected scores\n"
    "                   win       play for the best chance to finish ahead\n"
    "  --frames 2|8     animation frames of every roll: 2 as in the test mode (default,\n"
    "                   the shortest delays), or 8 as in ordinary play\n"
    "  --help           this text\n";

// Returns the exit code 2 so that main can end with it directly. A run that fails ends with 1, and
// --help prints to stdout and ends with 0.
int Usage(const char* why)
{
    std::fprintf(stderr, "quinrol-sim: %s\n%s", why, UsageText);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // All are long long so that one pointer, target, can serve each numeric option, and so that
    // the seed's upper limit fits even where long has 32 bits.
    long long games = 1000, players = 1, seed = 1, frames = 2, seriesLength = MaxGames;
    std::vector<int> strategies{1};
    for (int i = 1; i < argc; ++i) {
        const char* opt = argv[i];
        if (std::strcmp(opt, "--help") == 0 || std::strcmp(opt, "-h") == 0) {
            std::fputs(UsageText, stdout);
            return 0;
        }
        if (std::strcmp(opt, "--strategy") == 0) {
            std::string value = i + 1 < argc ? argv[i + 1] : "";
            // The list given replaces the default, and a later --strategy replaces an earlier one.
            strategies.clear();
            std::size_t from = 0;
            // Cuts the list at its commas. For "beginner,win" the first comma is at 8, which gives
            // "beginner"; from becomes 9, no further comma is found, and "win" ends the loop. A
            // doubled or trailing comma leaves an empty name, which matches no strategy and is
            // refused.
            while (true) {
                const std::size_t comma = value.find(',', from);
                const std::string name = value.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
                int found = -1;
                for (int s = 0; s < static_cast<int>(std::size(Strategies)); ++s)
                    if (name == Strategies[s].Name)
                        found = s;
                if (found < 0)
                    return Usage("--strategy needs a list of beginner, rules, perfect and win");
                strategies.push_back(found);
                if (comma == std::string::npos)
                    break;
                from = comma + 1;
            }
            ++i;
            continue;
        }
        // The branches below only choose the variable and its limits; the reading and the error
        // message are shared after them. --frames reads its own value, since it takes two separate
        // values and not a range.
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
        } else if (std::strcmp(opt, "--series") == 0) {
            target = &seriesLength;
            low = 1;
            high = MaxGames;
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
        // The test for a missing value comes first, so ReadNumber is never given the null pointer
        // that ends argv.
        if (i + 1 >= argc || !ReadNumber(argv[i + 1], low, high, *target))
            return Usage((std::string(opt) + " needs a number from " + std::to_string(low) + " to "
                          + std::to_string(high)).c_str());
        ++i;
    }

    // records owns the players, while table holds plain pointers in seating order and is rotated
    // between series. Each player has its own allocation, so its address, the key of strategyOf,
    // stays the same as the vector grows.
    std::vector<std::unique_ptr<TPlayerData>> records;
    std::vector<TPlayerData*> table;
    std::map<const TPlayerData*, int> strategyOf;
    bool needsTable = false;
    for (int p = 1; p <= players; ++p) {
        // With two strategies and five players the indices are 0, 1, 0, 1, 0. Strategies beyond
        // the number of players get no seat, though the report's first line still names them.
        const int s = strategies[(p - 1) % strategies.size()];
        records.push_back(std::make_unique<TPlayerData>());
        records.back()->Name = "Computer " + std::to_string(p) + ComputerSuffix;
        records.back()->Computer = true;
        records.back()->Level = Strategies[s].Level;
        needsTable = needsTable || records.back()->UsesTable();
        strategyOf[records.back().get()] = s;
        table.push_back(records.back().get());
    }
    std::string strategyNames;
    for (std::size_t s = 0; s < strategies.size(); ++s)
        strategyNames += (s ? "," : "") + std::string(Strategies[strategies[s]].Name);

    // The state is given the addresses of these objects, so they are declared before it and are
    // destroyed after it.
    ManualTimer timer;
    SheetCollector collector;
    GameOptions options;
    HiddenFlags flags;
    flags.TestMode = frames == 2;   // shortest delays, two animation frames, no sounds
    PerfectTable perfectTable;
    double buildSeconds = 0;
    TableSource source;
    if (needsTable) {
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
    // ReadNumber has kept the seed within 0..0xFFFFFFFF, so the cast loses nothing.
    state.Seed(static_cast<std::uint32_t>(seed));
    collector.Sheets.reserve(static_cast<size_t>(games * players));
    // Wins of every strategy, per game: a tie is shared among those tied.
    constexpr int Kinds = static_cast<int>(std::size(Strategies));
    std::array<Summary, Kinds> wins{};
    std::array<int, Kinds> seats{};
    for (const auto& [p, s] : strategyOf)
        ++seats[s];
    collector.GameDone = [&] {
        int best = collector.Game.front().Total;
        for (const auto& e : collector.Game)
            best = std::max(best, e.Total);
        int tied = 0;
        for (const auto& e : collector.Game)
            tied += e.Total == best;
        std::array<double, Kinds> share{};
        // If two of three players tie for best, each brings its strategy 0.5, so the shares of one
        // game add up to 1.
        for (const auto& e : collector.Game)
            if (e.Total == best)
                share[strategyOf[e.Player]] += 1.0 / tied;
        for (int s = 0; s < Kinds; ++s)
            if (seats[s])
                wins[s].Add(share[s] / seats[s]);
    };

    const auto start = std::chrono::steady_clock::now();
    long long played = 0;
    long long timerCalls = 0;
    try {
        while (played < games) {
            // The last series is shortened to reach the exact number: 1000 games in series of 6
            // are 166 full series, then one of 4.
            const int16 series = static_cast<int16>(std::min<long long>(seriesLength, games - played));
            state.ReadNewGameDialog(series, table);
            // Players A, B, C are followed by B, C, A and then C, A, B, so no strategy keeps the
            // same place in the order.
            std::rotate(table.begin(), table.begin() + 1, table.end());   // the seats move round
            state.StartSeries();
            while (timer.Armed) {
                // Cleared before the call, because TimerFired may start the next delay; clearing
                // it afterwards would wipe that out and end the series early.
                timer.Armed = false;   // a single-shot timer is idle once it fires
                state.TimerFired();
                ++timerCalls;
            }
            // The loop also ends if play stalls with no delay pending. Only a game number one past
            // the series shows that it was played to its end.
            if (state.Game() != series + 1) {
                std::fprintf(stderr, "quinrol-sim: a series stopped in game %d turn %d\n", state.Game(), state.Turn());
                return 1;
            }
            // Closes the last game of the series. Game is then empty, so the next series cannot be
            // mixed with it even if its first game has the same number.
            collector.Flush();
            collector.LastGame = 0;
            played += series;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quinrol-sim: %s.\n", e.what());
        return 1;
    }
    // The clock started after the table was built, so the speeds cover play alone; the building
    // time is printed separately.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    Summary withBonus, withoutBonus;
    long long upperBonus = 0;
    // Indexed by line number; only the lines from ThreeOfAKind to QuinrolLine are counted. A line
    // filled with 0 does not count as made.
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
                played, players, seed, static_cast<long long>(collector.Sheets.size()), strategyNames.c_str(),
                frames, frames == 2 ? "test mode" : "ordinary play");
    std::printf("%-20s %8s %8s %6s %6s\n", "", "mean", "sd", "min", "max");
    std::printf("%-20s %8.2f %8.2f %6.0f %6.0f\n", "total", withBonus.Mean(), withBonus.Deviation(), withBonus.Low,
                withBonus.High);
    std::printf("%-20s %8.2f %8.2f %6.0f %6.0f\n", "total without bonus", withoutBonus.Mean(), withoutBonus.Deviation(),
                withoutBonus.Low, withoutBonus.High);
    // The deviation divided by the root of the number of sheets: a deviation of 60 over 10000
    // sheets gives 0.6.
    std::printf("%-20s %8.4f  (standard error of the mean)\n", "total se",
                withBonus.Count ? withBonus.Deviation() / std::sqrt(double(withBonus.Count)) : 0.0);
    if (needsTable)
        std::printf("%-20s %10.6f  (the table's expected score; built in %.3f s)\n", "perfect play",
                    perfectTable.ExpectedScore(), buildSeconds);
    std::printf("%-20s %7.2f%%\n", "upper bonus", percent(upperBonus));
    // The simulator's report is for the developer, in English: the lines it counts.
    const char* const madeNames[] = {"3 Of A Kind", "4 Of A Kind", "Full House", "Small Straight", "Large Straight",
                                     "Quinrol"};
    // madeNames starts at ThreeOfAKind, so its order must follow the line numbers.
    for (int line = ThreeOfAKind; line <= QuinrolLine; ++line)
        std::printf("%-20s %7.2f%%\n", madeNames[line - ThreeOfAKind], percent(made[line]));
    if (players > 1)
        for (int s = 0; s < Kinds; ++s)
            if (seats[s])
                std::printf("%s wins %.2f%% (se %.2f)\n", Strategies[s].Name, 100.0 * wins[s].Mean(),
                            wins[s].Count ? 100.0 * wins[s].Deviation() / std::sqrt(double(wins[s].Count)) : 0.0);
    // A game counts once here however many players share it, unlike the sheets, which are one per
    // player.
    std::printf("elapsed %.3f s  %.0f games/s  %.1f us/game  (%lld timer calls, %.0f s of game time)\n",
                elapsed.count(), played / elapsed.count(), 1e6 * elapsed.count() / played, timerCalls,
                timer.Ms / 1000.0);
    return 0;
}
