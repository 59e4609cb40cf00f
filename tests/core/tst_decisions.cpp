// The decisions of people, recorded as the game is played, for the review of a game.
#include <QTest>

#include "common/FakeGame.h"

using DieFlags = std::array<bool, 6>;
Q_DECLARE_METATYPE(DieFlags)

namespace {

// A person's roll, finished: the dice rest and the turn waits for the person.
void Roll(FakeGame& g)
{
    g.S.RollButtonClick();
    g.FinishRoll();
}

DiceFaces FacesOnTable(const GameState& s)
{
    DiceFaces f{};
    for (int i = 1; i <= 5; ++i)
        f[i] = s.Dice()[i].Face;
    return f;
}

std::array<bool, 6> DiceSetOf(std::initializer_list<int> dice)
{
    std::array<bool, 6> set{};
    for (int d : dice)
        set[d] = true;
    return set;
}

int FirstEmptyLine(const ScoreSheet& s)
{
    int line = 0;
    while (LineFilled(s, line))
        ++line;
    return line;
}

// Plays the turns of the person to move: one roll and the first empty line, until
// `until` holds; computer players play themselves on the manual clock.
template <class Pred>
bool PlayUntil(FakeGame& g, Pred until)
{
    for (int step = 0; step < 2000 && !until(); ++step) {
        if (g.S.Commands().Roll && g.S.RollCount() == 0)
            Roll(g);
        else if (g.S.Commands().Score)
            g.S.ScoreLine(FirstEmptyLine(*g.S.CurrentSheet()));
        else if (g.Timer.Armed) {
            g.Timer.Armed = false;
            g.S.TimerFired();
        } else
            return false;
    }
    return until();
}

} // namespace

class TestDecisions : public QObject {
    Q_OBJECT
private slots:
    void aRollAgainIsRecordedWithTheDiceThatRoll_data()
    {
        QTest::addColumn<bool>("reRollMode");
        QTest::addColumn<DieFlags>("rolled");
        // Dice 2 and 4 are clicked in both cases.
        QTest::newRow("Re-Roll: the selected dice roll") << true << DiceSetOf({2, 4});
        QTest::newRow("Keep: the others roll") << false << DiceSetOf({1, 3, 5});
    }
    void aRollAgainIsRecordedWithTheDiceThatRoll()
    {
        QFETCH(bool, reRollMode);
        QFETCH(DieFlags, rolled);
        FakeGame g;
        g.Options.SelectReRollDice = reRollMode;
        TPlayerData* ann = g.Add("Ann");
        g.Start(1);
        ann->Sheets[1].Entries[Sixes] = 24;
        Roll(g);
        QVERIFY(g.S.Decisions().empty());   // the first roll of a turn decides nothing
        const DiceFaces before = FacesOnTable(g.S);
        g.S.DiceClick(2);
        g.S.DiceClick(4);
        QVERIFY(g.S.Decisions().empty());   // choosing is not deciding
        Roll(g);
        QCOMPARE(g.S.Decisions().size(), size_t(1));
        const Decision& d = g.S.Decisions()[0];
        QCOMPARE(d.Player, ann);
        QCOMPARE(d.Game, int16(1));
        QCOMPARE(d.Turn, int16(1));
        QCOMPARE(d.RollCount, int16(1));
        QCOMPARE(d.Faces, before);
        QCOMPARE(d.Line, int16(-1));
        QVERIFY(!d.Scored());
        QCOMPARE(d.ReRoll, rolled);
        QCOMPARE(d.Sheet.Entries[Sixes], int16(24));
        // The dice recorded as staying did stay.
        for (int i = 1; i <= 5; ++i)
            if (!rolled[i])
                QCOMPARE(g.S.Dice()[i].Face, before[i]);
    }

    void anEntryIsRecordedWithTheSheetBeforeItAndUndoTakesItBack()
    {
        FakeGame g;
        TPlayerData* ann = g.Add("Ann");
        g.Start(1);
        Roll(g);
        g.S.DiceClick(1);
        Roll(g);
        const DiceFaces faces = FacesOnTable(g.S);
        QVERIFY(g.S.ScoreLine(Chance));
        QCOMPARE(g.S.Decisions().size(), size_t(2));
        const Decision& d = g.S.Decisions()[1];
        QCOMPARE(d.Line, int16(Chance));
        QVERIFY(d.Scored());
        QCOMPARE(d.RollCount, int16(2));
        QCOMPARE(d.Faces, faces);
        QCOMPARE(d.Sheet.Entries[Chance], EmptyEntry);   // as it was before the entry
        QCOMPARE(d.ReRoll, (std::array<bool, 6>{}));
        QVERIFY(LineFilled(ann->Sheets[1], Chance));
        // Undo: the entry was never made, and neither was its decision.
        g.S.UndoButtonClick();
        QCOMPARE(g.S.Decisions().size(), size_t(1));
        QVERIFY(!g.S.Decisions().back().Scored());
        QVERIFY(g.S.ScoreLine(Aces));
        QCOMPARE(g.S.Decisions().size(), size_t(2));
        QCOMPARE(g.S.Decisions().back().Line, int16(Aces));
        QCOMPARE(g.S.Decisions().back().Sheet.Entries[Chance], EmptyEntry);
    }

    void onlyPeoplesDecisionsOfTheSeriesAreKept()
    {
        FakeGame g;
        g.Flags.TestMode = true;
        TPlayerData* ann = g.Add("Ann");
        g.Add("Cy (C)", true);
        g.Start(3);
        QVERIFY(PlayUntil(g, [&] { return g.S.Game() == 1; }));   // the roll for order
        QVERIFY(g.S.Decisions().empty());
        QVERIFY(PlayUntil(g, [&] { return g.S.Game() == 2; }));
        // Ann's thirteen entries, none of the computer's.
        QCOMPARE(g.S.Decisions().size(), size_t(13));
        for (const Decision& d : g.S.Decisions()) {
            QCOMPARE(d.Player, ann);
            QCOMPARE(d.Game, int16(1));
        }
        for (int turn = 1; turn <= 13; ++turn)
            QCOMPARE(g.S.Decisions()[turn - 1].Turn, int16(turn));
        // Every game's decisions stay to the end of the series (the review once kept
        // only the last two games); a new series starts with none.
        QVERIFY(PlayUntil(g, [&] { return g.S.Game() == 4; }));
        QCOMPARE(g.S.Decisions().size(), size_t(3 * 13));
        for (int game = 1; game <= 3; ++game)
            QCOMPARE(g.S.Decisions()[13 * (game - 1)].Game, int16(game));
        g.Start(1);
        QVERIFY(g.S.Decisions().empty());
    }

    void aLoadedGameStartsWithNoDecisions()
    {
        FakeGame g;
        TPlayerData* ann = g.Add("Ann");
        g.Start(1);
        Roll(g);
        QVERIFY(g.S.ScoreLine(Chance));
        QCOMPARE(g.S.Decisions().size(), size_t(1));
        g.S.ResumeSeries(1, 1, 1, 1, 2, {ann});
        QVERIFY(g.S.Decisions().empty());
    }
};

QTEST_GUILESS_MAIN(TestDecisions)
#include "tst_decisions.moc"
