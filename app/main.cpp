#include <QApplication>

#include "app/Folders.h"
#include "ui/App.h"
#include "ui/Forms.h"
#include "ui/Main.h"

int main(int argc, char* argv[])
{
    TQuinrolApplication app(argc, argv);
    // Lets the desktop match the window with the menu entry (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINROL_APP_ID));
    const ProgramFolders folders = FindProgramFolders(QCoreApplication::applicationDirPath());
    CreateForms(folders.ProgramDir, folders.DataDir);
    Forms().QuinrolForm->show();
    const int rc = app.exec();
    DestroyForms();
    return rc;
}
