#pragma once

// The sizes of a series. Arrays of the game are indexed as the game numbers things
// (players 1..MaxPlayers, games 1..MaxGames, dice 1..DiceCount, faces 1..FaceCount),
// so they hold one entry more and leave entry 0 unused.
constexpr int MaxPlayers = 6;   // players of a series
constexpr int MaxGames = 6;     // games of a series
constexpr int DiceCount = 5;    // dice of a roll
constexpr int FaceCount = 6;    // faces of a die
