#pragma once
#include <string>

#include "core/Rules.h"

// What the computer player's move may do in the game: enter the dice on a line
// (false when the line is filled), or mark dice and schedule the next roll.
class ComputerActions {
public:
    virtual ~ComputerActions() = default;
    virtual bool ScoreLine(int line) = 0;
    virtual void SelectAndReRoll(DiceSet dice) = 0;
};

// The analysis steps run inside AnalyseRoll.
void ComputeUpperTargets(DiceTally& t, const ScoreSheet& sheet);
void ComputeBestUpperLines(DiceTally& t, const ScoreSheet& sheet);
// Tie rule of the MaxCount scan: face f with the current MaxCount replaces MaxFace.
bool MaxFaceTieReplaces(const DiceTally& t, const ScoreSheet& sheet, int16 f);
int16 UpperParBalance(const ScoreSheet& sheet);
int16 UpperLineValue(const DiceTally& t, const ScoreSheet& sheet, int j);
double LineChance(const DiceTally& t, const ScoreSheet& sheet, int line, int16 turn, int16 rollCount);
DiceSet ReRollFor(const DiceTally& t, const ScoreSheet& sheet, int line);
DiceSet ChooseReRoll(const DiceTally& t, const ScoreSheet& sheet, int16 turn, int16 rollCount, RatingSink* ratings);

// The computer player's move after one of its rolls in a game.
// Throws QuinrolError(UnableToScoreRoll) when nothing can be entered.
void ComputerPlay(const DiceTally& t, const ScoreSheet& sheet, int16 rollCount, int16 turn, ComputerActions& act);

// A beginner's move: like the rules most of the time, but now and then the simple move
// of someone who does not look ahead: keep the face he has most of (the higher of equal
// counts) and roll the rest, or enter the line that scores most now (the first of equal
// ones). Line -1 and ReRoll 0: the rules decide this move.
struct BeginnerMove {
    int Line = -1;
    DiceSet ReRoll = 0;
};
// The share of a beginner's moves that are the simple one, in percent.
constexpr int BeginnerSimplePercent = 40;
class DiceSource;
BeginnerMove BeginnerChoice(const DiceTally& t, const ScoreSheet& sheet, int16 rollCount, DiceSource& chance);

// A rating as the Probabilities window shows it: "0.0000".
std::string FormatRating(double v);
