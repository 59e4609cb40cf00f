// Lifetime statistics: what a finished game adds, clearing, and the display texts
// with their exact rounding.
#include <QTest>

#include "core/Rules.h"
#include "data/Statistics.h"

namespace {

struct Game {
    std::array<int16, 13> Entries;
    int16 Bonus = 0;
};
using Games = QList<Game>;

// All lines filled with 0 except Chance: worth `total` without bonus.
Game Plain(int16 total, int16 bonus = 0)
{
    Game g{};
    g.Entries.fill(0);
    g.Entries[Chance] = total;
    g.Bonus = bonus;
    return g;
}

void Record(TPlayerData& p, const Games& games)
{
    for (const Game& g : games) {
        p.Sheets[1].Entries = g.Entries;
        p.Sheets[1].QuinrolBonus = g.Bonus;
        AddGameToStats(p, 1);
    }
}

} // namespace

Q_DECLARE_METATYPE(Game)

class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    void recordGame_data();
    void recordGame();
    void clearingLetsTheNextGameSetTheMarks();
    void formatTwoDecimals_data();
    void formatTwoDecimals();
    void viewWithoutGames();
    void viewPercentages_data();
    void viewPercentages();
};

void TestStatistics::recordGame_data()
{
    QTest::addColumn<Games>("games");
    // Games, TotalGameScores, TotalBonus, HighGameNoBonus, HighGameBonus, LowGame,
    // UpperBonuses, 3K, 4K, FH, SS, LS, Quinrols
    QTest::addColumn<QList<int>>("counters");
    QTest::addColumn<QString>("avgNoBonus");
    QTest::addColumn<QString>("avgBonus");

    QTest::newRow("first game of a new player sets every mark")
        << Games{Plain(250, 100)} << QList<int>{1, 250, 100, 250, 350, 350, 0, 0, 0, 0, 0, 0, 0} << "250.00" << "350.00";
    QTest::newRow("a lower second game without bonus")
        << Games{Plain(250, 100), Plain(200)} << QList<int>{2, 450, 100, 250, 350, 200, 0, 0, 0, 0, 0, 0, 0}
        << "225.00" << "275.00";
    QTest::newRow("each mark is tested by itself")
        << Games{Plain(100, 300), Plain(200)} << QList<int>{2, 300, 300, 200, 400, 200, 0, 0, 0, 0, 0, 0, 0}
        << "150.00" << "300.00";
    // 230, then 217 + 100 once gave a lowest score of 317: the bonus counts in both.
    QTest::newRow("a lower total lifted by its bonus is not the lowest")
        << Games{Plain(230), Plain(217, 100)} << QList<int>{2, 447, 100, 230, 317, 230, 0, 0, 0, 0, 0, 0, 0}
        << "223.50" << "273.50";
    QTest::newRow("a total of 0 is a lowest score")
        << Games{Plain(120), Plain(0)} << QList<int>{2, 120, 0, 120, 120, 0, 0, 0, 0, 0, 0, 0, 0} << "60.00" << "60.00";

    Game lines{{1, 2, 3, 4, 5, 6, EmptyEntry, 24, 25, 0, 40, 50, 20}, 0};
    QTest::newRow("lines count above 0 only: Small Straight 0 and empty 3 Of A Kind do not")
        << Games{lines} << QList<int>{1, 180, 0, 180, 180, 180, 0, 0, 1, 1, 0, 1, 1} << "180.00" << "180.00";
    Game upper63{{3, 6, 9, 12, 15, 18, 0, 0, 0, 0, 0, 0, 0}, 0};
    Game upper62{{3, 6, 9, 12, 15, 17, 0, 0, 0, 0, 0, 0, 0}, 0};
    QTest::newRow("upper bonus at 63, not at 62")
        << Games{upper63, upper62} << QList<int>{2, 98 + 62, 0, 98, 98, 62, 1, 0, 0, 0, 0, 0, 0} << "80.00" << "80.00";
}

void TestStatistics::recordGame()
{
    QFETCH(Games, games);
    QFETCH(QList<int>, counters);
    TPlayerData p;
    Record(p, games);
    const QList<int> actual{p.Games, p.TotalGameScores, p.TotalBonus, p.HighGameNoBonus, p.HighGameBonus, p.LowGame,
                            p.UpperBonuses, p.ThreeOfAKinds, p.FourOfAKinds, p.FullHouses, p.SmStraights,
                            p.LgStraights, p.Quinrols};
    QCOMPARE(actual, counters);
    const PlayerStatsView v = MakeStatsView(p);
    QTEST(QString::fromStdString(v.AvgNoBonus), "avgNoBonus");
    QTEST(QString::fromStdString(v.AvgBonus), "avgBonus");
    QCOMPARE(v.HighNoBonus, std::to_string(counters[3]));
    QCOMPARE(v.HighBonus, std::to_string(counters[4]));
    QCOMPARE(v.LowScore, std::to_string(counters[5]));
}

void TestStatistics::clearingLetsTheNextGameSetTheMarks()
{
    TPlayerData p;
    p.Name = "Ann";
    p.Computer = p.Active = true;
    Record(p, {Plain(300, 50), Plain(280)});
    ZeroStats(p);
    const PlayerStatsView cleared = MakeStatsView(p);
    QCOMPARE(cleared.Games, std::string("0"));
    for (const std::string* s : {&cleared.AvgNoBonus, &cleared.AvgBonus, &cleared.HighNoBonus, &cleared.HighBonus,
                                 &cleared.LowScore, &cleared.PercentUpperBonus, &cleared.PercentQuinrol})
        QCOMPARE(*s, std::string("N/A"));
    QVERIFY(p.Computer && p.Active);
    Record(p, {Plain(150, 100)});
    QCOMPARE(p.LowGame, int16(250));
    QCOMPARE(p.HighGameNoBonus, int16(150));
    QCOMPARE(p.HighGameBonus, int16(250));
}

void TestStatistics::formatTwoDecimals_data()
{
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << qint64(500) << qint64(2) << "250.00";
    QTest::newRow("one digit before the point") << qint64(1) << qint64(4) << "0.25";
    QTest::newRow("zero") << qint64(0) << qint64(7) << "0.00";
    QTest::newRow("a third down") << qint64(100) << qint64(3) << "33.33";
    QTest::newRow("two thirds up") << qint64(200) << qint64(3) << "66.67";
    QTest::newRow("an exact half goes away from zero: 3.125") << qint64(100) << qint64(32) << "3.13";
    QTest::newRow("1.005 rounds up, though no binary double holds it") << qint64(1005) << qint64(1000) << "1.01";
    QTest::newRow("just below a half") << qint64(4999) << qint64(1000000) << "0.00";
    QTest::newRow("a half of a hundredth") << qint64(5) << qint64(1000) << "0.01";
    QTest::newRow("rounding carries into the whole part") << qint64(19999) << qint64(10000) << "2.00";
    QTest::newRow("no thousands separator") << qint64(123456789) << qint64(1) << "123456789.00";
    QTest::newRow("negative half away from zero") << qint64(-1) << qint64(8) << "-0.13";
    QTest::newRow("negative that rounds to zero has no sign") << qint64(-1) << qint64(1000) << "0.00";
}

void TestStatistics::formatTwoDecimals()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatTwoDecimals(numerator, denominator)), text);
    QCOMPARE(QString::fromStdString(FormatTwoDecimals(numerator, denominator, ',')), QString(text).replace('.', ','));
}

void TestStatistics::viewWithoutGames()
{
    TPlayerData p;
    const PlayerStatsView v = MakeStatsView(p);
    QCOMPARE(v.Games, std::string("0"));
    for (const std::string& s : {v.AvgNoBonus, v.AvgBonus, v.HighNoBonus, v.HighBonus, v.LowScore,
                                 v.PercentUpperBonus, v.Percent3OfAKind, v.Percent4OfAKind, v.PercentFullHouse,
                                 v.PercentSmStraight, v.PercentLgStraight, v.PercentQuinrol})
        QCOMPARE(s, std::string("N/A"));
}

void TestStatistics::viewPercentages_data()
{
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("one in three") << 3 << 1 << "33.33%";
    QTest::newRow("two in three") << 3 << 2 << "66.67%";
    QTest::newRow("three in three") << 3 << 3 << "100.00%";
    QTest::newRow("none") << 3 << 0 << "0.00%";
    QTest::newRow("one Quinrol in 32 games") << 32 << 1 << "3.13%";
}

void TestStatistics::viewPercentages()
{
    QFETCH(int, games);
    QFETCH(int, count);
    QFETCH(QString, text);
    TPlayerData p;
    p.Games = int16(games);
    p.TotalGameScores = 1000;
    p.UpperBonuses = p.ThreeOfAKinds = p.FourOfAKinds = p.FullHouses = p.SmStraights = p.LgStraights = p.Quinrols =
        int16(count);
    const PlayerStatsView v = MakeStatsView(p, ',');
    const QString withComma = QString(text).replace('.', ',');
    for (const std::string& s : {v.PercentUpperBonus, v.Percent3OfAKind, v.Percent4OfAKind, v.PercentFullHouse,
                                 v.PercentSmStraight, v.PercentLgStraight, v.PercentQuinrol})
        QCOMPARE(QString::fromStdString(s), withComma);
    QCOMPARE(v.Games, std::to_string(games));
}

QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
