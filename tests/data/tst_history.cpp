// The game history in History.sqlite: a series recorded and read back, the schema of an
// earlier version brought up to date, the files it cannot use put aside or waited for
// with nothing lost, the high scores, the CSV export, and a writer killed at random.
#include <QTest>

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <set>

#include "common/FakeGame.h"
#include "core/Coach.h"
#include "core/Error.h"
#include "core/PerfectPlay.h"
#include "data/History.h"
#include "common/HistoryGames.h"
#include "DataFiles.h"
#include "ui/Texts.h"

namespace {

// Runs f and gives the text of the QuinrolError it throws, or an empty string if it throws none,
// so comparing the result with QString() checks that f succeeded. Another kind of exception is not
// caught here and fails the test.
QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const QuinrolError& e) {
        return ErrorText(e);
    }
    return QString();
}

// SQL run on a connection of the test's own, apart from the history's.
QStringList Query(const QString& path, const QString& sql)
{
    // The SQL is cut at every semicolon, so no literal in it may contain one. The first column of
    // each row goes into one list for all the statements; a file that cannot be opened gives an
    // empty list.
    QStringList out;
    {
        // The connection lives in a scope of its own because Qt wants no QSqlDatabase or QSqlQuery
        // left on it when removeDatabase is called below. The name "test" is then free for the
        // next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
        db.setDatabaseName(path);
        if (db.open()) {
            for (const QString& statement : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                QSqlQuery q(db);
                q.exec(statement);
                while (q.next())
                    out << q.value(0).toString();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test"));
    return out;
}

// The members are initialised in the order declared, each from the one before, so that order must
// stay. The folder is deleted with Dir; the tests declare their Folder before the histories in it,
// so those are destroyed first.
struct Folder {
    QTemporaryDir Dir;
    QString Path = Dir.path() + QLatin1Char('/');
    QString File = GameHistory::HistoryFilePath(Path);
};

} // namespace

// Each test makes its own Folder, so none depends on files another left. A slot ending in _data
// gives the rows for the test of the same name, which runs once for each.
class TestHistory : public QObject {
    Q_OBJECT
private slots:
    void seriesIsRecordedAndReadBackExactly();
    void aPersonsGameCarriesTheCoachsFigures();
    void schemaOfVersion1IsBroughtUpToDate();
    void unusableFileIsPutAsideAndANewHistoryStarted_data();
    void unusableFileIsPutAsideAndANewHistoryStarted();
    void laterVersionIsLeftAsItIs();
    void gamesWaitWhileTheHistoryCannotBeWritten_data();
    void gamesWaitWhileTheHistoryCannotBeWritten();
    void highScoresOrderEqualTotalsByDate();
    void csvHasOneLinePerPlayerAndQuotesSafely();
    void killedWriterLeavesEveryCommittedGame();
};

void TestHistory::seriesIsRecordedAndReadBackExactly()
{
    Folder f;
    FakeGame game;
    GameHistory history(f.Path);
    QVERIFY(history.OpenReport().Empty());
    QVERIFY(!QFileInfo::exists(f.File));   // nothing before the first game
    // Milliseconds since 1970. The clock moves on a minute at each reading, so the first game is
    // stamped 1'800'000'060'000, and the check of Ended below also shows that one reading is taken
    // for each game recorded.
    std::int64_t now = 1'800'000'000'000;
    history.SetClock([&] { return now += 60'000; });
    game.S.SetArchive(&history);
    game.Add("Ann", true);
    game.Add("Bob", true);
    game.Add("Cy", true);
    for (int series = 0; series < 2; ++series) {
        game.Start(3);
        game.RunToRest();
    }

    // Read through a second GameHistory on the same folder, so the games come from the file and
    // not from anything the recording object remembers.
    const std::vector<HistoryGame> games = GameHistory(f.Path).AllGames();
    QCOMPARE(games.size(), std::size_t{6});
    // The first series' sheets were cleared by the second; its games are checked by
    // their series places and the second's against the players' sheets.
    for (std::size_t i = 0; i < games.size(); ++i) {
        const HistoryGame& g = games[i];
        // Three games to a series: index 4 is series 2, game 2.
        QCOMPARE(g.Series, std::int64_t(i / 3 + 1));
        QCOMPARE(g.GameInSeries, int(i % 3 + 1));
        QCOMPARE(g.GamesInSeries, 3);
        QCOMPARE(g.Ended, 1'800'000'000'000 + std::int64_t(i + 1) * 60'000);
        QCOMPARE(g.Players.size(), std::size_t{3});
        for (const HistoryPlayer& p : g.Players) {
            QVERIFY(p.Computer);
            QVERIFY(!p.PointsLost && !p.Accuracy);   // computers are not coached
            QCOMPARE(p.Total, GameTotal(p.Sheet));
            QCOMPARE(p.UpperBonus, UpperBonus(p.Sheet));
            // A place is one more than the number of players with a higher total, so equal totals
            // share it: 250, 250 and 180 give 1, 1 and 3.
            int above = 0;
            for (const HistoryPlayer& o : g.Players)
                above += o.Total > p.Total;
            QCOMPARE(p.Place, above + 1);
        }
        if (i >= 3)
            for (const HistoryPlayer& p : g.Players) {
                const auto& rec = *std::find_if(game.Records.begin(), game.Records.end(),
                                                [&](const auto& r) { return r->Name == p.Name; });
                QCOMPARE(p.Sheet, rec->Sheets[g.GameInSeries]);
            }
    }
    // Later games of a series in the order of the game before, as they were played.
    for (std::size_t i : {1, 2, 4, 5}) {
        // Indexes 0 and 3 are left out, as they open a series and have no game before them to set
        // the order.
        std::map<std::string, int> before;
        for (const HistoryPlayer& p : games[i - 1].Players)
            before[p.Name] = p.Total;
        for (std::size_t seat = 1; seat < 3; ++seat)
            QVERIFY(before[games[i].Players[seat - 1].Name] >= before[games[i].Players[seat].Name]);
    }
    const PlayerHistory ann = GameHistory(f.Path).GamesOf("ANN");   // names match as the roster's do
    QCOMPARE(ann.Games.size(), std::size_t{6});
    double chance = 0;
    for (const HistoryGame& g : games)
        for (const HistoryPlayer& p : g.Players)
            if (p.Name == "Ann")
                chance += p.Sheet.Entries[12];
    QCOMPARE(ann.LineAverages[12], chance / 6);
}

void TestHistory::aPersonsGameCarriesTheCoachsFigures()
{
    Folder f;
    FakeGame game;
    GameHistory history(f.Path);
    const PerfectTable table = PerfectTable::Build();
    history.SetTable([&] { return &table; });
    game.S.SetArchive(&history);
    // Added without the flag that made the players of the test above computers, so the coach's
    // figures are expected for her.
    TPlayerData* ann = game.Add("Ann");
    game.Start(1);
    game.RunToRest();
    // Ann enters every roll on the next line, whatever it makes.
    for (int line = 0; line < 13; ++line) {
        QVERIFY(game.S.PlayerToMove() == ann);
        // These faces score 0 as Aces, 2 as Twos, 6 as Threes and so on, and nothing on the lines
        // that need a pattern. Play this poor is sure to lose points, so the figures checked below
        // cannot pass by being zero.
        game.Roll({2, 3, 3, 5, 6});
        QVERIFY(game.S.ScoreLine(line));
        game.RunToRest();
    }
    const std::vector<HistoryGame> games = history.AllGames();
    QCOMPARE(games.size(), std::size_t{1});
    const std::vector<ReviewedDecision> reviewed = ReviewGame(table, game.S.Decisions(), ann, 1);
    // One decision a turn: each roll is scored at once, with no dice rolled again.
    QCOMPARE(reviewed.size(), std::size_t{13});
    const HistoryPlayer& p = games[0].Players.at(0);
    QVERIFY(p.PointsLost && p.Accuracy);
    QVERIFY(*p.PointsLost > 10);
    // The stored figures must be those the coach's own functions give for the same decisions and
    // the same table.
    QCOMPARE(*p.PointsLost, PointsLost(reviewed));
    QCOMPARE(*p.Accuracy, Accuracy(reviewed));
    QVERIFY(*p.Accuracy < 1.0);
}

void TestHistory::schemaOfVersion1IsBroughtUpToDate()
{
    Folder f;
    // A history as version 1 wrote it, with one game of one player.
    Query(f.File, QStringLiteral(
                      "CREATE TABLE games(id INTEGER PRIMARY KEY, ended INTEGER NOT NULL, series INTEGER NOT NULL, "
                      "game_in_series INTEGER NOT NULL, games_in_series INTEGER NOT NULL);"
                      "CREATE TABLE game_players(game INTEGER NOT NULL REFERENCES games(id), seat INTEGER NOT NULL, "
                      "name TEXT NOT NULL, computer INTEGER NOT NULL, aces INTEGER NOT NULL, twos INTEGER NOT NULL, "
                      "threes INTEGER NOT NULL, fours INTEGER NOT NULL, fives INTEGER NOT NULL, sixes INTEGER NOT "
                      "NULL, three_of_a_kind INTEGER NOT NULL, four_of_a_kind INTEGER NOT NULL, full_house INTEGER "
                      "NOT NULL, small_straight INTEGER NOT NULL, large_straight INTEGER NOT NULL, quinrol INTEGER "
                      "NOT NULL, chance INTEGER NOT NULL, quinrol_bonus INTEGER NOT NULL, upper_bonus INTEGER NOT "
                      "NULL, total INTEGER NOT NULL, place INTEGER NOT NULL, PRIMARY KEY(game, seat)) WITHOUT ROWID;"
                      "CREATE INDEX game_players_name ON game_players(name COLLATE NOCASE, game);"
                      "INSERT INTO games VALUES(1, 1700000000000, 1, 1, 1);"
                      "INSERT INTO game_players VALUES(1, 1, 'Dee', 0, 3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 40, 50, "
                      "22, 100, 35, 385, 1);"
                      "PRAGMA application_id=1364347976;PRAGMA user_version=1"));
    {
        // The history is closed at the end of this scope, before the file's version is read by
        // another connection.
        GameHistory history(f.Path);
        QVERIFY2(history.OpenReport().Empty(), qPrintable(TextOf(history.OpenReport())));
        history.Record(GameOf(1700000100000, {{"Dee", 200}}));
        const std::vector<HistoryGame> games = history.AllGames();
        QCOMPARE(games.size(), std::size_t{2});
        const HistoryPlayer& old = games[0].Players[0];
        QCOMPARE(old.Name, std::string("Dee"));
        // The row adds up: 63 in the upper lines and 35 for the bonus make 98, the lower lines add
        // 187, and the Quinrol bonus of 100 makes 385.
        QCOMPARE(old.Total, int16(385));
        QCOMPARE(old.Sheet.Entries[11], int16(50));
        QCOMPARE(old.Sheet.QuinrolBonus, int16(100));
        // The old schema has no column for the coach's figures, so they must read as absent and
        // not as 0.
        QVERIFY(!old.PointsLost);
        QCOMPARE(history.BestGames(1)[0].Total, 385);
        // What later versions keep beside each game is worked out for the old one too.
        const PlayerHistory dee = history.GamesOf("Dee");
        QCOMPARE(dee.Games.size(), std::size_t{2});
        QCOMPARE(dee.Games[0].Ended, std::int64_t{1700000000000});
        QCOMPARE(dee.Games[0].Players, 1);
        // The old game has 50 on this line and the one just recorded has 0, as GameOf puts the
        // whole total on Chance: (50 + 0) / 2.
        QCOMPARE(dee.LineAverages[11], 25.0);
    }
    QCOMPARE(Query(f.File, QStringLiteral("PRAGMA user_version")), QStringList{"3"});
}

void TestHistory::unusableFileIsPutAsideAndANewHistoryStarted_data()
{
    QTest::addColumn<QByteArray>("bytes");   // empty: a database of another program
    QTest::addColumn<QString>("why");
    QTest::newRow("text file") << QByteArray("Name1=Ann\n") << "not a database";
    QTest::newRow("foreign database") << QByteArray() << "not a game history";
    QTest::newRow("overwritten pages") << QByteArray("damaged") << "damaged";
}

void TestHistory::unusableFileIsPutAsideAndANewHistoryStarted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    Folder f;
    // The word only selects this case and is never written to the file. A real history is made
    // first and then spoiled.
    if (bytes == "damaged") {
        {
            GameHistory first(f.Path);
            // Enough games to fill several pages; the size check below makes sure that there is
            // something past the first 4096 bytes to damage.
            for (int i = 0; i < 200; ++i)
                first.Record(GameOf(1000 + i, {{"Ann", i}, {"Bob", 300 - i}}));
        }
        QByteArray file = ReadBytes(f.File);
        QVERIFY(file.size() > 8192);
        // The first 4096 bytes, with SQLite's header, stay whole, so the file still looks like a
        // database and the damage lies deeper in. Inverting a byte always changes it, whatever it
        // was.
        for (qsizetype i = 4096 + 100; i < file.size(); i += 1024)
            file[i] = static_cast<char>(~file[i]);
        QVERIFY(WriteBytes(f.File, file));
    } else if (bytes.isEmpty()) {
        Query(f.File, QStringLiteral("CREATE TABLE notes(text TEXT);INSERT INTO notes VALUES('mine')"));
    } else {
        QVERIFY(WriteBytes(f.File, bytes));
    }
    // Taken before the history opens the file, to show that the copy put aside is the same byte
    // for byte.
    const QByteArray before = ReadBytes(f.File);

    GameHistory history(f.Path);
    const QString report = TextOf(history.OpenReport());
    QVERIFY2(report.contains(why) && report.contains("History.sqlite.damaged"), qPrintable(report));
    QCOMPARE(ReadBytes(f.File + ".damaged"), before);
    QCOMPARE(ErrorOf([&] { history.Record(GameOf(5, {{"Cy", 250}})); }), QString());
    QCOMPARE(GameHistory(f.Path).GameCount(), std::int64_t{1});
    // The fresh file opens with nothing to report, so the player is not told again at the next
    // start.
    QVERIFY(GameHistory(f.Path).OpenReport().Empty());
}

void TestHistory::laterVersionIsLeftAsItIs()
{
    Folder f;
    { GameHistory(f.Path).Record(GameOf(1, {{"Ann", 100}})); }
    // Higher than the 3 this program writes, as a newer program would leave it.
    Query(f.File, QStringLiteral("PRAGMA user_version=9"));
    const QByteArray before = ReadBytes(f.File);
    GameHistory history(f.Path);
    QVERIFY(TextOf(history.OpenReport()).contains("later version"));
    // The report at opening does not count as telling here: the first game still raises an error,
    // and the next one is silent.
    QVERIFY(!ErrorOf([&] { history.Record(GameOf(2, {{"Ann", 100}})); }).isEmpty());
    QCOMPARE(ErrorOf([&] { history.Record(GameOf(3, {{"Ann", 100}})); }), QString());   // told once
    QCOMPARE(ReadBytes(f.File), before);
}

void TestHistory::gamesWaitWhileTheHistoryCannotBeWritten_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("folder in its place") << "folder";
    QTest::newRow("folder cannot be written") << "read-only";
    QTest::newRow("no lock held") << "no lock";
    QTest::newRow("disk full") << "full";
}

void TestHistory::gamesWaitWhileTheHistoryCannotBeWritten()
{
    QFETCH(QString, fault);
    Folder f;
    GameHistory history(f.Path);
    history.Record(GameOf(1, {{"Ann", 111}}));
    const QByteArray firstFile = ReadBytes(f.File);
    QStringList told;
    // Ended differs in every call of a run, so it serves below as the identity of a game. The
    // messages are gathered to count how often the player is told.
    const auto record = [&](int ended) {
        const QString e = ErrorOf([&] { history.Record(GameOf(ended, {{"Ann", 100 + ended}, {"Bob", ended}})); });
        if (!e.isEmpty())
            told << e;
    };
    if (fault == "folder") {
        // Moved away while the program runs, and a folder made in its place.
        {
            GameHistory gone(f.Path);
        }
        QVERIFY(QFile::rename(f.File, f.File + ".mine"));
        // SQLite finds a write-ahead log by the database's name, so it has to move along with the
        // file. It may not exist, and so the result is not checked.
        QFile::rename(f.File + "-wal", f.File + ".mine-wal");
        QVERIFY(QDir().mkdir(f.File));
        GameHistory blocked(f.Path);
        QVERIFY(TextOf(blocked.OpenReport()).contains("folder in the place"));
        QCOMPARE(ErrorOf([&] { blocked.Record(GameOf(2, {{"Ann", 102}})); }), QString());   // told at the start
        QCOMPARE(blocked.Pending(), std::size_t{1});
        QVERIFY(QDir().rmdir(f.File));
        // Recording a new game also writes those waiting, older ones first: the count goes from
        // none to two, and game 2 is at the front.
        blocked.Record(GameOf(3, {{"Ann", 103}}));
        QCOMPARE(blocked.Pending(), std::size_t{0});
        QCOMPARE(blocked.GameCount(), std::int64_t{2});
        QCOMPARE(GameHistory(f.Path + "").AllGames().front().Ended, std::int64_t{2});
        return;
    }
    if (fault == "read-only") {
        // The refusal holds for the whole process, so no check that could return early may stand
        // between here and the call that puts the old one back.
        const WriteRefusal old = SetWriteRefusal([p = f.File](const QString& path) { return path == p; });
        record(2);
        record(3);
        SetWriteRefusal(old);
    } else if (fault == "no lock") {
        // The text returned is the reason why writing is not allowed; the empty function set below
        // lifts the check.
        history.SetWriteCheck([] { return std::string("Quinrol cannot make its lock file"); });
        record(2);
        record(3);
        QCOMPARE(GameHistory(f.Path).GameCount(), std::int64_t{1});   // nothing written meanwhile
        history.SetWriteCheck({});
    } else {
        // Larger games than the file has room for, with every write beyond its size refused.
        const qint64 room = QFileInfo(f.File + "-wal").size();
        {
            FileSizeLimit limit(static_cast<rlim_t>(room));
            for (int i = 2; i < 40; ++i)
                record(i);
        }
    }
    // However many games failed, 2 in some cases and up to 38 with the disk full, the player hears
    // of it once.
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains("cannot be written") && told[0].contains("the game goes on"), qPrintable(told[0]));
    QVERIFY(history.Pending() >= 1);
    // The fault is over by now, and this one call must bring in every game that waited as well.
    record(50);
    QCOMPARE(history.Pending(), std::size_t{0});
    QVERIFY(!firstFile.isEmpty());
    const std::vector<HistoryGame> games = GameHistory(f.Path).AllGames();
    QCOMPARE(games.front().Players.front().Total, int16(111));
    QCOMPARE(games.back().Ended, std::int64_t{50});
    std::set<std::int64_t> ended;
    for (const HistoryGame& g : games)
        ended.insert(g.Ended);
    // A game written twice, once when it seemed to fail and again from the waiting ones, would
    // make the set smaller than the list.
    QCOMPARE(ended.size(), games.size());   // each once
    QCOMPARE(Query(f.File, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

void TestHistory::highScoresOrderEqualTotalsByDate()
{
    Folder f;
    GameHistory history(f.Path);
    // Recorded out of date order; equal totals come earlier game first.
    history.Record(GameOf(3000, {{"Ann", 250}, {"=HYPERLINK(\"x\")", 300}}, 1, 2));
    history.Record(GameOf(4000, {{"Ann", 260}, {"=HYPERLINK(\"x\")", 100}}, 2, 2));
    history.Record(GameOf(1000, {{"Bob", 250}, {"Cy", 180}}));
    history.Record(GameOf(2000, {{"Dee", 250}}));
    history.Record(GameOf(5000, {{"Dee", 290}}, 1, 3));   // a series not played to its end
    QStringList order;
    for (const HighScore& h : history.BestGames(7))
        order << QString::fromStdString(h.Name) + " " + QString::number(h.Total);
    // Three totals of 250 stand in the order of their dates: Bob at 1000, Dee at 2000, Ann at
    // 3000. There are eight scores in all, so asking for seven drops the 100.
    QCOMPARE(order, (QStringList{"=HYPERLINK(\"x\") 300", "Dee 290", "Ann 260", "Bob 250", "Dee 250", "Ann 250", "Cy 180"}));
    QCOMPARE(history.BestGames(2).size(), std::size_t{2});
    const std::vector<HighScore> series = history.BestSeries(10);
    // Only the series of two games counts, giving 250 + 260 = 510 and 300 + 100 = 400. The single
    // games and the series stopped after one of three are left out.
    QCOMPARE(series.size(), std::size_t{2});
    QCOMPARE(series[0].Name, std::string("Ann"));
    QCOMPARE(series[0].Total, 510);
    QCOMPARE(series[0].Games, 2);
    QCOMPARE(series[1].Total, 400);
}

void TestHistory::csvHasOneLinePerPlayerAndQuotesSafely()
{
    Folder f;
    GameHistory history(f.Path);
    // Each name tests one rule: a comma needs quotes round the field, a quote is doubled, and a
    // leading = or - gets an apostrophe so that a spreadsheet does not take it for a formula.
    HistoryGame g = GameOf(1'800'000'000'000, {{"Smith, Ann", 250}, {"=1+2", 180}, {"Say \"hi\"", 90}, {"-x", 1}});
    g.Players[0].PointsLost = 12.345;
    g.Players[0].Accuracy = 0.875;
    history.Record(g);
    const QList<QByteArray> lines = history.CsvText().split('\n');
    // The lines end in CR LF, so splitting at LF leaves a CR on each and an empty piece after the
    // last.
    QCOMPARE(lines.size(), 6);   // heading, four players, and the end of the last line
    QVERIFY(lines[0].startsWith("Game,Ended,Series,Game Of Series,Games In Series,Seat,Name,Computer,Aces,"));
    // Points lost are rounded to two places, 12.345 to 12.35, and the accuracy 0.875 is given as a
    // percentage. Players without these figures have two empty fields at the end.
    QCOMPARE(lines[1], QByteArray("1,2027-01-15T08:00:00Z,1,1,1,1,\"Smith, Ann\",no,0,0,0,0,0,0,0,0,0,0,0,0,250,0,0,"
                                  "250,1,12.35,87.5\r"));
    QVERIFY(lines[2].contains(",\"'=1+2\",no,"));
    QVERIFY(lines[3].contains(",\"Say \"\"hi\"\"\",no,"));
    QVERIFY(lines[4].contains(",\"'-x\",no,"));
    QVERIFY2(lines[4].endsWith(",1,4,,\r"), lines[4].constData());
}

// The writer is killed twelve times on the same folder, so each round after the first must carry
// on from whatever the last kill left. Every game it reported must be there at the end, and whole.
void TestHistory::killedWriterLeavesEveryCommittedGame()
{
    Folder f;
    std::set<long long> committed;
    // A fixed seed gives the same waits in every run, from 80 to 329 ms, though where in its work
    // the writer is hit still varies.
    QRandomGenerator random(2412);
    for (int round = 0; round < 12; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(QUINROL_HISTORY_WRITER), {f.Path});
        QVERIFY(writer.waitForStarted());
        QTest::qWait(80 + static_cast<int>(random.bounded(250)));
        writer.kill();   // SIGKILL
        QVERIFY(writer.waitForFinished());
        const QList<QByteArray> ids = writer.readAllStandardOutput().split('\n');
        // A last line without its end may be cut; the game it names is committed all the same.
        for (const QByteArray& id : ids)
            if (!id.isEmpty())
                committed.insert(id.toLongLong());
        QVERIFY2(writer.readAllStandardError().isEmpty(), "the writer failed");
    }
    // Guards against passing with next to nothing written: on average more than one game a round
    // must have been reported.
    QVERIFY(committed.size() > 12);
    QCOMPARE(Query(f.File, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    GameHistory history(f.Path);
    QVERIFY(history.OpenReport().Empty());
    std::set<long long> stored;
    for (const HistoryGame& g : history.AllGames()) {
        // A game with fewer players would be one written in part.
        QCOMPARE(g.Players.size(), std::size_t{4});
        stored.insert(g.Id);
    }
    // Checked in this direction only: a kill between a commit and its report leaves a game in the
    // file that was never named.
    for (long long id : committed)
        QVERIFY2(stored.count(id), qPrintable(QString::number(id)));
}

// Needs no display, but still makes the QCoreApplication that QProcess and the SQL drivers rely
// on.
QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
