/*
 * Moves a series between the running game and its file. Saving takes a snapshot of the GameState,
 * has the codec turn it into bytes and ends the series once they are written. Loading runs the
 * other way: the decoded players are matched to roster entries by name, and the series resumes on
 * those entries. The file is deleted only after that.
 */
#include "data/SavedGame.h"

#include <QFile>
#include <QFileInfo>

#include "core/Error.h"
#include "data/SafeWrite.h"

SavedGame SavedGameOf(const GameState& s)
{
    SavedGame g;
    g.NumberOfPlayers = s.NumberOfPlayers();
    g.NumberOfGames = s.NumberOfGames();
    g.CurrentPlayer = s.CurrentPlayer();
    g.Game = s.Game();
    g.Turn = s.Turn();
    // Slots count from 1. A null slot ends the copy early, which leaves Players shorter than
    // NumberOfPlayers, and EncodeSavedGame then throws std::logic_error.
    for (int i = 1; i <= s.NumberOfPlayers() && i <= MaxPlayers; ++i) {
        const TPlayerData* p = s.Players()[i].Player;
        if (!p)
            break;
        SavedPlayer sp;
        sp.Name = p->Name;
        sp.Computer = p->Computer;
        sp.Sheets = p->Sheets;
        g.Players.push_back(std::move(sp));
    }
    return g;
}

QByteArray EncodeSavedGame(const GameState& s)
{
    return EncodeSavedGame(SavedGameOf(s));
}

void SaveGameToFile(GameState& s, const QString& path)
{
    // Encoding can throw, so it comes before the timer is touched.
    const QByteArray bytes = EncodeSavedGame(s);
    const TimedOp pending = s.PendingCall();
    const int delay = s.PendingDelay();
    s.CancelDelayedCall();

    if (!WriteFileAtomically(path, bytes)) {
        // The game goes on: a computer player's turn (or the next turn) that was
        // waiting on the timer would otherwise never come.
        if (pending != TimedOp::None)
            s.DelayedCall(delay, pending);
        throw QuinrolError(Message(MessageId::CannotCreateFile, {path.toStdString()}));
    }
    s.ClearSeries();
}

void LoadGameFromFile(GameState& s, PlayerRoster& roster, const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw QuinrolError(Message(MessageId::CannotOpenFile, {path.toStdString()}));
    // One byte more than the largest valid file is enough to tell it is too long.
    const QByteArray bytes = file.read(MaxSavedGameSize + 1);
    // Read before close(), which resets the error when it succeeds.
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();

    try {
        if (readFailed)
            throw QuinrolError(Message(MessageId::CannotOpenFile, {path.toStdString()}));
        const SavedGame g = DecodeSavedGame(bytes);

        std::vector<TPlayerData*> table;
        for (const SavedPlayer& sp : g.Players) {
            TPlayerData* p = roster.FindPlayer(sp.Name, false);
            if (!p) {
                roster.AddPlayer(sp.Name, sp.Computer);
                p = roster.FindPlayer(sp.Name, false);
                if (!p)
                    throw QuinrolError(Message(MessageId::NotValidSavedGame));
            }
            table.push_back(p);
        }
        // One write of the player file, however many players it holds.
        roster.SetActivePlayers(table);
        // table and g.Players share one order, so index i is the same player in both. The sheets
        // follow SetActivePlayers so that an exception there comes before any of them is
        // overwritten.
        for (std::size_t i = 0; i < table.size(); ++i)
            for (int game = 1; game <= 6; ++game)
                table[i]->Sheets[game] = g.Players[i].Sheets[game];
        s.ResumeSeries(g.NumberOfPlayers, g.NumberOfGames, g.CurrentPlayer, g.Game, g.Turn, table);
    } catch (...) {
        s.ClearSeries();
        throw;
    }
    QFile::remove(path);
}
