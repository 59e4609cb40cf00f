#pragma once
#include <QString>
#include <QStringList>

// The start of the program once its folders are chosen, and its end.
//
// StartProgram takes the lock of the data folder, so that two copies of the program
// never rewrite one player file from their own memory. When another running copy
// holds it, the user is told and the result is false: no window is created and no
// file is touched. (A lock left by a copy that no longer runs is taken over.)
// Otherwise it removes what interrupted writes left beside the settings files,
// creates the windows, shows the main window and then tells the user, once, what
// start-up found: the notices given, and a player file or options file that could
// not be read whole or at all.
bool StartProgram(const QString& programDir, const QString& dataDir, const QStringList& notices = {});
// Destroys the windows and gives the lock back.
void EndProgram();

// The lock file in the data folder.
QString LockFilePath(const QString& dataDir);
