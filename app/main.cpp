#include <QApplication>

#include "app/Folders.h"
#include "ui/App.h"
#include "ui/Startup.h"

int main(int argc, char* argv[])
{
    TQuinrolApplication app(argc, argv);
    UseDesktopTextSize(app);
    // Lets the desktop match the window with the menu entry (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINROL_APP_ID));
    const ProgramFolders folders = FindProgramFolders(QCoreApplication::applicationDirPath());
    // The program object and its windows, made here and gone at the end of main: the
    // windows first, then what the program holds.
    const std::unique_ptr<RunningProgram> program = StartProgram(folders.ProgramDir, folders.DataDir, folders.Notices);
    if (!program)
        return 1;
    return app.exec();
}
