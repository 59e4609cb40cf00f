#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/Decision.h"
#include "core/Message.h"
#include "core/GameState.h"
#include "core/PerfectPlay.h"

// The coach: what perfect play does in a situation of the game, and how much each
// decision of a person cost against it.

// The situation a hint was worked out for. Its marks stay on the board while the
// situation stays, and go as soon as anything in it changes.
struct HintSituation {
    int16 Game = 0;
    int16 Player = 0;   // slot of the player to move
    int16 Turn = 0;
    int16 RollCount = 0;
    DiceFaces Faces{};
    std::array<bool, 6> Selected{};
    bool ReRollMode = true;
    bool EntryMade = false;
    ScoreSheet Sheet;
    bool operator==(const HintSituation&) const = default;
};
HintSituation SituationOf(const GameState& s);

// The dice of dice 1..5 as "3 3 4 6 6".
std::string DiceText(const DiceFaces& faces);

// A move in words: entering `line` (0..12), or (line -1) rolling again the dice marked
// in reRoll. Said as advice ("Keep 6 6 and roll again", "Roll all five again",
// "Score Full House (25)") or, with done, as what was done ("Kept 6 6 and rolled
// again", "Scored Full House (25)"). The points are those the dice make on the line,
// with what else the entry brings: a five of a kind entered while the Quinrol line holds
// 50 earns the 100-point bonus ("Score Twos (10 + 100 bonus)"), and one entered as a
// joker on Full House or a straight says so ("Score Large Straight (40, joker + 100
// bonus)").
Message MoveText(int line, const std::array<bool, 6>& reRoll, const DiceFaces& faces, const ScoreSheet& sheet, bool done);
Message ChoiceText(const PerfectChoice& choice, const DiceFaces& faces, const ScoreSheet& sheet);

// What choice i of `ranked` (best first) loses against the best, as the Coach window
// shows it beside the expected final score: "best"; "tie" for a choice less than
// NoLoss below the best (and for the best itself when another is that close); else the
// points lost with two decimals, "-0.18" (LossPoints with "0.18").
Message LossText(const std::vector<PerfectChoice>& ranked, std::size_t i);
// The decimals the expected final scores of `ranked` are shown with: 2, or 3 where two
// choices that are no tie would read the same with 2.
int ExpectedDecimals(const std::vector<PerfectChoice>& ranked);

// Where the hint's marks go: the frames on dice 1..5 as the selection frames show
// them (with Re-Roll a framed die is rolled again, with Keep it is kept), or the line
// to enter (-1: none).
struct HintMarks {
    std::array<bool, 6> Frames{};
    int Line = -1;
};
HintMarks MarksOf(const PerfectChoice& best, bool reRollMode);

// One decision as perfect play judges it.
struct ReviewedDecision {
    const Decision* Made = nullptr;
    PerfectChoice Best;      // what perfect play does there
    double Expected = 0.0;   // expected final Grand Total after the choice made
    double Lost = 0.0;       // Best.Expected - Expected: never below 0
};

// The decisions of `player` in `game`, in the order they were made, judged by the
// table. A decision the table cannot judge (never the case for one the game recorded)
// is left out.
std::vector<ReviewedDecision> ReviewGame(const PerfectTable& table, const DecisionList& decisions,
                                         const TPlayerData* player, int16 game);
// Points lost in all of them together.
double PointsLost(const std::vector<ReviewedDecision>& reviewed);
// A decision that lost less than this is an accurate one.
constexpr double AccurateLoss = 0.5;
// The share of the decisions that were accurate, 0..1; 1 when there are none.
double Accuracy(const std::vector<ReviewedDecision>& reviewed);
// Up to `count` decisions that lost points, the costliest first (equal costs in the
// order they were made).
std::vector<const ReviewedDecision*> Costliest(const std::vector<ReviewedDecision>& reviewed, std::size_t count);
// A cost below this shows as 0.00 and is no loss.
constexpr double NoLoss = 0.005;
