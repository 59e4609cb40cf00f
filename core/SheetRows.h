#pragma once
#include <array>
#include <cstdint>

// The twenty rows of a score sheet, top to bottom, and where each stands in the three
// grids of the main window (upper, lower, totals). Every sheet layout of the program
// (cell texts, grids, printed pages, scoring by the grid) is read from this table.
enum class RowKind : std::uint8_t {
    UpperLine,    // Aces .. Sixes
    UpperTotal,   // Total, Bonus, Upper Total
    LowerLine,    // 3 Of A Kind .. Chance
    LowerTotal,   // Lower Total
    GrandTotal,   // Game Total, Quinrol Bonus, Grand Total
};

// The figure a row shows in a game column.
enum class RowFigure : std::uint8_t {
    Entry,          // the entry of the row's scoring line
    UpperSum,
    UpperBonus,
    UpperTotal,
    LowerSum,
    GameNoBonus,
    QuinrolBonus,
    GameTotal,
};

// The three grids of the main window; the upper one has the game numbers as row 0.
enum class SheetGrid : std::uint8_t { Upper, Lower, Totals };

// A row's label is the window's to say: RowLabel(row) in core/Message.h.
struct SheetRow {
    RowKind Kind;
    RowFigure Figure;
    std::int8_t Line;      // scoring line 0..12 of an Entry row, otherwise -1
    SheetGrid Grid;
    std::int8_t GridRow;   // row of the row in its grid
};

constexpr int SheetRowCount = 20;

inline constexpr std::array<SheetRow, SheetRowCount> SheetRows = {{
    {RowKind::UpperLine, RowFigure::Entry, 0, SheetGrid::Upper, 1},
    {RowKind::UpperLine, RowFigure::Entry, 1, SheetGrid::Upper, 2},
    {RowKind::UpperLine, RowFigure::Entry, 2, SheetGrid::Upper, 3},
    {RowKind::UpperLine, RowFigure::Entry, 3, SheetGrid::Upper, 4},
    {RowKind::UpperLine, RowFigure::Entry, 4, SheetGrid::Upper, 5},
    {RowKind::UpperLine, RowFigure::Entry, 5, SheetGrid::Upper, 6},
    {RowKind::UpperTotal, RowFigure::UpperSum, -1, SheetGrid::Upper, 7},
    {RowKind::UpperTotal, RowFigure::UpperBonus, -1, SheetGrid::Upper, 8},
    {RowKind::UpperTotal, RowFigure::UpperTotal, -1, SheetGrid::Upper, 9},
    {RowKind::LowerLine, RowFigure::Entry, 6, SheetGrid::Lower, 0},
    {RowKind::LowerLine, RowFigure::Entry, 7, SheetGrid::Lower, 1},
    {RowKind::LowerLine, RowFigure::Entry, 8, SheetGrid::Lower, 2},
    {RowKind::LowerLine, RowFigure::Entry, 9, SheetGrid::Lower, 3},
    {RowKind::LowerLine, RowFigure::Entry, 10, SheetGrid::Lower, 4},
    {RowKind::LowerLine, RowFigure::Entry, 11, SheetGrid::Lower, 5},
    {RowKind::LowerLine, RowFigure::Entry, 12, SheetGrid::Lower, 6},
    {RowKind::LowerTotal, RowFigure::LowerSum, -1, SheetGrid::Lower, 7},
    {RowKind::GrandTotal, RowFigure::GameNoBonus, -1, SheetGrid::Totals, 0},
    {RowKind::GrandTotal, RowFigure::QuinrolBonus, -1, SheetGrid::Totals, 1},
    {RowKind::GrandTotal, RowFigure::GameTotal, -1, SheetGrid::Totals, 2},
}};

// Index into SheetRows of a grid's row, or -1 where the grid has no sheet row there
// (the upper grid's game numbers, a row past the grid's end).
constexpr int SheetRowOf(SheetGrid grid, int gridRow)
{
    for (int i = 0; i < SheetRowCount; ++i)
        if (SheetRows[i].Grid == grid && SheetRows[i].GridRow == gridRow)
            return i;
    return -1;
}

// Rows of a grid, its game-number row included.
constexpr int GridRowCount(SheetGrid grid)
{
    int last = -1;
    for (const SheetRow& row : SheetRows)
        if (row.Grid == grid && row.GridRow > last)
            last = row.GridRow;
    return last + 1;
}

// Scoring line of a grid's row, or -1 where the row is no scoring line.
constexpr int LineOfGridRow(SheetGrid grid, int gridRow)
{
    const int i = SheetRowOf(grid, gridRow);
    return i < 0 ? -1 : SheetRows[i].Line;
}

// Index into SheetRows of a scoring line 0..12, or -1.
constexpr int RowOfLine(int line)
{
    for (int i = 0; i < SheetRowCount; ++i)
        if (SheetRows[i].Line == line && line >= 0)
            return i;
    return -1;
}

// Every scoring line has exactly one row, in the order of the lines.
static_assert([] {
    int line = 0;
    for (const SheetRow& row : SheetRows) {
        if ((row.Figure == RowFigure::Entry) != (row.Line >= 0))
            return false;
        if (row.Line >= 0 && row.Line != line++)
            return false;
    }
    return line == 13;
}());
