#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "ui/App.h"
#include "ui/Forms.h"
#include "ui/Main.h"

namespace {

QString WithSlash(QString dir)
{
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

// Sounds and help lie beside the executable in a build or a copied folder; an
// installed program finds them in its share folder.
QString FindProgramFiles(const QString& exeDir)
{
    if (QFileInfo::exists(exeDir + QStringLiteral("help/index.html")) ||
        QFileInfo::exists(exeDir + QStringLiteral("1dice.wav")))
        return exeDir;
    const QString installed = QDir::cleanPath(exeDir + QStringLiteral("../share/quinrol"));
    if (QFileInfo::exists(installed + QStringLiteral("/help/index.html")))
        return WithSlash(installed);
    return exeDir;
}

// The player and options files stay beside the executable while that folder can be
// written (a portable copy keeps working as before); an installed program keeps them
// in the user's data folder instead.
QString FindDataFolder(const QString& exeDir)
{
    const bool hasFiles = QFileInfo::exists(exeDir + QStringLiteral("Players.dat")) ||
                          QFileInfo::exists(exeDir + QStringLiteral("Options.dat"));
    QTemporaryFile probe(exeDir + QStringLiteral("quinrol-write-test-XXXXXX"));
    if (hasFiles || probe.open())
        return exeDir;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.local/share");
    dir = WithSlash(dir) + QStringLiteral("quinrol/");
    QDir().mkpath(dir);
    return dir;
}

}

int main(int argc, char* argv[])
{
    TQuinrolApplication app(argc, argv);
    const QString exeDir = WithSlash(QCoreApplication::applicationDirPath());
    CreateForms(FindProgramFiles(exeDir), FindDataFolder(exeDir));
    Forms().QuinrolForm->show();
    const int rc = app.exec();
    DestroyForms();
    return rc;
}
