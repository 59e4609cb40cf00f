#pragma once
#include <vector>

#include "core/GameState.h"
#include "core/SheetRows.h"

class ScoreGrid;

// Moving over the board's upper and lower grids by keyboard: the arrow keys go over the
// empty lines of the column in play (past the last of one grid, on to the other's),
// Enter or Space scores there, exactly as a double-click on the cell would.
class GridKeyboard {
public:
    GridKeyboard(GameState& game, ScoreGrid& upper, ScoreGrid& lower);

    // Which of the three the grid is: its rows are the sheet's rows of that grid (any
    // grid other than the upper and lower is the totals).
    SheetGrid KindOf(const ScoreGrid* grid) const;
    // Rows of the grid that hold an empty line in the column in play, top to bottom,
    // while a person is to move and the grids show that person's sheet; else none.
    std::vector<int> PlayableRows(const ScoreGrid* grid) const;
    // Puts the grid's current cell on an empty line of the column in play when it is not on one.
    void KeepCurrentCellPlayable(ScoreGrid* grid);
    // A key in the grid; true when it is the grid's to handle.
    bool Key(ScoreGrid* grid, int key);

private:
    GameState& Game;
    ScoreGrid& Upper;
    ScoreGrid& Lower;
};
