#include "app/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

QString WithSlash(QString dir)
{
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

bool HasProgramFiles(const QString& dir)
{
    return QFileInfo::exists(dir + QStringLiteral("help/index.html")) ||
           QFileInfo::exists(dir + QStringLiteral("1dice.wav"));
}

// Creating a file is the only sure test: permission bits say nothing about a read-only
// medium or a folder whose files are locked down otherwise.
bool CanWriteIn(const QString& dir)
{
    QTemporaryFile probe(dir + QStringLiteral("quinrol-write-test-XXXXXX"));
    return probe.open();
}

QString UserDataFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.local/share");
    dir = WithSlash(dir) + QStringLiteral("quinrol/");
    QDir().mkpath(dir);
    return dir;
}

}

ProgramFolders FindProgramFolders(const QString& exeDirPath)
{
    const QString exeDir = WithSlash(exeDirPath);
    if (!HasProgramFiles(exeDir)) {
        const QString installed = WithSlash(QDir::cleanPath(exeDir + QStringLiteral(QUINROL_SHARE_FROM_BIN)));
        if (HasProgramFiles(installed))
            return {installed, UserDataFolder()};
    }
    return {exeDir, CanWriteIn(exeDir) ? exeDir : UserDataFolder()};
}
