#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/PerfectPlay.h"

// Playing to win: the chance of each player to finish ahead of the others, and the
// moves that make one's own chance as large as it can be.
//
// A player's final Grand Total is a random figure with a distribution. For a player
// who plays perfectly from the start of a turn it is worked out over every sheet his
// empty lines can still reach (ExactFinals at any stage, for the standings; PerfectFinals
// exactly while few lines are left, quickly enough for a decision), and the players'
// finals are independent, so the chance of each to finish ahead follows from them.
// A player who plays to win does better than that over his own last turns: there the
// chance itself is maximised exactly, turn by turn, against the others' distributions.

// The distribution of a whole number of points.
struct ScoreDistribution {
    int Low = 0;               // points of P[0]
    std::vector<double> P;     // P[i]: probability of Low + i points
    bool Exact = true;         // false: a normal approximation by mean and variance
    double Mean() const;
    double Deviation() const;
    double At(int points) const;
};

// Empty lines up to which a perfect player's final is worked out exactly; with more,
// it is approximated by a normal distribution with the exact mean and variance of
// perfect play (rounded to whole points).
constexpr int ExactLines = 6;

// The final Grand Total of the game of `sheet` when its player plays perfectly from the
// start of a turn, the points on the sheet included. A full sheet gives its Grand Total
// for certain. Empty for a sheet no game can reach or an empty table.
// exactLines moves the limit of the exact work (for measuring the approximation).
ScoreDistribution PerfectFinals(const PerfectTable& table, const ScoreSheet& sheet, int exactLines = ExactLines);

// The chance of each player to win, given independent distributions of what decides
// (series totals, or game totals): ahead of all the others, a tie shared equally
// among those tied. The chances add up to one.
std::vector<double> WinChances(const std::vector<ScoreDistribution>& finals);

// The situation of one player among others, for the chance to win.
struct WinSituation {
    ScoreSheet Sheet;                        // the player's sheet in the game in play
    int SeriesBefore = 0;                    // his series total of the games before it
    std::vector<ScoreDistribution> Others;   // the others' final series totals
    int GamesAfter = 0;                      // games of the series still to come after this one
    // What one player adds to his series total over those games, exactly (GamesToCome);
    // empty: approximated by a normal of its variance.
    ScoreDistribution Later;
};

// The others' finals as WinSituation wants them: each one's final of the game in
// play under perfect play plus the series total of his games before it.
ScoreDistribution SeriesFinals(const PerfectTable& table, const ScoreSheet& sheet, int seriesBefore);

// The chance of the player to win at the start of his turn, playing to win for the
// rest of the game (exactly over his last WinTurns turns, perfectly before them).
double WinChanceAtTurnStart(const PerfectTable& table, const WinSituation& w);

// Own turns, counted back from the last, over which a player who plays to win
// maximises his chance exactly.
constexpr int WinTurns = 3;

struct TurnEnds;

// The chance to win of every choice in `choices` (as RankChoices lists them for
// sheet, rollCount and faces), in the same order: with the best play to win after it
// over the player's last WinTurns turns; before them with perfect play after it. Exact
// against the distributions of w over the last turns; before them only with `ends`, the
// exact finals of the sheets this turn can end on (ExactTurnEnds of w.Sheet), and else
// approximated by the normal distribution of the sheets after the turn beyond four lines
// left. Empty when the call makes no sense (as for RankChoices).
std::vector<double> ChoiceWinChances(const PerfectTable& table, const WinSituation& w, int16 rollCount,
                                     const std::array<int16, 6>& faces, const std::vector<PerfectChoice>& choices,
                                     const TurnEnds* ends = nullptr);

// Works out, once for a table, what the approximations need: the variance of perfect
// play from every turn state (about as long as building the table). The functions here
// do it themselves the first time they need it; a program that must not wait calls
// this on a worker thread first and asks WinPlayPrepared. Setting *stop ends the work
// early, and nothing of it is kept.
void PrepareWinPlay(const PerfectTable& table, const std::atomic<bool>* stop = nullptr);
bool WinPlayPrepared(const PerfectTable& table);

// One player of a series as he stands at the start of a turn.
struct Standing {
    ScoreSheet Sheet;        // his sheet in the game in play
    int SeriesBefore = 0;    // his series total of the games before it
};

// The final Grand Total of the game of `sheet` under perfect play from the start of a
// turn, exactly at any stage of the game (PerfectFinals approximates it with many lines
// left): carried forward turn by turn over every sheet the moves reach, in single
// precision. From the empty sheet it takes some seconds and about 80 MB for a moment,
// with five lines left a few milliseconds; the figures of the sheets asked for lately
// are kept. Setting *stop ends the work early with an empty distribution.
ScoreDistribution ExactFinals(const PerfectTable& table, const ScoreSheet& sheet, const std::atomic<bool>* stop = nullptr);
// The finals of every sheet on which a turn from one sheet can end (the points still to
// come from there, each followed by perfect play), exactly: what ChoiceWinChances needs
// to give every choice its chance exactly before the player's last turns.
struct TurnEnds {
    std::uint32_t Start = 0;                                      // the state of the sheet the turn starts from
    std::unordered_map<std::uint32_t, ScoreDistribution> Finals;   // by the state the turn ends on
    bool Empty() const { return Finals.empty(); }
    bool From(const ScoreSheet& sheet) const;                     // these are the ends of a turn from sheet
    // The points still to come after the turn ended on `sheet`; nullptr when the turn
    // cannot end there.
    const ScoreDistribution* After(const ScoreSheet& sheet) const;
};
// Worked out backward, from the full sheet, over every sheet that the lines still empty
// can reach: for the first two turns of a game once for the run, from the empty sheet
// (some seconds); later turns take less than a second, and with seven lines left a few
// milliseconds. The ends of the last few turns asked for are kept. Setting *stop ends
// the work early with nothing.
TurnEnds ExactTurnEnds(const PerfectTable& table, const ScoreSheet& sheet, const std::atomic<bool>* stop = nullptr);
// The figures ExactTurnEnds works out once for the first two turns of a game, kept in
// a file so that a later run need not work them out again (some seconds and a few
// hundred MB for that moment). Save writes them, once known, through a temporary file
// beside path (path + ".tmp"); false when they are not known or it cannot. Load takes
// them only from a regular file that holds exactly such figures for this table (any
// other gives false and changes nothing).
bool FirstTurnsKnown(const PerfectTable& table);
bool SaveFirstTurns(const PerfectTable& table, const std::string& path);
bool LoadFirstTurns(const PerfectTable& table, const std::string& path);
// Forgets the figures ExactFinals and ExactTurnEnds keep (for measuring their time).
void ForgetExactFinals();

// The chance of each player to win the game in play and to win the series, all of them
// playing perfectly from here on, from the exact finals of every player; each game still
// to come after this one adds to every player's series total the exact spread of a whole
// game of perfect play. Slow early in a game (see ExactFinals): work it out away from a
// window. Empty vectors when stopped.
struct StandingChances {
    std::vector<double> Game;
    std::vector<double> Series;
};
// The exact spread of the points one player adds over `games` whole games of perfect
// play (the certain 0 for none): from the exact final of the empty sheet (ExactFinals).
// Empty when stopped.
ScoreDistribution GamesToCome(const PerfectTable& table, int games, const std::atomic<bool>* stop = nullptr);

// The situation of the player `own` of `players` (in their order) with every
// distribution exact: the others' finals by ExactFinals, their series totals before
// this game added, and the games still to come by GamesToCome. As slow as ExactFinals
// early in a game: work it out away from a window. Stopped: no others.
WinSituation ExactWinSituation(const PerfectTable& table, const std::vector<Standing>& players, std::size_t own,
                               int gamesAfter, const std::atomic<bool>* stop = nullptr);

StandingChances ChancesAsTheyStand(const PerfectTable& table, const std::vector<Standing>& players, int gamesAfter,
                                   const std::atomic<bool>* stop = nullptr);

// Memory the moment table for the approximations holds, in bytes (0 before its first use).
std::size_t WinPlayBytes();
