#pragma once
#include <functional>

#include <QByteArray>
#include <QString>

// Replaces the file at path by bytes through a temporary file and a rename: either
// the whole new contents are in place or the earlier file is untouched. False when
// the file could not be written, or when what stands at path is not a regular file
// (a folder, a device), which is never replaced. A link is followed: its target is
// replaced and the link stays.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

// A check run before every write: when it answers true for a path, the write fails
// as it does on a read-only file. Lets tests refuse writes also where permissions do
// not (a process run as root). Returns the check it replaces; an empty one refuses
// nothing.
using WriteRefusal = std::function<bool(const QString& path)>;
WriteRefusal SetWriteRefusal(WriteRefusal refuse);
// Whether the check in place refuses writes to path (files written by other means
// than WriteFileAtomically ask it too).
bool WriteRefused(const QString& path);

// The temporary file through which WriteFileAtomically replaces path: a name of the
// program's own (path + ".quinrol-tmp"), which no user file is expected to have.
QString TemporaryFileFor(const QString& path);

// Removes what a write interrupted by a killed program left at temporaryPath (a name
// of the program's own, such as TemporaryFileFor(path)) when it is a regular file.
// Nothing else is touched: a file the user keeps beside the settings files
// ("Players.dat.backup") stays. Only safe while no other program writes there.
void RemoveLeftoverTemporary(const QString& temporaryPath);
