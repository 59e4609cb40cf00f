#pragma once
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "core/GameState.h"
#include "data/PlayerRoster.h"

// The contents of a saved-game file.
struct SavedPlayer {
    std::string Name;   // UTF-8
    bool Computer = false;
    std::array<ScoreSheet, 7> Sheets;   // 1..6
};
struct SavedGame {
    int16 NumberOfPlayers = 0, NumberOfGames = 0, CurrentPlayer = 0, Game = 0, Turn = 0;
    std::vector<SavedPlayer> Players;
};

QByteArray EncodeSavedGame(const GameState& s);
// Throws QuinrolError("Not A Valid Save Game File") for anything but a whole, valid file.
SavedGame DecodeSavedGame(const QByteArray& bytes);

// Writes the series in play to path and ends it. Throws "Cannot create file %s"
// (or "Unable to write to %s") and leaves an earlier file of that name whole.
void SaveGameToFile(GameState& s, const QString& path);
// Reads the file, puts the series in place and deletes the file.
void LoadGameFromFile(GameState& s, PlayerRoster& roster, const QString& path);
