// The player roster and Players.dat: loading a file as people leave it, the order and
// the look-up of names, and the exact bytes every change writes.
#include <QTest>

#include <algorithm>

#include "core/Error.h"
#include "core/Rules.h"
#include "data/PlayerRoster.h"
#include "DataFiles.h"
#include "ui/Texts.h"

namespace {

// A temporary program folder holding a copy of a fixture as Players.dat.
struct RosterFile {
    QTemporaryDir Dir;
    QString Path = Dir.filePath("Players.dat");
    explicit RosterFile(const QString& fixture = QString())
    {
        if (!fixture.isEmpty())
            QFile::copy(Fixture(fixture), Path);
    }
};

QStringList Names(const PlayerRoster& r)
{
    QStringList out;
    for (int i = 0; i < r.PlayerCount(); ++i)
        out << QString::fromStdString(r.PlayerAt(i)->Name);
    return out;
}

QList<int> StatsOf(const TPlayerData& p)
{
    return {p.Computer, p.Games, p.TotalGameScores, p.TotalBonus, p.HighGameNoBonus, p.HighGameBonus, p.LowGame,
            p.UpperBonuses, p.ThreeOfAKinds, p.FourOfAKinds, p.FullHouses, p.SmStraights, p.LgStraights, p.Quinrols};
}

QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const QuinrolError& e) {
        return ErrorText(e);
    }
    return QString();
}

} // namespace

class TestPlayerRoster : public QObject {
    Q_OBJECT
private slots:
    void loadStopsAtFirstMissingNameAndSortsByName();
    void sectionsWithoutAListAreReported();
    void loadReadsValuesAsTheFileHoldsThem_data();
    void loadReadsValuesAsTheFileHoldsThem();
    void loadWritesNothing();
    void missingFileIsEmptyRoster();
    void findPlayer_data();
    void findPlayer();
    void changesWriteExactly_data();
    void changesWriteExactly();
    void writesKeepWhatAPersonAddedToTheFile();
    void namesAreWindows1252InTheFile();
    void nameProblem_data();
    void nameProblem();
    void addPlayerRefusesNameTheFileCannotHold();
    void addPlayerCutsNameTo50Characters();
    void nameCutBeforeASpaceKeepsItsStatistics();
    void recordWhoseSectionCannotBeWrittenIsNotAdded();
    void failedWriteLeavesFileWhole();
    void statisticsOfAFailedWriteAreStoredByTheNextOne_data();
    void statisticsOfAFailedWriteAreStoredByTheNextOne();
    void deletedRecordStaysValid();
    void damagedFileIsKeptAndWhatCanBeReadIsRead_data();
    void damagedFileIsKeptAndWhatCanBeReadIsRead();
    void damagedCopiesAreNumbered();
    void unreadableFileIsReportedAtLoad();
    void perfectPlayIsKeptForComputerPlayersOnly();
    void levelsOtherThanTheRulesAreKept();
};

void TestPlayerRoster::loadStopsAtFirstMissingNameAndSortsByName()
{
    RosterFile f("roster_load.dat");
    PlayerRoster r(f.Path);
    // Name7 is missing, so Ghost (Name8) is not loaded; the order is by name, letters folded.
    QCOMPARE(Names(r), QStringList({QString("Abcdefghij").repeated(5), "Alice", "bob",
                                    "Carl (C)", "Nosection", QString::fromUtf8("René €")}));
}

void TestPlayerRoster::sectionsWithoutAListAreReported()
{
    // A hand-written file of players' sections and no [Players] list gave an empty
    // roster without a word.
    RosterFile f("roster_three.dat");
    QByteArray bytes = ReadBytes(f.Path);
    bytes.remove(0, bytes.indexOf("[Alice]"));
    QVERIFY(WriteBytes(f.Path, bytes));
    PlayerRoster r(f.Path);
    QCOMPARE(r.PlayerCount(), int16(0));
    QCOMPARE(TextOf(r.LoadReport()),
             "The player file " + f.Path + " could not be read whole: it has no list of players (a section [Players] "
             "with Name1, Name2 and so on), so none of its 3 sections are read as a player. 0 players were read from "
             "it. The file as it was is kept as " + f.Path + ".damaged.");
    QCOMPARE(ReadBytes(f.Path + ".damaged"), bytes);
    // An empty file and a file of the list alone are no damage.
    for (const QByteArray& whole : {QByteArray(), QByteArray("[Players]\n")}) {
        RosterFile g;
        QVERIFY(WriteBytes(g.Path, whole));
        QCOMPARE(PlayerRoster(g.Path).LoadReport(), Message());
    }
}

void TestPlayerRoster::loadReadsValuesAsTheFileHoldsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("computer");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("totalGameScores");
    QTest::addColumn<int>("totalBonus");
    QTest::addColumn<int>("highGameNoBonus");
    QTest::addColumn<int>("lowGame");
    QTest::addColumn<int>("quinrols");
    QTest::newRow("Games abc reads 0, hex total bonus") << "bob" << false << true << 0 << 1234 << 100 << 0 << 0 << 0;
    QTest::newRow("Computer 2 is true, 16-bit fields keep the low bits, 12abc reads 0")
        << "Alice" << true << false << 16 << -7 << 0 << 300 << -5 << 0;
    QTest::newRow("listed without a section: a human with zero statistics")
        << "Nosection" << false << false << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("60-character name: cut to 50, statistics of the cut name's section")
        << QString("Abcdefghij").repeated(5) << false << false << 7 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("Windows-1252 bytes in the name and the section") << QString::fromUtf8("René €") << false << false
                                                                   << 4 << 0 << 0 << 0 << 0 << 0;
}

void TestPlayerRoster::loadReadsValuesAsTheFileHoldsThem()
{
    QFETCH(QString, name);
    RosterFile f("roster_load.dat");
    PlayerRoster r(f.Path);
    const TPlayerData* p = r.FindPlayer(name.toStdString(), false);
    QVERIFY(p);
    QTEST(p->Computer, "computer");
    QTEST(p->Active, "active");
    QTEST(int(p->Games), "games");
    QTEST(int(p->TotalGameScores), "totalGameScores");
    QTEST(int(p->TotalBonus), "totalBonus");
    QTEST(int(p->HighGameNoBonus), "highGameNoBonus");
    QTEST(int(p->LowGame), "lowGame");
    QTEST(int(p->Quinrols), "quinrols");
    for (int g = 1; g <= 6; ++g)
        QCOMPARE(p->Sheets[g], ScoreSheet());
}

void TestPlayerRoster::loadWritesNothing()
{
    RosterFile f("roster_load.dat");
    const QByteArray before = ReadBytes(f.Path);
    {
        PlayerRoster r(f.Path);
        QCOMPARE(r.PlayerCount(), 6);
    }
    QCOMPARE(ReadBytes(f.Path), before);
}

void TestPlayerRoster::missingFileIsEmptyRoster()
{
    RosterFile f;
    PlayerRoster r(f.Path);
    QCOMPARE(r.PlayerCount(), 0);
    QVERIFY(!QFile::exists(f.Path));
    QCOMPARE(PlayerRoster::PlayerFilePath("/opt/quinrol/"), QString("/opt/quinrol/Players.dat"));
    QCOMPARE(PlayerRoster::PlayerFilePath("/opt/quinrol"), QString("/opt/quinrol/Players.dat"));
}

void TestPlayerRoster::findPlayer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("admitComputer");
    QTest::addColumn<QString>("found");   // empty: none
    QTest::newRow("computer admitted finds the (C) name") << "carl" << true << "Carl (C)";
    QTest::newRow("computer not admitted") << "carl" << false << "";
    QTest::newRow("other case") << "BOB" << false << "bob";
    QTest::newRow("the whole (C) name without admitting") << "CARL (c)" << false << "Carl (C)";
    QTest::newRow("prefix is not a match") << "Ali" << true << "";
    QTest::newRow("longer is not a match") << "Alicea" << true << "";
    QTest::newRow("only a to z fold: accented letters must match") << QString::fromUtf8("RENÉ €") << false << "";
    QTest::newRow("accented letter as stored") << QString::fromUtf8("rené €") << false << QString::fromUtf8("René €");
}

void TestPlayerRoster::findPlayer()
{
    QFETCH(QString, name);
    QFETCH(bool, admitComputer);
    QFETCH(QString, found);
    RosterFile f("roster_load.dat");
    PlayerRoster r(f.Path);
    const TPlayerData* p = r.FindPlayer(name.toStdString(), admitComputer);
    QCOMPARE(p ? QString::fromStdString(p->Name) : QString(), found);
}

void TestPlayerRoster::changesWriteExactly_data()
{
    QTest::addColumn<QString>("start");      // fixture, or empty for no file
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("names");
    const QStringList three{"Alice", "bob", "Carl (C)"};
    QTest::newRow("add three to a missing file") << "" << "add" << "roster_added.dat" << three;
    QTest::newRow("delete the second of three") << "roster_three.dat" << "delete" << "roster_deleted.dat"
                                                << QStringList{"Alice", "Carl (C)"};
    QTest::newRow("activate") << "roster_three.dat" << "activate" << "roster_activated.dat" << three;
    QTest::newRow("clear statistics") << "roster_three.dat" << "clear" << "roster_cleared.dat" << three;
    QTest::newRow("record a game") << "roster_three.dat" << "record" << "roster_recorded.dat" << three;
}

void TestPlayerRoster::changesWriteExactly()
{
    QFETCH(QString, start);
    QFETCH(QString, change);
    QFETCH(QString, expected);
    RosterFile f(start);
    PlayerRoster r(f.Path);
    if (change == "add") {
        r.AddPlayer("bob", false);
        r.AddPlayer("Alice", false);
        r.AddPlayer("Carl (C)", true);
    } else if (change == "delete") {
        r.DeletePlayer(1);
    } else if (change == "activate") {
        r.SetActive(*r.FindPlayer("Alice", false), true);
    } else if (change == "clear") {
        TPlayerData& bob = *r.FindPlayer("bob", false);
        bob.Sheets[1].Entries[Chance] = 20;   // the sheets are not statistics
        r.ClearStats(bob);
        QCOMPARE(bob.Sheets[1].Entries[Chance], int16(20));
        QVERIFY(bob.Active);
    } else if (change == "record") {
        // 63 in the upper section (+35), lower 20 + 0 + 25 + 30 + 50 + 22, Large Straight empty:
        // 245 without bonus, 345 with it.
        TPlayerData& carl = *r.FindPlayer("Carl (C)", false);
        carl.Sheets[2].Entries = {3, 6, 9, 12, 15, 18, 20, 0, 25, 30, EmptyEntry, 50, 22};
        carl.Sheets[2].QuinrolBonus = 100;
        r.RecordGame(carl, 2);
    }
    QCOMPARE(QString::fromLatin1(ReadBytes(f.Path)), QString::fromLatin1(ReadBytes(Fixture(expected))));
    QTEST(Names(r), "names");
    // What was written reads back as the roster holds it.
    PlayerRoster again(f.Path);
    QCOMPARE(Names(again), Names(r));
}

void TestPlayerRoster::writesKeepWhatAPersonAddedToTheFile()
{
    // Comments, unknown keys and the spelling of a key stay; spaces around "=" and
    // Windows line ends give way to the store's own style (a comment above a key
    // gets a blank line before it).
    RosterFile f("roster_edited.dat");
    PlayerRoster r(f.Path);
    TPlayerData& dora = *r.PlayerAt(0);
    QVERIFY(dora.Active);
    QCOMPARE(dora.Games, int16(5));
    r.SetActive(dora, false);
    QCOMPARE(QString::fromLatin1(ReadBytes(f.Path)), QString::fromLatin1(ReadBytes(Fixture("roster_edited_after.dat"))));
}

void TestPlayerRoster::namesAreWindows1252InTheFile()
{
    RosterFile f;
    PlayerRoster r(f.Path);
    r.AddPlayer("Zoë “Ace” (C)", true);
    const QByteArray bytes = ReadBytes(f.Path);
    QVERIFY(bytes.startsWith("[Zo\xEB \x93" "Ace\x94 (C)]\n"));
    QVERIFY(bytes.endsWith("[Players]\nName1=Zo\xEB \x93" "Ace\x94 (C)\n"));
    PlayerRoster again(f.Path);
    QVERIFY(again.FindPlayer("zoë “ace”", true));
    QVERIFY(again.PlayerAt(0)->Computer);
}

void TestPlayerRoster::nameProblem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("plain") << "Ann" << false;
    QTest::newRow("computer suffix") << "Carl (C)" << false;
    QTest::newRow("inner spaces and punctuation") << "O'Brien, Jr. #2; ok!" << false;
    QTest::newRow("Windows-1252 letters and signs") << QString::fromUtf8("Zoë Ærø € ‰ Ÿ") << false;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("Greek letter outside the code page") << QString::fromUtf8("Ωmega") << true;
    QTest::newRow("emoji") << QString::fromUtf8("Ann 🎲") << true;
    QTest::newRow("opening bracket") << "[Ann" << true;
    QTest::newRow("closing bracket") << "An]n" << true;
    QTest::newRow("equals sign") << "A=n" << true;
    QTest::newRow("leading semicolon") << ";Ann" << true;
    QTest::newRow("leading hash") << "#Ann" << true;
    QTest::newRow("tab") << "An\tn" << true;
    QTest::newRow("line break") << "An\nn" << true;
    QTest::newRow("C1 control") << QString(QChar(0x85)) + "Ann" << true;
    QTest::newRow("leading space") << " Ann" << true;
    QTest::newRow("trailing space") << "Ann " << true;
    // The section of such a player would be the list: every list write erased its statistics.
    QTest::newRow("the name of the list") << "pLAYERS" << true;
    QTest::newRow("longer than the name of the list") << "Players 2" << false;
}

void TestPlayerRoster::nameProblem()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    QCOMPARE(!PlayerRoster::NameProblem(name.toStdString()).Empty(), refused);
}

void TestPlayerRoster::addPlayerRefusesNameTheFileCannotHold()
{
    RosterFile f("roster_three.dat");
    const QByteArray before = ReadBytes(f.Path);
    PlayerRoster r(f.Path);
    const std::string name = "Ann]";
    QCOMPARE(ErrorOf([&] { r.AddPlayer(name, false); }), TextOf(PlayerRoster::NameProblem(name)));
    QCOMPARE(TextOf(PlayerRoster::NameProblem(name)),
             QString("A player's name cannot hold the characters \"[\", \"]\" or \"=\""));
    QCOMPARE(r.PlayerCount(), 3);
    QCOMPARE(ReadBytes(f.Path), before);
}

void TestPlayerRoster::addPlayerCutsNameTo50Characters()
{
    RosterFile f;
    PlayerRoster r(f.Path);
    const QString fifty = QString::fromUtf8("é").repeated(50);
    r.AddPlayer((fifty + "overflow").toStdString(), false);
    QCOMPARE(QString::fromStdString(r.PlayerAt(0)->Name), fifty);
    PlayerRoster again(f.Path);
    QCOMPARE(QString::fromStdString(again.PlayerAt(0)->Name), fifty);
}

void TestPlayerRoster::nameCutBeforeASpaceKeepsItsStatistics()
{
    // Cut to 50 characters the name ended in a space, which the INI reader drops from
    // a section name: the player's own section was never found, nor written back.
    const QByteArray name = QByteArray("x").repeated(49);
    RosterFile f;
    QVERIFY(WriteBytes(f.Path, "[Players]\nName1=" + name + " and more\n\n[" + name + "]\nGames=5\n"));
    PlayerRoster r(f.Path);
    QCOMPARE(QByteArray::fromStdString(r.PlayerAt(0)->Name), name);
    QCOMPARE(r.PlayerAt(0)->Games, int16(5));
    r.SavePlayerList();
    r.RecordGame(*r.PlayerAt(0), 1);
    PlayerRoster again(f.Path);
    QCOMPARE(again.PlayerCount(), int16(1));
    QCOMPARE(again.PlayerAt(0)->Games, int16(6));
}

void TestPlayerRoster::recordWhoseSectionCannotBeWrittenIsNotAdded()
{
    QTemporaryDir dir;
    const QString path = UncreatablePath(dir, "Players.dat");
    PlayerRoster r(path);
    QCOMPARE(ErrorOf([&] { r.AddPlayer("Ann", false); }), "Unable to write to " + path);
    QCOMPARE(r.PlayerCount(), 0);
    QVERIFY(!r.FindPlayer("Ann", true));
}

void TestPlayerRoster::failedWriteLeavesFileWhole()
{
    RosterFile f("roster_three.dat");
    const QByteArray before = ReadBytes(f.Path);
    PlayerRoster r(f.Path);
    TPlayerData& alice = *r.FindPlayer("Alice", false);
    // Longer numbers than the file holds now: the new text does not fit.
    alice.TotalGameScores = 123456789;
    alice.TotalBonus = 987654321;
    alice.LowGame = 12345;
    QString saveError, deleteError;
    {
        FileSizeLimit full(before.size());
        saveError = ErrorOf([&] { r.SavePlayer(alice); });
    }
    {
        FileSizeLimit full(1);
        deleteError = ErrorOf([&] { r.DeletePlayer(0); });
    }
    QCOMPARE(saveError, "Unable to write to " + f.Path);
    QCOMPARE(deleteError, "Unable to write to " + f.Path);
    QCOMPARE(ReadBytes(f.Path), before);
    QCOMPARE(r.PlayerCount(), 3);   // the deletion stopped before the list changed
    QCOMPARE(alice.TotalGameScores, 123456789);   // memory keeps the new values
}

void TestPlayerRoster::statisticsOfAFailedWriteAreStoredByTheNextOne_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("read-only file") << false;
    QTest::newRow("full disk") << true;
}

void TestPlayerRoster::statisticsOfAFailedWriteAreStoredByTheNextOne()
{
    // The end of a game records every player even when the file refuses the writes;
    // the counters wait in memory and the next write that succeeds stores them all.
    QFETCH(bool, diskFull);
    RosterFile f("roster_three.dat");
    const QByteArray before = ReadBytes(f.Path);
    PlayerRoster r(f.Path);
    for (int i = 0; i < r.PlayerCount(); ++i) {
        TPlayerData* p = r.PlayerAt(i);
        p->Sheets[1].Entries.fill(0);
        p->Sheets[1].Entries[Chance] = static_cast<int16>(20 + i);
    }
    QStringList errors;
    {
        std::unique_ptr<ReadOnlyFile> readOnly;
        std::unique_ptr<FileSizeLimit> full;
        if (diskFull)
            full = std::make_unique<FileSizeLimit>(1);
        else
            readOnly = std::make_unique<ReadOnlyFile>(f.Path);
        for (int i = 0; i < r.PlayerCount(); ++i)
            errors << ErrorOf([&] { r.RecordGame(*r.PlayerAt(i), 1); });
    }
    QCOMPARE(errors, QStringList(3, "Unable to write to " + f.Path));
    QCOMPARE(ReadBytes(f.Path), before);
    QVERIFY(r.HasUnsaved());
    QCOMPARE(r.UnsavedNames(), (std::vector<std::string>{"Alice", "bob", "Carl (C)"}));
    // A copy elsewhere holds them; the file itself and what waits stay as they are.
    const QString copy = f.Dir.filePath("copy.dat");
    r.SaveCopyAs(copy);
    QCOMPARE(ReadBytes(f.Path), before);
    QVERIFY(r.HasUnsaved());
    QCOMPARE(PlayerRoster(copy).FindPlayer("Alice", false)->Games, int16(3));
    QCOMPARE(ErrorOf([&] { r.SaveCopyAs(f.Dir.filePath("none/copy.dat")); }),
             "Unable to write to " + f.Dir.filePath("none/copy.dat"));
    // The listener hears when they are saved at last, once.
    int heard = 0;
    r.SetUnsavedListener([&] { ++heard; });
    // Moving bob out of the game is the next change; it carries the three games.
    r.SetActive(*r.FindPlayer("bob", false), false);
    QVERIFY(!r.HasUnsaved());
    QCOMPARE(heard, 1);
    PlayerRoster again(f.Path);
    QCOMPARE(again.FindPlayer("Alice", false)->Games, int16(3));
    QCOMPARE(again.FindPlayer("Alice", false)->LowGame, int16(20));
    QCOMPARE(again.FindPlayer("bob", false)->Games, int16(2));
    QCOMPARE(again.FindPlayer("bob", false)->TotalGameScores, 180 + 21);
    QVERIFY(!again.FindPlayer("bob", false)->Active);
    QCOMPARE(again.FindPlayer("Carl", true)->Games, int16(1));
    QCOMPARE(again.FindPlayer("Carl", true)->HighGameBonus, int16(22));
    // Nothing is counted twice by a later write.
    r.SetActive(*r.FindPlayer("bob", false), true);
    PlayerRoster third(f.Path);
    QCOMPARE(third.FindPlayer("Alice", false)->Games, int16(3));
}

void TestPlayerRoster::damagedFileIsKeptAndWhatCanBeReadIsRead_data()
{
    // Each file is roster_three.dat (Alice, bob, Carl (C), each with statistics of
    // their own) with one fault.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("players");   // read, each with its own statistics
    QTest::addColumn<QString>("problem");       // part of the message
    QTest::addColumn<int>("read");              // players read, some perhaps merged
    const QByteArray ok = ReadBytes(Fixture("roster_three.dat"));
    const QStringList all = {"Alice", "bob", "Carl (C)"};
    QByteArray b = ok;
    QTest::newRow("zero byte before a section") << b.replace("\n[bob]", QByteArray("\n\0[bob]", 8)) << all
                                                << "zero bytes" << 3;
    b = ok;
    QTest::newRow("zero byte in a name of [Players]") << b.replace("Name2=bob", QByteArray("Name2=b\0ob", 11)) << all
                                                      << "zero bytes" << 3;
    const QString text = QString::fromLatin1(ok);
    QTest::newRow("UTF-16 text") << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()),
                                                                         text.size() * 2)
                                 << all << "UTF-16" << 3;
    b = ok;
    b.replace("Name2=bob", "Name2=bo]b").replace("[bob]", "[bo]b]");
    QTest::newRow("\"]\" in a name") << b << QStringList{"Alice", "Carl (C)"} << "\"bo]b\"" << 2;
    b = ok;
    QTest::newRow("key given twice") << b.replace("Name3=Carl (C)", "Name2=Carl (C)")
                                     << QStringList{"Alice", "Carl (C)"} << "Name2 appears more than once in [Players]" << 2;
    b = ok;
    QTest::newRow("section given twice") << b + "\n[alice]\nGames=7\n" << QStringList{"bob", "Carl (C)"}
                                         << "[alice] appears more than once" << 3;
    b = ok;
    // The INI reader filed bob's keys under a name made of that line and the next key.
    QTest::newRow("line with \"[\" and no \"]\"") << b.replace("[bob]\n", "[bob]\n[note\n") << all
                                                << "a line begins with \"[\" but names no section" << 3;
    b = ok;
    QTest::newRow("player called Players") << b.replace("Name3=Carl (C)", "Name3=Carl (C)\nName4=players")
                                           << all << "a player called \"Players\" cannot be read" << 3;
    // Two listed players on one section counted two games as one, and deleting one
    // erased the other's statistics.
    b = ok;
    QTest::newRow("a name listed twice") << b.replace("Name3=Carl (C)", "Name3=Carl (C)\nName4=Alice") << all
                                         << "the list of players names \"Alice\" again" << 3;
    b = ok;
    QTest::newRow("names that differ only in letter case")
        << b.replace("Name3=Carl (C)", "Name3=BOB\nName4=Carl (C)\nName5=carl (c)") << all
        << "names \"BOB\", \"carl (c)\" again (the same name, or in other letter case)" << 3;
    // A counter read as 0 was written back as the next game's figures: the value was gone.
    b = ok;
    QTest::newRow("a counter beyond 32 bits")
        << b.replace("TotalGameScores=180", "TotalGameScores=99999999999") << QStringList{"Alice", "Carl (C)"}
        << "the TotalGameScores of \"bob\" (99999999999) is not a number the player file can hold" << 3;
    b = ok;
    QTest::newRow("a 16-bit counter beyond 16 bits") << b.replace("LowGame=180", "LowGame=65716")
                                                     << QStringList{"Alice", "Carl (C)"}
                                                     << "the LowGame of \"bob\" (65716) is not a number" << 3;
    b = ok;
    QTest::newRow("a counter that is not a number") << b.replace("Quinrols=1", "Quinrols=1st")
                                                    << QStringList{"bob", "Carl (C)"}
                                                    << "the Quinrols of \"Alice\" (1st) is not a number" << 3;
    // Cut to the longest name a player can have, the name ends in spaces, which go.
    b = ok;
    QTest::newRow("player called Players once cut")
        << b.replace("Name3=Carl (C)", "Name3=Carl (C)\nName4=Players" + QByteArray(43, ' ') + "x")
        << all << "a player called \"Players\" cannot be read" << 3;
}

void TestPlayerRoster::damagedFileIsKeptAndWhatCanBeReadIsRead()
{
    // A file the INI reader stops in, or merges parts of, was read in part and then
    // replaced by the first change: the players after the fault were gone for good.
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, players);
    QFETCH(QString, problem);
    QFETCH(int, read);
    RosterFile clean("roster_three.dat");
    PlayerRoster expected(clean.Path);
    RosterFile f;
    QVERIFY(WriteBytes(f.Path, bytes));
    const QString kept = f.Path + ".damaged";

    PlayerRoster r(f.Path);
    QCOMPARE(ReadBytes(kept), bytes);   // kept before anything is written
    const QString report = TextOf(r.LoadReport());
    QVERIFY2(report.startsWith("The player file " + f.Path + " could not be read whole: "), qPrintable(report));
    QVERIFY2(report.contains(problem), qPrintable(report));
    QVERIFY2(report.contains(QString("%1 players were read from it").arg(read)), qPrintable(report));
    QVERIFY2(report.endsWith("The file as it was is kept as " + kept + "."), qPrintable(report));
    for (const QString& name : players) {
        const TPlayerData* p = r.FindPlayer(name.toStdString(), false);
        QVERIFY2(p, qPrintable(name));
        QCOMPARE(StatsOf(*p), StatsOf(*expected.FindPlayer(name.toStdString(), false)));
    }

    // The next change writes what was read; the kept copy stays as it was.
    r.SetActive(*r.FindPlayer(players.first().toStdString(), false), true);
    QCOMPARE(ReadBytes(kept), bytes);
    PlayerRoster again(f.Path);
    QCOMPARE(again.LoadReport(), Message());
    for (const QString& name : players)
        QCOMPARE(StatsOf(*again.FindPlayer(name.toStdString(), false)),
                 StatsOf(*expected.FindPlayer(name.toStdString(), false)));
    QVERIFY(!QFile::exists(kept + ".2"));
}

void TestPlayerRoster::damagedCopiesAreNumbered()
{
    RosterFile f;
    const QByteArray bytes("[Players]\nName1=Ann\n\0[Ann]\nGames=2\n", 36);
    QVERIFY(WriteBytes(f.Path, bytes));
    QVERIFY(WriteBytes(f.Path + ".damaged", "an earlier one"));
    PlayerRoster r(f.Path);
    QCOMPARE(ReadBytes(f.Path + ".damaged"), QByteArray("an earlier one"));
    QCOMPARE(ReadBytes(f.Path + ".damaged.2"), bytes);
    QCOMPARE(r.FindPlayer("Ann", false)->Games, int16(2));
    QVERIFY(TextOf(r.LoadReport()).contains("1 player was read from it"));
    // Met again at the next start, before any change: kept once.
    PlayerRoster next(f.Path);
    QCOMPARE(next.File().KeptCopy(), f.Path + ".damaged.2");
    QVERIFY(!QFile::exists(f.Path + ".damaged.3"));

    // No copy can be made: the only original is never replaced.
    QTemporaryDir dir;
    const QString path = dir.filePath("Players.dat");
    QVERIFY(WriteBytes(path, bytes));
    QDir().mkdir(path + ".damaged");
    for (int n = 2; n <= 100; ++n)
        QDir().mkdir(path + ".damaged." + QString::number(n));
    PlayerRoster stuck(path);
    QCOMPARE(stuck.FindPlayer("Ann", false)->Games, int16(2));
    QVERIFY(TextOf(stuck.LoadReport()).contains("could not be kept"));
    QCOMPARE(ErrorOf([&] { stuck.SetActive(*stuck.FindPlayer("Ann", false), true); }), "Unable to write to " + path);
    QCOMPARE(ReadBytes(path), bytes);
}

void TestPlayerRoster::unreadableFileIsReportedAtLoad()
{
    // A folder where the file should be: said at start-up, not at the first change.
    QTemporaryDir dir;
    const QString path = dir.filePath("Players.dat");
    QDir().mkdir(path);
    PlayerRoster r(path);
    QCOMPARE(r.PlayerCount(), 0);
    QVERIFY(TextOf(r.LoadReport()).startsWith("The player file " + path + " cannot be read."));
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Players.dat"});
    // A whole file says nothing.
    RosterFile whole("roster_three.dat");
    QCOMPARE(PlayerRoster(whole.Path).LoadReport(), Message());
}

void TestPlayerRoster::deletedRecordStaysValid()
{
    RosterFile f("roster_three.dat");
    PlayerRoster r(f.Path);
    TPlayerData* bob = r.FindPlayer("bob", false);
    r.DeletePlayer(r.IndexOf(bob));
    QCOMPARE(r.IndexOf(bob), -1);
    QCOMPARE(bob->Name, std::string("bob"));   // still readable by those who hold it
    QCOMPARE(bob->Games, int16(1));
}

// Perfect=1 makes a computer player play perfectly; on a person it means nothing. A
// recorded game keeps the key of such a player and adds none to the others.
void TestPlayerRoster::perfectPlayIsKeptForComputerPlayersOnly()
{
    RosterFile f;
    QVERIFY(WriteBytes(f.Path, "[Players]\nName1=Ann\nName2=Hal (C)\nName3=Max (C)\n"
                               "\n[Ann]\nPerfect=1\n"
                               "\n[Hal (C)]\nComputer=1\nPerfect=1\n"
                               "\n[Max (C)]\nComputer=1\n"));
    PlayerRoster r(f.Path);
    QVERIFY(r.FindPlayer("Ann", false)->Level != ComputerLevel::Perfect);
    QVERIFY(r.FindPlayer("Hal (C)", false)->Level == ComputerLevel::Perfect);
    QVERIFY(r.FindPlayer("Max (C)", false)->Level != ComputerLevel::Perfect);
    for (const char* name : {"Hal (C)", "Max (C)"}) {
        TPlayerData& p = *r.FindPlayer(name, false);
        p.Sheets[1].Entries.fill(0);
        r.RecordGame(p, 1);
    }
    const QByteArray file = ReadBytes(f.Path);
    QVERIFY(file.contains("[Hal (C)]\nComputer=1\nPerfect=1\nActive=0\nGames=1\n"));
    QVERIFY(file.contains("[Max (C)]\nComputer=1\nActive=0\nGames=1\n"));
    QCOMPARE(file.count("Perfect=1"), 2);   // Ann's section is as it was
    r.AddPlayer("Ivy", false, ComputerLevel::Perfect);
    QVERIFY(r.FindPlayer("Ivy", false)->Level != ComputerLevel::Perfect);
    QVERIFY(!ReadBytes(f.Path).contains("[Ivy]\nComputer=0\nPerfect"));
}

// A beginner and a player to win have the key Level, a perfect player keeps Perfect=1,
// and changing a level takes the other key away; a level the program does not know is
// the rules, and a person's key means nothing.
void TestPlayerRoster::levelsOtherThanTheRulesAreKept()
{
    RosterFile f;
    QVERIFY(WriteBytes(f.Path, "[Players]\nName1=Ann\nName2=Bea (C)\nName3=Hal (C)\nName4=Odd (C)\nName5=Win (C)\n"
                               "\n[Ann]\nLevel=ToWin\n"
                               "\n[Bea (C)]\nComputer=1\nLevel=Beginner\n"
                               "\n[Hal (C)]\nComputer=1\nPerfect=1\n"
                               "\n[Odd (C)]\nComputer=1\nLevel=Lucky\n"
                               "\n[Win (C)]\nComputer=1\nLevel=ToWin\n"));
    PlayerRoster r(f.Path);
    QCOMPARE(r.FindPlayer("Ann", false)->Level, ComputerLevel::Rules);
    QCOMPARE(r.FindPlayer("Bea (C)", false)->Level, ComputerLevel::Beginner);
    QCOMPARE(r.FindPlayer("Hal (C)", false)->Level, ComputerLevel::Perfect);
    QCOMPARE(r.FindPlayer("Odd (C)", false)->Level, ComputerLevel::Rules);
    QCOMPARE(r.FindPlayer("Win (C)", false)->Level, ComputerLevel::ToWin);

    TPlayerData& hal = *r.FindPlayer("Hal (C)", false);
    hal.Level = ComputerLevel::ToWin;
    r.SavePlayer(hal);
    TPlayerData& win = *r.FindPlayer("Win (C)", false);
    win.Level = ComputerLevel::Perfect;
    r.SavePlayer(win);
    TPlayerData& bea = *r.FindPlayer("Bea (C)", false);
    bea.Level = ComputerLevel::Rules;
    r.SavePlayer(bea);
    const QByteArray file = ReadBytes(f.Path);
    QVERIFY(file.contains("[Hal (C)]\nComputer=1\nLevel=ToWin\nActive=0\n"));
    QVERIFY(file.contains("[Win (C)]\nComputer=1\nPerfect=1\nActive=0\n"));
    QVERIFY(file.contains("[Bea (C)]\nComputer=1\nActive=0\n"));
    QVERIFY(file.contains("[Ann]\nLevel=ToWin\n"));   // not written: as it was

    PlayerRoster again(f.Path);
    QCOMPARE(again.FindPlayer("Hal (C)", false)->Level, ComputerLevel::ToWin);
    QCOMPARE(again.FindPlayer("Win (C)", false)->Level, ComputerLevel::Perfect);
    QCOMPARE(again.FindPlayer("Bea (C)", false)->Level, ComputerLevel::Rules);
    again.AddPlayer("Kid (C)", true, ComputerLevel::Beginner);
    QVERIFY(ReadBytes(f.Path).contains("[Kid (C)]\nComputer=1\nLevel=Beginner\nActive=0\n"));
}

QTEST_GUILESS_MAIN(TestPlayerRoster)
#include "tst_playerroster.moc"
