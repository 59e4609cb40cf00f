#include <QtTest>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

#include "DiceFixture.h"
#include "core/PerfectPlay.h"

namespace {

// The tables are built once for the whole test: about a second each.
const PerfectTable& GameTable()
{
    static const PerfectTable t = PerfectTable::Build(0, JokerRule::Game);
    return t;
}

const PerfectTable& CheckTable()
{
    static const PerfectTable t = PerfectTable::Build(0, JokerRule::WhenQuinrolFilled);
    return t;
}

// Every line filled with 0 except those listed as empty (value -1) or given a value.
ScoreSheet AllFilledBut(std::initializer_list<std::pair<int, int>> lines)
{
    ScoreSheet s;
    s.Entries.fill(0);
    for (auto [line, value] : lines)
        s.Entries[line] = static_cast<int16>(value);
    return s;
}

std::array<bool, 6> ReRollOf(std::initializer_list<int> dice)
{
    std::array<bool, 6> r{};
    for (int d : dice)
        r[d] = true;
    return r;
}

const PerfectChoice* ScoreChoice(const std::vector<PerfectChoice>& ranked, int line)
{
    for (const PerfectChoice& c : ranked)
        if (c.Score && c.Line == line)
            return &c;
    return nullptr;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestPerfect : public QObject {
    Q_OBJECT

private slots:
    // Under the joker rule of the wider world of such games the optimum is a published
    // figure; the game's own rule allows the joker less often and so scores a little less.
    void expectedScoreFromTheEmptySheet()
    {
        QVERIFY(std::abs(CheckTable().ExpectedScore() - 254.5896) < 0.00005);
        const double game = GameTable().ExpectedScore();
        QVERIFY(game > 250.0 && game < CheckTable().ExpectedScore());
        QCOMPARE(GameTable().ExpectedFinal(ScoreSheet{}), game);
    }

    // States of one number of filled lines are solved side by side: the table must not
    // depend on how many threads did it.
    void threadsDoNotChangeTheTable()
    {
        const PerfectTable two = PerfectTable::Build(2, JokerRule::Game);
        ScoreSheet sheet;
        std::mt19937 rng(5);
        QCOMPARE(two.ExpectedScore(), GameTable().ExpectedScore());
        for (int i = 0; i < 2000; ++i) {
            for (int line = 0; line < LineCount; ++line) {
                const int r = static_cast<int>(rng() % 3);
                sheet.Entries[line] = r == 0 ? EmptyEntry : static_cast<int16>(line <= Sixes ? (line + 1) * (rng() % 6) : (line == QuinrolLine ? 50 * (r - 1) : 0));
            }
            QCOMPARE(two.ExpectedFinal(sheet), GameTable().ExpectedFinal(sheet));
        }
    }

    // The points of every entry are the game's own: entering the dice on a line by
    // DiceScore and reading the table at the sheet that makes gives the choice's value,
    // for sheets of every kind (Quinrol line empty, 50 or 0, the face's upper line
    // filled or not) and many five of a kind.
    void entriesScoreAsTheGameDoes()
    {
        std::mt19937 rng(11);
        for (const PerfectTable* table : {&GameTable(), &CheckTable()}) {
            for (int round = 0; round < 600; ++round) {
                ScoreSheet sheet;
                for (int line = 0; line < LineCount; ++line) {
                    if (rng() % 2)
                        continue;
                    if (line <= Sixes)
                        sheet.Entries[line] = static_cast<int16>((line + 1) * (rng() % 6));
                    else if (line == QuinrolLine)
                        sheet.Entries[line] = static_cast<int16>(rng() % 2 ? 50 : 0);
                    else
                        sheet.Entries[line] = static_cast<int16>(rng() % 30);
                }
                sheet.QuinrolBonus = static_cast<int16>(100 * (rng() % 3));
                DiceFaces dice{};
                const int five = static_cast<int>(rng() % 6) + 1;
                for (int d = 1; d <= 5; ++d)
                    dice[d] = static_cast<int16>(round % 3 == 0 ? five : static_cast<int>(rng() % 6) + 1);
                const auto ranked = RankChoices(*table, sheet, 3, dice);
                int empty = 0;
                for (int line = 0; line < LineCount; ++line) {
                    if (LineFilled(sheet, line))
                        continue;
                    ++empty;
                    DiceTally t;
                    AnalyseRoll(t, dice, sheet, 5, 3, nullptr);
                    if (table->Rule() == JokerRule::WhenQuinrolFilled)
                        t.Joker = t.MaxCount == 5 && LineFilled(sheet, QuinrolLine) && LineFilled(sheet, t.MaxFace - 1);
                    ScoreSheet after = sheet;
                    after.Entries[line] = DiceScore(t, after, line, true);
                    const PerfectChoice* c = ScoreChoice(ranked, line);
                    QVERIFY(c);
                    QVERIFY2(std::abs(c->Expected - table->ExpectedFinal(after)) < 1e-9,
                             qPrintable(QString("round %1 line %2").arg(round).arg(line)));
                }
                QCOMPARE(static_cast<int>(ranked.size()), empty);
                for (size_t i = 1; i < ranked.size(); ++i)
                    QVERIFY(ranked[i - 1].Expected >= ranked[i].Expected);
            }
        }
    }

    // Values worked out by hand at the end of a game.
    //   Chance alone: a die kept only above what its remaining rolls promise, 3.5 with
    //   one roll left, 4.25 with two, 14/3 with three: five dice 70/3.
    //   Sixes alone: a die shows a six in three rolls with 1 - (5/6)^3 = 91/216.
    void handWorkedEndOfGame()
    {
        const PerfectTable& table = GameTable();
        // Only Chance left; 40 points on the sheet.
        ScoreSheet chance = AllFilledBut({{Chance, -1}, {FourOfAKind, 40}});
        QCOMPARE(table.ExpectedFinal(chance), 40.0 + 70.0 / 3.0);
        const DiceFaces dice = Faces("6-4-5-1-6");
        auto ranked = RankChoices(table, chance, 2, dice);   // one roll left: keep 4 and up
        QCOMPARE(ranked.front().Score, false);
        QCOMPARE(ranked.front().ReRoll, ReRollOf({4}));
        QVERIFY(std::abs(ranked.front().Expected - (40 + 21 + 3.5)) < 1e-9);
        ranked = RankChoices(table, chance, 1, dice);        // two left: keep 5 and up
        QCOMPARE(ranked.front().ReRoll, ReRollOf({2, 4}));
        QVERIFY(std::abs(ranked.front().Expected - (40 + 17 + 2 * 4.25)) < 1e-9);
        QCOMPARE(ranked.size(), size_t(1 + 23));             // the line, and every distinct keep but all five
        QVERIFY(std::abs(ScoreChoice(ranked, Chance)->Expected - 62.0) < 1e-9);
        ranked = RankChoices(table, chance, 3, dice);
        QCOMPARE(ranked.size(), size_t(1));
        QCOMPARE(ranked.front().Expected, 62.0);

        // Only Sixes left, 45 in the upper lines: three sixes earn the 35 bonus.
        ScoreSheet sixes = AllFilledBut({{Sixes, -1}, {Aces, 3}, {Twos, 6}, {Threes, 9}, {Fours, 12}, {Fives, 15}});
        ranked = RankChoices(table, sixes, 2, Faces("6-2-6-3-4"));
        QCOMPARE(ranked.front().ReRoll, ReRollOf({2, 4, 5}));
        QVERIFY(std::abs(ranked.front().Expected - (45 + 12 + 3 + 35 * 91.0 / 216.0)) < 1e-9);
        ranked = RankChoices(table, sixes, 3, Faces("6-6-1-6-1"));
        QCOMPARE(ranked.front().Expected, 45.0 + 18 + 35);
        ranked = RankChoices(table, sixes, 3, Faces("6-6-1-5-1"));
        QCOMPARE(ranked.front().Expected, 45.0 + 12);

        // Sixes and Chance left, no bonus in reach: three sixes and two fives after the
        // third roll. Sixes now: 18 + 70/3; Chance now: 28 + 5 * 6 * 91/216.
        ScoreSheet two = AllFilledBut({{Sixes, -1}, {Chance, -1}});
        ranked = RankChoices(table, two, 3, Faces("6-5-6-5-6"));
        QCOMPARE(ranked.size(), size_t(2));
        QCOMPARE(ranked[0].Line, int16(Sixes));
        QVERIFY(std::abs(ranked[0].Expected - (18 + 70.0 / 3.0)) < 1e-9);
        QCOMPARE(ranked[1].Line, int16(Chance));
        QVERIFY(std::abs(ranked[1].Expected - (28 + 30 * 91.0 / 216.0)) < 1e-9);
    }

    // A five of a kind on the last empty line, Full House, with the Fives filled: the
    // joker and the 100-point bonus as each rule has them.
    void jokerOnTheLastLine_data()
    {
        QTest::addColumn<int>("quinrol");
        QTest::addColumn<int>("rule");
        QTest::addColumn<double>("points");
        QTest::newRow("holds 50") << 50 << int(JokerRule::Game) << 125.0;
        QTest::newRow("holds 0") << 0 << int(JokerRule::Game) << 0.0;
        QTest::newRow("holds 50, checking rule") << 50 << int(JokerRule::WhenQuinrolFilled) << 125.0;
        QTest::newRow("holds 0, checking rule") << 0 << int(JokerRule::WhenQuinrolFilled) << 25.0;
    }
    void jokerOnTheLastLine()
    {
        QFETCH(int, quinrol);
        QFETCH(int, rule);
        QFETCH(double, points);
        const PerfectTable& table = rule == int(JokerRule::Game) ? GameTable() : CheckTable();
        const ScoreSheet sheet = AllFilledBut({{FullHouse, -1}, {QuinrolLine, quinrol}, {Fives, 10}});
        const auto ranked = RankChoices(table, sheet, 3, Faces("5-5-5-5-5"));
        QCOMPARE(ranked.size(), size_t(1));
        QCOMPARE(ranked.front().Expected, quinrol + 10 + points);
    }

    void choicesAfterEachRoll()
    {
        const ScoreSheet empty;
        const DiceFaces dice = Faces("3-3-5-1-3");
        // Distinct keeps of 3,3,3,5,1 short of all five: 4 * 2 * 2 - 1.
        QCOMPARE(RankChoices(GameTable(), empty, 1, dice).size(), size_t(13 + 15));
        QCOMPARE(RankChoices(GameTable(), empty, 2, dice).size(), size_t(13 + 15));
        QCOMPARE(RankChoices(GameTable(), empty, 3, dice).size(), size_t(13));
        // Over all 6^5 first rolls the best choices average the expected score.
        double sum = 0;
        for (int n = 0; n < 7776; ++n) {
            DiceFaces roll{};
            for (int d = 1, m = n; d <= 5; ++d, m /= 6)
                roll[d] = static_cast<int16>(m % 6 + 1);
            sum += RankChoices(GameTable(), empty, 1, roll).front().Expected;
        }
        QVERIFY(std::abs(sum / 7776 - GameTable().ExpectedScore()) < 1e-9);
        const auto ranked = RankChoices(GameTable(), empty, 1, dice);
        QVERIFY(FindChoice(ranked, dice, -1, ReRollOf({1, 2, 3, 4, 5})));
        // Equal faces: keeping die 1 or die 5 of the threes is the same choice.
        const PerfectChoice* a = FindChoice(ranked, dice, -1, ReRollOf({2, 3, 4, 5}));
        const PerfectChoice* b = FindChoice(ranked, dice, -1, ReRollOf({1, 2, 3, 4}));
        QVERIFY(a && a == b);
        QCOMPARE(a->ReRoll, ReRollOf({2, 3, 4, 5}));   // the lowest-numbered die is kept
        QCOMPARE(FindChoice(ranked, dice, -1, ReRollOf({})), nullptr);
        QCOMPARE(FindChoice(ranked, dice, Chance, {})->Line, int16(Chance));
    }

    void nonsenseGivesNoChoices()
    {
        const PerfectTable& t = GameTable();
        const ScoreSheet empty;
        QVERIFY(RankChoices(t, empty, 0, Faces("1-2-3-4-5")).empty());
        QVERIFY(RankChoices(t, empty, 4, Faces("1-2-3-4-5")).empty());
        DiceFaces bad = Faces("1-2-3-4-5");
        bad[3] = 7;
        QVERIFY(RankChoices(t, empty, 1, bad).empty());
        QVERIFY(RankChoices(t, AllFilledBut({}), 3, Faces("1-2-3-4-5")).empty());
        QVERIFY(RankChoices(PerfectTable{}, empty, 1, Faces("1-2-3-4-5")).empty());
        // Seven on the Aces cannot be rolled.
        const ScoreSheet odd = Sheet({{Aces, 7}});
        QVERIFY(RankChoices(t, odd, 1, Faces("1-2-3-4-5")).empty());
        QCOMPARE(t.ExpectedFinal(odd), -1.0);
        QCOMPARE(t.ExpectedFinal(AllFilledBut({{Sixes, 30}, {Fives, 25}, {Fours, 20}})), 75.0 + 35);
    }

    // Games played by the table's best choices with fair dice average what it promises.
    void playedGamesAverageTheExpectedScore()
    {
        const PerfectTable& table = GameTable();
        std::mt19937 rng(2024);
        std::uniform_int_distribution<int> face(1, 6);
        const int games = 2000;
        double sum = 0, squares = 0;
        for (int g = 0; g < games; ++g) {
            ScoreSheet sheet;
            for (int turn = 0; turn < LineCount; ++turn) {
                DiceFaces dice{};
                std::array<bool, 6> roll = ReRollOf({1, 2, 3, 4, 5});
                for (int16 rolls = 1; rolls <= 3; ++rolls) {
                    for (int d = 1; d <= 5; ++d)
                        if (roll[d])
                            dice[d] = static_cast<int16>(face(rng));
                    const auto ranked = RankChoices(table, sheet, rolls, dice);
                    QVERIFY(!ranked.empty());
                    const PerfectChoice& best = ranked.front();
                    if (best.Score) {
                        DiceTally t;
                        AnalyseRoll(t, dice, sheet, static_cast<int16>(turn + 1), rolls, nullptr);
                        sheet.Entries[best.Line] = DiceScore(t, sheet, best.Line, true);
                        break;
                    }
                    roll = best.ReRoll;
                }
            }
            QVERIFY(std::none_of(sheet.Entries.begin(), sheet.Entries.end(), [](int16 e) { return e == EmptyEntry; }));
            const double total = GameTotal(sheet);
            sum += total;
            squares += total * total;
        }
        const double mean = sum / games;
        const double sd = std::sqrt((squares - games * mean * mean) / (games - 1));
        const double se = sd / std::sqrt(double(games));
        QVERIFY2(std::abs(mean - table.ExpectedScore()) < 3 * se,
                 qPrintable(QString("mean %1, expected %2, se %3").arg(mean).arg(table.ExpectedScore()).arg(se)));
    }

    void cacheFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("table.bin");
        QVERIFY(GameTable().Save(path.toStdString()));
        const auto loaded = PerfectTable::Load(path.toStdString());
        QVERIFY(loaded);
        QCOMPARE(loaded->Rule(), JokerRule::Game);
        QCOMPARE(loaded->ExpectedScore(), GameTable().ExpectedScore());
        const ScoreSheet mid = Sheet({{Aces, 3}, {Sixes, 24}, {QuinrolLine, 50}, {Chance, 22}});
        QCOMPARE(loaded->ExpectedFinal(mid), GameTable().ExpectedFinal(mid));
        QVERIFY(!QFile::exists(path + ".tmp"));
        // A second save replaces the file.
        QVERIFY(CheckTable().Save(path.toStdString()));
        QVERIFY(PerfectTable::Load(path.toStdString(), JokerRule::WhenQuinrolFilled));
    }

    // A damaged, cut, lengthened or foreign file is never taken for a table.
    void cacheFileRefusesAnythingElse()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath("good.bin");
        QVERIFY(GameTable().Save(good.toStdString()));
        const QByteArray bytes = ReadAll(good);
        QVERIFY(bytes.size() > 1000);
        const QString bad = dir.filePath("bad.bin");
        const auto refused = [&](const QByteArray& content, JokerRule rule = JokerRule::Game) {
            WriteAll(bad, content);
            return !PerfectTable::Load(bad.toStdString(), rule).has_value();
        };
        for (qsizetype at : {qsizetype(0), qsizetype(20), qsizetype(40), qsizetype(70), bytes.size() / 2,
                             bytes.size() - 9, bytes.size() - 1}) {
            QByteArray flipped = bytes;
            flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
            QVERIFY2(refused(flipped), qPrintable(QString("byte %1").arg(at)));
        }
        QVERIFY(refused(bytes.left(bytes.size() - 1)));
        QVERIFY(refused(bytes.left(64)));
        QVERIFY(refused(QByteArray()));
        QVERIFY(refused(bytes + '\0'));
        QVERIFY(refused(bytes, JokerRule::WhenQuinrolFilled));     // a file of the other rule
        QVERIFY(!PerfectTable::Load(dir.filePath("missing.bin").toStdString()));
        QVERIFY(!refused(bytes));
        // A table that cannot be written says so.
        QVERIFY(!GameTable().Save(dir.filePath("no/such/folder/t.bin").toStdString()));
    }

    // A pipe in the file's place once kept the read waiting for good (and the end of
    // the program with it); a folder, a pipe or a link the user put there is never
    // read as a table nor replaced by one, and a link at the temporary name is not
    // written through.
    void cacheFileIsOnlyEverARegularFile()
    {
        QTemporaryDir dir;
        const std::string pipe = dir.filePath("pipe.bin").toStdString();
        QCOMPARE(::mkfifo(pipe.c_str(), 0600), 0);
        const std::string folder = dir.filePath("folder.bin").toStdString();
        QVERIFY(QDir().mkdir(QString::fromStdString(folder)));
        const std::string good = dir.filePath("good.bin").toStdString();
        QVERIFY(GameTable().Save(good));
        const std::string link = dir.filePath("link.bin").toStdString();
        QCOMPARE(::symlink(good.c_str(), link.c_str()), 0);
        for (const std::string& path : {pipe, folder}) {
            QVERIFY(!PerfectTable::Load(path));
            QVERIFY(!GameTable().Save(path));
            QVERIFY(!QFileInfo::exists(QString::fromStdString(PerfectTable::TemporaryPath(path))));
        }
        const QFileInfo pipeNow(QString::fromStdString(pipe));
        QVERIFY(pipeNow.exists() && !pipeNow.isFile() && !pipeNow.isDir());
        QVERIFY(QFileInfo(QString::fromStdString(folder)).isDir());
        QVERIFY(!GameTable().Save(link));
        QVERIFY(QFileInfo(QString::fromStdString(link)).isSymLink());

        const std::string path = dir.filePath("table.bin").toStdString();
        const QString victim = dir.filePath("victim");
        WriteAll(victim, "the user's own");
        QCOMPARE(::symlink(QFile::encodeName(victim).constData(), PerfectTable::TemporaryPath(path).c_str()), 0);
        QVERIFY(GameTable().Save(path));
        QCOMPARE(ReadAll(victim), QByteArray("the user's own"));
        QVERIFY(PerfectTable::Load(path));
    }

    // A build asked to stop ends early with an empty table.
    void aBuildCanBeStopped()
    {
        BuildControl control;
        control.Stop = true;
        QVERIFY(PerfectTable::Build(2, JokerRule::Game, &control).Empty());
        BuildControl watched;
        QVERIFY(!PerfectTable::Build(2, JokerRule::Game, &watched).Empty());
        QVERIFY(watched.Progress > 0);
    }
};

QTEST_APPLESS_MAIN(TestPerfect)
#include "tst_perfect.moc"
