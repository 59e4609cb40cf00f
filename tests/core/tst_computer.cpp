/*
 * Tests the computer player from the single rating up to whole games. Analyse weighs five dice
 * against a score sheet and returns a tally with the upper targets, the best upper lines and the
 * dice to roll again, while a RecordingSink catches the rating of each line. ComputerPlay then
 * takes that tally and either rolls again or enters a line, which RecordingActions notes for the
 * checks. The tally must come from the same sheet, turn and roll count that ComputerPlay is given.
 * The last slots play seeded games from start to end to catch shifts in strategy that single
 * examples miss.
 */
#include <QTest>

#include "DiceFixture.h"
#include "core/Combination.h"
#include "core/Error.h"

// Needed for the tables below that carry a whole score sheet as a column.
Q_DECLARE_METATYPE(ScoreSheet)

namespace {

// Puts a whole array into one string, so a single comparison covers every entry and a failure
// shows them all side by side. N comes from the argument, which lets the same helper take arrays
// of different length.
template <size_t N>
QString Join(const std::array<int16, N>& values, size_t from = 0)
{
    QStringList out;
    for (size_t i = from; i < N; ++i)
        out << QString::number(values[i]);
    return out.join(' ');
}

// Text for failure messages; both from and to are included.
QString Ratings(const RecordingSink& sink, int from, int to)
{
    QStringList out;
    for (int line = from; line <= to; ++line)
        out << QString::fromStdString(FormatRating(sink.Rating[line]));
    return out.join(' ');
}

// These sheets are shared by several slots and are const; a test that needs a variation copies one
// first. The upper sum here is 44.
const ScoreSheet FivesSixesFilled = Sheet({{Fives, 20}, {Sixes, 24}});
// Three of each face: 3 * (1 + 2 + 3 + 4 + 5 + 6) = 63, which the tests below treat as enough for
// the upper bonus.
const ScoreSheet UpperAtPar = Sheet({{Aces, 3}, {Twos, 6}, {Threes, 9}, {Fours, 12}, {Fives, 15}, {Sixes, 18}});
// Only Aces and Twos empty, upper sum 50.
const ScoreSheet AcesTwosOpen = Sheet({{Threes, 9}, {Fours, 16}, {Fives, 25}, {Sixes, 0}});
// Only Aces empty, upper sum 50.
const ScoreSheet AcesOpen = Sheet({{Twos, 4}, {Threes, 6}, {Fours, 12}, {Fives, 10}, {Sixes, 18}});
// Every line but Chance filled, the Quinrol line scratched.
const ScoreSheet OnlyChanceOpen = Sheet({{0, 2}, {1, 4}, {2, 6}, {3, 8}, {4, 10}, {5, 12}, {6, 20}, {7, 0},
                                        {8, 25}, {9, 30}, {10, 0}, {11, 0}});

} // namespace

class TestComputer : public QObject {
    Q_OBJECT

private slots:
    // ---- Upper targets ----

    void upperTargets_data()
    {
        // Targets are listed from Aces to Sixes, open faces from the highest down and filled up
        // with 0 to four places.
        QTest::addColumn<ScoreSheet>("sheet");
        QTest::addColumn<QString>("targets");
        QTest::addColumn<int>("maxTarget");
        QTest::addColumn<QString>("openFaces");
        // While the bonus is still to be won, the targets of the open lines times their faces
        // bring the upper sum to 63 in these rows. An empty sheet needs three of each.
        QTest::newRow("empty sheet: three of each") << ScoreSheet() << "3 3 3 3 3 3" << 3 << "6 5 4 3";
        // Two of each open face would give 44 + 2 + 4 + 6 + 8 = 64, one too many, so Aces falls to
        // 1 and the sum is 63.
        QTest::newRow("projection overshoots: Aces drops") << FivesSixesFilled << "1 2 2 2 0 0" << 2 << "4 3 2 1";
        // 50 + 5 * 1 + 4 * 2 = 63 exactly, so nothing is taken off.
        QTest::newRow("only Aces and Twos open, sum 50: no reduction") << AcesTwosOpen << "5 4 0 0 0 0" << 5 << "2 1 0 0";
        QTest::newRow("upper filled below the bonus") << Sheet({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}})
                                                      << "0 0 0 0 0 0" << 100 << "0 0 0 0";
        QTest::newRow("upper filled, bonus secured") << UpperAtPar << "2 2 2 2 2 2" << 2 << "0 0 0 0";
        QTest::newRow("bonus secured with low lines open") << Sheet({{Sixes, 30}, {Fives, 25}, {Fours, 12}})
                                                           << "0 0 1 2 2 2" << 2 << "3 2 1 0";
        // The lost sixes are spread over the other faces: 5 + 10 + 12 + 16 + 20 = 63.
        QTest::newRow("Sixes scratched: high targets") << Sheet({{Sixes, 0}}) << "5 5 4 4 4 0" << 5 << "5 4 3 2";
    }
    void upperTargets()
    {
        QFETCH(ScoreSheet, sheet);
        QFETCH(QString, targets);
        QFETCH(int, maxTarget);
        QFETCH(QString, openFaces);
        // The dice are the same in every row; the targets follow from the sheet.
        const DiceTally t = Analyse("1-2-3-4-5", sheet);
        QCOMPARE(Join(t.UpperTarget), targets);
        QCOMPARE(int(t.MaxTarget), maxTarget);
        QCOMPARE(Join(t.OpenUpperFaces), openFaces);
    }

    void bestUpperLines_data()
    {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<ScoreSheet>("sheet");
        QTest::addColumn<int>("bestUpper");
        QTest::addColumn<int>("bestValue");
        QTest::addColumn<int>("bestTotal");
        QTest::addColumn<int>("bestSum");
        // Both pairs reach their targets of 1 and 2, but Aces has one to spare and wins with 10
        // against 0. The best total is a separate question: Threes bring 6 points, and 44 + 6 =
        // 50.
        QTest::newRow("Aces beat Threes on excess") << "1-1-3-3-2" << FivesSixesFilled << 0 << 10 << 2 << 50;
        QTest::newRow("target met") << "6-6-6-4-2" << ScoreSheet() << 5 << 0 << 5 << 18;
        // When no target is met the value is negative, here the missing dice times the face: one
        // ace short is -1, two twos short would be -4.
        QTest::newRow("none met: highest value, lowest line on ties") << "1-1-2-4-6" << ScoreSheet() << 0 << -1 << 5 << 6;
        // Twos are one short, giving -2, while Threes at -3 are worse. For the best total Threes
        // and Sixes both bring 6 points, and the lower line is taken.
        QTest::newRow("none met: Twos") << "2-2-3-3-6" << ScoreSheet() << 1 << -2 << 2 << 6;
        // With no open upper line both line fields hold NoLine, so a user of the tally has to test
        // for it before using them as an index.
        QTest::newRow("every upper line filled") << "2-2-3-3-6" << UpperAtPar << int(NoLine) << -100 << int(NoLine) << 0;
    }
    void bestUpperLines()
    {
        QFETCH(QString, dice);
        QFETCH(ScoreSheet, sheet);
        QFETCH(int, bestUpper);
        QFETCH(int, bestValue);
        QFETCH(int, bestTotal);
        QFETCH(int, bestSum);
        const DiceTally t = Analyse(qPrintable(dice), sheet, 3);
        QCOMPARE(int(t.BestUpperLine), bestUpper);
        QCOMPARE(int(t.BestUpperValue), bestValue);
        QCOMPARE(int(t.BestTotalLine), bestTotal);
        QCOMPARE(int(t.BestTotalSum), bestSum);
    }

    // ---- Ratings and the dice kept ----

    void workedRatings_data()
    {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<ScoreSheet>("sheet");
        QTest::addColumn<int>("turn");
        QTest::addColumn<QString>("ratings");   // lines 0..11; * for any
        QTest::addColumn<DiceSet>("reRoll");
        // One roll is left. Twos need one more from three dice, 91/216 = 0.4213, and Aces three
        // from five dice, 276/7776 = 0.0355. The highest figure is the 0.4444 of three of a kind,
        // and that line decides the dice kept. Dice() takes positions counted from 1, not faces.
        QTest::newRow("2-2-3-5-6 keeps the twos")
            << "2-2-3-5-6" << ScoreSheet() << 1
            << "0.0355 0.4213 0.1319 0.0355 0.1319 0.1319 0.4444 0.0741 0.0926 0.3000 0.1667 0.0046"
            << Dice({3, 4, 5});
        // The threes stay for three of a kind although the aces already meet their target of 1.
        QTest::newRow("1-1-3-3-2 keeps the higher pair")
            << "1-1-3-3-2" << FivesSixesFilled << 3
            << "0.0246 0.1419 0.4313 0.0455 0.0000 0.0000 0.4444 * * * * *"
            << Dice({1, 2, 5});
        QTest::newRow("4-4-4-2-1 with the bonus secured")
            << "4-4-4-2-1" << UpperAtPar << 7
            << "0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 1.0000 * * * * *"
            << Dice({4, 5});
        // Positions 1 and 2 are the sixes: their line is filled, so the open fives are kept
        // instead.
        QTest::newRow("6-6-5-5-1 with Sixes filled keeps the fives")
            << "6-6-5-5-1" << Sheet({{Sixes, 18}}) << 2
            << "* * * * * 0.0000 0.4444 * * * * *"
            << Dice({1, 2, 5});
    }
    void workedRatings()
    {
        QFETCH(QString, dice);
        QFETCH(ScoreSheet, sheet);
        QFETCH(int, turn);
        QFETCH(QString, ratings);
        QFETCH(DiceSet, reRoll);
        RecordingSink sink;
        const DiceTally t = Analyse(qPrintable(dice), sheet, int16(turn), 2, &sink);
        const QStringList expected = ratings.split(' ');
        // Makes sure that a mistyped row does not lead to reading past the end of the list below.
        QCOMPARE(expected.size(), 12);
        for (int line = 0; line < 12; ++line)
            if (expected[line] != "*")
                QVERIFY2(QString::fromStdString(FormatRating(sink.Rating[line])) == expected[line],
                         qPrintable(QString("line %1: %2").arg(line).arg(Ratings(sink, 0, 11))));
        QCOMPARE(t.ReRollSet, reRoll);
        // Each rating must be reported once; a line written twice could otherwise hide behind a
        // correct last value.
        for (int writes : sink.Writes)
            QCOMPARE(writes, 1);
    }

    void upperRatingsWithoutTheSink()
    {
        // The rating of a made line with a high target rises above 1; one far from
        // a high target falls below 0.
        QCOMPARE(FormatRating(LineChance(Analyse("1-1-1-3-5", AcesTwosOpen), AcesTwosOpen, Aces, 5, 2)),
                 std::string("1.0100"));
        // On this sheet five aces would only bring the sum to 55, short of 63. The negative result
        // must come out as it is, not cut off at 0.
        QCOMPARE(FormatRating(LineChance(Analyse("2-3-4-5-6", AcesOpen), AcesOpen, Aces, 5, 2)),
                 std::string("-0.0645"));
    }

    void tieRuleTakesTheOpenUpperFace()
    {
        // Sixes and fives are both paired. With Sixes filled the five counts as the main face; on
        // the empty sheet below the higher face wins.
        QCOMPARE(Analyse("6-6-5-5-1", Sheet({{Sixes, 18}}), 2).MaxFace, int16(5));
        QCOMPARE(Analyse("6-6-5-5-1", ScoreSheet(), 2).MaxFace, int16(6));
        // Not once the bonus is secured, nor for a face whose target is 1 or less.
        QCOMPARE(Analyse("6-6-5-5-1", Sheet({{Sixes, 30}, {Fours, 20}, {Threes, 15}}), 2).MaxFace, int16(6));
        // Sixes is filled and Aces is open, but the target for Aces on this sheet is 1, so the six
        // stays the main face.
        QCOMPARE(Analyse("6-6-1-1-3", FivesSixesFilled, 2).MaxFace, int16(6));
    }

    void filledLinesRateZeroButTheBonusQuinrol()
    {
        RecordingSink sink;
        // Quinrol is filled with 50, and a further five alike would still earn a bonus, so this
        // line goes on being rated while the other filled lines give 0.
        const ScoreSheet sheet = Sheet({{QuinrolLine, 50}, {Fours, 16}, {ThreeOfAKind, 20}});
        Analyse("4-4-4-4-4", sheet, 4, 1, &sink);
        QCOMPARE(sink.Rating[QuinrolLine], 1.0);
        QCOMPARE(sink.Rating[Fours], 0.0);
        QCOMPARE(sink.Rating[ThreeOfAKind], 0.0);
        Analyse("4-4-4-3-3", sheet, 4, 1, &sink);
        // After the first roll there are two more to come, hence the true: two more fours are
        // wanted from two dice.
        QCOMPARE(sink.Rating[QuinrolLine], KindChance(5, 3, true));
        // A Quinrol line scratched with 0 earns no bonus later, so it rates 0 even with five alike
        // on the table.
        Analyse("4-4-4-4-4", Sheet({{QuinrolLine, 0}}), 4, 1, &sink);
        QCOMPARE(sink.Rating[QuinrolLine], 0.0);
    }

    void chanceDecidesWhenNothingRates()
    {
        RecordingSink sink;
        // No line has a rating to steer by, so the open Chance line decides: the sixes at
        // positions 1 and 3 stay and the rest is rolled.
        const DiceTally open = Analyse("6-2-6-3-1", OnlyChanceOpen, 13, 1, &sink);
        for (double r : sink.Rating)
            QCOMPARE(r, 0.0);
        QCOMPARE(open.ReRollSet, Dice({2, 4, 5}));
        ScoreSheet full = OnlyChanceOpen;
        full.Entries[Chance] = 18;
        // With Chance filled as well there is nothing left to keep a die for, and all five are
        // rolled.
        QCOMPARE(Analyse("6-2-6-3-1", full, 13, 1).ReRollSet, AllDice);
    }

    void equalRatingNeverReplacesTheFirst()
    {
        // Sixes and Fives rate the same; Sixes is rated first and keeps its dice.
        RecordingSink sink;
        // Each pair needs one more from three dice, so both lines rate alike. Three of a kind is
        // filled because it would rate higher and decide instead. If an equal rating could replace
        // the first, the fives would stay and positions 1, 2 and 5 would be rolled.
        const DiceTally t = Analyse("6-6-5-5-1", Sheet({{ThreeOfAKind, 20}}), 2, 2, &sink);
        QCOMPARE(sink.Rating[Sixes], sink.Rating[Fives]);
        QCOMPARE(t.ReRollSet, Dice({3, 4, 5}));
    }

    void diceKeptForALine_data()
    {
        // Asks for the dice of one given line, whatever its rating; the set holds the positions to
        // roll, counted from 1, and an empty set keeps all five.
        QTest::addColumn<QString>("dice");
        QTest::addColumn<ScoreSheet>("sheet");
        QTest::addColumn<int>("line");
        QTest::addColumn<DiceSet>("reRoll");
        QTest::newRow("upper line keeps its face") << "3-1-3-3-5" << ScoreSheet() << int(Threes) << Dice({2, 5});
        QTest::newRow("kind keeps the first of the most common face")
            << "2-5-5-1-5" << ScoreSheet() << int(FourOfAKind) << Dice({1, 4});
        QTest::newRow("Quinrol scratched, face filled: four made keeps the high dice")
            << "5-5-5-5-2" << Sheet({{QuinrolLine, 0}, {Fives, 15}}) << int(ThreeOfAKind) << Dice({5});
        // The 4 stays beside the three fives and only the 2 is rolled.
        QTest::newRow("Quinrol scratched, 4 Of A Kind filled: three made keeps 4, 5 and 6")
            << "5-5-5-4-2" << Sheet({{QuinrolLine, 0}, {Fives, 15}, {FourOfAKind, 0}}) << int(ThreeOfAKind)
            << Dice({5});
        // The four twos stay and so does the 6, which leaves nothing to roll.
        QTest::newRow("Quinrol scratched, low face filled: the face is kept up to the limit")
            << "2-2-2-2-6" << Sheet({{QuinrolLine, 0}, {Twos, 4}}) << int(ThreeOfAKind) << Dice({});
        QTest::newRow("Quinrol scratched, five 6s, Sixes empty: all kept")
            << "6-6-6-6-6" << Sheet({{QuinrolLine, 0}}) << int(ThreeOfAKind) << Dice({});
        QTest::newRow("Quinrol scratched, five 5s, Fives empty: all kept")
            << "5-5-5-5-5" << Sheet({{QuinrolLine, 0}}) << int(FourOfAKind) << Dice({});
        QTest::newRow("Quinrol scratched, five 4s, Fours empty: all kept")
            << "4-4-4-4-4" << Sheet({{QuinrolLine, 0}, {FourOfAKind, 0}}) << int(ThreeOfAKind) << Dice({});
        QTest::newRow("full house from two pairs rolls the odd die")
            << "4-1-4-2-1" << ScoreSheet() << int(FullHouse) << Dice({4});
        // A full house has use for three sixes at most, so the fourth is rolled together with the
        // 2.
        QTest::newRow("full house keeps up to three") << "6-6-6-6-2" << ScoreSheet() << int(FullHouse)
                                                      << Dice({4, 5});
        // The run 1-2-3 is kept wherever its dice lie; the second 3 and the 6 are rolled.
        QTest::newRow("small straight keeps the run") << "2-3-3-6-1" << ScoreSheet() << int(SmallStraight)
                                                      << Dice({3, 4});
        // The small straight is already there, so only the spare 4 is rolled in the hope of a 5.
        QTest::newRow("small straight made goes for the large")
            << "1-2-3-4-4" << ScoreSheet() << int(SmallStraight) << Dice({5});
        // The 5 lies outside the run 1-2-3 but belongs to 1-2-3-4-5, so one 5 is kept and the
        // other is rolled for the missing 4.
        QTest::newRow("large straight keeps the outside face")
            << "1-2-3-5-5" << ScoreSheet() << int(LargeStraight) << Dice({5});
        QTest::newRow("chance keeps the sixes") << "6-1-6-2-6" << ScoreSheet() << int(Chance) << Dice({2, 4});
    }
    void diceKeptForALine()
    {
        QFETCH(QString, dice);
        QFETCH(ScoreSheet, sheet);
        QFETCH(int, line);
        QFETCH(DiceSet, reRoll);
        const DiceTally t = Analyse(qPrintable(dice), sheet);
        QCOMPARE(ReRollFor(t, sheet, line), reRoll);
    }

    void formatRating_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0.0000";
        QTest::newRow("one") << 1.0 << "1.0000";
        QTest::newRow("rounded up") << 11.0 / 36 << "0.3056";
        QTest::newRow("rounded down") << 0.12344 << "0.1234";
        QTest::newRow("above one") << 1.01 << "1.0100";
        QTest::newRow("negative") << -0.0645 << "-0.0645";
        // A tiny negative value has to lose its sign when it rounds to zero; plain formatting with
        // four decimals would give -0.0000.
        QTest::newRow("negative rounding to zero") << -0.00004 << "0.0000";
        QTest::newRow("two digits") << 12.5 << "12.5000";
    }
    void formatRating()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatRating(value)), text);
    }

    // ---- The move ----

    void computerPlayWorkedExamples_data()
    {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<int>("rollCount");
        QTest::addColumn<int>("line");      // -1: rolls again
        QTest::addColumn<int>("points");
        QTest::addColumn<DiceSet>("reRoll");
        QTest::newRow("6-6-6-6-6 Quinrol") << "6-6-6-6-6" << 1 << int(QuinrolLine) << 50 << DiceSet(0);
        QTest::newRow("1-2-3-4-5 Large Straight") << "1-2-3-4-5" << 1 << int(LargeStraight) << 40 << DiceSet(0);
        // The small straight is made, but with rolls left the 6 is thrown again for a 5. After the
        // third roll, in the next row, the same dice are entered for 30 points.
        QTest::newRow("1-2-3-4-6 after one roll goes for the large") << "1-2-3-4-6" << 1 << -1 << 0 << Dice({5});
        QTest::newRow("1-2-3-4-6 after three rolls") << "1-2-3-4-6" << 3 << int(SmallStraight) << 30 << DiceSet(0);
        QTest::newRow("3-3-3-5-5 Full House") << "3-3-3-5-5" << 2 << int(FullHouse) << 25 << DiceSet(0);
        // Three sixes meet the target of 3, so they go on their upper line rather than on three of
        // a kind.
        QTest::newRow("6-6-6-4-2 Sixes") << "6-6-6-4-2" << 3 << int(Sixes) << 18 << DiceSet(0);
        QTest::newRow("5-5-5-2-1 Fives") << "5-5-5-2-1" << 3 << int(Fives) << 15 << DiceSet(0);
        // No upper target is met and there is no kind or straight, so the total goes on Chance.
        QTest::newRow("1-1-2-4-6 Chance") << "1-1-2-4-6" << 3 << int(Chance) << 14 << DiceSet(0);
        QTest::newRow("2-2-3-3-6 Chance") << "2-2-3-3-6" << 3 << int(Chance) << 16 << DiceSet(0);
    }
    void computerPlayWorkedExamples()
    {
        QFETCH(QString, dice);
        QFETCH(int, rollCount);
        QFETCH(int, line);
        QFETCH(int, points);
        QFETCH(DiceSet, reRoll);
        const ScoreSheet sheet;
        // Note the order of the arguments: Analyse takes the turn before the roll count,
        // ComputerPlay the roll count before the turn. Both are small integers, so a swap would
        // compile.
        const DiceTally t = Analyse(qPrintable(dice), sheet, 1, int16(rollCount));
        RecordingActions act(sheet);
        ComputerPlay(t, sheet, int16(rollCount), 1, act);
        QCOMPARE(act.Calls, 0);
        // Scored is -1 as long as no line has been entered, which is why the same -1 serves in the
        // table for rolling again.
        QCOMPARE(act.Scored, line);
        QCOMPARE(act.ReRolled, line < 0);
        if (line >= 0)
            QCOMPARE(int(DiceScore(t, sheet, line)), points);
        else
            QCOMPARE(act.ReRoll, reRoll);
    }

    // With the upper bonus earned and nothing else to make, a total of 20 or more goes
    // on Chance and less on the open upper line of a pair; the boundary once moved.
    void chanceFromTwentyOnceTheBonusIsEarned_data()
    {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<int>("line");
        // The dice add up to 20, then 21, then 19, so the rows stand on both sides of the
        // boundary.
        QTest::newRow("20 on Chance") << "6-6-4-3-1" << int(Chance);
        QTest::newRow("21 on Chance") << "6-6-4-3-2" << int(Chance);
        QTest::newRow("19 on Sixes") << "6-6-4-2-1" << int(Sixes);
    }
    void chanceFromTwentyOnceTheBonusIsEarned()
    {
        QFETCH(QString, dice);
        QFETCH(int, line);
        // Upper lines worth 64 with Sixes open; both of a kind filled.
        const ScoreSheet sheet =
            Sheet({{Aces, 3}, {Twos, 8}, {Threes, 12}, {Fours, 16}, {Fives, 25}, {ThreeOfAKind, 20}, {FourOfAKind, 0}});
        const DiceTally t = Analyse(qPrintable(dice), sheet, 8, 3);
        RecordingActions act(sheet);
        ComputerPlay(t, sheet, 3, 8, act);
        QCOMPARE(act.Scored, line);
    }

    void bonusQuinrolIsNeverRolledAgain()
    {
        const ScoreSheet sheet = Sheet({{QuinrolLine, 50}, {Sixes, 24}});
        // First roll with two to come: the player must still enter the dice at once, since another
        // roll would break up five alike that are worth a bonus.
        const DiceTally t = Analyse("6-6-6-6-6", sheet, 4, 1);
        RecordingActions act(sheet);
        ComputerPlay(t, sheet, 1, 4, act);
        QCOMPARE(act.Scored, int(LargeStraight));
        ScoreSheet after = sheet;
        // The last argument makes DiceScore write to the sheet, so a copy is used. The five sixes
        // count as a joker worth the full 40 on Large Straight, and the bonus of 100 is booked
        // apart from the line.
        QCOMPARE(DiceScore(t, after, LargeStraight, true), int16(40));
        QCOMPARE(after.QuinrolBonus, int16(100));

        // With no joker line left it is placed by the line choice, still at once.
        const ScoreSheet noJoker = Sheet({{QuinrolLine, 50}, {Sixes, 24}, {LargeStraight, 40},
                                          {SmallStraight, 30}, {FullHouse, 25}});
        const DiceTally u = Analyse("6-6-6-6-6", noJoker, 6, 1);
        QCOMPARE(u.ReRollSet, DiceSet(0));   // the five alike are kept for the Quinrol line too
        RecordingActions act2(noJoker);
        ComputerPlay(u, noJoker, 1, 6, act2);
        QVERIFY(!act2.ReRolled);
        QCOMPARE(act2.Scored, int(FourOfAKind));
    }

    // Five 6s with the Quinrol line scratched at turn 12: the kind rates 1.0 and used
    // to send every die back, throwing away 30 points and the upper bonus.
    void fiveAlikeWithTheQuinrolLineScratchedIsKept()
    {
        // Open are Sixes and three of a kind, which fits turn 12. The upper sum is 45, and the 30
        // points for five sixes take it to 75, past the 63 for the bonus.
        const ScoreSheet sheet = Sheet({{Aces, 3}, {Twos, 6}, {Threes, 9}, {Fours, 12}, {Fives, 15},
                                        {FourOfAKind, 20}, {FullHouse, 25}, {SmallStraight, 30},
                                        {LargeStraight, 40}, {QuinrolLine, 0}, {Chance, 20}});
        // All three roll counts must give the same answer, also those with rolls left.
        for (int16 rollCount = 1; rollCount <= 3; ++rollCount) {
            const DiceTally t = Analyse("6-6-6-6-6", sheet, 12, rollCount);
            QCOMPARE(t.ReRollSet, DiceSet(0));
            RecordingActions act(sheet);
            ComputerPlay(t, sheet, rollCount, 12, act);
            QVERIFY(!act.ReRolled);
            QCOMPARE(act.Scored, int(Sixes));
        }
    }

    void smallStraightWaitsForTheLarge()
    {
        // An entry of 0 is a filled line, so there is no large straight left to play for and the
        // small one is entered straight away.
        const ScoreSheet lsFilled = Sheet({{LargeStraight, 0}});
        const DiceTally t = Analyse("1-2-3-4-6", lsFilled, 1, 1);
        RecordingActions act(lsFilled);
        ComputerPlay(t, lsFilled, 1, 1, act);
        QCOMPARE(act.Scored, int(SmallStraight));

        const ScoreSheet empty;
        const DiceTally u = Analyse("1-2-3-4-6", empty, 1, 2);
        RecordingActions act2(empty);
        ComputerPlay(u, empty, 2, 1, act2);
        QVERIFY(act2.ReRolled);
        QCOMPARE(act2.ReRoll, Dice({5}));
    }

    void emptyReRollSetGoesToTheLineChoice()
    {
        // Five fours with the kinds gone: the fours are worth keeping, all of them.
        const ScoreSheet sheet = Sheet({{QuinrolLine, 0}, {ThreeOfAKind, 22}, {FourOfAKind, 0}});
        const DiceTally t = Analyse("4-4-4-4-4", sheet, 4, 1);
        // An empty set means stand, not that no choice was made; ComputerPlay has to enter a line
        // although two rolls are left.
        QCOMPARE(t.ReRollSet, DiceSet(0));
        RecordingActions act(sheet);
        ComputerPlay(t, sheet, 1, 4, act);
        QVERIFY(!act.ReRolled);
        QCOMPARE(act.Scored, int(Fours));
    }

    void noRollAfterTheThird()
    {
        // The ratings are still worked out and shown after the third roll, with one
        // roll to come as after the second.
        const ScoreSheet sheet;
        RecordingSink third, second;
        const DiceTally t = Analyse("1-3-4-6-6", sheet, 2, 3, &third);
        Analyse("1-3-4-6-6", sheet, 2, 2, &second);
        QCOMPARE(third.Rating, second.Rating);
        for (int writes : third.Writes)
            QCOMPARE(writes, 1);
        // The tally still names dice to roll after the third roll, so ComputerPlay has to look at
        // the roll count and must not go by the set alone.
        QVERIFY(t.ReRollSet != 0);
        RecordingActions act(sheet);
        ComputerPlay(t, sheet, 3, 2, act);
        QVERIFY(!act.ReRolled);
        QVERIFY(act.Scored >= 0);
    }

    void everyUpperLineFilledEntersNoUpperLine_data()
    {
        QTest::addColumn<ScoreSheet>("sheet");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("points");
        // All six upper lines are filled with a sum of 21, so the bonus is lost too. The lower
        // lines are open, but the dice used below make none of them.
        const ScoreSheet upper = Sheet({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
        ScoreSheet chanceFilled = upper;
        chanceFilled.Entries[Chance] = 20;
        // 1 + 2 + 2 + 4 + 6 = 15 points.
        QTest::newRow("Chance open") << upper << int(Chance) << 15;
        QTest::newRow("Chance filled: the fallback scratches Quinrol") << chanceFilled << int(QuinrolLine) << 0;
    }
    void everyUpperLineFilledEntersNoUpperLine()
    {
        QFETCH(ScoreSheet, sheet);
        QFETCH(int, line);
        QFETCH(int, points);
        const DiceTally t = Analyse("1-2-2-4-6", sheet, 8, 3);
        QCOMPARE(int(t.BestUpperLine), int(NoLine));
        QCOMPARE(int(t.BestTotalLine), int(NoLine));
        RecordingActions act(sheet);
        ComputerPlay(t, sheet, 3, 8, act);
        QCOMPARE(act.Scored, line);
        QCOMPARE(int(DiceScore(t, sheet, line)), points);
        // Not even a refused attempt may go to an upper line. Sixes is the last of them, so any
        // line above it is a lower one.
        for (int attempt : act.Attempts)
            QVERIFY(attempt > Sixes);
    }

    void fullSheetIsUnableToScore()
    {
        ScoreSheet sheet = OnlyChanceOpen;
        sheet.Entries[Chance] = 20;
        // Outside the try block: Analyse has to cope with a full sheet without throwing, and the
        // error must come from ComputerPlay.
        const DiceTally t = Analyse("2-2-3-3-6", sheet, 13, 3);
        RecordingActions act(sheet);
        try {
            ComputerPlay(t, sheet, 3, 13, act);
            QFAIL("no error");
        } catch (const QuinrolError& e) {
            QCOMPARE(e.Said(), Message(MessageId::UnableToScoreRoll));
        }
        // The error must be raised before any line has been entered.
        QCOMPARE(act.Scored, -1);
    }

    // ---- Whole games ----

    void seededGamesFillEveryLine()
    {
        // The fixed seed makes a failure repeatable. One generator serves all games, so a game can
        // be reached again only by playing those before it.
        std::mt19937 rng(20240601);
        long long sum = 0;
        const int games = 400;
        for (int g = 0; g < games; ++g) {
            ScoreSheet sheet;
            QString why;
            QVERIFY2(PlayComputerGame(rng, sheet, why), qPrintable(QString("game %1: %2").arg(g).arg(why)));
            for (int line = 0; line < LineCount; ++line) {
                QVERIFY2(LineFilled(sheet, line), qPrintable(QString("game %1 line %2").arg(g).arg(line)));
                // No single line is worth more than the 50 of Quinrol; bonuses for further ones
                // are kept in a field of their own and come in steps of 100.
                QVERIFY(sheet.Entries[line] >= 0 && sheet.Entries[line] <= 50);
            }
            QCOMPARE(sheet.QuinrolBonus % 100, 0);
            sum += GameTotal(sheet);
        }
        // A player that enters its rolls with any sense averages far above a
        // random filler (about 100 points).
        QVERIFY2(sum / games > 180, qPrintable(QString::number(sum / games)));
    }

    // The computer's play as a whole, pinned on seeded games: its turn-13 rule once came
    // into force on turn 12 (the mean fell by 3.4 points) and its boundary of 20 for
    // Chance moved, and no single worked example noticed. The dice are the generator's
    // own numbers (the same with every standard library); a change of the computer's
    // strategy on purpose changes these figures.
    void seededGamesKeepTheirOutcomes()
    {
        std::mt19937 rng(19660);
        // The remainder is taken directly because the results of std::uniform_int_distribution may
        // differ between standard libraries, while the numbers of mt19937 are fixed. The generator
        // is captured by reference, so all games draw from one stream, and a decision that uses
        // more or fewer dice shifts every game after it.
        const auto face = [&] { return static_cast<int>(rng() % 6) + 1; };
        QList<int> firstGames;
        long long sum = 0;
        const int games = 2000;
        for (int g = 0; g < games; ++g) {
            ScoreSheet sheet;
            QString why;
            QVERIFY2(PlayComputerGameWith(face, sheet, why), qPrintable(why));
            // The first totals are kept one by one to help tell whether play departs from the
            // pinned figures at once or only in a later game.
            if (g < 6)
                firstGames << GameTotal(sheet);
            sum += GameTotal(sheet);
        }
        QCOMPARE(firstGames, (QList<int>{186, 195, 233, 257, 200, 317}));
        // The exact sum is compared, so a change of a single point in any of the 2000 games shows,
        // unless another game makes up for it.
        QCOMPARE(sum, 485072LL);   // a mean of 242.54
    }
};

// The moc code for the class above has to follow it in this source file.
QTEST_APPLESS_MAIN(TestComputer)
#include "tst_computer.moc"
