#pragma once
#include <functional>

#include <QString>
#include <QStringList>

// Where the program finds its own files and where it keeps the user's. Both folders
// end in '/'.
struct ProgramFolders {
    QString ProgramDir;   // the sound effects and help/
    QString DataDir;      // Players.dat and Options.dat
    QStringList Notices;  // what the user is told at start-up about the choice
};

// A build folder or a copied, portable folder has the sound effects and the help beside
// the executable: the settings files stay there too while that folder can be written.
// An installed program finds its files in <exeDir>/../share/quinrol/ and keeps the
// settings files in the user's data folder ($XDG_DATA_HOME/quinrol/), also when the
// executable's folder happens to be writable (run as root, or installed under the home
// folder), so nothing is ever written beside an installed executable.
// The user's data folder is created when it is chosen.
//
// A portable folder that cannot be written but holds a player file or an options
// file: those files are copied into the user's data folder the first time (a file
// already there is never replaced), and the user is told once where they are kept.
// canWriteIn answers whether a folder can be written (by default: a file can be
// created in it).
ProgramFolders FindProgramFolders(const QString& exeDir,
                                  const std::function<bool(const QString& dir)>& canWriteIn = {});
