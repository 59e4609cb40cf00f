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
        const int line = LineOfGridRow(KindOf(grid), row);
        if (line >= 0 && !LineFilled(sheet, line))
            rows.push_back(row);
    }
    return rows;
}

void GridKeyboard::KeepCurrentCellPlayable(ScoreGrid* grid)
{
    const std::vector<int> rows = PlayableRows(grid);
    if (rows.empty())
        return;
    if (grid->currentColumn() != Game.Game() ||
        std::find(rows.begin(), rows.end(), grid->currentRow()) == rows.end())
        grid->setCurrentCell(rows.front(), Game.Game());
}

bool GridKeyboard::Key(ScoreGrid* grid, int key)
{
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
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: {
        const std::vector<int> rows = PlayableRows(grid);
        if (rows.empty())
            return true;
        const int at = grid->currentRow();
        if (grid->currentColumn() != Game.Game() || std::find(rows.begin(), rows.end(), at) == rows.end()) {
            // From a cell the mouse chose, the first key comes back to the lines to score on.
            grid->setCurrentCell(rows.front(), Game.Game());
            grid->viewport()->update();
            return true;
        }
        int to = -1;
        if (key == Qt::Key_Home)
            to = rows.front();
        else if (key == Qt::Key_End)
            to = rows.back();
        else if (key == Qt::Key_Down)
            for (auto r = rows.begin(); to < 0 && r != rows.end(); ++r)
                to = *r > at ? *r : -1;
        else
            for (auto r = rows.rbegin(); to < 0 && r != rows.rend(); ++r)
                to = *r < at ? *r : -1;
        if (to >= 0) {
            grid->setCurrentCell(to, Game.Game());
        } else if (key == Qt::Key_Down || key == Qt::Key_Up) {
            // Past the last empty line of one grid, on to the other's.
            ScoreGrid* other = grid == &Upper ? &Lower : &Upper;
            const std::vector<int> there = PlayableRows(other);
            if (!there.empty()) {
                other->setCurrentCell(key == Qt::Key_Down ? there.front() : there.back(), Game.Game());
                other->setFocus(Qt::TabFocusReason);
            }
        }
        grid->viewport()->update();
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return !PlayableRows(grid).empty();   // the column in play is the only one
    default:
        return false;
    }
}
