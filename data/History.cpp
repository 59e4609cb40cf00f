/*
 * Keeps finished games in an SQLite file and reads them back as game lists, one player's record,
 * high scores and CSV. GameFinished turns the game state into a HistoryGame, Record queues it, and
 * WriteOne stores it with its running sums in one transaction. Open checks, creates or upgrades
 * the file; the constructor calls it without creating one, Record with leave to create. Usable,
 * Disabled, Told and Report carry the outcome between calls. Inside, a failed statement travels as
 * SqlFailure: Record turns it into a QuinrolError, the constructor into Report, and the reading
 * methods into empty or shorter results.
 */
#include "data/History.h"

#include <algorithm>
#include <atomic>
#include <tuple>
#include <utility>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "core/Coach.h"
#include "core/Error.h"
#include "data/SafeWrite.h"

namespace {

// The columns of the thirteen lines, in line order. Fixed names of the program's own
// schema; nothing from outside ever becomes part of a statement.
constexpr std::array<const char*, 13> LineColumns = {
    "aces",           "twos",           "threes",     "fours",          "fives",
    "sixes",          "three_of_a_kind", "four_of_a_kind", "full_house", "small_straight",
    "large_straight", "quinrol",        "chance"};

// The prefix goes in front of each name, so "p." gives p.aces,p.twos and so on. Readers and
// writers rely on the order being that of LineColumns.
QString LineColumnList(const QString& prefix = QString())
{
    QStringList names;
    for (const char* c : LineColumns)
        names << prefix + QLatin1String(c);
    return names.join(QLatin1Char(','));
}

// SQLite's result codes for a file that is not a database or is damaged.
bool IsDamage(const QSqlError& e)
{
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("26") || code == QLatin1String("11");
}

// Prefers the database's own text to Qt's combined one, and falls back to a fixed message so that
// the reason is never empty.
Message WhyOf(const QSqlError& e)
{
    const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    return text.isEmpty() ? Message(MessageId::UnknownError) : PlainText(text.toStdString());
}


// A failed statement: the reason, and whether it shows a damaged file.
struct SqlFailure {
    explicit SqlFailure(QSqlError error, Message own = {}) : Error(std::move(error)), Own(std::move(own)) {}
    // Where the program gives its own reason, this holds a ConnectionError without a native code,
    // so IsDamage says no and the file is not put aside for it.
    QSqlError Error;
    Message Own;   // the program's own reason, where the database gave none
};

// The program's own reason goes before whatever the database said.
Message WhyOf(const SqlFailure& f)
{
    return f.Own.Empty() ? WhyOf(f.Error) : f.Own;
}

// Prepares and executes one statement with its values bound in the order of the question marks,
// and throws SqlFailure if either step fails. The query comes back placed before its first row, so
// a reader must call next() first.
QSqlQuery Run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(db);
    // Rows can then be walked only once and forwards, which spares Qt from caching the whole
    // result.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw SqlFailure{q.lastError()};
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw SqlFailure{q.lastError()};
    return q;
}

// The first column of the first row. Without a row it is a null QVariant, which toInt() and
// toLongLong() turn into 0.
QVariant Scalar(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q = Run(db, sql);
    return q.next() ? q.value(0) : QVariant();
}

// Version 1: the games and their players' sheets.
void CreateVersion1(QSqlDatabase& db)
{
    Run(db, QStringLiteral("CREATE TABLE games(id INTEGER PRIMARY KEY, ended INTEGER NOT NULL, "
                           "series INTEGER NOT NULL, game_in_series INTEGER NOT NULL, "
                           "games_in_series INTEGER NOT NULL)"));
    // The column definitions come from the same array as the later inserts and selects, so the
    // names cannot drift apart.
    QString lines;
    for (const char* c : LineColumns)
        lines += QLatin1String(c) + QStringLiteral(" INTEGER NOT NULL, ");
    // Without a rowid the rows are stored by their key (game, seat), so the players of a game lie
    // together in seat order.
    Run(db, QStringLiteral("CREATE TABLE game_players(game INTEGER NOT NULL REFERENCES games(id), "
                           "seat INTEGER NOT NULL, name TEXT NOT NULL, computer INTEGER NOT NULL, ") +
                lines +
                QStringLiteral("quinrol_bonus INTEGER NOT NULL, upper_bonus INTEGER NOT NULL, "
                               "total INTEGER NOT NULL, place INTEGER NOT NULL, PRIMARY KEY(game, seat)) "
                               "WITHOUT ROWID"));
    Run(db, QStringLiteral("CREATE INDEX game_players_name ON game_players(name COLLATE NOCASE, game)"));
}

// Version 2: the coach's figures of each person, and the order of the high scores.
void MigrateTo2(QSqlDatabase& db)
{
    // Both columns may be null: rows from before this version, computer players and games recorded
    // without a table have no figures, and Optional reads them as nothing.
    Run(db, QStringLiteral("ALTER TABLE game_players ADD COLUMN points_lost REAL"));
    Run(db, QStringLiteral("ALTER TABLE game_players ADD COLUMN accuracy REAL"));
    Run(db, QStringLiteral("CREATE INDEX game_players_total ON game_players(total DESC, game)"));
}

// Version 3: what the history window and the high scores read, kept where they read
// it: each player's row carries its game's end and number of players, indexes cover
// a player's games and the best totals, and each player's series total is kept as
// its games are stored.
void MigrateTo3(QSqlDatabase& db)
{
    // SQLite adds a NOT NULL column to a table only with a default. The UPDATE below replaces it
    // with the real figures in the rows already there.
    Run(db, QStringLiteral("ALTER TABLE game_players ADD COLUMN ended INTEGER NOT NULL DEFAULT 0"));
    Run(db, QStringLiteral("ALTER TABLE game_players ADD COLUMN players INTEGER NOT NULL DEFAULT 1"));
    Run(db, QStringLiteral("UPDATE game_players SET ended = (SELECT g.ended FROM games g WHERE g.id = game), "
                           "players = (SELECT count(*) FROM game_players o WHERE o.game = game_players.game)"));
    // The name game_players_name is used again below, so the old index must go before the new one
    // is created.
    Run(db, QStringLiteral("DROP INDEX game_players_name"));
    Run(db, QStringLiteral("DROP INDEX game_players_total"));
    // Holds every column GamesOf reads, with ended and game straight after the name, so its query
    // can be answered in order from the index alone.
    Run(db, QStringLiteral("CREATE INDEX game_players_name ON game_players(name COLLATE NOCASE, ended, game, total, "
                           "place, computer, points_lost, accuracy, players)"));
    // Starts with the sort order of BestGames and holds its other columns as well, so the best few
    // are the first entries of the index.
    Run(db, QStringLiteral("CREATE INDEX game_players_best ON game_players(total DESC, ended, game, seat, name, "
                           "computer)"));
    Run(db, QStringLiteral("CREATE TABLE series_players(series INTEGER NOT NULL, name TEXT NOT NULL COLLATE NOCASE, "
                           "computer INTEGER NOT NULL, total INTEGER NOT NULL, games INTEGER NOT NULL, "
                           "games_in_series INTEGER NOT NULL, ended INTEGER NOT NULL, last_game INTEGER NOT NULL, "
                           "PRIMARY KEY(series, name)) WITHOUT ROWID"));
    // Fills the table from the games already stored, by the same rules WriteOne follows later:
    // totals and games added up, the latest end and game kept, and names differing only in ASCII
    // case taken as one player.
    Run(db, QStringLiteral("INSERT INTO series_players SELECT g.series, p.name, max(p.computer), sum(p.total), "
                           "count(*), max(g.games_in_series), max(g.ended), max(g.id) FROM game_players p "
                           "JOIN games g ON g.id = p.game GROUP BY g.series, p.name COLLATE NOCASE"));
    // SQLite uses a partial index only for a query whose WHERE implies the index's own, so this
    // condition and the one in BestSeries must change together.
    Run(db, QStringLiteral("CREATE INDEX series_players_best ON series_players(total DESC, ended, last_game) "
                           "WHERE games = games_in_series AND games_in_series >= 2"));
    QString sums;
    for (const char* c : LineColumns)
        sums += QStringLiteral(", ") + QLatin1String(c) + QStringLiteral(" INTEGER NOT NULL");
    Run(db, QStringLiteral("CREATE TABLE player_lines(name TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, "
                           "games INTEGER NOT NULL") +
                sums + QStringLiteral(") WITHOUT ROWID"));
    // The prefix opens a bracket before each name and the replacement closes it before each comma:
    // "sum(aces,sum(twos" becomes "sum(aces),sum(twos". The last bracket is closed by the text
    // that follows.
    Run(db, QStringLiteral("INSERT INTO player_lines SELECT name, count(*), ") +
                LineColumnList(QStringLiteral("sum(")).replace(QLatin1Char(','), QStringLiteral("),")) +
                QStringLiteral(") FROM game_players GROUP BY name COLLATE NOCASE"));
}

// Adds a player's entries to the sums of each line: a statement of the program's
// own columns, the values bound.
QString AddToLineSums()
{
    // The statement takes fourteen values: the name, then the thirteen entries in line order. A
    // new name gets a row with games = 1; a known one has each entry added to its sum, where
    // "excluded" means the row that could not be inserted.
    QString marks, updates;
    for (const char* c : LineColumns) {
        marks += QStringLiteral(", ?");
        updates += QStringLiteral(", %1 = %1 + excluded.%1").arg(QLatin1String(c));
    }
    return QStringLiteral("INSERT INTO player_lines(name, games, ") + LineColumnList() +
           QStringLiteral(") VALUES(?, 1") + marks +
           QStringLiteral(") ON CONFLICT(name) DO UPDATE SET games = games + 1") + updates;
}

// Qt knows connections by name across the whole process, so each GameHistory takes the next number
// and two of them never share or close one another's connection.
std::atomic<int> ConnectionCount{0};

// An absent figure is bound as a null of type double, so the column holds NULL and not 0, which
// would read as a perfect game in points lost.
QVariant Optional(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant(QMetaType::fromType<double>());
}

std::optional<double> Optional(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

// A CSV field: quoted when it holds a comma, a quote or a line break; text that a
// spreadsheet would read as a formula gets an apostrophe in front, inside quotes.
QByteArray CsvField(const QString& text)
{
    QString t = text;
    bool quote = t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n')) ||
                 t.contains(QLatin1Char('\r'));
    // Only the first character counts: =1+1 comes out as "'=1+1" with the quotes, while 1=1 stays
    // as it is.
    if (!t.isEmpty() && QStringLiteral("=+-@\t\r").contains(t[0])) {
        t.prepend(QLatin1Char('\''));
        quote = true;
    }
    if (!quote)
        return t.toUtf8();
    // Quotes inside the field are doubled before the outer ones are added: a"b becomes "a""b".
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return '"' + t.toUtf8() + '"';
}

// Always in UTC, so the exported text does not depend on the time zone of the machine.
QString IsoTime(std::int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toUTC().toString(Qt::ISODate);
}

} // namespace

// Builds the record of one game from the state alone, without touching the database; Id and Series
// are filled in by WriteOne. Players are numbered from 1 in the state, and an empty seat is left
// out, so the seats stored later count only the players present.
HistoryGame FinishedGame(const GameState& state, int16 game, const PerfectTable* table, std::int64_t endedMs)
{
    HistoryGame g;
    g.Ended = endedMs;
    g.GameInSeries = game;
    g.GamesInSeries = state.NumberOfGames();
    for (int i = 1; i <= state.NumberOfPlayers(); ++i) {
        const TPlayerData* p = state.Players()[i].Player;
        if (!p)
            continue;
        HistoryPlayer h;
        h.Name = p->Name;
        h.Computer = p->Computer;
        h.Sheet = p->Sheets[game];
        h.UpperBonus = UpperBonus(h.Sheet);
        h.Total = GameTotal(h.Sheet);
        // Reviewing decisions needs the table of perfect play. Without it, and for computer
        // players, both figures stay absent.
        if (table && !p->Computer) {
            const std::vector<ReviewedDecision> reviewed = ReviewGame(*table, state.Decisions(), p, game);
            h.PointsLost = PointsLost(reviewed);
            h.Accuracy = Accuracy(reviewed);
        }
        g.Players.push_back(std::move(h));
    }
    // Runs after all totals are known. A place is one more than the number of players with a
    // higher total, so ties share it: 250, 250 and 200 give places 1, 1 and 3.
    for (HistoryPlayer& h : g.Players)
        h.Place = 1 + static_cast<int>(std::count_if(g.Players.begin(), g.Players.end(),
                                                     [&](const HistoryPlayer& o) { return o.Total > h.Total; }));
    return g;
}

GameHistory::GameHistory(const QString& dataDir)
    : FilePath(HistoryFilePath(dataDir)),
      Connection(QStringLiteral("quinrol-history-%1").arg(ConnectionCount++)),
      Now([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // Opens only a file that is already there, so creating the object leaves no new file behind. A
    // failure is kept in Report instead of thrown, and Record tries to open again later.
    try {
        Open(false);
    } catch (const SqlFailure& f) {
        Report = Message(MessageId::HistoryCannotOpen, {NativePath()}, {WhyOf(f)});
    }
}

GameHistory::~GameHistory()
{
    Close();
}

QString GameHistory::HistoryFilePath(const QString& dataDir)
{
    return dataDir + QStringLiteral("History.sqlite");
}

// Can be called with no connection open; it then just clears Usable. Afterwards Open can start
// afresh under the same connection name.
void GameHistory::Close()
{
    if (QSqlDatabase::contains(Connection)) {
        {
            // The handle lives in its own block because removeDatabase needs every QSqlDatabase
            // copy of the connection to be gone. For the same reason Open resets its own db before
            // each call to Close.
            QSqlDatabase db = QSqlDatabase::database(Connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(Connection);
    }
    Usable = false;
}

// Returns true once the file is ready, false when there is none to use, and throws SqlFailure for
// other trouble. A file that is damaged or not the program's own is put aside and Open calls
// itself again: the path is then free, so create decides between a new file and false. If the move
// failed, Disabled is set and the second call ends at once.
bool GameHistory::Open(bool create)
{
    if (Usable || Disabled)
        return Usable;
    const QFileInfo info(FilePath);
    // A folder under the file's name cannot be opened or replaced. Setting Told means Record does
    // not throw about it; the reason stays in Report.
    if (info.isDir()) {
        if (Report.Empty())
            Report = Message(MessageId::HistoryFolderInPlace, {NativePath()});
        Told = true;
        return false;
    }
    if (!info.exists() && !create)
        return false;
    if ((create || info.exists()) && WriteRefused(FilePath))
        throw SqlFailure{QSqlError(QString(), QString(), QSqlError::ConnectionError),
                         Message(MessageId::FolderNotWritable)};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        db.setDatabaseName(FilePath);
        // Waits up to 2000 ms for a lock held by another connection before a statement fails as
        // busy.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            // The error is copied before the handle is reset, as it could not be asked for
            // afterwards.
            const QSqlError e = db.lastError();
            db = QSqlDatabase();
            Close();
            if (info.exists() && IsDamage(e)) {
                PutAside(WhyOf(e));
                return Open(create);
            }
            throw SqlFailure{e};
        }
        try {
            const int id = Scalar(db, QStringLiteral("PRAGMA application_id")).toInt();
            int version = Scalar(db, QStringLiteral("PRAGMA user_version")).toInt();
            const int tables = Scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt();
            // Accepts a file with the program's application id or a wholly blank one, as SQLite
            // presents a new file: id 0, version 0 and no tables. Anything else belongs to another
            // program and is moved away, not written to.
            if (id != ApplicationId && !(id == 0 && tables == 0 && version == 0)) {
                db = QSqlDatabase();
                Close();
                PutAside(Message(MessageId::HistoryNotOurs));
                return Open(create);
            }
            // A file of a later schema stays where it is and unchanged. This test must come before
            // the journal mode is set and before any migration, as both write to the file.
            if (version > SchemaVersion) {
                db = QSqlDatabase();
                Close();
                Disabled = true;
                Report = Message(MessageId::HistoryLaterVersion, {NativePath()});
                return false;
            }
            // A blank file has nothing to check. quick_check returns the single row "ok" for a
            // sound file and otherwise describes what it found.
            if (tables > 0 && Scalar(db, QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok")) {
                db = QSqlDatabase();
                Close();
                PutAside(Message(MessageId::HistoryDamaged));
                return Open(create);
            }
            // The statement answers with the mode really in force, which may be another one
            // without any error, so the answer has to be compared.
            if (Scalar(db, QStringLiteral("PRAGMA journal_mode=WAL")).toString() != QLatin1String("wal"))
                throw SqlFailure{QSqlError(QString(), QString(), QSqlError::ConnectionError),
                                 Message(MessageId::JournalNotKept)};
            // A committed game survives a killed program in this mode; only a failing
            // machine could take back the last one.
            Run(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
            // All steps and the new version number share one transaction, so a failure halfway
            // leaves the file at its old version and the next Open starts the upgrade again from
            // there.
            if (version < SchemaVersion) {
                if (!db.transaction())
                    throw SqlFailure{db.lastError()};
                try {
                    if (version == 0) {
                        CreateVersion1(db);
                        Run(db, QStringLiteral("PRAGMA application_id=%1").arg(ApplicationId));
                        version = 1;
                    }
                    if (version == 1)
                        MigrateTo2(db);
                    // version is not raised after MigrateTo2, so this test has to cover 1 as well
                    // as 2: a new file runs all three steps, a file of version 2 only this one.
                    if (version <= 2)
                        MigrateTo3(db);
                    Run(db, QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion));
                    if (!db.commit())
                        throw SqlFailure{db.lastError()};
                } catch (...) {
                    db.rollback();
                    throw;
                }
            }
        } catch (const SqlFailure& f) {
            // Reached for any failed statement above, after the rollback if a migration was
            // running. Damage leads to a fresh start; every other failure goes on to the caller
            // with the connection closed.
            db = QSqlDatabase();
            Close();
            if (IsDamage(f.Error)) {
                PutAside(WhyOf(f));
                return Open(create);
            }
            throw;
        }
    }
    Usable = true;
    return true;
}

std::string GameHistory::NativePath() const
{
    return QDir::toNativeSeparators(FilePath).toStdString();
}

// Renames the file out of the way and says so in Report. The connection must be closed first, as
// every caller sees to, because an open file may refuse to be renamed and its journal may still
// change.
void GameHistory::PutAside(const Message& why)
{
    QString aside = FilePath + QStringLiteral(".damaged");
    // Looks for a free name: .damaged, then .damaged-2, .damaged-3 and so on. A leftover -wal file
    // also makes a name taken, since SQLite would read it as the journal of the file moved there.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal")); ++n)
        aside = FilePath + QStringLiteral(".damaged-%1").arg(n);
    // With the bad file still in place nothing can be stored, so Disabled stops Open from trying
    // again.
    if (!QFile::rename(FilePath, aside)) {
        Disabled = true;
        Report = Message(MessageId::HistoryCannotPutAside, {NativePath()}, {why});
        return;
    }
    // Its journal belongs to it: it goes along, under the name SQLite looks for.
    for (const char* suffix : {"-wal", "-shm"})
        if (QFileInfo::exists(FilePath + QLatin1String(suffix)))
            QFile::rename(FilePath + QLatin1String(suffix), aside + QLatin1String(suffix));
    Report = Message(MessageId::HistoryPutAside, {NativePath(), QDir::toNativeSeparators(aside).toStdString()}, {why});
}

// TableOf may be unset or give nullptr; the game is then recorded without the coach's figures.
void GameHistory::GameFinished(const GameState& state, int16 game)
{
    Record(FinishedGame(state, game, TableOf ? TableOf() : nullptr, Now()));
}

void GameHistory::Record(HistoryGame game)
{
    // Queued before anything can fail, so a game that cannot be written now stays in memory and
    // goes out with a later call.
    Unwritten.push_back(std::move(game));
    // A refusal from WriteCheck fills the reason in advance, so the loop is skipped and the file
    // is not touched.
    const std::string refusal = WriteCheck ? WriteCheck() : std::string();
    Message why = refusal.empty() ? Message() : PlainText(refusal);
    for (int attempt = 0; why.Empty() && attempt < 2 && !Unwritten.empty(); ++attempt) {
        try {
            if (!Open(true))
                break;
            // Oldest first, as WriteOne recognises a series by games arriving in order. A game
            // leaves the queue only after its commit; if WriteOne throws, it is still at the
            // front.
            while (!Unwritten.empty()) {
                WriteOne(Unwritten.front());
                Unwritten.erase(Unwritten.begin());
            }
            return;
        } catch (const SqlFailure& f) {
            why = WhyOf(f);
            // A file found damaged while it is written is put aside like one found so
            // at the start, and the games go into a new one.
            if (!IsDamage(f.Error) || !Usable)
                break;
            Close();
            PutAside(why);
        }
    }
    // Only the first failure is thrown. Later ones return quietly, with their games still queued,
    // so the player is not told after every game.
    if (Told)
        return;
    Told = true;
    // Here Open gave false or the history is switched off, and the explanation is in Report, not
    // in why.
    if (Disabled || why.Empty()) {
        if (!Report.Empty())
            throw QuinrolError(Report);
        return;
    }
    throw QuinrolError(Message(MessageId::HistoryWriteFailed, {NativePath()}, {why}));
}

// Stores one game in all four tables within a single transaction, so the running sums can never
// disagree with the games. It needs the connection Open has made and throws SqlFailure when a step
// fails.
void GameHistory::WriteOne(HistoryGame& game)
{
    if (WriteRefused(FilePath))
        throw SqlFailure{QSqlError(QString(), QString(), QSqlError::ConnectionError),
                         Message(MessageId::FolderNotWritable)};
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    if (!db.transaction())
        throw SqlFailure{db.lastError()};
    try {
        // A game joins the series of the game written before it only when it is the next in number
        // and the series has the same length: game 3 of 3 follows game 2 of 3. Otherwise, and
        // always for a first game, it takes the highest stored number plus one, or 1 in an empty
        // history.
        std::int64_t series = LastSeries;
        if (game.GameInSeries <= 1 || LastSeries == 0 || LastGameInSeries != game.GameInSeries - 1 ||
            LastGamesInSeries != game.GamesInSeries)
            series = Scalar(db, QStringLiteral("SELECT coalesce(max(series), 0) + 1 FROM games")).toLongLong();
        QSqlQuery g = Run(db,
                          QStringLiteral("INSERT INTO games(ended, series, game_in_series, games_in_series) "
                                         "VALUES(?, ?, ?, ?)"),
                          {QVariant::fromValue(game.Ended), QVariant::fromValue(series), game.GameInSeries,
                           game.GamesInSeries});
        // Read straight after the insert into games, because the inserts that follow need it as
        // their key.
        const std::int64_t id = g.lastInsertId().toLongLong();
        // Twelve marks for the columns named in the statement and thirteen for the lines, 25 in
        // all. The values below must be bound in just that order.
        QString marks = QStringLiteral("?,?,?,?,?,?,?,?,?,?,?,?");
        for (std::size_t i = 0; i < LineColumns.size(); ++i)
            marks += QStringLiteral(",?");
        const QString insert = QStringLiteral("INSERT INTO game_players(game, seat, name, computer, quinrol_bonus, "
                                              "upper_bonus, total, place, points_lost, accuracy, ended, players, ") +
                               LineColumnList() + QStringLiteral(") VALUES(") + marks + QStringLiteral(")");
        // The first game of a series inserts a player's row with games = 1; each later one adds
        // its total and moves ended and last_game on. BestSeries compares games with
        // games_in_series to see that the series is complete.
        const QString seriesTotal = QStringLiteral(
            "INSERT INTO series_players(series, name, computer, total, games, games_in_series, ended, last_game) "
            "VALUES(?, ?, ?, ?, 1, ?, ?, ?) ON CONFLICT(series, name) DO UPDATE SET total = total + excluded.total, "
            "games = games + 1, computer = max(computer, excluded.computer), ended = excluded.ended, "
            "last_game = excluded.last_game");
        const QString lineSums = AddToLineSums();
        const int players = static_cast<int>(game.Players.size());
        for (std::size_t seat = 0; seat < game.Players.size(); ++seat) {
            const HistoryPlayer& p = game.Players[seat];
            const QString name = QString::fromStdString(p.Name);
            QVariantList values{QVariant::fromValue(id),
                                static_cast<int>(seat + 1),
                                name,
                                p.Computer ? 1 : 0,
                                p.Sheet.QuinrolBonus,
                                p.UpperBonus,
                                p.Total,
                                p.Place,
                                Optional(p.PointsLost),
                                Optional(p.Accuracy),
                                QVariant::fromValue(game.Ended),
                                players};
            // The entries are bound by position, so the order of Entries must be that of
            // LineColumns.
            for (int16 e : p.Sheet.Entries)
                values << e;
            Run(db, insert, values);
            QVariantList sums{name};
            for (int16 e : p.Sheet.Entries)
                sums << e;
            Run(db, lineSums, sums);
            Run(db, seriesTotal,
                {QVariant::fromValue(series), name, p.Computer ? 1 : 0, p.Total, game.GamesInSeries,
                 QVariant::fromValue(game.Ended), QVariant::fromValue(id)});
        }
        if (!db.commit())
            throw SqlFailure{db.lastError()};
        // Set only after the commit: a failed attempt leaves the memory of the last series as it
        // was, and a new attempt decides the series number in the same way.
        game.Id = id;
        game.Series = series;
        LastSeries = series;
        LastGameInSeries = game.GameInSeries;
        LastGamesInSeries = game.GamesInSeries;
        LastId = id;
    } catch (...) {
        db.rollback();
        throw;
    }
}

// Gives 0 both for an empty history and for one that cannot be read.
std::int64_t GameHistory::GameCount() const
{
    if (!Usable)
        return 0;
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    try {
        return Scalar(db, QStringLiteral("SELECT count(*) FROM games")).toLongLong();
    } catch (const SqlFailure&) {
        return 0;
    }
}

// Reads whole games with their players. The where text is put into the statement as it is, so it
// must be the program's own, with every outside value passed in values.
std::vector<HistoryGame> GameHistory::ReadGames(const QString& where, const QVariantList& values) const
{
    std::vector<HistoryGame> games;
    if (!Usable)
        return games;
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    try {
        QSqlQuery q = Run(db,
                          QStringLiteral("SELECT g.id, g.ended, g.series, g.game_in_series, g.games_in_series, "
                                         "p.name, p.computer, p.quinrol_bonus, p.upper_bonus, p.total, p.place, "
                                         "p.points_lost, p.accuracy, ") +
                              LineColumnList(QStringLiteral("p.")) +
                              QStringLiteral(" FROM games g JOIN game_players p ON p.game = g.id ") + where +
                              QStringLiteral(" ORDER BY g.id, p.seat"),
                          values);
        // There is one row per player. Sorting by game and seat keeps a game's rows together, so a
        // change of id begins the next game and the players arrive in seat order.
        while (q.next()) {
            const std::int64_t id = q.value(0).toLongLong();
            if (games.empty() || games.back().Id != id) {
                HistoryGame g;
                g.Id = id;
                g.Ended = q.value(1).toLongLong();
                g.Series = q.value(2).toLongLong();
                g.GameInSeries = q.value(3).toInt();
                g.GamesInSeries = q.value(4).toInt();
                games.push_back(std::move(g));
            }
            HistoryPlayer p;
            p.Name = q.value(5).toString().toStdString();
            p.Computer = q.value(6).toInt() != 0;
            p.Sheet.QuinrolBonus = static_cast<int16>(q.value(7).toInt());
            p.UpperBonus = static_cast<int16>(q.value(8).toInt());
            p.Total = static_cast<int16>(q.value(9).toInt());
            p.Place = q.value(10).toInt();
            p.PointsLost = Optional(q.value(11));
            p.Accuracy = Optional(q.value(12));
            for (int line = 0; line < 13; ++line)
                p.Sheet.Entries[line] = static_cast<int16>(q.value(13 + line).toInt());
            games.back().Players.push_back(std::move(p));
        }
    } catch (const SqlFailure&) {
        // A failure partway gives no games at all, so that a shortened list is not taken for the
        // whole history.
        games.clear();
    }
    return games;
}

std::vector<HistoryGame> GameHistory::AllGames() const
{
    return ReadGames(QString(), {});
}

// Nothing when the id is unknown, and equally when the history cannot be read.
std::optional<HistoryGame> GameHistory::GameById(std::int64_t id) const
{
    std::vector<HistoryGame> games = ReadGames(QStringLiteral("WHERE g.id = ?"), {QVariant::fromValue(id)});
    if (games.empty())
        return std::nullopt;
    return std::move(games.front());
}

// Lists a player's games from the oldest to the newest and works out the average of each line from
// the sums WriteOne maintains, without reading every sheet. Names match regardless of ASCII case:
// the first query has to ask for NOCASE, while player_lines has it in its column.
PlayerHistory GameHistory::GamesOf(const std::string& name) const
{
    PlayerHistory h;
    if (!Usable)
        return h;
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    const QVariant who = QString::fromStdString(name);
    try {
        QSqlQuery q = Run(db, QStringLiteral("SELECT game, ended, total, place, computer, points_lost, accuracy, "
                                             "players FROM game_players WHERE name = ? COLLATE NOCASE "
                                             "ORDER BY ended, game"),
                          {who});
        while (q.next()) {
            PlayerGameRow r;
            r.Game = q.value(0).toLongLong();
            r.Ended = q.value(1).toLongLong();
            r.Total = q.value(2).toInt();
            r.Place = q.value(3).toInt();
            r.Computer = q.value(4).toInt() != 0;
            r.PointsLost = Optional(q.value(5));
            r.Accuracy = Optional(q.value(6));
            r.Players = q.value(7).toInt();
            h.Games.push_back(r);
        }
        QSqlQuery a = Run(db, QStringLiteral("SELECT games, ") + LineColumnList() +
                                  QStringLiteral(" FROM player_lines WHERE name = ?"),
                          {who});
        // No row or a count of 0 leaves the averages untouched and avoids dividing by zero. With 3
        // games and a sum of 66 in a line, its average is 22.
        if (a.next() && a.value(0).toDouble() > 0)
            for (int line = 0; line < 13; ++line)
                h.LineAverages[line] = a.value(line + 1).toDouble() / a.value(0).toDouble();
    } catch (const SqlFailure&) {
    }
    return h;
}

// Picks the best from games already read, without another query, in the order BestGames uses:
// higher total, then earlier end, then lower game number.
std::vector<PlayerGameRow> BestGamesOf(const PlayerHistory& history, std::size_t count)
{
    std::vector<PlayerGameRow> best = history.Games;
    const auto better = [](const PlayerGameRow& a, const PlayerGameRow& b) {
        // Swapping a and b in the total alone sorts it downwards while the rest sorts upwards: for
        // totals 300 and 250 it compares 250 < 300, so the 300 goes first.
        return std::tie(b.Total, a.Ended, a.Game) < std::tie(a.Total, b.Ended, b.Game);
    };
    // count may exceed the number of games; the smaller of the two keeps the iterator inside the
    // vector.
    const auto end = best.begin() + static_cast<std::ptrdiff_t>(std::min(count, best.size()));
    std::partial_sort(best.begin(), end, best.end(), better);
    best.erase(end, best.end());
    return best;
}

// The best single games of all players, so one name can appear several times. Equal totals go to
// the earlier game, and within a game to the lower seat.
std::vector<HighScore> GameHistory::BestGames(int count) const
{
    std::vector<HighScore> best;
    if (!Usable)
        return best;
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    try {
        QSqlQuery q = Run(db, QStringLiteral("SELECT name, total, ended, computer, game FROM game_players "
                                             "ORDER BY total DESC, ended, game, seat LIMIT ?"),
                          {count});
        while (q.next())
            best.push_back({q.value(0).toString().toStdString(), q.value(1).toInt(), q.value(2).toLongLong(),
                            q.value(3).toInt() != 0, q.value(4).toLongLong(), 1});
    } catch (const SqlFailure&) {
    }
    return best;
}

// Takes ready-made totals from series_players. A single game is no series, hence the minimum of
// two, and a series broken off never reaches its full count and stays out.
std::vector<HighScore> GameHistory::BestSeries(int count) const
{
    std::vector<HighScore> best;
    if (!Usable)
        return best;
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    try {
        // A series counts once all its games are in the history.
        QSqlQuery q = Run(db, QStringLiteral("SELECT name, total, ended, computer, last_game, games "
                                             "FROM series_players WHERE games = games_in_series AND "
                                             "games_in_series >= 2 ORDER BY total DESC, ended, last_game LIMIT ?"),
                          {count});
        while (q.next())
            best.push_back({q.value(0).toString().toStdString(), q.value(1).toInt(), q.value(2).toLongLong(),
                            q.value(3).toInt() != 0, q.value(4).toLongLong(), q.value(5).toInt()});
    } catch (const SqlFailure&) {
    }
    return best;
}

// Writes one line per player and game, 27 columns each, with CRLF line ends. The headings and the
// fields are two separate lists that must keep the same order. If the history cannot be read, only
// the heading line comes out.
QByteArray GameHistory::CsvText() const
{
    QByteArray csv = "Game,Ended,Series,Game Of Series,Games In Series,Seat,Name,Computer";
    for (const char* c : {"Aces", "Twos", "Threes", "Fours", "Fives", "Sixes", "3 Of A Kind", "4 Of A Kind",
                          "Full House", "Small Straight", "Large Straight", "Quinrol", "Chance"})
        csv += QByteArray(",") + c;
    csv += ",Upper Bonus,Quinrol Bonus,Grand Total,Place,Points Lost,Accuracy\r\n";
    for (const HistoryGame& g : AllGames())
        for (std::size_t seat = 0; seat < g.Players.size(); ++seat) {
            const HistoryPlayer& p = g.Players[seat];
            QByteArrayList fields{QByteArray::number(static_cast<qlonglong>(g.Id)), IsoTime(g.Ended).toUtf8(),
                                  QByteArray::number(static_cast<qlonglong>(g.Series)),
                                  QByteArray::number(g.GameInSeries), QByteArray::number(g.GamesInSeries),
                                  QByteArray::number(static_cast<int>(seat + 1)),
                                  CsvField(QString::fromStdString(p.Name)), p.Computer ? "yes" : "no"};
            for (int16 e : p.Sheet.Entries)
                fields << QByteArray::number(e);
            // Accuracy is kept as a fraction and written as a percentage, 0.874 as 87.4. An absent
            // figure leaves its field empty, which keeps it apart from a real 0 and the columns in
            // step.
            fields << QByteArray::number(p.UpperBonus) << QByteArray::number(p.Sheet.QuinrolBonus)
                   << QByteArray::number(p.Total) << QByteArray::number(p.Place)
                   << (p.PointsLost ? QByteArray::number(*p.PointsLost, 'f', 2) : QByteArray())
                   << (p.Accuracy ? QByteArray::number(*p.Accuracy * 100.0, 'f', 1) : QByteArray());
            csv += fields.join(',') + "\r\n";
        }
    return csv;
}
