// The turn cycle, dice, scoring and undo, driven without windows through a fake view
// and a manual clock.
#include <QTest>

#include <algorithm>

#include "common/FakeGame.h"
#include "core/CellText.h"
#include "core/Error.h"
#include "core/GameStateSetup.h"

namespace {

// The person to move rolls all five dice and they come to rest on `faces`.
void SetDice(FakeGame& g, std::array<int16, 5> faces)
{
    g.Roll({faces.begin(), faces.end()});
}

// Lets the roll for order run, each player's dice coming to rest on the total of the
// list in turn (5..30).
void RollForOrder(FakeGame& g, const std::vector<int16>& totals)
{
    g.S.UseDice(&g.Rolls);
    for (int16 total : totals) {
        std::vector<int16> faces(5, 1);
        for (int16 rest = static_cast<int16>(total - 5), d = 0; rest > 0; ++d) {
            const int16 more = std::min<int16>(rest, 5);
            faces[d] = static_cast<int16>(faces[d] + more);
            rest = static_cast<int16>(rest - more);
        }
        g.Rolls.Then(faces);
        if (g.S.PlayerToMove() && !g.S.ComputerToMove())
            g.S.RollButtonClick();
        g.Run([&] { return g.S.PendingCall() == TimedOp::EndRoll; });
        QCOMPARE(g.S.Players()[g.S.CurrentPlayer()].Total, total);
        g.Timer.Armed = false;
        g.S.TimerFired();
    }
}

// A finished sheet worth `total` (everything 0 but Chance).
void FillSheet(TPlayerData* p, int16 game, int16 total)
{
    ScoreSheet& s = p->Sheets[game];
    s.Entries.fill(0);
    s.Entries[Chance] = total;
}

// Every highlighted cell of the three grids of the shown player: "upper c,r",
// "lower c,r" and "totals c,r", sorted.
QStringList HighlightedCells(const GameState& s)
{
    QStringList out;
    for (int c = 0; c <= MaxGames; ++c) {
        for (int r = 0; r <= 9; ++r)
            if (UpperCellLook(s, c, r).Highlight)
                out << QString("upper %1,%2").arg(c).arg(r);
        for (int r = 0; r <= 7; ++r)
            if (LowerCellLook(s, c, r).Highlight)
                out << QString("lower %1,%2").arg(c).arg(r);
        for (int r = 0; r <= 2; ++r)
            if (TotalCellLook(s, c, r).Highlight)
                out << QString("totals %1,%2").arg(c).arg(r);
    }
    out.sort();
    return out;
}

std::vector<std::string> Names(const GameState& s)
{
    std::vector<std::string> out;
    for (int i = 1; i <= s.NumberOfPlayers(); ++i)
        out.push_back(s.Players()[i].Player->Name);
    return out;
}

}

class TestGameFlow : public QObject {
    Q_OBJECT
private slots:
    void rollForOrderUsesTheExchangeSort()
    {
        FakeGame g;
        g.Add("A");
        g.Add("B");
        g.Add("C");
        g.Start(2);
        QCOMPARE(g.S.Game(), int16(0));
        QCOMPARE(g.S.Turn(), int16(13));
        QVERIFY(!g.S.Commands().SaveGame);
        QCOMPARE(g.S.PlayerMessage(), Message(MessageId::YourTurnForOrder));
        RollForOrder(g, {20, 20, 25});
        QCOMPARE(Names(g.S), (std::vector<std::string>{"C", "B", "A"}));
        QCOMPARE(g.S.Game(), int16(1));
        QCOMPARE(g.S.Turn(), int16(1));
        QCOMPARE(g.S.CurrentPlayer(), int16(1));
        QVERIFY(g.S.Commands().SaveGame);
        QCOMPARE(g.View.SummaryCaptions, std::vector<Message>{Message(MessageId::InitialOrder)});
        // The snapshot holds the roll totals in ranking order.
        QCOMPARE(g.S.SummarySnapshot()[1].Player->Name, std::string("C"));
        QCOMPARE(g.S.SummarySnapshot()[1].Total, int16(25));
        QVERIFY(g.Recorder.Calls.empty());
    }

    void rollForOrderStatusShowsTheShownPlayersRoll()
    {
        FakeGame g;
        g.Add("A");
        g.Add("B");
        g.Start(1);
        RollForOrder(g, {17});
        QCOMPARE(g.S.CurrentPlayer(), int16(2));
        QCOMPARE(g.S.PlayerMessage(), Message(MessageId::YourTurnForOrder));
        QCOMPARE(g.S.RollText(), std::string());
        g.S.PlayerListChange(0);   // look at A, who has rolled
        QCOMPARE(g.S.PlayerMessage(), Message(MessageId::PlayersTurnForOrder, {"B"}));
        QCOMPARE(g.S.RollText(), std::string("17"));
        QCOMPARE(g.S.CurrentPlayer(), int16(2));
    }

    void nextGameIsPlayedInTheOrderOfTheLastGame()
    {
        FakeGame g;
        TPlayerData* a = g.Add("A");
        TPlayerData* b = g.Add("B");
        g.Start(2);
        RollForOrder(g, {30, 10});
        QCOMPARE(Names(g.S), (std::vector<std::string>{"A", "B"}));
        // Twelve turns each pass by hand; the thirteenth ends the game.
        FillSheet(a, 1, 200);
        FillSheet(b, 1, 250);
        GameStateSetup::SetTurn(g.S, 13, 2);
        g.S.NextTurn();
        QCOMPARE(g.S.Game(), int16(2));
        QCOMPARE(Names(g.S), (std::vector<std::string>{"B", "A"}));
        QCOMPARE(g.S.SummarySnapshot()[1].Player, b);
        QCOMPARE(g.View.SummaryCaptions.back(), Message(MessageId::SeriesSummary));
        QCOMPARE(g.Recorder.Calls.size(), size_t(2));
        QCOMPARE(g.Recorder.Calls[0].second, 1);
        QCOMPARE(g.S.PlayerMessage(), Message(MessageId::YourTurn));
    }

    void tieAtTheEndGoesToTheFirstSlot()
    {
        FakeGame g;
        TPlayerData* a = g.Add("A");
        TPlayerData* b = g.Add("B");
        g.Start(1);
        RollForOrder(g, {12, 20});
        QCOMPARE(Names(g.S), (std::vector<std::string>{"B", "A"}));
        FillSheet(a, 1, 100);
        FillSheet(b, 1, 100);
        GameStateSetup::SetTurn(g.S, 13, 2);
        g.S.NextTurn();
        QCOMPARE(g.S.Game(), int16(2));
        QCOMPARE(g.S.PlayerMessage(), Message(MessageId::Winner, {"B"}));
        QVERIFY(!g.S.Commands().SaveGame);
        QVERIFY(!g.S.Commands().Roll);
        QCOMPARE(g.S.PlayerListIndex(), 0);
    }

    void onePlayerSeriesSkipsTheRollForOrder()
    {
        FakeGame g;
        TPlayerData* a = g.Add("Solo");
        g.Start(2);
        QCOMPARE(g.S.Game(), int16(1));
        QCOMPARE(g.S.Turn(), int16(1));
        QVERIFY(g.S.Commands().SaveGame);
        QVERIFY(g.S.Commands().Roll);
        FillSheet(a, 1, 150);
        GameStateSetup::SetTurn(g.S, 13, 1);
        g.S.NextTurn();
        QCOMPARE(g.S.Game(), int16(2));
        QCOMPARE(g.View.SummaryCaptions, std::vector<Message>{Message(MessageId::SeriesSummary)});
    }

    void viewingAnotherSheetChangesOnlyTheStatusLine()
    {
        FakeGame g;
        g.Add("A");
        g.Add("Bob");
        g.Start(1);
        RollForOrder(g, {25, 5});
        QCOMPARE(g.S.PlayerMessage(), Message(MessageId::YourTurn));
        g.S.PlayerListChange(1);
        QCOMPARE(g.S.PlayerMessage(), Message(MessageId::PlayersTurn, {"A"}));
        QCOMPARE(g.S.CurrentPlayer(), int16(1));
        QCOMPARE(g.S.ShownPlayer(), int16(2));
    }

    void moreThanSixChosenPlayersTakesTheFirstSix()
    {
        FakeGame g;
        for (int i = 0; i < 8; ++i)
            g.Add("P" + std::to_string(i));
        g.Start(1);
        QCOMPARE(g.S.NumberOfPlayers(), int16(6));
        QCOMPARE(g.S.Players()[6].Player->Name, std::string("P5"));
    }

    void updateRollButton_data()
    {
        QTest::addColumn<bool>("reRoll");
        QTest::addColumn<int>("rollCount");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("entryMade");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("first roll needs no selection") << true << 0 << 0 << false << true;
        QTest::newRow("re-roll, nothing selected") << true << 1 << 0 << false << false;
        QTest::newRow("re-roll, one selected") << true << 1 << 1 << false << true;
        QTest::newRow("re-roll, all five selected") << true << 2 << 5 << false << true;
        QTest::newRow("keep, nothing kept") << false << 1 << 0 << false << true;
        QTest::newRow("keep, four kept") << false << 2 << 4 << false << true;
        QTest::newRow("keep, all five kept") << false << 1 << 5 << false << false;
        QTest::newRow("after the third roll") << true << 3 << 2 << false << false;
        QTest::newRow("after an entry") << true << 1 << 2 << true << false;
    }
    void updateRollButton()
    {
        QFETCH(bool, reRoll);
        QFETCH(int, rollCount);
        QFETCH(int, selected);
        QFETCH(bool, entryMade);
        QFETCH(bool, enabled);
        FakeGame g;
        g.Options.SelectReRollDice = reRoll;
        g.Add("Solo");
        g.Start(1);
        GameStateSetup::SetRoll(g.S, static_cast<int16>(rollCount), static_cast<int16>(selected), entryMade);
        g.S.UpdateRollButton();
        QCOMPARE(g.S.Commands().Roll, enabled);
    }

    void theRollForOrderIsOneRoll()
    {
        // Re-checking the button (as closing the Options dialog does) in the second
        // after a roll for order once let the same player roll again.
        FakeGame g;
        g.Add("A");
        g.Add("B");
        g.Start(1);
        g.S.RollButtonClick();
        g.Run([&] { return g.S.PendingCall() == TimedOp::EndRoll; });
        g.S.UpdateRollButton();
        QVERIFY(!g.S.Commands().Roll);
        g.Timer.Armed = false;
        g.S.TimerFired();   // EndRoll: B's turn
        QCOMPARE(g.S.CurrentPlayer(), int16(2));
        QVERIFY(g.S.Commands().Roll);
    }

    void noPlayersMeansNothingToRoll()
    {
        FakeGame g;
        g.Start(1);
        QVERIFY(!g.S.Commands().Roll);
        QCOMPARE(g.S.PlayerMessage(), Message());
        QVERIFY(!g.S.Commands().PrintSheets);
        g.S.RollButtonClick();
        QVERIFY(!g.Timer.Armed);
    }

    void rollingDiceNeverRepeatAFace()
    {
        FakeGame g;
        g.Add("Solo");
        g.Start(1);
        for (int roll = 0; roll < 200; ++roll) {
            g.S.ClearDice();
            g.S.UpdateRollButton();
            std::array<int16, 6> before{};
            g.S.RollButtonClick();
            for (int i = 1; i <= 5; ++i)
                before[i] = g.S.Dice()[i].Face;
            int frames = 0;
            while (g.S.PendingCall() == TimedOp::RollNext) {
                QCOMPARE(g.Timer.Ms, 100);
                g.S.TimerFired();
                ++frames;
                const bool last = g.S.PendingCall() != TimedOp::RollNext;
                for (int i = 1; i <= 5; ++i) {
                    const int16 now = g.S.Dice()[i].Face;
                    const int16 prev = before[i];
                    QVERIFY(std::abs(now) >= 1 && std::abs(now) <= 6);
                    // The face it comes to rest on is free (see diceRolledAgainAreFair).
                    QVERIFY2(last || std::abs(now) != std::abs(prev) || prev == NoDie,
                             "a die showed the same face twice");
                    before[i] = now;
                }
            }
            QCOMPARE(frames, 8);
            for (int i = 1; i <= 5; ++i)
                QVERIFY(g.S.Dice()[i].Face >= 1);
        }
    }

    // A die rolled again comes to rest on each face one time in six, also with the two
    // frames of the test mode (a last frame that had to differ from the one before it
    // brought the die back on its old face one time in five). For every die rolled
    // again, (new face - old face) mod 6 is counted; fair dice spread it evenly.
    void diceRolledAgainAreFair_data()
    {
        QTest::addColumn<bool>("testMode");
        QTest::newRow("eight frames") << false;
        QTest::newRow("two frames in test mode") << true;
    }
    void diceRolledAgainAreFair()
    {
        QFETCH(bool, testMode);
        FakeGame g;
        g.Flags.TestMode = testMode;
        g.Add("Solo");
        g.Start(1);
        std::array<long, 6> step{};
        std::array<long, 7> landed{};
        const int rolls = 6000;
        for (int roll = 0; roll < rolls; ++roll) {
            g.S.ClearDice();
            g.S.UpdateRollButton();
            g.S.RollButtonClick();
            g.FinishRoll();
            std::array<int16, 6> before{};
            for (int i = 1; i <= 5; ++i) {
                before[i] = g.S.Dice()[i].Face;
                g.S.DiceClick(i);
            }
            g.S.RollButtonClick();
            g.FinishRoll();
            QCOMPARE(g.S.RollCount(), int16(2));
            for (int i = 1; i <= 5; ++i) {
                const int16 after = g.S.Dice()[i].Face;
                QVERIFY(after >= 1 && after <= 6);
                ++step[(after - before[i] + 6) % 6];
                ++landed[after];
            }
        }
        // Chi-square with 5 degrees of freedom; 20.52 is its 0.1 % point. Loaded
        // dice that come back on their old face one time in five give about 240.
        const double n = 5.0 * rolls, expected = n / 6;
        double stepChi = 0, faceChi = 0;
        for (int k = 0; k < 6; ++k) {
            stepChi += (step[k] - expected) * (step[k] - expected) / expected;
            faceChi += (landed[k + 1] - expected) * (landed[k + 1] - expected) / expected;
        }
        QVERIFY2(stepChi < 20.52, qPrintable(QString("old face again %1 of %2, chi-square %3")
                                                 .arg(step[0]).arg(n).arg(stepChi)));
        QVERIFY2(faceChi < 20.52, qPrintable(QString("chi-square of the faces %1").arg(faceChi)));
    }

    void onlyTheChosenDiceRoll_data()
    {
        QTest::addColumn<bool>("reRoll");
        QTest::newRow("re-roll the selected die") << true;
        QTest::newRow("keep the selected dice") << false;
    }
    void onlyTheChosenDiceRoll()
    {
        QFETCH(bool, reRoll);
        FakeGame g;
        g.Options.SelectReRollDice = reRoll;
        g.Add("Solo");
        g.Start(1);
        g.S.RollButtonClick();
        g.FinishRoll();
        QCOMPARE(g.S.RollCount(), int16(1));
        QVERIFY(g.S.Commands().Score);
        std::array<int16, 6> first{};
        for (int i = 1; i <= 5; ++i)
            first[i] = g.S.Dice()[i].Face;
        // Re-Roll: select die 3 (it rolls). Keep: select 1, 2, 4, 5 (die 3 rolls).
        if (reRoll) {
            QVERIFY(!g.S.Commands().Roll);
            g.S.DiceClick(3);
        } else {
            for (int d : {1, 2, 4, 5})
                g.S.DiceClick(d);
        }
        QVERIFY(g.S.Commands().Roll);
        g.S.RollButtonClick();
        QCOMPARE(g.Sound.Played.back(), SoundKind::OneDie);
        g.FinishRoll();
        for (int i : {1, 2, 4, 5})
            QCOMPARE(g.S.Dice()[i].Face, first[i]);
        QVERIFY(g.S.Dice()[3].Face != first[3]);
        // With Keep the kept dice stay marked for the third roll and through it; with
        // Re-Roll every roll starts with no die selected.
        for (int roll = 2; roll <= 3; ++roll) {
            QCOMPARE(g.S.RollCount(), int16(roll));
            for (int i = 1; i <= 5; ++i)
                QCOMPARE(g.S.Dice()[i].Selected, !reRoll && i != 3);
            QCOMPARE(g.S.SelectedDice(), int16(reRoll ? 0 : 4));
            QCOMPARE(g.S.Commands().Roll, roll < 3 && !reRoll);
            if (roll == 3)
                break;
            if (reRoll)
                g.S.DiceClick(3);
            g.S.RollButtonClick();
            g.FinishRoll();
            for (int i : {1, 2, 4, 5})
                QCOMPARE(g.S.Dice()[i].Face, first[i]);
        }
        QVERIFY(!g.S.Commands().Roll);   // three rolls made
        // The next turn starts with no die kept.
        QVERIFY(g.S.ScoreLine(Chance));
        g.Run([&] { return g.S.Turn() == 2; });
        QCOMPARE(g.S.Turn(), int16(2));
        QCOMPARE(g.S.SelectedDice(), int16(0));
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!g.S.Dice()[i].Selected);
    }

    void diceClicksAtTheWrongMomentAreIgnored()
    {
        FakeGame g;
        g.Add("Solo");
        g.Start(1);
        g.S.DiceClick(1);   // before the first roll
        QVERIFY(!g.S.Dice()[1].Selected);
        for (int roll = 1; roll <= 3; ++roll) {
            if (roll > 1)
                g.S.DiceClick(1);
            g.S.RollButtonClick();
            g.FinishRoll();
        }
        QCOMPARE(g.S.RollCount(), int16(3));
        QVERIFY(!g.S.Commands().Roll);
        g.S.DiceClick(2);
        QVERIFY(!g.S.Dice()[2].Selected);
        // After an entry a click does not enable Roll Dice.
        FakeGame h;
        h.Add("Solo");
        h.Start(1);
        h.S.RollButtonClick();
        h.FinishRoll();
        QVERIFY(h.S.ScoreLine(Chance));
        h.S.DiceClick(1);
        QVERIFY(!h.S.Commands().Roll);
    }

    void diceStillRollingCannotBeScored()
    {
        // A double-click during the second roll once entered the first roll's dice and
        // froze the dice in the air.
        FakeGame g;
        TPlayerData* p = g.Add("Solo");
        g.Start(1);
        g.S.RollButtonClick();
        g.FinishRoll();
        g.S.DiceClick(1);
        g.S.RollButtonClick();
        g.S.TimerFired();   // one frame; the dice are in the air
        QVERIFY(!g.S.Commands().Score && !g.S.Commands().Possible);
        g.S.UpperScoresDblClick(1, 1);
        g.S.LowerScoresDblClick(1, 6);
        g.S.PossibleButtonClick();
        QCOMPARE(p->Sheets[1].Entries, ScoreSheet().Entries);
        QVERIFY(!g.S.ShowPossible());
        QCOMPARE(g.S.PendingCall(), TimedOp::RollNext);
        g.FinishRoll();
        QVERIFY(g.S.Commands().Score && g.S.Commands().Possible);
        QVERIFY(g.S.ScoreLine(Chance));
        QCOMPARE(p->Sheets[1].Entries[Chance], g.S.Tally().DiceSum);
    }

    void diceInTheAirCannotBeSelected_data()
    {
        QTest::addColumn<bool>("reRoll");
        QTest::newRow("re-roll") << true;
        QTest::newRow("keep") << false;
    }
    void diceInTheAirCannotBeSelected()
    {
        // A click on a rolling die enabled Roll Dice in the middle of the roll, and a
        // second roll then began before the player had seen the first.
        QFETCH(bool, reRoll);
        FakeGame g;
        g.Options.SelectReRollDice = reRoll;
        g.Add("Solo");
        g.Start(1);
        g.S.RollButtonClick();
        g.S.TimerFired();
        g.S.DiceClick(2);
        QVERIFY(!g.S.Dice()[2].Selected);
        QVERIFY(!g.S.Commands().Roll);
        g.S.UpdateRollButton();   // as the Options dialog's OK does
        QVERIFY(!g.S.Commands().Roll);
        g.FinishRoll();
        QCOMPARE(g.S.RollCount(), int16(1));
        QCOMPARE(g.S.Commands().Roll, !reRoll);
        g.S.DiceClick(2);
        QVERIFY(g.S.Dice()[2].Selected);
        QVERIFY(g.S.Commands().Roll);
    }

    // A roll of exactly four dice was once silent: the sound table covered 1, 2 and 5.
    void soundsFollowTheNumberOfRollingDice_data()
    {
        QTest::addColumn<int>("rolling");
        QTest::addColumn<int>("sound");
        QTest::newRow("one die") << 1 << int(SoundKind::OneDie);
        QTest::newRow("two dice") << 2 << int(SoundKind::FewDice);
        QTest::newRow("three dice") << 3 << int(SoundKind::FewDice);
        QTest::newRow("four dice") << 4 << int(SoundKind::ManyDice);
        QTest::newRow("five dice") << 5 << int(SoundKind::ManyDice);
    }
    void soundsFollowTheNumberOfRollingDice()
    {
        QFETCH(int, rolling);
        QFETCH(int, sound);
        FakeGame g;
        g.Add("Solo");
        g.Start(1);
        g.S.RollButtonClick();
        QCOMPARE(g.Sound.Played, std::vector<SoundKind>{SoundKind::ManyDice});
        g.FinishRoll();
        // Re-Roll: the selected dice roll again.
        for (int die = 1; die <= rolling; ++die)
            g.S.DiceClick(die);
        g.Sound.Played.clear();
        g.S.RollButtonClick();
        QCOMPARE(g.Sound.Played, std::vector<SoundKind>{SoundKind(sound)});
        g.FinishRoll();
        g.Options.Sound = false;
        g.Sound.Played.clear();
        g.S.DiceClick(1);
        g.S.RollButtonClick();
        QVERIFY(g.Sound.Played.empty());
        g.FinishRoll();
    }

    void testModeShortensEverything()
    {
        FakeGame g;
        g.Flags.TestMode = true;
        g.Add("Solo");
        g.Start(1);
        g.S.RollButtonClick();
        QVERIFY(g.Sound.Played.empty());
        int frames = 0;
        while (g.S.PendingCall() == TimedOp::RollNext) {
            QCOMPARE(g.Timer.Ms, 1);
            g.S.TimerFired();
            ++frames;
        }
        QCOMPARE(frames, 2);
        QCOMPARE(g.Timer.Ms, 1);   // EndRoll
        g.FinishRoll();
        QVERIFY(g.S.ScoreLine(Chance));
        QCOMPARE(g.Timer.Ms, 1);   // NextTurn
    }

    // Every pause of a computer player's turn follows its speed; the animation and a
    // person's pauses never do, and the hidden test mode keeps 1 ms.
    void computerSpeedScalesOnlyTheComputersPauses_data()
    {
        QTest::addColumn<int>("pace");
        QTest::addColumn<bool>("testMode");
        // after a roll for order, after a roll, between a choice of dice and the next roll, after an entry
        QTest::addColumn<QList<int>>("computer");
        QTest::addColumn<QList<int>>("person");   // after a roll for order, after a roll, after an entry
        QTest::newRow("Normal") << int(ComputerPace::Normal) << false << QList<int>{1000, 1000, 500, 2000}
                                << QList<int>{1000, 1, 2000};
        QTest::newRow("Fast") << int(ComputerPace::Fast) << false << QList<int>{250, 250, 125, 500}
                              << QList<int>{1000, 1, 2000};
        QTest::newRow("Slow") << int(ComputerPace::Slow) << false << QList<int>{1500, 1500, 750, 3000}
                              << QList<int>{1000, 1, 2000};
        QTest::newRow("test mode") << int(ComputerPace::Fast) << true << QList<int>{1, 1, 1, 1} << QList<int>{1, 1, 1};
    }
    void computerSpeedScalesOnlyTheComputersPauses()
    {
        QFETCH(int, pace);
        QFETCH(bool, testMode);
        QFETCH(QList<int>, computer);
        QFETCH(QList<int>, person);
        QList<int> frames;
        // Fires the pending calls until `op` is armed; its delay, or -1.
        const auto armed = [&](FakeGame& g, TimedOp op) {
            for (int i = 0; i < 100 && g.S.PendingCall() != op && g.S.PendingCall() != TimedOp::None; ++i) {
                if (g.S.PendingCall() == TimedOp::RollNext)
                    frames << g.Timer.Ms;
                g.S.TimerFired();
            }
            return g.S.PendingCall() == op ? g.Timer.Ms : -1;
        };
        const auto setUp = [&](FakeGame& g) {
            g.Options.ComputerSpeed = static_cast<ComputerPace>(pace);
            g.Flags.TestMode = testMode;
        };

        // The roll for order of a computer player, then of a person.
        FakeGame order;
        setUp(order);
        order.Add("Cy (C)", true);
        order.Add("Ann");
        order.Start(1);
        QList<int> seenComputer{armed(order, TimedOp::EndRoll)};
        order.S.TimerFired();
        QVERIFY(!order.S.ComputerToMove());
        order.S.RollButtonClick();
        QList<int> seenPerson{armed(order, TimedOp::EndRoll)};

        // A computer player's turn: it rolls at once; its choice of dice and its entry
        // are the operations its play calls.
        FakeGame cy;
        setUp(cy);
        cy.Add("Cy (C)", true);
        cy.Start(1);
        seenComputer << armed(cy, TimedOp::EndRoll);
        cy.S.CancelDelayedCall();
        cy.S.SelectAndReRoll(DiceSet{});
        seenComputer << (cy.S.PendingCall() == TimedOp::StartRoll ? cy.Timer.Ms : -1);
        cy.S.CancelDelayedCall();
        QVERIFY(cy.S.ScoreLine(Chance));
        seenComputer << (cy.S.PendingCall() == TimedOp::NextTurn ? cy.Timer.Ms : -1);

        // A person's turn.
        FakeGame ann;
        setUp(ann);
        ann.Add("Ann");
        ann.Start(1);
        ann.S.RollButtonClick();
        seenPerson << armed(ann, TimedOp::EndRoll);
        ann.S.TimerFired();
        QVERIFY(ann.S.ScoreLine(Chance));
        seenPerson << (ann.S.PendingCall() == TimedOp::NextTurn ? ann.Timer.Ms : -1);

        QCOMPARE(seenComputer, computer);
        QCOMPARE(seenPerson, person);
        QVERIFY(!frames.isEmpty());
        for (int ms : frames)
            QCOMPARE(ms, testMode ? 1 : 100);
    }

    void scoringAndUndoWithTheUpperBonus()
    {
        FakeGame g;
        TPlayerData* p = g.Add("Solo");
        g.Start(1);
        ScoreSheet& s = p->Sheets[1];
        s.Entries[Aces] = 3; s.Entries[Twos] = 6; s.Entries[Threes] = 9; s.Entries[Fours] = 12; s.Entries[Fives] = 15;
        SetDice(g, {6, 6, 6, 2, 1});
        QVERIFY(g.S.ScoreLine(Sixes));
        QCOMPARE(s.Entries[Sixes], int16(18));
        QVERIFY(g.S.Undo().Valid);
        QVERIFY(g.S.Undo().UpperBonusReached);
        QVERIFY(!g.S.Undo().QuinrolBonusAdded);
        QVERIFY(g.S.Commands().Undo);
        QVERIFY(!g.S.Commands().Score && !g.S.Commands().Roll && !g.S.Commands().Possible);
        QCOMPARE(g.S.PendingCall(), TimedOp::NextTurn);
        QCOMPARE(g.Timer.Ms, 2000);
        QCOMPARE(HighlightedCells(g.S), QStringList({"upper 1,6", "upper 1,8"}));
        QVERIFY(!g.S.ScoreLine(Sixes));   // filled
        g.S.UndoButtonClick();
        QCOMPARE(s.Entries[Sixes], EmptyEntry);
        QCOMPARE(UpperBonus(s), int16(0));
        QVERIFY(!g.S.Undo().Valid);
        QCOMPARE(g.S.PendingCall(), TimedOp::None);
        QVERIFY(g.S.Commands().Score && g.S.Commands().Possible && !g.S.Commands().Undo);
        QCOMPARE(HighlightedCells(g.S), QStringList());
        // Another line after undo: a new record and a new pause.
        QVERIFY(g.S.ScoreLine(Chance));
        QCOMPARE(s.Entries[Chance], int16(21));
        QCOMPARE(g.S.Undo().Line, std::uint8_t(Chance));
        QCOMPARE(g.S.PendingCall(), TimedOp::NextTurn);
    }

    // Undo was once offered in the pause after a computer player's entry: pressing it
    // took the computer's entry back and the series stopped there.
    void aComputersEntryCannotBeUndone()
    {
        FakeGame g;
        g.Add("Cy (C)", true);
        TPlayerData* ann = g.Add("Ann");
        g.Start(1);
        RollForOrder(g, {30, 10});   // the computer first
        QVERIFY(g.Run([&] { return g.S.Game() == 1 && g.S.ComputerToMove() && g.S.PendingCall() == TimedOp::NextTurn; }));
        const int16 computer = g.S.CurrentPlayer();
        const ScoreSheet entered = *g.S.CurrentSheet();
        QVERIFY(g.S.Undo().Valid);   // the entry is there to be highlighted
        QVERIFY(!g.S.Commands().Undo);
        g.S.UndoButtonClick();
        QCOMPARE(*g.S.CurrentSheet(), entered);
        QCOMPARE(g.S.PendingCall(), TimedOp::NextTurn);
        // The turn passes to the person, and the person's own entry can be undone.
        QVERIFY(g.Run([&] { return g.S.CurrentPlayer() != computer; }));
        QCOMPARE(g.S.PlayerToMove(), ann);
        g.Roll({1, 2, 3, 4, 6});
        QVERIFY(g.S.ScoreLine(Chance));
        QVERIFY(g.S.Commands().Undo);
    }

    void undoTakesBackTheQuinrolBonus()
    {
        FakeGame g;
        TPlayerData* p = g.Add("Solo");
        g.Start(1);
        ScoreSheet& s = p->Sheets[1];
        s.Entries[QuinrolLine] = 50;
        s.Entries[Fours] = 12;
        SetDice(g, {4, 4, 4, 4, 4});
        QVERIFY(g.S.ScoreLine(LargeStraight));
        QCOMPARE(s.Entries[LargeStraight], int16(40));
        QCOMPARE(s.QuinrolBonus, int16(100));
        QVERIFY(g.S.Undo().QuinrolBonusAdded);
        QCOMPARE(HighlightedCells(g.S), QStringList({"lower 1,4", "totals 1,1"}));
        g.S.UndoButtonClick();
        QCOMPARE(s.QuinrolBonus, int16(0));
        QCOMPARE(s.Entries[LargeStraight], EmptyEntry);
        QCOMPARE(HighlightedCells(g.S), QStringList());
    }

    // The entry just made is highlighted in its own game's column, with the bonus it
    // earned and nothing else; Undo takes the highlight away with the entry.
    void theEntryAndItsBonusAreTheOnlyHighlights_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QList<int>>("filled");   // line, entry, line, entry...
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("highlighted");
        QTest::newRow("an upper line") << 1 << QList<int>{} << QList<int>{1, 1, 2, 3, 4} << int(Aces)
                                       << QStringList{"upper 1,1"};
        QTest::newRow("the upper bonus reached")
            << 1 << QList<int>{Aces, 3, Twos, 6, Threes, 9, Fours, 12, Fives, 15} << QList<int>{6, 6, 6, 2, 1}
            << int(Sixes) << QStringList{"upper 1,6", "upper 1,8"};
        QTest::newRow("a lower line in game 2") << 2 << QList<int>{} << QList<int>{2, 2, 3, 3, 3} << int(FullHouse)
                                                << QStringList{"lower 2,2"};
        QTest::newRow("the last line in game 2") << 2 << QList<int>{} << QList<int>{1, 2, 3, 4, 6} << int(Chance)
                                                 << QStringList{"lower 2,6"};
        QTest::newRow("the Quinrol bonus in game 2")
            << 2 << QList<int>{QuinrolLine, 50, Fours, 12} << QList<int>{4, 4, 4, 4, 4} << int(LargeStraight)
            << QStringList{"lower 2,4", "totals 2,1"};
    }

    void theEntryAndItsBonusAreTheOnlyHighlights()
    {
        QFETCH(int, game);
        QFETCH(QList<int>, filled);
        QFETCH(QList<int>, dice);
        QFETCH(int, line);
        QFETCH(QStringList, highlighted);
        FakeGame g;
        TPlayerData* p = g.Add("Solo");
        if (game == 2)
            FillSheet(p, 1, 100);
        for (int i = 0; i < filled.size(); i += 2)
            p->Sheets[game].Entries[filled[i]] = static_cast<int16>(filled[i + 1]);
        g.S.ResumeSeries(1, 2, 1, static_cast<int16>(game), static_cast<int16>(filled.size() / 2 + 1), {p});
        QCOMPARE(HighlightedCells(g.S), QStringList());
        SetDice(g, {int16(dice[0]), int16(dice[1]), int16(dice[2]), int16(dice[3]), int16(dice[4])});
        QVERIFY(g.S.ScoreLine(line));
        QCOMPARE(HighlightedCells(g.S), highlighted);
        g.S.UndoButtonClick();
        QCOMPARE(HighlightedCells(g.S), QStringList());
    }

    void scoreLineNeedsARoll()
    {
        FakeGame g;
        g.Add("Solo");
        g.Start(1);
        QVERIFY(!g.S.ScoreLine(Chance));
        QCOMPARE(g.S.PendingCall(), TimedOp::None);
    }

    void scoreDialogListsOnlyEmptyLines()
    {
        FakeGame g;
        TPlayerData* p = g.Add("Solo");
        g.Start(1);
        p->Sheets[1].Entries.fill(0);
        p->Sheets[1].Entries[FullHouse] = EmptyEntry;
        SetDice(g, {1, 2, 3, 4, 6});
        QCOMPARE(g.S.ScoreDialogEntries(), std::vector<Message>{RowLabel(RowOfLine(FullHouse))});
        g.S.ScoreDialogChoose(-1);   // Score with nothing selected
        QCOMPARE(p->Sheets[1].Entries[FullHouse], EmptyEntry);
        g.S.ScoreDialogChoose(0);
        QCOMPARE(p->Sheets[1].Entries[FullHouse], int16(0));
    }

    void doubleClickScoresOnlyTheCurrentColumnOfThePlayerToMove()
    {
        FakeGame g;
        TPlayerData* a = g.Add("A");
        g.Add("B");
        g.Start(2);
        RollForOrder(g, {30, 10});
        SetDice(g, {5, 5, 5, 2, 2});
        g.S.UpperScoresDblClick(2, 5);   // another game's column
        g.S.UpperScoresDblClick(0, 5);   // a label
        g.S.UpperScoresDblClick(1, 7);   // a total
        g.S.PlayerListChange(1);
        g.S.UpperScoresDblClick(1, 5);   // another player's sheet
        QCOMPARE(a->Sheets[1].Entries, ScoreSheet().Entries);
        g.S.PlayerListChange(0);
        g.S.LowerScoresDblClick(1, 2);   // Full House
        QCOMPARE(a->Sheets[1].Entries[FullHouse], int16(25));
        g.S.UpperScoresDblClick(1, 5);   // during the pause after an entry
        QCOMPARE(a->Sheets[1].Entries[Fives], EmptyEntry);
    }

    void possibleScoresShowForTheCurrentPlayerOnly()
    {
        FakeGame g;
        g.Add("A");
        g.Add("B");
        g.Start(1);
        RollForOrder(g, {30, 10});
        g.S.PossibleButtonClick();   // before the first roll
        QVERIFY(!g.S.ShowPossible());
        SetDice(g, {6, 6, 6, 6, 6});
        g.S.PossibleButtonClick();
        QVERIFY(g.S.ShowPossible());
        QCOMPARE(UpperCellText(g.S, 1, 1, 6, false), std::string("30"));
        QCOMPARE(UpperCellText(g.S, 1, 1, 1, false), std::string("0"));
        QVERIFY(UpperCellLook(g.S, 1, 1).Italic);
        QCOMPARE(LowerCellText(g.S, 1, 1, 5, false), std::string("50"));
        QCOMPARE(UpperCellText(g.S, 1, 1, 6, true), std::string());
        QCOMPARE(UpperCellText(g.S, 2, 1, 6, false), std::string());
        // Asking again puts them away; a third time shows them once more.
        g.S.PossibleButtonClick();
        QVERIFY(!g.S.ShowPossible());
        QCOMPARE(UpperCellText(g.S, 1, 1, 6, false), std::string());
        g.S.PossibleButtonClick();
        QVERIFY(g.S.ShowPossible());
        QVERIFY(g.S.ScoreLine(QuinrolLine));
        QVERIFY(!g.S.ShowPossible());
    }

    void cellTextsFollowTheGameInPlay()
    {
        FakeGame g;
        g.Add("A");
        g.Start(3);
        QCOMPARE(UpperCellText(g.S, 1, 4, 0, false), std::string("4"));
        QCOMPARE(UpperCellText(g.S, 1, 0, 1, false), std::string());   // labels are the window's words
        QCOMPARE(UpperCellText(g.S, 1, 1, 7, false), std::string("0"));
        QCOMPARE(UpperCellText(g.S, 1, 2, 7, false), std::string());
        QCOMPARE(UpperCellText(g.S, 1, 4, 7, false), std::string());
        QCOMPARE(LowerCellText(g.S, 1, 0, 7, false), std::string());
        QCOMPARE(TotalCellText(g.S, 1, 0, 1), std::string());
        QCOMPARE(TotalCellText(g.S, 1, 1, 2), std::string("0"));
        // No series at all: labels and header only.
        FakeGame empty;
        QCOMPARE(UpperCellText(empty.S, 1, 3, 0, false), std::string("3"));
        QCOMPARE(UpperCellText(empty.S, 1, 1, 1, false), std::string());
        QVERIFY(!UpperCellLook(empty.S, 1, 1).Italic);
    }

    void resumingAGameSavedAfterAnEntryGoesOnWithTheNextTurn()
    {
        // A game saved in the pause after an entry once gave that player a second entry.
        FakeGame g;
        TPlayerData* a = g.Add("A");
        TPlayerData* b = g.Add("B");
        a->Sheets[1].Entries[Chance] = 20;   // A's entry of turn 1, NextTurn still pending
        g.S.ResumeSeries(2, 1, 1, 1, 1, {a, b});
        QCOMPARE(g.S.CurrentPlayer(), int16(2));
        QCOMPARE(g.S.Turn(), int16(1));
        QVERIFY(g.S.Commands().Roll);
        // Saved at the start of a turn: the same player moves.
        FakeGame h;
        TPlayerData* c = h.Add("C");
        TPlayerData* d = h.Add("D");
        c->Sheets[1].Entries[Chance] = 20;
        h.S.ResumeSeries(2, 1, 2, 1, 1, {c, d});
        QCOMPARE(h.S.CurrentPlayer(), int16(2));
        QCOMPARE(h.S.PlayerMessage(), Message(MessageId::YourTurn));
        QVERIFY(h.S.Commands().SaveGame);
        QCOMPARE(h.S.SummarySnapshot()[1].Player, c);
    }

    void armingTheTimerReplacesThePendingCall()
    {
        FakeGame g;
        g.Add("Solo");
        g.Start(1);
        g.S.RollButtonClick();
        QCOMPARE(g.S.PendingCall(), TimedOp::RollNext);
        g.S.DelayedCall(5, TimedOp::NextTurn);
        QCOMPARE(g.S.PendingCall(), TimedOp::NextTurn);
        g.S.CancelDelayedCall();
        QVERIFY(!g.Timer.Armed);
        QCOMPARE(g.S.PendingCall(), TimedOp::None);
    }

    void computerPlayersPlayWholeSeries()
    {
        FakeGame g;
        g.Add("Ann (C)", true);
        g.Add("Ben (C)", true);
        g.Add("Cat (C)", true);
        g.Start(2);
        QVERIFY(g.Run([&] { return g.S.Game() > g.S.NumberOfGames(); }));
        QCOMPARE(g.Recorder.Calls.size(), size_t(6));
        for (int i = 1; i <= 3; ++i)
            for (int game = 1; game <= 2; ++game)
                for (int line = 0; line < LineCount; ++line)
                    QVERIFY(g.S.Players()[i].Player->Sheets[game].Entries[line] != EmptyEntry);
        QCOMPARE(g.View.SummaryCaptions,
                 (std::vector<Message>{Message(MessageId::InitialOrder), Message(MessageId::SeriesSummary), Message(MessageId::SeriesSummary)}));
        QVERIFY(g.S.PlayerMessage().Id == MessageId::Winner);
        QCOMPARE(g.S.PlayerMessage(), Message(MessageId::Winner, {g.S.Players()[1].Player->Name}));
        QVERIFY(g.S.Players()[1].Player->SeriesTotal(2) >= g.S.Players()[2].Player->SeriesTotal(2));
        QVERIFY(!g.Timer.Armed);
    }

    void failedRecordingNeverStopsTheSeries()
    {
        // A player file that cannot be written once left the board at the end of a game
        // with every button disabled and only the first player counted.
        struct FailingRecorder : CountingRecorder {
            void RecordGame(TPlayerData& player, int16 game) override
            {
                CountingRecorder::RecordGame(player, game);
                throw QuinrolError(Message(MessageId::UnableToWrite, {"/prog/Players.dat"}));
            }
        } failing;
        FakeGame g;
        g.S.SetRecorder(&failing);
        TPlayerData* ann = g.Add("Ann (C)", true);
        TPlayerData* ben = g.Add("Ben (C)", true);
        TPlayerData* cat = g.Add("Cat (C)", true);
        g.Start(2);
        std::vector<Message> errors;
        for (int step = 0; step < 100000 && g.Timer.Armed; ++step) {
            g.Timer.Armed = false;
            try {
                g.S.TimerFired();   // as the window's timer does, behind its error box
            } catch (const QuinrolError& e) {
                errors.push_back(e.Said());
                // The turn has passed before the error comes: the next game is under way.
                QCOMPARE(g.S.Turn(), int16(1));
                QCOMPARE(g.S.CurrentPlayer(), int16(1));
                QVERIFY(g.Timer.Armed || g.S.Game() > g.S.NumberOfGames());
            }
        }
        QCOMPARE(g.S.Game(), int16(3));
        QVERIFY(g.S.PlayerMessage().Id == MessageId::Winner);
        QCOMPARE(errors, (std::vector<Message>(2, Message(MessageId::UnableToWrite, {"/prog/Players.dat"}))));
        using Call = std::pair<TPlayerData*, int>;
        std::vector<Call> calls = failing.Calls;
        std::sort(calls.begin(), calls.end());
        std::vector<Call> expected = {{ann, 1}, {ann, 2}, {ben, 1}, {ben, 2}, {cat, 1}, {cat, 2}};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(calls, expected);
        QCOMPARE(g.View.GamesRecorded, 2);
        QCOMPARE(g.View.SummaryCaptions,
                 (std::vector<Message>{Message(MessageId::InitialOrder), Message(MessageId::SeriesSummary), Message(MessageId::SeriesSummary)}));
    }

    void autoRestartStartsTheNextSeries()
    {
        FakeGame g;
        g.Flags.TestMode = true;
        g.Flags.AutoRestart = true;
        g.Add("Ann (C)", true);
        g.Add("Ben (C)", true);
        g.Start(1);
        int series = 0;
        int16 lastGame = 0;
        QVERIFY(g.Run([&] {
            if (g.S.Game() < lastGame)
                ++series;
            lastGame = g.S.Game();
            return series == 3;
        }));
        QCOMPARE(g.Recorder.Calls.size(), size_t(6));
        QVERIFY(g.View.SummaryCaptions.empty());
        QCOMPARE(g.Timer.Ms, 1);
    }

    void sameSeedSameSeries()
    {
        auto play = [](std::uint32_t seed) {
            FakeGame g;
            g.S.Seed(seed);
            g.Add("Ann (C)", true);
            g.Add("Ben (C)", true);
            g.Start(1);
            g.RunToRest();
            std::vector<int16> entries;
            for (int i = 1; i <= 2; ++i) {
                const ScoreSheet& sheet = g.S.Players()[i].Player->Sheets[1];
                entries.insert(entries.end(), sheet.Entries.begin(), sheet.Entries.end());
                entries.push_back(sheet.QuinrolBonus);
            }
            return entries;
        };
        QCOMPARE(play(7), play(7));
        // The seed decides the dice: other seeds play other series.
        QVERIFY(play(7) != play(8));
        QVERIFY(play(7) != play(2026));
    }
};

QTEST_GUILESS_MAIN(TestGameFlow)
#include "tst_gameflow.moc"
