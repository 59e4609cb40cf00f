#pragma once
#include <functional>

#include <QByteArray>
#include <QString>

// Replaces the file at path by bytes through a temporary file and a rename: either
// the whole new contents are in place or the earlier file is untouched. False when
// the file could not be written.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

// A check run before every write: when it answers true for a path, the write fails
// as it does on a read-only file. Lets tests refuse writes also where permissions do
// not (a process run as root). Returns the check it replaces; an empty one refuses
// nothing.
using WriteRefusal = std::function<bool(const QString& path)>;
WriteRefusal SetWriteRefusal(WriteRefusal refuse);

// Removes the temporary files that writes to path interrupted by a killed program may
// have left beside it (path + "." + six letters or digits). Only safe while no other
// program writes to path.
void RemoveLeftoverTemporaries(const QString& path);
