#pragma once
#include <array>
#include <cstdint>

#include "core/ScoreSheet.h"
#include "core/SheetRows.h"

// The thirteen scoring lines in sheet order.
enum ScoringLine : std::uint8_t {
    Aces = 0, Twos, Threes, Fours, Fives, Sixes,
    ThreeOfAKind = 6, FourOfAKind = 7, FullHouse = 8, SmallStraight = 9,
    LargeStraight = 10, QuinrolLine = 11, Chance = 12
};
constexpr int LineCount = 13;
constexpr int16 NoLine = 12;   // "none" for BestUpperLine and BestTotalLine

// A set of die numbers 1..5: bit d stands for die d.
using DiceSet = std::uint8_t;
constexpr DiceSet AllDice = 0x3E;
constexpr bool InSet(DiceSet s, int die) { return (s >> die) & 1; }

// What the dice show after a roll, with the computer player's analysis.
// Arrays are indexed as the game numbers them: faces 1..6, dice 1..5, lines 0..12
// (entry 0 of a face or die array is unused).
struct DiceTally {
    std::array<int16, 7> FaceCount{};
    std::array<std::array<int16, 6>, 7> FaceDice{};
    std::array<int16, 6> UpperTarget{};
    int16 DiceSum = 0;
    int16 MaxCount = 0;
    int16 MaxFace = 0;
    int16 MaxTarget = 100;
    std::array<bool, 13> LineOk{};     // entries 6..12 are meaningful
    bool Joker = false;
    bool TwoPairs = false;
    int16 StraightRun = 0;
    int16 StraightLow = 7;
    int16 StraightHigh = 0;
    int16 StraightOutside = 0;
    std::array<int16, 4> OpenUpperFaces{};
    int16 BestUpperValue = -100;
    int16 BestTotalSum = 0;
    std::uint8_t BestUpperLine = NoLine;
    std::uint8_t BestTotalLine = NoLine;
    DiceSet ReRollSet = AllDice;
};

// Dice faces of a roll, index 1..5 (entry 0 unused).
using DiceFaces = std::array<int16, 6>;

// Receives the computer player's rating of lines 0..11 after every roll.
class RatingSink {
public:
    virtual ~RatingSink() = default;
    virtual void ShowRating(int line, double rating) = 0;
};

// Builds the tally of five faces 1..6 against the sheet of the player to move,
// together with the computer player's analysis (turn and roll count of the turn).
// Playing the Quinrol sound for LineOk[11] is the caller's business.
void AnalyseRoll(DiceTally& tally, const DiceFaces& dice, const ScoreSheet& sheet,
                 int16 turn, int16 rollCount, RatingSink* ratings);

inline bool LineFilled(const ScoreSheet& sheet, int line) { return sheet.Entries[line] != EmptyEntry; }

// Points of the tally on a line. With apply true it first adds the 100-point
// Quinrol bonus to the sheet when due; only scoring calls it so.
int16 DiceScore(const DiceTally& tally, ScoreSheet& sheet, int line, bool apply);
// The same without a side effect.
int16 DiceScore(const DiceTally& tally, const ScoreSheet& sheet, int line);
