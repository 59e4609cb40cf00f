#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include "core/GameState.h"
#include "core/ScoreSheet.h"

class PerfectTable;

// One player of a finished game as the history keeps it.
struct HistoryPlayer {
    std::string Name;
    bool Computer = false;
    ScoreSheet Sheet;     // the thirteen entries and the Quinrol bonus
    int16 UpperBonus = 0;
    int16 Total = 0;      // Grand Total of the game
    int Place = 1;        // 1 = won the game; equal totals share a place
    // For people, when the perfect-play table was there at the end of the game: the
    // points the decisions lost against perfect play, and the share of decisions that
    // lost less than half a point (0..1).
    std::optional<double> PointsLost;
    std::optional<double> Accuracy;

    bool operator==(const HistoryPlayer&) const = default;
};

// One finished game.
struct HistoryGame {
    std::int64_t Id = 0;        // given when it is stored
    std::int64_t Ended = 0;     // milliseconds since 1970, UTC
    std::int64_t Series = 0;    // the same for the games of one series; given when stored
    int GameInSeries = 1;       // 1..6
    int GamesInSeries = 1;      // 1..6
    std::vector<HistoryPlayer> Players;   // in the order of play of that game

    bool operator==(const HistoryGame&) const = default;
};

// Game `game` of the series in `state`, just finished, as the history keeps it: its
// players in order of play with their sheets and places, and for each person the
// coach's figures when `table` is given.
HistoryGame FinishedGame(const GameState& state, int16 game, const PerfectTable* table, std::int64_t endedMs);

// One game of one player, as the history view lists it.
struct PlayerGameRow {
    std::int64_t Game = 0;
    std::int64_t Ended = 0;
    int Total = 0;
    int Place = 1;
    int Players = 1;
    bool Computer = false;
    std::optional<double> PointsLost;
    std::optional<double> Accuracy;
};

// A player's games, oldest first, with the average of each line over them.
struct PlayerHistory {
    std::vector<PlayerGameRow> Games;
    std::array<double, 13> LineAverages{};
};

// The best `count` games of the player's history, ordered as the high scores.
std::vector<PlayerGameRow> BestGamesOf(const PlayerHistory& history, std::size_t count);

// One place in a list of high scores.
struct HighScore {
    std::string Name;
    int Total = 0;
    std::int64_t Ended = 0;   // of the game, or of the last game of a series
    bool Computer = false;
    std::int64_t Game = 0;    // the game (for a series: its last game)
    int Games = 1;            // games in the series
};

// Every finished game, in History.sqlite in the data folder, beside the player file.
// The file is SQLite in write-ahead-log mode, so a program killed while it writes
// leaves the games committed before whole. A file that is not a history of this
// program, or is damaged, is renamed aside (History.sqlite.damaged, then .damaged-2 ...)
// and a new history is started; the user is told once. Where no history can be
// written (a folder in the file's place, a folder that cannot be written, a full
// disk) games are kept in memory and written with the next game that can be, and the
// first failure is reported once; the game goes on.
class GameHistory : public GameArchive {
public:
    static constexpr int SchemaVersion = 3;
    static constexpr std::int32_t ApplicationId = 0x51524c48;   // "QRLH"

    // dataDir ends in '/'. Opens the history (nothing is created before the first game).
    explicit GameHistory(const QString& dataDir);
    ~GameHistory() override;
    GameHistory(const GameHistory&) = delete;
    GameHistory& operator=(const GameHistory&) = delete;

    static QString HistoryFilePath(const QString& dataDir);   // dataDir + "History.sqlite"
    const QString& Path() const { return FilePath; }

    // What the user is told at start-up about the history: a file put aside, a history
    // that cannot be read or written. Empty when all is well.
    const Message& OpenReport() const { return Report; }

    // The perfect-play table the coach's figures are worked out with, when it is there
    // (nullptr: none). Asked at the end of each game; never starts building it.
    void SetTable(std::function<const PerfectTable*()> table) { TableOf = std::move(table); }
    void SetClock(std::function<std::int64_t()> nowMs) { Now = std::move(nowMs); }
    // Asked before games are written: why the history may not be written now (this copy
    // of the program holds no lock on its folder), or empty when it may. Refused games
    // wait as on a full disk.
    void SetWriteCheck(std::function<std::string()> check) { WriteCheck = std::move(check); }

    // GameArchive: records the game just finished.
    void GameFinished(const GameState& state, int16 game) override;

    // Stores the game (and any game still kept in memory) in one transaction each.
    // Throws QuinrolError with the reason the first time a game cannot be stored.
    void Record(HistoryGame game);
    std::size_t Pending() const { return Unwritten.size(); }
    std::int64_t LastGameId() const { return LastId; }   // of the game stored last; 0: none yet

    // Reading. Nothing (and no error) while there is no history to read.
    std::int64_t GameCount() const;
    std::optional<HistoryGame> GameById(std::int64_t id) const;
    std::vector<HistoryGame> AllGames() const;   // oldest first
    PlayerHistory GamesOf(const std::string& name) const;
    // The best `count` games of everyone: highest total first, equal totals by date,
    // the earlier first.
    std::vector<HighScore> BestGames(int count) const;
    // The best `count` series totals of a player over a whole series of two games or
    // more, ordered as BestGames.
    std::vector<HighScore> BestSeries(int count) const;

    // Every player of every game, one line each, as comma-separated values with a
    // heading line; text that a spreadsheet would take for a formula is quoted and
    // starts with an apostrophe.
    QByteArray CsvText() const;

private:
    QString FilePath;
    QString Connection;
    Message Report;
    bool Usable = false;       // the file is open and is ours
    bool Told = false;         // a failure to write was reported
    bool Disabled = false;     // a folder in the file's place, or a newer schema
    std::int64_t LastSeries = 0;
    std::int64_t LastId = 0;
    int LastGameInSeries = 0;
    int LastGamesInSeries = 0;
    std::vector<HistoryGame> Unwritten;
    std::function<const PerfectTable*()> TableOf;
    std::function<std::int64_t()> Now;
    std::function<std::string()> WriteCheck;

    bool Open(bool create);
    // Whole games with their players, in the order they were stored; `where` is a
    // condition of the program's own on games g, its values bound.
    std::vector<HistoryGame> ReadGames(const QString& where, const QVariantList& values) const;
    void Close();
    void PutAside(const Message& why);
    std::string NativePath() const;
    void WriteOne(HistoryGame& game);
};
