// Statistics the player file could not take: one error for a spell of failing writes,
// a sign in the title while they wait, a note when they are saved at last, and the
// question at quit (or before a new series) that lets the user try again, save the
// player file elsewhere, or go without them. A series whose every write failed once
// ended without a word at quit, and showed one error box per game.
#include <QTest>

#include <deque>
#include <functional>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "data/PlayerRoster.h"
#include "data/SafeWrite.h"
#include "ui/App.h"
#include "ui/DialogScript.h"
#include "ui/Main.h"
#include "ui/MainWindowFixture.h"
#include "ui/ManualClock.h"
#include "ui/UnsavedStats.h"
#include "ui/UserInput.h"

using ui_test::ReadAll;
using ui_test::WhenOpen;

namespace {

// Answers every modal message box while it lives, each with the next of its answers
// (a button's caption), or with its first button when the answers have run out.
// Remembers what each box said. Never leaves a box open, so a test never hangs.
class Boxes {
public:
    explicit Boxes(QStringList answers = {}) : S(std::make_shared<State>())
    {
        S->Answers = std::move(answers);
        Poll(S);
    }
    ~Boxes() { S->Done = true; }
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;

    const QStringList& Texts() const { return S->Texts; }
    // Runs before the box's answer is clicked (the user frees the disk, say).
    std::function<void(int box)> Before;

private:
    struct State {
        QStringList Answers, Texts;
        bool Done = false;
        std::function<void(int)>* Before = nullptr;
    };
    std::shared_ptr<State> S;
    void Poll(std::shared_ptr<State> s)
    {
        s->Before = &Before;
        QTimer::singleShot(10, [this, s] {
            if (s->Done)
                return;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
                s->Texts << box->text();
                if (*s->Before)
                    (*s->Before)(static_cast<int>(s->Texts.size()));
                const QString answer = s->Answers.isEmpty() ? QString() : s->Answers.takeFirst();
                QAbstractButton* chosen = box->buttons().isEmpty() ? nullptr : box->buttons().first();
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == answer)
                        chosen = b;
                if (chosen)
                    QTest::mouseClick(chosen, Qt::LeftButton);
                else
                    box->reject();
            }
            Poll(s);
        });
    }
};

// Refuses every write of the player file while it lives, as a full disk would.
class StuckPlayerFile {
public:
    explicit StuckPlayerFile(const QString& path)
        : Old(SetWriteRefusal([path](const QString& target) { return target == path; }))
    {
    }
    ~StuckPlayerFile() { Lift(); }
    void Lift()
    {
        if (!Lifted)
            SetWriteRefusal(Old);
        Lifted = true;
    }
private:
    WriteRefusal Old;
    bool Lifted = false;
};

QByteArray Games(int n) { return "\nGames=" + QByteArray::number(n) + "\n"; }

} // namespace

class TestUnsavedStats : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    ui_test::ProgramFixture Run;
    TQuinrolForm* W = nullptr;
    QuinrolProgram* P = nullptr;
    ManualClock* Time = nullptr;

    QString PlayerFile() const { return Dir.filePath("Players.dat"); }

    // A series of `games` games of one computer player, played to its end by the clock;
    // started is run once the series is under way.
    void PlaySeries(int games, const std::function<void()>& started = {})
    {
        ui_test::StartThroughDialog(W, games);
        GameState& s = P->State();
        QCOMPARE(s.NumberOfGames(), int16(games));
        if (started)
            started();
        for (int calls = 0; s.Game() <= s.NumberOfGames() && calls < 20000; ++calls)
            QVERIFY(Time->Advance());
        QVERIFY(s.Game() > s.NumberOfGames());
    }

    // Two games played while the player file could not be written, from the first
    // roll of the series on.
    // Returns what the player file held when the writes began to fail.
    void PlayTwoGamesStuck(std::unique_ptr<StuckPlayerFile>& stuck, Boxes& boxes, QByteArray& before)
    {
        PlaySeries(2, [&] {
            before = ReadAll(PlayerFile());
            stuck = std::make_unique<StuckPlayerFile>(PlayerFile());
        });
        QCOMPARE(boxes.Texts().size(), 1);
        QCOMPARE(boxes.Texts().first(),
                 "Unable to write to " + PlayerFile() +
                     ". The statistics are kept and saved with the next write that succeeds; until then the title bar "
                     "says they are not saved, and Quinrol asks before quitting without them.");
        QCOMPARE(W->windowTitle(), QString("Quinrol - statistics not saved"));
        QCOMPARE(P->Roster().FindPlayer("Cy (C)", false)->Games, int16(2));
    }

    QString QuitQuestion() const
    {
        return "The statistics of Cy (C) are not saved: unable to write to " + PlayerFile() +
               ".\n\nFree some space on the disk or make the file writable, then try again; or save the player file "
               "in another place. If you quit without them, the games played since the last save are not counted "
               "in the statistics of Cy (C).";
    }

private slots:
    void init()
    {
        QVERIFY(Run.OpenMainWindow(Dir, 20));
        W = Run.Main();
        P = &Run.Program();
        P->Flags().TestMode = true;   // the standings at the end of a game do not wait
        auto clock = std::make_unique<ManualClock>();
        Time = clock.get();
        P->UseClock(std::move(clock));
        P->Roster().AddPlayer("Cy (C)", true);
    }
    void cleanup()
    {
        Run.Close();
        W = nullptr;
        P = nullptr;
        Time = nullptr;
    }

    void quitAsksAndTryAgainStoresEverything()
    {
        std::unique_ptr<StuckPlayerFile> stuck;
        QByteArray before;
        {
            Boxes boxes;
            PlayTwoGamesStuck(stuck, boxes, before);
        }
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ReadAll(PlayerFile()), before);
        // Try Again while the file still fails asks again; then the user frees the disk.
        Boxes boxes({"&Try Again", "&Try Again"});
        boxes.Before = [&](int box) {
            if (box == 2)
                stuck->Lift();
        };
        QVERIFY(W->close());
        QCOMPARE(boxes.Texts(), QStringList(2, QuitQuestion()));
        QVERIFY(ReadAll(PlayerFile()).contains(Games(2)));
        QCOMPARE(W->windowTitle(), QString("Quinrol"));
    }

    void quitCanBeCancelledOrGoWithoutThem()
    {
        std::unique_ptr<StuckPlayerFile> stuck;
        QByteArray before;
        {
            Boxes boxes;
            PlayTwoGamesStuck(stuck, boxes, before);
        }
        if (QTest::currentTestFailed())
            return;
        // Cancel keeps the program running, with what waits.
        {
            Boxes boxes({"Cancel"});
            QVERIFY(!W->close());
            QCOMPARE(boxes.Texts(), QStringList{QuitQuestion()});
            QVERIFY(W->isVisible());
        }
        // A place that cannot be written either is said, and the question comes back.
        const QString nowhere = Dir.filePath("no such folder/Players.dat");
        P->UnsavedStats().AskCopyPath = [nowhere](QWidget*) { return nowhere; };
        Boxes boxes({"&Save Player File As...", "OK", "&Quit Without Them"});
        QVERIFY(W->close());
        QCOMPARE(boxes.Texts(), QStringList({QuitQuestion(), "Unable to write to " + nowhere + ".", QuitQuestion()}));
        QCOMPARE(ReadAll(PlayerFile()), before);
    }

    void quitCanSaveThePlayerFileElsewhere()
    {
        std::unique_ptr<StuckPlayerFile> stuck;
        QByteArray before;
        {
            Boxes boxes;
            PlayTwoGamesStuck(stuck, boxes, before);
        }
        if (QTest::currentTestFailed())
            return;
        const QString copy = Dir.filePath("elsewhere/Players.dat");
        QVERIFY(QDir(Dir.path()).mkdir("elsewhere"));
        P->UnsavedStats().AskCopyPath = [copy](QWidget*) { return copy; };
        Boxes boxes({"&Save Player File As...", "OK"});
        QVERIFY(W->close());
        QCOMPARE(boxes.Texts().size(), 2);
        QCOMPARE(boxes.Texts()[1], "The players, with the statistics of Cy (C), are saved in " + copy +
                                       ". To play on with them, put that file in the place of " + PlayerFile() +
                                       " while Quinrol is not running.");
        QVERIFY(ReadAll(copy).contains("[Cy (C)]"));
        QVERIFY(ReadAll(copy).contains(Games(2)));
        QCOMPARE(ReadAll(PlayerFile()), before);
        // The copy is the player file as it would be: read as one, it holds the games.
        PlayerRoster read(copy);
        QCOMPARE(read.FindPlayer("Cy (C)", false)->Games, int16(2));
    }

    void aLaterWriteThatSucceedsSavesThemAndSaysSo()
    {
        std::unique_ptr<StuckPlayerFile> stuck;
        QByteArray before;
        {
            Boxes boxes;
            PlayTwoGamesStuck(stuck, boxes, before);
        }
        if (QTest::currentTestFailed())
            return;
        // Before a new series the user may go on without them: they keep waiting.
        {
            Boxes boxes({"&Go On Without Them"});
            PlaySeries(1);
            QCOMPARE(boxes.Texts().size(), 1);
            QVERIFY(boxes.Texts().first().contains("If you go on without them, they stay waiting"));
        }
        QCOMPARE(P->Roster().FindPlayer("Cy (C)", false)->Games, int16(3));
        QCOMPARE(W->windowTitle(), QString("Quinrol - statistics not saved"));
        // The next game's write succeeds and carries all three games; a note says so
        // without stopping the game.
        stuck->Lift();
        {
            Boxes boxes;   // none is modal
            PlaySeries(1);
            QVERIFY(boxes.Texts().isEmpty());
        }
        QVERIFY(ReadAll(PlayerFile()).contains(Games(4)));
        QCOMPARE(W->windowTitle(), QString("Quinrol"));
        QStringList notes;
        for (QMessageBox* box : W->findChildren<QMessageBox*>())
            if (box->isVisible())
                notes << box->text();
        QCOMPARE(notes, QStringList{"The statistics that were waiting are now saved in " + PlayerFile() + "."});
        QVERIFY(W->close());
    }
};

int main(int argc, char** argv)
{
    TQuinrolApplication app(argc, argv);
    TestUnsavedStats t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_unsavedstats.moc"
