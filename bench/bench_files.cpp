// Loading a saved game into a program that knows many players: every player of the
// player file is made inactive and the game's players active, and the player file is
// written. Reading a large player file at start-up, its players listed out of order.
#include <benchmark/benchmark.h>

#include <string>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "core/GameState.h"
#include "data/PlayerRoster.h"
#include "data/SavedGame.h"
#include "data/SavedGameCodec.h"

namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A player file of `count` players, every one of them active and with statistics.
QByteArray PlayerFile(int count)
{
    std::string players = "[Players]\n";
    std::string sections;
    for (int i = 1; i <= count; ++i) {
        const std::string name = "Player " + std::to_string(1000 + i);
        players += "Name" + std::to_string(i) + "=" + name + "\n";
        sections += "\n[" + name + "]\nComputer=0\nActive=1\nGames=12\nTotalGameScores=2800\n"
                    "TotalBonus=105\nHighGameNoBonus=310\nHighGameBonus=390\nLowGame=160\n"
                    "UpperBonuses=4\nThreeOfAKinds=11\nFourOfAKinds=5\nFullHouses=9\n"
                    "SmStraights=10\nLgStraights=7\nQuinrols=3\n";
    }
    const std::string text = players + sections;
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Game 1 of 1 at its first turn, of two players of the file.
QByteArray TwoPlayerGame()
{
    SavedGame g;
    g.NumberOfPlayers = 2;
    g.NumberOfGames = 1;
    g.CurrentPlayer = 1;
    g.Game = 1;
    g.Turn = 1;
    for (const char* name : {"Player 1001", "Player 1002"}) {
        SavedPlayer p;
        p.Name = name;
        g.Players.push_back(p);
    }
    return EncodeSavedGame(g);
}

void BM_LoadSavedGame(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString playersPath = dir.filePath("Players.dat");
    const QString gamePath = dir.filePath("game.sav");
    const QByteArray players = PlayerFile(static_cast<int>(state.range(0)));
    const QByteArray game = TwoPlayerGame();
    for (auto _ : state) {
        state.PauseTiming();
        WriteBytes(playersPath, players);
        WriteBytes(gamePath, game);   // loading deletes it
        PlayerRoster roster(playersPath);
        GameState s;
        state.ResumeTiming();
        LoadGameFromFile(s, roster, gamePath);
        benchmark::DoNotOptimize(s.NumberOfPlayers());
    }
}
BENCHMARK(BM_LoadSavedGame)->Arg(10)->Arg(300)->Unit(benchmark::kMillisecond);

// A player file of `count` players whose numbered keys list them in reverse name
// order (or in name order), read at start-up.
QByteArray ListedPlayerFile(int count, bool reverse)
{
    std::string players = "[Players]\n";
    std::string sections;
    for (int i = 1; i <= count; ++i) {
        const int n = reverse ? count + 1 - i : i;
        const std::string name = "Player " + std::to_string(10000000 + n);
        players += "Name" + std::to_string(i) + "=" + name + "\n";
        sections += "\n[" + name + "]\nActive=1\nGames=12\nTotalGameScores=2800\n";
    }
    const std::string text = players + sections;
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

void LoadRoster(benchmark::State& state, bool reverse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Players.dat");
    WriteBytes(path, ListedPlayerFile(static_cast<int>(state.range(0)), reverse));
    for (auto _ : state) {
        PlayerRoster roster(path);
        benchmark::DoNotOptimize(roster.PlayerCount());
    }
    state.SetComplexityN(state.range(0));
}
void BM_LoadRosterReverseOrder(benchmark::State& state) { LoadRoster(state, true); }
void BM_LoadRosterNameOrder(benchmark::State& state) { LoadRoster(state, false); }
BENCHMARK(BM_LoadRosterReverseOrder)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_LoadRosterNameOrder)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
