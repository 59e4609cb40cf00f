#include "core/CellText.h"

namespace {

const TPlayerData* PlayerOf(const GameState& s, int p)
{
    if (p < 1 || p > MaxPlayers)
        return nullptr;
    return s.Players[p].Player;
}

bool GameColumnEmpty(const GameState& s, int c) { return c > s.Game || c > s.NumberOfGames || c < 1 || c > MaxGames; }

}

std::string EntryText(const GameState& s, int p, int g, int line, bool noPossible)
{
    const TPlayerData* player = PlayerOf(s, p);
    if (!player || g < 1 || g > MaxGames || line < 0 || line >= LineCount)
        return {};
    const int16 e = player->Sheets[g].Entries[line];
    if (e != EmptyEntry)
        return std::to_string(e);
    if (!noPossible && s.ShowPossible && p == s.CurrentPlayer)
        return std::to_string(DiceScore(s.Tally, player->Sheets[g], line));
    return {};
}

std::string UpperCellText(const GameState& s, int p, int c, int r, bool noPossible)
{
    if (r == 0)
        return c > 0 ? std::to_string(c) : std::string();
    if (c == 0)
        return r >= 1 && r <= 9 ? RowLabels[r - 1] : "";
    if (GameColumnEmpty(s, c))
        return {};
    const TPlayerData* player = PlayerOf(s, p);
    if (!player)
        return {};
    switch (r) {
    case 7: return std::to_string(player->UpperSum(static_cast<int16>(c)));
    case 8: return std::to_string(player->UpperBonus(static_cast<int16>(c)));
    case 9: return std::to_string(player->UpperTotal(static_cast<int16>(c)));
    default: break;
    }
    if (r >= 1 && r <= 6)
        return EntryText(s, p, c, r - 1, noPossible);
    return {};
}

std::string LowerCellText(const GameState& s, int p, int c, int r, bool noPossible)
{
    if (c == 0)
        return r >= 0 && r <= 7 ? RowLabels[r + 9] : "";
    if (GameColumnEmpty(s, c))
        return {};
    const TPlayerData* player = PlayerOf(s, p);
    if (!player)
        return {};
    if (r == 7)
        return std::to_string(player->LowerSum(static_cast<int16>(c)));
    if (r >= 0 && r <= 6)
        return EntryText(s, p, c, r + 6, noPossible);
    return {};
}

std::string TotalCellText(const GameState& s, int p, int c, int r)
{
    if (c == 0)
        return r >= 0 && r <= 2 ? RowLabels[r + 17] : "";
    if (GameColumnEmpty(s, c))
        return {};
    const TPlayerData* player = PlayerOf(s, p);
    if (!player)
        return {};
    const auto g = static_cast<int16>(c);
    switch (r) {
    case 0: return std::to_string(player->GameTotalNoBonus(g));
    case 1: return std::to_string(player->Sheets[g].QuinrolBonus);
    case 2: return std::to_string(player->GameTotal(g));
    default: return {};
    }
}

CellLook UpperCellLook(const GameState& s, int c, int r)
{
    CellLook look;
    if (s.NumberOfPlayers <= 0)
        return look;
    const UndoRecord& u = s.Undo;
    const int shown = s.ShownPlayer();
    const TPlayerData* player = PlayerOf(s, shown);
    if (r >= 1 && r <= 6 && c >= 1 && c <= 6) {
        look.Italic = player && player->Sheets[c].Entries[r - 1] == EmptyEntry;
        look.Highlight = u.Valid && shown == u.Player && r - 1 == u.Line && c == u.Game;
    } else if (r == 8) {
        look.Highlight = u.Valid && u.UpperBonusReached && c == u.Game && shown == u.Player;
    }
    return look;
}

CellLook LowerCellLook(const GameState& s, int c, int r)
{
    CellLook look;
    if (s.NumberOfPlayers <= 0)
        return look;
    const UndoRecord& u = s.Undo;
    const int shown = s.ShownPlayer();
    const TPlayerData* player = PlayerOf(s, shown);
    if (r >= 0 && r <= 6 && c >= 1 && c <= 6) {
        look.Italic = player && player->Sheets[c].Entries[r + 6] == EmptyEntry;
        look.Highlight = u.Valid && shown == u.Player && r + 6 == u.Line && c == u.Game;
    }
    return look;
}

CellLook TotalCellLook(const GameState& s, int c, int r)
{
    CellLook look;
    const UndoRecord& u = s.Undo;
    look.Highlight = u.Valid && u.QuinrolBonusAdded && r == 1 && c == u.Game && s.ShownPlayer() == u.Player;
    return look;
}
