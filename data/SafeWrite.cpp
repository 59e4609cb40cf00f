#include "data/SafeWrite.h"

#include <cstdio>
#include <utility>

#include <unistd.h>

#include <QFile>
#include <QFileInfo>

namespace {
WriteRefusal& Refusal()
{
    static WriteRefusal refuse;
    return refuse;
}

// The file a write replaces: the target of a link, as the user made it point.
QString FileToReplace(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        return target.isEmpty() ? path : target;
    }
    return path;
}
}

WriteRefusal SetWriteRefusal(WriteRefusal refuse)
{
    return std::exchange(Refusal(), std::move(refuse));
}

QString TemporaryFileFor(const QString& path)
{
    return path + QStringLiteral(".quinrol-tmp");
}

bool WriteRefused(const QString& path)
{
    return Refusal() && Refusal()(path);
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (WriteRefused(path))
        return false;
    const QString target = FileToReplace(path);
    const QFileInfo old(target);
    // Only a regular file is replaced; a folder or a device in its place stays.
    if (old.exists() && (!old.isFile() || !old.isWritable()))
        return false;
    const QString temp = TemporaryFileFor(target);
    // The temporary file's name is the program's own: what is found there is what an
    // interrupted write left. It is made anew, never through a link found there.
    QFile::remove(temp);
    QFile file(temp);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    if (old.exists())
        file.setPermissions(old.permissions());
    // The contents are on the disk before the rename makes them the file, so a crash
    // leaves either the old file or the whole new one.
    bool ok = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    ok = ok && std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) == 0;
    if (!ok)
        QFile::remove(temp);
    return ok;
}

void RemoveLeftoverTemporary(const QString& temporaryPath)
{
    const QFileInfo leftover(temporaryPath);
    if (leftover.isFile() && !leftover.isSymLink())
        QFile::remove(leftover.filePath());
}
