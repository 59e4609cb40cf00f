#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "app/Folders.h"

// Lays out a program folder and an installed tree in a temporary folder:
//   <root>/prefix/bin/                the executable's folder
//   <root>/prefix/share/quinrol/      the installed sounds and help
//   <root>/data/                      $XDG_DATA_HOME
class Layout {
public:
    Layout()
    {
        QVERIFY(Root.isValid());
        ExeDir = Root.path() + QStringLiteral("/prefix/bin/");
        ShareDir = QDir::cleanPath(ExeDir + QStringLiteral(QUINROL_SHARE_FROM_BIN)) + QLatin1Char('/');
        UserDir = Root.path() + QStringLiteral("/data/quinrol/");
        QVERIFY(QDir().mkpath(ExeDir));
        qputenv("XDG_DATA_HOME", QFile::encodeName(Root.path() + QStringLiteral("/data")));
    }

    static void PutProgramFiles(const QString& dir)
    {
        QVERIFY(QDir().mkpath(dir + QStringLiteral("help")));
        for (const char* name : {"1dice.wav", "3dice.wav", "5dice.wav", "Quinrol.wav", "help/index.html"}) {
            QFile file(dir + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    QTemporaryDir Root;
    QString ExeDir, ShareDir, UserDir;
};

class TestFolders : public QObject {
    Q_OBJECT
private slots:
    void choosesFolders_data();
    void choosesFolders();
    void readOnlyPortableFolderKeepsSettingsInUserFolder();
};

void TestFolders::choosesFolders_data()
{
    QTest::addColumn<bool>("filesBesideExe");
    QTest::addColumn<bool>("filesInShare");
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("dataDir");

    QTest::newRow("build or portable folder") << true << false << "exe" << "exe";
    QTest::newRow("copy beside an installed tree uses its own files") << true << true << "exe" << "exe";
    // The executable's folder is writable here (as for root, or a prefix in the home
    // folder): an installed program still writes nothing beside its executable.
    QTest::newRow("installed") << false << true << "share" << "user";
    QTest::newRow("no files anywhere") << false << false << "exe" << "exe";
}

void TestFolders::choosesFolders()
{
    QFETCH(bool, filesBesideExe);
    QFETCH(bool, filesInShare);
    QFETCH(QString, programDir);
    QFETCH(QString, dataDir);

    Layout layout;
    if (filesBesideExe)
        Layout::PutProgramFiles(layout.ExeDir);
    if (filesInShare)
        Layout::PutProgramFiles(layout.ShareDir);
    const QStringList exeDirBefore = QDir(layout.ExeDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const QHash<QString, QString> dirs{{"exe", layout.ExeDir}, {"share", layout.ShareDir}, {"user", layout.UserDir}};
    const ProgramFolders folders = FindProgramFolders(layout.ExeDir.chopped(1));
    QCOMPARE(folders.ProgramDir, dirs[programDir]);
    QCOMPARE(folders.DataDir, dirs[dataDir]);
    // The user's data folder exists once chosen, and only then; the probe of the
    // executable's folder leaves nothing behind.
    QCOMPARE(QFileInfo(layout.UserDir).isDir(), dataDir == "user");
    QCOMPARE(QDir(layout.ExeDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), exeDirBefore);
}

void TestFolders::readOnlyPortableFolderKeepsSettingsInUserFolder()
{
    if (geteuid() == 0)
        QSKIP("root can write in every folder");
    Layout layout;
    Layout::PutProgramFiles(layout.ExeDir);
    QVERIFY(QFile::setPermissions(layout.ExeDir, QFile::ReadOwner | QFile::ExeOwner));
    const ProgramFolders folders = FindProgramFolders(layout.ExeDir);
    QFile::setPermissions(layout.ExeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(folders.ProgramDir, layout.ExeDir);
    QCOMPARE(folders.DataDir, layout.UserDir);
    QVERIFY(QFileInfo(layout.UserDir).isDir());
}

QTEST_GUILESS_MAIN(TestFolders)
#include "tst_folders.moc"
