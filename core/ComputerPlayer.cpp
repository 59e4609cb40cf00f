/*
 * Rates the lines of a score sheet against an analysed roll and turns the ratings into a move.
 * ComputeUpperTargets and ComputeBestUpperLines fill the upper-section fields of the tally, and
 * the second reads the targets the first has set. ChooseReRoll compares the LineChance of the
 * lines and asks ReRollFor which dice the best one gives back. ComputerPlay reads the finished
 * tally, applies its rules in a fixed order and acts through ComputerActions. BeginnerChoice may
 * put a simpler move in front of those rules.
 */
#include "core/ComputerPlayer.h"

#include <charconv>
#include <system_error>

#include "core/Combination.h"
#include "core/DiceSource.h"
#include "core/Error.h"

namespace {

bool Empty(const ScoreSheet& sheet, int line) { return !LineFilled(sheet, line); }

// Die 3 gives 8: bit 0 stays unused, the same coding GameState uses when it builds a set.
constexpr DiceSet Bit(int die) { return static_cast<DiceSet>(1u << die); }

} // namespace

// Sets how many dice of each open face the sheet still needs for the upper bonus. On an empty
// sheet each pass adds 21, so three passes reach 63 and all six targets are 3.
void ComputeUpperTargets(DiceTally& t, const ScoreSheet& sheet)
{
    const int16 upper = UpperSum(sheet);
    t.OpenUpperFaces.fill(0);
    // Stays 100 when no target rises above 0, that is, when the upper section is full below 63.
    // The tests for a small MaxTarget in ComputerPlay then fail.
    t.MaxTarget = 100;
    // Open faces are listed from Sixes down, so a nonzero entry 2 tells that at least three upper
    // lines are open. Other code uses the list as such a counter.
    int listed = 0;
    for (int j = 5; j >= 0; --j) {
        t.UpperTarget[j] = upper >= 63 ? 2 : 0;
        if (Empty(sheet, j) && listed < 4)
            t.OpenUpperFaces[listed++] = static_cast<int16>(j + 1);
    }

    // One more die of each empty line's face per pass, from Aces up, until the
    // projected upper sum reaches the bonus.
    int16 a = upper;
    // A pass that adds nothing leaves a equal to previous and ends the loop; with no empty upper
    // line it would otherwise run for ever.
    int16 previous = -1;
    while (a != previous && a < 63) {
        previous = a;
        for (int j = 0; j <= 5 && a < 63; ++j) {
            if (Empty(sheet, j)) {
                ++t.UpperTarget[j];
                a = static_cast<int16>(a + j + 1);
            }
        }
    }

    int16 most = 0;
    for (int j = 0; j <= 5; ++j)
        most = Max(most, t.UpperTarget[j]);
    if (most > 0)
        t.MaxTarget = most;

    // Give back what the projection overshoots, then keep the targets rising with
    // the face so that no higher face wants fewer dice than a lower one.
    if (t.MaxTarget <= 3 && a >= 63) {
        // With 24 on Sixes the projection stops at 64 with targets 3, 3, 3, 3, 2. The excess of 1
        // takes a die from Aces alone, and the rising rule below lifts Fives, giving 2, 3, 3, 3,
        // 3. MaxTarget keeps its value from before this step.
        for (int j = 0; j <= 5; ++j)
            if (Empty(sheet, j))
                t.UpperTarget[j] = Max(static_cast<int16>(t.UpperTarget[j] - (a - 63) / (j + 1)), 0);
        int16 c = 0;
        for (int j = 0; j <= 5; ++j) {
            if (Empty(sheet, j)) {
                t.UpperTarget[j] = Max(t.UpperTarget[j], c);
                c = t.UpperTarget[j];
            }
        }
    }
}

// The tie goes to f when its line is open and still wanted for the bonus while the line of the
// present MaxFace is filled. UpperTarget must be set and MaxFace be at least 1 before the call.
bool MaxFaceTieReplaces(const DiceTally& t, const ScoreSheet& sheet, int16 f)
{
    return UpperSum(sheet) < 63 && Empty(sheet, f - 1) && LineFilled(sheet, t.MaxFace - 1)
           && t.UpperTarget[f - 1] > 1;
}

// Measures the filled upper lines against three dice of each face. Aces with 2 and Sixes with 24
// give -1 + 6 = 5.
int16 UpperParBalance(const ScoreSheet& sheet)
{
    int16 balance = 0;
    for (int j = 0; j <= 5; ++j)
        if (LineFilled(sheet, j))
            balance = static_cast<int16>(balance + sheet.Entries[j] - 3 * (j + 1));
    return balance;
}

// The par balance as it would stand with this roll entered on line j: four Fives add 5, one Five
// takes off 10. For a filled line it is the present balance.
int16 UpperLineValue(const DiceTally& t, const ScoreSheet& sheet, int j)
{
    int16 value = UpperParBalance(sheet);
    if (Empty(sheet, j))
        value = static_cast<int16>(value + (t.FaceCount[j + 1] - 3) * (j + 1));
    return value;
}

// Picks two candidates: BestUpperLine by targets and par, BestTotalLine by the upper sum it would
// leave. Both stay NoLine when the upper section is full, with BestUpperValue at -100 and
// BestTotalSum at 0, and ComputerPlay relies on those values.
void ComputeBestUpperLines(DiceTally& t, const ScoreSheet& sheet)
{
    t.BestUpperLine = NoLine;
    t.BestUpperValue = -100;
    int16 bestExcess = -100;
    for (int f = 6; f >= 1; --f) {
        const int g = f - 1;
        const int16 count = t.FaceCount[f];
        if (!Empty(sheet, g) || count < t.UpperTarget[g])
            continue;
        const int16 excess = static_cast<int16>((count - t.UpperTarget[g]) * f);
        bool take = t.BestUpperLine == NoLine;
        if (!take) {
            const int16 bestCount = t.FaceCount[t.BestUpperLine + 1];
            // More dice win first, then the larger excess over the target. The scan runs downwards
            // and accepts an equal excess, so two Sixes and two Fours, both with target 2, choose
            // Fours.
            take = count > bestCount || (count == bestCount && excess >= bestExcess);
        }
        if (take) {
            bestExcess = excess;
            t.BestUpperValue = UpperLineValue(t, sheet, g);
            t.BestUpperLine = static_cast<std::uint8_t>(g);
        }
    }
    // No open line has reached its target, so the smallest loss against par decides. With no Aces
    // and no Sixes, Aces cost 3 and Sixes 18; equal values keep the lower face.
    if (t.BestUpperLine == NoLine) {
        for (int j = 0; j <= 5; ++j) {
            if (!Empty(sheet, j))
                continue;
            const int16 v = UpperLineValue(t, sheet, j);
            if (t.BestUpperLine == NoLine || v > t.BestUpperValue) {
                t.BestUpperValue = v;
                t.BestUpperLine = static_cast<std::uint8_t>(j);
            }
        }
    }

    t.BestTotalLine = NoLine;
    t.BestTotalSum = 0;
    const int16 upper = UpperSum(sheet);
    for (int j = 0; j <= 5; ++j) {
        if (!Empty(sheet, j))
            continue;
        const int16 s = static_cast<int16>(upper + t.FaceCount[j + 1] * (j + 1));
        if (t.BestTotalLine == NoLine || s > t.BestTotalSum) {
            t.BestTotalSum = s;
            t.BestTotalLine = static_cast<std::uint8_t>(j);
        }
    }
}

// Gives a rating for comparing lines, not a pure probability: upper lines are shifted by
// hundredths according to their target, so a value can pass 1 or fall below 0.
double LineChance(const DiceTally& t, const ScoreSheet& sheet, int line, int16 turn, int16 rollCount)
{
    if (line < 0 || line >= LineCount)
        return 0.0;
    // A Quinrol line holding 50 is still worth a further five of a kind.
    const bool quinrolOpen = line == QuinrolLine && sheet.Entries[QuinrolLine] != 0;
    if (!quinrolOpen && LineFilled(sheet, line))
        return 0.0;
    if (line >= ThreeOfAKind && t.LineOk[line])
        return 1.0;

    const bool twoRolls = rollCount == 1;
    if (line <= Sixes) {
        const int16 target = t.UpperTarget[line];
        const int16 count = t.FaceCount[line + 1];
        int16 needed;
        // Decides how many dice count as success. Once the sum has reached 63, an upper line must
        // bring four or five alike. A target of 0 or 1 asks for five up to turn 11, four on turn
        // 12 and three on turn 13. The last case holds the target between 2 and 3.
        if (UpperSum(sheet) >= 63)
            needed = line <= Twos ? 5 : 4;
        else if (target <= 1)
            needed = Min(static_cast<int16>(16 - turn), 5);
        else if (Empty(sheet, Chance))
            needed = 3;
        else if ((rollCount == 1 || t.OpenUpperFaces[2] != 0) && count < target)
            needed = 3;
        else
            needed = Max(Min(target, 3), 2);
        // Made lines are ordered by target: 3 rates 0.99, 4 rates 1.00 and 5 rates 1.01, which is
        // above a made lower line.
        if (count >= needed)
            return 1.0 + 0.01 * (target - 4);
        return FaceChance(static_cast<int16>(needed - count), static_cast<int16>(5 - count), twoRolls, turn)
               - 0.01 * (target - 3);
    }

    switch (line) {
    case ThreeOfAKind:
        return KindChance(3, t.MaxCount, twoRolls);
    case FourOfAKind:
        return KindChance(4, t.MaxCount, twoRolls);
    case QuinrolLine:
        return KindChance(5, t.MaxCount, twoRolls);
    case FullHouse:
        return FullHouseChance(Min(t.MaxCount, 3), t.TwoPairs, twoRolls);
    // Counts the runs of four that contain the span kept. A span of 3 to 4 fits three of them, the
    // smaller of 4 - 1 and 3; a span of 1 to 2 fits one.
    case SmallStraight: {
        const int16 ways = Min(static_cast<int16>(4 - (t.StraightHigh - t.StraightLow)),
                               Min(t.StraightLow, static_cast<int16>(7 - t.StraightHigh)));
        const double v = StraightChance(static_cast<int16>(5 - t.StraightRun),
                                        static_cast<int16>(4 - t.StraightRun), ways, twoRolls);
        // Held back while the large straight and several upper lines are still open.
        if (v > 0.3 && v < 1.0 && t.OpenUpperFaces[2] > 0 && Empty(sheet, LargeStraight))
            return 0.3;
        return v;
    }
    case LargeStraight: {
        int16 n = static_cast<int16>(5 - t.StraightRun);
        int16 ways = 2;
        // The outside die is kept besides the run, so a run of three with one outside leaves 5 - 3
        // - 1 = 1 die to roll, and one way to fill the gap.
        if (t.StraightOutside != 0) {
            --n;
            ways = 1;
        }
        if (t.StraightLow == 1 || t.StraightHigh == 6)
            ways = 1;
        return StraightChance(n, n, ways, twoRolls);
    }
    default:
        return 0.0;   // Chance: filled or made above
    }
}

// Starts from all dice and takes out those worth keeping for the line. An empty result means that
// the whole roll is kept.
DiceSet ReRollFor(const DiceTally& t, const ScoreSheet& sheet, int line)
{
    DiceSet set = AllDice;
    auto keep = [&set](int die) { set = static_cast<DiceSet>(set & ~Bit(die)); };
    // The face's count also limits the loop, so a howMany of 5 keeps all its dice.
    auto keepFace = [&](int face, int howMany) {
        for (int k = 1; k <= howMany && k <= t.FaceCount[face]; ++k)
            keep(t.FaceDice[face][k]);
    };
    auto keepStraight = [&] {
        for (int f = t.StraightLow; f <= t.StraightHigh; ++f)
            if (t.FaceCount[f] >= 1)
                keep(t.FaceDice[f][1]);
        if (t.StraightOutside != 0)
            keep(t.FaceDice[t.StraightOutside][1]);
    };

    switch (line) {
    case Aces: case Twos: case Threes: case Fours: case Fives: case Sixes:
        keepFace(line + 1, 5);
        break;
    case ThreeOfAKind: case FourOfAKind: case QuinrolLine: {
        // With the Quinrol line scratched and the face's upper line filled, dice of
        // the face beyond the kind are worth nothing: once the kind is made the
        // high dice are kept for the sum. The dice of the face itself are always kept
        // up to the limit, also when they reach it (five alike with the line scratched).
        int16 limit = 5;
        if (sheet.Entries[QuinrolLine] == 0 && LineFilled(sheet, t.MaxFace - 1))
            limit = Empty(sheet, FourOfAKind) ? 4 : 3;
        keepFace(t.MaxFace, Min(t.MaxCount, limit));
        // With a limit of 3 and 2 2 2 2 5 on the table, three Twos and the 5 are kept and the
        // fourth Two is rolled again.
        if (limit <= 4 && t.MaxCount >= limit)
            for (int f = 4; f <= 6; ++f)
                keepFace(f, 5);
        break;
    }
    case FullHouse:
        // With 3 3 5 5 6 the 6 alone goes back, as either pair can grow to three.
        if (t.TwoPairs) {
            for (int f = 1; f <= 6; ++f)
                if (t.FaceCount[f] == 1)
                    return Bit(t.FaceDice[f][1]);
        }
        keepFace(t.MaxFace, Min(t.MaxCount, 3));
        break;
    case SmallStraight:
    case LargeStraight:
        // A run below four that aims at the small straight gives the outside die back, matching
        // the 5 - StraightRun free dice that LineChance counts.
        if (line == LargeStraight || t.StraightRun == 4) {
            keepStraight();
        } else {
            for (int f = t.StraightLow; f <= t.StraightHigh; ++f)
                if (t.FaceCount[f] >= 1)
                    keep(t.FaceDice[f][1]);
        }
        break;
    case Chance:
        keepFace(6, 5);
        break;
    default:
        break;
    }
    return set;
}

DiceSet ChooseReRoll(const DiceTally& t, const ScoreSheet& sheet, int16 turn, int16 rollCount, RatingSink* ratings)
{
    // Ties keep the line rated first.
    static constexpr int Order[] = {Sixes, Fives, Fours, Threes, Twos, Aces,
                                    QuinrolLine, LargeStraight, SmallStraight, FullHouse,
                                    FourOfAKind, ThreeOfAKind};
    // A line has to rate above 0 to be chosen; if none does and Chance rates 0 too, all dice are
    // rolled again.
    double best = 0.0;
    DiceSet result = AllDice;
    for (int line : Order) {
        const double v = LineChance(t, sheet, line, turn, rollCount);
        if (v > best) {
            best = v;
            result = ReRollFor(t, sheet, line);
        }
        if (ratings)
            ratings->ShowRating(line, v);
    }
    if (best == 0.0 && LineChance(t, sheet, Chance, turn, rollCount) > best)
        result = ReRollFor(t, sheet, Chance);
    return result;
}

namespace {

// One call of the computer's move: the sequence of rules, each line entered
// through the game's own ScoreLine.
class Move {
public:
    Move(const DiceTally& t, const ScoreSheet& sheet, ComputerActions& act) : t(t), sheet(sheet), act(act) {}

    // Enters the line even when it is worth 0. A false result lets the calling rule pass on to the
    // next one.
    bool Score(int line) { return act.ScoreLine(line); }
    // Unlike Score, refuses a line on which the dice are worth nothing.
    bool Try(int line) { return DiceScore(t, sheet, line) >= 1 && act.ScoreLine(line); }
    // Dice of the face of an upper line; 0 for "no line".
    int16 CountOf(int line) const { return line <= Sixes ? t.FaceCount[line + 1] : 0; }
    int16 TargetOf(int line) const { return line <= Sixes ? t.UpperTarget[line] : 0; }

    const DiceTally& t;
    const ScoreSheet& sheet;
    ComputerActions& act;
};

} // namespace

// The first rule that applies ends the move, and the later ones rely on the earlier ones having
// failed. One call makes one entry or asks for one further roll, or throws.
void ComputerPlay(const DiceTally& t, const ScoreSheet& sheet, int16 rollCount, int16 turn, ComputerActions& act)
{
    Move m(t, sheet, act);
    // NoLine has to stay above Sixes: CountOf, TargetOf and the comparison with Threes below
    // depend on that.
    const int bestUpper = t.BestUpperLine;
    const int bestTotal = t.BestTotalLine;
    const int maxLine = t.MaxFace - 1;
    const int16 bonus = UpperBonus(sheet);
    const auto& open = t.OpenUpperFaces;

    // Immediate scores.
    if (m.Try(QuinrolLine) || m.Try(LargeStraight))
        return;
    // While the large straight is open and rolls are left, a small straight is not entered yet, so
    // the dice can still grow into the large one.
    if ((rollCount == 3 || LineFilled(sheet, LargeStraight)) && m.Try(SmallStraight))
        return;
    if (m.Try(FullHouse))
        return;

    // Rolling again; a five of a kind worth the bonus is placed at once.
    const bool bonusQuinrol = t.LineOk[QuinrolLine] && sheet.Entries[QuinrolLine] == 50;
    // An empty ReRollSet means that all dice stay, so the move goes on to choosing a line even
    // before the third roll.
    if (rollCount != 3 && !bonusQuinrol && t.ReRollSet != 0) {
        act.SelectAndReRoll(t.ReRollSet);
        return;
    }

    // Choosing the line.
    if ((bonus == 35 || (m.TargetOf(maxLine) < 2 && t.DiceSum >= 15 && turn < 12)) && m.Try(FourOfAKind))
        return;
    if (bonus == 35 && m.Try(ThreeOfAKind))
        return;
    if (maxLine == bestTotal && bonus == 0 && t.BestTotalSum >= 63) {
        m.Score(bestTotal);
        return;
    }
    // The value is the balance plus (count - 3) times the face, so this test asks for at least
    // three dice of the face. The entry 1 of the open faces asks for two open upper lines.
    if (bestUpper != NoLine && UpperParBalance(sheet) <= t.BestUpperValue && open[1] > 0) {
        m.Score(bestUpper);
        return;
    }
    if (m.Try(FourOfAKind) || m.Try(ThreeOfAKind))
        return;
    if (bonus == 0 && bestTotal != NoLine) {
        if (t.BestTotalSum >= 63) {
            m.Score(bestTotal);
            return;
        }
        // A low line may be one die short of its target while the balance stays at par or better.
        // NoLine cannot pass, since its value is -100.
        if (bestUpper <= Threes && t.BestUpperValue >= 0 && m.CountOf(bestUpper) >= m.TargetOf(bestUpper) - 1) {
            m.Score(bestUpper);
            return;
        }
        if (m.Score(Chance))
            return;
        if (bestUpper != NoLine && m.CountOf(bestUpper) >= m.TargetOf(bestUpper)) {
            m.Score(bestUpper);
            return;
        }
    }
    if (t.DiceSum >= 20 && m.Score(Chance))
        return;
    if (bestTotal != NoLine && t.BestTotalSum >= 63 && m.CountOf(bestTotal) > 1) {
        m.Score(bestTotal);
        return;
    }
    if (m.Score(Chance))
        return;
    // Needs no test for NoLine: the sum is 0 when no upper line is open.
    if (t.BestTotalSum >= 63) {
        m.Score(bestTotal);
        return;
    }
    if (bestUpper != NoLine && t.BestUpperValue >= 0) {
        m.Score(bestUpper);
        return;
    }
    // Chance is filled by now, and a Quinrol line worth points was taken at the top, so this
    // enters a zero. The fewer upper lines are open, the higher the target that still permits it.
    if (((open[2] == 0 && t.MaxTarget < 5) || (open[3] == 0 && t.MaxTarget < 4) || t.MaxTarget < 3)
        && m.Score(QuinrolLine))
        return;
    if ((open[3] == 0 && t.MaxTarget < 4) || t.MaxTarget < 3) {
        if (m.Score(FourOfAKind))
            return;
        if (turn >= 9) {
            if (m.Score(LargeStraight) || m.Score(FullHouse))
                return;
            if (t.MaxTarget < 3 && (m.Score(SmallStraight) || m.Score(ThreeOfAKind)))
                return;
        }
    }
    // Accepts a loss of up to one die of the highest open face, for example down to -6 while Sixes
    // is open. With the upper section full the test compares 0 with -100 and fails.
    if ((open[2] > 0 && m.CountOf(bestUpper) > 0) || -open[0] <= t.BestUpperValue) {
        m.Score(bestUpper);
        return;
    }
    if (bestTotal != NoLine && (m.CountOf(bestTotal) > 0 || bestTotal <= Threes)) {
        m.Score(bestTotal);
        return;
    }
    // The last resort takes the first line that is still open. bestTotal may be NoLine here, so
    // ScoreLine has to answer false to it.
    const int fallback[] = {QuinrolLine, FourOfAKind, LargeStraight, FullHouse, bestTotal, SmallStraight, ThreeOfAKind};
    for (int line : fallback)
        if (m.Score(line))
            return;
    throw QuinrolError(Message(MessageId::UnableToScoreRoll));
}

BeginnerMove BeginnerChoice(const DiceTally& t, const ScoreSheet& sheet, int16 rollCount, DiceSource& chance)
{
    BeginnerMove move;
    // Draws of 0 to 39 give the simple move; 40 to 99 return the default one, which leaves the
    // decision to the rules.
    if (chance.Random(100) >= BeginnerSimplePercent)
        return move;
    if (rollCount < 3) {
        int face = 6;
        for (int f = 6; f >= 1; --f)
            if (t.FaceCount[f] > t.FaceCount[face])
                face = f;
        if (t.FaceCount[face] == 5)
            return move;   // five alike: the rules enter them
        move.ReRoll = AllDice;
        for (int k = 1; k <= t.FaceCount[face]; ++k)
            move.ReRoll = static_cast<DiceSet>(move.ReRoll & ~Bit(t.FaceDice[face][k]));
        return move;
    }
    int best = -1;
    for (int line = 0; line < LineCount; ++line)
        if (Empty(sheet, line) && (best < 0 || DiceScore(t, sheet, line) > DiceScore(t, sheet, best)))
            best = line;
    move.Line = best;
    return move;
}

std::string FormatRating(double v)
{
    // Fixed notation with four decimals, correctly rounded (as printf's "%.4f",
    // without its locale and at a fraction of its cost: it runs twelve times a roll).
    char text[320];   // room for the largest double in fixed notation
    // The largest double has 309 digits before the point; with sign, point and four decimals that
    // makes 315 characters, within the 320.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 4);
    std::string s(text, ec == std::errc() ? end : text);
    // A tiny negative rating rounds to zero and is shown without its sign.
    if (s == "-0.0000")
        s = "0.0000";
    return s;
}
