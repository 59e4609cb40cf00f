// The chance to win and the player who plays to win, against figures worked out here
// another way: by enumerating every roll of every die as it falls.
#include <QtTest>

#include <cstring>
#include <functional>
#include <map>
#include <random>

#include "DiceFixture.h"
#include "core/WinPlay.h"

namespace {

const PerfectTable& Table()
{
    static const PerfectTable t = PerfectTable::Build();
    return t;
}

// Every line filled except those given as empty (-1); the values add up as given.
ScoreSheet Filled(std::initializer_list<std::pair<int, int>> lines)
{
    ScoreSheet s;
    s.Entries = {3, 6, 9, 12, 15, 18, 20, 20, 25, 30, 40, 0, 20};   // upper sum 63 with the bonus
    for (auto [line, value] : lines)
        s.Entries[line] = static_cast<int16>(value);
    return s;
}

// An empty sheet with the lines given filled.
ScoreSheet Entered(std::initializer_list<std::pair<int, int>> lines)
{
    ScoreSheet s;
    for (auto [line, value] : lines)
        s.Entries[line] = static_cast<int16>(value);
    return s;
}

// The final of a perfect player played out from the start of a turn: every move the
// best RankChoices gives, the dice from rng.
int PlayedOut(ScoreSheet sheet, std::mt19937& rng)
{
    std::uniform_int_distribution<int> face(1, 6);
    for (;;) {
        int empty = 0;
        for (int line = 0; line < LineCount; ++line)
            empty += LineFilled(sheet, line) ? 0 : 1;
        if (empty == 0)
            return GameTotal(sheet);
        DiceFaces dice{};
        for (int d = 1; d <= 5; ++d)
            dice[d] = static_cast<int16>(face(rng));
        for (int16 roll = 1;; ++roll) {
            const PerfectChoice best = RankChoices(Table(), sheet, roll, dice).front();
            if (best.Score) {
                DiceTally t;
                AnalyseRoll(t, dice, sheet, static_cast<int16>(14 - empty), roll, nullptr);
                sheet.Entries[best.Line] = DiceScore(t, sheet, best.Line, true);
                break;
            }
            for (int d = 1; d <= 5; ++d)
                if (best.ReRoll[d])
                    dice[d] = static_cast<int16>(face(rng));
        }
    }
}

// The largest difference between the chances of a and of b shifted by `shift` points.
double LargestDifference(const ScoreDistribution& a, int shift, const ScoreDistribution& b)
{
    double worst = 0.0;
    for (int r = std::min(a.Low, b.Low - shift);
         r < std::max(a.Low + static_cast<int>(a.P.size()), b.Low - shift + static_cast<int>(b.P.size())); ++r)
        worst = std::max(worst, std::abs(a.At(r) - b.At(shift + r)));
    return worst;
}

ScoreDistribution Certain(int points)
{
    ScoreDistribution d;
    d.Low = points;
    d.P = {1.0};
    return d;
}

// The chance to win of the best play over the rest of the game, by brute force: the
// dice kept are every subset of the five dice in order, the dice rolled every sequence
// of faces, and the final is scored against `win`. Rolls are remembered by their
// sorted faces.
class BruteForce {
public:
    explicit BruteForce(std::function<double(int)> win) : Win(std::move(win)) {}

    double TurnStart(const ScoreSheet& sheet)
    {
        bool full = true;
        for (int line = 0; line < LineCount; ++line)
            full = full && LineFilled(sheet, line);
        if (full)
            return Win(GameTotal(sheet));
        return Rolled(sheet, {}, 1);
    }

    // The expected value of rolling the dice not in `kept` (their faces) as roll `roll`.
    double Rolled(const ScoreSheet& sheet, std::vector<int16> kept, int roll)
    {
        std::sort(kept.begin(), kept.end());
        const std::string key = Code(sheet, kept, roll, 'R');
        if (const auto found = Memo.find(key); found != Memo.end())
            return found->second;
        double value = 0.0;
        if (kept.size() == 5) {
            DiceFaces faces{};
            for (int d = 1; d <= 5; ++d)
                faces[d] = kept[d - 1];
            value = After(sheet, faces, roll);
        } else {
            for (int16 f = 1; f <= 6; ++f) {
                std::vector<int16> more = kept;
                more.push_back(f);
                value += Rolled(sheet, more, roll) / 6.0;
            }
        }
        Memo[key] = value;
        return value;
    }

    // The value of entering the faces on `line`.
    double Enter(const ScoreSheet& sheet, const DiceFaces& faces, int line)
    {
        DiceTally t;
        AnalyseRoll(t, faces, sheet, 1, 3, nullptr);
        ScoreSheet next = sheet;
        next.Entries[line] = DiceScore(t, next, line, true);
        return TurnStart(next);
    }

    // The best choice after roll `roll` showing `faces`: every line, and every subset
    // of the dice kept (all five is scoring now).
    double After(const ScoreSheet& sheet, const DiceFaces& faces, int roll)
    {
        double best = -1.0;
        for (int line = 0; line < LineCount; ++line)
            if (!LineFilled(sheet, line))
                best = std::max(best, Enter(sheet, faces, line));
        if (roll < 3)
            for (int mask = 0; mask < 31; ++mask) {
                std::vector<int16> kept;
                for (int d = 1; d <= 5; ++d)
                    if ((mask >> (d - 1)) & 1)
                        kept.push_back(faces[d]);
                best = std::max(best, Rolled(sheet, kept, roll + 1));
            }
        return best;
    }

private:
    static std::string Code(const ScoreSheet& s, const std::vector<int16>& dice, int roll, char kind)
    {
        std::string c(1, kind);
        for (int16 e : s.Entries)
            c += std::to_string(e) + ',';
        c += std::to_string(s.QuinrolBonus) + '/';
        for (int16 d : dice)
            c += static_cast<char>('0' + d);
        return c + '/' + std::to_string(roll);
    }

    std::function<double(int)> Win;
    std::map<std::string, double> Memo;
};

} // namespace

Q_DECLARE_METATYPE(ScoreSheet)

class TestWinPlay : public QObject {
    Q_OBJECT

private slots:
    // Against a known total (the other player has finished), the chance of the best play
    // over the last one or two turns is that of trying every move.
    void lastTurnsAgainstAKnownTotal_data()
    {
        QTest::addColumn<ScoreSheet>("sheet");
        QTest::addColumn<int>("toBeat");
        const ScoreSheet chance = Filled({{Chance, -1}});
        const int base = GameTotal(chance);
        QTest::newRow("Chance left, 20 to make") << chance << base + 20;
        QTest::newRow("Chance left, 27 to make") << chance << base + 27;
        QTest::newRow("Quinrol left, any of it wins") << Filled({{QuinrolLine, -1}}) << int(GameTotal(Filled({{QuinrolLine, -1}})));
        QTest::newRow("Sixes left, bonus at stake") << Filled({{Sixes, -1}, {Fives, 10}}) << int(GameTotal(Filled({{Sixes, -1}, {Fives, 10}}))) + 20;
        const ScoreSheet two = Filled({{FullHouse, -1}, {LargeStraight, -1}});
        QTest::newRow("Full House and Large Straight, 40 to make") << two << int(GameTotal(two)) + 40;
        QTest::newRow("Full House and Large Straight, 60 to make") << two << int(GameTotal(two)) + 60;
    }
    void lastTurnsAgainstAKnownTotal()
    {
        QFETCH(ScoreSheet, sheet);
        QFETCH(int, toBeat);
        WinSituation w;
        w.Sheet = sheet;
        w.Others = {Certain(toBeat)};
        BruteForce brute([&](int f) { return f > toBeat ? 1.0 : f == toBeat ? 0.5 : 0.0; });
        const double expected = brute.TurnStart(sheet);
        QCOMPARE_GE(expected, 0.01);   // a situation with something at stake
        QVERIFY(std::abs(WinChanceAtTurnStart(Table(), w) - expected) < 1e-9);

        // After a roll, each choice's chance is that of the choice tried by hand.
        const DiceFaces faces = Faces("6-6-5-2-1");
        const std::vector<PerfectChoice> ranked = RankChoices(Table(), sheet, 2, faces);
        const std::vector<double> chances = ChoiceWinChances(Table(), w, 2, faces, ranked);
        QCOMPARE(chances.size(), ranked.size());
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            double byHand;
            if (ranked[i].Score) {
                byHand = brute.Enter(sheet, faces, ranked[i].Line);
            } else {
                std::vector<int16> kept;
                for (int d = 1; d <= 5; ++d)
                    if (!ranked[i].ReRoll[d])
                        kept.push_back(faces[d]);
                byHand = brute.Rolled(sheet, kept, 3);
            }
            QVERIFY2(std::abs(chances[i] - byHand) < 1e-9, qPrintable(QString::number(i)));
        }
    }

    // A perfect player's final, worked out forward over the sheets his empty lines
    // reach, has the table's expected score; with too many lines left it is the normal
    // of the same mean, and a full sheet is its total for certain.
    void perfectFinalsKeepTheTablesMean_data()
    {
        QTest::addColumn<ScoreSheet>("sheet");
        QTest::addColumn<bool>("exact");
        QTest::newRow("one line") << Filled({{Chance, -1}}) << true;
        QTest::newRow("upper and lower lines") << Filled({{Aces, -1}, {Sixes, -1}, {FourOfAKind, -1}, {QuinrolLine, -1}, {Chance, -1}, {Fives, 5}}) << true;
        QTest::newRow("Quinrol holds 50") << Filled({{ThreeOfAKind, -1}, {Chance, -1}, {QuinrolLine, 50}}) << true;
        QTest::newRow("empty sheet") << ScoreSheet() << false;
    }
    void perfectFinalsKeepTheTablesMean()
    {
        QFETCH(ScoreSheet, sheet);
        QFETCH(bool, exact);
        const ScoreDistribution d = PerfectFinals(Table(), sheet);
        QCOMPARE(d.Exact, exact);
        double sum = 0.0;
        for (double p : d.P)
            sum += p;
        QVERIFY(std::abs(sum - 1.0) < 1e-9);
        QVERIFY(std::abs(d.Mean() - Table().ExpectedFinal(sheet)) < (exact ? 1e-7 : 0.05));
        if (!exact)   // a whole game of perfect play spreads about 60 points either way
            QVERIFY(d.Deviation() > 50 && d.Deviation() < 70);

        const ScoreDistribution full = PerfectFinals(Table(), Filled({}));
        QCOMPARE(full.Low, static_cast<int>(GameTotal(Filled({}))));
        QCOMPARE(full.P.size(), std::size_t(1));
    }

    // The exact final of a perfect player at any stage of a game: it has the table's
    // expected score and the spread of the variance worked out backward over every
    // sheet, and games played out move by move land on its figures.
    void exactFinalsAtEveryStage_data()
    {
        QTest::addColumn<ScoreSheet>("sheet");
        QTest::addColumn<int>("games");   // played out, to compare with
        QTest::newRow("13 lines left") << ScoreSheet() << 0;
        QTest::newRow("10 lines left") << Entered({{Aces, 2}, {FullHouse, 25}, {Chance, 22}}) << 0;
        QTest::newRow("7 lines left")
            << Entered({{Aces, 3}, {Twos, 4}, {Threes, 9}, {ThreeOfAKind, 24}, {SmallStraight, 30}, {QuinrolLine, 0}}) << 3000;
        QTest::newRow("4 lines left, Quinrol holds 50")
            << Filled({{Fours, -1}, {Sixes, -1}, {FourOfAKind, -1}, {LargeStraight, -1}, {QuinrolLine, 50}, {Threes, 6}}) << 3000;
    }
    void exactFinalsAtEveryStage()
    {
        QFETCH(ScoreSheet, sheet);
        QFETCH(int, games);
        const ScoreDistribution d = ExactFinals(Table(), sheet);
        QVERIFY(d.Exact);
        double sum = 0.0;
        for (double p : d.P)
            sum += p;
        QVERIFY(std::abs(sum - 1.0) < 1e-9);
        QVERIFY2(std::abs(d.Mean() - Table().ExpectedFinal(sheet)) < 1e-3, qPrintable(QString::number(d.Mean())));
        // The normal approximation has the exact variance (on whole points).
        const double sd = PerfectFinals(Table(), sheet, 0).Deviation();
        QVERIFY2(std::abs(d.Deviation() - sd) < 0.05, qPrintable(QString("%1 %2").arg(d.Deviation()).arg(sd)));
        if (games == 0)
            return;
        std::mt19937 rng(17);
        std::vector<int> finals;
        for (int g = 0; g < games; ++g)
            finals.push_back(PlayedOut(sheet, rng));
        // The share of games at or below each tenth of the distribution: within four
        // standard errors of the sample.
        double below = 0.0;
        for (std::size_t i = 0; i < d.P.size(); ++i) {
            const double before = below;
            below += d.P[i];
            if (std::floor(before * 10) == std::floor(below * 10) || below > 0.95)
                continue;
            const int f = d.Low + static_cast<int>(i);
            const double share =
                static_cast<double>(std::count_if(finals.begin(), finals.end(), [f](int x) { return x <= f; })) / games;
            const double se = std::sqrt(below * (1 - below) / games);
            QVERIFY2(std::abs(share - below) < 4 * se + 1e-3,
                     qPrintable(QString("at %1: %2 played, %3 worked out").arg(f).arg(share).arg(below)));
        }
    }

    // Equal players have equal chances; a player who cannot catch up has none.
    void chancesOfPlayersAsTheyStand()
    {
        const std::vector<double> empty = WinChances({PerfectFinals(Table(), ScoreSheet()), PerfectFinals(Table(), ScoreSheet())});
        QCOMPARE(empty.size(), std::size_t(2));
        QVERIFY(std::abs(empty[0] - 0.5) < 1e-12 && std::abs(empty[1] - 0.5) < 1e-12);

        const ScoreSheet late = Filled({{Chance, -1}, {FullHouse, -1}});
        const std::vector<double> three = WinChances({PerfectFinals(Table(), late), PerfectFinals(Table(), late), PerfectFinals(Table(), late)});
        for (double c : three)
            QVERIFY(std::abs(c - 1.0 / 3.0) < 1e-12);

        // Chance is the only line left: 30 points at most, 31 behind.
        const ScoreSheet behind = Filled({{Chance, -1}});
        WinSituation w;
        w.Sheet = behind;
        w.Others = {Certain(GameTotal(behind) + 31)};
        QCOMPARE(WinChanceAtTurnStart(Table(), w), 0.0);
        const std::vector<double> chances = WinChances({PerfectFinals(Table(), behind), w.Others[0]});
        QCOMPARE(chances[0], 0.0);
        QCOMPARE(chances[1], 1.0);
        const DiceFaces six = Faces("6-6-6-6-6");
        const std::vector<PerfectChoice> ranked = RankChoices(Table(), behind, 1, six);
        for (double c : ChoiceWinChances(Table(), w, 1, six, ranked))
            QCOMPARE(c, 0.0);

        // Thirty behind with sixes everywhere: only keeping them all wins (a tie at best
        // when the last is a 5).
        w.Others = {Certain(GameTotal(behind) + 29)};
        QVERIFY(WinChanceAtTurnStart(Table(), w) < 1.0);
        const std::vector<double> won = ChoiceWinChances(Table(), w, 1, six, ranked);
        QCOMPARE(won.front(), 1.0);   // scoring the 30 now
    }

    // The standings' chances: equal sheets share them at any stage, in the game and in
    // the series, and a lead carried in counts for the series only.
    void standingsChances()
    {
        const std::vector<Standing> equal{{ScoreSheet(), 0}, {ScoreSheet(), 0}};
        const StandingChances start = ChancesAsTheyStand(Table(), equal, 2);
        QCOMPARE(start.Game.size(), std::size_t(2));
        for (const std::vector<double>* c : {&start.Game, &start.Series})
            QVERIFY(std::abs((*c)[0] - 0.5) < 1e-9 && std::abs((*c)[1] - 0.5) < 1e-9);
        const ScoreSheet middle = Entered({{Aces, 3}, {Twos, 4}, {Threes, 9}, {ThreeOfAKind, 24}, {SmallStraight, 30}, {QuinrolLine, 0}});
        const StandingChances three = ChancesAsTheyStand(Table(), {{middle, 0}, {middle, 0}, {middle, 0}}, 0);
        for (double c : three.Game)
            QVERIFY(std::abs(c - 1.0 / 3.0) < 1e-9);
        // 30 points carried into the last game of two: the game even, the series not.
        const StandingChances lead = ChancesAsTheyStand(Table(), {{middle, 30}, {middle, 0}}, 0);
        QVERIFY(std::abs(lead.Game[0] - 0.5) < 1e-9);
        QVERIFY(lead.Series[0] > 0.7 && lead.Series[0] < 1.0);
        QVERIFY(std::abs(lead.Series[0] + lead.Series[1] - 1.0) < 1e-9);
        // A stop asked for ends the work with nothing.
        const std::atomic<bool> stop{true};
        QVERIFY(ChancesAsTheyStand(Table(), {{Entered({{Aces, 1}}), 0}, {ScoreSheet(), 0}}, 0, &stop).Game.empty());
    }

    // The finals after a turn, worked out backward over every sheet, are those carried
    // forward from each sheet the turn can end on: at the start of a game (worked out
    // once for the run), on its second turn, in its middle and near its end.
    void turnEndsAreTheFinalsCarriedForward()
    {
        struct Case {
            const char* Name;
            ScoreSheet Start;
            ScoreSheet End;   // a sheet the turn can end on
        };
        const ScoreSheet middle = Entered({{Aces, 2}, {FullHouse, 25}, {Chance, 22}, {Fours, 12}});
        const std::vector<Case> cases{
            {"first turn", ScoreSheet(), Entered({{Sixes, 18}})},
            {"second turn", Entered({{Chance, 22}}), Entered({{Chance, 22}, {QuinrolLine, 50}})},
            {"nine lines left", middle, Entered({{Aces, 2}, {FullHouse, 25}, {Chance, 22}, {Fours, 12}, {Fives, 20}})},
            {"four lines left",
             Filled({{Fours, -1}, {Sixes, -1}, {FourOfAKind, -1}, {LargeStraight, -1}, {QuinrolLine, 50}, {Threes, 6}}),
             Filled({{Fours, -1}, {Sixes, 24}, {FourOfAKind, -1}, {LargeStraight, -1}, {QuinrolLine, 50}, {Threes, 6}})},
        };
        // Carried forward before the work for the first turns, which would serve them too.
        ForgetExactFinals();
        std::vector<ScoreDistribution> forward;
        for (const Case& c : cases)
            forward.push_back(ExactFinals(Table(), c.End));
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            const TurnEnds ends = ExactTurnEnds(Table(), c.Start);
            QVERIFY2(ends.From(c.Start) && !ends.From(c.End), c.Name);
            QVERIFY2(!ends.After(c.Start), c.Name);   // no turn ends where it started
            const ScoreDistribution* after = ends.After(c.End);
            QVERIFY2(after, c.Name);
            const double worst = LargestDifference(*after, GameTotal(c.End), forward[i]);
            QVERIFY2(worst < 1e-6, qPrintable(QString("%1: %2").arg(c.Name).arg(worst)));
            QVERIFY2(std::abs(after->Mean() + GameTotal(c.End) - Table().ExpectedFinal(c.End)) < 1e-3, c.Name);
        }
    }

    // The figures for the first turns, kept in a file, serve a later run, and so the
    // finals of those sheets; anything but exactly such a file for this table is refused.
    void firstTurnsKeptInAFile()
    {
        QVERIFY(!ExactTurnEnds(Table(), ScoreSheet()).Empty());   // worked out, or kept from before
        QTemporaryDir dir;
        const std::string path = QFile::encodeName(dir.filePath("FirstTurns.dat")).toStdString();
        QVERIFY(SaveFirstTurns(Table(), path));
        QFile saved(QFile::decodeName(path.c_str()));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray good = saved.readAll();
        saved.close();

        ForgetExactFinals();
        QVERIFY(!FirstTurnsKnown(Table()));
        const std::string none = path + ".none";
        QVERIFY(!SaveFirstTurns(Table(), none));   // nothing known, nothing written
        QVERIFY(!QFile::exists(QFile::decodeName(none.c_str())));
        QVERIFY(LoadFirstTurns(Table(), path));
        QVERIFY(FirstTurnsKnown(Table()));
        const ScoreSheet early = Entered({{Fives, 15}, {Chance, 20}});
        const ScoreDistribution served = ExactFinals(Table(), early);
        ForgetExactFinals();
        const ScoreDistribution carried = ExactFinals(Table(), early);   // carried forward
        QVERIFY(LargestDifference(served, 0, carried) < 1e-6);

        // The file's checksum is FNV-1a over all before its last eight bytes.
        const auto withChecksum = [](QByteArray b) {
            std::uint64_t h = 14695981039346656037ull;
            for (int i = 0; i < b.size() - 8; ++i) {
                h ^= static_cast<unsigned char>(b[i]);
                h *= 1099511628211ull;
            }
            std::memcpy(b.data() + b.size() - 8, &h, 8);
            return b;
        };
        QByteArray changed = good;
        changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 0x40);
        QByteArray otherTable = good;
        otherTable[16] = static_cast<char>(otherTable[16] ^ 1);   // the table's fingerprint
        QByteArray beyondOne = good;
        const float two = 2.0f;
        std::memcpy(beyondOne.data() + 32 + 12, &two, sizeof two);   // the first state's first chance
        const std::vector<std::pair<const char*, QByteArray>> refused{
            {"a byte changed", changed},
            {"cut short", good.left(good.size() - 100)},
            {"a byte more", good + 'x'},
            {"empty", QByteArray()},
            {"another table's figures", withChecksum(otherTable)},
            {"a chance beyond one", withChecksum(beyondOne)},
        };
        const std::string other = path + ".other";
        for (const auto& [name, bytes] : refused) {
            QFile f(QFile::decodeName(other.c_str()));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
            f.close();
            QVERIFY2(!LoadFirstTurns(Table(), other), name);
            QVERIFY2(!FirstTurnsKnown(Table()), name);
        }
        // A folder in its place is neither read nor replaced.
        const QString kept = QFile::decodeName(path.c_str());
        QFile::remove(QFile::decodeName(other.c_str()));
        QVERIFY(QFile::rename(kept, QFile::decodeName(other.c_str())));
        QVERIFY(QDir().mkdir(kept));
        QVERIFY(!LoadFirstTurns(Table(), path));
        QVERIFY(LoadFirstTurns(Table(), other));   // the good file, moved
        QVERIFY(!SaveFirstTurns(Table(), path));
        QVERIFY(QFileInfo(kept).isDir());
    }

    void turnEndsStop()
    {
        const std::atomic<bool> stop{true};
        QVERIFY(ExactTurnEnds(Table(), Entered({{Aces, 3}, {Twos, 2}, {Chance, 17}}), &stop).Empty());
        QVERIFY(ExactTurnEnds(Table(), Filled({})).Empty());   // a full sheet has no turn
    }

    // Every choice's chance, exactly at any stage and in a series: scoring a line has the
    // chance that the standings give the sheets it makes, and keeping dice the chance of
    // the lines perfect play enters on every roll they can bring.
    void choiceChancesAreExactInTheMiddleOfASeries()
    {
        const ScoreSheet own = Entered({{Aces, 2}, {FullHouse, 25}, {Chance, 22}});   // 10 lines left
        const ScoreSheet other = Entered({{Twos, 6}, {Sixes, 24}, {SmallStraight, 30}, {Chance, 19}});
        constexpr int gamesAfter = 1;
        const WinSituation w = ExactWinSituation(Table(), {{own, 230}, {other, 250}}, 0, gamesAfter);
        QCOMPARE(w.Others.size(), std::size_t(1));
        const TurnEnds ends = ExactTurnEnds(Table(), own);
        const auto scoreChances = [&](const DiceFaces& faces) {
            const std::vector<PerfectChoice> lines = RankChoices(Table(), own, 3, faces);
            return std::pair{lines, ChoiceWinChances(Table(), w, 3, faces, lines, &ends)};
        };
        const DiceFaces faces = Faces("3-3-4-5-6");
        const auto [lines, chances] = scoreChances(faces);
        QCOMPARE(chances.size(), lines.size());
        for (std::size_t i : {std::size_t(0), lines.size() / 2, lines.size() - 1}) {
            ScoreSheet made = own;
            DiceTally t;
            AnalyseRoll(t, faces, made, 4, 3, nullptr);
            made.Entries[lines[i].Line] = DiceScore(t, made, lines[i].Line, true);
            const StandingChances s = ChancesAsTheyStand(Table(), {{made, 230}, {other, 250}}, gamesAfter);
            QVERIFY2(std::abs(chances[i] - s.Series[0]) < 1e-6,
                     qPrintable(QString("line %1: %2, standings %3").arg(lines[i].Line).arg(chances[i]).arg(s.Series[0])));
        }
        // Keeping 4 5 6 before the third roll: every pair of faces of the two dice rolled.
        const std::vector<PerfectChoice> keeps = RankChoices(Table(), own, 2, faces);
        const auto keep = std::find_if(keeps.begin(), keeps.end(), [](const PerfectChoice& c) {
            return !c.Score && c.ReRoll[1] && c.ReRoll[2] && !c.ReRoll[3] && !c.ReRoll[4] && !c.ReRoll[5];
        });
        QVERIFY(keep != keeps.end());
        const std::vector<double> kept = ChoiceWinChances(Table(), w, 2, faces, keeps, &ends);
        double expected = 0.0;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) {
                DiceFaces rolled = faces;
                rolled[1] = static_cast<int16>(a);
                rolled[2] = static_cast<int16>(b);
                expected += scoreChances(rolled).second.front() / 36.0;
            }
        QVERIFY2(std::abs(kept[static_cast<std::size_t>(keep - keeps.begin())] - expected) < 1e-9,
                 qPrintable(QString("%1 %2").arg(kept[static_cast<std::size_t>(keep - keeps.begin())]).arg(expected)));
    }

    // In a series the totals of the games before count: a lead carried in.
    void seriesTotalsCount()
    {
        const ScoreSheet sheet = Filled({{Chance, -1}});
        WinSituation w;
        w.Sheet = sheet;
        w.SeriesBefore = 500;
        w.Others = {SeriesFinals(Table(), sheet, 480)};
        const double ahead = WinChanceAtTurnStart(Table(), w);
        w.SeriesBefore = 460;
        const double behind = WinChanceAtTurnStart(Table(), w);
        QVERIFY(ahead > 0.75 && behind < 0.25);
        // Games still to come make a lead count for less.
        w.SeriesBefore = 500;
        w.GamesAfter = 3;
        const double later = WinChanceAtTurnStart(Table(), w);
        QVERIFY(later > 0.5 && later < ahead);
    }
};

QTEST_APPLESS_MAIN(TestWinPlay)
#include "tst_winplay.moc"
