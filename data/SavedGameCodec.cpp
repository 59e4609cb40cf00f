#include "data/SavedGameCodec.h"

#include <cstring>
#include <stdexcept>

#include "core/Error.h"
#include "core/Limits.h"
#include "core/Rules.h"
#include "data/Cp1252.h"

namespace {

constexpr char Signature[] = {'Q', 'U', 'I', 'N', 'R', 'O', 'L'};
constexpr int SheetSize = 28;

void PutInt16(QByteArray& out, int16 v)
{
    const auto u = static_cast<std::uint16_t>(v);
    out.append(static_cast<char>(u & 0xFF));
    out.append(static_cast<char>(u >> 8));
}

int16 GetInt16(const QByteArray& in, int at)
{
    const auto lo = static_cast<unsigned char>(in[at]);
    const auto hi = static_cast<unsigned char>(in[at + 1]);
    return static_cast<int16>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

[[noreturn]] void Invalid()
{
    throw QuinrolError(Message(MessageId::NotValidSavedGame));
}

// The same folding as the roster's SameName (letters A..Z only), on the file's bytes.
bool SameFileName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldLetter(a[i]) != FoldLetter(b[i]))
            return false;
    return true;
}

// The most a line can score: five of the face on the upper lines, then the fixed
// scores and five sixes.
int16 LineMaximum(int line)
{
    if (line <= Sixes)
        return static_cast<int16>(5 * (line + 1));
    switch (line) {
    case FullHouse: return 25;
    case LargeStraight: return 40;
    case QuinrolLine: return 50;
    default: return 30;   // 3 and 4 Of A Kind, Small Straight, Chance
    }
}

// Sheets the turn cycle can reach from the header: every entry empty or a score the
// line can hold, the games before the game in play complete, the later ones empty,
// and in the game in play one entry per turn played. The player to move may hold
// the entry of this turn already (a game saved in the pause after an entry).
bool PlayableSheets(const SavedGame& g, int position, const SavedPlayer& p)
{
    for (int game = 1; game <= MaxGames; ++game) {
        int filled = 0;
        for (int line = 0; line < LineCount; ++line) {
            const int16 e = p.Sheets[game].Entries[line];
            if (e != EmptyEntry && (e < 0 || e > LineMaximum(line)))
                return false;
            filled += e != EmptyEntry;
        }
        if (game < g.Game && filled != LineCount)
            return false;
        if (game > g.Game && (filled != 0 || p.Sheets[game].QuinrolBonus != 0))
            return false;
        // Each 100 of the bonus is a five of a kind entered on another line while the
        // Quinrol line held 50.
        const int bonus = p.Sheets[game].QuinrolBonus;
        if (bonus < 0 || bonus % 100 != 0)
            return false;
        if (bonus > 0 && (p.Sheets[game].Entries[QuinrolLine] != 50 || bonus / 100 > filled - 1))
            return false;
        if (game == g.Game) {
            const int played = position < g.CurrentPlayer ? g.Turn : g.Turn - 1;
            if (filled != played && !(position == g.CurrentPlayer && filled == g.Turn))
                return false;
        }
    }
    return true;
}

} // namespace

QByteArray EncodeSavedGame(const SavedGame& g)
{
    if (g.NumberOfPlayers < 1 || g.NumberOfPlayers > MaxPlayers || g.Players.size() != static_cast<std::size_t>(g.NumberOfPlayers))
        throw std::logic_error("EncodeSavedGame: no series of 1 to " + std::to_string(MaxPlayers) + " players");
    QByteArray out;
    out.reserve(SavedGameSize(g.NumberOfPlayers));
    out.append(Signature, sizeof Signature);
    for (const int16 v : {g.NumberOfPlayers, g.NumberOfGames, g.CurrentPlayer, g.Game, g.Turn})
        PutInt16(out, v);
    for (const SavedPlayer& p : g.Players) {
        std::string name = Utf8ToCp1252Lossy(p.Name);
        if (name.size() > SavedNameSize)
            name.resize(SavedNameSize);
        out.append(static_cast<char>(name.size()));
        out.append(name.data(), static_cast<qsizetype>(name.size()));
        out.append(static_cast<qsizetype>(SavedNameSize - name.size()), '\0');
        out.append(p.Computer ? '\1' : '\0');
        for (int game = 1; game <= MaxGames; ++game) {
            for (const int16 e : p.Sheets[game].Entries)
                PutInt16(out, e);
            PutInt16(out, p.Sheets[game].QuinrolBonus);
        }
    }
    return out;
}

SavedGame DecodeSavedGame(const QByteArray& bytes)
{
    if (bytes.size() < SavedGameHeaderSize || std::memcmp(bytes.constData(), Signature, sizeof Signature) != 0)
        Invalid();
    SavedGame g;
    g.NumberOfPlayers = GetInt16(bytes, 7);
    g.NumberOfGames = GetInt16(bytes, 9);
    g.CurrentPlayer = GetInt16(bytes, 11);
    g.Game = GetInt16(bytes, 13);
    g.Turn = GetInt16(bytes, 15);
    const int n = g.NumberOfPlayers;
    if (n < 1 || n > MaxPlayers || g.NumberOfGames < 1 || g.NumberOfGames > MaxGames || g.CurrentPlayer < 1 || g.CurrentPlayer > n
        || g.Game < 1 || g.Game > g.NumberOfGames || g.Turn < 1 || g.Turn > 13)
        Invalid();
    if (bytes.size() != SavedGameSize(n))
        Invalid();
    std::vector<std::string> fileNames;
    for (int i = 0; i < n; ++i) {
        const int at = SavedGameHeaderSize + SavedPlayerSize * i;
        const int length = static_cast<unsigned char>(bytes[at]);
        if (length < 1 || length > SavedNameSize)
            Invalid();
        const std::string name(bytes.constData() + at + 1, static_cast<std::size_t>(length));
        for (const std::string& other : fileNames)
            if (SameFileName(other, name))
                Invalid();
        fileNames.push_back(name);
        SavedPlayer p;
        p.Name = Cp1252ToUtf8(name);
        p.Computer = bytes[at + 1 + SavedNameSize] != 0;
        for (int game = 1; game <= MaxGames; ++game) {
            const int sheet = at + 52 + SheetSize * (game - 1);
            for (int line = 0; line < LineCount; ++line)
                p.Sheets[game].Entries[line] = GetInt16(bytes, sheet + 2 * line);
            p.Sheets[game].QuinrolBonus = GetInt16(bytes, sheet + 26);
        }
        if (!PlayableSheets(g, i + 1, p))
            Invalid();
        g.Players.push_back(std::move(p));
    }
    return g;
}
