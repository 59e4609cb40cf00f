// The real main window offscreen, with every window of the program, driven as a
// person would: menus, buttons, dice, keys, grids and dialogs.
#include <QTest>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLoggingCategory>
#include <QGroupBox>
#include <QHeaderView>
#include <QPainter>
#include <QTextBrowser>
#include <QLabel>
#include <QListWidget>
#include <QHash>
#include <QMenu>
#include <QSet>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "common/FakeGame.h"
#include "core/CellText.h"
#include "core/GameStateSetup.h"
#include "data/PlayerRoster.h"
#include "data/SavedGameCodec.h"
#include "print/RecordingCanvas.h"
#include "print/Report.h"
#include "ui/About.h"
#include "ui/App.h"
#include "ui/CoachTable.h"
#include "ui/Dice.h"
#include "ui/Help.h"
#include "ui/HighScores.h"
#include "ui/Main.h"
#include "ui/NewGame.h"
#include "ui/Options.h"
#include "ui/Players.h"
#include "ui/Preview.h"
#include "ui/Review.h"
#include "ui/Coach.h"
#include "ui/ProbTest.h"
#include "ui/Score.h"
#include "ui/SoundFiles.h"
#include "ui/Stats.h"
#include "ui/Summary.h"
#include "ui/DialogScript.h"
#include "ui/LayoutCheck.h"
#include "ui/MainWindowFixture.h"
#include "ui/Palettes.h"
#include "ui/ManualClock.h"
#include "ui/UserInput.h"
#include "ui/CellReading.h"

using ui_test::CellSaid;
using ui_test::BoxAnswer;
using ui_test::DarkPalette;
using ui_test::DoubleClickRow;
using ui_test::Key;
using ui_test::WhenOpen;

namespace {


void DoubleClickCell(QAbstractItemView* grid, int row, int col)
{
    const QRect r = grid->visualRect(grid->model()->index(row, col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

QString AccessibleName(QObject* o)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name) : QString("<no interface>");
}

QString AccessibleDescription(QObject* o)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Description) : QString("<no interface>");
}

// The text a screen reader reads as a control's value (a combo box's current item).
QString TextSaid(QObject* o)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    if (!a || !a->textInterface())
        return "<no text>";
    return a->textInterface()->text(0, a->textInterface()->characterCount());
}

// A dark desktop palette, as a dark theme sets it.
int Luma(QColor c)
{
    return (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
}

// How far the ink of a patch stands out from its ground (0..255): the ground is the
// colour of its top-left pixel, the ink the pixel that differs most from it.
int InkContrast(const QImage& patch)
{
    const int ground = Luma(patch.pixelColor(0, 0));
    int most = 0;
    for (int y = 0; y < patch.height(); ++y)
        for (int x = 0; x < patch.width(); ++x)
            most = std::max(most, std::abs(Luma(patch.pixelColor(x, y)) - ground));
    return most;
}

// Columns of an image that hold something other than the background colour.
std::pair<int, int> InkColumns(const QImage& image, QColor background)
{
    int left = image.width(), right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

}

class TestMainWindow : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    ui_test::ProgramFixture Run;
    TQuinrolForm* W = nullptr;
    QuinrolProgram* P = nullptr;
    GameState* S = nullptr;

    const QTimer& RealTimer() { return dynamic_cast<TimerClock&>(P->Clock()).Timer(); }

    // Waits until a person's roll has come to rest: Score Roll goes on with the last
    // frame, the dice can be chosen once the roll has ended (nothing pending any more).
    bool RollEnded()
    {
        return QTest::qWaitFor(
            [&] { return W->ScoreButton->isEnabled() && S->PendingCall() == TimedOp::None; }, 5000);
    }

    // Starts a series through "&New Game...", taking every roster player.
    void StartThroughDialog(int games) { ui_test::StartThroughDialog(W, games); }

private slots:
    void init()
    {
        QVERIFY(Run.OpenMainWindow(Dir, 2026));
        W = Run.Main();
        P = &Run.Program();
        S = &P->State();
    }
    void cleanup()
    {
        Run.Close();
        W = nullptr;
        P = nullptr;
        S = nullptr;
    }

    // The window keeps its designed size, and what it shows a player can see whole: no
    // control overlaps another or leaves the window, every grid shows all its rows and
    // columns with nothing to scroll, and no text is cut off.
    void theWindowShowsEveryControlWhole()
    {
        QWidget* client = W->centralWidget();
        QCOMPARE(client->size(), QSize(602, 420));
        QVERIFY(W->rect().contains(client->geometry()));
        // Labels, the player box, three grids, five dice and four buttons, each whole and apart.
        QVERIFY(client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() >= 17);
        VERIFY_LAID_OUT(client);

        // Every cell whole, and its text inside it: the text starts two pixels in (or is
        // centred) and one pixel down.
        const auto cellsWhole = [&] {
            for (ScoreGrid* g : {W->UpperScores, W->LowerScores, W->TotalScores}) {
                const QString grid = g->accessibleName();
                QVERIFY2(!g->horizontalScrollBar()->isVisible() && !g->verticalScrollBar()->isVisible(),
                         qPrintable(grid));
                QVERIFY2(g->horizontalScrollBar()->maximum() == 0 && g->verticalScrollBar()->maximum() == 0,
                         qPrintable(grid));
                QCOMPARE(g->columnCount(), 7);   // the labels and six games
                QFont italic = g->font();
                italic.setItalic(true);
                const QFontMetrics fm(g->font()), fmItalic(italic);
                for (int r = 0; r < g->rowCount(); ++r)
                    for (int c = 0; c < g->columnCount(); ++c) {
                        const QRect cell = g->visualRect(g->model()->index(r, c));
                        const QString text = W->CellText(g, c, r);
                        const QString where = QString("%1 row %2 column %3 \"%4\"").arg(grid).arg(r).arg(c).arg(text);
                        QVERIFY2(g->viewport()->rect().contains(cell), qPrintable(where));
                        QVERIFY2(std::max(fm.horizontalAdvance(text), fmItalic.horizontalAdvance(text)) + 4 <= cell.width(),
                                 qPrintable(where));
                        QVERIFY2(1 + fm.height() <= cell.height(), qPrintable(where));
                    }
            }
        };
        cellsWhole();
        if (QTest::currentTestFailed())
            return;
        // The first column holds the labels, the game numbers head the six others.
        QCOMPARE(W->CellText(W->UpperScores, 0, 0), QString());
        for (int game = 1; game <= 6; ++game)
            QCOMPARE(W->CellText(W->UpperScores, game, 0), QString::number(game));

        for (QToolButton* b : {W->RollButton, W->ScoreButton, W->PossibleButton, W->UndoButton}) {
            // The caption under the picture, whole.
            QVERIFY2(b->sizeHint().height() <= b->height(), qPrintable(b->text()));
            QVERIFY(!b->isEnabled());
        }
        QCOMPARE(W->RollButton->text(), QString("&Roll Dice"));

        // The widest figures a series can show: six games at the top of every line, with
        // a four-figure Quinrol bonus.
        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(6);
        for (ScoreSheet& sheet : S->Players()[1].Player->Sheets) {
            sheet.Entries = {5, 10, 15, 20, 25, 30, 30, 30, 25, 30, 40, 50, 30};
            sheet.QuinrolBonus = 1200;
        }
        GameStateSetup::SetGame(*S, 6);   // the last game in play: every column shows its figures
        W->GridsChanged();
        QCOMPARE(W->CellText(W->TotalScores, 6, 2), QString("1575"));
        cellsWhole();
    }

    // A scoring line is one row wherever the sheet is shown: on the board the row
    // labelled with its name is the one a double-click there enters, and it shows the
    // entry; the Score dialog's entry of that name enters the same line; the printed
    // sheet shows the entry in its row of that name. Each roll scores the line with
    // points that tell it from the lines it could be mistaken for.
    void aLineIsOneRowOnTheBoardInTheScoreDialogAndOnPaper_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<QString>("points");
        QTest::newRow("Aces") << "Aces" << QList<int>{1, 1, 1, 1, 2} << "4";
        QTest::newRow("Twos") << "Twos" << QList<int>{2, 2, 2, 2, 5} << "8";
        QTest::newRow("Threes") << "Threes" << QList<int>{3, 3, 3, 5, 5} << "9";
        QTest::newRow("Fours") << "Fours" << QList<int>{4, 4, 1, 2, 6} << "8";
        QTest::newRow("Fives") << "Fives" << QList<int>{3, 3, 3, 5, 5} << "10";
        QTest::newRow("Sixes") << "Sixes" << QList<int>{2, 3, 4, 5, 6} << "6";
        QTest::newRow("3 Of A Kind") << "3 Of A Kind" << QList<int>{6, 6, 6, 5, 1} << "24";
        QTest::newRow("4 Of A Kind") << "4 Of A Kind" << QList<int>{5, 5, 5, 5, 2} << "22";
        QTest::newRow("Full House") << "Full House" << QList<int>{3, 3, 3, 5, 5} << "25";
        QTest::newRow("Small Straight") << "Small Straight" << QList<int>{1, 2, 3, 4, 6} << "30";
        QTest::newRow("Large Straight") << "Large Straight" << QList<int>{2, 3, 4, 5, 6} << "40";
        QTest::newRow("Quinrol") << "Quinrol" << QList<int>{4, 4, 4, 4, 4} << "50";
        QTest::newRow("Chance") << "Chance" << QList<int>{1, 2, 3, 4, 6} << "16";
    }
    void aLineIsOneRowOnTheBoardInTheScoreDialogAndOnPaper()
    {
        QFETCH(QString, line);
        QFETCH(QList<int>, dice);
        QFETCH(QString, points);
        // The roll and the pause after the entry run from a clock the test turns, so
        // the entry stays open to Undo while the test looks.
        auto clock = std::make_unique<ManualClock>();
        ManualClock& time = *clock;
        P->UseClock(std::move(clock));
        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(1);
        ScriptedDice rolls;
        rolls.Then(std::vector<int16>(dice.begin(), dice.end()));
        S->UseDice(&rolls);
        const auto ownDice = qScopeGuard([&] { S->UseDice(nullptr); });
        QTest::mouseClick(W->RollButton, Qt::LeftButton);
        for (int frames = 0; S->PendingCall() != TimedOp::None && frames < 500; ++frames)
            time.Advance();
        QVERIFY(W->ScoreButton->isEnabled());

        // Game 1 as the board shows it, row by row: label and entry.
        const auto board = [&] {
            QList<std::pair<QString, QString>> rows;
            for (ScoreGrid* g : {W->UpperScores, W->LowerScores, W->TotalScores})
                for (int r = g->HeadingRows(); r < g->rowCount(); ++r)
                    rows << std::pair(W->CellText(g, 0, r), W->CellText(g, 1, r));
            return rows;
        };
        ScoreGrid* grid = nullptr;
        int row = -1;
        for (ScoreGrid* g : {W->UpperScores, W->LowerScores, W->TotalScores})
            for (int r = g->HeadingRows(); r < g->rowCount(); ++r)
                if (W->CellText(g, 0, r) == line) {
                    QVERIFY2(!grid, "the line has one row");
                    grid = g;
                    row = r;
                }
        QVERIFY(grid);
        // Entered on the board or through the dialog, the entry is in that row, and
        // beside it only totals change.
        const auto enteredThere = [&](const QList<std::pair<QString, QString>>& before) {
            const auto after = board();
            QCOMPARE(after.size(), before.size());
            for (qsizetype i = 0; i < after.size(); ++i) {
                const QString& label = after[i].first;
                if (label == line)
                    QCOMPARE(after[i].second, points);
                else if (!label.endsWith("Total"))
                    QVERIFY2(after[i].second == before[i].second, qPrintable(label + ": " + after[i].second));
            }
        };
        const auto empty = board();
        DoubleClickCell(grid, row, 1);
        enteredThere(empty);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(CellSaid(grid, row, 1), line + ", game 1: " + points + " (last entry)");

        // On paper: the texts on the height of the row's label, left to right, are the
        // label and the six games.
        RecordingCanvas page;
        P->Report().DrawPage(*S, 1, page, 1.0, false);
        std::vector<RecordingCanvas::Text> printed;
        for (const RecordingCanvas::Text& t : page.Texts)
            if (t.Value == line)
                printed.push_back(t);
        QCOMPARE(printed.size(), size_t(1));
        const RecordingCanvas::Text label = printed.front();
        printed.clear();
        for (const RecordingCanvas::Text& t : page.Texts)
            if (t.Y == label.Y && t.X > label.X && !t.Value.isEmpty())
                printed.push_back(t);
        QCOMPARE(printed.size(), size_t(1));   // game 1 alone has an entry
        QCOMPARE(printed.front().Value, points);

        // The Score dialog's entry of the same name enters the same line.
        QTest::mouseClick(W->UndoButton, Qt::LeftButton);
        QCOMPARE(board(), empty);
        bool listed = false;
        WhenOpen<TScoreForm>([&](TScoreForm* d) {
            const QList<QListWidgetItem*> found = d->ScoringList->findItems(line, Qt::MatchExactly);
            listed = found.size() == 1;
            if (!listed) {
                d->reject();
                return;
            }
            const QPoint at = d->ScoringList->visualItemRect(found.front()).center();
            QTest::mouseClick(d->ScoringList->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(d->ScoringList->viewport(), Qt::LeftButton, {}, at);
        });
        QTest::mouseClick(W->ScoreButton, Qt::LeftButton);
        QVERIFY(listed);
        enteredThere(empty);
    }

    // The board grows with the window in its designed proportions: at one and a half and
    // twice the design every control is whole and apart with its text inside it, the
    // grids hold all their cells with nothing to scroll, and the dice, their pictures,
    // the buttons' pictures and the fonts grow alike.
    void theBoardGrowsWithTheWindow_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void theBoardGrowsWithTheWindow()
    {
        QFETCH(double, scale);
        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(6);
        QTest::mouseClick(W->RollButton, Qt::LeftButton);
        QVERIFY(RollEnded());
        QWidget* client = W->centralWidget();
        const QSize design(602, 420);
        const auto scaled = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
        W->resize(W->size() - client->size() + design * scale);
        QTRY_COMPARE(client->size(), design * scale);
        VERIFY_LAID_OUT(client);
        for (ScoreGrid* g : {W->UpperScores, W->LowerScores, W->TotalScores}) {
            QVERIFY(!g->horizontalScrollBar()->isVisible() && !g->verticalScrollBar()->isVisible());
            QVERIFY2(std::abs(g->width() - scaled(404)) <= 8, qPrintable(g->accessibleName()));
            const QFontMetrics fm(g->font());
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c) {
                    const QRect cell = g->visualRect(g->model()->index(r, c));
                    QVERIFY(g->viewport()->rect().contains(cell));
                    QVERIFY(fm.horizontalAdvance(W->CellText(g, c, r)) + 4 <= cell.width());
                    QVERIFY(1 + fm.height() <= cell.height());
                }
        }
        QCOMPARE(W->PlayerMessage->font().pixelSize(), static_cast<int>(11 * scale));
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(W->Panels[i]->size(), QSize(scaled(72), scaled(72)));
            QVERIFY(W->DicePictures[i]->isVisible());
            QCOMPARE(W->DicePictures[i]->Picture->deviceIndependentSize().toSize(), W->DicePictures[i]->size());
        }
        for (QToolButton* b : {W->RollButton, W->ScoreButton, W->PossibleButton, W->UndoButton}) {
            QCOMPARE(b->iconSize(), QSize(scaled(24), scaled(24)));
            QVERIFY2(b->sizeHint().height() <= b->height(), qPrintable(b->text()));
        }

        // Maximised, the board fills the height it is given and stays whole.
        W->showMaximized();
        QTRY_VERIFY(W->isMaximized());
        VERIFY_LAID_OUT(client);
        // Never smaller than the design.
        W->showNormal();
        W->resize(300, 200);
        QTRY_COMPARE(client->size(), design);
        VERIFY_LAID_OUT(client);
    }

    // With a text size half as large again as the design's (a desktop's larger font),
    // every window grows with it: no text is cut, no control leaves its window or lies
    // over another, in the board and in each dialog.
    void aLargerFontLeavesNoTextCut()
    {
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        QFont larger = before;
        larger.setPixelSize(17);
        QApplication::setFont(larger);
        Run.Close();
        Run.Make(QStringLiteral(QUINROL_RUNTIME_DIR "/"), Dir.path() + "/");
        W = Run.Main();
        W->show();
        QVERIFY(QTest::qWaitForWindowExposed(W));
        QVERIFY(W->centralWidget()->width() >= 602 * 17 / 11);
        const QStringList faults = ui_test::EveryWindowLayoutFaults(W);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        P = &Run.Program();
        S = &P->State();
    }

    // With every text 40% longer (as German and French run longer than English), each
    // dialog grows to hold it: no text is cut, no control leaves its window or its frame
    // or lies over another, nor in the print preview's row of buttons. The scoring list
    // of the Score dialog takes its longest entry.
    void longerTextsLeaveNoTextCut()
    {
        ui_test::LongerTexts longer;
        QApplication::installTranslator(&longer);
        const auto restore = qScopeGuard([&] { QApplication::removeTranslator(&longer); });
        Run.Close();
        Run.Make(QStringLiteral(QUINROL_RUNTIME_DIR "/"), Dir.path() + "/");
        W = Run.Main();
        P = &Run.Program();
        S = &P->State();
        W->show();
        QVERIFY(QTest::qWaitForWindowExposed(W));
        QCOMPARE(W->OptionsForm()->OKButton->text(), QString("OKOKOKOK"));   // the texts are the longer ones
        QStringList faults;
        for (QWidget* d : std::initializer_list<QWidget*>{W->PlayersForm(), W->NewGameForm(), W->ScoreForm(),
                                                           W->ProbTestForm(), W->OptionsForm(), W->AboutBox()}) {
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d));
            W->NewGameForm()->PairButton->show();   // offered only while nobody is in the list
            faults << ui_test::WindowLayoutFaults(d);
            d->hide();
        }
        // The row of the print preview's zoom and buttons, at the width it asks for.
        QFrame* tools = W->PreviewForm()->TopPanel;
        tools->resize(tools->sizeHint());
        tools->layout()->activate();
        for (const QString& f : ui_test::LayoutFaults(tools))
            faults << "TopPanel: " + f;
        const std::vector<Message> entries{PlainText("Aces (3)"), PlainText("Large Straight (40, joker + 100 bonus)"),
                                          PlainText("Chance (21)")};
        bool wide = false;
        WhenOpen<TScoreForm>([&](TScoreForm* d) {
            wide = !d->ScoringList->horizontalScrollBar()->isVisible() && d->ScoringList->count() == 3;
            faults << ui_test::WindowLayoutFaults(d);
            d->reject();
        });
        W->ScoreForm()->Run(entries, {});
        QVERIFY(wide);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // A window moved or resized comes back at that size and place when the program
    // starts again; the options file is never written for it.
    void sizeAndPlaceComeBackAfterARestart()
    {
        const QString data = Dir.path() + "/";
        QVERIFY(!QFile::exists(Dir.filePath("Windows.dat")));
        const QRect left(QPoint(40, 30), QSize(903, 630) + W->size() - W->centralWidget()->size());
        W->setGeometry(left);
        QTRY_COMPARE(W->geometry(), left);
        W->close();
        Run.Close();
        QVERIFY(QFile::exists(Dir.filePath("Windows.dat")));
        QVERIFY(!QFile::exists(Dir.filePath("Options.dat")));
        const auto reopen = [&] {
            Run.Make(QStringLiteral(QUINROL_RUNTIME_DIR "/"), data);
            W = Run.Main();
            W->show();
            return QTest::qWaitForWindowExposed(W);
        };
        QVERIFY(reopen());
        QCOMPARE(W->geometry(), left);
        QCOMPARE(W->centralWidget()->size(), QSize(903, 630));
        // Maximised, it comes back maximised, and at its size before when restored.
        W->showMaximized();
        QTRY_VERIFY(W->isMaximized());
        W->close();
        Run.Close();
        QVERIFY(reopen());
        QTRY_VERIFY(W->isMaximized());
        W->showNormal();
        QTRY_COMPARE(W->geometry(), left);
        P = &Run.Program();
        S = &P->State();
    }

    // The first start with nobody in the player list: the board says where to begin,
    // New Game offers a person against the computer in one step, and Enter starts the
    // series with them.
    void theFirstStartLeadsToAGame()
    {
        QCOMPARE(P->Roster().PlayerCount(), int16(0));
        QCOMPARE(W->PlayerMessage->text(), QString("To play: Game > New Game..."));
        bool offered = false, gone = false;
        QStringList layoutFaults, paired;
        WhenOpen<TNewGameForm>([&](TNewGameForm* d) {
            offered = d->PairButton->isVisible() && d->PairButton->hasFocus() && d->OkButton->isDefault();
            layoutFaults = ui_test::LayoutFaults(d);
            QTest::keyClick(d->PairButton, Qt::Key_Space);
            paired = ui_test::Entries(d->ActivePlayers);
            gone = !d->PairButton->isVisible();
            d->ActivePlayers->setFocus();
            QTest::keyClick(d->ActivePlayers, Qt::Key_Return);   // OK is the default button
            if (d->isVisible())
                d->reject();
        });
        QTest::keyClick(W, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(offered);
        QVERIFY2(layoutFaults.isEmpty(), qPrintable(layoutFaults.join("; ")));
        paired.sort();
        QCOMPARE(paired, (QStringList{"Computer (C)", TNewGameForm::PersonName()}));
        QVERIFY(gone);
        QCOMPARE(S->NumberOfPlayers(), int16(2));
        QCOMPARE(W->PlayerList->count(), 2);
        QVERIFY(W->PlayerMessage->text() != "To play: Game > New Game...");
        QTRY_VERIFY(W->RollButton->isEnabled() || S->Game() == 1);
        // The player editor is also a menu command of its own; the pair is offered
        // only while the list is empty.
        QCOMPARE(W->EditPlayersItem->text(), QString("&Edit Players..."));
        bool edited = false;
        WhenOpen<TPlayersForm>([&](TPlayersForm* d) {
            edited = d->PlayerList->count() == 2;
            d->reject();
        });
        W->EditPlayersItem->trigger();
        QVERIFY(edited);
    }

    // A window-places file edited by hand into nonsense: the windows come up as if
    // there were none, nothing is said, and the next place kept replaces the nonsense.
    void aDamagedWindowPlacesFileIsLeftForFirstSizes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("not base64") << QByteArray("[Main]\nGeometry=not a geometry!\n");
        QTest::newRow("base64 of nonsense") << QByteArray("[Main]\nGeometry=AAAAAAAAAAAAAAAA\n");
        QTest::newRow("no section") << QByteArray("Geometry=\x01\x02\n\x00\xff");
    }
    void aDamagedWindowPlacesFileIsLeftForFirstSizes()
    {
        QFETCH(QByteArray, file);
        Run.Close();
        const QString places = Dir.filePath("Windows.dat");
        {
            QFile f(places);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
        }
        const auto reopen = [&] {
            Run.Make(QStringLiteral(QUINROL_RUNTIME_DIR "/"), Dir.path() + "/");
            W = Run.Main();
            W->show();
            return QTest::qWaitForWindowExposed(W);
        };
        ui_test::BoxAnswer box(QMessageBox::Ok);
        QVERIFY(reopen());
        QCOMPARE(W->centralWidget()->size(), QSize(602, 420));
        QVERIFY(!box.Seen());
        const QRect left(QPoint(30, 20), W->size() + QSize(100, 70));
        W->setGeometry(left);
        QTRY_COMPARE(W->geometry(), left);
        W->close();
        Run.Close();
        QVERIFY(reopen());
        QCOMPARE(W->geometry(), left);
        P = &Run.Program();
        S = &P->State();
    }

    // Before any series: only what needs no game is offered, and the board is empty.
    void commandsAtStart()
    {
        QCOMPARE(W->windowTitle(), QString("Quinrol"));
        QVERIFY(!W->SaveGameItem->isEnabled());
        QVERIFY(!W->PrintItem->isEnabled());
        QVERIFY(!W->StatsItem->isEnabled());   // no players yet
        QVERIFY(!W->HintItem->isEnabled() && !W->ReviewItem->isEnabled());
        QVERIFY(W->NewGameItem->isEnabled() && W->LoadSavedGameItem->isEnabled() && W->SummaryItem->isEnabled());
        QStringList menus;
        for (QAction* a : W->menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{"&Game", "Pla&yers", "&Coach", "Spea&k", "&Help"}));
        QVERIFY(!W->TopBevel->isVisible());
        QCOMPARE(W->PlayerMessage->text(), QString("To play: Game > New Game..."));
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!W->DicePictures[i]->isVisible());
        for (ScoreGrid* g : {W->UpperScores, W->LowerScores, W->TotalScores})
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 1; c < g->columnCount(); ++c)
                    if (r >= g->HeadingRows())
                        QVERIFY(W->CellText(g, c, r).isEmpty());
    }

    // A letter that two items of one menu share only moves between them, so the
    // keyboard could reach neither at one press (Player Statistics and High Scores
    // once both took S).
    void eachItemOfAMenuHasAnAccessKeyOfItsOwn()
    {
        const QStringList clashes = ui_test::AccessKeyClashes(W->menuBar());
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("; ")));
    }

    void helpOpensAtTheContextOfTheWindow()
    {
        THelpForm* help = W->HelpForm();
        QVERIFY(help->PageOf(20) != help->PageOf(1));
        W->HelpItem->trigger();
        QVERIFY(help->isVisible());
        QCOMPARE(help->Browser->source().fileName(), help->PageOf(1));
        QVERIFY(help->Browser->toPlainText().contains("Quinrol"));
        help->close();
        // F1 is the shortcut of Help Topics in the main window...
        Key(W, Qt::Key_F1);
        QVERIFY(help->isVisible());
        QCOMPARE(help->Browser->source().fileName(), help->PageOf(1));
        help->close();
        // ...and in an open menu the help of the highlighted item.
        QMenu* game = W->menuBar()->actions().first()->menu();
        game->popup(W->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(game));
        game->setActiveAction(W->SummaryItem);
        QTest::keyClick(game, Qt::Key_F1);
        QVERIFY(!game->isVisible());
        QVERIFY(help->isVisible());
        QCOMPARE(help->Browser->source().fileName(), help->PageOf(1019));
        help->close();
        // F1 inside a modal dialog: the help opens at its page and is not blocked by it.
        WhenOpen<TNewGameForm>([help](TNewGameForm* d) {
            QTest::keyClick(d, Qt::Key_F1);
            QCOMPARE(help->Browser->source().fileName(), help->PageOf(22));
            QVERIFY(help->isVisible());
            QCOMPARE(help->parentWidget(), static_cast<QWidget*>(d));
            d->reject();
        });
        W->NewGameItem->trigger();
    }

    void errorFromTheTimerShowsTheBoxAndTheWindowGoesOn()
    {
        P->Roster().AddPlayer("Robo (C)", true);
        // A sheet with no empty line: the computer cannot enter its roll.
        WhenOpen<TNewGameForm>([](TNewGameForm* d) {
            DoubleClickRow(d->InactivePlayers, 0);
            QTest::mouseClick(d->OkButton, Qt::LeftButton);
        });
        P->Flags().TestMode = true;
        W->NewGameItem->trigger();
        QCOMPARE(S->NumberOfPlayers(), int16(1));
        S->Players()[1].Player->Sheets[1].Entries.fill(0);
        BoxAnswer box(QMessageBox::Ok);
        QVERIFY(QTest::qWaitFor([&] { return box.Seen(); }, 5000));
        QCOMPARE(box.Text(), QString("Unable to score roll."));
        QCOMPARE(box.Title(), QString("Quinrol"));
        QCOMPARE(box.Icon(), QMessageBox::Critical);
        QVERIFY(W->isVisible());
        // The window is still usable: a new game can be set up (after declining to save).
        BoxAnswer no(QMessageBox::No);
        WhenOpen<TNewGameForm>([](TNewGameForm* d) { d->reject(); });
        W->NewGameItem->trigger();
        QVERIFY(no.Seen());
        QCOMPARE(S->NumberOfPlayers(), int16(0));
    }

    // The table is built in the background on the first roll, the window going on,
    // saved beside Players.dat; the player moves by it to the end of the game, which
    // counts in its statistics.
    void aPerfectComputerPlayerPlaysAWholeGame()
    {
        QFile::remove(Dir.filePath(TCoachTable::CacheFileName()));
        P->Roster().AddPlayer("Deep (C)", true, ComputerLevel::Perfect);
        P->Flags().TestMode = true;
        StartThroughDialog(1);
        QCOMPARE(S->NumberOfPlayers(), int16(1));
        TPlayerData* p = S->Players()[1].Player;
        QVERIFY(p->Level == ComputerLevel::Perfect);
        QVERIFY(QTest::qWaitFor([&] { return P->Coach().Busy() || P->Coach().Table(); }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return P->Coach().Table() != nullptr; }, 120000));
        QVERIFY(QFile::exists(Dir.filePath(TCoachTable::CacheFileName())));
        QVERIFY(QTest::qWaitFor([&] { return p->Games == 1; }, 120000));
        QCOMPARE(S->Game(), int16(2));
        for (int16 e : p->Sheets[1].Entries)
            QVERIFY(e != EmptyEntry);
        QCOMPARE(W->CellText(W->TotalScores, 1, 2), QString::number(p->GameTotal(1)));   // Grand Total of game 1
        QCOMPARE(int(p->TotalGameScores), int(p->GameTotal(1)));
    }

    // The end of the program in the middle of things: the windows go first, then the
    // program object, which stops the game's delayed call and waits for the table's
    // build before its data goes. Nothing left behind may run on what is gone (the
    // sanitizer build catches a use after free here).
    void endingWhileAComputerTurnOrATableBuildIsPending_data()
    {
        QTest::addColumn<bool>("perfect");
        QTest::newRow("a computer player's turn") << false;
        QTest::newRow("the perfect-play table being built") << true;
    }
    void endingWhileAComputerTurnOrATableBuildIsPending()
    {
        QFETCH(bool, perfect);
        const QString cache = Dir.filePath(TCoachTable::CacheFileName());
        QFile::remove(cache);
        P->Roster().AddPlayer(perfect ? "Deep (C)" : "Robo (C)", true, perfect ? ComputerLevel::Perfect : ComputerLevel::Rules);
        P->Flags().TestMode = true;
        StartThroughDialog(1);
        if (perfect)
            QVERIFY(QTest::qWaitFor([&] { return P->Coach().Busy(); }, 5000));
        else
            QVERIFY(QTest::qWaitFor([&] { return S->PendingCall() != TimedOp::None; }, 5000));
        W = nullptr;
        S = nullptr;
        P = nullptr;
        Run.Close();
        QTest::qWait(50);   // whatever was posted before the end is handled or dropped
        // The build was waited for, not cut off: it saved its table.
        QCOMPARE(QFile::exists(cache), perfect);
    }

    void keptDiceStayFramedThroughTheThirdRoll()
    {
        // Options: the selected dice are the ones kept.
        WhenOpen<TOptionsForm>([](TOptionsForm* d) {
            QTest::mouseClick(d->KeepButton, Qt::LeftButton);
            QTest::mouseClick(d->OKButton, Qt::LeftButton);
        });
        W->OptionsItem->trigger();
        QVERIFY(!P->Options().SelectReRollDice);
        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(1);
        const auto framed = [&] {
            QList<int> out;
            for (int i = 1; i <= 5; ++i)
                if (W->Selects[i]->isVisible())
                    out << i;
            return out;
        };
        // Dice 1, 3 and 4 come to rest on 6s, then on 4s; 2 and 5 are kept.
        ScriptedDice rolls;
        rolls.Then({1, 2, 3, 4, 5, 6, 6, 6, 4, 4, 4});
        S->UseDice(&rolls);
        const auto ownDice = qScopeGuard([&] { S->UseDice(nullptr); });
        QTest::mouseClick(W->RollButton, Qt::LeftButton);
        QVERIFY(RollEnded());
        QCOMPARE(framed(), QList<int>());
        QTest::mouseClick(W->DicePictures[2], Qt::LeftButton);
        QTest::mouseClick(W->DicePictures[5], Qt::LeftButton);
        QCOMPARE(framed(), (QList<int>{2, 5}));
        const int16 two = 2;
        const int16 five = 5;
        for (int roll = 2; roll <= 3; ++roll) {
            QTest::mouseClick(W->RollButton, Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return S->RollCount() == roll && S->PendingCall() == TimedOp::None; }, 5000));
            QVERIFY(W->ScoreButton->isEnabled());
            QCOMPARE(W->RollButton->isEnabled(), roll < 3);
            QCOMPARE(framed(), (QList<int>{2, 5}));
            QCOMPARE(S->Dice()[2].Face, two);
            QCOMPARE(S->Dice()[5].Face, five);
        }
        QVERIFY(!W->RollButton->isEnabled());
        // Chance of 4 2 4 4 5; the next turn starts with no die kept.
        DoubleClickCell(W->LowerScores, 6, 1);
        QCOMPARE(S->Players()[1].Player->Sheets[1].Entries[Chance], int16(19));
        QVERIFY(QTest::qWaitFor([&] { return S->Turn() == 2; }, 5000));
        QCOMPARE(framed(), QList<int>());
    }

    // A cache file that is not a table is never used: the table is built again and the
    // file replaced; the next start reads it instead of building.
    void aDamagedTableFileIsBuiltAgain()
    {
        const QString path = Dir.filePath(TCoachTable::CacheFileName());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(5000, 'x'));
        f.close();
        QSignalSpy ready(&P->Coach(), &TCoachTable::Ready);
        QCOMPARE(P->Coach().Request(), nullptr);
        QVERIFY(P->Coach().Busy());
        QVERIFY(ready.wait(120000));
        QVERIFY(P->Coach().Table());
        QCOMPARE(P->Coach().Request(), P->Coach().Table());
        QVERIFY(QFileInfo(path).size() > 5000);
        const auto saved = PerfectTable::Load(QFile::encodeName(path).toStdString());
        QVERIFY(saved);
        QCOMPARE(saved->ExpectedScore(), P->Coach().Table()->ExpectedScore());

        const QDateTime written = QFileInfo(path).lastModified();
        QTest::qWait(20);
        TCoachTable next(Dir.path() + "/");
        QSignalSpy nextReady(&next, &TCoachTable::Ready);
        next.Request();
        QVERIFY(nextReady.wait(120000));
        QCOMPARE(next.Table()->ExpectedScore(), saved->ExpectedScore());
        QCOMPARE(QFileInfo(path).lastModified(), written);   // read, not built and saved again
    }

    void aHumanTurnWithSelectionsPossibilitiesScoreAndUndo()
    {
        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(1);
        QCOMPARE(S->NumberOfPlayers(), int16(1));
        QCOMPARE(W->PlayerMessage->text(), QString("It's your turn"));
        QVERIFY(W->RollButton->isEnabled());
        QVERIFY(W->SaveGameItem->isEnabled() && W->PrintItem->isEnabled());
        // A die clicked before the first roll is ignored.
        QTest::mouseClick(W->DicePictures[1], Qt::LeftButton);
        QVERIFY(!S->Dice()[1].Selected);

        // 1 3 5 2 6, then dice 3 and 4 again: 1 3 1 1 6.
        ScriptedDice rolls;
        rolls.Then({1, 3, 5, 2, 6, 1, 1});
        S->UseDice(&rolls);
        const auto ownDice = qScopeGuard([&] { S->UseDice(nullptr); });
        QTest::mouseClick(W->RollButton, Qt::LeftButton);
        QVERIFY(!W->RollButton->isEnabled());
        QVERIFY(RollEnded());
        QCOMPARE(W->Roll->text(), QString("1"));
        for (int i = 1; i <= 5; ++i)
            QVERIFY(W->DicePictures[i]->isVisible());
        QVERIFY(!W->RollButton->isEnabled());   // Re-Roll with nothing selected
        QTest::mouseClick(W->DicePictures[3], Qt::LeftButton);
        Key(W, Qt::Key_4);
        QVERIFY(W->Selects[3]->isVisible() && W->Selects[4]->isVisible());
        QVERIFY(W->RollButton->isEnabled());
        Key(W, Qt::Key_R);
        QVERIFY(RollEnded());
        QCOMPARE(S->RollCount(), int16(2));
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(S->Dice()[i].Face, int16(QList<int>{1, 3, 1, 1, 6}[i - 1]));
        QVERIFY(!W->Selects[3]->isVisible());

        // Possible scores: italic texts on the empty lines of the current game.
        QTest::mouseClick(W->PossibleButton, Qt::LeftButton);
        QVERIFY(S->ShowPossible());
        QCOMPARE(W->CellText(W->LowerScores, 1, 6), QString("12"));

        // Score Chance through the Score dialog opened with the S key.
        WhenOpen<TScoreForm>([](TScoreForm* d) {
            QCOMPARE(d->ScoringList->count(), 13);
            QCOMPARE(d->ScoringList->item(12)->text(), QString("Chance"));
            d->ScoringList->setCurrentRow(12);
            QTest::mouseClick(d->ScoreButton, Qt::LeftButton);
        });
        Key(W, Qt::Key_S);
        QCOMPARE(S->Players()[1].Player->Sheets[1].Entries[Chance], int16(12));
        QVERIFY(W->UndoButton->isEnabled());
        QVERIFY(!W->ScoreButton->isEnabled() && !W->RollButton->isEnabled());
        QVERIFY(!S->ShowPossible());

        QTest::mouseClick(W->UndoButton, Qt::LeftButton);
        QCOMPARE(S->Players()[1].Player->Sheets[1].Entries[Chance], EmptyEntry);
        QVERIFY(W->ScoreButton->isEnabled() && W->RollButton->isEnabled() == false);

        // Score Aces by a double-click on its cell instead.
        DoubleClickCell(W->UpperScores, 1, 1);
        QCOMPARE(S->Players()[1].Player->Sheets[1].Entries[Aces], int16(3));
        QVERIFY(S->Undo().Valid);
        // The entry just made is the one highlighted cell on screen.
        const QImage grid = W->UpperScores->viewport()->grab().toImage();
        const QPalette& pal = W->UpperScores->palette();
        const QPoint aces = W->UpperScores->visualRect(W->UpperScores->model()->index(1, 1)).topLeft();
        const QPoint twos = W->UpperScores->visualRect(W->UpperScores->model()->index(2, 1)).topLeft();
        QCOMPARE(grid.pixelColor(aces + QPoint(1, 1)), pal.color(QPalette::Highlight));
        QCOMPARE(grid.pixelColor(twos + QPoint(1, 1)), pal.color(QPalette::Base));
        // After the pause the next turn starts with no dice.
        QVERIFY(QTest::qWaitFor([&] { return S->Turn() == 2; }, 5000));
        QVERIFY(!W->DicePictures[1]->isVisible());
        QVERIFY(W->RollButton->isEnabled());
        QVERIFY(!W->UndoButton->isEnabled());
    }

    void keysWithShiftCtrlOrAltDoNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("acts");
        QTest::newRow("1 selects die 1") << int(Qt::Key_1) << int(Qt::NoModifier) << true;
        QTest::newRow("P shows the possible scores") << int(Qt::Key_P) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+1") << int(Qt::Key_1) << int(Qt::ShiftModifier) << false;
        QTest::newRow("keypad 1") << int(Qt::Key_1) << int(Qt::KeypadModifier) << false;
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << int(Qt::ControlModifier) << false;
        QTest::newRow("Alt+P") << int(Qt::Key_P) << int(Qt::AltModifier) << false;
        QTest::newRow("Shift+S") << int(Qt::Key_S) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier) << false;
    }
    void keysWithShiftCtrlOrAltDoNothing()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(bool, acts);
        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(1);
        QTest::mouseClick(W->RollButton, Qt::LeftButton);
        QVERIFY(RollEnded());
        QTest::mouseClick(W->DicePictures[2], Qt::LeftButton);   // Roll Dice is enabled
        QVERIFY(W->RollButton->isEnabled());
        W->AskFileName = [](bool) { return QString(); };   // Ctrl+S is Save Game: cancelled
        bool scoreOpened = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<TScoreForm*>(QApplication::activeModalWidget()); d && d->isActiveWindow()) {
                scoreOpened = true;
                d->reject();
            }
        });
        closer.start(5);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : W, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(mods));
        const bool acted = S->Dice()[1].Selected || S->ShowPossible() || S->RollCount() != 1 || scoreOpened;
        QCOMPARE(acted, acts);
    }

    void shortcutsActOnlyWhileTheirItemIsEnabled_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("item");
        QTest::newRow("Ctrl+N New Game") << "Ctrl+N" << "&New Game...";
        QTest::newRow("Ctrl+O Load Saved Game") << "Ctrl+O" << "&Load Saved Game...";
        QTest::newRow("Ctrl+S Save Game") << "Ctrl+S" << "&Save Game...";
        QTest::newRow("Ctrl+P Print Score Sheets") << "Ctrl+P" << "&Print Score Sheets...";
        QTest::newRow("Ctrl+Q Exit") << "Ctrl+Q" << "E&xit";
        QTest::newRow("F1 Help Topics") << "F1" << "Help &Topics";
    }
    void shortcutsActOnlyWhileTheirItemIsEnabled()
    {
        QFETCH(QString, keys);
        QFETCH(QString, item);
        QAction* action = nullptr;
        for (QAction* menu : W->menuBar()->actions())
            for (QAction* a : menu->menu()->actions())
                if (a->text() == item)
                    action = a;
        QVERIFY(action);
        // Shown in the menu as the desktop shows shortcuts.
        QCOMPARE(action->shortcut(), QKeySequence(keys));
        QCOMPARE(action->shortcut().toString(QKeySequence::NativeText), keys);

        // What each command does that a person can see.
        QString askedFor;
        W->AskFileName = [&](bool save) {
            askedFor = save ? "save" : "load";
            return QString();
        };
        bool newGameOpened = false;
        const auto acted = [&] {
            return newGameOpened || !askedFor.isEmpty() || W->PreviewForm()->isVisible() || !W->isVisible() ||
                   W->HelpForm()->isVisible();
        };
        const auto press = [&] {
            QTimer closer;   // closes the New Game dialog that the shortcut opens
            connect(&closer, &QTimer::timeout, [&] {
                if (auto* d = qobject_cast<TNewGameForm*>(QApplication::activeModalWidget()); d && d->isActiveWindow()) {
                    newGameOpened = true;
                    d->reject();
                }
            });
            closer.start(5);
            QTest::keySequence(W, QKeySequence(keys));
            QTest::qWait(50);
        };

        // Disabled: Save Game and Print Score Sheets before a series, the others by hand.
        QVERIFY(!W->SaveGameItem->isEnabled() && !W->PrintItem->isEnabled());
        action->setEnabled(false);
        press();
        QVERIFY2(!acted(), "the shortcut of a disabled item acted");

        action->setEnabled(true);
        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(1);
        newGameOpened = false;
        QVERIFY(W->SaveGameItem->isEnabled() && W->PrintItem->isEnabled());
        W->activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == W; }));
        BoxAnswer keepPlaying(QMessageBox::No);   // New Game, Load and Exit ask to save first
        press();
        QVERIFY(acted());
        if (item == "Help &Topics")
            QCOMPARE(W->HelpForm()->Browser->source().fileName(), W->HelpForm()->PageOf(1));
        if (item == "&Save Game..." || item == "&Load Saved Game...")
            QCOMPARE(askedFor, QString(item == "&Save Game..." ? "save" : "load"));
    }

    // The Player box has the focus when a roll starts (the disabled Roll Dice button
    // hands it on). A game key there plays the game and leaves the box alone, even
    // when another player's name begins with it; the mouse, the arrows and Alt+A
    // still choose a player.
    void gameKeysLeaveThePlayerBoxAlone_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("other");
        QTest::newRow("R rolls") << int(Qt::Key_R) << "Robo (C)";
        QTest::newRow("S scores") << int(Qt::Key_S) << "Sue (C)";
        QTest::newRow("P possibilities") << int(Qt::Key_P) << "Pat (C)";
        QTest::newRow("U undo") << int(Qt::Key_U) << "Uma (C)";
        QTest::newRow("1 die 1") << int(Qt::Key_1) << "1st (C)";
        QTest::newRow("5 die 5") << int(Qt::Key_5) << "5th (C)";
    }
    void gameKeysLeaveThePlayerBoxAlone()
    {
        QFETCH(int, key);
        QFETCH(QString, other);
        P->Roster().AddPlayer("Ann", false);
        P->Roster().AddPlayer(other.toStdString(), true);
        P->Flags().TestMode = true;
        StartThroughDialog(1);
        W->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(W));
        // Through the roll for order to Ann's first roll of game 1.
        const auto annToRoll = [&] {
            return W->RollButton->isEnabled() && S->PlayerToMove() && S->PlayerToMove()->Name == "Ann";
        };
        while (S->Game() == 0) {
            QVERIFY(QTest::qWaitFor([&] { return S->Game() == 1 || W->RollButton->isEnabled(); }, 5000));
            if (S->Game() == 0)
                QTest::mouseClick(W->RollButton, Qt::LeftButton);
        }
        QVERIFY(QTest::qWaitFor(annToRoll, 10000));
        QTest::mouseClick(W->RollButton, Qt::LeftButton);
        QVERIFY(RollEnded());
        QVERIFY2(W->PlayerList->hasFocus(), "the disabled Roll Dice button left the focus elsewhere");
        QTest::mouseClick(W->DicePictures[2], Qt::LeftButton);   // Roll Dice enabled again
        const QString mover = W->PlayerList->currentText();
        QCOMPARE(mover, QString("Ann"));
        const int16 shown = S->ShownPlayer();

        // S opens the Score dialog: closed unanswered, once it is the active window as a
        // person meets it (closed before its activation arrives, the hidden dialog would
        // become the active window afterwards and take the main window's access keys).
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<TScoreForm*>(QApplication::activeModalWidget()); d && d->isActiveWindow())
                d->reject();
        });
        closer.start(5);
        QTest::keyClick(W->PlayerList, static_cast<Qt::Key>(key));
        QCOMPARE(W->PlayerList->currentText(), mover);
        QCOMPARE(S->ShownPlayer(), shown);
        if (key == Qt::Key_R) {
            QCOMPARE(S->RollCount(), int16(2));   // the key still rolled
            QVERIFY(RollEnded());
            QVERIFY(W->PlayerList->hasFocus());
            QTest::keyClick(W->PlayerList, Qt::Key_P);
            QVERIFY(S->ShowPossible());           // the mover's sheet shows the possible scores
            QCOMPARE(W->PlayerList->currentText(), mover);
        }
        if (key == Qt::Key_1)
            QVERIFY(S->Dice()[1].Selected);
        closer.stop();
        W->activateWindow();   // back from the Score dialog that S opened
        QVERIFY(QTest::qWaitForWindowActive(W));

        // Choosing by the arrows, with Alt+A and by the mouse still works.
        const bool otherBelow = shown == 1;
        QTest::keyClick(W->PlayerList, otherBelow ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(W->PlayerList->currentText(), other);
        QCOMPARE(S->ShownPlayer(), int16(otherBelow ? 2 : 1));
        W->RollButton->setFocus();
        QTest::keyClick(W, Qt::Key_A, Qt::AltModifier);
        QVERIFY(W->PlayerList->hasFocus());
        QTest::keyClick(W->PlayerList, otherBelow ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(W->PlayerList->currentText(), mover);
        W->PlayerList->showPopup();
        QAbstractItemView* view = W->PlayerList->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const int row = W->PlayerList->findText(other);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
        QVERIFY(QTest::qWaitFor([&] { return W->PlayerList->currentText() == other; }, 2000));
        QCOMPARE(S->ShownPlayer(), int16(row + 1));
    }

    // The grids played from the keyboard: Tab into the grid on the first empty line, the
    // arrows over every cell of the sheet for reading (on to the other grid), each cell
    // read alone with its line and game; Home and End back to the empty lines; Enter or
    // Space scores, only on an empty line of the column in play.
    void gridKeyboardMovesOverEmptyLinesAndScores()
    {
        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(2);
        ScoreSheet& sheet = S->Players()[1].Player->Sheets[1];
        sheet.Entries[Aces] = 3;
        sheet.Entries[Fours] = 8;
        sheet.Entries[Sixes] = 18;
        sheet.Entries[ThreeOfAKind] = 20;
        S->RefreshGrids();   // as after the entries the turns before would have made
        ScriptedDice rolls;
        rolls.Then({4, 4, 4, 4, 2});
        S->UseDice(&rolls);
        const auto ownDice = qScopeGuard([&] { S->UseDice(nullptr); });
        QTest::mouseClick(W->RollButton, Qt::LeftButton);
        QVERIFY(RollEnded());
        W->activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == W; }));
        W->PlayerList->setFocus();
        QTest::keyClick(W->PlayerList, Qt::Key_Tab);
        ScoreGrid* upper = W->UpperScores;
        ScoreGrid* lower = W->LowerScores;
        QVERIFY(upper->hasFocus());
        const auto at = [&] {
            ScoreGrid* g = upper->hasFocus() ? upper : lower->hasFocus() ? lower : nullptr;
            return g ? QString("%1 %2,%3").arg(g == upper ? "upper" : "lower").arg(g->currentRow()).arg(g->currentColumn())
                     : QString("elsewhere");
        };
        // What a screen reader reads of the focus: the cell alone, not a row of a table.
        const auto said = [&] {
            auto* g = static_cast<QWidget*>(QApplication::focusWidget());
            QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(g);
            QAccessibleInterface* cell = grid ? grid->focusChild() : nullptr;
            if (!cell || grid->tableInterface() || !cell->state().focused)
                return QString("<no focused cell>");
            return cell->text(QAccessible::Name);
        };
        // The first empty line of game 1: Twos.
        QCOMPARE(at(), QString("upper 2,1"));
        QCOMPARE(said(), QString("Twos, game 1: empty"));
        const QList<std::pair<Qt::Key, QString>> path{
            {Qt::Key_Up, "Aces, game 1: 3"},          {Qt::Key_Up, "Aces, game 1: 3"},   // the top
            {Qt::Key_Right, "Aces, game 2: empty"},   {Qt::Key_Left, "Aces, game 1: 3"},
            {Qt::Key_Left, "Aces, game 1: 3"},        // the labels are not cells
            {Qt::Key_Down, "Twos, game 1: empty"},    {Qt::Key_Down, "Threes, game 1: empty"},
            {Qt::Key_Down, "Fours, game 1: 8"},       {Qt::Key_Down, "Fives, game 1: empty"},
            {Qt::Key_Down, "Sixes, game 1: 18"},      {Qt::Key_Down, "Total, game 1: 29"},
            {Qt::Key_Down, "Bonus, game 1: 0"},       {Qt::Key_Down, "Upper Total, game 1: 29"},
            {Qt::Key_Down, "3 Of A Kind, game 1: 20"}, {Qt::Key_Up, "Upper Total, game 1: 29"}};
        for (const auto& [key, words] : path) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(said(), words);
        }
        QCOMPARE(at(), QString("upper 9,1"));
        // Enter on a total or a filled line enters nothing.
        const std::array<int16, 13> before = sheet.Entries;
        QTest::keyClick(upper, Qt::Key_Return);
        QTest::keyClick(upper, Qt::Key_Up);
        QTest::keyClick(upper, Qt::Key_Up);
        QTest::keyClick(upper, Qt::Key_Up);
        QCOMPARE(said(), QString("Sixes, game 1: 18"));
        QTest::keyClick(upper, Qt::Key_Space);
        QCOMPARE(sheet.Entries, before);
        QTest::keyClick(upper, Qt::Key_End);
        QCOMPARE(at(), QString("lower 6,1"));
        QTest::keyClick(lower, Qt::Key_Home);
        QCOMPARE(at(), QString("upper 2,1"));
        QTest::keyClick(upper, Qt::Key_Right);   // an empty line of a game not in play
        QTest::keyClick(upper, Qt::Key_Return);
        QCOMPARE(sheet.Entries, before);
        QTest::keyClick(upper, Qt::Key_Left);
        // The game's keys typed in the grid are not a search of its texts ("18" of Sixes).
        QTest::keyClick(upper, Qt::Key_1);
        QTest::keyClick(upper, Qt::Key_1);
        QCOMPARE(at(), QString("upper 2,1"));

        // The current cell is drawn where it is, and only while the grid has the focus.
        const auto marked = [&](ScoreGrid* g, int row) {
            const QImage image = g->viewport()->grab().toImage();
            const QRect r = g->visualRect(g->model()->index(row, 1));
            return image.pixelColor(r.left() + 1, r.center().y()) == g->palette().color(QPalette::Highlight);
        };
        QVERIFY(marked(upper, 2));
        QVERIFY(!marked(upper, 3));

        // Enter scores Twos as a double-click would, with the same undo.
        QTest::keyClick(upper, Qt::Key_Return);
        QCOMPARE(sheet.Entries[Twos], int16(2));
        QVERIFY(S->Undo().Valid && S->Undo().Line == Twos);
        QTest::keyClick(upper, Qt::Key_U);
        QCOMPARE(sheet.Entries[Twos], EmptyEntry);
        // So does the keypad's Enter (it once did nothing).
        QTest::keyClick(upper, Qt::Key_Home);
        QCOMPARE(at(), QString("upper 2,1"));
        QTest::keyClick(upper, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(sheet.Entries[Twos], int16(2));
        QTest::keyClick(upper, Qt::Key_U);
        QCOMPARE(sheet.Entries[Twos], EmptyEntry);
        // Space in the lower grid scores there.
        QTest::keyClick(upper, Qt::Key_End);
        for (int up = 0; up < 5; ++up)
            QTest::keyClick(lower, Qt::Key_Up);
        QCOMPARE(at(), QString("lower 1,1"));
        QTest::keyClick(lower, Qt::Key_Space);
        QCOMPARE(sheet.Entries[FourOfAKind], int16(18));
        QVERIFY(!marked(upper, 2));   // the focus is in the lower grid

        // Tab still moves on between the controls: the totals, the dice, then the one enabled button.
        QTest::keyClick(lower, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(W->TotalScores));
        QTest::keyClick(W->TotalScores, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), W->Panels[1]);
        for (int i = 1; i <= 5; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(W->UndoButton));
    }

    // The dice took no focus, so the keyboard's place could not be seen on them: Tab
    // reaches each die, read by its name and marked by a ring; Space chooses it as a
    // click does, Up and Down go to the die above or below.
    void theDiceTakeTheKeyboard()
    {
        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(1);
        QTest::mouseClick(W->RollButton, Qt::LeftButton);
        QVERIFY(RollEnded());
        W->activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == W; }));
        W->TotalScores->setFocus();
        QTest::keyClick(W->TotalScores, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), W->Panels[1]);
        QTest::keyClick(W->Panels[1], Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), W->Panels[2]);
        const auto ring = [&](int die) {
            const QImage seen = W->Panels[die]->grab().toImage();
            return seen.pixelColor(0, seen.height() / 2) == DieFocus::Colour(W->palette());
        };
        QVERIFY(ring(2));
        QVERIFY(!ring(1));
        QVERIFY(AccessibleName(W->Panels[2]).startsWith("Die 2: "));
        QVERIFY(!S->Dice()[2].Selected);
        QTest::keyClick(W->Panels[2], Qt::Key_Space);
        QVERIFY(S->Dice()[2].Selected);
        QVERIFY(AccessibleName(W->Panels[2]).endsWith(", to roll again"));
        QTest::keyClick(W->Panels[2], Qt::Key_Return);
        QVERIFY(!S->Dice()[2].Selected);
        QTest::keyClick(W->Panels[2], Qt::Key_Up);
        QTest::keyClick(W->Panels[1], Qt::Key_Up);   // the first die is the top
        QCOMPARE(QApplication::focusWidget(), W->Panels[1]);
        QTest::keyClick(W->Panels[1], Qt::Key_Space);
        QTest::keyClick(W->Panels[1], Qt::Key_R);    // the game's keys work there too
        QVERIFY(QTest::qWaitFor([&] { return S->RollCount() == 2; }));
        QVERIFY(RollEnded());
        QCOMPARE(S->RollCount(), int16(2));
    }

    void gridKeyboardRefusesWhatADoubleClickRefuses_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("a filled line chosen with the mouse") << "filled";
        QTest::newRow("before the first roll") << "no roll";
        QTest::newRow("another player's sheet") << "other sheet";
        QTest::newRow("after the entry of the turn") << "entered";
    }
    void gridKeyboardRefusesWhatADoubleClickRefuses()
    {
        QFETCH(QString, when);
        P->Roster().AddPlayer("Ann", false);
        P->Roster().AddPlayer("Bob", false);
        P->Flags().TestMode = true;
        StartThroughDialog(1);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(QTest::qWaitFor([&] { return W->RollButton->isEnabled(); }, 5000));
            QTest::mouseClick(W->RollButton, Qt::LeftButton);
        }
        QVERIFY(QTest::qWaitFor([&] { return S->Game() == 1 && W->RollButton->isEnabled(); }, 5000));
        ScoreSheet& sheet = S->Players()[S->CurrentPlayer()].Player->Sheets[1];
        sheet.Entries[Threes] = 9;
        P->Flags().TestMode = false;   // the entry's pause lasts while the test looks
        if (when != "no roll") {
            QTest::mouseClick(W->RollButton, Qt::LeftButton);
            QVERIFY(RollEnded());
        }
        W->activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == W; }));
        ScoreGrid* upper = W->UpperScores;
        upper->setFocus();
        if (when == "filled") {
            QTest::mouseClick(upper->viewport(), Qt::LeftButton, {}, upper->visualRect(upper->model()->index(3, 1)).center());
            QCOMPARE(upper->currentRow(), 3);
        } else if (when == "other sheet") {
            W->PlayerList->setFocus();
            QTest::keyClick(W->PlayerList, Qt::Key_Down);
            QCOMPARE(S->ShownPlayer(), int16(2));
            upper->setFocus();
        } else if (when == "entered") {
            QTest::keyClick(upper, Qt::Key_Return);
            QVERIFY(S->Undo().Valid);
            QTest::keyClick(upper, Qt::Key_Down);
        }
        const std::array<int16, 13> before = sheet.Entries;
        const std::array<int16, 13> otherBefore = S->Players()[3 - S->CurrentPlayer()].Player->Sheets[1].Entries;
        QTest::keyClick(upper, Qt::Key_Return);
        QTest::keyClick(upper, Qt::Key_Space);
        QCOMPARE(sheet.Entries, before);
        QCOMPARE(S->Players()[3 - S->CurrentPlayer()].Player->Sheets[1].Entries, otherBefore);
    }

    // What a screen reader finds: the dice by number, face and the meaning of their
    // selection, the cells as a table with label, game and value, the status line and
    // the roll count. (The events that announce changes need the desktop's
    // accessibility bus; the screen-reader test under Xvfb listens for them.)
    void screenReaderNamesFollowTheGame()
    {
        QCOMPARE(AccessibleName(W->Panels[3]), QString("Die 3: empty"));
        QCOMPARE(CellSaid(W->UpperScores, 0, 2), QString("Game 2"));
        QCOMPARE(CellSaid(W->UpperScores, 1, 0), QString("Aces"));
        QCOMPARE(CellSaid(W->UpperScores, 1, 1), QString("Aces, game 1: empty"));
        QCOMPARE(AccessibleName(W->UpperScores), QString("Upper section"));
        QCOMPARE(AccessibleName(W->RollButton), QString("Roll Dice"));
        QCOMPARE(AccessibleName(W->PlayerList), QString("Player:"));

        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(1);
        QCOMPARE(AccessibleName(W->PlayerMessage), QString("It's your turn"));
        // The Player box is read with its label and its value.
        QCOMPARE(AccessibleName(W->PlayerList), QString("Player:"));
        QCOMPARE(TextSaid(W->PlayerList), QString("Ann"));
        QCOMPARE(QAccessible::queryAccessibleInterface(W->PlayerList)->text(QAccessible::Value), QString("Ann"));
        ScriptedDice rolls;
        rolls.Then({1, 4, 5, 1, 6});
        S->UseDice(&rolls);
        const auto ownDice = qScopeGuard([&] { S->UseDice(nullptr); });
        QTest::mouseClick(W->RollButton, Qt::LeftButton);
        QCOMPARE(AccessibleName(W->Panels[2]), QString("Die 2: rolling"));
        QVERIFY(RollEnded());
        QCOMPARE(AccessibleName(W->Roll), QString("Roll: 1"));
        // Re-Roll: a die not selected stays, a selected one rolls again.
        QCOMPARE(AccessibleName(W->Panels[3]), QString("Die 3: five, kept"));
        QTest::mouseClick(W->DicePictures[3], Qt::LeftButton);
        QCOMPARE(AccessibleName(W->Panels[3]), QString("Die 3: five, to roll again"));
        QCOMPARE(AccessibleDescription(W->Panels[3]), QString("Die 3: five, to roll again"));
        // Keep: the same selected die is now one to keep.
        P->Options().SelectReRollDice = false;
        S->UpdateRollButton();
        QCOMPARE(AccessibleName(W->Panels[3]), QString("Die 3: five, kept"));
        QCOMPARE(AccessibleName(W->Panels[1]), QString("Die 1: one, to roll again"));
        QCOMPARE(AccessibleName(W->Panels[5]), QString("Die 5: six, to roll again"));
        P->Options().SelectReRollDice = true;

        // Possible scores in italics are read as possible.
        QTest::mouseClick(W->PossibleButton, Qt::LeftButton);
        QCOMPARE(CellSaid(W->LowerScores, 6, 1), QString("Chance, game 1: possible 17"));
        DoubleClickCell(W->UpperScores, 1, 1);
        QCOMPARE(CellSaid(W->UpperScores, 1, 1), QString("Aces, game 1: 2 (last entry)"));
        QCOMPARE(CellSaid(W->LowerScores, 6, 1), QString("Chance, game 1: empty"));
        QCOMPARE(CellSaid(W->UpperScores, 7, 1), QString("Total, game 1: 2"));
        QCOMPARE(CellSaid(W->TotalScores, 2, 2), QString("Grand Total, game 2: empty"));
        // After the entry nothing rolls again: the dice say only their faces.
        QCOMPARE(AccessibleName(W->Panels[3]), QString("Die 3: five"));
        QCOMPARE(AccessibleName(W->Panels[2]), QString("Die 2: four"));
        // The standings are read with the player and the heading.
        QCOMPARE(CellSaid(W->SummaryForm()->SeriesSummary, 1, 3), QString("Ann, Grand Total: 0"));
        QCOMPARE(CellSaid(W->SummaryForm()->SeriesSummary, 2, 3), QString("empty"));
    }

    // Every control a person can reach, in every window, is named for a screen reader
    // (the parts Qt builds inside its own controls aside).
    void everyControlHasAnAccessibleName()
    {
        // The windows are made on first use: every one of them is made here.
        for (QWidget* made : std::initializer_list<QWidget*>{
                 W->PlayersForm(), W->NewGameForm(), W->ScoreForm(), W->SummaryForm(), W->PreviewForm(),
                 W->ProbTestForm(), W->StatsForm(), W->HighScoresForm(), W->OptionsForm(), W->AboutBox(),
                 W->HelpForm(), W->CoachForm(), W->ReviewForm()})
            QVERIFY(made);
        QStringList unnamed;
        for (QWidget* window : QApplication::topLevelWidgets())
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (w->objectName().startsWith("qt_") || qobject_cast<QHeaderView*>(w))
                    continue;
                if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractItemView*>(w))
                    continue;
                if (AccessibleName(w).isEmpty())
                    unnamed << QString("%1 %2 %3").arg(window->metaObject()->className(), w->metaObject()->className(),
                                                       w->objectName());
            }
        QCOMPARE(unnamed, QStringList());
    }

    // With a dark palette every window takes its colours from it and stays readable:
    // light ink on dark ground in the grids, the status line, the summary and the
    // statistics; the page in the preview stays black on white, and so do the help
    // pages, which are paper documents with colours of their own.
    void aDarkPaletteKeepsEveryWindowReadable()
    {
        const QPalette before = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        const int dark = 80, readable = 120;
        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(1);
        S->Players()[1].Player->Sheets[1].Entries[Aces] = 3;
        S->RefreshGrids();
        QTest::mouseClick(W->RollButton, Qt::LeftButton);
        QVERIFY(RollEnded());

        const QImage grid = W->UpperScores->viewport()->grab().toImage();
        for (int col : {0, 1}) {
            const QRect cell = W->UpperScores->visualRect(W->UpperScores->model()->index(1, col)).adjusted(0, 0, -1, -1);
            const QImage patch = grid.copy(cell);
            QVERIFY2(Luma(patch.pixelColor(0, 0)) < dark, "a grid cell is not dark");
            QVERIFY2(InkContrast(patch) >= readable, qPrintable(QString("grid cell in column %1 unreadable").arg(col)));
        }
        const QImage status = W->PlayerMessage->grab().toImage();
        QVERIFY(Luma(status.pixelColor(0, 0)) < dark);
        QVERIFY(InkContrast(status) >= readable);
        for (int i : {1, 2}) {   // a die and its panel on the window's ground
            QImage panel = W->Panels[i]->grab().toImage();
            QVERIFY(Luma(panel.pixelColor(panel.width() / 2, 1)) < dark + 40);
        }

        P->Flags().TestMode = true;   // the standings open without blocking
        W->SummaryItem->trigger();
        TSummaryForm* summary = W->SummaryForm();
        QVERIFY(QTest::qWaitForWindowExposed(summary));
        QTableView* standings = summary->SeriesSummary;
        const QImage rows = standings->viewport()->grab().toImage();
        const QRect ann = standings->visualRect(standings->model()->index(1, 0)).adjusted(0, 0, -1, -1);
        QVERIFY(Luma(rows.copy(ann).pixelColor(0, 0)) < dark);
        QVERIFY(InkContrast(rows.copy(ann)) >= readable);
        summary->close();

        bool statsSeen = false;
        WhenOpen<TStatsForm>([&](TStatsForm* stats) {
            const QImage games = stats->Games->grab().toImage();
            statsSeen = Luma(games.pixelColor(0, 0)) < dark && InkContrast(games) >= readable;
            stats->reject();
        });
        W->StatsItem->trigger();
        QVERIFY2(statsSeen, "the statistics are not light on dark");

        W->PrintItem->trigger();
        TPreviewForm* preview = W->PreviewForm();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QWidget* around = preview->ScrollBox->viewport();
        QVERIFY(Luma(around->palette().color(around->backgroundRole())) < dark);
        const QImage page = preview->PreviewBox->grab().toImage();
        QCOMPARE(page.pixelColor(page.width() / 2, page.height() - 3), QColor(Qt::white));
        QVERIFY(InkContrast(page.copy(QRect(QPoint(2, 2), page.size() / 3))) >= 200);
        preview->close();

        W->ShowHelp(20);
        QTextBrowser* help = W->HelpForm()->Browser;
        QVERIFY(QTest::qWaitForWindowExposed(W->HelpForm()));
        const QImage text = help->viewport()->grab().toImage();
        QCOMPARE(text.pixelColor(1, 1), QColor(Qt::white));
        QVERIFY(InkContrast(text) >= 200);
        W->HelpForm()->close();
    }

    void scoreCellsAlignAndColourAsTheRulesSay_data()
    {
        QTest::addColumn<int>("grid");   // 0 upper, 1 lower
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<int>("background");   // QPalette::ColorRole
        QTest::addColumn<int>("align");        // 0 left + 2, 1 centred
        QTest::newRow("entry centred on white") << 0 << 1 << 3 << "25" << false << int(QPalette::Base) << 1;
        QTest::newRow("highlighted entry") << 1 << 2 << 2 << "25" << true << int(QPalette::Highlight) << 1;
        QTest::newRow("too wide: from the left") << 0 << 3 << 1 << "88888888888" << false << int(QPalette::Base) << 0;
        QTest::newRow("label column") << 1 << 0 << 3 << "Small Straight" << false << int(QPalette::Button) << 0;
        QTest::newRow("header row is fixed and centred") << 0 << 4 << 0 << "4" << false << int(QPalette::Button) << 1;
    }
    void scoreCellsAlignAndColourAsTheRulesSay()
    {
        QFETCH(int, grid);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(bool, highlight);
        QFETCH(int, background);
        QFETCH(int, align);
        ScoreGrid* g = grid == 0 ? W->UpperScores : W->LowerScores;
        const QRect cell(0, 0, col == 0 ? 83 : 52, 15);
        QImage image(cell.size(), QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        {
            QPainter p(&image);
            ScoreCellStyle style = g->CellStyle(col, row);   // as the grid paints the cell
            style.Highlight = highlight && !style.Fixed;
            PaintScoreCell(&p, cell, text, g->font(), g->palette(), style);
        }
        const QColor bg = g->palette().color(static_cast<QPalette::ColorRole>(background));
        // The whole cell, outline included, takes the background colour.
        QCOMPARE(image.pixelColor(0, 0), bg);
        QCOMPARE(image.pixelColor(cell.width() - 1, cell.height() - 1), bg);
        const auto [left, right] = InkColumns(image, bg);
        QVERIFY2(right >= left, "no text was drawn");
        QVERIFY(right < cell.width());
        if (align == 0) {
            QVERIFY2(left >= 2 && left <= 4, qPrintable(QString("text starts at %1").arg(left)));
        } else {
            const int middle = (left + right + 1) / 2;
            QVERIFY2(std::abs(middle - cell.width() / 2) <= 1, qPrintable(QString("text centred at %1").arg(middle)));
        }
    }

    // The standings carry the caption of the game in play however they are opened:
    // from the menu in test mode (where the turn cycle never shows them) and during
    // the first game.
    void theStandingsShowTheCaptionOfTheGameInPlay()
    {
        P->Roster().AddPlayer("Cy (C)", true);
        P->Roster().AddPlayer("Di (C)", true);
        P->Flags().TestMode = true;
        StartThroughDialog(1);
        TSummaryForm* summary = W->SummaryForm();
        QVERIFY(QTest::qWaitFor([&] { return S->Game() == 1; }, 5000));   // after the roll for order
        W->SummaryItem->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(summary));
        QCOMPARE(summary->windowTitle(), QString("Initial Order"));
        QTest::mouseClick(summary->OKButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return S->Game() == 2; }, 20000));   // the series is over
        W->SummaryItem->trigger();
        QCOMPARE(summary->windowTitle(), QString("Series Summary"));
        // Left open, the window takes the caption again when opened once more.
        GameStateSetup::SetSummaryCaption(*S, Message(MessageId::InitialOrder));
        W->SummaryItem->trigger();
        QCOMPARE(summary->windowTitle(), QString("Initial Order"));
        summary->hide();

        // Without test mode the menu shows the window modally, with the same caption.
        P->Flags().TestMode = false;
        summary->setWindowTitle("stale");
        QString shown;
        WhenOpen<TSummaryForm>([&](TSummaryForm* d) {
            shown = d->windowTitle();
            QTest::mouseClick(d->OKButton, Qt::LeftButton);
        });
        W->SummaryItem->trigger();
        QCOMPARE(shown, QString("Initial Order"));
    }

    void twoPeoplePlayAWholeGameToTheWinner()
    {
        P->Roster().AddPlayer("Ann", false);
        P->Roster().AddPlayer("Bob", false);
        P->Flags().TestMode = true;
        StartThroughDialog(1);
        QCOMPARE(S->NumberOfPlayers(), int16(2));
        QCOMPARE(W->PlayerMessage->text(), QString("It's your turn to roll for order"));
        QVERIFY(!W->SaveGameItem->isEnabled());
        for (int i = 0; i < 2; ++i) {
            QVERIFY(QTest::qWaitFor([&] { return W->RollButton->isEnabled(); }, 5000));
            QTest::mouseClick(W->RollButton, Qt::LeftButton);
        }
        QVERIFY(QTest::qWaitFor([&] { return S->Game() == 1; }, 5000));
        QVERIFY(W->SaveGameItem->isEnabled());
        for (int turn = 0; turn < 26; ++turn) {
            QVERIFY(QTest::qWaitFor([&] { return W->RollButton->isEnabled(); }, 5000));
            QTest::mouseClick(W->RollButton, Qt::LeftButton);
            QVERIFY(RollEnded());
            const ScoreSheet& sheet = S->Players()[S->CurrentPlayer()].Player->Sheets[1];
            int line = 0;
            while (sheet.Entries[line] != EmptyEntry)
                ++line;
            if (line <= 5)
                DoubleClickCell(W->UpperScores, line + 1, 1);
            else
                DoubleClickCell(W->LowerScores, line - 6, 1);
            QVERIFY(S->Undo().Valid);
        }
        QVERIFY(QTest::qWaitFor([&] { return S->Game() == 2; }, 5000));
        QVERIFY(W->PlayerMessage->text().startsWith("The winner is "));
        QCOMPARE(W->PlayerMessage->text(), "The winner is " + QString::fromStdString(S->Players()[1].Player->Name));
        QVERIFY(!W->RollButton->isEnabled());
        QVERIFY(!W->SaveGameItem->isEnabled());
        // Both games were recorded in the player file.
        QCOMPARE(P->Roster().FindPlayer("Ann", false)->Games, int16(1));
        QCOMPARE(P->Roster().FindPlayer("Bob", false)->Games, int16(1));
    }

    void aComputerPlayerTakesItsTurnAlone()
    {
        auto clock = std::make_unique<ManualClock>();
        ManualClock& time = *clock;
        P->UseClock(std::move(clock));
        P->Roster().AddPlayer("Cy (C)", true);
        StartThroughDialog(1);
        // Rolls, pauses and the entry all run from the program's clock, and only from it.
        QVERIFY(time.Armed);
        const TimedOp pending = S->PendingCall();
        QCoreApplication::processEvents();
        QCOMPARE(S->PendingCall(), pending);
        QCOMPARE(S->Turn(), int16(1));
        int calls = 0;
        while (S->Turn() == 1 && calls < 500 && time.Advance())
            ++calls;
        QCOMPARE(S->Turn(), int16(2));
        // The computer's pauses at the Normal pace: at least one after its roll and the
        // one after its entry.
        QVERIFY2(time.Elapsed >= 1000 + 2000, qPrintable(QString::number(time.Elapsed)));
        int filled = 0;
        for (int16 e : S->Players()[1].Player->Sheets[1].Entries)
            filled += e != EmptyEntry;
        QCOMPARE(filled, 1);
        QVERIFY(!W->UndoButton->isEnabled());
        QVERIFY(!W->RollButton->isEnabled());
        // The window shows the entry in the column of the game.
        int shown = 0;
        for (const auto& [grid, kind] : {std::pair{W->UpperScores, SheetGrid::Upper}, std::pair{W->LowerScores, SheetGrid::Lower}})
            for (int r = 0; r < grid->rowCount(); ++r)
                shown += LineOfGridRow(kind, r) >= 0 && !W->CellText(grid, 1, r).isEmpty();
        QCOMPARE(shown, 1);
    }

    // Each sound the game asks for is its wave file of the program folder.
    void soundsAreTheFilesOfTheProgramFolder()
    {
        const QString dir = QStringLiteral(QUINROL_RUNTIME_DIR "/");
        const SoundFiles sounds(dir);
        const std::pair<SoundKind, const char*> files[] = {{SoundKind::OneDie, "1dice.wav"},
                                                           {SoundKind::FewDice, "3dice.wav"},
                                                           {SoundKind::ManyDice, "5dice.wav"},
                                                           {SoundKind::FiveAlike, "Quinrol.wav"}};
        for (const auto& [kind, name] : files) {
            QCOMPARE(sounds.FilePath(kind), dir + name);
            QVERIFY2(QFile::exists(sounds.FilePath(kind)), name);
        }
    }

    void aSavedGameWhoseSheetsCannotBePlayedOnIsRefused()
    {
        // Turn 3 with every line already filled once loaded and then stopped at
        // "Unable to score roll." with no way on.
        P->Roster().AddPlayer("Ann", false);
        SavedGame g;
        g.NumberOfPlayers = g.NumberOfGames = g.CurrentPlayer = g.Game = 1;
        g.Turn = 3;
        g.Players.resize(1);
        g.Players[0].Name = "Ann";
        g.Players[0].Sheets[1].Entries.fill(0);
        const QString file = Dir.filePath("full.sav");
        const QByteArray bytes = EncodeSavedGame(g);
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        }
        W->AskFileName = [file](bool) { return file; };
        BoxAnswer box(QMessageBox::Ok);
        W->LoadSavedGameItem->trigger();
        QVERIFY(QTest::qWaitFor([&] { return box.Seen(); }, 5000));
        QCOMPARE(box.Text(), QString("Not A Valid Save Game File."));
        QCOMPARE(S->NumberOfPlayers(), int16(0));
        QVERIFY(!W->RollButton->isEnabled());
        QVERIFY(!W->SaveGameItem->isEnabled());
        QVERIFY(!P->Roster().FindPlayer("Ann", false)->Active);
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
    }

    // Fast chosen in the Options dialog shortens the computer's pauses in the window's
    // own timer; the rolling dice keep their pace.
    void computerSpeedChosenInOptionsPacesTheComputer()
    {
        WhenOpen<TOptionsForm>([](TOptionsForm* d) {
            QTest::keyClick(d, Qt::Key_S, Qt::AltModifier);
            QTest::keyClick(d->ComputerSpeedList, Qt::Key_Down);
            QTest::mouseClick(d->OKButton, Qt::LeftButton);
        });
        W->OptionsItem->trigger();
        QCOMPARE(P->Options().ComputerSpeed, ComputerPace::Fast);
        QVERIFY(ui_test::ReadAll(Dir.filePath("Options.dat")).endsWith("\nComputerSpeed=Fast\n"));
        P->Roster().AddPlayer("Cy (C)", true);
        StartThroughDialog(1);
        QCOMPARE(S->PendingCall(), TimedOp::RollNext);
        QCOMPARE(RealTimer().interval(), 100);
        QVERIFY(QTest::qWaitFor([&] { return S->PendingCall() != TimedOp::RollNext; }, 5000));
        QCOMPARE(S->PendingCall(), TimedOp::EndRoll);
        QCOMPARE(RealTimer().interval(), 250);
        QVERIFY(RealTimer().isActive());
        QVERIFY(QTest::qWaitFor([&] { return S->PendingCall() == TimedOp::NextTurn; }, 20000));
        QCOMPARE(RealTimer().interval(), 500);
    }

    // Printing is offered only while a series has players: saving empties the board,
    // loading brings the players back.
    void printingNeedsASeriesWithPlayers()
    {
        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(1);
        QVERIFY(W->PrintItem->isEnabled());
        const QString file = Dir.filePath("print.sav");
        W->AskFileName = [file](bool) { return file; };
        W->SaveGameItem->trigger();
        QCOMPARE(S->NumberOfPlayers(), int16(0));
        QVERIFY(!W->PrintItem->isEnabled());
        QTest::keySequence(W, QKeySequence("Ctrl+P"));
        W->PrintClick();   // as if the command came all the same
        QTest::qWait(50);
        QVERIFY(!W->PreviewForm()->isVisible());

        W->LoadSavedGameItem->trigger();
        QCOMPARE(S->NumberOfPlayers(), int16(1));
        QVERIFY(W->PrintItem->isEnabled());
    }

    // The preview shows the sheets of the series in play. Saving ends the series, and
    // so does a new one while its dialog is up: the preview closes with its sheets,
    // with no error box, and opens again over the next series at its first page.
    void thePreviewClosesWhenItsSeriesEnds()
    {
        P->Roster().AddPlayer("Ann", false);
        TPreviewForm* preview = W->PreviewForm();
        const QString file = Dir.filePath("preview.sav");
        W->AskFileName = [file](bool) { return file; };

        // Every message box that comes is answered; "Do you want to save the current
        // game?" with No, and that one is not counted.
        QStringList boxes;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (QAbstractButton* no = box->button(QMessageBox::No)) {
                    QTest::mouseClick(no, Qt::LeftButton);
                    return;
                }
                boxes << box->text();
                box->accept();
            }
        });
        answer.start(10);

        StartThroughDialog(1);
        W->PrintItem->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCOMPARE(preview->windowTitle(), QString("Quinrol Score Sheets - Page 1 of 1"));
        W->SaveGameItem->trigger();
        QVERIFY(QFile::exists(file));
        QVERIFY(!preview->isVisible());
        QTest::qWait(100);
        QCOMPARE(boxes, QStringList());

        W->LoadSavedGameItem->trigger();
        QCOMPARE(S->NumberOfPlayers(), int16(1));
        W->PrintItem->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCOMPARE(preview->windowTitle(), QString("Quinrol Score Sheets - Page 1 of 1"));
        preview->PreviewBox->repaint();
        // Start New Game clears the board before its dialog asks for the players.
        WhenOpen<TNewGameForm>([&](TNewGameForm* d) {
            QVERIFY(!preview->isVisible());
            QTest::mouseClick(d->CancelButton, Qt::LeftButton);
        });
        W->NewGameItem->trigger();
        QTest::qWait(100);
        QCOMPARE(boxes, QStringList());
        QVERIFY(!W->PrintItem->isEnabled());
    }

    // On a machine without a sound device the sounds of a roll are not heard, and the
    // media layer's complaints about it stay out of the terminal; other messages do not.
    void soundDeviceMessagesStayQuiet()
    {
        static QStringList printed;
        printed.clear();
        const QtMessageHandler testLog = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { printed << text; });
        const auto restore = qScopeGuard([testLog] { qInstallMessageHandler(testLog); });
        QuietSoundDeviceMessages();   // over the handler of the terminal, as at start-up

        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(1);
        QVERIFY(P->Options().Sound);
        QTest::mouseClick(W->RollButton, Qt::LeftButton);   // "5dice.wav"
        QVERIFY(RollEnded());
        QTest::qWait(200);   // the sound is opened and started
        qWarning("a message of the program's own");
        const QLoggingCategory soundEffect("qt.multimedia.soundeffect");
        qCWarning(soundEffect) << "device busy";
        QCOMPARE(printed, QStringList({"a message of the program's own"}));
    }

    // "Do you want to save the current game?" was once asked after the series had
    // ended, when there is no game left to save.
    void nothingIsAskedToSaveOnceTheSeriesHasEnded()
    {
        P->Roster().AddPlayer("Ann", false);
        P->Flags().TestMode = true;
        StartThroughDialog(1);
        // Twelve lines entered already: the series ends with this turn's entry.
        ScoreSheet& sheet = S->Players()[1].Player->Sheets[1];
        for (int line = 0; line < Chance; ++line)
            sheet.Entries[line] = 0;
        GameStateSetup::SetTurn(*S, 13, 1);
        QTest::mouseClick(W->RollButton, Qt::LeftButton);
        QVERIFY(RollEnded());
        WhenOpen<TSummaryForm>([](TSummaryForm* d) { QTest::mouseClick(d->OKButton, Qt::LeftButton); });
        DoubleClickCell(W->LowerScores, 6, 1);   // Chance
        QVERIFY(QTest::qWaitFor([&] { return S->Game() > S->NumberOfGames(); }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, 5000));
        BoxAnswer none(QMessageBox::Cancel);
        bool dialog = false;
        WhenOpen<TNewGameForm>([&](TNewGameForm* d) {
            dialog = true;
            d->reject();
        });
        W->NewGameItem->trigger();
        QVERIFY(dialog);
        QVERIFY(W->close());
        QVERIFY2(!none.Seen(), qPrintable(none.Text()));
    }

    void closingDuringAGameOffersToSave()
    {
        P->Roster().AddPlayer("Ann", false);
        StartThroughDialog(1);
        // Yes, then a cancelled save dialog: the window stays open.
        W->AskFileName = [](bool) { return QString(); };
        {
            BoxAnswer box(QMessageBox::Yes);
            QVERIFY(!W->close());
            QVERIFY(box.Seen());
            QCOMPARE(box.Text(), QString("Do you want to save the current game?"));
            QCOMPARE(box.Title(), QString("Confirm"));
        }
        QVERIFY(W->isVisible());
        QCOMPARE(S->NumberOfPlayers(), int16(1));
        {
            BoxAnswer box(QMessageBox::Cancel);
            QVERIFY(!W->close());
        }
        // Saving, then loading: the series goes on where it was.
        const QString file = Dir.filePath("game.sav");
        S->Players()[1].Player->Sheets[1].Entries[Sixes] = 24;
        W->AskFileName = [file](bool) { return file; };
        W->SaveGameItem->trigger();
        QVERIFY(QFile::exists(file));
        QCOMPARE(QFileInfo(file).size(), 17 + 220);
        QCOMPARE(S->NumberOfPlayers(), int16(0));
        QVERIFY(!W->SaveGameItem->isEnabled());
        W->LoadSavedGameItem->trigger();
        QCOMPARE(S->NumberOfPlayers(), int16(1));
        QCOMPARE(S->Players()[1].Player->Sheets[1].Entries[Sixes], int16(24));
        QVERIFY(!QFile::exists(file));
        QVERIFY(W->SaveGameItem->isEnabled());
        QVERIFY(W->RollButton->isEnabled());
        // No as the answer closes the window.
        {
            BoxAnswer box(QMessageBox::No);
            QVERIFY(W->close());
        }
    }
};

int main(int argc, char** argv)
{
    TQuinrolApplication app(argc, argv);
    TestMainWindow t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_main.moc"
