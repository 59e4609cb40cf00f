#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ScoreSheet.h"

// Perfect play for one player: the strategy that makes the expected final Grand Total
// of a game as large as it can be, found by backward induction over every sheet a game
// can reach.
//
// A turn starts in a state of the sheet: which of the thirteen lines are filled, the
// upper sum (capped at 63, where the 35-point bonus is earned) and whether the Quinrol
// line holds 50. Within the turn the player rolls up to three times; after the first
// and the second roll he keeps any of the dice and rolls the others again, or enters
// the dice on an empty line, as he must after the third roll. The points of a line, the
// joker and the 100-point Quinrol bonus are taken from the game's own AnalyseRoll and
// DiceScore, so the table follows the game's rules as they are played.
//
// Typical use:
//     const PerfectTable table = PerfectTable::Build();          // about a second
//     double e = table.ExpectedScore();                          // from the empty sheet
//     auto ranked = RankChoices(table, sheet, rollCount, faces); // best first

// When a five of a kind counts as a joker on Full House and the two straights.
enum class JokerRule : std::uint8_t {
    // The game's own rule: while the Quinrol line holds 50 and the upper line of the
    // face is filled (as AnalyseRoll decides).
    Game = 0,
    // For checking the solver only: whenever the Quinrol line is filled, with 50 or with
    // 0, and the upper line of the face is filled. The 100-point bonus is unchanged.
    WhenQuinrolFilled = 1,
};

// What the caller of a build running on another thread may do to it: stop it (Build
// then returns an empty table soon after) and see that it goes on.
struct BuildControl {
    std::atomic<bool> Stop{false};
    std::atomic<std::uint64_t> Progress{0};   // grows while the build works
};

// The expected remaining points of every turn state, and the points of every roll on
// every line under one joker rule. Copying is cheap enough but rarely needed: move it.
class PerfectTable {
public:
    PerfectTable() = default;

    // Solves the game. threads = 0 uses every core; the result does not depend on it.
    // With a control, a stop asked for ends the build early with an empty table. Throws
    // std::bad_alloc when the memory for the table cannot be had.
    static PerfectTable Build(int threads = 0, JokerRule rule = JokerRule::Game, BuildControl* control = nullptr);

    // Reads a table written by Save. Anything that is not exactly such a file of this
    // program for this rule (missing, short, long, a changed byte, another rule, another
    // version of the rules) gives std::nullopt and is never used; so does anything but a
    // regular file (a folder, a pipe, a device), which is never waited on.
    static std::optional<PerfectTable> Load(const std::string& path, JokerRule rule = JokerRule::Game);
    // Writes the table to path through a temporary file beside it, so a file already
    // there is replaced only once the new one is complete. False when it cannot, and
    // when what stands at path is not a regular file (it is left as it is).
    bool Save(const std::string& path) const;
    // The temporary file of Save: what a program killed while saving leaves behind.
    static std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }

    bool Empty() const { return Values.empty(); }
    JokerRule Rule() const { return RuleUsed; }

    // Expected final Grand Total of a game from the empty sheet.
    double ExpectedScore() const;
    // Expected final Grand Total of the game of `sheet` at the start of a turn, before
    // its first roll (the points on the sheet included). For a full sheet its Grand
    // Total; -1 for a sheet that no game can reach (an upper sum the entries cannot make).
    double ExpectedFinal(const ScoreSheet& sheet) const;

    // Memory held by the table, in bytes.
    std::size_t Bytes() const;

    // Implementation details shared with the choice ranking.
    struct Access;

private:
    friend struct Access;
    JokerRule RuleUsed = JokerRule::Game;
    std::vector<double> Values;   // expected points still to come, per turn state
};

// One choice of the player after a roll.
struct PerfectChoice {
    bool Score = false;                // true: enter the dice on Line now
    int16 Line = -1;                   // 0..12 when Score, else -1
    std::array<bool, 6> ReRoll{};      // dice 1..5 (entry 0 unused): true = roll this die again
    double Expected = 0.0;             // expected final Grand Total of the game (points
                                       // already on the sheet included) with this choice
                                       // and perfect play after it
};

// Every distinct choice after a roll, best first (equal values keep the order: lines
// before dice, lines in sheet order).
//   sheet      the sheet of the player to move in the game in play
//   rollCount  1..3 rolls made in this turn
//   faces      dice 1..5 at rest, faces 1..6 (entry 0 unused)
// After the third roll only Score choices exist, one per empty line. After the first or
// second roll there are also the rolling choices, one for every distinct set of dice to
// keep (by faces: keeping one of two equal dice is one choice) from none to four of the
// five; keeping all five is scoring now, which the Score choices cover. ReRoll names
// the dice to roll again; of equal faces it keeps the lowest-numbered dice.
// Empty when the call makes no sense: rollCount not 1..3, a face not 1..6, a full sheet,
// a sheet that no game can reach, or an empty table.
std::vector<PerfectChoice> RankChoices(const PerfectTable& table, const ScoreSheet& sheet, int16 rollCount,
                                       const std::array<int16, 6>& faces);

// The entry of `ranked` (from RankChoices for `faces`) that a player's actual move
// makes: scoring `line`, or (line = -1) rolling again the dice marked in reRoll, matched
// by the faces kept. nullptr when the move is not among them (keeping all five dice).
const PerfectChoice* FindChoice(const std::vector<PerfectChoice>& ranked, const std::array<int16, 6>& faces,
                                int line, const std::array<bool, 6>& reRoll);
