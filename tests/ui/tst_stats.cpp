// The statistics window driven as a person would, over a player file of its own.
#include <array>
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>

#include "core/Rules.h"
#include "data/History.h"
#include "data/PlayerRoster.h"
#include "ui/App.h"
#include "core/GameOptions.h"
#include "ui/Stats.h"
#include "LayoutCheck.h"
#include "UserInput.h"

using namespace ui_test;

namespace {

// Games, TotalGameScores, TotalBonus, HighGameNoBonus, HighGameBonus, LowGame,
// UpperBonuses, ThreeOfAKinds, FourOfAKinds, FullHouses, SmStraights, LgStraights, Quinrols.
using Counters = std::array<int, 13>;

// A player's section with all fifteen keys in the order the roster writes them.
QByteArray Section(const QByteArray& name, bool computer, const Counters& c)
{
    // The position in this array is the position in Counters, so the two must keep the same order.
    // Clearing is checked by comparing whole files byte for byte, so spelling and order count
    // here.
    static const char* const keys[] = {"Games", "TotalGameScores", "TotalBonus", "HighGameNoBonus",
                                       "HighGameBonus", "LowGame", "UpperBonuses", "ThreeOfAKinds",
                                       "FourOfAKinds", "FullHouses", "SmStraights", "LgStraights", "Quinrols"};
    QByteArray s = "[" + name + "]\nComputer=" + (computer ? "1" : "0") + "\nActive=1\n";
    for (int i = 0; i < 13; ++i)
        s += QByteArray(keys[i]) + "=" + QByteArray::number(c[i]) + "\n";
    // The section ends after its last counter with a single line break. PlayerFile puts the blank
    // line between sections itself and leaves none after the last.
    return s;
}

// Every figure different, so a value in the wrong label shows.
const Counters AliceCounters = {7, 1400, 700, 260, 410, 150, 1, 2, 3, 4, 5, 6, 7};
// Two games worth 450 average 225.00, and (450 + 100) / 2 gives 275.00 with the bonus. The zeros
// among the later counters must show as 0.00%, not as N/A, because games were played.
const Counters BobCounters = {2, 450, 100, 250, 350, 200, 0, 2, 1, 1, 0, 0, 1};
// Empty braces zero all thirteen counters. This serves both as a player who has not played and as
// the counters expected after clearing.
const Counters NoGames = {};

// The names are listed out of order on purpose, and "bob" is lower case: a plain byte comparison
// would put it after "Carl (C)", while the window must show it before. Only Alice's counters vary,
// so PlayerFile(NoGames) is the file expected once she alone is cleared.
QByteArray PlayerFile(const Counters& alice)
{
    return "[Players]\nName1=bob\nName2=Carl (C)\nName3=Alice\n\n" + Section("bob", false, BobCounters) + "\n"
           + Section("Carl (C)", true, NoGames) + "\n" + Section("Alice", false, alice);
}

} // namespace

// Members are destroyed in reverse order, so the form, declared last, goes before the history,
// roster and options it was built from. Keep it last.
class TestStats : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;
    GameOptions Options;
    std::unique_ptr<PlayerRoster> Roster;
    std::unique_ptr<GameHistory> History;
    std::unique_ptr<TStatsForm> Form;

    QString FilePath() const { return Dir->path() + "/Players.dat"; }

    // Starts a test's window over the given file contents. The form stays owned by the fixture, so
    // a pointer from an earlier call dangles after the next one; use Form then. Returns null if
    // the window never appears, which callers must check.
    TStatsForm* Open(const QByteArray& file)
    {
        // The old window has to go first, since replacing Roster below destroys the roster it was
        // built on.
        Form.reset();
        WriteAll(FilePath(), file);
        Roster = std::make_unique<PlayerRoster>(FilePath());
        History = std::make_unique<GameHistory>(Dir->path() + "/");
        Form = std::make_unique<TStatsForm>(*Roster, Options, *History);
        Form->show();
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // pointer; the failure is passed on as null.
        if (!QTest::qWaitForWindowExposed(Form.get()))
            return nullptr;
        return Form.get();
    }

    // Reads the thirteen labels in the order of the expected lists: games, two averages, two
    // highs, the low, then seven percentages. Tests also pick figures by position, such as [1] for
    // the average without bonus.
    QStringList Figures() const
    {
        QStringList out;
        for (QLabel* l : {Form->Games, Form->AvgNoBonus, Form->AvgBonus, Form->HighNoBonus, Form->HighBonus,
                          Form->LowScore, Form->PercentUpperBonus, Form->Percent3OfAKind, Form->Percent4OfAKind,
                          Form->PercentFullHouse, Form->PercentSmStraight, Form->PercentLgStraight,
                          Form->PercentQuinrol})
            out << l->text();
        return out;
    }

    // Selects by zero-based place in the sorted list, with keys rather than setCurrentIndex(), so
    // the list reacts as it does to a person. Home makes the start independent of the earlier
    // selection.
    void ChoosePlayer(int index)
    {
        Form->PlayerList->setFocus();
        QTest::keyClick(Form->PlayerList, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(Form->PlayerList, Qt::Key_Down);
        // A failure here leaves only this helper: the test is marked as failed, but its remaining
        // lines still run.
        QCOMPARE(Form->PlayerList->currentIndex(), index);
    }

    // With no games there is nothing to divide by, so only the count is a number. An empty roster
    // differs: its labels are blank.
    static QStringList NoGameFigures()
    {
        QStringList out{"0"};
        for (int i = 0; i < 12; ++i)
            out << "N/A";
        return out;
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so rows share
    // neither files nor options. The C locale makes the decimal point independent of the machine.
    void init()
    {
        Dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Dir->isValid());
        Options = GameOptions{};
        QLocale::setDefault(QLocale::c());
    }

    // Runs after a failed test too. The window goes before its roster, and the folder last;
    // resetting the locale keeps the decimal comma row from affecting what follows.
    void cleanup()
    {
        Form.reset();
        Roster.reset();
        Dir.reset();
        QLocale::setDefault(QLocale::c());
    }

    void opensOnTheFirstPlayerInNameOrder()
    {
        TStatsForm* f = Open(PlayerFile(AliceCounters));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("Player Statistics"));
        QCOMPARE(f->size(), QSize(337, 401));
        VERIFY_LAID_OUT(f);
        QStringList names;
        for (int i = 0; i < f->PlayerList->count(); ++i)
            names << f->PlayerList->itemText(i);
        QCOMPARE(names, QStringList({"Alice", "bob", "Carl (C)"}));
        QCOMPARE(f->PlayerList->currentIndex(), 0);
        // The same pointer is expected, so the roster's own index 0 must be Alice as well,
        // although the file lists her third.
        QCOMPARE(f->SelectedPlayer(), Roster->PlayerAt(0));
        QCOMPARE(Figures().first(), QString("7"));
        QVERIFY(f->IsOpen());

        // Moving off the first player makes the check after reopening meaningful: the same form
        // object must return to Alice by itself.
        ChoosePlayer(2);
        QTest::mouseClick(f->CloseButton, Qt::LeftButton);
        QVERIFY(!f->IsOpen());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->PlayerList->currentIndex(), 0);
        QCOMPARE(Figures().first(), QString("7"));
    }

    void figures_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<bool>("clearable");
        // 1400 / 7 is 200.00, (1400 + 700) / 7 is 300.00, and the one upper bonus in seven games
        // is 14.29%.
        QTest::newRow("seven games") << 0 << "C"
                                     << QStringList{"7", "200.00", "300.00", "260", "410", "150", "14.29%",
                                                    "28.57%", "42.86%", "57.14%", "71.43%", "85.71%", "100.00%"}
                                     << true;
        QTest::newRow("two games") << 1 << "C"
                                   << QStringList{"2", "225.00", "275.00", "250", "350", "200", "0.00%",
                                                  "100.00%", "50.00%", "50.00%", "0.00%", "0.00%", "50.00%"}
                                   << true;
        QTest::newRow("no game") << 2 << "C" << NoGameFigures() << false;
        QTest::newRow("decimal comma") << 0 << "de_DE"
                                       << QStringList{"7", "200,00", "300,00", "260", "410", "150", "14,29%",
                                                      "28,57%", "42,86%", "57,14%", "71,43%", "85,71%", "100,00%"}
                                       << true;
    }
    void figures()
    {
        QFETCH(int, player);
        QFETCH(QString, locale);
        QFETCH(QStringList, figures);
        QFETCH(bool, clearable);
        // Set before the window is built, so the figures are formatted with it from the start.
        QLocale::setDefault(QLocale(locale));
        TStatsForm* f = Open(PlayerFile(AliceCounters));
        QVERIFY(f);
        ChoosePlayer(player);
        QCOMPARE(Figures(), figures);
        QCOMPARE(f->ClearButton->isEnabled(), clearable);
    }

    // A screen reader found the figures without their captions: Tab now goes over them,
    // each read as its caption and figure, and outlined while it has the keyboard.
    void eachFigureIsReadWithItsCaption()
    {
        TStatsForm* f = Open(PlayerFile(AliceCounters));
        QVERIFY(f);
        // Without an active window QApplication::focusWidget() can be null, and the key clicks
        // below need a target.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->PlayerList->setFocus();
        QStringList said;
        for (int i = 0; i < 13; ++i) {
            // Each Tab goes to whichever widget has the focus now, so an extra or missing stop
            // shifts the later texts and fails the comparisons.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            said << QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name);
        }
        QCOMPARE(said.first(), QString("Number Of Games: 7"));
        QCOMPARE(said[1], QString("Average Score, Without Quinrol Bonus: 200.00"));
        QCOMPARE(said[5], QString("Lowest Score: 150"));
        QCOMPARE(said.last(), QString("Percent Of Games That Player Scored A(n), Quinrol: 100.00%"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->PercentQuinrol));
        const QImage seen = f->PercentQuinrol->grab().toImage();
        // The outline is looked for at the left edge, halfway down, while the label still has the
        // focus.
        QCOMPARE(seen.pixelColor(0, seen.height() / 2), f->palette().color(QPalette::WindowText));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->ClearButton));
        // Without a player only the caption is read.
        Open(PlayerFile(AliceCounters).replace("Name1=bob\nName2=Carl (C)\nName3=Alice\n", ""));
        QCOMPARE(QAccessible::queryAccessibleInterface(Form->Games)->text(QAccessible::Name), QString("Number Of Games"));
    }

    // A translation makes the texts longer: the window grows with them and cuts none.
    void textsFortyPercentLongerFit()
    {
        class Longer : public QTranslator {
        public:
            // The base class calls itself empty when no catalogue is loaded; this one makes its
            // texts in code and has to say otherwise.
            bool isEmpty() const override { return false; }
            QString translate(const char* context, const char* text, const char*, int) const override
            {
                // An empty result makes Qt keep the source text, so other contexts and texts with
                // a percent sign stay as they are.
                if (QByteArray(context) != "TStatsForm" || QByteArray(text).contains('%'))
                    return {};
                const QString s = QString::fromUtf8(text);
                // Adds 40 percent, rounded to the nearest whole: "&Close" has 6 characters, 6 *
                // 0.4 + 0.5 is 2.9, cut to 2, which gives "&Closeww".
                return s + QString(static_cast<int>(s.size() * 0.4 + 0.5), QChar('w'));
            }
        } longer;
        QCoreApplication::installTranslator(&longer);
        // A failed check returns early, so removal is tied to the scope. The guard is declared
        // after the translator and therefore runs before it is destroyed.
        const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&longer); });
        TStatsForm* f = Open(PlayerFile(AliceCounters));
        QVERIFY(f);
        QVERIFY(f->CloseButton->text().startsWith("&Closeww"));
        VERIFY_LAID_OUT(f);
        QVERIFY(f->width() > 337);
    }

    void clearing_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("asked, yes") << true << int(QMessageBox::Yes) << true;
        QTest::newRow("asked, no") << true << int(QMessageBox::No) << false;
        // The answer is No, yet clearing is expected: with confirmation off no question appears,
        // so the answer is never used.
        QTest::newRow("not asked") << false << int(QMessageBox::No) << true;
    }
    void clearing()
    {
        QFETCH(bool, confirm);
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        Options.ConfirmClearStats = confirm;
        const QByteArray before = PlayerFile(AliceCounters);
        TStatsForm* f = Open(before);
        QVERIFY(f);
        const QStringList shown = Figures();
        {
            // Must exist before the click, because the question is answered while the click is
            // still being handled.
            BoxAnswer box{QMessageBox::StandardButton(answer)};
            QTest::mouseClick(f->ClearButton, Qt::LeftButton);
            QCOMPARE(box.Seen(), confirm);
            if (confirm) {
                QCOMPARE(box.Text(), QString("Are you sure you want clear Alice's statistics?"));
                QCOMPARE(box.Title(), QString("Confirm"));
            }
        }
        QCOMPARE(f->PlayerList->currentIndex(), 0);
        if (cleared) {
            QCOMPARE(Figures(), NoGameFigures());
            QVERIFY(!f->ClearButton->isEnabled());
            // Compares the whole file, so Bob's and Carl's sections, the name list and the blank
            // lines must come through unchanged.
            QCOMPARE(ReadAll(FilePath()), PlayerFile(NoGames));
        } else {
            QCOMPARE(Figures(), shown);
            QVERIFY(f->ClearButton->isEnabled());
            QCOMPARE(ReadAll(FilePath()), before);
        }
    }

    void computerPlayerIsOfferedAndCleared()
    {
        Options.ConfirmClearStats = false;
        Counters carl = {1, 180, 0, 180, 180, 180, 0, 1, 0, 0, 1, 0, 0};
        const QByteArray file = "[Players]\nName1=Carl (C)\n\n" + Section("Carl (C)", true, carl);
        TStatsForm* f = Open(file);
        QVERIFY(f);
        QCOMPARE(f->PlayerList->currentText(), QString("Carl (C)"));
        QCOMPARE(Figures()[1], QString("180.00"));
        QTest::mouseClick(f->ClearButton, Qt::LeftButton);
        QCOMPARE(Figures(), NoGameFigures());
        // Only the counters go: the name stays listed and the section keeps Computer=1.
        QCOMPARE(ReadAll(FilePath()), "[Players]\nName1=Carl (C)\n\n" + Section("Carl (C)", true, NoGames));
    }

    // A game that ends while the window is open is shown when the turn cycle refreshes it.
    void refreshShowsAGameRecordedMeanwhile()
    {
        TStatsForm* f = Open(PlayerFile(AliceCounters));
        QVERIFY(f);
        ChoosePlayer(2);
        QVERIFY(!f->ClearButton->isEnabled());
        TPlayerData* carl = Roster->PlayerAt(2);
        // The sheet index must match the game number given to RecordGame below.
        ScoreSheet& sheet = carl->Sheets[1];
        // Zero marks a line as scored with nothing, unlike an empty entry. With 25 and 20 added
        // the game totals 45, which is then the average, the highest and the lowest score alike.
        sheet.Entries.fill(0);
        sheet.Entries[FullHouse] = 25;
        sheet.Entries[Chance] = 20;
        Roster->RecordGame(*carl, 1);
        f->Refresh();
        QCOMPARE(Figures(), QStringList({"1", "45.00", "45.00", "45", "45", "45", "0.00%", "0.00%", "0.00%",
                                         "100.00%", "0.00%", "0.00%", "0.00%"}));
        QVERIFY(f->ClearButton->isEnabled());
    }

    void emptyRosterShowsNothing()
    {
        TStatsForm* f = Open(QByteArray());
        QVERIFY(f);
        QCOMPARE(f->PlayerList->count(), 0);
        QVERIFY(!f->ClearButton->isEnabled());
        // Thirteen empty strings: without a player even the number of games is blank, not "0".
        QCOMPARE(Figures(), QStringList(QVector<QString>(13)));
        QTest::mouseClick(f->ClearButton, Qt::LeftButton);   // disabled: nothing happens
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    // Created after the application, as widgets require, and destroyed before it, so a window left
    // in the fixture never outlives it.
    TestStats t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_stats.moc"
