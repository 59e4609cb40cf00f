#pragma once
#include <csignal>
#include <sys/resource.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "data/SafeWrite.h"

inline QString Fixture(const QString& name)
{
    return QStringLiteral(QUINROL_TEST_DATA "/") + name;
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A path no file can be created at, even for root: its parent is a regular file.
inline QString UncreatablePath(const QTemporaryDir& dir, const QString& name)
{
    const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
    WriteBytes(blocker, "x");
    return blocker + QLatin1Char('/') + name;
}

// Makes every write of this process that would make a file longer than `bytes`
// fail (also for root), as on a full disk. Restores the limit when it ends. Check
// results after the scope: a test log written to a file is under the limit too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &Old);
        rlimit lim = Old;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &Old); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
private:
    rlimit Old{};
};

// Makes the file at path read-only while it lives: its permission bits, and, since
// those do not stop root, a refusal of every write of this process to that path.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path) : Path(path)
    {
        QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        Old = SetWriteRefusal([p = Path](const QString& target) { return target == p; });
    }
    ~ReadOnlyFile()
    {
        SetWriteRefusal(Old);
        QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                        QFileDevice::ReadOther);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
private:
    QString Path;
    WriteRefusal Old;
};
