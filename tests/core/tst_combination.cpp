/*
 * Checks the dice probability code against figures that can be counted by hand or by running
 * through every throw. The first slots work on a TCombination, whose Probability() is held to an
 * exact count of outcomes; the later ones take the free estimators, which answer for one roll or
 * for two. Most slots are table driven: QtTest runs the matching _data function first, then calls
 * the slot once for each row, and QFETCH reads the row's columns by name and type. The two-roll
 * straight estimate has no table of figures but is rebuilt from one-roll results and a full
 * enumeration.
 */
#include <QTest>

#include <vector>

#include "core/Combination.h"
#include "core/Error.h"

namespace {

// One group of a combination: Size dice that show the same face, with Choices faces to pick that
// face from. A full house is {3, 6}, {2, 5}: any of six faces for the three, then any of the five
// left for the pair.
struct Group {
    int Size;
    int Choices;
};

// The list counts from 0 while the arrays of TCombination are used from index 1, hence the i + 1.
// Nothing here checks the length of the list; the longest one in these tests has five groups and
// fills indexes 1 to 5.
TCombination Make(int dice, bool atLeast, std::vector<Group> groups)
{
    TCombination c;
    c.NumDice = static_cast<int16>(dice);
    c.AtLeast = atLeast;
    c.NumGroups = static_cast<int16>(groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        c.GroupSize[i + 1] = static_cast<int16>(groups[i].Size);
        c.FaceChoices[i + 1] = static_cast<int16>(groups[i].Choices);
    }
    return c;
}

// Six decimals, as the worked values are written.
bool SixDecimals(double actual, double expected) { return std::abs(actual - expected) <= 5e-7; }

// Outcomes of n dice in which exactly i of the faces 1..need show.
long long OutcomesShowing(int n, int need, int i)
{
    long long total = 0, outcomes = 1;
    for (int k = 0; k < n; ++k)
        outcomes *= 6;
    // Each code from 0 to 6^n - 1 is read as n digits in base 6, one per die, so every ordered
    // throw is visited exactly once. Digit 0 stands for face 1.
    for (long long code = 0; code < outcomes; ++code) {
        // One bit per needed face, so a face thrown twice still counts once. With n = 2, need = 1
        // and i = 1 the total is 11: of the 36 throws, 25 have no 1.
        unsigned seen = 0;
        long long c = code;
        for (int k = 0; k < n; ++k, c /= 6)
            if (c % 6 < need)
                seen |= 1u << (c % 6);
        if (__builtin_popcount(seen) == i)
            ++total;
    }
    return total;
}

} // namespace

// Lets QtTest hold a list of groups as a table column; addColumn and QFETCH with this type need
// the declaration, and it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<Group>)

class TestCombination : public QObject {
    Q_OBJECT

private slots:
    void probabilityCountsOutcomesExactly_data()
    {
        QTest::addColumn<int>("dice");
        QTest::addColumn<bool>("atLeast");
        QTest::addColumn<std::vector<Group>>("groups");
        QTest::addColumn<double>("expected");

        // Three, four or five of the face: 10 * 25 + 5 * 5 + 1 = 276 throws of 7776. The next row
        // is six times that, since five dice cannot hold three of two different faces.
        QTest::newRow("at least three of a given face") << 5 << true << std::vector<Group>{{3, 1}} << 276.0 / 7776;
        QTest::newRow("at least three of any face") << 5 << true << std::vector<Group>{{3, 6}} << 1656.0 / 7776;
        // 6 faces for the three, 5 for the pair and 10 ways to place them give 300.
        QTest::newRow("exactly a full house") << 5 << false << std::vector<Group>{{3, 6}, {2, 5}} << 300.0 / 7776;
        QTest::newRow("exactly five of a kind") << 5 << false << std::vector<Group>{{5, 6}} << 6.0 / 7776;
        // Five different faces on five dice can fall in 5! = 120 orders.
        QTest::newRow("five given faces") << 5 << true
                                          << std::vector<Group>{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}} << 120.0 / 7776;
        QTest::newRow("no die shows the face") << 3 << false << std::vector<Group>{{0, 1}} << 125.0 / 216;
        QTest::newRow("exactly one of the face") << 3 << false << std::vector<Group>{{1, 1}} << 75.0 / 216;
        QTest::newRow("at least none") << 3 << true << std::vector<Group>{{0, 1}} << 1.0;
        // A group of size 0 with two choices asks for one absent face, not two: the chance is 5/6
        // and not 4/6.
        QTest::newRow("empty group of two faces reserves one") << 1 << false << std::vector<Group>{{0, 2}} << 5.0 / 6;
        QTest::newRow("no dice at all") << 0 << false << std::vector<Group>{{0, 1}} << 1.0;
    }
    void probabilityCountsOutcomesExactly()
    {
        QFETCH(int, dice);
        QFETCH(bool, atLeast);
        QFETCH(std::vector<Group>, groups);
        QFETCH(double, expected);
        TCombination c = Make(dice, atLeast, groups);
        const double p = c.Probability();
        // The tight tolerance demands the exact count rather than a rounded estimate; on failure
        // the value is printed with nine decimals.
        QVERIFY2(std::abs(p - expected) < 1e-12, qPrintable(QString::number(p, 'f', 9)));
        QVERIFY(SixDecimals(p, expected));
    }

    void probabilityClearsUnusedGroupsOnly()
    {
        TCombination c = Make(4, true, {{1, 1}, {2, 3}});
        // Leftover values beyond the two groups in use. Probability() must set their sizes to 0
        // but leave their face choices, so the two arrays get different numbers to tell them
        // apart.
        for (int g = 3; g <= 5; ++g) {
            c.GroupSize[g] = 4;
            c.FaceChoices[g] = 7;
        }
        const TCombination before = c;
        // Called for its effect on the object; the result does not matter here.
        c.Probability();
        QCOMPARE(c.GroupSize[1], before.GroupSize[1]);
        QCOMPARE(c.GroupSize[2], before.GroupSize[2]);
        for (int g = 3; g <= 5; ++g) {
            QCOMPARE(c.GroupSize[g], int16(0));
            QCOMPARE(c.FaceChoices[g], int16(7));
        }
        QCOMPARE(c.NumDice, before.NumDice);
        QCOMPARE(c.NumGroups, before.NumGroups);
        QCOMPARE(c.AtLeast, before.AtLeast);
    }

    void probabilityRejectsMoreDiceThanThrown()
    {
        // The groups ask for 2 + 2 = 4 dice and three are thrown.
        TCombination c = Make(3, true, {{2, 1}, {2, 5}});
        try {
            c.Probability();
            QFAIL("no error");
        } catch (const QuinrolError& e) {
            // Compared through the message id, so a new wording of the text does not break the
            // test.
            QCOMPARE(e.Said(), Message(MessageId::TooManyDice));
        }
    }

    void estimatorsGiveWorkedValues_data()
    {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        // At least two of a given face on three dice: 15 + 1 = 16 throws of 216.
        QTest::newRow("FaceChance 2 of 3") << FaceChance(2, 3, false, 1) << 0.074074;
        // With two rolls a die gets the face with chance 1 - (5/6)^2 = 11/36, and two or more of
        // three such dice give 0.223037.
        QTest::newRow("FaceChance 2 of 3, two rolls") << FaceChance(2, 3, true, 1) << 0.223037;
        QTest::newRow("FaceChance 3 of 5, two rolls") << FaceChance(3, 5, true, 1) << 0.170507;
        // Same figure as on turn 1; the special answer for the last turn starts at 13, as the
        // early exits below show.
        QTest::newRow("FaceChance 2 of 3, turn 12: not yet the last turn") << FaceChance(2, 3, false, 12) << 0.074074;
        // 91 of the 216 throws bring the paired face and 5 more bring three of another face:
        // 96/216.
        QTest::newRow("KindChance 3 from 2") << KindChance(3, 2, false) << 0.444444;
        QTest::newRow("KindChance 3 from 2, two rolls") << KindChance(3, 2, true) << 0.691358;
        QTest::newRow("KindChance 4 from 3, two rolls") << KindChance(4, 3, true) << 0.517747;
        QTest::newRow("KindChance 5 from 3, two rolls") << KindChance(5, 3, true) << 0.093364;
        QTest::newRow("KindChance 5 from 1, two rolls") << KindChance(5, 1, true) << 0.012810;
        QTest::newRow("FullHouseChance from 3") << FullHouseChance(3, false, false) << 0.138889;
        QTest::newRow("FullHouseChance from 2") << FullHouseChance(2, false, false) << 0.092593;
        QTest::newRow("FullHouseChance from 3, two rolls") << FullHouseChance(3, false, true) << 0.258488;
        QTest::newRow("FullHouseChance from 1, two rolls (groups 3 and 4 empty)")
            << FullHouseChance(1, false, true) << 0.182542;
        QTest::newRow("FullHouseChance two pairs") << FullHouseChance(2, true, false) << 0.333333;
        QTest::newRow("FullHouseChance two pairs, two rolls") << FullHouseChance(2, true, true) << 0.611111;
        QTest::newRow("StraightChance 2 dice, 1 face, 2 ways") << StraightChance(2, 1, 2, false) << 0.555556;
        QTest::newRow("StraightChance 3 dice, 2 faces, 3 ways") << StraightChance(3, 2, 3, false) << 0.361111;
        QTest::newRow("StraightChance 1 die, 1 face, 2 ways") << StraightChance(1, 1, 2, false) << 0.333333;
        QTest::newRow("StraightChance 2 dice, 2 faces") << StraightChance(2, 2, 1, false) << 0.055556;
    }
    void estimatorsGiveWorkedValues()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QVERIFY2(SixDecimals(actual, expected), qPrintable(QString::number(actual, 'f', 6)));
    }

    void estimatorsExitEarly_data()
    {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        QTest::newRow("FaceChance needs more dice than rolled") << FaceChance(3, 2, true, 1) << 0.0;
        // Both early exits apply here. Needing more dice than there are has to win over the last
        // turn, or an impossible line would rate 1.
        QTest::newRow("FaceChance needs more dice than rolled, last turn") << FaceChance(3, 2, true, 13) << 0.0;
        QTest::newRow("FaceChance needs none") << FaceChance(0, 3, false, 1) << 1.0;
        QTest::newRow("FaceChance last turn") << FaceChance(2, 2, false, 13) << 1.0;
        QTest::newRow("KindChance already made") << KindChance(3, 4, true) << 1.0;
        QTest::newRow("KindChance exactly made") << KindChance(5, 5, false) << 1.0;
    }
    void estimatorsExitEarly()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        // QCOMPARE compares doubles relatively, so an expected 0.0 is met by an exact zero and by
        // nothing close to it.
        QCOMPARE(actual, expected);
    }

    // With two rolls the first roll's share is weighted by the exact chance that it
    // brings i of the missing faces; compared with an enumeration of every outcome.
    void straightChanceTwoRollsWeighsFirstRollExactly_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("need");
        QTest::newRow("one die, one face") << 1 << 1;
        QTest::newRow("two dice, one face") << 2 << 1;
        QTest::newRow("two dice, two faces") << 2 << 2;
        QTest::newRow("three dice, two faces") << 3 << 2;
        QTest::newRow("three dice, three faces") << 3 << 3;
        QTest::newRow("four dice, three faces") << 4 << 3;
        QTest::newRow("four dice, four faces") << 4 << 4;
    }
    void straightChanceTwoRollsWeighsFirstRollExactly()
    {
        QFETCH(int, n);
        QFETCH(int, need);
        double outcomes = 1;
        for (int k = 0; k < n; ++k)
            outcomes *= 6;
        // Success on the first roll, then for each i below need the chance of getting i faces
        // times the chance of the rest with the remaining dice. For one die and one face: 1/6 +
        // 5/6 * 1/6 = 11/36.
        double expected = StraightChance(int16(n), int16(need), 1, false);
        for (int i = 0; i < need; ++i)
            expected += OutcomesShowing(n, need, i) / outcomes
                        * StraightChance(int16(n - i), int16(need - i), 1, false);
        QVERIFY(std::abs(StraightChance(int16(n), int16(need), 1, true) - expected) < 1e-12);
        // The expected value above is itself built from one-roll results, so these are checked
        // against the enumeration on their own.
        QVERIFY(std::abs(StraightChance(int16(n), int16(need), 1, false) - OutcomesShowing(n, need, need) / outcomes)
                < 1e-12);
    }

    void straightChanceTwoRollsBeatsOneRoll()
    {
        // Four dice missing three faces with two ways to complete: a second chance
        // must raise the estimate, and the overlap correction keeps it below ways.
        const double one = StraightChance(4, 3, 2, false);
        const double two = StraightChance(4, 3, 2, true);
        QVERIFY(two > one);
        QVERIFY(two < 2.0);
    }

    void factorialIsOneBelowTwo_data()
    {
        QTest::addColumn<int>("actual");
        QTest::addColumn<int>("expected");
        QTest::newRow("Factorial 0") << int(Factorial(0)) << 1;
        // A negative argument has to end at 1 as well, not run on downwards.
        QTest::newRow("Factorial negative") << int(Factorial(-3)) << 1;
        QTest::newRow("Factorial 1") << int(Factorial(1)) << 1;
        QTest::newRow("Factorial 5") << int(Factorial(5)) << 120;
    }
    void factorialIsOneBelowTwo()
    {
        QFETCH(int, actual);
        QFETCH(int, expected);
        QCOMPARE(actual, expected);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc code has to be included here,
// after the class.
QTEST_APPLESS_MAIN(TestCombination)
#include "tst_combination.moc"
