// The Score dialog entering a roll of a one-player game.
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "DialogScript.h"
#include "common/FakeGame.h"
#include "core/GameState.h"
#include "ui/App.h"
#include "ui/Score.h"

using namespace ui_test;

// Plays one roll of five 4s in a real GameState, offers the open lines in TScoreForm, and hands
// what Run returns to ScoreDialogChoose. Run blocks until the dialog closes, so the user's clicks
// and keys are queued on a zero-delay timer beforehand. The tests then check the score sheet and
// whether an undo is available.
class TestScore : public QObject {
    Q_OBJECT

    // Game 1 of a one-player series; the player has rolled five 4s.
    struct Turn {
        // State is given the addresses of Player and Dice. Declared last, it is destroyed first,
        // so both outlive it.
        TPlayerData Player;
        ScriptedDice Dice;
        GameState State;
        explicit Turn(const QList<int>& filledLines)
        {
            Player.Name = "Alice";
            State.ReadNewGameDialog(1, {&Player});
            State.StartSeries();
            // A zero counts as an entry, so these lines are filled and drop out of the dialog's
            // list.
            for (int line : filledLines)
                Sheet().Entries[line] = 0;
            // The roll runs as in play, its pauses cut short.
            Dice.Then({4, 4, 4, 4, 4});
            State.UseDice(&Dice);
            State.RollButtonClick();
            // No clock runs here: each pending call is fired by hand until none is left, which
            // ends the roll.
            while (State.PendingCall() != TimedOp::None)
                State.TimerFired();
        }
        ScoreSheet& Sheet() { return Player.Sheets[1]; }
    };

private slots:
    // QTEST_MAIN has created the application by the time this runs, once, ahead of the tests.
    void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    void entering_data()
    {
        QTest::addColumn<QString>("action");
        // Position in the list of open lines, not a line number; -1 where the action has no click.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("line");    // the line entered, -1 for none
        QTest::addColumn<int>("points");

        // Aces, Twos and 3 Of A Kind are filled: the list starts at Threes and its
        // fifth entry is 4 Of A Kind.
        QTest::newRow("click and Score") << "click+score" << 0 << int(Threes) << 0;
        // Row 4 would be Fives if rows were taken for line numbers; with three lines filled it is
        // 4 Of A Kind, worth 5 x 4 = 20.
        QTest::newRow("entry past a filled line") << "click+score" << 4 << int(FourOfAKind) << 20;
        QTest::newRow("double-click scores") << "dclick" << 8 << int(QuinrolLine) << 50;
        QTest::newRow("Enter presses Score") << "click+enter" << 1 << int(Fours) << 20;
        QTest::newRow("first Down picks the first entry") << "down+enter" << -1 << int(Threes) << 0;
        QTest::newRow("first Up picks the first entry") << "up+enter" << -1 << int(Threes) << 0;
        QTest::newRow("End picks the last entry") << "end+enter" << -1 << int(Chance) << 20;
        QTest::newRow("Home picks the first entry") << "home+enter" << -1 << int(Threes) << 0;
        QTest::newRow("End then Up") << "end+up+enter" << -1 << int(QuinrolLine) << 50;
        // The selection goes Threes, Fours, Chance, Threes, Fours, so Enter scores 20 on Fours.
        QTest::newRow("Down, Down, End, Home, Down") << "down+down+end+home+down+enter" << -1 << int(Fours) << 20;
        QTest::newRow("Score with nothing selected") << "score" << -1 << -1 << 0;
        QTest::newRow("Cancel after a click") << "click+cancel" << 2 << -1 << 0;
        QTest::newRow("Esc after a click") << "click+esc" << 2 << -1 << 0;
    }

    void entering()
    {
        QFETCH(QString, action);
        QFETCH(int, row);
        QFETCH(int, line);
        QFETCH(int, points);

        Turn turn({Aces, Twos, ThreeOfAKind});
        TScoreForm form;
        // A copy taken after the roll, so that only the dialog's entry can make the sheet differ
        // from it.
        const ScoreSheet before = turn.Sheet();
        bool shown = false;
        DialogSafety safety(&form);
        QTimer::singleShot(0, &form, [&] {
            // A failed check inside the lambda leaves only the lambda; this flag proves to the
            // outer test that it ran.
            shown = form.isVisible();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            QCOMPARE(Entries(form.ScoringList),
                     QStringList({"Threes", "Fours", "Fives", "Sixes", "4 Of A Kind", "Full House",
                                  "Small Straight", "Large Straight", "Quinrol", "Chance"}));
            QVERIFY(form.ScoringList->selectedItems().isEmpty());
            QVERIFY(form.ScoringList->hasFocus());
            if (action.startsWith("click"))
                ClickRow(form.ScoringList, row);
            const QMap<QString, Qt::Key> keys{
                {"down", Qt::Key_Down}, {"up", Qt::Key_Up}, {"end", Qt::Key_End}, {"home", Qt::Key_Home}};
            if (keys.contains(action.section('+', 0, 0)))
                QTest::qWait(20);
            // Steps missing from the map are skipped here and handled below: "end+up+enter" sends
            // End and Up, then Return.
            for (const QString& step : action.split('+'))
                if (keys.contains(step))
                    QTest::keyClick(form.ScoringList, keys[step]);
            if (action == "dclick")
                DoubleClickRow(form.ScoringList, row);
            if (action.endsWith("score"))
                QTest::mouseClick(form.ScoreButton, Qt::LeftButton);
            if (action.endsWith("enter"))
                QTest::keyClick(form.ScoringList, Qt::Key_Return);
            if (action.endsWith("cancel"))
                QTest::mouseClick(form.CancelButton, Qt::LeftButton);
            if (action.endsWith("esc"))
                QTest::keyClick(form.ScoringList, Qt::Key_Escape);
            // A dialog still open would keep Run from returning, so it is rejected and the
            // comparisons below can run.
            if (form.isVisible())
                form.reject();
        });
        // The main window enters what the dialog returns.
        turn.State.ScoreDialogChoose(form.Run(turn.State.ScoreDialogEntries()));
        QVERIFY(shown);
        QVERIFY(!form.isVisible());

        ScoreSheet expected = before;
        // With line at -1 nothing is indexed, and the sheet must equal the earlier copy.
        if (line >= 0)
            expected.Entries[line] = static_cast<int16>(points);
        QCOMPARE(turn.Sheet().Entries, expected.Entries);
        QCOMPARE(turn.State.Undo().Valid, line >= 0);
    }

    // Each showing lists the lines still empty, with nothing selected from before.
    void secondShowingStartsUnselected()
    {
        Turn turn({});
        TScoreForm form;
        ExecWith(&form, [&] {
            ClickRow(form.ScoringList, 3);
            QTest::mouseClick(form.CancelButton, Qt::LeftButton);
        });
        // Any value but the empty mark would do; it leaves 13 - 1 = 12 lines to list.
        turn.Sheet().Entries[Chance] = 21;
        QStringList listed;
        bool unselected = false;
        DialogSafety safety(&form);
        QTimer::singleShot(0, &form, [&] {
            listed = Entries(form.ScoringList);
            unselected = form.ScoringList->selectedItems().isEmpty();
            // Score is pressed without a new click, so a selection kept from the first showing
            // would be entered and make the undo valid.
            QTest::mouseClick(form.ScoreButton, Qt::LeftButton);
        });
        // The main window enters what the dialog returns.
        turn.State.ScoreDialogChoose(form.Run(turn.State.ScoreDialogEntries()));
        QCOMPARE(listed.size(), 12);
        QVERIFY(!listed.contains("Chance"));
        QVERIFY(unselected);
        QCOMPARE(turn.State.Undo().Valid, false);
    }
};

QTEST_MAIN(TestScore)
#include "tst_score.moc"
