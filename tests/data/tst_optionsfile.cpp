// Options.dat: what each kind of file reads as, and the exact file a save writes.
#include <QTest>

#include "core/Error.h"
#include "data/OptionsFile.h"
#include "DataFiles.h"
#include "ui/Texts.h"

// Feeds hand-written option files to OptionsFile and checks the values that come back, then saves
// GameOptions and compares the file byte for byte. Tests that take rows use an empty "file" or
// "before" value to mean that no file exists yet. After a save the values are read back through a
// second OptionsFile, so they come from the disk and not from the object that wrote them. No test
// depends on another, because all of them work in a temporary folder of their own.
class TestOptionsFile : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its table by name: load_data fills the rows and load runs once for
    // each. Renaming one without the other would leave QFETCH with no data.
    void load_data();
    void load();
    void saveWritesFourKeysInOrder();
    void saveKeepsKeysWhereTheyStand();
    void failedSave();
    void computerSpeedReads_data();
    void computerSpeedReads();
    void computerSpeedIsWrittenOnlyWhenNotNormal_data();
    void computerSpeedIsWrittenOnlyWhenNotNormal();
    void languageReads_data();
    void languageReads();
    void languageIsWrittenOnlyWhenChosen_data();
    void languageIsWrittenOnlyWhenChosen();
    void damagedOrUnreadableFileIsReported();
};

void TestOptionsFile::load_data()
{
    QTest::addColumn<QByteArray>("file");   // empty: no file
    // SelectReRollDice, ConfirmPlayerDelete, ConfirmClearStats, Sound
    QTest::addColumn<QList<bool>>("options");
    // All four switches are on by default, so in the other rows a true may come from the file or
    // from a missing key, while a false can only come from the file.
    QTest::newRow("no file") << QByteArray() << QList<bool>{true, true, true, true};
    QTest::newRow("only Sound=0") << QByteArray("[Options]\nSound=0\n") << QList<bool>{true, true, true, false};
    QTest::newRow("Keep written as 0") << QByteArray("[Options]\nSelectReRollDice=0\nConfirmPlayerDelete=1\n"
                                                     "ConfirmClearStats=1\nSound=1\n")
                                       << QList<bool>{false, true, true, true};
    // Neither "off" nor an empty value is an integer, so both keys fall back to their default of
    // true. "off" does not switch the sound off.
    QTest::newRow("not a number is the default") << QByteArray("[Options]\nSound=off\nConfirmClearStats=\n")
                                                 << QList<bool>{true, true, true, true};
    // 2, -1 and 0x10 (16) are not zero and read as true. 0x0 is zero in hexadecimal and reads as
    // false.
    QTest::newRow("any integer but 0 is true, hex too")
        << QByteArray("[Options]\nSelectReRollDice=2\nConfirmPlayerDelete=0x0\nConfirmClearStats=-1\nSound=0x10\n")
        << QList<bool>{true, false, true, true};
    // Sound=0 stands under [Other], so Sound stays true. The lower-case [options] and
    // confirmplayerdelete still match, which turns the second value false.
    QTest::newRow("keys of another section do not count")
        << QByteArray("[Other]\nSound=0\n\n[options]\nconfirmplayerdelete=0\n") << QList<bool>{true, false, true, true};
}

void TestOptionsFile::load()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<bool>, options);
    QTemporaryDir dir;
    const QString path = OptionsFile::OptionsFilePath(dir.path());
    QCOMPARE(path, dir.path() + "/Options.dat");
    if (!file.isEmpty())
        WriteBytes(path, file);
    const GameOptions o = OptionsFile(path).Load();
    // The extra parentheses keep the commas of the braced list from being taken as separate
    // arguments of the QCOMPARE macro.
    QCOMPARE((QList<bool>{o.SelectReRollDice, o.ConfirmPlayerDelete, o.ConfirmClearStats, o.Sound}), options);
}

void TestOptionsFile::saveWritesFourKeysInOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Options.dat");
    OptionsFile f(path);
    GameOptions o;
    o.SelectReRollDice = false;
    o.ConfirmClearStats = false;
    f.Save(o);
    // ComputerSpeed and Language were left at their defaults, so neither has a line here.
    QCOMPARE(ReadBytes(path), QByteArray("[Options]\nSelectReRollDice=0\nConfirmPlayerDelete=1\nConfirmClearStats=0\nSound=1\n"));
    const GameOptions back = OptionsFile(path).Load();
    QVERIFY(!back.SelectReRollDice && back.ConfirmPlayerDelete && !back.ConfirmClearStats && back.Sound);
}

void TestOptionsFile::saveKeepsKeysWhereTheyStand()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Options.dat");
    WriteBytes(path, "[Options]\nSound=0\n");
    OptionsFile f(path);
    f.Save(GameOptions{});
    // Sound keeps its first place and only its value changes from 0 to 1. The three missing keys
    // follow in the order of a fresh save.
    QCOMPARE(ReadBytes(path), QByteArray("[Options]\nSound=1\nSelectReRollDice=1\nConfirmPlayerDelete=1\nConfirmClearStats=1\n"));
}

void TestOptionsFile::failedSave()
{
    QTemporaryDir dir;
    const QString path = UncreatablePath(dir, "Options.dat");
    OptionsFile f(path);
    try {
        f.Save(GameOptions{});
        // Without this line a Save that returned normally would pass the test, since the message
        // is checked only in the handler.
        QFAIL("no error");
    } catch (const QuinrolError& e) {
        QCOMPARE(ErrorText(e), "Unable to write to " + path);
    }
}

void TestOptionsFile::computerSpeedReads_data()
{
    QTest::addColumn<QByteArray>("file");
    // The enum travels through the table as an int and is cast back where GameOptions needs it.
    QTest::addColumn<int>("pace");   // ComputerPace
    QTest::newRow("no key") << QByteArray("[Options]\nSound=1\n") << int(ComputerPace::Normal);
    QTest::newRow("Slow") << QByteArray("[Options]\nComputerSpeed=Slow\n") << int(ComputerPace::Slow);
    QTest::newRow("Fast") << QByteArray("[Options]\nComputerSpeed=Fast\n") << int(ComputerPace::Fast);
    // Letter case is ignored in the word as well as in the key.
    QTest::newRow("any case") << QByteArray("[Options]\ncomputerspeed=fAST\n") << int(ComputerPace::Fast);
    QTest::newRow("Normal written by hand") << QByteArray("[Options]\nComputerSpeed=Normal\n") << int(ComputerPace::Normal);
    QTest::newRow("unknown word") << QByteArray("[Options]\nComputerSpeed=Turbo\n") << int(ComputerPace::Normal);
    // The setting is stored as a word. A number is not taken as a position in the enum, so it
    // reads as Normal like any unknown word.
    QTest::newRow("a number") << QByteArray("[Options]\nComputerSpeed=2\n") << int(ComputerPace::Normal);
}

void TestOptionsFile::computerSpeedReads()
{
    QFETCH(QByteArray, file);
    QFETCH(int, pace);
    QTemporaryDir dir;
    const QString path = dir.filePath("Options.dat");
    WriteBytes(path, file);
    QCOMPARE(int(OptionsFile(path).Load().ComputerSpeed), pace);
}

void TestOptionsFile::computerSpeedIsWrittenOnlyWhenNotNormal_data()
{
    QTest::addColumn<QByteArray>("before");   // empty: no file
    QTest::addColumn<int>("pace");
    QTest::addColumn<QByteArray>("after");
    const QByteArray four = "[Options]\nSelectReRollDice=1\nConfirmPlayerDelete=1\nConfirmClearStats=1\nSound=1\n";
    QTest::newRow("Normal: the four keys alone") << QByteArray() << int(ComputerPace::Normal) << four;
    QTest::newRow("Fast after the four") << QByteArray() << int(ComputerPace::Fast) << four + "ComputerSpeed=Fast\n";
    // Both keys already in the file stay where they are, ComputerSpeed with its new word. The
    // three missing ones go to the end of the section.
    QTest::newRow("Slow replaces Fast in place")
        << QByteArray("[Options]\nComputerSpeed=Fast\nSound=1\n") << int(ComputerPace::Slow)
        << QByteArray("[Options]\nComputerSpeed=Slow\nSound=1\nSelectReRollDice=1\nConfirmPlayerDelete=1\n"
                      "ConfirmClearStats=1\n");
    // Saving Normal over Slow has to delete the line, or the next load would still find Slow. What
    // remains is exactly the four keys, with no blank line left behind.
    QTest::newRow("back to Normal removes the key") << four + "ComputerSpeed=Slow\n" << int(ComputerPace::Normal) << four;
}

void TestOptionsFile::computerSpeedIsWrittenOnlyWhenNotNormal()
{
    QFETCH(QByteArray, before);
    QFETCH(int, pace);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath("Options.dat");
    if (!before.isEmpty())
        WriteBytes(path, before);
    OptionsFile f(path);
    GameOptions o;
    o.ComputerSpeed = static_cast<ComputerPace>(pace);
    f.Save(o);
    QCOMPARE(ReadBytes(path), after);
    // For Normal this also shows that the missing key reads back as the pace that was saved.
    QCOMPARE(int(OptionsFile(path).Load().ComputerSpeed), pace);
}

void TestOptionsFile::languageReads_data()
{
    QTest::addColumn<QByteArray>("file");
    // An empty string stands for the desktop's language, both here and in GameOptions.
    QTest::addColumn<QString>("language");
    QTest::newRow("no key: the desktop's") << QByteArray("[Options]\nSound=1\n") << QString();
    QTest::newRow("de") << QByteArray("[Options]\nLanguage=de\n") << "de";
    // The spaces around the value are dropped and the letters lowered, so " FR " gives "fr".
    QTest::newRow("edited by hand in capitals") << QByteArray("[Options]\nLanguage= FR \n") << "fr";
    // Text that does not have the form of a language code is dropped on reading, so callers get an
    // empty string and not the path.
    QTest::newRow("not a language code") << QByteArray("[Options]\nLanguage=../../etc\n") << QString();
    QTest::newRow("empty") << QByteArray("[Options]\nLanguage=\n") << QString();
}

void TestOptionsFile::languageReads()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, language);
    QTemporaryDir dir;
    const QString path = dir.filePath("Options.dat");
    WriteBytes(path, file);
    QCOMPARE(QString::fromStdString(OptionsFile(path).Load().Language), language);
}

void TestOptionsFile::languageIsWrittenOnlyWhenChosen_data()
{
    QTest::addColumn<QByteArray>("before");   // empty: no file
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("after");
    const QByteArray four = "[Options]\nSelectReRollDice=1\nConfirmPlayerDelete=1\nConfirmClearStats=1\nSound=1\n";
    QTest::newRow("the desktop's: the four keys alone") << QByteArray() << QString() << four;
    QTest::newRow("German chosen") << QByteArray() << "de" << four + "Language=de\n";
    // English is a choice of its own, different from the empty string, so "en" replaces "fr" and
    // the key stays.
    QTest::newRow("English chosen is kept too") << four + "Language=fr\n" << "en" << four + "Language=en\n";
    QTest::newRow("back to the desktop's removes the key") << four + "Language=de\n" << QString() << four;
}

void TestOptionsFile::languageIsWrittenOnlyWhenChosen()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, language);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath("Options.dat");
    if (!before.isEmpty())
        WriteBytes(path, before);
    OptionsFile f(path);
    GameOptions o;
    o.Language = language.toStdString();
    f.Save(o);
    QCOMPARE(ReadBytes(path), after);
    QCOMPARE(QString::fromStdString(OptionsFile(path).Load().Language), language);
}

void TestOptionsFile::damagedOrUnreadableFileIsReported()
{
    // A zero byte before the section: read past it, the original kept before the
    // next save replaces it.
    QTemporaryDir dir;
    const QString path = dir.filePath("Options.dat");
    // The length is given because the text starts with a zero byte. Without it QByteArray would
    // stop there and be empty.
    const QByteArray bytes("\0[Options]\nSound=0\nConfirmClearStats=0\n", 38);
    WriteBytes(path, bytes);
    OptionsFile f(path);
    const GameOptions o = f.Load();
    // Both zeros after the damaged byte are still read, and the key that is not in the file keeps
    // its default of true.
    QVERIFY(!o.Sound && !o.ConfirmClearStats && o.SelectReRollDice);
    const QString report = TextOf(f.LoadReport());
    // Only the start and the end of the report are compared, so the wording between them can
    // change without breaking the test.
    QVERIFY2(report.startsWith("The options file " + path + " could not be read whole"), qPrintable(report));
    QVERIFY2(report.endsWith("kept as " + path + ".damaged."), qPrintable(report));
    f.Save(o);
    QCOMPARE(ReadBytes(path + ".damaged"), bytes);
    // The save left a sound file, so a new OptionsFile has nothing to report. LoadReport needs no
    // call to Load before it.
    QCOMPARE(OptionsFile(path).LoadReport(), Message());

    const QString folder = dir.filePath("sub/Options.dat");
    // Makes a folder named Options.dat, which exists but cannot be opened as a file.
    QDir().mkpath(folder);
    OptionsFile unreadable(folder);
    QVERIFY(TextOf(unreadable.LoadReport()).startsWith("The options file " + folder + " cannot be read."));
    // A file that cannot be read gives the defaults and does not throw, so the caller learns of it
    // only from LoadReport.
    QVERIFY(unreadable.Load().Sound);
}

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included below it
// for the slots to be found.
QTEST_GUILESS_MAIN(TestOptionsFile)
#include "tst_optionsfile.moc"
