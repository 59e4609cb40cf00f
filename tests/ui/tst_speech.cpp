// What the game says to a screen reader as it is played: the real main window
// offscreen, its announcements heard as they go out, with dice the test lines up.
#include <QTest>

#include <QAccessible>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include "common/FakeGame.h"
#include "data/PlayerRoster.h"
#include "data/SavedGame.h"
#include "data/SavedGameCodec.h"
#include "ui/Announcer.h"
#include "ui/Main.h"
#include "ui/NewGame.h"
#include "ui/Score.h"
#include "ui/Summary.h"
#include "ui/Texts.h"
#include "ui/DialogScript.h"
#include "ui/MainWindowFixture.h"
#include "ui/ManualClock.h"
#include "ui/UserInput.h"

using ui_test::DoubleClickRow;
using ui_test::Key;
using ui_test::WhenOpen;

namespace {

class TestSpeech : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    ui_test::ProgramFixture Run;
    TQuinrolForm* W = nullptr;
    QuinrolProgram* P = nullptr;
    GameState* S = nullptr;
    QStringList Heard;

    void StartThroughDialog(int games) { ui_test::StartThroughDialog(W, games); }

    // The announcements so far, once `count` of them are out.
    bool HeardAtLeast(int count)
    {
        return QTest::qWaitFor([&] { return Heard.size() >= count; }, 3000);
    }

    bool RollEnded()
    {
        return QTest::qWaitFor(
            [&] { return W->ScoreButton->isEnabled() && S->PendingCall() == TimedOp::None; }, 5000);
    }

private slots:
    void init()
    {
        QVERIFY(Run.OpenMainWindow(Dir, 2026));
        W = Run.Main();
        P = &Run.Program();
        S = &P->State();
        Heard.clear();
        connect(&W->Speech(), &Announcer::Announced, this, [this](const QString& words) { Heard << words; });
    }
    void cleanup()
    {
        Run.Close();
        W = nullptr;
    }

    // A person's turn: the rolls with the dice kept, the die released, the entry with its
    // points and its taking back, each in one announcement with the words a player hears.
    void aPersonsTurnIsSpokenStepByStep()
    {
        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(1);
        QVERIFY(HeardAtLeast(1));
        QCOMPARE(Heard.last(), QString("Game 1 of 1. Ann's turn 1."));
        ScriptedDice rolls;
        rolls.Then({1, 4, 5, 1, 6, 2});
        S->UseDice(&rolls);
        const auto ownDice = qScopeGuard([&] { S->UseDice(nullptr); });

        Key(W, Qt::Key_R);
        QVERIFY(RollEnded());
        QVERIFY(HeardAtLeast(2));
        QCOMPARE(Heard.last(), QString("Rolled 1, 4, 5, 1, 6."));
        Key(W, Qt::Key_3);
        QVERIFY(HeardAtLeast(3));
        QCOMPARE(Heard.last(), QString("Die 3: five, to roll again."));
        Key(W, Qt::Key_R);
        QVERIFY(RollEnded());
        QVERIFY(HeardAtLeast(4));
        QCOMPARE(Heard.last(), QString("Rolled 1, 4, 2, 1, 6, kept 1, 4, 1, 6."));
        // The keys that say the essentials, and the Score dialog's lines with their points.
        Key(W, Qt::Key_D);
        QVERIFY(HeardAtLeast(5));
        QCOMPARE(Heard.last(), QString("Dice 1, 4, 2, 1, 6, roll 2 of 3."));
        Key(W, Qt::Key_W);
        QVERIFY(HeardAtLeast(6));
        QCOMPARE(Heard.last(), QString("Ann's turn 1 of 13, game 1 of 1, roll 2."));
        QStringList lines;
        WhenOpen<TScoreForm>([&](TScoreForm* d) {
            for (int i = 0; i < d->ScoringList->count(); ++i)
                lines << d->ScoringList->item(i)->data(Qt::AccessibleTextRole).toString();
            d->reject();
        });
        Key(W, Qt::Key_S);
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines.first(), QString("Aces, 2 points"));
        QCOMPARE(lines[3], QString("Fours, 4 points"));
        QCOMPARE(lines.last(), QString("Chance, 14 points"));
        // Longer than the two seconds, for people who listen.
        P->Options().UndoSeconds = 5;
        S->UpperScoresDblClick(1, 1);
        QCOMPARE(S->PendingDelay(), 5000);
        QVERIFY(HeardAtLeast(7));
        QCOMPARE(Heard.last(), QString("Ann: 2 on Aces."));
        Key(W, Qt::Key_T);
        QVERIFY(HeardAtLeast(8));
        QCOMPARE(Heard.last(), QString("Ann, game 1: upper 2, bonus 0, lower 0, game total 2, series 2."));
        Key(W, Qt::Key_U);
        QVERIFY(HeardAtLeast(9));
        QCOMPARE(Heard.last(), QString("Aces taken back."));
        QCOMPARE(Heard.size(), 9);   // nothing said twice, nothing said between
    }

    // A computer player's turn is said in as many announcements as it has rolls: each
    // roll with what it keeps, the last with its entry, whose points are those entered.
    void aComputerTurnIsSpokenWithItsEntry()
    {
        auto clock = std::make_unique<ManualClock>();
        ManualClock& time = *clock;
        P->UseClock(std::move(clock));
        P->Roster().AddPlayer("Cy", true);
        StartThroughDialog(1);
        int calls = 0;
        // Each step of the turn as the program's event loop sees it: its words go out first.
        while (S->Turn() == 1 && calls < 500 && time.Advance()) {
            ++calls;
            QVERIFY(QTest::qWaitFor([&] { return !W->Speech().Pending(); }, 3000));
        }
        QVERIFY(HeardAtLeast(3));
        // The start of the turn comes with the first move, which would cut it off.
        QVERIFY2(Heard.first().startsWith("Game 1 of 1. Cy's turn 1. Cy rolled "), qPrintable(Heard.first()));
        const ScoreSheet& sheet = S->Players()[1].Player->Sheets[1];
        int line = 0;
        while (line < LineCount && sheet.Entries[line] == EmptyEntry)
            ++line;
        QVERIFY(line < LineCount);
        const QString entry = QString("Cy: %1 on %2.").arg(sheet.Entries[line]).arg(RowLabelText(RowOfLine(line)));
        const QString& last = Heard.last();
        QVERIFY2(last.startsWith("Cy rolled ") && last.endsWith(entry), qPrintable(last));
        for (int i = 0; i < Heard.size() - 1; ++i)
            QVERIFY2(Heard[i].contains("Cy rolled ") && Heard[i].contains(", keeps ") != Heard[i].contains("rolls all again"),
                     qPrintable(Heard[i]));
    }

    // The last entry of a series: the end of the game with every total, best first, and
    // the winner.
    void theEndOfTheSeriesNamesTheWinner()
    {
        P->Roster().AddPlayer("Ann", false);
        P->Roster().AddPlayer("Hal", false);
        SavedGame g;
        g.NumberOfPlayers = 2;
        g.NumberOfGames = 1;
        g.CurrentPlayer = 2;
        g.Game = 1;
        g.Turn = 13;
        const std::vector<int16> hal = {3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 0, 0};
        const std::vector<int16> ann = {2, 4, 6, 8, 10, 12, 15, 0, 0, 30, 40, 0, 20};
        for (const auto& [name, entries] : {std::pair{"Ann", ann}, std::pair{"Hal", hal}}) {
            SavedPlayer p;
            p.Name = name;
            for (size_t i = 0; i < entries.size(); ++i)
                p.Sheets[1].Entries[i] = entries[i];
            g.Players.push_back(p);
        }
        const QString path = Dir.filePath("last.sav");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(EncodeSavedGame(g));
        file.close();
        W->AskFileName = [path](bool) { return path; };
        W->LoadSavedGameItem->trigger();
        QVERIFY(HeardAtLeast(1));
        QCOMPARE(Heard.last(), QString("Hal's turn 13."));

        ScriptedDice rolls;
        rolls.Then({6, 6, 6, 6, 5});
        S->UseDice(&rolls);
        const auto ownDice = qScopeGuard([&] { S->UseDice(nullptr); });
        Key(W, Qt::Key_R);
        QVERIFY(RollEnded());
        bool closed = false;
        WhenOpen<TSummaryForm>([&](TSummaryForm* d) {
            closed = true;
            d->close();
        });
        S->LowerScoresDblClick(1, 6);   // Chance: 29; Hal 63 + 35 + 75 + 29 = 202, Ann 42 + 105 = 147
        QVERIFY(QTest::qWaitFor([&] { return closed; }, 8000));
        QVERIFY(HeardAtLeast(4));
        QCOMPARE(Heard[Heard.size() - 2], QString("Hal: 29 on Chance."));
        QCOMPARE(Heard.last(), QString("Game 1 over: Hal 202, Ann 147. The winner is Hal with 202."));
    }
};

} // namespace

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
