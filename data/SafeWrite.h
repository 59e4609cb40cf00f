#pragma once
#include <QByteArray>
#include <QString>

// Replaces the file at path by bytes through a temporary file and a rename: either
// the whole new contents are in place or the earlier file is untouched. False when
// the file could not be written.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);
