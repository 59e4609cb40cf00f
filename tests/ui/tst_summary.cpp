// The series summary as the turn cycle shows it at the end of the roll for order and
// of a game, and as the menu shows it.
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "CellReading.h"
#include "DialogScript.h"
#include "LayoutCheck.h"
#include "core/GameState.h"
#include "core/GameStateSetup.h"
#include "ui/App.h"
#include "ui/CoachTable.h"
#include "ui/Summary.h"

using namespace ui_test;

namespace {

// The main window's part in showing the summary.
struct SummaryView : GameView {
    TSummaryForm* Form = nullptr;
    void SummaryChanged() override { Form->RefreshGrid(); }
    void ShowSummaryModal() override { Form->ShowModalWithCaption(); }
};

// Rows 1..6 as the grid shows them: "name|game|bonus|grand", or "" for a blank row.
QStringList DataRows(const TSummaryForm& form)
{
    const QAbstractItemModel* model = form.SeriesSummary->model();
    QStringList rows;
    for (int r = 1; r < 7; ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << model->index(r, c).data().toString();
        rows << (cells.join("").isEmpty() ? QString() : cells.join('|'));
    }
    return rows;
}

// Rows 0..6 of the columns after the series totals: "game 1|..|game 6|games won", ""
// for a blank row.
QStringList GameColumns(const TSummaryForm& form)
{
    const QAbstractItemModel* model = form.SeriesSummary->model();
    QStringList rows;
    for (int r = 0; r < 7; ++r) {
        QStringList cells;
        for (int c = 4; c < 4 + MaxGames + 1; ++c)   // the chance to win apart
            cells << model->index(r, c).data().toString();
        rows << (cells.join("").isEmpty() ? QString() : cells.join('|'));
    }
    return rows;
}

// Every line filled but Chance; the totals differ by what the last line is given.
ScoreSheet ChanceLeft(int16 fourOfAKind)
{
    ScoreSheet s;
    s.Entries = {3, 6, 9, 12, 15, 18, 20, fourOfAKind, 25, 30, 40, 0, EmptyEntry};
    return s;
}

QStringList Heading(const TSummaryForm& form)
{
    QStringList cells;
    for (int c = 0; c < 4; ++c)
        cells << form.SeriesSummary->model()->index(0, c).data().toString();
    return cells;
}

} // namespace

class TestSummary : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    void beforeAnySeriesOnlyTheHeading()
    {
        GameState state;
        TSummaryForm form(state);
        ExecWith(&form, [&] {
            QCOMPARE(form.windowTitle(), QString("Series Summary"));
            QCOMPARE(Heading(form), QStringList({"", "Game Total", "Bonus Total", "Grand Total"}));
            QCOMPARE(DataRows(form), QStringList(6, QString()));
            QTest::mouseClick(form.OKButton, Qt::LeftButton);
        });
        QVERIFY(!form.isVisible());
    }

    void shownWhenAGameEnds_data()
    {
        QTest::addColumn<int>("endingGame");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("games");   // the heading, then the rows

        // Roll totals 20, 20, 25 in slot order A, B, C: the exchange sort gives C, B, A,
        // each shown with its roll.
        QTest::newRow("after the roll for order") << 0 << "Initial Order"
            << QStringList({"C|0|0|0", "B|0|0|0", "A|0|0|0", "", "", ""})
            << QStringList({"Roll|Game 2|Game 3||||Games Won", "25||||||", "20||||||", "20||||||", "", "", ""});
        // Game 1 won by C (110), game 2 by B (180).
        QTest::newRow("start of game 3") << 2 << "Series Summary"
            << QStringList({"B|85|100|185", "C|111|0|111", "A|30|0|30", "", "", ""})
            << QStringList({"Game 1|Game 2|Game 3||||Games Won", "5|180|||||1", "110|1|||||1", "20|10|||||0", "",
                            "", ""});
    }

    void shownWhenAGameEnds()
    {
        QFETCH(int, endingGame);
        QFETCH(QString, caption);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, games);

        TPlayerData a, b, c;
        a.Name = "A";
        b.Name = "B";
        c.Name = "C";
        GameState state;
        TSummaryForm form(state);
        SummaryView view;
        view.Form = &form;
        state.SetView(&view);

        state.ReadNewGameDialog(3, {&a, &b, &c});
        state.StartSeries();
        if (endingGame == 0) {
            GameStateSetup::SetTotal(state, 1, 20);
            GameStateSetup::SetTotal(state, 2, 20);
            GameStateSetup::SetTotal(state, 3, 25);
        } else {
            a.Sheets[1].Entries[Chance] = 20;
            a.Sheets[2].Entries[Chance] = 10;
            b.Sheets[1].Entries[Chance] = 5;
            b.Sheets[2].Entries[Chance] = 30;
            b.Sheets[2].Entries[QuinrolLine] = 50;
            b.Sheets[2].QuinrolBonus = 100;
            c.Sheets[1].Entries[Fours] = 20;
            c.Sheets[1].Entries[Fives] = 25;
            c.Sheets[1].Entries[Sixes] = 30;   // 75: the upper bonus of 35
            c.Sheets[2].Entries[Chance] = 1;
        }
        GameStateSetup::SetGame(state, static_cast<int16>(endingGame));
        GameStateSetup::SetTurn(state, 13, 3);

        QString shownCaption;
        QStringList shownRows, shownGames;
        DialogSafety safety(&form);
        QTimer::singleShot(0, &form, [&] {
            shownCaption = form.windowTitle();
            shownRows = DataRows(form);
            shownGames = GameColumns(form);
            QTest::mouseClick(form.OKButton, Qt::LeftButton);
        });
        state.NextTurn();   // the last player's turn of the game: the summary opens

        QCOMPARE(state.Game(), int16(endingGame + 1));
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownRows, rows);
        QCOMPARE(shownGames, games);

        // The next game's entries do not count until it is finished, whenever the
        // window is opened during it.
        a.Sheets[state.Game()].Entries[Chance] = 30;
        form.ShowFromMenu(true);
        QVERIFY(form.isVisible());
        QVERIFY(!form.isModal());
        QCOMPARE(DataRows(form), rows);
        form.hide();
    }

    // Opened from the menu in test mode, the window does not block; when test mode is
    // then switched off, the end of a game showed it again without blocking either,
    // so the player could act in the middle of the turn cycle.
    void modalShowingOfTheOpenWindowBlocks()
    {
        GameState state;
        TSummaryForm form(state);
        for (const bool fromMenu : {false, true}) {
            form.ShowFromMenu(true);
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QWidget* modal = nullptr;
            DialogSafety safety(&form);
            QTimer::singleShot(0, &form, [&] {
                modal = QApplication::activeModalWidget();
                QTest::mouseClick(form.OKButton, Qt::LeftButton);
            });
            if (fromMenu)
                form.ShowFromMenu(false);
            else
                form.ShowModalWithCaption();
            QCOMPARE(modal, &form);
            QVERIFY(!form.isVisible());
        }
    }

    // The standings grow with their window: at twice the design the grid fills its
    // grown frame with the fonts grown alike, nothing to scroll, nothing cut or over
    // another; OK stays in the middle. Never smaller than the design.
    void theStandingsGrowWithTheWindow()
    {
        GameState state;
        TSummaryForm form(state);
        form.ShowFromMenu(true);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QSize design = form.size();
        const int designFont = form.SeriesSummary->font().pixelSize();
        form.resize(design * 2);
        QTRY_COMPARE(form.size(), design * 2);
        VERIFY_LAID_OUT(&form);
        QTableView* grid = form.SeriesSummary;
        QVERIFY(form.Bevel1->geometry().contains(grid->geometry()));
        QVERIFY(grid->width() > form.Bevel1->width() * 9 / 10);
        QVERIFY(!grid->horizontalScrollBar()->isVisible() && !grid->verticalScrollBar()->isVisible());
        QCOMPARE(grid->font().pixelSize(), designFont * 2);
        QVERIFY(std::abs(form.OKButton->geometry().center().x() - form.width() / 2) <= 1);
        form.resize(100, 100);
        QTRY_COMPARE(form.size(), design);
        form.hide();
    }

    // Against others the standings show each one's chance to win the series as the
    // sheets stand, once perfect play is worked out ("..." until then), and follow the
    // sheets when shown again. Alone, no chance is shown.
    void showsTheChanceToWin()
    {
        QTemporaryDir dir;
        TCoachTable table(dir.path() + "/");
        TPlayerData a, b;
        a.Name = "Ann";
        b.Name = "Hal (C)";
        b.Computer = true;
        b.Level = ComputerLevel::ToWin;
        a.Sheets[1] = ChanceLeft(0);
        b.Sheets[1] = ChanceLeft(0);
        GameState state;
        TSummaryForm form(state, {}, {}, nullptr, &table);
        GameStateSetup::SetTable(state, {&a, &b}, 1, 1);
        state.TakeSummarySnapshot();
        const QAbstractItemModel* model = form.SeriesSummary->model();
        const int last = model->columnCount() - 1;
        const auto chance = [&](int row) { return model->index(row, last).data().toString(); };
        form.ShowFromMenu(true);
        QCOMPARE(model->index(0, last).data().toString(), QString("To Win"));
        QCOMPARE(model->index(2, 0).data().toString(), QString("Hal (C) \u2013 To win"));
        QCOMPARE(chance(1), QString("..."));
        QTRY_COMPARE_WITH_TIMEOUT(chance(1), QString("50.0%"), 120000);
        QCOMPARE(chance(2), QString("50.0%"));
        // Chance makes 30 at most: 31 behind is beaten.
        a.Sheets[1] = ChanceLeft(31);
        form.hide();
        form.ShowFromMenu(true);
        QTRY_COMPARE_WITH_TIMEOUT(chance(1), QString("100.0%"), 60000);
        QCOMPARE(chance(2), QString("0.0%"));
        form.hide();

        // In a series the game in play has a column of its own: Ann is beaten in this
        // game (31 behind), but the 57 points she carries in give her the series.
        a.Sheets[1] = ChanceLeft(31);
        b.Sheets[1] = ChanceLeft(0);
        a.Sheets[1].Entries[Chance] = 30;
        b.Sheets[1].Entries[Chance] = 4;
        a.Sheets[2] = ChanceLeft(0);
        b.Sheets[2] = ChanceLeft(31);
        GameStateSetup::SetTable(state, {&a, &b}, 2, 2);
        state.TakeSummarySnapshot();
        form.ShowFromMenu(true);
        QCOMPARE(model->index(0, last - 1).data().toString(), QString("To Win Game"));
        const int annRow = model->index(1, 0).data().toString() == "Ann" ? 1 : 2;
        const int halRow = 3 - annRow;
        QTRY_COMPARE_WITH_TIMEOUT(model->index(annRow, last - 1).data().toString(), QString("0.0%"), 60000);
        QCOMPARE(model->index(halRow, last - 1).data().toString(), QString("100.0%"));
        QCOMPARE(chance(annRow), QString("100.0%"));
        QCOMPARE(chance(halRow), QString("0.0%"));
        form.hide();

        GameStateSetup::SetTable(state, {&a}, 1, 1);
        state.TakeSummarySnapshot();
        form.ShowFromMenu(true);
        QCOMPARE(chance(1), QString());
        form.hide();
    }

    // The cells fill the grid inside its frame, the same at every showing, and the grid
    // stands whole inside the window's frame, the OK button apart from it.
    void gridFitsItsCellsAtEveryShowing()
    {
        GameState state;
        TSummaryForm form(state);
        QTableView* grid = form.SeriesSummary;
        QRect first;
        for (int showing = 0; showing < 2; ++showing) {
            form.ShowFromMenu(true);
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            VERIFY_LAID_OUT(&form);
            QVERIFY(form.Bevel1->geometry().contains(grid->geometry()));
            if (showing == 0)
                first = grid->geometry();
            QCOMPARE(grid->geometry(), first);
            int width = 0, height = 0;
            for (int col = 0; col < grid->model()->columnCount(); ++col)
                width += grid->columnWidth(col);
            for (int row = 0; row < 7; ++row)
                height += grid->rowHeight(row);
            QCOMPARE(QSize(width, height), grid->viewport()->size());
            QVERIFY(!grid->horizontalScrollBar()->isVisible());
            QVERIFY(!grid->verticalScrollBar()->isVisible());
            form.hide();
        }
    }

    // The standings were out of the keyboard's reach: Tab enters them, the arrows move
    // over every cell, and each is read with its row's player and its column's heading.
    void theKeyboardReadsTheStandingsCellByCell()
    {
        TPlayerData a, b;
        a.Name = "Ann";
        b.Name = "Bob";
        a.Sheets[1] = ChanceLeft(0);
        b.Sheets[1] = ChanceLeft(10);
        GameState state;
        TSummaryForm form(state);
        GameStateSetup::SetTable(state, {&a, &b}, 2, 2);   // game 1 is over
        state.TakeSummarySnapshot();
        form.ShowFromMenu(true);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTableView* grid = form.SeriesSummary;
        QTRY_VERIFY(form.OKButton->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(grid->hasFocus());
        const auto said = [&] {
            QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(grid)->focusChild();
            return focus ? focus->text(QAccessible::Name) : QString("<no focus>");
        };
        grid->setCurrentIndex(grid->model()->index(1, 1));
        QCOMPARE(said(), QString("Ann, Game Total: 213"));
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(said(), QString("Bob, Game Total: 223"));
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(said(), QString("Bob, Grand Total: 223"));
        QCOMPARE(CellSaid(grid, 2, 4), QString("Bob, Game 1: 223"));
        QTest::keyClick(grid, Qt::Key_Up);
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(said(), QString("Grand Total"));
        // The keyboard's cell is outlined, a heading too.
        const QImage seen = grid->viewport()->grab().toImage();
        const QRect heading = grid->visualRect(grid->model()->index(0, 3));
        QCOMPARE(seen.pixelColor(heading.left() + 1, heading.center().y()), grid->palette().color(QPalette::Highlight));
        form.hide();
    }
};

QTEST_MAIN(TestSummary)
#include "tst_summary.moc"
