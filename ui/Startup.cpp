#include "ui/Startup.h"

#include <memory>

#include <QLockFile>
#include <QMessageBox>

#include "data/OptionsFile.h"
#include "data/PlayerRoster.h"
#include "data/SafeWrite.h"
#include "ui/Forms.h"
#include "ui/Main.h"
#include "ui/Options.h"

namespace {

std::unique_ptr<QLockFile>& Lock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

void ShowNotice(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quinrol"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}

QString LockFilePath(const QString& dataDir)
{
    return dataDir + QStringLiteral("Quinrol.lock");
}

bool StartProgram(const QString& programDir, const QString& dataDir, const QStringList& notices)
{
    const QString folder = dataDir.isEmpty() ? programDir : dataDir;
    auto lock = std::make_unique<QLockFile>(LockFilePath(folder));
    // Stale only when its owner no longer runs: a long game never loses the lock.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError) {
        ShowNotice(nullptr, QStringLiteral("Quinrol is already running with the player file and the options in %1. "
                                           "This copy ends, so that the two do not undo each other's changes to "
                                           "the players and their statistics.")
                                .arg(folder));
        return false;
    }
    // A folder where no lock can be made (one that cannot be written) still lets the
    // program run; its files are read and nothing can be saved there anyway.
    Lock() = std::move(lock);
    RemoveLeftoverTemporaries(PlayerRoster::PlayerFilePath(folder));
    RemoveLeftoverTemporaries(OptionsFile::OptionsFilePath(folder));

    CreateForms(programDir, dataDir);
    QuinrolForms& f = Forms();
    f.QuinrolForm->show();
    QStringList all = notices;
    for (const std::string& report : {f.Roster->LoadReport(), f.OptionsForm->File().LoadReport()})
        if (!report.empty())
            all << QString::fromStdString(report);
    for (const QString& text : all)
        ShowNotice(f.QuinrolForm, text);
    return true;
}

void EndProgram()
{
    DestroyForms();
    Lock().reset();
}
