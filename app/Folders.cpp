/*
 * Picks the folders the program runs with by testing the disk in a fixed order: program files
 * beside the executable, then the installed folder, then whether the executable's folder can be
 * written. Only when that last test fails are settings files copied and notices made. The helpers
 * join paths by plain concatenation, so a folder handed to them must already end in '/'.
 */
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
    // The X's become a name not yet in use, and the destructor deletes the file again.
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

// The settings files of a folder the program cannot write in go on in the user's
// data folder: copied the first time, never over a file already there.
QStringList MoveSettingsFiles(const QString& from, const QString& to)
{
    QStringList copied, failed;
    for (const QString& name : {QStringLiteral("Players.dat"), QStringLiteral("Options.dat")}) {
        // exists() follows links and reports false for one whose target is gone; isSymLink() makes
        // such a link count as taken too.
        if (!QFileInfo(from + name).isFile() || QFileInfo::exists(to + name) || QFileInfo(to + name).isSymLink())
            continue;
        if (QFile::copy(from + name, to + name))
            copied << name;
        else
            failed << name;
    }
    QStringList notices;
    // Both lists can be filled: Players.dat copied and Options.dat failed gives two notices. If
    // both names were skipped, there are none.
    if (!copied.isEmpty())
        notices << QStringLiteral("Quinrol cannot write in its folder %1, so it keeps %2 in %3 from now on. "
                                  "The %4 found in %1 %5 copied there; the files in %1 are left as they are.")
                       .arg(from, copied.join(QStringLiteral(" and ")), to,
                            copied.size() == 1 ? QStringLiteral("file") : QStringLiteral("files"),
                            copied.size() == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    if (!failed.isEmpty())
        notices << QStringLiteral("Quinrol cannot write in its folder %1, and %2 could not be copied from there "
                                  "into %3, so it starts without %4.")
                       .arg(from, failed.join(QStringLiteral(" and ")), to,
                            failed.size() == 1 ? QStringLiteral("that file") : QStringLiteral("those files"));
    return notices;
}

}

ProgramFolders FindProgramFolders(const QString& exeDirPath, const std::function<bool(const QString&)>& canWriteIn)
{
    const QString exeDir = WithSlash(exeDirPath);
    if (!HasProgramFiles(exeDir)) {
        // cleanPath resolves the ".." and drops a trailing slash, so the slash is put back.
        const QString installed = WithSlash(QDir::cleanPath(exeDir + QStringLiteral(QUINROL_SHARE_FROM_BIN)));
        if (HasProgramFiles(installed))
            return {installed, UserDataFolder(), {}};
    }
    // Also reached when neither folder has program files; exeDir is then used regardless. An empty
    // canWriteIn tests false and selects the probe.
    if (canWriteIn ? canWriteIn(exeDir) : CanWriteIn(exeDir))
        return {exeDir, exeDir, {}};
    const QString user = UserDataFolder();
    return {exeDir, user, MoveSettingsFiles(exeDir, user)};
}
