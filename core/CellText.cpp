/*
 * Turns the state of a game into the text and the look of score-sheet cells. The grid functions
 * map a grid row to a row of SheetRows and hand it to SheetCellText or SheetCellLook, which choose
 * by the row's Figure. Texts are made for the slot the caller names, looks for the shown player.
 * Nothing is stored between calls, and a sheet row out of range gives an empty text or a plain
 * look.
 */
#include "core/CellText.h"

namespace {

const TPlayerData* PlayerOf(const GameState& s, int p)
{
    // Slots count from 1, so 0 is refused too; callers test the result for null before using it.
    if (p < 1 || p > MaxPlayers)
        return nullptr;
    return s.Players()[p].Player;
}

bool GameColumnEmpty(const GameState& s, int c)
{
    // Games not begun stay blank: with Game() at 2, column 3 is empty instead of showing totals.
    return c > s.Game() || c > s.NumberOfGames() || c < 1 || c > MaxGames;
}

}

std::string EntryText(const GameState& s, int p, int g, int line, bool noPossible)
{
    const TPlayerData* player = PlayerOf(s, p);
    if (!player || g < 1 || g > MaxGames || line < 0 || line >= LineCount)
        return {};
    const int16 e = player->Sheets[g].Entries[line];
    if (e != EmptyEntry)
        return std::to_string(e);
    // The possible score comes from the one current tally, so only the current player's slot
    // offers it.
    if (!noPossible && s.ShowPossible() && p == s.CurrentPlayer())
        return std::to_string(DiceScore(s.Tally(), player->Sheets[g], line));
    return {};
}

std::string SheetCellText(const GameState& s, int p, int c, int sheetRow, bool noPossible)
{
    if (sheetRow < 0 || sheetRow >= SheetRowCount)
        return {};
    const SheetRow& row = SheetRows[sheetRow];
    if (c == 0)
        return {};   // the label: RowLabel(sheetRow), in the window's words
    if (GameColumnEmpty(s, c))
        return {};
    const TPlayerData* player = PlayerOf(s, p);
    if (!player)
        return {};
    const auto g = static_cast<int16>(c);
    // Entry rows must leave here, because SheetFigure would give 0 for them.
    if (row.Figure == RowFigure::Entry)
        return EntryText(s, p, c, row.Line, noPossible);
    return std::to_string(SheetFigure(player->Sheets[g], row.Figure));
}

int16 SheetFigure(const ScoreSheet& sheet, RowFigure figure)
{
    switch (figure) {
    case RowFigure::Entry: break;
    case RowFigure::UpperSum: return UpperSum(sheet);
    case RowFigure::UpperBonus: return UpperBonus(sheet);
    case RowFigure::UpperTotal: return UpperTotal(sheet);
    case RowFigure::LowerSum: return LowerSum(sheet);
    case RowFigure::GameNoBonus: return GameTotalNoBonus(sheet);
    case RowFigure::QuinrolBonus: return sheet.QuinrolBonus;
    case RowFigure::GameTotal: return GameTotal(sheet);
    }
    return 0;
}

std::string GridCellText(const GameState& s, int p, SheetGrid grid, int c, int r, bool noPossible)
{
    // Taken before the mapping to sheet rows; columns of games not begun get their number as well.
    if (grid == SheetGrid::Upper && r == 0)
        return c > 0 ? std::to_string(c) : std::string();
    return SheetCellText(s, p, c, SheetRowOf(grid, r), noPossible);
}

std::string UpperCellText(const GameState& s, int p, int c, int r, bool noPossible)
{
    return GridCellText(s, p, SheetGrid::Upper, c, r, noPossible);
}

std::string LowerCellText(const GameState& s, int p, int c, int r, bool noPossible)
{
    return GridCellText(s, p, SheetGrid::Lower, c, r, noPossible);
}

std::string TotalCellText(const GameState& s, int p, int c, int r)
{
    return GridCellText(s, p, SheetGrid::Totals, c, r, true);
}

CellLook SheetCellLook(const GameState& s, int c, int sheetRow)
{
    CellLook look;
    if (s.NumberOfPlayers() <= 0 || sheetRow < 0 || sheetRow >= SheetRowCount)
        return look;
    const SheetRow& row = SheetRows[sheetRow];
    const UndoRecord& u = s.Undo();
    const int shown = s.ShownPlayer();
    // Holds only in the recorded entry's column while its player is shown. The bonus rows use it
    // too, so one entry can highlight its line and a bonus together.
    const bool lastEntry = u.Valid && shown == u.Player && c == u.Game;
    switch (row.Figure) {
    case RowFigure::Entry:
        if (c >= 1 && c <= MaxGames) {
            const TPlayerData* player = PlayerOf(s, shown);
            // Italic follows the sheet, not the text: an open line is italic even where its cell
            // is blank.
            look.Italic = player && player->Sheets[c].Entries[row.Line] == EmptyEntry;
            look.Highlight = lastEntry && row.Line == u.Line;
        }
        break;
    case RowFigure::UpperBonus: look.Highlight = lastEntry && u.UpperBonusReached; break;
    case RowFigure::QuinrolBonus: look.Highlight = lastEntry && u.QuinrolBonusAdded; break;
    default: break;
    }
    return look;
}

CellLook GridCellLook(const GameState& s, SheetGrid grid, int c, int r)
{
    return SheetCellLook(s, c, SheetRowOf(grid, r));
}

CellLook UpperCellLook(const GameState& s, int c, int r) { return GridCellLook(s, SheetGrid::Upper, c, r); }
CellLook LowerCellLook(const GameState& s, int c, int r) { return GridCellLook(s, SheetGrid::Lower, c, r); }
CellLook TotalCellLook(const GameState& s, int c, int r) { return GridCellLook(s, SheetGrid::Totals, c, r); }
