// The game history where a player meets it: the statistics window's History button
// after a series played, the charts and lists of that window, a game's sheet opened
// from the list, and Players > High Scores.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QSpinBox>
#include <QLineSeries>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "common/HistoryGames.h"
#include "ui/HighScores.h"
#include "ui/History.h"
#include "ui/Main.h"
#include "ui/ManualClock.h"
#include "ui/NewGame.h"
#include "ui/Stats.h"
#include "DialogScript.h"
#include "MainWindowFixture.h"

using namespace ui_test;

namespace {

// The chart a view of the history window shows (the views come from the charts module).
QChart* ChartOf(QWidget* view)
{
    // The cast gives null for a null view as well as for a widget of another class, so the result
    // has to be checked before it is used.
    auto* chartView = qobject_cast<QChartView*>(view);
    return chartView ? chartView->chart() : nullptr;
}

// Rows are read through the model, so passing a view's own model gives the texts in the order that
// view shows them after sorting. A negative row count means the whole column.
QStringList Column(QAbstractItemModel* model, int column, int rows = -1)
{
    QStringList out;
    for (int r = 0; r < (rows < 0 ? model->rowCount() : rows); ++r)
        out << model->index(r, column).data().toString();
    return out;
}

} // namespace

// Qt Test runs init before and cleanup after each test slot, so every test gets a freshly opened
// main window, while the temporary directory lives as long as the test object.
class TestHistoryWindows : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    ProgramFixture Program;
    // Both pointers are borrowed from the fixture and set again by init after each opening;
    // nothing here deletes them.
    TQuinrolForm* W = nullptr;
    QuinrolProgram* P = nullptr;

private slots:
    void init()
    {
        // A failure returns from init before the pointers are taken, and Qt Test then skips the
        // test slot.
        QVERIFY(Program.OpenMainWindow(Dir, 7));
        W = Program.Main();
        P = &Program.Program();
    }
    void cleanup() { Program.Close(); }

    // A series of three games of two computer players, played to its end: the
    // statistics window's History button shows the player's three totals, over time
    // and in the list, the best of them first among the best games.
    void historyOfAPlayerShowsTheSeriesPlayed()
    {
        auto clock = std::make_unique<ManualClock>();
        // The reference is taken before the move, because the test must go on stepping the clock
        // after the program has become its owner and the unique_ptr here is empty.
        ManualClock& time = *clock;
        P->UseClock(std::move(clock));
        P->Roster().AddPlayer("Robo (C)", true);
        P->Roster().AddPlayer("Tin (C)", true);
        P->Flags().TestMode = true;
        // The handler is set up before the menu item is triggered, since the dialog is answered
        // while the trigger call is still running.
        WhenOpen<TNewGameForm>([](TNewGameForm* d) {
            DoubleClickRow(d->InactivePlayers, 0);
            // Row 0 again: the first double click moved its player out of the inactive list, so
            // the other one is now at the top. The check for two players below relies on it.
            DoubleClickRow(d->InactivePlayers, 0);
            d->NoOfGames->setValue(3);
            QTest::mouseClick(d->OkButton, Qt::LeftButton);
        });
        W->NewGameItem->trigger();
        GameState& s = P->State();
        QCOMPARE(s.NumberOfPlayers(), int16(2));
        // The game number runs past the number of games once the series is over, here from 3 to 4.
        // The step limit keeps a game that makes no progress from looping forever.
        for (int i = 0; i < 200000 && s.Game() <= s.NumberOfGames(); ++i)
            QVERIFY(time.Advance());
        // The expected totals come from the roster, not from the history, so the window is
        // compared with an independent record. Games count from 1.
        const TPlayerData* robo = P->Roster().FindPlayer("Robo (C)", false);
        QStringList totals;
        for (int16 g = 1; g <= 3; ++g)
            totals << QString::number(robo->GameTotal(g));

        // A failed check inside a handler returns from that handler only, so this flag is set
        // after the last check and tested once the windows are closed.
        bool checked = false;
        WhenOpen<TStatsForm>([&](TStatsForm* stats) {
            stats->PlayerList->setCurrentIndex(stats->PlayerList->findText("Robo (C)"));
            // The inner handler is set up from within the outer one, before the click that opens
            // the history; it closes the history first and then the statistics window beneath it.
            WhenOpen<THistoryForm>([&](THistoryForm* h) {
                QCOMPARE(h->Heading->text(), QString("3 games of Robo (C) are in the history."));
                QAbstractItemModel* all = h->AllGames->model();
                // Ascending by the first column puts the games in the order played, which is the
                // order the totals were collected in.
                h->AllGames->sortByColumn(0, Qt::AscendingOrder);
                QCOMPARE(Column(all, 1), totals);
                QVERIFY(ChartOf(h->TotalsChart));   // the charts module is loaded
                auto* line = qobject_cast<QLineSeries*>(ChartOf(h->TotalsChart)->series().value(0));
                QVERIFY(line);
                QCOMPARE(line->count(), 3);
                for (int g = 0; g < 3; ++g)
                    QCOMPARE(QString::number(line->at(g).y()), totals[g]);
                QVERIFY(!h->SkillChart->isVisible());   // a computer player is not coached
                QStringList best = totals;
                // The totals are compared as numbers, because as text "99" would come before
                // "250".
                std::sort(best.begin(), best.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
                QCOMPARE(h->BestGames->item(0, 1)->text(), best[0]);
                checked = true;
                h->reject();
                stats->reject();
            });
            QTest::mouseClick(stats->HistoryButton, Qt::LeftButton);
        });
        W->StatsItem->trigger();
        QVERIFY(checked);
    }

    // A game that ends while the history is open (the computer players play on behind
    // the windows) shows in it at once.
    void aGameEndingMeanwhileShowsInTheOpenHistory()
    {
        auto clock = std::make_unique<ManualClock>();
        ManualClock& time = *clock;
        P->UseClock(std::move(clock));
        P->Roster().AddPlayer("Robo (C)", true);
        P->Flags().TestMode = true;
        WhenOpen<TNewGameForm>([](TNewGameForm* d) {
            DoubleClickRow(d->InactivePlayers, 0);
            d->NoOfGames->setValue(2);
            QTest::mouseClick(d->OkButton, Qt::LeftButton);
        });
        W->NewGameItem->trigger();
        GameState& s = P->State();
        // Stops as soon as the second game begins, so exactly one finished game is in the history
        // when the window opens.
        for (int i = 0; i < 100000 && s.Game() < 2; ++i)
            QVERIFY(time.Advance());
        QStringList headings;
        WhenOpen<TStatsForm>([&](TStatsForm* stats) {
            WhenOpen<THistoryForm>([&](THistoryForm* h) {
                headings << h->Heading->text();
                // The series is played to its end while the window stays open. Nothing is called
                // on the form in between, so the second heading and the row count show that it
                // refreshed itself.
                for (int i = 0; i < 100000 && s.Game() <= s.NumberOfGames(); ++i)
                    QVERIFY(time.Advance());
                headings << h->Heading->text() << QString::number(h->AllGames->model()->rowCount());
                h->reject();
                stats->reject();
            });
            QTest::mouseClick(stats->HistoryButton, Qt::LeftButton);
        });
        W->StatsItem->trigger();
        QCOMPARE(headings, (QStringList{"1 game of Robo (C) is in the history.",
                                        "2 games of Robo (C) are in the history.", "2"}));
    }

    // Enter on a game of the list opens its sheet with every row of that game.
    void aGameOfTheListOpensItsSheet()
    {
        GameHistory& history = P->History();
        HistoryGame g = GameOf(1'800'000'000'000, {{"Ann", 0}, {"Bob", 0}});
        // The first six entries add up to 63, which earns 35 and makes 98; the other seven add up
        // to 187. Together that is 285, and the bonus of 100 gives 385, the figures expected from
        // the sheet below.
        g.Players[0].Sheet.Entries = {3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 40, 50, 22};
        g.Players[0].Sheet.QuinrolBonus = 100;
        // Replaces the 0 given above, so that the list shows the total that follows from the
        // sheet.
        g.Players[0].Total = GameTotal(g.Players[0].Sheet);
        history.Record(g);
        history.Record(GameOf(1'800'000'100'000, {{"Ann", 99}}));
        // The form is on the stack although W is its parent: it is destroyed when the test
        // returns, before cleanup closes the main window, so it is not deleted twice.
        THistoryForm form(history, {}, W);
        form.ShowPlayer("Ann", false);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Tabs->setCurrentWidget(form.AllGames);
        // Puts the 385 game in row 0, the row opened below. A sort by text would put "99" first.
        form.AllGames->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(Column(form.AllGames->model(), 1), (QStringList{"385", "99"}));
        QStringList sheet;
        WhenOpen<TGameSheetForm>([&](TGameSheetForm* d) {
            for (int r = 0; r < d->Sheet->rowCount(); ++r)
                sheet << d->Sheet->item(r, 0)->text();
            QCOMPARE(d->Sheet->horizontalHeaderItem(1)->text(), QString("Bob"));
            d->reject();
        });
        form.AllGames->setFocus();
        form.AllGames->setCurrentIndex(form.AllGames->model()->index(0, 0));
        QTest::keyClick(form.AllGames, Qt::Key_Return);
        QCOMPARE(sheet, (QStringList{"3", "6", "9", "12", "15", "18", "63", "35", "98", "20", "0", "25", "30", "40",
                                     "50", "22", "187", "285", "100", "385", "1"}));
    }

    // A person's points lost make the skill curve; the charts take a dark palette's
    // colours when the window has one.
    void chartsShowTheSkillCurveAndFollowThePalette()
    {
        GameHistory& history = P->History();
        for (int i = 0; i < 3; ++i) {
            HistoryGame g = GameOf(1'800'000'000'000 + i * 1000, {{"Ann", 200 + i}});
            // Gives 30, 20 and 10 for the three games, so the last point of the curve must be 10.
            g.Players[0].PointsLost = 30.0 - 10 * i;
            g.Players[0].Accuracy = 0.5;
            history.Record(g);
        }
        for (bool dark : {false, true}) {
            THistoryForm form(history, {}, W);
            if (dark) {
                QPalette p = form.palette();
                p.setColor(QPalette::Window, QColor(30, 30, 30));
                p.setColor(QPalette::WindowText, QColor(230, 230, 230));
                // The palette is set before the player is shown, so the charts are filled with the
                // dark colours already in place.
                form.setPalette(p);
            }
            form.ShowPlayer("Ann", false);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QVERIFY(form.SkillChart && ChartOf(form.SkillChart) && ChartOf(form.TotalsChart));
            QVERIFY(form.SkillChart->isVisible());
            auto* lost = qobject_cast<QLineSeries*>(ChartOf(form.SkillChart)->series().value(0));
            QVERIFY(lost);
            QCOMPARE(lost->count(), 3);
            QCOMPARE(lost->at(2).y(), 10.0);
            const QBrush brush = ChartOf(form.TotalsChart)->backgroundBrush();
            // A chart background may be a gradient, whose brush colour says nothing about what is
            // painted, so its first stop is taken then. Lightness runs from 0 to 255; the dark
            // window colour has 30, well under the limit of 100.
            const int ground = (brush.gradient() ? brush.gradient()->stops().first().second : brush.color()).lightness();
            QVERIFY2(dark ? ground < 100 : ground > 150, qPrintable(QString::number(ground)));
        }
    }

    // Export... asks for a file and writes the whole history there as CSV.
    void exportWritesTheHistoryWhereTheUserChooses()
    {
        GameHistory& history = P->History();
        // The name beginning with an equals sign must come out with an apostrophe before it, so
        // that a spreadsheet reads it as text and not as a formula.
        history.Record(GameOf(1'800'000'000'000, {{"Ann", 250}, {"=Bob", 180}}));
        THistoryForm form(history, {}, W);
        form.ShowPlayer("Ann", false);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QString path = Dir.filePath("games.csv");
        bool asked = false;
        WhenOpen<QFileDialog>([&](QFileDialog* d) {
            asked = true;
            // This is the object name of the name field in Qt's own file dialog; a native dialog
            // has no such child.
            auto* name = d->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            name->clear();
            QTest::keyClicks(name, path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(form.ExportButton, Qt::LeftButton);
        QVERIFY(asked);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        QCOMPARE(csv, history.CsvText());
        QCOMPARE(csv.count('\n'), 3);
        QVERIFY(csv.contains(",\"'=Bob\","));
    }

    // Players > High Scores: the best games of everyone, equal totals the earlier first,
    // whichever was recorded first; and the best whole series.
    void highScoresListTheBestGamesTiesByDate()
    {
        GameHistory& history = P->History();
        // The three games are recorded out of date order, and three players share 250. The
        // expected order of the ties is therefore by time, 1'000'000, 2'000'000, 3'000'000, and
        // not by recording.
        history.Record(GameOf(3'000'000, {{"Late", 250}, {"Top", 300}}));
        history.Record(GameOf(1'000'000, {{"Early", 250}}));
        HistoryGame computer = GameOf(2'000'000, {{"Middle (C)", 250}});
        computer.Players[0].Computer = true;
        history.Record(computer);
        QStringList names;
        QString played;
        WhenOpen<THighScoresForm>([&](THighScoresForm* d) {
            names = Column(d->BestGames->model(), 1);
            // Row 2 is the computer player's, after Top and Early, so its last column read here
            // must say Yes.
            played = d->BestGames->item(2, 3)->text();
            d->reject();
        });
        W->HighScoresItem->trigger();
        QCOMPARE(names, (QStringList{"Top", "Early", "Middle (C)", "Late"}));
        QCOMPARE(played, QString("Yes"));
    }
};

QTEST_MAIN(TestHistoryWindows)
#include "tst_history.moc"
