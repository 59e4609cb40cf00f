#pragma once
#include <memory>

#include <QString>
#include <QStringList>

class QLockFile;
class QuinrolProgram;
class TQuinrolForm;

// A running program: the lock of its data folder, the program object, and the main
// window with the other windows made on it. They go in the opposite order: the
// windows first, then the program object, and the lock last.
struct RunningProgram {
    RunningProgram();
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    std::unique_ptr<QLockFile> Lock;
    std::unique_ptr<QuinrolProgram> Program;
    std::unique_ptr<TQuinrolForm> MainWindow;
};

// The start of the program once its folders are chosen; its end is the end of the
// result.
//
// StartProgram takes the lock of the data folder, so that two copies of the program
// never rewrite one player file from their own memory. When another running copy
// holds it, the user is told and the result is empty: no window is created and no
// file is touched. (A lock left by a copy that no longer runs is taken over.)
// Otherwise it removes what interrupted writes left beside the settings files and the
// perfect-play table (the temporary files of the program's own names only), makes
// the program object (which reads them) and the windows, shows the main window and
// then tells the user, once, what start-up found: the notices given, and a player
// file or options file that could not be read whole or at all.
std::unique_ptr<RunningProgram> StartProgram(const QString& programDir, const QString& dataDir,
                                             const QStringList& notices = {});

// The lock file in the data folder.
QString LockFilePath(const QString& dataDir);
