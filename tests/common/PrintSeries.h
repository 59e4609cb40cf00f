#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/GameStateSetup.h"
#include "core/PlayerData.h"

// A series set up by hand for drawing score sheets: players "P1".."Pn" in turn order,
// `games` games, game `game` in play. The test owns the records.
struct PrintSeries {
    std::vector<std::unique_ptr<TPlayerData>> Records;
    GameState State;

    PrintSeries(int players, int games, int game)
    {
        std::vector<TPlayerData*> table;
        for (int i = 1; i <= players; ++i) {
            Records.push_back(std::make_unique<TPlayerData>());
            Records.back()->Name = "P" + std::to_string(i);
            table.push_back(Records.back().get());
        }
        GameStateSetup::SetTable(State, table, static_cast<int16>(games), static_cast<int16>(game));
    }

    TPlayerData& Player(int slot) { return *State.Players()[slot].Player; }

    // Game 1 of slot 1: every upper line at three of its face (63, bonus 35),
    // 3 Of A Kind 20, Quinrol 50 and one Quinrol bonus; the other lower lines empty.
    // Totals: Upper Total 98, Lower Total 70, Game Total 168, Grand Total 268.
    void FillFirstGame(int slot = 1)
    {
        ScoreSheet& s = Player(slot).Sheets[1];
        for (int line = 0; line <= 5; ++line)
            s.Entries[line] = static_cast<int16>(3 * (line + 1));
        s.Entries[6] = 20;
        s.Entries[11] = 50;
        s.QuinrolBonus = 100;
    }
};
