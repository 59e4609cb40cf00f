#include "ui/Startup.h"

#include <memory>

#include <QFile>
#include <QLockFile>
#include <QMessageBox>

#include "core/PerfectPlay.h"
#include "data/OptionsFile.h"
#include "data/PlayerRoster.h"
#include "data/SafeWrite.h"
#include "ui/CoachTable.h"
#include "ui/Main.h"
#include "ui/Program.h"

namespace {

void ShowNotice(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quinrol"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}

RunningProgram::RunningProgram() = default;
RunningProgram::~RunningProgram() = default;

QString LockFilePath(const QString& dataDir)
{
    return dataDir + QStringLiteral("Quinrol.lock");
}

std::unique_ptr<RunningProgram> StartProgram(const QString& programDir, const QString& dataDir,
                                             const QStringList& notices)
{
    const QString folder = QuinrolProgram::DataFolderFor(programDir, dataDir);
    auto lock = std::make_unique<QLockFile>(LockFilePath(folder));
    // Stale only when its owner no longer runs: a long game never loses the lock.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError) {
        ShowNotice(nullptr, QStringLiteral("Quinrol is already running with the player file and the options in %1. "
                                           "This copy ends, so that the two do not undo each other's changes to "
                                           "the players and their statistics.")
                                .arg(folder));
        return nullptr;
    }
    // A folder where no lock can be made (one that cannot be written) still lets the
    // program run; its files are read and nothing can be saved there anyway.
    auto running = std::make_unique<RunningProgram>();
    running->Lock = std::move(lock);
    RemoveLeftoverTemporary(TemporaryFileFor(PlayerRoster::PlayerFilePath(folder)));
    RemoveLeftoverTemporary(TemporaryFileFor(OptionsFile::OptionsFilePath(folder)));
    RemoveLeftoverTemporary(QFile::decodeName(
        PerfectTable::TemporaryPath(QFile::encodeName(folder + TCoachTable::CacheFileName()).toStdString()).c_str()));

    running->Program = std::make_unique<QuinrolProgram>(programDir, dataDir);
    running->MainWindow = std::make_unique<TQuinrolForm>(*running->Program);
    TQuinrolForm& main = *running->MainWindow;
    main.show();
    for (const QString& text : notices + running->Program->LoadReports())
        ShowNotice(&main, text);
    return running;
}
