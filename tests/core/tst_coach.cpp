// The coach's judgement of decisions and its words for moves, on end-of-game
// situations whose values are worked out by hand below.
#include <QtTest>

#include "core/Coach.h"

namespace {

DiceFaces Faces(std::array<int16, 5> f)
{
    return {0, f[0], f[1], f[2], f[3], f[4]};
}

std::array<bool, 6> Rolled(std::initializer_list<int> dice)
{
    std::array<bool, 6> r{};
    for (int d : dice)
        r[d] = true;
    return r;
}

// Every line filled with 0 but the ones given: no upper bonus can be reached, and the
// Quinrol line holding 0 gives neither joker nor bonus.
ScoreSheet AllZeroBut(std::initializer_list<int> empty)
{
    ScoreSheet s;
    s.Entries.fill(0);
    for (int line : empty)
        s.Entries[line] = EmptyEntry;
    return s;
}

Decision Made(const TPlayerData* who, int16 game, int16 turn, const ScoreSheet& sheet, int16 rollCount,
              const DiceFaces& faces, int line, std::array<bool, 6> reRoll = {})
{
    Decision d;
    d.Player = who;
    d.Game = game;
    d.Turn = turn;
    d.Sheet = sheet;
    d.RollCount = rollCount;
    d.Faces = faces;
    d.Line = static_cast<int16>(line);
    d.ReRoll = reRoll;
    return d;
}

// By hand: one die rolled for the most pips is worth 3.5 with one roll left, 4.25 with
// two (keep 4 or more) and 14/3 with three (keep 5 or more). A die chased for a six is a
// six with probability 1 - (5/6)^3 = 91/216 in three rolls.
constexpr double DieTwoRolls = 4.25;
constexpr double DieThreeRolls = 14.0 / 3.0;
constexpr double SixesThreeRolls = 5 * 6 * 91.0 / 216.0;

// The move a row of a words table expects (its columns "said", a MessageId, and "arg"),
// with the line's label when it enters line (0..12). The words are the window's.
Message Said(int line)
{
    QFETCH(int, said);
    QFETCH(QString, arg);
    Message m(static_cast<MessageId>(said));
    if (!arg.isEmpty())
        m.Args = {arg.toStdString()};
    if (line >= 0)
        m.Parts = {RowLabel(RowOfLine(line))};
    return m;
}

// A loss as the table below writes it: "best", "tie" or "-0.18".
QString Shown(const Message& loss)
{
    switch (loss.Id) {
    case MessageId::LossBest: return "best";
    case MessageId::LossTie: return "tie";
    case MessageId::LossPoints: return "-" + QString::fromStdString(loss.Args.at(0));
    default: return "?";
    }
}

} // namespace

class TestCoach : public QObject {
    Q_OBJECT
    PerfectTable Table;
    TPlayerData Ann, Bob;

private slots:
    void initTestCase()
    {
        Table = PerfectTable::Build();
        QVERIFY(!Table.Empty());
        Ann.Name = "Ann";
        Bob.Name = "Bob";
    }

    void decisionsCostWhatPerfectPlayWouldHaveGained()
    {
        const ScoreSheet chanceLeft = AllZeroBut({Chance});
        const ScoreSheet twoLeft = AllZeroBut({Sixes, Chance});
        DecisionList list = {
            // Last turn, Chance alone: keeping the 4 as well costs 4.25 - 4.
            Made(&Ann, 1, 13, chanceLeft, 1, Faces({1, 2, 3, 4, 6}), -1, Rolled({1, 2, 3})),
            // ... entering 16 at once instead of rolling on costs 6 + 4 x 4.25 - 16.
            Made(&Ann, 1, 13, chanceLeft, 1, Faces({1, 2, 3, 4, 6}), Chance),
            // The best move costs nothing.
            Made(&Ann, 1, 13, chanceLeft, 2, Faces({6, 5, 1, 2, 3}), -1, Rolled({3, 4, 5})),
            // Turn 12 after the third roll: 29 on Chance leaves Sixes to chase,
            // 24 on Sixes leaves Chance: 24 + 5 x 14/3 against 29 + 12.64.
            Made(&Ann, 1, 12, twoLeft, 3, Faces({6, 6, 6, 6, 5}), Chance),
            // Another player's and another game's decisions are not Ann's game 1.
            Made(&Bob, 1, 13, chanceLeft, 1, Faces({1, 1, 1, 1, 1}), Chance),
            Made(&Ann, 2, 13, chanceLeft, 1, Faces({1, 1, 1, 1, 1}), Chance),
        };
        const std::vector<ReviewedDecision> r = ReviewGame(Table, list, &Ann, 1);
        QCOMPARE(r.size(), size_t(4));
        const double lost[] = {DieTwoRolls - 4, 6 + 4 * DieTwoRolls - 16, 0,
                               (24 + 5 * DieThreeRolls) - (29 + SixesThreeRolls)};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(r[i].Made, &list[i]);
            QVERIFY2(std::abs(r[i].Lost - lost[i]) < 1e-9,
                     qPrintable(QString("decision %1 lost %2").arg(i).arg(r[i].Lost)));
            QVERIFY(std::abs(r[i].Best.Expected - r[i].Expected - r[i].Lost) < 1e-9);
        }
        // Expected final scores count the points on the sheet: all 0 here.
        QVERIFY(std::abs(r[3].Best.Expected - (24 + 5 * DieThreeRolls)) < 1e-9);
        QVERIFY(r[3].Best.Score);
        QCOMPARE(r[3].Best.Line, int16(Sixes));
        QCOMPARE(ChoiceText(r[0].Best, list[0].Faces, chanceLeft), Message(MessageId::KeepMove, {"6"}));
        QVERIFY(std::abs(PointsLost(r) - (lost[0] + lost[1] + lost[3])) < 1e-9);
        // The costliest first; a decision that lost nothing is none of them.
        const std::vector<const ReviewedDecision*> top = Costliest(r, 3);
        QCOMPARE(top.size(), size_t(3));
        QCOMPARE(top[0]->Made, &list[1]);
        QCOMPARE(top[1]->Made, &list[3]);
        QCOMPARE(top[2]->Made, &list[0]);
        QCOMPARE(Costliest(r, 1).size(), size_t(1));
        QVERIFY(ReviewGame(Table, list, &Bob, 2).empty());
    }

    void movesInWords_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("rolled");   // dice rolled again, e.g. "145"
        QTest::addColumn<bool>("done");
        QTest::addColumn<int>("said");   // a MessageId
        QTest::addColumn<QString>("arg");   // the dice kept, or the points
        // Dice 6 3 6 5 3 on an empty sheet.
        QTest::newRow("advice, kept faces in order") << -1 << "14" << false << int(MessageId::KeepMove) << "3 3 6";
        QTest::newRow("what was done") << -1 << "35" << true << int(MessageId::KeptMove) << "3 5 6";
        QTest::newRow("nothing kept") << -1 << "12345" << false << int(MessageId::RollAllMove) << "";
        QTest::newRow("nothing kept, done") << -1 << "12345" << true << int(MessageId::RolledAllMove) << "";
        QTest::newRow("a line with its points") << int(Sixes) << "" << false << int(MessageId::ScoreMove) << "12";
        QTest::newRow("a line scratched") << int(FullHouse) << "" << true << int(MessageId::ScoredMove) << "0";
    }
    void movesInWords()
    {
        QFETCH(int, line);
        QFETCH(QString, rolled);
        QFETCH(bool, done);
        std::array<bool, 6> reRoll{};
        for (QChar c : rolled)
            reRoll[c.digitValue()] = true;
        QCOMPARE(MoveText(line, reRoll, Faces({6, 3, 6, 5, 3}), ScoreSheet(), done), Said(line));
    }

    // A five of a kind entered while the Quinrol line holds 50 earns 100 bonus points,
    // and on Full House or a straight it may count as a joker: the words say both.
    void entriesOfAFiveOfAKindNameTheBonusAndTheJoker_data()
    {
        QTest::addColumn<int>("quinrol");   // the Quinrol line: 50, 0 or empty (-1)
        QTest::addColumn<bool>("upperFilled");   // the upper line of the face filled
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("done");
        QTest::addColumn<int>("said");   // a MessageId
        QTest::addColumn<QString>("arg");   // the points
        const int bonus = int(MessageId::ScoreMoveBonus), both = int(MessageId::ScoreMoveJokerBonus);
        QTest::newRow("the bonus on an upper line") << 50 << false << 2 << int(Twos) << false << bonus << "10";
        QTest::newRow("joker and bonus") << 50 << true << 6 << int(LargeStraight) << false << both << "40";
        QTest::newRow("joker on Full House, done") << 50 << true << 6 << int(FullHouse) << true
                                                   << int(MessageId::ScoredMoveJokerBonus) << "25";
        QTest::newRow("no joker while the upper line is open") << 50 << false << 6 << int(SmallStraight) << false
                                                               << bonus << "0";
        QTest::newRow("the bonus on Chance") << 50 << false << 6 << int(Chance) << false << bonus << "30";
        QTest::newRow("Quinrol scratched: neither") << 0 << true << 6 << int(LargeStraight) << false
                                                    << int(MessageId::ScoreMove) << "0";
        QTest::newRow("the first five of a kind") << -1 << false << 4 << int(QuinrolLine) << false
                                                  << int(MessageId::ScoreMove) << "50";
    }
    void entriesOfAFiveOfAKindNameTheBonusAndTheJoker()
    {
        QFETCH(int, quinrol);
        QFETCH(bool, upperFilled);
        QFETCH(int, face);
        QFETCH(int, line);
        QFETCH(bool, done);
        ScoreSheet sheet;
        sheet.Entries[QuinrolLine] = static_cast<int16>(quinrol);
        if (upperFilled)
            sheet.Entries[face - 1] = static_cast<int16>(3 * face);
        const auto f = static_cast<int16>(face);
        QCOMPARE(MoveText(line, {}, Faces({f, f, f, f, f}), sheet, done), Said(line));
    }

    // What each choice loses against the best, as the Coach window shows it: choices
    // less than 0.005 apart are a tie, and choices that differ in the third decimal
    // only are not shown as equal.
    void lossesAgainstTheBest_data()
    {
        QTest::addColumn<QList<double>>("expected");   // best first
        QTest::addColumn<QStringList>("losses");
        QTest::addColumn<int>("decimals");
        QTest::newRow("points lost") << QList<double>{254.49, 254.31, 250.24} << QStringList{"best", "-0.18", "-4.25"} << 2;
        QTest::newRow("a tie for the best") << QList<double>{254.493, 254.4901, 254.2}
                                            << QStringList{"tie", "tie", "-0.29"} << 2;
        QTest::newRow("just no tie: 0.0059 apart") << QList<double>{254.4949, 254.489} << QStringList{"best", "-0.01"} << 3;
        QTest::newRow("just a tie: 0.0049 apart") << QList<double>{254.4939, 254.489} << QStringList{"tie", "tie"} << 2;
        QTest::newRow("a tie below the best") << QList<double>{254.49, 250.0, 249.998}
                                              << QStringList{"best", "-4.49", "-4.49"} << 2;
        QTest::newRow("one choice") << QList<double>{30.0} << QStringList{"best"} << 2;
    }
    void lossesAgainstTheBest()
    {
        QFETCH(QList<double>, expected);
        QFETCH(QStringList, losses);
        std::vector<PerfectChoice> ranked;
        for (double e : expected) {
            PerfectChoice c;
            c.Expected = e;
            ranked.push_back(c);
        }
        QStringList texts;
        for (std::size_t i = 0; i < ranked.size(); ++i)
            texts << Shown(LossText(ranked, i));
        QCOMPARE(texts, losses);
        QTEST(ExpectedDecimals(ranked), "decimals");
    }

    void theHintsMarksFollowTheSenseOfTheSelection()
    {
        PerfectChoice roll;
        roll.ReRoll = Rolled({2, 5});
        const HintMarks reRoll = MarksOf(roll, true);
        const HintMarks keep = MarksOf(roll, false);
        QCOMPARE(reRoll.Frames, Rolled({2, 5}));
        QCOMPARE(keep.Frames, Rolled({1, 3, 4}));
        QCOMPARE(reRoll.Line, -1);
        PerfectChoice score;
        score.Score = true;
        score.Line = FullHouse;
        QCOMPARE(MarksOf(score, false).Line, int(FullHouse));
        QCOMPARE(MarksOf(score, false).Frames, (std::array<bool, 6>{}));
    }
};

QTEST_GUILESS_MAIN(TestCoach)
#include "tst_coach.moc"
