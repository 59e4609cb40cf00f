// Feeds arbitrary bytes as a player file to the roster: it reads what it can, keeps a
// damaged original byte for byte, and a change written afterwards keeps every section
// the reader saw and every player's statistics as they were read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/Error.h"
#include "data/IniStore.h"
#include "data/PlayerRoster.h"

namespace {

std::string Folded(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::set<std::string> FoldedSections(const IniStore& store)
{
    std::set<std::string> out;
    for (const std::string& s : store.SectionNames())
        out.insert(Folded(s));
    return out;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool SameStats(const TPlayerData& a, const TPlayerData& b)
{
    return a.Computer == b.Computer && a.Games == b.Games && a.TotalGameScores == b.TotalGameScores &&
           a.TotalBonus == b.TotalBonus && a.HighGameNoBonus == b.HighGameNoBonus &&
           a.HighGameBonus == b.HighGameBonus && a.LowGame == b.LowGame && a.UpperBonuses == b.UpperBonuses &&
           a.ThreeOfAKinds == b.ThreeOfAKinds && a.FourOfAKinds == b.FourOfAKinds && a.FullHouses == b.FullHouses &&
           a.SmStraights == b.SmStraights && a.LgStraights == b.LgStraights && a.Quinrols == b.Quinrols;
}

// A broken invariant: says which and stops, so libFuzzer keeps the input.
#define CHECK(condition)                                                         \
    do {                                                                         \
        if (!(condition)) {                                                      \
            std::fprintf(stderr, "broken: %s (line %d)\n", #condition, __LINE__); \
            std::abort();                                                        \
        }                                                                        \
    } while (false)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Every change is synced to disk; in memory that costs nothing. libFuzzer ends the
    // process without destructors, so the folder goes with QUINROL_FUZZ_SCRATCH, which
    // tools/run-fuzz.sh makes and removes.
    static const QString scratch = qEnvironmentVariable("QUINROL_FUZZ_SCRATCH",
        QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath());
    static QTemporaryDir dir(scratch + QStringLiteral("/quinrol-fuzz-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("Players.dat"));
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile f(path);
        CHECK(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }

    PlayerRoster roster(path);
    const IniStore& read = roster.File();
    const std::set<std::string> seen = FoldedSections(read);
    if (read.State() == IniStore::FileState::Damaged) {
        CHECK(!read.KeptCopy().isEmpty());
        CHECK(ReadAll(read.KeptCopy()) == bytes);
        CHECK(!roster.LoadReport().Empty());
    }

    // Load, change, write: the end of a game for one player, another made active,
    // and a new player.
    try {
        if (roster.PlayerCount() > 0) {
            TPlayerData& first = *roster.PlayerAt(0);
            first.Sheets[1].Entries.fill(0);
            roster.RecordGame(first, 1);
            roster.SetActive(*roster.PlayerAt(roster.PlayerCount() - 1), true);
        }
        if (!roster.FindPlayer("Fuzz Player", true))
            roster.AddPlayer("Fuzz Player", false);
    } catch (const QuinrolError&) {
        // A name the file cannot hold, or a file that may not be replaced.
    }
    if (read.State() == IniStore::FileState::Damaged)
        CHECK(ReadAll(read.KeptCopy()) == bytes);

    // What the file holds now: every section the reader saw, read back whole, and
    // every player with the statistics in memory.
    const IniStore after(path);
    if (ReadAll(path) != bytes) {
        CHECK(after.State() == IniStore::FileState::Whole);
        const std::set<std::string> now = FoldedSections(after);
        // Keys before the first section (or under "[]") are written at the top, without
        // a header; a nameless section with no keys leaves nothing to write.
        for (const std::string& s : seen)
            CHECK(s.empty() || now.count(s) == 1);
        PlayerRoster again(path);
        CHECK(again.LoadReport().Empty());
        // Players listed twice share one section, the last written wins (and the load
        // said so); every other player is as it was in memory.
        std::multiset<std::string> names;
        for (int i = 0; i < roster.PlayerCount(); ++i)
            names.insert(Folded(roster.PlayerAt(i)->Name));
        for (int i = 0; i < roster.PlayerCount(); ++i) {
            const TPlayerData& p = *roster.PlayerAt(i);
            const TPlayerData* q = again.FindPlayer(p.Name, false);
            CHECK(q);
            CHECK(names.count(Folded(p.Name)) > 1 || SameStats(p, *q));
        }
    }
    return 0;
}
