// The perfect-play table's file as a user or a crash may leave it. A pipe in its place
// once kept the hint waiting for good, Quit left the process running (the end waited
// for the worker, stuck opening the pipe) and every later start was refused as
// "already running".
#include <QTest>

#include <chrono>
#include <future>
#include <new>

#include <sys/stat.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include "core/PerfectPlay.h"
#include "ui/App.h"
#include "ui/Coach.h"
#include "ui/CoachTable.h"
#include "ui/DialogScript.h"
#include "ui/Main.h"
#include "ui/MainWindowFixture.h"
#include "ui/NewGame.h"
#include "ui/Review.h"
#include "ui/UserInput.h"

using ui_test::BoxAnswer;
using ui_test::DoubleClickRow;
using ui_test::Key;
using ui_test::WhenOpen;

class TestTableFile : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    ui_test::ProgramFixture Run;

    QString TablePath() const { return Dir.filePath(TCoachTable::CacheFileName()); }

private slots:
    void cleanup()
    {
        Run.Close();
        QFile::remove(TablePath());
        QDir(TablePath()).removeRecursively();
    }

    void aHintAndQuitWithAPipeOrAFolderAsTheTable_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("a pipe") << true;
        QTest::newRow("a folder") << false;
    }
    void aHintAndQuitWithAPipeOrAFolderAsTheTable()
    {
        QFETCH(bool, pipe);
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(TablePath()).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(TablePath()));
        QVERIFY(Run.OpenMainWindow(Dir, 2028));
        TQuinrolForm* w = Run.Main();
        QuinrolProgram& p = Run.Program();
        p.Roster().AddPlayer("Ann", false);
        WhenOpen<TNewGameForm>([](TNewGameForm* d) {
            DoubleClickRow(d->InactivePlayers, 0);
            QTest::mouseClick(d->OkButton, Qt::LeftButton);
        });
        w->NewGameItem->trigger();
        Key(w, Qt::Key_R);   // to the control with the focus, as a person types
        QVERIFY(QTest::qWaitFor([&] { return w->ScoreButton->isEnabled() && p.State().PendingCall() == TimedOp::None; },
                                5000));
        Key(w, Qt::Key_H);
        // The file is no table: one is built instead, and the hint follows.
        TCoachForm* coach = w->CoachForm();
        QVERIFY(QTest::qWaitFor([&] { return p.Coach().Table() != nullptr; }, 120000));
        QVERIFY(QTest::qWaitFor([&] { return !coach->Waiting(); }, 5000));
        QVERIFY2(coach->Advice->text().startsWith("Perfect play: "), qPrintable(coach->Advice->text()));
        QVERIFY(w->HintMarksShown());
        // What stands there is left as it was, and nothing is left beside it.
        const QFileInfo table(TablePath());
        QVERIFY(pipe ? !table.isFile() && !table.isDir() && table.exists() : table.isDir());
        QVERIFY(!QFileInfo::exists(TablePath() + ".tmp"));
        // Quit ends the program.
        {
            BoxAnswer box(QMessageBox::No);   // "Do you want to save the current game?"
            QVERIFY(w->close());
        }
        Run.Close();
    }

    void anErrorWhileTheTableIsWorkedOutEndsInAMessage()
    {
        // An exception on the worker thread (a failed allocation) once ended the
        // program through std::terminate.
        QVERIFY(Run.OpenMainWindow(Dir, 2030));
        TQuinrolForm* w = Run.Main();
        QuinrolProgram& p = Run.Program();
        p.Coach().UseMaker([](const std::string&, BuildControl&) -> PerfectTable { throw std::bad_alloc(); });
        p.Roster().AddPlayer("Ann", false);
        WhenOpen<TNewGameForm>([](TNewGameForm* d) {
            DoubleClickRow(d->InactivePlayers, 0);
            QTest::mouseClick(d->OkButton, Qt::LeftButton);
        });
        w->NewGameItem->trigger();
        Key(w, Qt::Key_R);
        QVERIFY(QTest::qWaitFor([&] { return w->ScoreButton->isEnabled() && p.State().PendingCall() == TimedOp::None; },
                                5000));
        const QString failure = "Perfect play cannot be worked out in this session: there is not enough memory to "
                                "work it out";
        {
            BoxAnswer box(QMessageBox::Ok);
            Key(w, Qt::Key_H);
            QVERIFY(QTest::qWaitFor([&] { return box.Seen(); }, 10000));
            QCOMPARE(box.Text(), failure + ".");
        }
        QVERIFY(p.Coach().Failed());
        TCoachForm* coach = w->CoachForm();
        QVERIFY(QTest::qWaitFor([&] { return !coach->Waiting(); }, 5000));
        QCOMPARE(coach->Advice->text(), failure + ". No hint can be given.");
        // Asked again, the hint says so at once; the game goes on.
        Key(w, Qt::Key_H);
        QCOMPARE(coach->Advice->text(), failure + ". No hint can be given.");
        QVERIFY(w->ScoreButton->isEnabled());
        // A decision made, the review says why it cannot weigh it.
        QTest::keyClick(w, Qt::Key_1);
        Key(w, Qt::Key_R);
        QVERIFY(QTest::qWaitFor([&] { return p.State().RollCount() == 2 && p.State().PendingCall() == TimedOp::None; },
                                5000));
        w->ReviewForm()->ShowReview(1);
        QCOMPARE(w->ReviewForm()->Summary->text(), failure + ". The decisions cannot be weighed.");
    }

    void aWorkerThatNeverReturnsDoesNotHoldUpTheEnd()
    {
        // The end of the program waited for good on a worker stuck in the file system.
        auto release = std::make_shared<std::promise<void>>();
        std::shared_future<void> released = release->get_future().share();
        auto returned = std::make_shared<std::promise<void>>();
        std::future<void> workerEnded = returned->get_future();
        QVERIFY(Run.OpenMainWindow(Dir, 2031));
        Run.Program().Coach().UseMaker([released, returned](const std::string&, BuildControl&) {
            released.wait();
            returned->set_value();
            return PerfectTable();
        });
        QCOMPARE(Run.Program().Coach().Request(), nullptr);
        Run.Close();   // returns, leaving the worker behind
        release->set_value();
        QCOMPARE(workerEnded.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        QTest::qWait(50);   // the worker's last steps, on nothing that is gone
    }

    void quitWhileTheTableIsBuiltEnds()
    {
        // The pipe's place is read and passed over at once; the build of the table
        // goes on and is let finish.
        QCOMPARE(::mkfifo(QFile::encodeName(TablePath()).constData(), 0600), 0);
        QVERIFY(Run.OpenMainWindow(Dir, 2029));
        TCoachTable& table = Run.Program().Coach();
        QCOMPARE(table.Request(), nullptr);
        QVERIFY(table.Busy());
        QVERIFY(Run.Main()->close());
        Run.Close();
        QVERIFY(QFileInfo::exists(TablePath()));
    }
};

int main(int argc, char** argv)
{
    TQuinrolApplication app(argc, argv);
    TestTableFile t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_tablefile.moc"
