/*
 * Turns five dice and a score sheet into a tally, then reads the points of a line from it.
 * AnalyseRoll counts the faces, decides which combinations count and ends with the computer
 * player's choice of dice to roll again. DiceScore relies on those flags and never sees the dice,
 * so the tally must be made against the same sheet before the roll is entered.
 */
#include "core/Rules.h"

#include "core/Combination.h"
#include "core/ComputerPlayer.h"
#include "core/Error.h"

void AnalyseRoll(DiceTally& t, const DiceFaces& dice, const ScoreSheet& sheet,
                 int16 turn, int16 rollCount, RatingSink* ratings)
{
    t = DiceTally{};
    // The targets depend on the sheet alone; the MaxFace tie rule below reads them.
    ComputeUpperTargets(t, sheet);

    for (int die = 1; die <= 5; ++die) {
        const int16 v = dice[die];
        if (v < 1 || v > 6)
            throw QuinrolError(Message(MessageId::InvalidDieFace));
        // Counting first makes FaceDice start at entry 1: when dice 2 and 5 show 4, FaceDice[4][1]
        // is 2 and FaceDice[4][2] is 5.
        ++t.FaceCount[v];
        t.FaceDice[v][t.FaceCount[v]] = static_cast<int16>(die);
        t.DiceSum = static_cast<int16>(t.DiceSum + v);
    }

    // Going down from 6 leaves a tie with the higher face unless MaxFaceTieReplaces says
    // otherwise.
    for (int16 f = 6; f >= 1; --f) {
        const int16 count = t.FaceCount[f];
        if (count == 0)
            continue;
        if (count > t.MaxCount) {
            t.MaxCount = count;
            t.MaxFace = f;
        } else if (count == t.MaxCount && MaxFaceTieReplaces(t, sheet, f)) {
            t.MaxFace = f;
        }
    }

    t.LineOk[ThreeOfAKind] = !LineFilled(sheet, ThreeOfAKind) && t.MaxCount >= 3;
    t.LineOk[FourOfAKind] = !LineFilled(sheet, FourOfAKind) && t.MaxCount >= 4;
    // A Quinrol line scratched with 0 turns every later five of a kind of the game
    // into an ordinary roll.
    t.LineOk[QuinrolLine] = t.MaxCount == 5 && sheet.Entries[QuinrolLine] != 0;
    t.Joker = t.LineOk[QuinrolLine] && sheet.Entries[QuinrolLine] == 50
              && LineFilled(sheet, t.MaxFace - 1);

    // Adds the sizes of groups of two or three: 2 + 3 makes a full house, 2 + 2 two pairs. Five
    // equal dice are skipped, so they score on Full House only as a joker.
    int16 pairs = 0;
    for (int f = 1; f <= 6; ++f) {
        const int16 count = t.FaceCount[f];
        if (count != 2 && count != 3)
            continue;
        pairs = static_cast<int16>(pairs + count);
        if (pairs == 5) {
            t.LineOk[FullHouse] = true;
            break;
        }
        if (pairs == 4) {
            t.TwoPairs = true;
            break;
        }
    }

    for (int16 f = 2; f <= 5; ++f) {
        if (t.FaceCount[f] >= 1) {
            ++t.StraightRun;
            t.StraightLow = Min(t.StraightLow, f);
            t.StraightHigh = Max(t.StraightHigh, f);
        }
    }
    // Face 1 joins only when 5 is absent, and 6 only when neither 1 nor 2 is in the run, so a run
    // of 4 is always four faces in a row.
    if (t.StraightHigh < 5 && t.FaceCount[1] >= 1) {
        ++t.StraightRun;
        t.StraightLow = 1;
        t.StraightHigh = Max(t.StraightHigh, 1);
    }
    if (t.StraightLow > 2 && t.FaceCount[6] >= 1) {
        ++t.StraightRun;
        t.StraightHigh = 6;
        t.StraightLow = Min(t.StraightLow, 6);
    }
    // With 2 3 4 5 as the run, the fifth die completes a large straight if it shows 1 or 6.
    if (t.StraightLow != 1 && t.StraightHigh != 6) {
        if (t.FaceCount[1] >= 1)
            t.StraightOutside = 1;
        else if (t.FaceCount[6] >= 1)
            t.StraightOutside = 6;
    }
    t.LineOk[SmallStraight] = t.StraightRun == 4;
    t.LineOk[LargeStraight] = t.LineOk[SmallStraight] && t.StraightOutside != 0;

    // Filled lines are cleared only now because Large Straight is derived from the Small Straight
    // flag, which a filled Small Straight would otherwise have switched off.
    for (int line : {FullHouse, SmallStraight, LargeStraight})
        t.LineOk[line] = t.LineOk[line] && !LineFilled(sheet, line);
    t.LineOk[Chance] = !LineFilled(sheet, Chance);

    ComputeBestUpperLines(t, sheet);
    t.ReRollSet = ChooseReRoll(t, sheet, turn, rollCount, ratings);
}

int16 DiceScore(const DiceTally& t, const ScoreSheet& /*sheet*/, int line)
{
    switch (line) {
    case Aces: case Twos: case Threes: case Fours: case Fives: case Sixes:
        return static_cast<int16>(t.FaceCount[line + 1] * (line + 1));
    case ThreeOfAKind:
    case FourOfAKind:
        return t.LineOk[line] ? t.DiceSum : 0;
    case FullHouse:
        return (t.LineOk[FullHouse] || t.Joker) ? 25 : 0;
    case SmallStraight:
        return (t.LineOk[SmallStraight] || t.Joker) ? 30 : 0;
    case LargeStraight:
        return (t.LineOk[LargeStraight] || t.Joker) ? 40 : 0;
    case QuinrolLine:
        return t.LineOk[QuinrolLine] ? 50 : 0;
    case Chance:
        return t.DiceSum;
    default:
        return 0;
    }
}

// Five 3s scored on Threes with 50 on the Quinrol line return 15, while the 100 goes into
// QuinrolBonus. Writing the entry is left to the caller.
int16 DiceScore(const DiceTally& t, ScoreSheet& sheet, int line, bool apply)
{
    // Every entry of a further five of a kind earns the bonus; the Quinrol line
    // itself is empty when it is scored, so scoring it never does.
    if (apply && t.LineOk[QuinrolLine] && sheet.Entries[QuinrolLine] == 50)
        sheet.QuinrolBonus = static_cast<int16>(sheet.QuinrolBonus + 100);
    return DiceScore(t, static_cast<const ScoreSheet&>(sheet), line);
}
