/*
 * Checks the sums taken from a score sheet, the totals of a series of games, the emptying of a
 * player's sheets and the shortening of names. Sheets are built from line and value pairs, and the
 * expected sums stand in data rows fetched by the test of the same base name. The sheet totals are
 * checked twice, through the free functions and through the player's methods that take a game
 * number, so both must agree.
 */
#include <QTest>

#include <initializer_list>
#include <utility>

#include "core/PlayerData.h"

// Needed for the ScoreSheet column in totals_data.
Q_DECLARE_METATYPE(ScoreSheet)

namespace {

// Lines not listed stay empty, which differs from listing them with 0. The line number is used as
// an index unchecked, so it must be 0 to 12.
ScoreSheet Sheet(std::initializer_list<std::pair<int, int>> filled, int bonus = 0)
{
    ScoreSheet s;
    for (auto [line, value] : filled)
        s.Entries[line] = static_cast<int16>(value);
    s.QuinrolBonus = static_cast<int16>(bonus);
    return s;
}

} // namespace

class TestScoreSheet : public QObject {
    Q_OBJECT

private slots:
    void totals_data()
    {
        QTest::addColumn<ScoreSheet>("sheet");
        QTest::addColumn<int>("upperSum");
        QTest::addColumn<int>("upperBonus");
        QTest::addColumn<int>("lowerSum");
        QTest::addColumn<int>("noBonus");
        QTest::addColumn<int>("total");
        QTest::newRow("empty sheet") << ScoreSheet() << 0 << 0 << 0 << 0 << 0;
        // 3+6+9+12+15+18 is 63, the lowest upper sum that earns 35; the next row has one point
        // less and gets nothing.
        QTest::newRow("upper at 63 earns the bonus")
            << Sheet({{0, 3}, {1, 6}, {2, 9}, {3, 12}, {4, 15}, {5, 18}}) << 63 << 35 << 0 << 98 << 98;
        QTest::newRow("upper at 62 earns nothing")
            << Sheet({{0, 2}, {1, 6}, {2, 9}, {3, 12}, {4, 15}, {5, 18}}) << 62 << 0 << 0 << 62 << 62;
        // 30+25+12 is 67, so the bonus comes before the upper section is complete. The empty lines
        // must add nothing, whatever value marks them as empty.
        QTest::newRow("bonus while upper lines are empty")
            << Sheet({{5, 30}, {4, 25}, {3, 12}}) << 67 << 35 << 0 << 102 << 102;
        QTest::newRow("zero entries fill without points")
            << Sheet({{0, 0}, {6, 0}, {11, 0}}) << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("lower section")
            << Sheet({{6, 22}, {7, 17}, {8, 25}, {9, 30}, {10, 40}, {11, 50}, {12, 21}}) << 0 << 0 << 205 << 205 << 205;
        // The noBonus column leaves out only the Quinrol bonus; the upper bonus of 35 is part of
        // it when earned. Here 55 misses that, so 55+50 is 105, and 200 more makes 305.
        QTest::newRow("two Quinrol bonuses")
            << Sheet({{4, 25}, {11, 50}, {5, 30}}, 200) << 55 << 0 << 50 << 105 << 305;
        QTest::newRow("highest possible game")
            << Sheet({{0, 5}, {1, 10}, {2, 15}, {3, 20}, {4, 25}, {5, 30}, {6, 30}, {7, 30}, {8, 25}, {9, 30},
                      {10, 40}, {11, 50}, {12, 30}}, 1200)
            << 105 << 35 << 235 << 375 << 1575;
    }
    void totals()
    {
        QFETCH(ScoreSheet, sheet);
        QFETCH(int, upperSum);
        QFETCH(int, upperBonus);
        QFETCH(int, lowerSum);
        QFETCH(int, noBonus);
        QFETCH(int, total);
        QCOMPARE(int(UpperSum(sheet)), upperSum);
        QCOMPARE(int(UpperBonus(sheet)), upperBonus);
        QCOMPARE(int(UpperTotal(sheet)), upperSum + upperBonus);
        QCOMPARE(int(LowerSum(sheet)), lowerSum);
        QCOMPARE(int(GameTotalNoBonus(sheet)), noBonus);
        QCOMPARE(int(GameTotal(sheet)), total);

        TPlayerData p;
        // A sheet in the middle is used so that a method ignoring its game number would give wrong
        // figures.
        p.Sheets[3] = sheet;
        QCOMPARE(int(p.UpperSum(3)), upperSum);
        QCOMPARE(int(p.UpperBonus(3)), upperBonus);
        QCOMPARE(int(p.UpperTotal(3)), upperSum + upperBonus);
        QCOMPARE(int(p.LowerSum(3)), lowerSum);
        QCOMPARE(int(p.GameTotalNoBonus(3)), noBonus);
        QCOMPARE(int(p.GameTotal(3)), total);
    }

    void seriesTotalsAddTheGamesPlayed_data()
    {
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("noBonus");
        QTest::addColumn<int>("bonus");
        QTest::newRow("none") << 0 << 0 << 0;
        // A count below zero is treated like no games.
        QTest::newRow("negative count") << -2 << 0 << 0;
        QTest::newRow("one game") << 1 << 100 << 0;
        QTest::newRow("two games") << 2 << 150 << 200;
        // Sheets 1, 2 and 5 give 100+50+7 = 157 and bonuses of 200+100 = 300; the unplayed games
        // between them add nothing.
        QTest::newRow("six games") << 6 << 157 << 300;
        // Counts above six are held to six, so nothing past the last game's sheet is added.
        QTest::newRow("more than six") << 9 << 157 << 300;
    }
    void seriesTotalsAddTheGamesPlayed()
    {
        QFETCH(int, games);
        QFETCH(int, noBonus);
        QFETCH(int, bonus);
        TPlayerData p;
        p.Sheets[1] = Sheet({{12, 100}});
        p.Sheets[2] = Sheet({{12, 50}}, 200);
        p.Sheets[5] = Sheet({{0, 7}}, 100);
        p.Sheets[0] = Sheet({{12, 999}}, 900);   // never part of a series
        QCOMPARE(int(p.SeriesTotalNoBonus(int16(games))), noBonus);
        QCOMPARE(int(p.SeriesBonus(int16(games))), bonus);
        QCOMPARE(int(p.SeriesTotal(int16(games))), noBonus + bonus);
    }

    void resetEmptiesEverySheet()
    {
        TPlayerData p;
        // Every sheet is filled first, including number 0, so one that the reset passed over would
        // show.
        for (auto& s : p.Sheets)
            s = Sheet({{3, 12}, {12, 20}}, 100);
        p.ResetSheets();
        for (const auto& s : p.Sheets) {
            QCOMPARE(s, ScoreSheet());
            // Bonus and entries are also checked one by one, so the test does not rest on the
            // sheet comparison alone.
            QCOMPARE(s.QuinrolBonus, int16(0));
            for (int16 e : s.Entries)
                QCOMPARE(e, EmptyEntry);
        }
    }

    void cutNameCountsCharactersNotBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cut");
        QTest::newRow("short") << "Ann (C)" << "Ann (C)";
        QTest::newRow("fifty") << QString(50, 'x') << QString(50, 'x');
        QTest::newRow("fifty-one") << QString(51, 'x') << QString(50, 'x');
        // Each of these letters takes two bytes in UTF-8, so a cut at 50 bytes would keep only 25
        // of them.
        QTest::newRow("accented letters") << QString(60, QChar(0x00E9)) << QString(50, QChar(0x00E9));
        // The euro sign is character 50 but fills bytes 50 to 52; it must be kept whole and only
        // the b dropped.
        QTest::newRow("euro sign at the cut") << QString(49, 'a') + QChar(0x20AC) + "b" << QString(49, 'a') + QChar(0x20AC);
    }
    void cutNameCountsCharactersNotBytes()
    {
        QFETCH(QString, name);
        QFETCH(QString, cut);
        QCOMPARE(QString::fromStdString(CutName(name.toStdString())), cut);
    }
};

QTEST_APPLESS_MAIN(TestScoreSheet)
#include "tst_scoresheet.moc"
