#pragma once
#include <array>
#include <string>
#include <vector>

#include <QByteArray>

#include "core/Limits.h"
#include "core/ScoreSheet.h"

// The saved-game file: little-endian, no padding.
//   0  7   "QUINROL"
//   7  2   NumberOfPlayers n (1..6)      9  2  NumberOfGames (1..6)
//  11  2   CurrentPlayer (1..n)         13  2  Game (1..NumberOfGames)
//  15  2   Turn (1..13)
//  17 + 220 (i - 1): player i in turn order
//        0  1   name length L (0..50)     1 50  name, Windows-1252, zeros after L
//       51  1   computer flag (1 / 0)    52 168 sheets of games 1..6, 28 bytes each:
//                                                13 entries then QuinrolBonus, int16
constexpr int SavedGameHeaderSize = 17;
constexpr int SavedPlayerSize = 52 + 28 * MaxGames;
constexpr int SavedNameSize = 50;
constexpr int SavedGameSize(int players) { return SavedGameHeaderSize + SavedPlayerSize * players; }
constexpr int MaxSavedGameSize = SavedGameSize(MaxPlayers);

struct SavedPlayer {
    std::string Name;   // UTF-8
    bool Computer = false;
    std::array<ScoreSheet, MaxGames + 1> Sheets;   // 1..MaxGames; entry 0 unused
};
struct SavedGame {
    int16 NumberOfPlayers = 0, NumberOfGames = 0, CurrentPlayer = 0, Game = 0, Turn = 0;
    std::vector<SavedPlayer> Players;   // turn order; NumberOfPlayers of them
};

// @pre g.Players.size() == g.NumberOfPlayers, 1..6. A name is written as its
// Windows-1252 bytes ('?' for a character the code page lacks), at most 50 of them.
QByteArray EncodeSavedGame(const SavedGame& g);
// Throws QuinrolError("Not A Valid Save Game File") for anything but a whole, valid
// file: a wrong signature, a header value out of range, a length other than
// 17 + 220 n, a name length above 50, an empty name, two players of the same
// name (as the roster compares names: they would be one player twice), or sheets
// that cannot be played on from the header's position: an entry other than empty
// or 0..the line's maximum, a game before the game in play not complete, a later
// game not empty, in the game in play a number of entries other than the turns
// the player has played (the player to move may hold this turn's entry already), or a
// Quinrol bonus the sheet cannot have earned: one that is not a multiple of 100, or
// without 50 on the Quinrol line, or above 100 for each other filled line. (Every
// total of such sheets fits the sheet's 16-bit figures.)
SavedGame DecodeSavedGame(const QByteArray& bytes);
