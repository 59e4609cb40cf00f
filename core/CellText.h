#pragma once
#include <string>

#include "core/GameState.h"
#include "core/SheetRows.h"

// Texts of the score-sheet cells, shared by the grids and the printed pages.
// p is a slot of the turn-order table, c a column (0 = labels, 1..6 = games).
std::string EntryText(const GameState& s, int p, int g, int line, bool noPossible);
// The figure of a total row of a sheet (figure is not Entry).
int16 SheetFigure(const ScoreSheet& sheet, RowFigure figure);
// Cell of a row of SheetRows (0..19). Column 0 is left empty: the label is RowLabel(sheetRow).
std::string SheetCellText(const GameState& s, int p, int c, int sheetRow, bool noPossible);
// Cell of a grid's row; the upper grid's row 0 holds the game numbers.
std::string GridCellText(const GameState& s, int p, SheetGrid grid, int c, int r, bool noPossible);
std::string UpperCellText(const GameState& s, int p, int c, int r, bool noPossible);
std::string LowerCellText(const GameState& s, int p, int c, int r, bool noPossible);
std::string TotalCellText(const GameState& s, int p, int c, int r);

// Italic and highlight of a grid cell, for the shown player.
struct CellLook {
    bool Italic = false;
    bool Highlight = false;
};
CellLook SheetCellLook(const GameState& s, int c, int sheetRow);
CellLook GridCellLook(const GameState& s, SheetGrid grid, int c, int r);
CellLook UpperCellLook(const GameState& s, int c, int r);
CellLook LowerCellLook(const GameState& s, int c, int r);
CellLook TotalCellLook(const GameState& s, int c, int r);
