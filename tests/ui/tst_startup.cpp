// The start of the program as a person meets it: a portable folder that cannot be
// written, a second copy on the same files, and settings files left damaged or half
// written by an earlier run.
#include <QtTest>

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include "app/Folders.h"
#include "data/DataFiles.h"
#include "data/PlayerRoster.h"
#include "ui/App.h"
#include "ui/Main.h"
#include "ui/Program.h"
#include "ui/Startup.h"
#include "UserInput.h"
#include "ui/Texts.h"

using ui_test::BoxAnswer;

namespace {

const QString RuntimeDir = QStringLiteral(QUINROL_RUNTIME_DIR "/");

const QByteArray AnnAndBob = "[Players]\nName1=Ann\nName2=Bob\n\n"
                             "[Ann]\nComputer=0\nActive=1\nGames=4\nTotalGameScores=900\n\n"
                             "[Bob]\nComputer=0\nActive=1\nGames=2\nTotalGameScores=410\n";

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}

class TestStartup : public QObject {
    Q_OBJECT
    // The program as it runs; the end of it is the end of the program.
    std::unique_ptr<RunningProgram> Run;

private slots:
    void cleanup() { Run.reset(); }

    void readOnlyProgramFolderCopiesThePlayerFile()
    {
        // The program folder held the players, but could not be written: the program
        // used to start with an empty roster elsewhere, as if they were lost.
        QTemporaryDir root;
        const QString exe = root.filePath("portable/");
        QVERIFY(QDir().mkpath(exe));
        QVERIFY(QFile::copy(RuntimeDir + "1dice.wav", exe + "1dice.wav"));
        QVERIFY(WriteAll(exe + "Players.dat", AnnAndBob));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("data")));
        const auto readOnly = [](const QString&) { return false; };
        const QString user = root.filePath("data/quinrol/");

        const ProgramFolders folders = FindProgramFolders(exe, readOnly);
        QCOMPARE(folders.DataDir, user);
        {
            BoxAnswer box(QMessageBox::Ok);
            Run = StartProgram(folders.ProgramDir, folders.DataDir, folders.Notices);
            QVERIFY(Run);
            QVERIFY(box.Seen());
            QCOMPARE(box.Title(), QString("Quinrol"));
            QVERIFY2(box.Text().contains(exe) && box.Text().contains(user) && box.Text().contains("Players.dat"),
                     qPrintable(box.Text()));
        }
        QCOMPARE(ReadAll(user + "Players.dat"), AnnAndBob);
        QVERIFY(!QFile::exists(user + "Options.dat"));   // there was none to copy
        QCOMPARE(Run->Program->Roster().PlayerCount(), int16(2));
        QCOMPARE(Run->Program->Roster().FindPlayer("Ann", false)->Games, int16(4));
        QVERIFY(Run->MainWindow->StatsItem->isEnabled());
        // A change goes to the copy; the program folder is left as it was.
        Run->Program->Roster().SetActive(*Run->Program->Roster().FindPlayer("Bob", false), false);
        Run.reset();
        QCOMPARE(ReadAll(exe + "Players.dat"), AnnAndBob);
        const QByteArray changed = ReadAll(user + "Players.dat");
        QVERIFY(changed != AnnAndBob);

        // The next start says nothing more and never copies over the user's file.
        const ProgramFolders again = FindProgramFolders(exe, readOnly);
        QVERIFY(again.Notices.isEmpty());
        BoxAnswer none(QMessageBox::Ok);
        Run = StartProgram(again.ProgramDir, again.DataDir, again.Notices);
        QVERIFY(Run);
        QVERIFY(!none.Seen());
        QCOMPARE(ReadAll(user + "Players.dat"), changed);
        QVERIFY(!Run->Program->Roster().FindPlayer("Bob", false)->Active);
        Run.reset();
    }

    void secondCopyOnTheSameFilesIsRefused()
    {
        // Each copy rewrote the whole file from its own memory, so the second one
        // silently undid the first one's statistics.
        QTemporaryDir dir;
        const QString data = dir.path() + "/";
        QVERIFY(WriteAll(data + "Players.dat", AnnAndBob));
        Run = StartProgram(RuntimeDir, data);
        QVERIFY(Run);
        TQuinrolForm* first = Run->MainWindow.get();
        {
            BoxAnswer box(QMessageBox::Ok);
            QVERIFY(!StartProgram(RuntimeDir, data));
            QVERIFY(box.Seen());
            QVERIFY2(box.Text().startsWith("Quinrol is already running with the player file and the options in " +
                                           data),
                     qPrintable(box.Text()));
        }
        QCOMPARE(Run->MainWindow.get(), first);   // the first copy goes on untouched
        QVERIFY(first->isVisible());
        Run.reset();
        QVERIFY(!QFile::exists(LockFilePath(data)));

        // A lock left by a copy that was killed is taken over: the lock file as a
        // running copy writes it, naming a process that has ended.
        QByteArray lockText;
        {
            QLockFile probe(LockFilePath(data));
            QVERIFY(probe.tryLock(0));
            lockText = ReadAll(LockFilePath(data));
        }
        QProcess gone;
        gone.start("sleep", {"0.1"});
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        lockText.replace(0, lockText.indexOf('\n'), QByteArray::number(pid));
        QVERIFY(WriteAll(LockFilePath(data), lockText));
        BoxAnswer none(QMessageBox::Ok);
        Run = StartProgram(RuntimeDir, data);
        QVERIFY(Run);
        QVERIFY(!none.Seen());
        QCOMPARE(Run->Program->Roster().PlayerCount(), int16(2));
        Run.reset();
    }

    void withoutItsLockTheProgramSavesNoPlayers()
    {
        // With no room for the lock file a second copy started on the same folder, and
        // both rewrote the player file from their own memory. Until the lock can be
        // made the player file is not written; the user is told at start.
        QTemporaryDir dir;
        const QString data = dir.path() + "/";
        QVERIFY(WriteAll(data + "Players.dat", AnnAndBob));
        {
            FileSizeLimit full(0);   // no room for the lock file
            BoxAnswer box(QMessageBox::Ok);
            Run = StartProgram(RuntimeDir, data);
            QVERIFY(Run);
            QVERIFY(box.Seen());
            QCOMPARE(box.Text(), "Quinrol cannot make its lock file " + LockFilePath(data) +
                                     " (the disk may be full, or the folder cannot be written), so it cannot make "
                                     "sure that no other copy of Quinrol uses the same players. The player file is "
                                     "not saved until the lock file can be made.");
        }
        QVERIFY(!Run->Lock->isLocked());
        // A second copy starts meanwhile and takes the lock.
        auto second = std::make_unique<QLockFile>(LockFilePath(data));
        QVERIFY(second->tryLock(0));
        PlayerRoster& roster = Run->Program->Roster();
        try {
            roster.SetActive(*roster.FindPlayer("Ann", false), false);
            QFAIL("written without the lock");
        } catch (const std::exception& e) {
            QVERIFY2(ErrorText(e).startsWith("The player file is not saved while Quinrol cannot make "
                                             "its lock file " + LockFilePath(data)),
                     qPrintable(ErrorText(e)));
        }
        QCOMPARE(ReadAll(data + "Players.dat"), AnnAndBob);
        QVERIFY(roster.HasUnsaved());
        // Once the lock can be had, the next write takes it and saves what waits.
        second.reset();
        roster.SaveUnsaved();
        QVERIFY(Run->Lock->isLocked());
        QVERIFY(ReadAll(data + "Players.dat").contains("[Ann]\nComputer=0\nActive=0"));
        QVERIFY(QFile::exists(LockFilePath(data)));
        Run.reset();
    }

    // A copy that had run for longer than half a minute once lost its lock to a second
    // copy, which took the lock over as stale although its owner still ran. The lock
    // file as a running copy writes it (naming this process, which runs), an hour old.
    void aLongRunningCopyKeepsItsLock()
    {
        QTemporaryDir dir;
        const QString data = dir.path() + "/";
        QByteArray lockText;
        {
            QLockFile probe(LockFilePath(data));
            QVERIFY(probe.tryLock(0));
            lockText = ReadAll(LockFilePath(data));
        }
        QVERIFY(lockText.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        QVERIFY(WriteAll(LockFilePath(data), lockText));
        {
            QFile lock(LockFilePath(data));
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        BoxAnswer box(QMessageBox::Ok);
        QVERIFY(!StartProgram(RuntimeDir, data));
        QVERIFY(box.Seen());
        QVERIFY(box.Text().startsWith("Quinrol is already running"));
        QCOMPARE(ReadAll(LockFilePath(data)), lockText);
    }

    // A folder where no lock file can be made (a folder that is not there, one that
    // cannot be written) once refused to start as if another copy ran: the program
    // starts, with what it can read there.
    void aFolderWithoutALockStillStarts_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("a folder that is not there") << "missing";
        if (geteuid() != 0)   // the superuser writes anywhere
            QTest::newRow("a folder that cannot be written") << "read-only";
    }
    void aFolderWithoutALockStillStarts()
    {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QString data = dir.filePath("missing/");
        if (folder == "read-only") {
            data = dir.path() + "/";
            QVERIFY(WriteAll(data + "Players.dat", AnnAndBob));
            QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        BoxAnswer box(QMessageBox::Ok);
        Run = StartProgram(RuntimeDir, data);
        QVERIFY(Run);
        QVERIFY2(!box.Seen() || !box.Text().contains("already running"), qPrintable(box.Text()));
        QVERIFY(Run->MainWindow->isVisible());
        QCOMPARE(Run->Program->Roster().PlayerCount(), int16(folder == "read-only" ? 2 : 0));
        QVERIFY(!QFile::exists(LockFilePath(data)));
    }

    void damagedFilesAndLeftoversOfAKilledWrite()
    {
        // A zero byte before Bob's section once cost Bob at the first change; killed
        // writes left their temporary files beside the player file and the table.
        // The clean-up once also took the user's own copies whose names happened to
        // look like temporary files (six letters or digits after the name).
        QTemporaryDir dir;
        const QString data = dir.path() + "/";
        QByteArray damaged = AnnAndBob;
        damaged.replace("\n[Bob]", QByteArray("\n\0[Bob]", 7));
        QVERIFY(WriteAll(data + "Players.dat", damaged));
        const QStringList leftovers = {"Players.dat.quinrol-tmp", "Options.dat.quinrol-tmp", "PerfectPlay.dat.tmp",
                                       "FirstTurns.dat.tmp"};
        for (const QString& name : leftovers)
            QVERIFY(WriteAll(data + name, "half a file"));
        const QStringList usersOwn = {"Players.dat.notes", "Players.dat.backup", "Players.dat.2023v1",
                                      "Options.dat.x7Qk2Z", "PerfectPlay.dat.old", "FirstTurns.dat.old"};
        for (const QString& name : usersOwn)
            QVERIFY(WriteAll(data + name, "the user's own"));
        {
            BoxAnswer box(QMessageBox::Ok);
            Run = StartProgram(RuntimeDir, data);
            QVERIFY(Run);
            QVERIFY(box.Seen());
            QCOMPARE(box.Text(), "The player file " + data + "Players.dat could not be read whole: it holds zero "
                                 "bytes, which a settings file cannot hold. 2 players were read from it. The file as "
                                 "it was is kept as " + data + "Players.dat.damaged.");
        }
        QCOMPARE(ReadAll(data + "Players.dat.damaged"), damaged);
        for (const QString& name : leftovers)
            QVERIFY2(!QFile::exists(data + name), qPrintable(name));
        for (const QString& name : usersOwn)
            QCOMPARE(ReadAll(data + name), QByteArray("the user's own"));
        QCOMPARE(Run->Program->Roster().FindPlayer("Bob", false)->Games, int16(2));
        Run.reset();
    }
};

int main(int argc, char** argv)
{
    TQuinrolApplication app(argc, argv);
    TestStartup t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_startup.moc"
