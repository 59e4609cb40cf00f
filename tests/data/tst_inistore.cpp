// The INI store under the player and options files: how values read, where writes
// land, and that a failed write never leaves the file or the store half changed.
#include <climits>
#include <type_traits>

#include <QTest>

#include "core/Error.h"
#include "data/IniStore.h"
#include "DataFiles.h"
#include "ui/Texts.h"

class TestIniStore : public QObject {
    Q_OBJECT
private slots:
    void readInteger_data();
    void readInteger();
    void writesKeepKeysInPlaceAndAppendNewOnes();
    void firstWriteCreatesPlainFile();
    void sectionsAndKeysMatchWithoutLetterCase();
    void failedWriteLeavesFileAndStore();
    void fileThatCannotBeCreated();
    void unreadableFileIsNeverReplaced();
    void writeGoesThroughATemporaryFileOfItsOwn();
    void batchWritesAllOrNothing();
    void batchEndedWithoutCommitWritesNothing_data();
    void batchEndedWithoutCommitWritesNothing();
};

void TestIniStore::readInteger_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    const int def = -77;
    QTest::newRow("decimal") << QByteArray("42") << 42;
    QTest::newRow("negative") << QByteArray("-5") << -5;
    QTest::newRow("plus sign") << QByteArray("+7") << 7;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    QTest::newRow("spaces around the value are not part of it") << QByteArray("  12  ") << 12;
    QTest::newRow("hexadecimal") << QByteArray("0x1F") << 31;
    QTest::newRow("hexadecimal upper-case X") << QByteArray("0X10") << 16;
    QTest::newRow("hexadecimal all 32 bits is -1") << QByteArray("0xFFFFFFFF") << -1;
    QTest::newRow("largest 32-bit") << QByteArray("2147483647") << INT_MAX;
    QTest::newRow("smallest 32-bit") << QByteArray("-2147483648") << INT_MIN;
    QTest::newRow("not a number") << QByteArray("abc") << def;
    QTest::newRow("number then garbage") << QByteArray("12abc") << def;
    QTest::newRow("two numbers") << QByteArray("1 2") << def;
    QTest::newRow("empty value") << QByteArray("") << def;
    QTest::newRow("prefix alone") << QByteArray("0x") << def;
    QTest::newRow("hex beyond 32 bits") << QByteArray("0x100000000") << def;
    QTest::newRow("decimal beyond 32 bits") << QByteArray("2147483648") << def;
    QTest::newRow("two signs") << QByteArray("+-1") << def;
    QTest::newRow("sign before hex prefix") << QByteArray("-0x5") << def;
    QTest::newRow("decimal point") << QByteArray("1.5") << def;
}

void TestIniStore::readInteger()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    WriteBytes(path, "[S]\nK=" + value + "\n");
    IniStore store(path);
    QCOMPARE(store.ReadInteger("S", "K", -77), expected);
    QCOMPARE(store.ReadBool("S", "K", true), expected != 0);
    QCOMPARE(store.ReadInteger("S", "Missing", -77), -77);
    QCOMPARE(store.ReadInteger("Nowhere", "K", -77), -77);
}

void TestIniStore::writesKeepKeysInPlaceAndAppendNewOnes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    QFile::copy(Fixture("ini_before.ini"), path);
    IniStore store(path);
    store.WriteInteger("Second", "B", -12);       // replaced where it stands
    store.WriteString("Second", "New", "added");  // to the end of its section
    store.EraseSection("First");                  // gone with its keys and comment
    store.WriteBool("Third", "Flag", true);       // a new section goes last
    QCOMPARE(ReadBytes(path), ReadBytes(Fixture("ini_after.ini")));
    QCOMPARE(store.ReadString("Second", "B", ""), std::string("-12"));
    QVERIFY(!store.SectionExists("First"));
    QVERIFY(store.SectionExists("Third"));
}

void TestIniStore::firstWriteCreatesPlainFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new.ini");
    IniStore store(path);
    QVERIFY(!QFile::exists(path));
    store.WriteString("A", "Key", "Value");
    store.WriteInteger("B", "N", 5);
    QCOMPARE(ReadBytes(path), QByteArray("[A]\nKey=Value\n\n[B]\nN=5\n"));
}

void TestIniStore::sectionsAndKeysMatchWithoutLetterCase()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    WriteBytes(path, "[Bob]\nGames=3\n");
    IniStore store(path);
    QCOMPARE(store.ReadInteger("bob", "GAMES", 0), 3);
    store.WriteInteger("BOB", "games", 4);
    QCOMPARE(ReadBytes(path), QByteArray("[Bob]\nGames=4\n"));
}

void TestIniStore::failedWriteLeavesFileAndStore()
{
    // A write that ran out of room part way used to be renamed into place cut short
    // (QSaveFile::commit() alone misses the failed final flush).
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    const QByteArray before = "[S]\nK=1\n";
    WriteBytes(path, before);
    IniStore store(path);
    bool thrown = false;
    {
        FileSizeLimit full(before.size());
        try {
            store.WriteString("S", "Long", "a value that does not fit");
        } catch (const QuinrolError&) {
            thrown = true;
        }
    }
    QVERIFY(thrown);
    QCOMPARE(ReadBytes(path), before);
    QCOMPARE(store.ReadString("S", "Long", "none"), std::string("none"));
    // The next write carries only what was asked since.
    store.WriteInteger("S", "K", 2);
    QCOMPARE(ReadBytes(path), QByteArray("[S]\nK=2\n"));
}

void TestIniStore::fileThatCannotBeCreated()
{
    QTemporaryDir dir;
    const QString path = UncreatablePath(dir, "t.ini");
    IniStore store(path);
    try {
        store.WriteInteger("S", "K", 1);
        QFAIL("no error");
    } catch (const QuinrolError& e) {
        QCOMPARE(ErrorText(e), "Unable to write to " + path);
    }
    QVERIFY(!store.SectionExists("S"));
}

void TestIniStore::unreadableFileIsNeverReplaced()
{
    // A folder stands where the file should be: nothing can be read, and no write
    // may replace what could not be read.
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    QDir().mkdir(path);
    IniStore store(path);
    QCOMPARE(store.ReadInteger("S", "K", 9), 9);
    QVERIFY_THROWS_EXCEPTION(QuinrolError, store.WriteInteger("S", "K", 1));
    QVERIFY(QFileInfo(path).isDir());
}

void TestIniStore::writeGoesThroughATemporaryFileOfItsOwn()
{
    // What a killed write leaves at the program's temporary name is replaced, never
    // written through: a link there once led the write into another file. A link in
    // the file's place keeps pointing at the file it names, which is what changes.
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    const QString elsewhere = dir.filePath("elsewhere.ini");
    WriteBytes(elsewhere, "[S]\nK=1\n");
    QVERIFY(QFile::link(elsewhere, path));
    const QString other = dir.filePath("other");
    WriteBytes(other, "not to be touched");
    QVERIFY(QFile::link(other, TemporaryFileFor(elsewhere)));
    IniStore store(path);
    store.WriteInteger("S", "K", 2);
    QCOMPARE(ReadBytes(other), QByteArray("not to be touched"));
    QCOMPARE(ReadBytes(elsewhere), QByteArray("[S]\nK=2\n"));
    QVERIFY(QFileInfo(path).isSymLink());
    QVERIFY(!QFileInfo::exists(TemporaryFileFor(elsewhere)));
}

void TestIniStore::batchWritesAllOrNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    const QByteArray before = "[S]\nA=1\nB=2\n";
    WriteBytes(path, before);
    IniStore store(path);
    QByteArray during;
    bool thrown = false;
    {
        FileSizeLimit full(before.size() + 1);   // the new text is two bytes longer
        IniStore::Batch batch(store);
        store.WriteInteger("S", "A", 10);
        store.WriteInteger("S", "B", 20);
        during = ReadBytes(path);
        try {
            batch.Commit();
        } catch (const QuinrolError&) {
            thrown = true;
        }
    }
    QCOMPARE(during, before);   // nothing before the end of the batch
    QVERIFY(thrown);
    QCOMPARE(ReadBytes(path), before);
    QCOMPARE(store.ReadInteger("S", "A", 0), 1);
    {
        IniStore::Batch batch(store);
        store.WriteInteger("S", "A", 10);
        store.WriteInteger("S", "B", 20);
        batch.Commit();
    }
    QCOMPARE(ReadBytes(path), QByteArray("[S]\nA=10\nB=20\n"));
}

// A batch's end never writes (so it never throws): only Commit reports a write.
static_assert(std::is_nothrow_destructible_v<IniStore::Batch>);

void TestIniStore::batchEndedWithoutCommitWritesNothing_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("left by an exception") << "exception";
    QTest::newRow("ended without Commit") << "no commit";
    QTest::newRow("inner batch ended without Commit") << "inner";
}

void TestIniStore::batchEndedWithoutCommitWritesNothing()
{
    QFETCH(QString, end);
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    const QByteArray before = "[S]\nA=1\n";
    WriteBytes(path, before);
    IniStore store(path);
    try {
        IniStore::Batch batch(store);
        store.WriteInteger("S", "A", 10);
        if (end == "exception")
            throw std::runtime_error("stop");
        if (end == "inner") {
            {
                IniStore::Batch inner(store);
                store.WriteInteger("S", "B", 2);
            }
            store.WriteInteger("S", "C", 3);
            batch.Commit();
        }
    } catch (const std::runtime_error&) {
    }
    QCOMPARE(ReadBytes(path), before);
    QCOMPARE(store.ReadInteger("S", "A", 0), 1);
    QVERIFY(!store.ReadString("S", "B", "").size());
    // The store goes on writing as before.
    store.WriteInteger("S", "A", 5);
    QCOMPARE(ReadBytes(path), QByteArray("[S]\nA=5\n"));
}

QTEST_GUILESS_MAIN(TestIniStore)
#include "tst_inistore.moc"
