#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "core/GameState.h"
#include "core/PlayerData.h"
#include "data/IniStore.h"

// Every player the program knows, in case-insensitive name order, bound to the
// player file. It owns the records; a deleted record stays valid until the end.
// Every change is written to the file at once; a failed write throws
// QuinrolError(UnableToWrite) and stops the operation where it stands.
// A player whose section could not be written is written again with the next change
// that reaches the file, so statistics kept in memory are not lost.
class PlayerRoster : public GameRecorder {
public:
    // Binds to the player file at filePath (PlayerFilePath of the program's
    // directory) and loads it.
    explicit PlayerRoster(const QString& filePath);
    static QString PlayerFilePath(const QString& programDir);   // programDir + "Players.dat"

    // Reads the file into the list (nothing is written). Records of an earlier
    // load leave the list but stay valid.
    void Load();
    int16 PlayerCount() const { return static_cast<int16>(List.size()); }
    TPlayerData* PlayerAt(int index) const { return List.at(index); }
    int IndexOf(const TPlayerData* player) const;   // -1 when not in the list
    // Whole name, letters a..z folded; with admitComputer also name + " (C)".
    TPlayerData* FindPlayer(const std::string& name, bool admitComputer) const;
    // The name is cut to 50 characters. Throws QuinrolError(NameProblem(...)) for a
    // name the player file cannot hold. The caller makes sure the name is new.
    // The level counts only for a computer player.
    void AddPlayer(const std::string& name, bool computer, ComputerLevel level = ComputerLevel::Rules);
    void DeletePlayer(int index);
    void SavePlayer(const TPlayerData& player);
    void SavePlayerList();
    void SetActive(TPlayerData& player, bool active);
    // Makes these players active and every other player of the list inactive, written
    // to the file at once: all of it or, when the write fails, none.
    void SetActivePlayers(const std::vector<TPlayerData*>& players);
    void ClearStats(TPlayerData& player);
    // Adds game `game` (1..6) of the player's sheets to the statistics and saves them.
    void RecordGame(TPlayerData& player, int16 game) override;

    // Players of the list whose statistics (or flags) a failed write left only in
    // memory, in list order; each later write that succeeds carries them along.
    bool HasUnsaved() const;
    std::vector<std::string> UnsavedNames() const;
    // Writes them now. Throws QuinrolError(UnableToWrite) when it still fails.
    void SaveUnsaved();
    // Writes the player file as it would be with them to path (a file already there is
    // replaced), and leaves the player file and what is waiting as they are. Throws
    // QuinrolError(UnableToWrite) with path when it cannot.
    void SaveCopyAs(const QString& path);
    // Called after a change of the roster that made HasUnsaved() change. It must not throw.
    void SetUnsavedListener(std::function<void()> listener) { UnsavedListener = std::move(listener); }

    // A check asked before every write of the player file; a message refuses the write
    // (the change then throws QuinrolError with it, as a failed write does).
    void SetWriteCheck(std::function<std::string()> check) { Store.SetWriteCheck(std::move(check)); }

    const QString& Path() const { return Store.Path(); }
    // What the user is told at start-up about the player file: which file could not
    // be read whole, how many players were read and where the original is kept, or
    // that it cannot be read at all. Empty for a whole or missing file.
    Message LoadReport() const;
    const IniStore& File() const { return Store; }

    // Why a name cannot be stored in the player file; empty (MessageId::None) when it can. Refused: the empty name, characters outside Windows-1252,
    // control characters, "[", "]" and "=", a leading ";" or "#", a leading or
    // trailing space, and "Players" (the section of the list) in any case.
    static Message NameProblem(const std::string& name);

private:
    IniStore Store;
    std::vector<TPlayerData*> List;
    std::vector<std::unique_ptr<TPlayerData>> Owned;   // every record ever made

    // Records whose statistics a failed write left only in memory; the next write
    // that succeeds stores them as well.
    std::vector<const TPlayerData*> Unsaved;

    // Records whose sections hold what the program cannot read (a counter that is no
    // number): the next write writes them whole (the file as it was is kept beside it).
    std::vector<const TPlayerData*> Rewrite;

    std::function<void()> UnsavedListener;
    // Tells the listener, at the end of the outermost change of the roster, when
    // HasUnsaved() is not what it was at its start.
    class UnsavedWatch;
    int Changing = 0;

    // The list in the file names players that could not be read: the next write
    // lists only those read (the file as it was is kept beside it).
    bool RewriteList = false;

    void Insert(TPlayerData* player);
    void WriteList();   // section "Players", inside a batch
    void WriteSection(const TPlayerData& player);   // the 15 keys, inside a batch
    void WriteUnsaved(const TPlayerData* except);
};

// Name comparison with the letters A..Z folded to a..z and every other character
// (byte) compared as it is: the roster's order (CompareNames < 0: a before b) and
// the equality of FindPlayer.
int CompareNames(const std::string& a, const std::string& b);
bool SameName(const std::string& a, const std::string& b);
