/*
 * Brings the program up in a fixed order and hands back one object that owns everything started.
 * The data folder is resolved first, because the options, the lock and the leftover files are all
 * found through it. The lock then decides the course: held by another copy, start-up ends; not
 * obtainable for another reason, the program runs with write checks that retry the lock. The
 * window comes last, so that notices can be shown over it.
 */
#include "ui/Startup.h"

#include <memory>

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>

#include "core/PerfectPlay.h"
#include "data/OptionsFile.h"
#include "data/PlayerRoster.h"
#include "data/SafeWrite.h"
#include "ui/CoachTable.h"
#include "ui/Language.h"
#include "ui/Main.h"
#include "ui/Program.h"

namespace {

void ShowNotice(QWidget* parent, const QString& text)
{
    // Plain text keeps characters such as "<" in a folder name from being read as markup.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quinrol"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}

// Defined here because unique_ptr needs the complete member types to delete them, and the header
// only declares those.
RunningProgram::RunningProgram() = default;
RunningProgram::~RunningProgram() = default;

// Joins without adding a separator, so dataDir must end in one: "/data/" gives
// "/data/Quinrol.lock".
QString LockFilePath(const QString& dataDir)
{
    return dataDir + QStringLiteral("Quinrol.lock");
}

std::unique_ptr<RunningProgram> StartProgram(const QString& programDir, const QString& dataDir,
                                             const QStringList& notices)
{
    const QString folder = QuinrolProgram::DataFolderFor(programDir, dataDir);
    // The language is known before the first text is shown.
    InstallTranslations(*QCoreApplication::instance(), OptionsFile(OptionsFile::OptionsFilePath(folder)).Load().Language);
    auto lock = std::make_unique<QLockFile>(LockFilePath(folder));
    // Stale only when its owner no longer runs: a long game never loses the lock.
    lock->setStaleLockTime(0);
    // Zero means no waiting. Only LockFailedError says that another process holds the lock; other
    // errors, such as missing permission, fall through with the lock not held.
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError) {
        ShowNotice(nullptr, QCoreApplication::translate("Startup",
                                                        "Quinrol is already running with the player file and the "
                                                        "options in %1. This copy ends, so that the two do not undo "
                                                        "each other's changes to the players and their statistics.")
                                .arg(folder));
        return nullptr;
    }
    // A folder where no lock can be made (a full disk, a folder that cannot be
    // written) still lets the program run, with its files read.
    auto running = std::make_unique<RunningProgram>();
    running->Lock = std::move(lock);
    // Must stay below the return above: a copy that holds the lock may be writing one of these
    // files right now.
    RemoveLeftoverTemporary(TemporaryFileFor(PlayerRoster::PlayerFilePath(folder)));
    RemoveLeftoverTemporary(TemporaryFileFor(OptionsFile::OptionsFilePath(folder)));
    RemoveLeftoverTemporary(TemporaryFileFor(WindowPlaces::WindowPlacesPath(folder)));
    // TemporaryPath works on a byte string, so the name is encoded for the file system and decoded
    // again.
    RemoveLeftoverTemporary(QFile::decodeName(
        PerfectTable::TemporaryPath(QFile::encodeName(folder + TCoachTable::CacheFileName()).toStdString()).c_str()));
    RemoveLeftoverTemporary(folder + TCoachTable::FirstTurnsFileName() + QStringLiteral(".tmp"));

    running->Program = std::make_unique<QuinrolProgram>(programDir, dataDir);
    // Without the lock another copy may start on the same files: the player file is
    // written only once the lock is held (it is tried again at each write).
    QStringList lockNotice;
    if (!running->Lock->isLocked()) {
        // The raw pointer stays valid in both checks: Lock is declared before Program in
        // RunningProgram and so is destroyed after it.
        QLockFile* held = running->Lock.get();
        const std::string refusal =
            QCoreApplication::translate("Startup",
                                        "The player file is not saved while Quinrol cannot make its lock file %1 (the "
                                        "disk may be full, or the folder cannot be written), since another copy of "
                                        "Quinrol could then change the same file")
                .arg(LockFilePath(folder))
                .toStdString();
        // An empty string means the write may go ahead. Once a retry gets the lock, isLocked
        // answers and no further attempt is made.
        running->Program->Roster().SetWriteCheck(
            [held, refusal] { return held->isLocked() || held->tryLock(0) ? std::string() : refusal; });
        const std::string historyRefusal =
            QCoreApplication::translate(
                "Startup", "Quinrol cannot make its lock file %1, so another copy of Quinrol could write to the history too")
                .arg(LockFilePath(folder))
                .toStdString();
        running->Program->History().SetWriteCheck(
            [held, historyRefusal] { return held->isLocked() || held->tryLock(0) ? std::string() : historyRefusal; });
        lockNotice << QCoreApplication::translate("Startup",
                                                  "Quinrol cannot make its lock file %1 (the disk may be full, or the "
                                                  "folder cannot be written), so it cannot make sure that no other "
                                                  "copy of Quinrol uses the same players. The player file is not "
                                                  "saved until the lock file can be made.")
                          .arg(LockFilePath(folder));
    }
    running->MainWindow = std::make_unique<TQuinrolForm>(*running->Program);
    TQuinrolForm& main = *running->MainWindow;
    main.show();
    // Each box blocks until it is closed, so the caller gets the result only after the last
    // notice.
    for (const QString& text : notices + lockNotice + running->Program->LoadReports())
        ShowNotice(&main, text);
    return running;
}
