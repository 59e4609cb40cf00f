#pragma once
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "core/GameState.h"
#include "core/PlayerData.h"
#include "data/IniStore.h"

// Every player the program knows, in case-insensitive name order, bound to the
// player file. It owns the records; a deleted record stays valid until the end.
class PlayerRoster : public GameRecorder {
public:
    // Binds to programDir + "Players.dat" and loads it.
    explicit PlayerRoster(const QString& filePath);

    void Load();
    int16 PlayerCount() const { return static_cast<int16>(List.size()); }
    TPlayerData* PlayerAt(int index) const { return List.at(index); }
    int IndexOf(const TPlayerData* player) const;
    TPlayerData* FindPlayer(const std::string& name, bool admitComputer) const;
    // Throws QuinrolError for a name the player file cannot hold.
    void AddPlayer(const std::string& name, bool computer);
    void DeletePlayer(int index);
    void SavePlayer(const TPlayerData& player);
    void SavePlayerList();
    void SetActive(TPlayerData& player, bool active);
    void ClearStats(TPlayerData& player);
    void RecordGame(TPlayerData& player, int16 game) override;

    const QString& Path() const { return Store.Path(); }

    // Why a name cannot be stored in the player file; empty when it can.
    static std::string NameProblem(const std::string& name);

private:
    IniStore Store;
    std::vector<TPlayerData*> List;
    std::vector<std::unique_ptr<TPlayerData>> Owned;   // every record ever made
};

// ASCII-letter case folding compare used for the name order and FindPlayer.
int CompareNames(const std::string& a, const std::string& b);
bool SameName(const std::string& a, const std::string& b);
