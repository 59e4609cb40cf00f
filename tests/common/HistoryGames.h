#pragma once
// Games for the history's tests: each player's total in Chance, every other line 0,
// and the places as the game gives them.
#include <string>
#include <utility>
#include <vector>

#include "data/History.h"

inline HistoryGame GameOf(std::int64_t ended, const std::vector<std::pair<std::string, int>>& players,
                          int gameInSeries = 1, int gamesInSeries = 1)
{
    HistoryGame g;
    g.Ended = ended;
    g.GameInSeries = gameInSeries;
    g.GamesInSeries = gamesInSeries;
    for (const auto& [name, total] : players) {
        HistoryPlayer p;
        p.Name = name;
        p.Sheet.Entries.fill(0);
        p.Sheet.Entries[12] = static_cast<int16>(total);
        p.Total = static_cast<int16>(total);
        g.Players.push_back(p);
    }
    for (HistoryPlayer& p : g.Players)
        for (const HistoryPlayer& o : g.Players)
            p.Place += o.Total > p.Total;
    return g;
}
