// The coach in the real main window offscreen: the hint on the board and in the Coach
// window, and the review of a game, asked for as a person asks.
#include <QSignalSpy>
#include <QTest>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include "common/FakeGame.h"
#include "core/GameStateSetup.h"
#include "data/PlayerRoster.h"
#include "ui/Announcer.h"
#include "ui/App.h"
#include "ui/Coach.h"
#include "ui/CoachTable.h"
#include "ui/Help.h"
#include "ui/Main.h"
#include "ui/NewGame.h"
#include "ui/Review.h"
#include "ui/Summary.h"
#include "ui/Texts.h"
#include "ui/Window.h"
#include "ui/CellReading.h"
#include "ui/DialogScript.h"
#include "ui/LayoutCheck.h"
#include "ui/MainWindowFixture.h"

using ui_test::CellDescription;
using ui_test::DoubleClickRow;
using ui_test::WhenOpen;

namespace {

// Made half as large again, a window's text grows with it and reads whole, and back at
// its size the text is as it was. Empty when so, else what went wrong.
QString TextGrowsWith(QWidget* window, QLabel* text)
{
    const QSize first = window->size();
    const int pixels = text->fontInfo().pixelSize();
    window->resize(first * 3 / 2);
    if (!QTest::qWaitFor([&] { return text->fontInfo().pixelSize() >= pixels * 3 / 2 - 1; }))
        return QString("the text stayed at %1 pixels").arg(text->fontInfo().pixelSize());
    QApplication::processEvents();
    const QStringList faults = ui_test::LayoutFaults(window);
    window->resize(first);
    if (!QTest::qWaitFor([&] { return text->fontInfo().pixelSize() == pixels; }))
        return "the text did not come back to its size";
    return faults.join("; ");
}

const QString StillWorking = "The coach is still working out perfect play... The hint follows in a moment.";

void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, key, mods);
}

void DoubleClickCell(QAbstractItemView* grid, int row, int col)
{
    const QRect r = grid->visualRect(grid->model()->index(row, col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

// Pixels of the hint colour in a part of a window as it is painted now.
int HintPixels(QWidget* w, QRect part = QRect())
{
    const QImage image = w->grab(part.isNull() ? w->rect() : part).toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == HintFrame::Colour();
    return n;
}

// Name and description of a control, as a screen reader has them.
QString Said(QObject* o)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name) + " | " + a->text(QAccessible::Description) : QString("<no interface>");
}

QStringList Column(const QTreeWidget* list, int col)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(col);
    return out;
}

// What the game is, for "the hint changed nothing".
struct Board {
    HintSituation At;
    CommandState Commands;
    TimedOp Pending;
    int16 Selected;
    size_t Decisions;
    bool operator==(const Board& o) const
    {
        return At == o.At && Commands.Roll == o.Commands.Roll && Commands.Score == o.Commands.Score &&
               Commands.Undo == o.Commands.Undo && Pending == o.Pending && Selected == o.Selected &&
               Decisions == o.Decisions;
    }
};
Board BoardOf(const GameState& s)
{
    return {SituationOf(s), s.Commands(), s.PendingCall(), s.SelectedDice(), s.Decisions().size()};
}

// The layout faults of a window as it is, as small as it goes, wide and low, narrow and
// tall, and half as large again, each named with the window's size.
QStringList FaultsAtEverySize(QWidget* window)
{
    const QSize first = window->size();
    QStringList faults;
    for (const QSize size : {first, QSize(1, 1), QSize(first.width() * 2, 1), QSize(1, first.height() * 2),
                             first * 3 / 2}) {
        window->resize(size);
        QApplication::processEvents();
        for (const QString& f : ui_test::WindowLayoutFaults(window))
            faults << QString("%1 x %2: %3").arg(window->width()).arg(window->height()).arg(f);
    }
    return faults;
}

// The first choice of the list whose text its column cuts short to "...", at the
// window's size as it is.
QString CutChoice(const QTreeWidget* list)
{
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QString text = list->topLevelItem(i)->text(0);
        if (list->fontMetrics().horizontalAdvance(text) + 2 * margin > list->columnWidth(0))
            return text;
    }
    return {};
}

}

class TestCoach : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    ui_test::ProgramFixture Run;
    TQuinrolForm* W = nullptr;
    QuinrolProgram* P = nullptr;
    GameState* S = nullptr;
    TCoachForm* C = nullptr;
    TReviewForm* R = nullptr;

    // Ann and Bob, people both, start a one-game series and roll for the order; true
    // once the first of them may roll in game 1.
    bool StartAnnAndBobThroughTheOrder()
    {
        P->Roster().AddPlayer("Ann", false);
        P->Roster().AddPlayer("Bob", false);
        ui_test::StartThroughDialog(W, 1);
        WhenOpen<TSummaryForm>([](TSummaryForm* d) { QTest::mouseClick(d->OKButton, Qt::LeftButton); });
        for (int i = 0; i < 2; ++i) {
            if (!QTest::qWaitFor([&] { return W->RollButton->isEnabled(); }, 5000))
                return false;
            QTest::mouseClick(W->RollButton, Qt::LeftButton);
        }
        return QTest::qWaitFor([&] { return S->Game() == 1 && W->RollButton->isEnabled(); }, 10000);
    }
    void StartAlone(const char* name = "Ann", int games = 1)
    {
        P->Roster().AddPlayer(name, false);
        WhenOpen<TNewGameForm>([games](TNewGameForm* d) {
            DoubleClickRow(d->InactivePlayers, 0);
            while (d->NoOfGames->value() > games)
                QTest::keyClick(d->NoOfGames, Qt::Key_Down);
            QTest::mouseClick(d->OkButton, Qt::LeftButton);
        });
        W->NewGameItem->trigger();
        QCOMPARE(S->NumberOfPlayers(), int16(1));
    }
    bool RollAndWait()
    {
        Key(W, Qt::Key_R);
        return QTest::qWaitFor([&] { return W->ScoreButton->isEnabled() && S->PendingCall() == TimedOp::None; }, 5000);
    }
    // The best move for the dice on the table, as the table has it.
    PerfectChoice Best()
    {
        DiceFaces f{};
        for (int i = 1; i <= 5; ++i)
            f[i] = S->Dice()[i].Face;
        return RankChoices(*P->Coach().Table(), *S->CurrentSheet(), S->RollCount(), f).front();
    }
    bool TableReady() { return QTest::qWaitFor([&] { return P->Coach().Table() != nullptr; }, 120000); }

private slots:
    void init()
    {
        // The table's cache stays in the folder: after the first test it is read, not built.
        QVERIFY(Run.OpenMainWindow(Dir, 2027));
        W = Run.Main();
        P = &Run.Program();
        S = &P->State();
        C = W->CoachForm();
        R = W->ReviewForm();
    }
    void cleanup()
    {
        Run.Close();
        W = nullptr;
        P = nullptr;
        S = nullptr;
    }

    void theCoachMenuHasNothingToDoAtStart()
    {
        QCOMPARE(W->HintItem->text(), QString("&Hint"));
        QCOMPARE(W->ReviewItem->text(), QString("&Review Game..."));
        QVERIFY(!W->HintItem->isEnabled());
        QVERIFY(!W->ReviewItem->isEnabled());
    }

    void hintShowsTheBestMoveOnTheDiceAndChangesNothing_data()
    {
        QTest::addColumn<bool>("reRoll");
        QTest::newRow("Re-Roll: frames on the dice to roll again") << true;
        QTest::newRow("Keep: frames on the dice to keep") << false;
    }
    void hintShowsTheBestMoveOnTheDiceAndChangesNothing()
    {
        QFETCH(bool, reRoll);
        P->Options().SelectReRollDice = reRoll;
        StartAlone();
        QVERIFY(RollAndWait());
        // Keep mode: die 2 is kept already, and its frame must stay the player's own.
        if (!reRoll)
            Key(W, Qt::Key_2);
        QVERIFY(W->HintItem->isEnabled());
        const Board before = BoardOf(*S);
        QSignalSpy heard(&W->Speech(), &Announcer::Announced);
        Key(W, Qt::Key_H);
        QVERIFY(C->isVisible());
        QVERIFY(!C->isActiveWindow());   // the keys stay with the main window
        QVERIFY(TableReady());
        QVERIFY(QTest::qWaitFor([&] { return W->HintMarksShown(); }, 5000));
        QVERIFY(BoardOf(*S) == before);

        const PerfectChoice best = Best();
        QVERIFY2(!best.Score, "the seed gives a first roll that perfect play rolls again");
        QVERIFY(C->Advice->text().startsWith("Perfect play: " + TextOf(ChoiceText(best, before.At.Faces, *S->CurrentSheet()))));
        // A screen reader hears the frames on the dice they are drawn on, in the option's sense.
        const QString hint = reRoll ? ", hint: roll again" : ", hint: keep";
        for (int i = 1; i <= 5; ++i) {
            // Framed: the dice the hint selects that are not selected yet.
            const bool framed = (reRoll ? best.ReRoll[i] : !best.ReRoll[i]) && !S->Dice()[i].Selected;
            QCOMPARE(W->HintFrames[i]->isVisible(), framed);
            QCOMPARE(HintPixels(W->Panels[i]) > 50, framed);
            QCOMPARE(W->Selects[i]->isVisible(), !reRoll && i == 2);
            const QString said = Said(W->Panels[i]);
            QVERIFY2(said.count(hint) == (framed ? 2 : 0), qPrintable(said));
            QVERIFY2(!said.contains(reRoll ? "hint: keep" : "hint: roll again"), qPrintable(said));
        }
        // Every choice, best first, in a list that scrolls: its expected final score and
        // what it loses against the best.
        DiceFaces faces{};
        for (int i = 1; i <= 5; ++i)
            faces[i] = S->Dice()[i].Face;
        const std::vector<PerfectChoice> ranked = RankChoices(*P->Coach().Table(), *S->CurrentSheet(), 1, faces);
        QCOMPARE(C->BestChoices->topLevelItemCount(), int(ranked.size()));
        QTRY_VERIFY(C->BestChoices->verticalScrollBar()->maximum() > 0);
        const QStringList scores = Column(C->BestChoices, 1);
        const QStringList losses = Column(C->BestChoices, 2);
        QCOMPARE(scores[0], QString::number(best.Expected, 'f', 2));
        QCOMPARE(losses[0], QString("best"));
        for (int i = 1; i < scores.size(); ++i) {
            QVERIFY(scores[i - 1].toDouble() >= scores[i].toDouble());
            const double lost = scores[0].toDouble() - scores[i].toDouble();   // as the figures read
            QVERIFY2(losses[i] == "tie" ? lost < 0.015 : std::abs(-losses[i].toDouble() - lost) <= 0.011,
                     qPrintable(scores[i] + " " + losses[i]));
        }
        // A screen reader hears the hint in words, with the figures the window shows.
        const QString next = TextOf(ChoiceText(ranked[1], faces, *S->CurrentSheet()));
        const QString words = QString("Hint: %1, expected final score %2, ")
                                  .arg(TextOf(ChoiceText(best, faces, *S->CurrentSheet())), scores[0]) +
                              (losses[1] == "tie" ? QString("as good as %1.").arg(next)
                                                  : QString("%1 more than the next best, %2.").arg(losses[1].mid(1), next));
        QTRY_COMPARE(heard.isEmpty() ? QString() : heard.last().first().toString(), words);
        QVERIFY(C->Note->text().contains(reRoll ? "Re-Roll" : "Keep"));
        QVERIFY(C->Meaning->isVisible());
        QCOMPARE(C->Meaning->text(), QString("Perfect play here means the highest average final score, not the best "
                                             "chance to beat the other players."));
        VERIFY_LAID_OUT(C);
        QCOMPARE(TextGrowsWith(C, C->Advice), QString());
        // The marks go as soon as the player leaves the hint's path: selects a die the
        // hint leaves as it is.
        int off = 1;
        while (off < 5 && (S->Dice()[off].Selected || (reRoll ? best.ReRoll[off] : !best.ReRoll[off])))
            ++off;
        QVERIFY2(!S->Dice()[off].Selected && !(reRoll ? best.ReRoll[off] : !best.ReRoll[off]), "a die off the path");
        Key(W, Qt::Key(Qt::Key_0 + off));
        QVERIFY(!W->HintMarksShown());
        QVERIFY(C->Note->text().startsWith("The game has moved on since this hint."));
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(!W->HintFrames[i]->isVisible());
            QVERIFY2(!Said(W->Panels[i]).contains("hint"), qPrintable(Said(W->Panels[i])));
        }
    }

    // The frames once went at the first die selected as the hint said, so a hint of two
    // or three dice had to be remembered or asked again after each click.
    void theMarksFollowTheSelectionAlongTheHint()
    {
        StartAlone();
        ScriptedDice rolls;
        rolls.Then({6, 6, 1, 2, 3, 6, 6, 1, 2, 3});
        S->UseDice(&rolls);
        const auto ownDice = qScopeGuard([&] { S->UseDice(nullptr); });
        QVERIFY(RollAndWait());
        Key(W, Qt::Key_H);
        QVERIFY(TableReady());
        QVERIFY(QTest::qWaitFor([&] { return W->HintMarksShown(); }, 5000));
        QVERIFY2(C->Advice->text() == "Perfect play: Keep 6 6 and roll again.", qPrintable(C->Advice->text()));
        const auto framed = [&] {
            QString dice;
            for (int i = 1; i <= 5; ++i)
                if (W->HintFrames[i]->isVisible())
                    dice += QString::number(i);
            return dice;
        };
        // Re-Roll: the three dice to roll again, one click at a time.
        QCOMPARE(framed(), QString("345"));
        Key(W, Qt::Key_3);
        QVERIFY(S->Dice()[3].Selected);
        QCOMPARE(framed(), QString("45"));
        Key(W, Qt::Key_5);
        QCOMPARE(framed(), QString("4"));
        QVERIFY(!Said(W->Panels[5]).contains("hint"));
        QVERIFY(Said(W->Panels[4]).contains("hint: roll again"));
        // Taking a step back stays on the path; a die the hint keeps leaves it.
        Key(W, Qt::Key_5);
        QCOMPARE(framed(), QString("45"));
        QVERIFY(C->Note->text().startsWith("The dice framed"));
        Key(W, Qt::Key_1);
        QVERIFY(!W->HintMarksShown());
        QCOMPARE(framed(), QString());
        QVERIFY(C->Note->text().startsWith("The game has moved on since this hint."));
        // Asked again and carried out to the end: nothing is left framed, and the roll
        // ends the hint.
        Key(W, Qt::Key_1);   // die 3 stays selected, as the hint has it
        Key(W, Qt::Key_H);
        QCOMPARE(framed(), QString("45"));
        Key(W, Qt::Key_4);
        Key(W, Qt::Key_5);
        QCOMPARE(framed(), QString());
        QVERIFY(W->HintMarksShown());
        QVERIFY(RollAndWait());
        QVERIFY(!W->HintMarksShown());
    }

    void hintAfterTheThirdRollOutlinesTheLineToEnter()
    {
        StartAlone();
        QVERIFY(RollAndWait());
        for (int roll = 2; roll <= 3; ++roll) {
            Key(W, Qt::Key_1);
            QVERIFY(RollAndWait());
        }
        QCOMPARE(S->RollCount(), int16(3));
        const Board before = BoardOf(*S);
        W->HintItem->trigger();
        QVERIFY(QTest::qWaitFor([&] { return W->HintMarksShown(); }, 120000));
        QVERIFY(BoardOf(*S) == before);
        const PerfectChoice best = Best();
        QVERIFY(best.Score);
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!W->HintFrames[i]->isVisible());
        // The line's cell in game 1 is outlined, and no other cell is.
        ScoreGrid* grid = best.Line <= 5 ? W->UpperScores : W->LowerScores;
        ScoreGrid* other = best.Line <= 5 ? W->LowerScores : W->UpperScores;
        const int row = best.Line <= 5 ? best.Line + 1 : best.Line - 6;
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        QVERIFY(HintPixels(grid->viewport(), cell) > 20);
        QCOMPARE(HintPixels(grid->viewport()), HintPixels(grid->viewport(), cell));
        QCOMPARE(HintPixels(other->viewport()), 0);
        QVERIFY(C->Note->text().contains("outlined"));
        QTRY_VERIFY(W->Speech().Last().startsWith("Hint: Score "));
        // A screen reader hears it on that cell alone.
        for (ScoreGrid* g : {W->UpperScores, W->LowerScores})
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c)
                    QCOMPARE(CellDescription(g, r, c) == "hint: score here", g == grid && r == row && c == 1);
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!Said(W->Panels[i]).contains("hint"));
        // The player enters the line: the outline goes.
        DoubleClickCell(grid, row, 1);
        QVERIFY(S->Undo().Valid);
        QVERIFY(!W->HintMarksShown());
        QCOMPARE(HintPixels(grid->viewport()), 0);
        QCOMPARE(CellDescription(grid, row, 1), QString("last entry"));
    }

    // The Coach window once opened too narrow for its longest choices: "Score Large
    // Straight (40, joker + 100 bonus)" read "1. Score Large Straight (...".
    void everyChoiceReadsWholeInTheCoachWindow()
    {
        StartAlone();
        TPlayerData* me = S->PlayerToMove();
        QVERIFY(me);
        me->Sheets[1].Entries[Sixes] = 24;
        me->Sheets[1].Entries[QuinrolLine] = 50;
        GameStateSetup::SetTurn(*S, 3, S->CurrentPlayer());
        ScriptedDice rolls;
        rolls.Then({6, 6, 6, 6, 6});
        S->UseDice(&rolls);
        const auto ownDice = qScopeGuard([&] { S->UseDice(nullptr); });
        QVERIFY(RollAndWait());
        Key(W, Qt::Key_H);
        QVERIFY(TableReady());
        QVERIFY(QTest::qWaitFor([&] { return C->BestChoices->topLevelItemCount() > 0; }, 5000));
        QVERIFY(C->BestChoices->topLevelItem(0)->text(0).contains("joker + 100 bonus"));
        QVERIFY2(CutChoice(C->BestChoices).isEmpty(), qPrintable(CutChoice(C->BestChoices)));
        QVERIFY(C->frameGeometry().width() <= C->screen()->availableGeometry().width());
    }

    // The outline of the line to enter once stayed on the sheet shown when another
    // player's sheet was chosen in the player box.
    void theOutlineIsOnlyOnTheSheetOfThePlayerToMove()
    {
        P->Flags().TestMode = true;
        QVERIFY(StartAnnAndBobThroughTheOrder());
        P->Flags().TestMode = false;
        for (int roll = 1; roll <= 3; ++roll) {
            if (roll > 1)
                Key(W, Qt::Key_1);
            QVERIFY(RollAndWait());
        }
        Key(W, Qt::Key_H);
        QVERIFY(TableReady());
        QVERIFY(QTest::qWaitFor([&] { return W->HintMarksShown(); }, 5000));
        const auto outlined = [&] { return HintPixels(W->UpperScores->viewport()) + HintPixels(W->LowerScores->viewport()); };
        QVERIFY(outlined() > 20);
        const int toMove = W->PlayerList->currentIndex();
        W->PlayerList->setFocus();
        QTest::keyClick(W->PlayerList, toMove == 0 ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(S->ShownPlayer() != S->CurrentPlayer());
        QCOMPARE(outlined(), 0);
        QTest::keyClick(W->PlayerList, toMove == 0 ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(S->ShownPlayer(), S->CurrentPlayer());
        QVERIFY(outlined() > 20);
    }

    void aHintAskedBeforeTheTableIsReadyFollowsOrSaysTheDiceChanged()
    {
        QFile::remove(Dir.filePath(TCoachTable::CacheFileName()));   // built anew: a moment
        StartAlone();
        QVERIFY(RollAndWait());
        Key(W, Qt::Key_H);
        QVERIFY(!P->Coach().Table());
        QCOMPARE(C->Advice->text(), StillWorking);
        QVERIFY(!W->HintMarksShown());
        // The player selects a die meanwhile: the hint no longer fits the board.
        Key(W, Qt::Key_3);
        QVERIFY(TableReady());
        QVERIFY(QTest::qWaitFor([&] { return !C->Waiting(); }, 5000));
        QVERIFY(C->Advice->text().startsWith("The dice have changed since you asked."));
        QVERIFY(!W->HintMarksShown());
        QVERIFY(S->Dice()[3].Selected);
        // Asked again, it is there at once.
        Key(W, Qt::Key_H);
        QVERIFY(W->HintMarksShown());
        QVERIFY(C->Advice->text().startsWith("Perfect play: "));
    }

    void hintIsOnlyForAPersonWithTheDiceAtRest()
    {
        StartAlone();
        auto hinted = [&] {
            Key(W, Qt::Key_H);
            const bool shown = C->isVisible();
            C->hide();
            return shown;
        };
        QVERIFY(!W->HintItem->isEnabled());   // no roll yet
        QVERIFY(!hinted());
        QVERIFY(RollAndWait());
        QVERIFY(W->HintItem->isEnabled());
        // With Shift or Ctrl the key is not the hint (Alt+H opens the Help menu).
        for (Qt::KeyboardModifier mod : {Qt::ShiftModifier, Qt::ControlModifier}) {
            Key(W, Qt::Key_H, mod);
            QVERIFY(!C->isVisible());
        }
        QVERIFY(hinted());
        // After the entry, and while the dice roll, there is nothing to hint.
        DoubleClickCell(W->LowerScores, 6, 1);
        QVERIFY(S->Undo().Valid);
        QVERIFY(!W->HintItem->isEnabled());
        QVERIFY(!hinted());
        QVERIFY(QTest::qWaitFor([&] { return S->Turn() == 2; }, 5000));
        Key(W, Qt::Key_R);
        QCOMPARE(S->PendingCall(), TimedOp::RollNext);   // the dice are in the air
        QVERIFY(!W->HintItem->isEnabled());
    }

    void theReviewListsTheDecisionsOfAScriptedGame()
    {
        P->Flags().TestMode = true;
        StartAlone();
        // Turn 1: roll, roll dice 1 and 2 again, then scratch Quinrol (a costly entry
        // unless the dice make one). Turn 2: enter Chance at once.
        QVERIFY(RollAndWait());
        Key(W, Qt::Key_1);
        Key(W, Qt::Key_2);
        QVERIFY(RollAndWait());
        QVERIFY(W->ReviewItem->isEnabled());
        DoubleClickCell(W->LowerScores, 5, 1);
        QVERIFY(QTest::qWaitFor([&] { return S->Turn() == 2; }, 5000));
        QVERIFY(RollAndWait());
        DoubleClickCell(W->LowerScores, 6, 1);
        QVERIFY(QTest::qWaitFor([&] { return S->Turn() == 3; }, 5000));
        QCOMPARE(S->Decisions().size(), size_t(3));

        W->ReviewItem->trigger();
        QVERIFY(R->isVisible());
        QCOMPARE(R->PlayerBox->currentText(), QString("Ann"));
        QCOMPARE(R->GameBox->currentText(), QString("Game 1 (in play)"));
        // The table is read in the background: the decisions are listed at once, their
        // judgement follows.
        QCOMPARE(R->Summary->text(), QString("The coach is still working out perfect play... The review follows in a moment."));
        QCOMPARE(R->Decisions->topLevelItemCount(), 3);
        QVERIFY(R->Decisions->topLevelItem(0)->text(5).isEmpty());
        QVERIFY(TableReady());
        QVERIFY(QTest::qWaitFor([&] { return !R->Decisions->topLevelItem(0)->text(5).isEmpty(); }, 5000));
        QCOMPARE(Column(R->Decisions, 0), (QStringList{"1", "1", "2"}));
        QCOMPARE(Column(R->Decisions, 1), (QStringList{"1", "2", "1"}));
        const QStringList moves = Column(R->Decisions, 3);
        QVERIFY2(moves[0].startsWith("Kept ") && moves[0].endsWith(" and rolled again"), qPrintable(moves[0]));
        QVERIFY(moves[1].startsWith("Scored Quinrol ("));
        QVERIFY(moves[2].startsWith("Scored Chance ("));
        QCOMPARE(Column(R->Decisions, 2)[1], QString::fromStdString(DiceText(S->Decisions()[1].Faces)));
        // Points lost: the costliest first, and the game's total is their sum.
        double total = 0;
        QList<double> lost;
        for (const QString& t : Column(R->Decisions, 5)) {
            lost << t.toDouble();
            total += t.toDouble();
            QVERIFY(t.toDouble() >= 0);
        }
        QVERIFY(lost[1] > 1.0);   // a Quinrol scratched on turn 1
        const QStringList top = Column(R->Costliest, 5);
        QVERIFY(!top.isEmpty() && top.size() <= 3);
        QCOMPARE(top[0].toDouble(), *std::max_element(lost.begin(), lost.end()));
        for (int i = 1; i < top.size(); ++i)
            QVERIFY(top[i - 1].toDouble() >= top[i].toDouble());
        QVERIFY(!Column(R->Costliest, 4)[0].isEmpty());   // what perfect play would have done
        const QString summary = R->Summary->text();
        QVERIFY2(summary.startsWith("Ann lost ") &&
                     summary.endsWith(" points against perfect play so far in game 1 (3 decisions)."),
                 qPrintable(summary));
        QVERIFY(std::abs(summary.section(' ', 2, 2).toDouble() - total) < 0.015);   // rounded each
        // The costliest rows stand out in the full list.
        const int costliestRow = int(lost.indexOf(*std::max_element(lost.begin(), lost.end())));
        QVERIFY(R->Decisions->topLevelItem(costliestRow)->font(0).bold());
        // Open, the review follows the game.
        QVERIFY(RollAndWait());
        DoubleClickCell(W->UpperScores, 1, 1);
        QVERIFY(QTest::qWaitFor([&] { return R->Decisions->topLevelItemCount() == 4; }, 5000));
        QCOMPARE(Column(R->Decisions, 0).last(), QString("3"));
    }

    // The review once held only the last two games, opened on the earlier game rather
    // than the one in play, and listed two costliest decisions instead of three.
    void theReviewShowsEveryGameOfTheSeriesAndEachSituation()
    {
        P->Flags().TestMode = true;
        StartAlone("Ann", 3);
        // Games 1 and 2 end at once: twelve lines are entered already, Chance comes last.
        for (int game = 1; game <= 2; ++game) {
            ScoreSheet& sheet = S->Players()[1].Player->Sheets[game];
            for (int line = 0; line < Chance; ++line)
                sheet.Entries[line] = 0;
            GameStateSetup::SetTurn(*S, 13, 1);
            QVERIFY(RollAndWait());
            DoubleClickCell(W->LowerScores, 6, game);
            QVERIFY(QTest::qWaitFor([&] { return S->Game() == game + 1 && W->RollButton->isEnabled(); }, 5000));
        }
        // Game 3: four costly entries, each at the first roll on a line of the lower half.
        for (int row : {5, 4, 3, 2}) {
            QVERIFY(RollAndWait());
            DoubleClickCell(W->LowerScores, row, 3);
            QVERIFY(QTest::qWaitFor([&] { return W->RollButton->isEnabled(); }, 5000));
        }
        P->Coach().Request();
        QVERIFY(TableReady());
        W->ReviewItem->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(R));
        // Beside the main window, as the Coach window opens.
        const QScreen* screen = W->screen();
        QCOMPARE(R->pos(), BesidePlace(W->frameGeometry(), R->frameGeometry().size(), screen->availableGeometry()));
        QCOMPARE(R->GameBox->count(), 3);
        QCOMPARE(R->GameBox->currentText(), QString("Game 3 (in play)"));
        QCOMPARE(R->Decisions->topLevelItemCount(), 4);
        QCOMPARE(R->Costliest->topLevelItemCount(), 3);
        const QString accuracy = R->AccuracyLine->text();
        QVERIFY2(accuracy.startsWith("Accuracy: ") && accuracy.endsWith(" of 4 decisions lost less than 0.5 points)."),
                 qPrintable(accuracy));
        // A decision chosen in the list shows every choice there, the one made marked.
        QCOMPARE(R->ChoicesLabel->text(), QString("Choose a decision in a list to see every choice there."));
        QTreeWidget* list = R->Decisions;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
        QCOMPARE(R->ChoicesLabel->text(), "The choices of turn 2, roll 1, dice " + list->topLevelItem(1)->text(2) + ":");
        QVERIFY(R->Choices->topLevelItemCount() > 13);   // after a first roll: the lines and the dice to keep
        VERIFY_LAID_OUT(R);
        QCOMPARE(TextGrowsWith(R, R->AccuracyLine), QString());
        QCOMPARE(R->Choices->topLevelItem(0)->text(2), QString("best"));
        const QStringList made = Column(R->Choices, 0).filter(" (made)");
        QCOMPARE(made.size(), 1);
        QVERIFY2(made[0].contains(list->topLevelItem(1)->text(3).mid(QString("Scored ").size())), qPrintable(made[0]));
        // Game 1, chosen in its box: its one decision.
        R->GameBox->setFocus();
        QTest::keyClick(R->GameBox, Qt::Key_Home);
        QCOMPARE(R->GameBox->currentText(), QString("Game 1"));
        QCOMPARE(Column(R->Decisions, 0), QStringList{"13"});
        QVERIFY(Column(R->Decisions, 3)[0].startsWith("Scored Chance ("));
        QVERIFY2(QRegularExpression(R"(^Accuracy: (0% \(0|100% \(1) of 1 decision lost less than 0\.5 points\)\.$)")
                     .match(R->AccuracyLine->text())
                     .hasMatch(),
                 qPrintable(R->AccuracyLine->text()));
    }

    // Where the Coach and Review windows open (the review once opened at the screen's
    // corner): beside the main window, inside the screen.
    void theCoachWindowsOpenBesideTheMainWindow_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QPoint>("at");
        // A 400 x 300 window on a 1280 x 1024 screen.
        QTest::newRow("at the right") << QRect(100, 50, 640, 480) << QPoint(747, 50);
        QTest::newRow("at the left when the right has no room") << QRect(600, 50, 640, 480) << QPoint(192, 50);
        QTest::newRow("at the screen's left edge when neither side has room") << QRect(300, 50, 800, 480)
                                                                              << QPoint(0, 50);
        QTest::newRow("above the screen's bottom") << QRect(100, 900, 640, 100) << QPoint(747, 723);
    }
    void theCoachWindowsOpenBesideTheMainWindow()
    {
        QFETCH(QRect, main);
        QTEST(BesidePlace(main, QSize(400, 300), QRect(0, 0, 1280, 1024)), "at");
    }

    void theEndOfAGameOffersItsReview()
    {
        StartAlone();
        // Twelve lines entered already: the game ends with this turn.
        ScoreSheet& sheet = S->Players()[1].Player->Sheets[1];
        for (int line = 0; line < Chance; ++line)
            sheet.Entries[line] = 0;
        GameStateSetup::SetTurn(*S, 13, S->CurrentPlayer());
        QVERIFY(RollAndWait());
        Key(W, Qt::Key_5);
        QVERIFY(RollAndWait());
        bool offered = false;
        WhenOpen<TSummaryForm>([&](TSummaryForm* d) {
            offered = d->ReviewButton->isVisible();
            QTest::mouseClick(d->ReviewButton, Qt::LeftButton);
        });
        DoubleClickCell(W->LowerScores, 6, 1);
        QVERIFY(QTest::qWaitFor([&] { return R->isVisible(); }, 10000));
        QVERIFY(offered);
        QVERIFY(!W->SummaryForm()->isVisible());
        QCOMPARE(S->Game(), int16(2));   // the series is over
        QCOMPARE(R->GameBox->currentText(), QString("Game 1"));
        QCOMPARE(Column(R->Decisions, 3).size(), 2);
        QVERIFY(Column(R->Decisions, 3)[1].startsWith("Scored Chance ("));
    }

    // On the last turn against a total to beat, the best choice on average is not the
    // one that wins: the Coach window shows both figures, each choice's chance to win
    // beside its expected score, and each player's chance as the sheets stand.
    void theChanceToWinShowsBesideTheBestAverage()
    {
        QVERIFY(StartAnnAndBobThroughTheOrder());
        // The player to move has only Chance left and needs more than 20 on it to win:
        // the other has finished 20 ahead of what the sheet holds.
        TPlayerData* me = S->PlayerToMove();
        TPlayerData* other = S->Players()[S->CurrentPlayer() == 1 ? 2 : 1].Player;
        me->Sheets[1].Entries = {3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 40, 0, EmptyEntry};
        other->Sheets[1].Entries = {3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 40, 0, 20};
        GameStateSetup::SetTurn(*S, 13, S->CurrentPlayer());
        ScriptedDice rolls;
        rolls.Then({5, 5, 4, 4, 3});
        S->UseDice(&rolls);
        const auto ownDice = qScopeGuard([&] { S->UseDice(nullptr); });
        QVERIFY(RollAndWait());
        Key(W, Qt::Key_H);
        QVERIFY(TableReady());
        // Both are worked out away from the window: "..." shows meanwhile.
        QVERIFY(QTest::qWaitFor([&] {
            return !C->Chances->text().isEmpty() && !C->Chances->text().contains("working") &&
                   C->BestChoices->topLevelItemCount() > 0 && C->BestChoices->topLevelItem(0)->text(3) != "...";
        }, 120000));
        // Keeping 5 5 4 4 is best on average (235.75) and wins six times in seven; the 21 on
        // Chance now (234.00) wins for certain.
        QTreeWidget* list = C->BestChoices;
        QVERIFY(!list->isColumnHidden(3));
        QCOMPARE(list->headerItem()->text(3), QString("Chance to win"));
        QCOMPARE(list->topLevelItem(0)->text(1), QString("235.75"));
        QCOMPARE(list->topLevelItem(0)->text(3), QString("85.9%"));
        QTreeWidgetItem* now = nullptr;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0).contains("Score Chance (21)"))
                now = list->topLevelItem(i);
        QVERIFY(now);
        QCOMPARE(now->text(1), QString("234.00"));
        QCOMPARE(now->text(3), QString("100.0%"));
        QVERIFY2(CutChoice(list).isEmpty(), qPrintable(CutChoice(list)));
        const QString name = QString::fromStdString(me->Name);
        QVERIFY2(C->Chances->text().startsWith("Chance to win the game as the sheets stand: "), qPrintable(C->Chances->text()));
        QVERIFY(C->Chances->text().contains(name + " "));
    }

    // The exact figures for the first turns of a game are worked out once and kept beside
    // the table's file for the next run: a damaged file there is refused and replaced.
    void theFirstTurnsAreKeptForTheNextRun()
    {
        ForgetExactFinals();   // as at the start of a run
        const QString path = P->Coach().FirstTurnsPath();
        const QByteArray damaged("not the figures of the first turns");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damaged);
        }
        QVERIFY(StartAnnAndBobThroughTheOrder());
        QVERIFY(RollAndWait());
        Key(W, Qt::Key_H);
        QVERIFY(TableReady());
        QVERIFY(QTest::qWaitFor([&] {
            return C->BestChoices->topLevelItemCount() > 0 && C->BestChoices->topLevelItem(0)->text(3).endsWith("%");
        }, 240000));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() != damaged);
        QVERIFY(!QFile::exists(path + ".tmp"));
        ForgetExactFinals();
        QVERIFY(LoadFirstTurns(*P->Coach().Table(), QFile::encodeName(path).toStdString()));
    }

    void theSummaryOffersNoReviewWithoutDecisions()
    {
        P->Roster().AddPlayer("Ann", false);
        P->Roster().AddPlayer("Bob", false);
        WhenOpen<TNewGameForm>([](TNewGameForm* d) {
            while (d->InactivePlayers->count() > 0)
                DoubleClickRow(d->InactivePlayers, 0);
            QTest::mouseClick(d->OkButton, Qt::LeftButton);
        });
        W->NewGameItem->trigger();
        // After the roll for order the summary shows the initial order, and nothing to review.
        bool offered = true;
        WhenOpen<TSummaryForm>([&](TSummaryForm* d) {
            offered = d->ReviewButton->isVisible();
            QTest::mouseClick(d->OKButton, Qt::LeftButton);
        });
        for (int i = 0; i < 2; ++i) {
            QVERIFY(QTest::qWaitFor([&] { return W->RollButton->isEnabled(); }, 5000));
            QTest::mouseClick(W->RollButton, Qt::LeftButton);
        }
        QVERIFY(QTest::qWaitFor([&] { return S->Game() == 1; }, 10000));
        QVERIFY(!offered);
        // Without its Review button the window is as designed: OK alone, centred below the grid.
        TSummaryForm* summary = W->SummaryForm();
        QCOMPARE(summary->size(), QSize(973, 197));
        VERIFY_LAID_OUT(summary);
        QCOMPARE(summary->OKButton->geometry().center().x(), summary->width() / 2);
        QVERIFY(summary->OKButton->geometry().top() > summary->SeriesSummary->geometry().bottom());
    }

    // At a larger desktop font the Coach's list of choices and the note under it once lay
    // over one another, and the Coach and Review windows could be made smaller than their
    // texts need: at every font size and every size they can be given, with a hint shown
    // (its choices listed, its long note, against another player each one's chances) and
    // a decision chosen in the review, no control lies over another or is cut.
    void theCoachWindowsLayOutAtEveryFontSize_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("against");
        for (int pixels : {9, 13, 17, 20})
            for (bool against : {false, true})
                QTest::addRow("%d px, %s", pixels, against ? "against another" : "alone") << pixels << against;
    }
    void theCoachWindowsLayOutAtEveryFontSize()
    {
        QFETCH(int, pixels);
        QFETCH(bool, against);
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        QFont font = before;
        font.setPixelSize(pixels);
        QApplication::setFont(font);
        QVERIFY(Run.OpenMainWindow(Dir, 2027));
        W = Run.Main();
        P = &Run.Program();
        S = &P->State();
        C = W->CoachForm();
        ScriptedDice rolls;
        const auto ownDice = qScopeGuard([&] { S->UseDice(nullptr); });
        if (against) {
            // The last turn, with only Chance left against a total to beat.
            QVERIFY(StartAnnAndBobThroughTheOrder());
            for (int i = 1; i <= 2; ++i)
                S->Players()[i].Player->Sheets[1].Entries = {3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 40, 0, 20};
            S->PlayerToMove()->Sheets[1].Entries[Chance] = EmptyEntry;
            GameStateSetup::SetTurn(*S, 13, S->CurrentPlayer());
            rolls.Then({6, 5, 4, 2, 1});
            S->UseDice(&rolls);
        } else {
            StartAlone();
        }
        QVERIFY(RollAndWait());
        Key(W, Qt::Key_H);
        QVERIFY(TableReady());
        QVERIFY(QTest::qWaitFor([&] { return C->BestChoices->topLevelItemCount() > 1; }, 5000));
        if (against)   // every chance worked out
            QVERIFY(QTest::qWaitFor([&] { return C->Chances->text().size() > 100 && !C->Chances->text().contains("...") &&
                                                 C->BestChoices->topLevelItem(0)->text(3) != "..."; }, 120000));
        QVERIFY(QTest::qWaitForWindowExposed(C));
        QStringList faults = FaultsAtEverySize(C);
        if (!against) {
            // The review of the game, a decision chosen: its choices listed under their line.
            DoubleClickCell(W->LowerScores, 6, 1);
            QVERIFY(QTest::qWaitFor([&] { return S->Turn() == 2; }, 5000));
            W->ReviewItem->trigger();
            R = W->ReviewForm();
            QVERIFY(QTest::qWaitForWindowExposed(R));
            QVERIFY(QTest::qWaitFor([&] { return !R->Decisions->topLevelItem(0)->text(5).isEmpty(); }, 5000));
            QTreeWidget* list = R->Decisions;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
            QVERIFY(R->Choices->topLevelItemCount() > 1);
            faults << FaultsAtEverySize(R);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void f1InTheCoachWindowsOpensTheirHelp()
    {
        THelpForm* help = W->HelpForm();
        StartAlone();
        QVERIFY(RollAndWait());
        Key(W, Qt::Key_H);
        C->activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == C; }, 5000));
        QTest::keyClick(C, Qt::Key_F1);
        QVERIFY(help->isVisible());
        QCOMPARE(help->Browser->source().fileName(), QString("coach.html"));
        help->close();
        C->close();
        R->ShowReview();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == R; }, 5000));
        QTest::keyClick(R, Qt::Key_F1);
        QCOMPARE(help->Browser->source().fileName(), QString("review.html"));
    }
};

int main(int argc, char** argv)
{
    TQuinrolApplication app(argc, argv);
    TestCoach t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_coach.moc"
