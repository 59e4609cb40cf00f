#include "data/SafeWrite.h"

#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {
WriteRefusal& Refusal()
{
    static WriteRefusal refuse;
    return refuse;
}
}

WriteRefusal SetWriteRefusal(WriteRefusal refuse)
{
    return std::exchange(Refusal(), std::move(refuse));
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (Refusal() && Refusal()(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Qt 6.4's commit() misses an error of the final flush (a full disk after part
    // of the buffer was written) and would rename the cut file into place; flushing
    // first reports it, and the destructor then removes the temporary file.
    return file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

void RemoveLeftoverTemporaries(const QString& path)
{
    const QFileInfo info(path);
    const QString prefix = info.fileName() + QLatin1Char('.');
    const QDir dir = info.absoluteDir();
    for (const QString& name : dir.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden)) {
        bool temporary = name.size() == prefix.size() + 6;
        for (qsizetype i = prefix.size(); temporary && i < name.size(); ++i)
            temporary = name[i].isLetterOrNumber() && name[i].unicode() < 128;
        if (temporary)
            QFile::remove(dir.filePath(name));
    }
}
