#pragma once
#include <vector>

#include "core/GameState.h"

// For tests only, never for the program: puts a game state straight into a situation
// that play would take long to reach or never reaches on its own (the last turn of a
// game, a roll count with dice chosen, totals of the roll for order, a bare table of
// players with no turn begun). Everything else changes a game state through its
// operations, and its dice through a dice source (GameState::UseDice).
struct GameStateSetup {
    // Turn `turn` of the game in play, player `current` to move.
    static void SetTurn(GameState& s, int16 turn, int16 current)
    {
        s.FTurn = turn;
        s.FCurrentPlayer = current;
    }
    // The dice as `rollCount` rolls and `selected` chosen dice leave them, with or
    // without an entry made since.
    static void SetRoll(GameState& s, int16 rollCount, int16 selected, bool entryMade)
    {
        s.FRollCount = rollCount;
        s.FSelectedDice = selected;
        s.FUndo.Valid = entryMade;
    }
    // Game `game` in play (0: the roll for order).
    static void SetGame(GameState& s, int16 game) { s.FGame = game; }
    // The total that orders slot `slot` (the roll for order's, or a game's).
    static void SetTotal(GameState& s, int slot, int16 total) { s.FPlayers.at(slot).Total = total; }
    // Only the table of players (slots 1..n in turn order), the number of games and the
    // game in play; nothing else of the state is touched.
    static void SetTable(GameState& s, const std::vector<TPlayerData*>& table, int16 games, int16 game)
    {
        s.FNumberOfPlayers = static_cast<int16>(table.size());
        for (size_t i = 0; i < table.size(); ++i)
            s.FPlayers.at(i + 1).Player = table[i];
        s.FNumberOfGames = games;
        s.FGame = game;
    }
    static void SetNumberOfPlayers(GameState& s, int16 players) { s.FNumberOfPlayers = players; }
    static void SetSummaryCaption(GameState& s, const Message& caption) { s.FSummaryCaption = caption; }
};
