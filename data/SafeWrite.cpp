#include "data/SafeWrite.h"

#include <utility>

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
