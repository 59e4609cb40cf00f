#pragma once
#include <tuple>
#include <vector>

#include "core/GameState.h"
#include "core/SheetRows.h"

class ScoreGrid;

// Moving over the board's upper and lower grids by keyboard: the arrow keys go over every
// cell of the sheet shown, for reading (past the last row of one grid, on to the other's);
// Home and End go to the first and last empty line of the sheet in the column in play; Enter or Space
// scores on the current cell exactly as a double-click on it would, which enters the roll
// only on an empty line of the turn in play.
class GridKeyboard {
public:
    GridKeyboard(GameState& game, ScoreGrid& upper, ScoreGrid& lower);

    // Which of the three the grid is: its rows are the sheet's rows of that grid (any
    // grid other than the upper and lower is the totals).
    SheetGrid KindOf(const ScoreGrid* grid) const;
    // Rows of the grid that hold an empty line in the column in play, top to bottom,
    // while a person is to move and the grids show that person's sheet; else none.
    std::vector<int> PlayableRows(const ScoreGrid* grid) const;
    // When a person's turn begins, puts the grid's current cell on the first empty line of
    // the column in play; within the turn it stays where the keys have moved it.
    void KeepCurrentCellPlayable(ScoreGrid* grid);
    // A key in the grid; true when it is the grid's to handle.
    bool Key(ScoreGrid* grid, int key);

private:
    // The turn the grids' current cells were last put on an empty line for.
    using Turn = std::tuple<int, int, int, int>;   // game, player to move, player shown, lines filled
    Turn TurnNow() const;

    GameState& Game;
    ScoreGrid& Upper;
    ScoreGrid& Lower;
    Turn PlacedFor[2] = {};
};
