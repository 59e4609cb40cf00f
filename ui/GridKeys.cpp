/*
 * Moves the current cell over the upper and lower grids as if they were one sheet, and passes
 * scoring keys on to the game. PlayableRows asks the game which rows are still open, and both the
 * Home and End keys and the placing of the cell at a turn's start rest on it.
 * KeepCurrentCellPlayable remembers for each grid the turn it last placed the cell for, so
 * repeated calls within a turn leave the reader where the arrow keys went.
 */
#include "ui/GridKeys.h"

#include <algorithm>

#include "core/CellText.h"
#include "ui/Guard.h"
#include "ui/ScoreGrid.h"

GridKeyboard::GridKeyboard(GameState& game, ScoreGrid& upper, ScoreGrid& lower)
    : Game(game), Upper(upper), Lower(lower)
{
}

SheetGrid GridKeyboard::KindOf(const ScoreGrid* grid) const
{
    return grid == &Upper ? SheetGrid::Upper : grid == &Lower ? SheetGrid::Lower : SheetGrid::Totals;
}

std::vector<int> GridKeyboard::PlayableRows(const ScoreGrid* grid) const
{
    std::vector<int> rows;
    if (KindOf(grid) == SheetGrid::Totals || Game.Game() < 1 || Game.Game() > Game.NumberOfGames() ||
        Game.ShownPlayer() != Game.CurrentPlayer() || !Game.PlayerToMove() || Game.ComputerToMove())
        return rows;
    const ScoreSheet& sheet = Game.PlayerToMove()->Sheets[Game.Game()];
    for (int row = 0; row < grid->rowCount(); ++row) {
        // A negative line marks a row with no line to score on, which is passed over.
        const int line = LineOfGridRow(KindOf(grid), row);
        if (line >= 0 && !LineFilled(sheet, line))
            rows.push_back(row);
    }
    return rows;
}

// The count of filled lines tells one turn from the next when a player alone keeps the same game
// and slot. It goes from 4 to 5 after a score, and back to 4 when an entry is taken back, so the
// cell is placed anew both times.
GridKeyboard::Turn GridKeyboard::TurnNow() const
{
    int filled = 0;
    if (Game.PlayerToMove() && Game.Game() >= 1 && Game.Game() <= Game.NumberOfGames()) {
        const ScoreSheet& sheet = Game.PlayerToMove()->Sheets[Game.Game()];
        filled = static_cast<int>(std::count_if(sheet.Entries.begin(), sheet.Entries.end(),
                                                [](int16 entry) { return entry != EmptyEntry; }));
    }
    return {Game.Game(), Game.CurrentPlayer(), Game.ShownPlayer(), filled};
}

void GridKeyboard::KeepCurrentCellPlayable(ScoreGrid* grid)
{
    const std::vector<int> rows = PlayableRows(grid);
    if (rows.empty())
        return;
    Turn& placed = PlacedFor[grid == &Upper ? 0 : 1];
    const Turn now = TurnNow();
    if (placed == now && grid->currentIndex().isValid())
        return;
    // Noted even if the cell turns out to stand on an open line already and is not moved.
    placed = now;
    if (grid->currentColumn() != Game.Game() ||
        std::find(rows.begin(), rows.end(), grid->currentRow()) == rows.end())
        grid->setCurrentCell(rows.front(), Game.Game());
}

bool GridKeyboard::Key(ScoreGrid* grid, int key)
{
    const int firstRow = grid->HeadingRows();
    const int lastRow = grid->rowCount() - 1;
    const int lastColumn = grid->columnCount() - 1;
    // Without a current cell the grid reports -1, which becomes the first row under the headings
    // and column 1. Column 0 is never moved to.
    int row = std::clamp(grid->currentRow(), firstRow, lastRow);
    int col = std::clamp(grid->currentColumn(), 1, lastColumn);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Exactly what a double-click on the current cell does.
        Guarded([&] {
            if (grid == &Upper)
                Game.UpperScoresDblClick(grid->currentColumn(), grid->currentRow());
            else
                Game.LowerScoresDblClick(grid->currentColumn(), grid->currentRow());
        });
        return true;
    case Qt::Key_Home:
    case Qt::Key_End: {
        // Back to the lines to score on: the first of the sheet, or the last.
        const bool home = key == Qt::Key_Home;
        ScoreGrid* to = home ? &Upper : &Lower;
        std::vector<int> rows = PlayableRows(to);
        // With no open line in the grid asked for, the other one is tried: Home on a full upper
        // grid goes to the first open line of the lower.
        if (rows.empty()) {
            to = home ? &Lower : &Upper;
            rows = PlayableRows(to);
        }
        if (rows.empty())
            return true;
        to->setCurrentCell(home ? rows.front() : rows.back(), Game.Game());
        if (to != grid)
            to->setFocus(Qt::TabFocusReason);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool down = key == Qt::Key_Down;
        if (grid->currentIndex().isValid() && (down ? row < lastRow : row > firstRow)) {
            grid->setCurrentCell(down ? row + 1 : row - 1, col);
            return true;
        }
        // With no current cell the first arrow only sets one; the next arrow moves it.
        if (!grid->currentIndex().isValid()) {
            grid->setCurrentCell(row, col);
            return true;
        }
        // Past the last row of one grid, on to the other's, in the same column.
        ScoreGrid* other = grid == &Upper ? &Lower : &Upper;
        // Down leaves only the upper grid and Up only the lower: for Down in the lower grid false
        // differs from true, so the key ends here.
        if ((grid == &Upper) != down)
            return true;   // above the upper grid, below the lower: nothing more
        other->setCurrentCell(down ? other->HeadingRows() : other->rowCount() - 1, col);
        other->setFocus(Qt::TabFocusReason);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        grid->setCurrentCell(row, std::clamp(col + (key == Qt::Key_Right ? 1 : -1), 1, lastColumn));
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;   // the headings are not cells to move to
    default:
        return false;
    }
}
