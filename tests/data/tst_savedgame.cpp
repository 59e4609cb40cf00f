// The saved-game file: its exact bytes, refusing damaged files without reading past
// their end, and what saving and loading do to the series and the roster, also when
// they fail.
#include <QTest>

#include "common/FakeGame.h"
#include "core/Error.h"
#include "data/SavedGame.h"
#include "DataFiles.h"
#include "ui/Texts.h"

namespace {

const QString NotValid = "Not A Valid Save Game File";

// The series the fixture savedgame_2players.sav holds: game 2 of 3, turn 5, the
// second player (a computer) to move.
void FillFixtureSheets(TPlayerData& rene, TPlayerData& carl)
{
    const int16 E = EmptyEntry;
    rene.ResetSheets();
    carl.ResetSheets();
    rene.Sheets[1].Entries = {3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 40, 50, 22};
    rene.Sheets[1].QuinrolBonus = 100;
    rene.Sheets[2].Entries = {2, 4, E, E, E, 24, 17, E, E, E, E, E, 23};
    carl.Sheets[1].Entries = {1, 2, 3, 4, 5, 6, 0, 0, 0, 30, 0, 0, 15};
    carl.Sheets[2].Entries = {E, E, 9, E, E, E, E, E, 25, E, 40, 0, E};
}

QByteArray FixtureGame() { return ReadBytes(Fixture("savedgame_2players.sav")); }

QByteArray WithInt16(QByteArray b, int at, int16 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
    return b;
}

int16 GetEntry(const QByteArray& b, int at)
{
    return static_cast<int16>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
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

// A program folder with Players.dat (Alice; bob and Carl (C) active), a game state
// wired to fakes, and a series of Alice and bob in play. Without a writable player
// file: an empty roster and a series of two players of the fixture's own.
struct Table {
    QTemporaryDir Dir;
    QString PlayersPath = Dir.filePath("Players.dat");
    QString SavePath = Dir.filePath("game.sav");
    std::unique_ptr<PlayerRoster> Roster;
    FakeGame G;

    explicit Table(bool writablePlayers = true)
    {
        if (writablePlayers)
            QFile::copy(Fixture("roster_three.dat"), PlayersPath);
        else
            PlayersPath = UncreatablePath(Dir, "Players.dat");
        Roster = std::make_unique<PlayerRoster>(PlayersPath);
        G.S.SetRecorder(Roster.get());
        if (writablePlayers)
            G.S.ResumeSeries(2, 3, 1, 1, 4, {Find("Alice"), Find("bob")});
        else
            G.S.ResumeSeries(2, 3, 1, 1, 4, {G.Add("Xena"), G.Add("Yuri")});
    }
    TPlayerData* Find(const std::string& name) { return Roster->FindPlayer(name, false); }
    QList<bool> ActiveFlags() const
    {
        QList<bool> out;
        for (int i = 0; i < Roster->PlayerCount(); ++i)
            out << Roster->PlayerAt(i)->Active;
        return out;
    }
    void VerifyNoSeries() const
    {
        QCOMPARE(G.S.NumberOfPlayers(), int16(0));
        QCOMPARE(G.S.Game(), int16(0));
        QVERIFY(!G.S.Commands().SaveGame);
    }
};

SavedGame TwoPlayers(const std::string& first, bool firstComputer, const std::string& second, bool secondComputer)
{
    SavedGame g;
    g.NumberOfPlayers = 2;
    g.NumberOfGames = 4;
    g.CurrentPlayer = 1;
    g.Game = 3;
    g.Turn = 9;
    g.Players.resize(2);
    // Games 1 and 2 complete, eight turns of game 3 played by both.
    for (SavedPlayer& p : g.Players) {
        p.Sheets[1].Entries.fill(0);
        p.Sheets[2].Entries.fill(0);
        for (int line = Aces; line <= ThreeOfAKind; ++line)
            p.Sheets[3].Entries[line] = 0;
    }
    g.Players[0].Name = first;
    g.Players[0].Computer = firstComputer;
    g.Players[0].Sheets[3].Entries[Chance] = 27;
    g.Players[0].Sheets[1].Entries[QuinrolLine] = 50;
    g.Players[0].Sheets[1].QuinrolBonus = 200;
    g.Players[1].Name = second;
    g.Players[1].Computer = secondComputer;
    g.Players[1].Sheets[2].Entries[Aces] = 4;
    g.Players[1].Sheets[3].Entries[FourOfAKind] = 0;
    return g;
}

// Counts the writes of one file while it lives; refuses them all with `refuse`.
class WriteCounter {
public:
    explicit WriteCounter(const QString& path, bool refuse = false)
        : Old(SetWriteRefusal([this, path, refuse](const QString& target) {
              Writes += target == path;
              return refuse && target == path;
          }))
    {
    }
    ~WriteCounter() { SetWriteRefusal(Old); }
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;
    int Writes = 0;
private:
    WriteRefusal Old;
};

} // namespace

class TestSavedGame : public QObject {
    Q_OBJECT
private slots:
    void encodesTheSeriesInPlayByteForByte();
    void decodeReadsBackEveryField();
    void fileLengthFollowsThePlayers();
    void damaged_data();
    void damaged();
    void playableSheetsAreAccepted_data();
    void playableSheetsAreAccepted();
    void truncatedAtEveryOffset();
    void saveWritesFileAndEndsTheGame();
    void failedSaveKeepsTheGameGoing_data();
    void failedSaveKeepsTheGameGoing();
    void loadPutsTheSeriesInPlace();
    void loadWritesThePlayerFileOnce();
    void failedActivationIsStoredByTheNextWrite();
    void loadAddsMissingPlayersWithFileFlag();
    void deletedPlayerComesBackAsTheFileHasIt();
    void missingFileChangesNothing();
    void failureAfterTheSignatureEndsTheSeries_data();
    void failureAfterTheSignatureEndsTheSeries();
};

void TestSavedGame::encodesTheSeriesInPlayByteForByte()
{
    FakeGame g;
    TPlayerData* rene = g.Add("René");
    TPlayerData* carl = g.Add("Carl (C)", true);
    FillFixtureSheets(*rene, *carl);
    g.S.ResumeSeries(2, 3, 2, 2, 5, {rene, carl});
    QCOMPARE(EncodeSavedGame(g.S), FixtureGame());
}

void TestSavedGame::decodeReadsBackEveryField()
{
    const SavedGame d = DecodeSavedGame(FixtureGame());
    QCOMPARE(d.NumberOfPlayers, int16(2));
    QCOMPARE(d.NumberOfGames, int16(3));
    QCOMPARE(d.CurrentPlayer, int16(2));
    QCOMPARE(d.Game, int16(2));
    QCOMPARE(d.Turn, int16(5));
    QCOMPARE(int(d.Players.size()), 2);
    TPlayerData rene, carl;
    FillFixtureSheets(rene, carl);
    QCOMPARE(d.Players[0].Name, std::string("René"));
    QVERIFY(!d.Players[0].Computer);
    QCOMPARE(d.Players[1].Name, std::string("Carl (C)"));
    QVERIFY(d.Players[1].Computer);
    for (int game = 1; game <= 6; ++game) {
        QCOMPARE(d.Players[0].Sheets[game], rene.Sheets[game]);
        QCOMPARE(d.Players[1].Sheets[game], carl.Sheets[game]);
    }
    QCOMPARE(EncodeSavedGame(d), FixtureGame());
}

void TestSavedGame::fileLengthFollowsThePlayers()
{
    for (int n = 1; n <= 6; ++n) {
        FakeGame g;
        std::vector<TPlayerData*> table;
        for (int i = 0; i < n; ++i)
            table.push_back(g.Add("Player " + std::to_string(i)));
        g.S.ResumeSeries(int16(n), 6, 1, 1, 1, table);
        QCOMPARE(EncodeSavedGame(g.S).size(), 17 + 220 * n);
    }
    QCOMPARE(SavedGameSize(2), 457);
    QCOMPARE(SavedGameSize(6), 1337);
}

void TestSavedGame::damaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray ok = FixtureGame();
    QByteArray lower = ok;
    lower.replace(0, 7, "quinrol");
    QByteArray oneLower = ok;
    oneLower[5] = 'o';
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("shorter than the signature") << QByteArray("QUINRO");
    QTest::newRow("signature alone") << QByteArray("QUINROL");
    QTest::newRow("lower-case signature") << lower;
    QTest::newRow("one letter of the signature lower-case") << oneLower;
    QTest::newRow("no players") << WithInt16(ok, 7, 0);
    QTest::newRow("seven players") << WithInt16(ok, 7, 7);
    QTest::newRow("negative players") << WithInt16(ok, 7, -1);
    QTest::newRow("no games") << WithInt16(ok, 9, 0);
    QTest::newRow("seven games") << WithInt16(ok, 9, 7);
    QTest::newRow("current player 0") << WithInt16(ok, 11, 0);
    QTest::newRow("current player beyond the players") << WithInt16(ok, 11, 3);
    QTest::newRow("game 0") << WithInt16(ok, 13, 0);
    QTest::newRow("game beyond the series") << WithInt16(ok, 13, 4);
    QTest::newRow("turn 0") << WithInt16(ok, 15, 0);
    QTest::newRow("turn 14") << WithInt16(ok, 15, 14);
    QTest::newRow("more players than blocks") << WithInt16(ok, 7, 3);
    QTest::newRow("one byte too many") << ok + QByteArray(1, '\0');
    QTest::newRow("one byte short") << ok.left(ok.size() - 1);
    QByteArray b = ok;
    b[17] = char(51);
    QTest::newRow("name length 51") << b;
    b[17] = char(255);
    QTest::newRow("name length 255") << b;
    b[17] = char(0);
    QTest::newRow("empty name") << b;
    b = ok;
    b[237] = 4;
    b.replace(238, 4, "ren\xE9");
    QTest::newRow("the same player twice, names differ in case") << b;

    // Sheets the turn cycle cannot reach from the header (game 2, turn 5, Carl to
    // move): René's block holds its sheets from byte 69, Carl's from 289.
    const auto entry = [](int sheets, int game, int line) { return sheets + 28 * (game - 1) + 2 * line; };
    b = ok;
    for (int line = 0; line < 13; ++line)
        if (GetEntry(b, entry(289, 2, line)) == EmptyEntry)
            b = WithInt16(b, entry(289, 2, line), 0);
    QTest::newRow("every line filled for the player to move at turn 5") << b;
    QTest::newRow("player to move two entries ahead")
        << WithInt16(WithInt16(ok, entry(289, 2, Aces), 1), entry(289, 2, Twos), 2);
    QTest::newRow("player who has moved a turn behind") << WithInt16(ok, entry(69, 2, Aces), EmptyEntry);
    QTest::newRow("earlier game not complete") << WithInt16(ok, entry(69, 1, Chance), EmptyEntry);
    QTest::newRow("later game not empty") << WithInt16(ok, entry(289, 3, Chance), 20);
    QTest::newRow("later game with a bonus") << WithInt16(ok, entry(69, 4, 13), 100);
    QTest::newRow("entry below -1") << WithInt16(ok, entry(69, 1, Aces), -2);
    QTest::newRow("entry -32768") << WithInt16(ok, entry(289, 1, Chance), -32768);
    QTest::newRow("Aces above 5") << WithInt16(ok, entry(69, 1, Aces), 6);
    QTest::newRow("Full House of 30") << WithInt16(ok, entry(69, 1, FullHouse), 30);
    QTest::newRow("Quinrol of 100") << WithInt16(ok, entry(69, 1, QuinrolLine), 100);
    QTest::newRow("Chance above 30 in the game in play") << WithInt16(ok, entry(69, 2, Chance), 31);
    // A Quinrol bonus of 32767 once loaded and showed a Grand Total of -32484.
    const int reneBonus = entry(69, 1, 13);
    QTest::newRow("Quinrol bonus 32767") << WithInt16(ok, reneBonus, 32767);
    QTest::newRow("Quinrol bonus not a multiple of 100") << WithInt16(ok, reneBonus, 150);
    QTest::newRow("negative Quinrol bonus") << WithInt16(ok, reneBonus, -100);
    QTest::newRow("more bonus than the other filled lines could earn") << WithInt16(ok, reneBonus, 1300);
    QTest::newRow("Quinrol bonus with 0 on the Quinrol line") << WithInt16(ok, entry(289, 1, 13), 100);
    QTest::newRow("Quinrol bonus with the Quinrol line empty") << WithInt16(ok, entry(69, 2, 13), 100);
}

void TestSavedGame::playableSheetsAreAccepted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray ok = FixtureGame();
    QTest::newRow("as saved at the start of a turn") << ok;
    // Saved in the pause after Carl's entry: the loader goes on with the next turn.
    QTest::newRow("player to move holds this turn's entry") << WithInt16(ok, 289 + 28 + 2 * Aces, 3);
    QByteArray top = ok;
    const int16 tops[13] = {5, 10, 15, 20, 25, 30, 30, 30, 25, 30, 40, 50, 30};
    for (int line = 0; line < 13; ++line)
        top = WithInt16(top, 69 + 2 * line, tops[line]);
    QTest::newRow("every line at its highest score") << top;
    QTest::newRow("with 100 for each other line of a full sheet") << WithInt16(top, 69 + 26, 1200);
}

void TestSavedGame::playableSheetsAreAccepted()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(ErrorOf([&] { DecodeSavedGame(bytes); }), QString());
}

void TestSavedGame::damaged()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(ErrorOf([&] { DecodeSavedGame(bytes); }), NotValid);

    // Loading it ends the series in play, keeps the roster as it was and the file in place.
    Table t;
    WriteBytes(t.SavePath, bytes);
    const QByteArray playersBefore = ReadBytes(t.PlayersPath);
    const QList<bool> activeBefore = t.ActiveFlags();
    QCOMPARE(ErrorOf([&] { LoadGameFromFile(t.G.S, *t.Roster, t.SavePath); }), NotValid);
    t.VerifyNoSeries();
    QCOMPARE(t.ActiveFlags(), activeBefore);
    QCOMPARE(t.Roster->PlayerCount(), int16(3));
    QCOMPARE(ReadBytes(t.PlayersPath), playersBefore);
    QVERIFY(QFile::exists(t.SavePath));
    QCOMPARE(ReadBytes(t.SavePath), bytes);
}

void TestSavedGame::truncatedAtEveryOffset()
{
    const QByteArray ok = FixtureGame();
    for (int length = 0; length < ok.size(); ++length) {
        const QByteArray cut(ok.constData(), length);
        if (ErrorOf([&] { DecodeSavedGame(cut); }) != NotValid)
            QFAIL(qPrintable(QString("a file cut to %1 bytes was not refused").arg(length)));
    }
    QVERIFY(DecodeSavedGame(ok).NumberOfPlayers == 2);
}

void TestSavedGame::saveWritesFileAndEndsTheGame()
{
    FakeGame g;
    TPlayerData* rene = g.Add("René");
    TPlayerData* carl = g.Add("Carl (C)", true);
    FillFixtureSheets(*rene, *carl);
    g.S.ResumeSeries(2, 3, 2, 2, 5, {rene, carl});
    QVERIFY(g.Timer.Armed);   // the computer player has begun rolling
    QTemporaryDir dir;
    const QString path = dir.filePath("game.sav");
    WriteBytes(path, "an earlier file of that name");
    SaveGameToFile(g.S, path);
    QCOMPARE(ReadBytes(path), FixtureGame());
    QCOMPARE(g.S.NumberOfPlayers(), int16(0));
    QCOMPARE(g.S.Game(), int16(0));
    QVERIFY(!g.S.Commands().SaveGame);
    QVERIFY(!g.Timer.Armed);
    QCOMPARE(g.S.PendingCall(), TimedOp::None);
}

void TestSavedGame::failedSaveKeepsTheGameGoing_data()
{
    QTest::addColumn<bool>("earlierFile");
    QTest::newRow("the folder cannot hold the file") << false;
    QTest::newRow("the disk fills up over an earlier file") << true;
}

void TestSavedGame::failedSaveKeepsTheGameGoing()
{
    QFETCH(bool, earlierFile);
    FakeGame g;
    TPlayerData* a = g.Add("Ann");
    TPlayerData* b = g.Add("Ben (C)", true);
    g.S.ResumeSeries(2, 3, 1, 2, 7, {a, b});
    // Ann has scored; the next turn waits on the timer.
    g.S.DelayedCall(2000, TimedOp::NextTurn);
    QTemporaryDir dir;
    const QString path = earlierFile ? dir.filePath("game.sav") : UncreatablePath(dir, "game.sav");
    const QByteArray earlier = FixtureGame();
    QString error;
    if (earlierFile) {
        WriteBytes(path, earlier);
        FileSizeLimit full(100);
        error = ErrorOf([&] { SaveGameToFile(g.S, path); });
    } else {
        error = ErrorOf([&] { SaveGameToFile(g.S, path); });
    }
    QCOMPARE(error, "Cannot create file " + path);
    if (earlierFile)
        QCOMPARE(ReadBytes(path), earlier);
    else
        QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);   // no temporary file left
    QCOMPARE(g.S.NumberOfPlayers(), int16(2));
    QCOMPARE(g.S.Game(), int16(2));
    QCOMPARE(g.S.Turn(), int16(7));
    QCOMPARE(g.S.CurrentPlayer(), int16(1));
    QVERIFY(g.S.Commands().SaveGame);
    // The call the save stopped is armed again, so the game does not stall.
    QCOMPARE(g.S.PendingCall(), TimedOp::NextTurn);
    QVERIFY(g.Timer.Armed);
    QCOMPARE(g.Timer.Ms, 2000);
}

void TestSavedGame::loadPutsTheSeriesInPlace()
{
    Table t;
    const SavedGame file = TwoPlayers("ALICE", false, "Carl (C)", false);
    WriteBytes(t.SavePath, EncodeSavedGame(file));
    TPlayerData* alice = t.Find("Alice");
    TPlayerData* carl = t.Find("Carl (C)");
    LoadGameFromFile(t.G.S, *t.Roster, t.SavePath);

    GameState& s = t.G.S;
    QCOMPARE(s.NumberOfPlayers(), int16(2));
    QCOMPARE(s.NumberOfGames(), int16(4));
    QCOMPARE(s.CurrentPlayer(), int16(1));
    QCOMPARE(s.Game(), int16(3));
    QCOMPARE(s.Turn(), int16(9));
    QVERIFY(s.Commands().SaveGame);
    // Found without regard to case; a found player keeps its own name, flag and statistics.
    QCOMPARE(s.Players()[1].Player, alice);
    QCOMPARE(s.Players()[2].Player, carl);
    QCOMPARE(alice->Name, std::string("Alice"));
    QCOMPARE(alice->Games, int16(2));
    QVERIFY(carl->Computer);
    QCOMPARE(alice->Sheets[3].Entries[Chance], int16(27));
    QCOMPARE(alice->Sheets[1].QuinrolBonus, int16(200));
    QCOMPARE(carl->Sheets[2].Entries[Aces], int16(4));
    QCOMPARE(alice->Sheets, file.Players[0].Sheets);
    QCOMPARE(carl->Sheets, file.Players[1].Sheets);
    // Exactly the players of the file are active, in memory and in the file.
    QCOMPARE(t.ActiveFlags(), (QList<bool>{true, false, true}));
    PlayerRoster reread(t.PlayersPath);
    QVERIFY(reread.FindPlayer("Alice", false)->Active);
    QVERIFY(!reread.FindPlayer("bob", false)->Active);
    QVERIFY(reread.FindPlayer("Carl (C)", false)->Active);
    // A saved game is resumed once.
    QVERIFY(!QFile::exists(t.SavePath));
    QCOMPARE(ErrorOf([&] { LoadGameFromFile(t.G.S, *t.Roster, t.SavePath); }), "Cannot open file " + t.SavePath);
    QCOMPARE(s.NumberOfPlayers(), int16(2));
}

void TestSavedGame::loadWritesThePlayerFileOnce()
{
    Table t;
    WriteBytes(t.SavePath, EncodeSavedGame(TwoPlayers("ALICE", false, "Carl (C)", false)));
    WriteCounter counter(t.PlayersPath);
    LoadGameFromFile(t.G.S, *t.Roster, t.SavePath);
    QCOMPARE(counter.Writes, 1);
}

void TestSavedGame::failedActivationIsStoredByTheNextWrite()
{
    Table t;
    const QByteArray before = ReadBytes(t.PlayersPath);
    WriteBytes(t.SavePath, EncodeSavedGame(TwoPlayers("ALICE", false, "Carl (C)", false)));
    {
        WriteCounter refused(t.PlayersPath, true);
        QCOMPARE(ErrorOf([&] { LoadGameFromFile(t.G.S, *t.Roster, t.SavePath); }),
                 "Unable to write to " + t.PlayersPath);
    }
    t.VerifyNoSeries();
    QVERIFY(QFile::exists(t.SavePath));
    QCOMPARE(ReadBytes(t.PlayersPath), before);
    // The flags kept in memory reach the file with the next write that succeeds.
    t.Roster->SavePlayerList();
    PlayerRoster reread(t.PlayersPath);
    QVERIFY(reread.FindPlayer("Alice", false)->Active);
    QVERIFY(!reread.FindPlayer("bob", false)->Active);
    QVERIFY(reread.FindPlayer("Carl (C)", false)->Active);
}

void TestSavedGame::loadAddsMissingPlayersWithFileFlag()
{
    Table t;
    QFile::copy(Fixture("savedgame_2players.sav"), t.SavePath);
    LoadGameFromFile(t.G.S, *t.Roster, t.SavePath);
    QCOMPARE(t.Roster->PlayerCount(), int16(4));
    TPlayerData* rene = t.Find("René");
    QVERIFY(rene);
    QVERIFY(!rene->Computer);
    QVERIFY(rene->Active);
    QCOMPARE(rene->Games, int16(0));
    TPlayerData expected, unused;
    FillFixtureSheets(expected, unused);
    QCOMPARE(rene->Sheets, expected.Sheets);
    PlayerRoster reread(t.PlayersPath);
    QVERIFY(reread.FindPlayer("René", false));
    // Carl (C) is to move and, a computer player, rolls at once.
    QCOMPARE(t.G.S.PlayerToMove(), t.Find("Carl (C)"));
    QCOMPARE(t.G.S.PendingCall(), TimedOp::RollNext);
}

void TestSavedGame::deletedPlayerComesBackAsTheFileHasIt()
{
    // bob (a human with one game) is deleted; the file has him as a computer player.
    Table t;
    t.G.S.ClearSeries();
    TPlayerData* old = t.Find("bob");
    t.Roster->DeletePlayer(t.Roster->IndexOf(old));
    WriteBytes(t.SavePath, EncodeSavedGame(TwoPlayers("bob", true, "Alice", false)));
    LoadGameFromFile(t.G.S, *t.Roster, t.SavePath);
    TPlayerData* bob = t.Find("bob");
    QVERIFY(bob && bob != old);
    QVERIFY(bob->Computer);
    QVERIFY(bob->Active);
    QCOMPARE(bob->Games, int16(0));
    QCOMPARE(bob->TotalGameScores, 0);
    QCOMPARE(bob->Sheets[3].Entries[Chance], int16(27));
    QCOMPARE(t.G.S.Players()[1].Player, bob);
    PlayerRoster reread(t.PlayersPath);
    QVERIFY(reread.FindPlayer("bob", false)->Computer);
    QCOMPARE(reread.FindPlayer("bob", false)->Games, int16(0));
}

void TestSavedGame::missingFileChangesNothing()
{
    Table t;
    const QList<bool> active = t.ActiveFlags();
    QCOMPARE(ErrorOf([&] { LoadGameFromFile(t.G.S, *t.Roster, t.SavePath); }), "Cannot open file " + t.SavePath);
    QCOMPARE(t.G.S.NumberOfPlayers(), int16(2));
    QCOMPARE(t.G.S.Game(), int16(1));
    QCOMPARE(t.ActiveFlags(), active);
}

void TestSavedGame::failureAfterTheSignatureEndsTheSeries_data()
{
    QTest::addColumn<bool>("writablePlayers");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("error");
    QTest::newRow("Players.dat cannot be written") << false << "Dora" << "Unable to write to %1";
    QTest::newRow("a new name the player file cannot hold") << true << "Do]ra"
                                                            << TextOf(PlayerRoster::NameProblem("Do]ra"));
}

void TestSavedGame::failureAfterTheSignatureEndsTheSeries()
{
    QFETCH(bool, writablePlayers);
    QFETCH(QString, newName);
    QFETCH(QString, error);
    Table t(writablePlayers);
    QCOMPARE(t.G.S.NumberOfPlayers(), int16(2));
    const QByteArray bytes = EncodeSavedGame(TwoPlayers("bob", false, newName.toStdString(), true));
    WriteBytes(t.SavePath, bytes);
    QCOMPARE(ErrorOf([&] { LoadGameFromFile(t.G.S, *t.Roster, t.SavePath); }),
             error.contains("%1") ? error.arg(t.PlayersPath) : error);
    t.VerifyNoSeries();
    QCOMPARE(ReadBytes(t.SavePath), bytes);
    QVERIFY(!t.Roster->FindPlayer(newName.toStdString(), true));
}

QTEST_GUILESS_MAIN(TestSavedGame)
#include "tst_savedgame.moc"
