// A computer player who plays perfectly, driven through the game state with a manual
// clock.
#include <QtTest>

#include "common/FakeGame.h"
#include "core/PerfectPlay.h"
#include "core/WinPlay.h"

namespace {

const PerfectTable& Table()
{
    static const PerfectTable t = PerfectTable::Build();
    return t;
}

// Hands out the table once it is "ready"; counts the requests.
struct TestSource : PerfectSource {
    bool Ready = true;
    bool Failed = false;   // the table cannot be had (its build ran out of memory)
    int Requests = 0;
    const PerfectTable* PerfectPlayTable() override
    {
        ++Requests;
        return Ready && !Failed ? &Table() : nullptr;
    }
    bool PerfectPlayFailed() const override { return Failed; }
};

// Runs until the dice of a game roll are at rest with the computer's move next.
bool RunToMove(FakeGame& g)
{
    return g.Run([&] { return g.S.PendingCall() == TimedOp::EndRoll && g.S.Game() >= 1; });
}

DiceFaces FacesOf(const GameState& s)
{
    DiceFaces f{};
    for (int d = 1; d <= 5; ++d)
        f[d] = s.Dice()[d].Face;
    return f;
}

} // namespace

class TestPerfectPlayer : public QObject {
    Q_OBJECT

private slots:
    // Each move of a whole game is the table's best choice, made through the same
    // steps as any computer player's (the dice to roll again selected, then a roll).
    void playsEveryMoveByTheTable_data()
    {
        QTest::addColumn<bool>("selectReRoll");
        QTest::newRow("selection marks the dice to roll") << true;
        QTest::newRow("selection marks the dice to keep") << false;
    }
    void playsEveryMoveByTheTable()
    {
        QFETCH(bool, selectReRoll);
        FakeGame g;
        g.Options.SelectReRollDice = selectReRoll;
        TestSource source;
        g.S.SetPerfectSource(&source);
        TPlayerData* p = g.Add("Deep (C)", true);
        p->Level = ComputerLevel::Perfect;
        g.Start(1);
        int moves = 0, rerolls = 0;
        while (RunToMove(g)) {
            ScoreSheet before = *g.S.CurrentSheet();
            const auto ranked = RankChoices(Table(), before, g.S.RollCount(), FacesOf(g.S));
            QVERIFY(!ranked.empty());
            const PerfectChoice best = ranked.front();
            g.Timer.Armed = false;
            g.S.TimerFired();   // EndRoll: the move
            ++moves;
            if (best.Score) {
                QCOMPARE(g.S.PendingCall(), TimedOp::NextTurn);
                QCOMPARE(g.S.CurrentSheet()->Entries[best.Line] != EmptyEntry, true);
                QCOMPARE(before.Entries[best.Line], EmptyEntry);
            } else {
                ++rerolls;
                QCOMPARE(g.S.PendingCall(), TimedOp::StartRoll);
                for (int d = 1; d <= 5; ++d)
                    QCOMPARE(g.S.Dice()[d].Selected, selectReRoll ? best.ReRoll[d] : !best.ReRoll[d]);
            }
            if (g.S.Game() > 1)
                break;
        }
        QVERIFY(moves >= 13);
        QVERIFY(rerolls > 0);
        QCOMPARE(g.Recorder.Calls.size(), size_t(1));
        for (int16 e : p->Sheets[1].Entries)
            QVERIFY(e != EmptyEntry);
    }

    // A player who plays to win: over its last turns each move is the one with the
    // best chance against the other player's final as the other's sheet stands; before
    // them, and alone, it plays perfectly.
    void playsToWinInItsLastTurns()
    {
        FakeGame g;
        TestSource source;
        g.S.SetPerfectSource(&source);
        TPlayerData* other = g.Add("Deep (C)", true);
        other->Level = ComputerLevel::Perfect;
        TPlayerData* p = g.Add("Keen (C)", true);
        p->Level = ComputerLevel::ToWin;
        g.Start(1);
        int judged = 0;
        while (RunToMove(g)) {
            if (g.S.PlayerToMove() != p) {
                g.Timer.Armed = false;
                g.S.TimerFired();
                continue;
            }
            const ScoreSheet before = *g.S.CurrentSheet();
            const auto ranked = RankChoices(Table(), before, g.S.RollCount(), FacesOf(g.S));
            int empty = 0;
            for (int16 e : before.Entries)
                empty += e == EmptyEntry;
            std::size_t best = 0;
            if (empty <= WinTurns) {
                WinSituation w;
                w.Sheet = before;
                w.Others = {SeriesFinals(Table(), other->Sheets[1], 0)};
                const auto chances = ChoiceWinChances(Table(), w, g.S.RollCount(), FacesOf(g.S), ranked);
                QCOMPARE(chances.size(), ranked.size());
                for (std::size_t i = 0; i < chances.size(); ++i)
                    if (chances[i] > chances[best] + 1e-12)
                        best = i;
                ++judged;
            }
            const PerfectChoice move = ranked[best];
            g.Timer.Armed = false;
            g.S.TimerFired();
            if (move.Score) {
                QCOMPARE(before.Entries[move.Line], EmptyEntry);
                QVERIFY(g.S.CurrentSheet()->Entries[move.Line] != EmptyEntry);
            } else {
                QCOMPARE(g.S.PendingCall(), TimedOp::StartRoll);
                for (int d = 1; d <= 5; ++d)
                    QCOMPARE(g.S.Dice()[d].Selected, move.ReRoll[d]);
            }
            if (g.S.Game() > 1)
                break;
        }
        QVERIFY(judged >= WinTurns);
        QCOMPARE(g.Recorder.Calls.size(), size_t(2));
    }

    // A table still being built: the move waits with no timer running, and comes when
    // the table is there; anything that cancels the game's pending call ends the wait.
    void waitsForTheTable()
    {
        FakeGame g;
        TestSource source;
        source.Ready = false;
        g.S.SetPerfectSource(&source);
        g.Add("Deep (C)", true)->Level = ComputerLevel::Perfect;
        g.Start(1);
        QVERIFY(RunToMove(g));
        QVERIFY(source.Requests >= 1);   // asked for as the roll began
        g.Timer.Armed = false;
        g.S.TimerFired();
        QVERIFY(g.S.WaitingForTable());
        QVERIFY(!g.Timer.Armed);
        QCOMPARE(g.S.PendingCall(), TimedOp::None);
        g.S.PerfectTableReady();   // still not there: a spurious call changes nothing
        source.Ready = true;
        g.S.PerfectTableReady();
        QVERIFY(!g.S.WaitingForTable());
        QVERIFY(g.S.PendingCall() == TimedOp::StartRoll || g.S.PendingCall() == TimedOp::NextTurn);

        source.Ready = false;
        QVERIFY(RunToMove(g));
        g.Timer.Armed = false;
        g.S.TimerFired();
        QVERIFY(g.S.WaitingForTable());
        g.S.PrepareNewGame();
        QVERIFY(!g.S.WaitingForTable());
        source.Ready = true;
        g.S.PerfectTableReady();
        QCOMPARE(g.S.PendingCall(), TimedOp::None);
    }

    // The other computer players never ask for the table; a perfect player with no
    // table to be had plays by the rules.
    void othersPlayByTheRules()
    {
        FakeGame g;
        TestSource source;
        g.S.SetPerfectSource(&source);
        g.Add("Plain (C)", true);
        g.Start(1);
        g.RunToRest();
        QCOMPARE(source.Requests, 0);
        QCOMPARE(g.Recorder.Calls.size(), size_t(1));

        FakeGame h;
        h.Add("Deep (C)", true)->Level = ComputerLevel::Perfect;
        h.Start(1);
        h.RunToRest();
        QCOMPARE(h.Recorder.Calls.size(), size_t(1));

        // A table that failed while the player waited for it: the game goes on by the rules.
        FakeGame f;
        TestSource failing;
        failing.Ready = false;
        f.S.SetPerfectSource(&failing);
        f.Add("Deep (C)", true)->Level = ComputerLevel::Perfect;
        f.Start(1);
        QVERIFY(RunToMove(f));
        f.Timer.Armed = false;
        f.S.TimerFired();
        QVERIFY(f.S.WaitingForTable());
        failing.Failed = true;
        f.S.PerfectTableReady();
        QVERIFY(!f.S.WaitingForTable());
        f.RunToRest();
        QCOMPARE(f.Recorder.Calls.size(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestPerfectPlayer)
#include "tst_perfectplayer.moc"
