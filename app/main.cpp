#include <QApplication>

#include "app/Folders.h"
#include "ui/App.h"
#include "ui/Startup.h"

int main(int argc, char* argv[])
{
    TQuinrolApplication app(argc, argv);
    // Lets the desktop match the window with the menu entry (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINROL_APP_ID));
    const ProgramFolders folders = FindProgramFolders(QCoreApplication::applicationDirPath());
    if (!StartProgram(folders.ProgramDir, folders.DataDir, folders.Notices))
        return 1;
    const int rc = app.exec();
    EndProgram();
    return rc;
}
