#pragma once
#include <QString>

// Where the program finds its own files and where it keeps the user's. Both folders
// end in '/'.
struct ProgramFolders {
    QString ProgramDir;   // the sound effects and help/
    QString DataDir;      // Players.dat and Options.dat
};

// A build folder or a copied, portable folder has the sound effects and the help beside
// the executable: the settings files stay there too while that folder can be written.
// An installed program finds its files in <exeDir>/../share/quinrol/ and keeps the
// settings files in the user's data folder ($XDG_DATA_HOME/quinrol/), also when the
// executable's folder happens to be writable (run as root, or installed under the home
// folder), so nothing is ever written beside an installed executable.
// The user's data folder is created when it is chosen.
ProgramFolders FindProgramFolders(const QString& exeDir);
