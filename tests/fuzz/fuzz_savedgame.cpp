// Feeds arbitrary bytes to the saved-game reader: it must refuse them with its own
// error or return a game that writes back to a file of the same length and reads
// back the same, and never read outside the bytes it was given.
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "core/Error.h"
#include "data/SavedGameCodec.h"

namespace {

bool SameGame(const SavedGame& a, const SavedGame& b)
{
    if (a.NumberOfPlayers != b.NumberOfPlayers || a.NumberOfGames != b.NumberOfGames
        || a.CurrentPlayer != b.CurrentPlayer || a.Game != b.Game || a.Turn != b.Turn
        || a.Players.size() != b.Players.size())
        return false;
    for (std::size_t i = 0; i < a.Players.size(); ++i) {
        if (a.Players[i].Name != b.Players[i].Name || a.Players[i].Computer != b.Players[i].Computer)
            return false;
        for (int g = 1; g <= 6; ++g)
            if (!(a.Players[i].Sheets[g] == b.Players[i].Sheets[g]))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // No copy: a read past the end is a read past libFuzzer's buffer, which ASan reports.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SavedGame game;
    try {
        game = DecodeSavedGame(bytes);
    } catch (const QuinrolError&) {
        return 0;
    }
    const QByteArray again = EncodeSavedGame(game);
    if (again.size() != bytes.size() || again.left(17) != bytes.left(17))
        std::abort();
    if (!SameGame(DecodeSavedGame(again), game))
        std::abort();
    return 0;
}
