/*
 * Checks how one roll of five dice is tallied and what it scores on each line of a sheet. A test
 * builds a tally from a dash-separated roll, with a part-filled sheet where that matters, then
 * reads the tally's fields or passes it to DiceScore with the same sheet. In the table-driven
 * tests a _data slot supplies rows to the slot of the same base name, so column names and types
 * must match on both sides. The closing tests call AnalyseRoll directly, to see bad faces refused
 * and a used tally refilled.
 */
#include <QTest>

#include "DiceFixture.h"
#include "core/Error.h"

// Test columns carry their values through Qt's meta-type system, so without this a ScoreSheet
// could not be a column type.
Q_DECLARE_METATYPE(ScoreSheet)

// Points of lines 0..12 for one roll, as a compact string for readable rows.
static QString Points(const DiceTally& t, const ScoreSheet& sheet)
{
    QStringList out;
    // The position in the string is the line number: 2-2-3-5-6 gives "0 4 3 0 5 6 ...", the 4 at
    // position 1 being two twos.
    for (int line = 0; line < LineCount; ++line)
        out << QString::number(DiceScore(t, sheet, line));
    return out.join(' ');
}

class TestRules : public QObject {
    Q_OBJECT

private slots:
    void tallyCountsTheDice()
    {
        const DiceTally t = Analyse("5-2-5-6-5");
        QCOMPARE(t.FaceCount[5], int16(3));
        QCOMPARE(t.FaceCount[2], int16(1));
        QCOMPARE(t.FaceCount[1], int16(0));
        // FaceDice[face][n] is the position, from 1, of the nth die showing that face. The fives
        // here lie at 1, 3 and 5, and the only six at 4.
        QCOMPARE(t.FaceDice[5][1], int16(1));
        QCOMPARE(t.FaceDice[5][2], int16(3));
        QCOMPARE(t.FaceDice[5][3], int16(5));
        QCOMPARE(t.FaceDice[6][1], int16(4));
        QCOMPARE(t.DiceSum, int16(23));
        QCOMPARE(t.MaxCount, int16(3));
        QCOMPARE(t.MaxFace, int16(5));
    }

    void equalCountsKeepTheHigherFace()
    {
        const DiceTally t = Analyse("2-2-4-4-1");
        // Twos and fours both occur twice, so the count alone does not settle MaxFace; the tie
        // must go to 4.
        QCOMPARE(t.MaxCount, int16(2));
        QCOMPARE(t.MaxFace, int16(4));
    }

    void patterns_data()
    {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<bool>("three");
        QTest::addColumn<bool>("four");
        QTest::addColumn<bool>("fullHouse");
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("large");
        QTest::addColumn<bool>("twoPairs");
        // A run of five also contains a run of four, so both straight columns are true.
        QTest::newRow("2-3-4-5-6 both straights") << "2-3-4-5-6" << false << false << false << true << true << false;
        QTest::newRow("1-2-3-4-5 both straights") << "5-3-1-4-2" << false << false << false << true << true << false;
        QTest::newRow("1-2-3-4-6 small only") << "1-2-3-4-6" << false << false << false << true << false << false;
        QTest::newRow("1-3-4-5-6 small only") << "1-3-4-5-6" << false << false << false << true << false << false;
        // The second six must not break the run 3-4-5-6.
        QTest::newRow("3-4-5-6-6 small only") << "6-3-6-4-5" << false << false << false << true << false << false;
        // Five different faces are not enough: the missing 4 leaves runs of only three and two.
        QTest::newRow("1-2-3-5-6 no straight") << "1-2-3-5-6" << false << false << false << false << false << false;
        QTest::newRow("1-2-4-5-6 no straight") << "1-2-4-5-6" << false << false << false << false << false << false;
        QTest::newRow("3-3-3-5-5 full house") << "3-3-3-5-5" << true << false << true << false << false << false;
        QTest::newRow("2-2-6-6-6 full house") << "2-6-2-6-6" << true << false << true << false << false << false;
        // Four equal dice also count as three of a kind, but a full house needs exactly three and
        // two, so neither this row nor five of a kind makes one.
        QTest::newRow("4-4-4-4-2 no full house") << "4-4-4-4-2" << true << true << false << false << false << false;
        QTest::newRow("5-5-5-5-5 no full house") << "5-5-5-5-5" << true << true << false << false << false << false;
        QTest::newRow("2-2-5-5-1 two pairs") << "2-2-5-5-1" << false << false << false << false << false << true;
    }
    void patterns()
    {
        QFETCH(QString, dice);
        QFETCH(bool, three);
        QFETCH(bool, four);
        QFETCH(bool, fullHouse);
        QFETCH(bool, small);
        QFETCH(bool, large);
        QFETCH(bool, twoPairs);
        const DiceTally t = Analyse(qPrintable(dice));
        QCOMPARE(t.LineOk[ThreeOfAKind], three);
        QCOMPARE(t.LineOk[FourOfAKind], four);
        QCOMPARE(t.LineOk[FullHouse], fullHouse);
        QCOMPARE(t.LineOk[SmallStraight], small);
        QCOMPARE(t.LineOk[LargeStraight], large);
        QCOMPARE(t.TwoPairs, twoPairs);
        // Chance takes any roll while its line is open; filledLinesAreNotMade shows the flag going
        // false once it is filled.
        QCOMPARE(t.LineOk[Chance], true);
    }

    void filledLinesAreNotMade()
    {
        // The 0 for LargeStraight matters: a scratched line is as filled as one with points, so a
        // later large straight must not be marked as made.
        const ScoreSheet sheet = Sheet({{ThreeOfAKind, 20}, {FullHouse, 25}, {SmallStraight, 30},
                                        {LargeStraight, 0}, {Chance, 22}});
        const DiceTally full = Analyse("3-3-3-5-5", sheet);
        QVERIFY(!full.LineOk[ThreeOfAKind]);
        QVERIFY(!full.LineOk[FullHouse]);
        QVERIFY(!full.LineOk[Chance]);
        const DiceTally straight = Analyse("2-3-4-5-6", sheet);
        QVERIFY(!straight.LineOk[SmallStraight]);
        QVERIFY(!straight.LineOk[LargeStraight]);
    }

    // Points of every line, with the joker and the scratched Quinrol line.
    void points_data()
    {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<ScoreSheet>("sheet");
        QTest::addColumn<QString>("points");
        QTest::addColumn<bool>("quinrol");
        QTest::addColumn<bool>("joker");
        QTest::newRow("ordinary roll") << "2-2-3-5-6" << ScoreSheet() << "0 4 3 0 5 6 0 0 0 0 0 0 18" << false << false;
        // Threes give 9 and Fives 10, three of a kind and Chance the sum 19, and the full house a
        // fixed 25.
        QTest::newRow("full house") << "3-3-3-5-5" << ScoreSheet() << "0 0 9 0 10 0 19 0 25 0 0 0 19" << false << false;
        QTest::newRow("large straight") << "2-3-4-5-6" << ScoreSheet() << "0 2 3 4 5 6 0 0 0 30 40 0 20" << false << false;
        QTest::newRow("five of a kind, Quinrol empty")
            << "6-6-6-6-6" << ScoreSheet() << "0 0 0 0 0 30 30 30 0 0 0 50 30" << true << false;
        // With 50 on the Quinrol line and Sixes filled, the roll is a joker, so full house and
        // both straights pay 25, 30 and 40 though the dice do not form them. The Quinrol line
        // still reads 50 although filled: DiceScore values the roll and leaves it to the caller to
        // skip filled lines.
        QTest::newRow("bonus Quinrol, Sixes filled: joker")
            << "6-6-6-6-6" << Sheet({{QuinrolLine, 50}, {Sixes, 24}}) << "0 0 0 0 0 30 30 30 25 30 40 50 30" << true
            << true;
        QTest::newRow("bonus Quinrol, Sixes empty: no joker")
            << "6-6-6-6-6" << Sheet({{QuinrolLine, 50}}) << "0 0 0 0 0 30 30 30 0 0 0 50 30" << true << false;
        // A zero on the Quinrol line rules out the joker even though Fours is filled, and position
        // 11 reads 0.
        QTest::newRow("Quinrol scratched: ordinary five of a kind")
            << "4-4-4-4-4" << Sheet({{QuinrolLine, 0}, {Fours, 12}}) << "0 0 0 20 0 0 20 20 0 0 0 0 20" << false
            << false;
    }
    void points()
    {
        QFETCH(QString, dice);
        QFETCH(ScoreSheet, sheet);
        QFETCH(QString, points);
        QFETCH(bool, quinrol);
        QFETCH(bool, joker);
        const DiceTally t = Analyse(qPrintable(dice), sheet);
        QCOMPARE(Points(t, sheet), points);
        QCOMPARE(t.LineOk[QuinrolLine], quinrol);
        QCOMPARE(t.Joker, joker);
        // Valid lines are 0 to 12; the numbers just outside score 0.
        QCOMPARE(DiceScore(t, sheet, -1), int16(0));
        QCOMPARE(DiceScore(t, sheet, 13), int16(0));
    }

    // The bonus is added by the scoring call itself, whatever line takes the roll.
    void bonusQuinrolEarnsHundredOnAnyLine_data()
    {
        QTest::addColumn<ScoreSheet>("sheet");
        QTest::addColumn<int>("bonus");
        QTest::newRow("Quinrol line at 50") << Sheet({{QuinrolLine, 50}, {Sixes, 18}}) << 100;
        QTest::newRow("Quinrol line empty") << ScoreSheet() << 0;
        QTest::newRow("Quinrol line scratched") << Sheet({{QuinrolLine, 0}}) << 0;
    }
    void bonusQuinrolEarnsHundredOnAnyLine()
    {
        QFETCH(ScoreSheet, sheet);
        QFETCH(int, bonus);
        // Starting at 100 tells adding from overwriting: a bonus roll must end at 200, and one
        // without bonus must stay at 100.
        sheet.QuinrolBonus = 100;
        const DiceTally t = Analyse("6-6-6-6-6", sheet);
        for (int line = 0; line < LineCount; ++line) {
            if (LineFilled(sheet, line))
                continue;
            // DiceScore changes the sheet when its last argument is true, so each line works on a
            // fresh copy; otherwise bonuses would pile up from line to line.
            ScoreSheet s = sheet;
            const int16 expected = DiceScore(t, sheet, line);
            QCOMPARE(DiceScore(t, s, line, true), expected);
            QCOMPARE(int(s.QuinrolBonus), 100 + bonus);
            s = sheet;
            DiceScore(t, s, line, false);
            // With false the same call must leave the sheet untouched, so a score can be looked up
            // without awarding the bonus.
            QCOMPARE(s, sheet);
        }
    }

    void faceOutsideTheDieIsRefused()
    {
        DiceTally t;
        DiceFaces dice = Faces("1-2-3-4-5");
        // Faces run from 1 to 6. One die is spoiled above the range and then below it, while the
        // other four stay valid, so only that die can cause the throw.
        dice[3] = 7;
        QVERIFY_THROWS_EXCEPTION(QuinrolError, AnalyseRoll(t, dice, ScoreSheet(), 1, 1, nullptr));
        dice[3] = -3;
        QVERIFY_THROWS_EXCEPTION(QuinrolError, AnalyseRoll(t, dice, ScoreSheet(), 1, 1, nullptr));
    }

    void tallyIsRebuiltFromScratch()
    {
        DiceTally t;
        AnalyseRoll(t, Faces("2-2-5-5-1"), ScoreSheet(), 1, 1, nullptr);
        // The tally is reused without clearing. The first roll leaves TwoPairs set and two twos
        // counted, and both would survive if AnalyseRoll only added to what it found.
        AnalyseRoll(t, Faces("6-6-6-3-3"), ScoreSheet(), 1, 2, nullptr);
        QVERIFY(!t.TwoPairs);
        QVERIFY(t.LineOk[FullHouse]);
        QCOMPARE(t.FaceCount[2], int16(0));
        QCOMPARE(t.FaceDice[6][3], int16(3));
    }
};

// These tests need no application object or event loop. The moc output is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
