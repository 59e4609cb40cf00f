#include <QApplication>
#include <QDir>

#include "ui/App.h"
#include "ui/Forms.h"
#include "ui/Main.h"

int main(int argc, char* argv[])
{
    TQuinrolApplication app(argc, argv);
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    CreateForms(dir);
    Forms().QuinrolForm->show();
    const int rc = app.exec();
    DestroyForms();
    return rc;
}
