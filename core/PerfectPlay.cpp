#include "core/PerfectPlay.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/PerfectPlayDetail.h"
#include "core/Rules.h"

using namespace perfect_detail;

// How the table is computed.
//
// Dice are counted by face: a roll of five dice is one of 252 multisets, a set of kept
// dice one of 462 multisets of none to five dice. All 462 live in one array A, ordered
// by size, the 252 rolls last. Two passes over A do a whole roll stage:
//   expectation  A[k] = (A[k + 1] + ... + A[k + 6]) / 6 for every keep k of fewer than
//                five dice, from four dice down to none: the value of keeping k and
//                rolling the others, one die after the other (exactly the multinomial
//                expectation over the outcomes of the dice rolled);
//   best keep    A[k] = max(A[k], A[k - f] for each face f in k), from none up to five:
//                the best of the keeps that a roll k allows, keeping all five included.
// With the best entry for every roll after the third roll in the 252 roll slots, the
// passes expectation, best keep, expectation, best keep, expectation leave in A[none]
// the value of the turn before its first roll.
//
// A state of the sheet is (filled lines, upper sum capped at 63, Quinrol holds 50).
// Only upper sums that the filled upper lines can add up to are kept, and with every
// upper line filled the sum no longer matters. A turn fills one line, so the states of
// one number of filled lines depend only on those with one more and are solved side by
// side, on all threads; the upper sums of one sheet are solved together, element by
// element, so the inner loops run over contiguous values.

namespace perfect_detail {

const KeepSpace& Keeps()
{
    static const KeepSpace space;
    return space;
}

// ---------------------------------------------------------------- points of the rolls

std::uint64_t Fnv(const void* data, std::size_t n, std::uint64_t h)
{
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

// The points come from the game's own rule code: each roll is analysed and scored on a
// scratch sheet. Of the other lines only two things can change what an empty line
// scores: the Quinrol entry (empty, 50 or 0: the joker and the bonus) and, for a five
// of a kind, whether the upper line of its face is filled (the joker).
RollScores ComputeScores(JokerRule rule)
{
    const KeepSpace& keeps = Keeps();
    RollScores s;
    for (int r = 0; r < RollCount; ++r) {
        const auto& c = keeps.Count[FirstRoll + r];
        DiceFaces dice{};
        int die = 1;
        for (int f = 0; f < 6; ++f)
            for (int k = 0; k < c[f]; ++k)
                dice[die++] = static_cast<int16>(f + 1);
        for (int f = 0; f < 6; ++f)
            if (c[f] == 5)
                s.FiveFace[r] = static_cast<std::uint8_t>(f + 1);
        for (int q = 0; q < 3; ++q) {
            for (int faceFilled = 0; faceFilled < 2; ++faceFilled) {
                ScoreSheet scratch;
                if (q == QuinrolFifty)
                    scratch.Entries[QuinrolLine] = 50;
                else if (q == QuinrolZero)
                    scratch.Entries[QuinrolLine] = 0;
                const int five = s.FiveFace[r];
                if (faceFilled && five)
                    scratch.Entries[five - 1] = static_cast<int16>(3 * five);
                DiceTally t;
                AnalyseRoll(t, dice, scratch, 1, 3, nullptr);
                if (rule == JokerRule::WhenQuinrolFilled)
                    t.Joker = t.MaxCount == 5 && LineFilled(scratch, QuinrolLine) && LineFilled(scratch, t.MaxFace - 1);
                for (int line = 0; line < LineCount; ++line) {
                    const int16 points = LineFilled(scratch, line) ? int16(0) : DiceScore(t, scratch, line);
                    s.Points[q][faceFilled][r][line] = points;
                    // The upper sums of the states assume this of the upper lines.
                    if (line <= Sixes && !LineFilled(scratch, line) && points != c[line] * (line + 1))
                        throw std::logic_error("upper line points");
                }
                ScoreSheet entered = scratch;
                DiceScore(t, entered, Chance, true);
                if (faceFilled == 0)
                    s.Bonus[q][r] = static_cast<std::int16_t>(entered.QuinrolBonus - scratch.QuinrolBonus);
            }
        }
    }
    std::uint64_t h = Fnv(s.Points.data(), sizeof(s.Points));
    h = Fnv(s.Bonus.data(), sizeof(s.Bonus), h);
    s.Fingerprint = Fnv(s.FiveFace.data(), sizeof(s.FiveFace), h);
    return s;
}

const RollScores& Scores(JokerRule rule)
{
    static const RollScores game = ComputeScores(JokerRule::Game);
    if (rule == JokerRule::Game)
        return game;
    static const RollScores filled = ComputeScores(JokerRule::WhenQuinrolFilled);
    return filled;
}

// ---------------------------------------------------------------- turn states


const StateLayout& Layout()
{
    static const StateLayout layout;
    return layout;
}

// ---------------------------------------------------------------- one turn

void ExpectationPass(double* a, int w, int stride)
{
    const KeepSpace& keeps = Keeps();
    constexpr double Sixth = 1.0 / 6.0;
    for (int k = FirstRoll - 1; k >= 0; --k) {
        const auto& add = keeps.Add[k];
        const double* p0 = a + add[0] * stride;
        const double* p1 = a + add[1] * stride;
        const double* p2 = a + add[2] * stride;
        const double* p3 = a + add[3] * stride;
        const double* p4 = a + add[4] * stride;
        const double* p5 = a + add[5] * stride;
        double* out = a + k * stride;
        for (int j = 0; j < w; ++j)
            out[j] = (p0[j] + p1[j] + p2[j] + p3[j] + p4[j] + p5[j]) * Sixth;
    }
}

void BestKeepPass(double* a, int w, int stride)
{
    const KeepSpace& keeps = Keeps();
    for (int k = 1; k < KeepCount; ++k) {
        double* out = a + k * stride;
        for (int f = 0; f < 6; ++f) {
            const int sub = keeps.Sub[k][f];
            if (sub < 0)
                continue;
            const double* in = a + sub * stride;
            for (int j = 0; j < w; ++j)
                out[j] = std::max(out[j], in[j]);
        }
    }
}

} // namespace perfect_detail

namespace {

// One state of the sheet with a run of its upper sums.
struct TurnState {
    int Mask = 0;
    int Holds50 = 0;
    int First = 0;   // index of the first upper sum in Layout().Sums
    int Width = 1;
};


// Points of entering roll r on an empty line, the bonuses included, and the expected
// points to come after it, for the upper sums of the state.
class EntryValues {
public:
    EntryValues(const RollScores& scores, const double* values, const TurnState& s) : Scores(scores), S(s)
    {
        const StateLayout& layout = Layout();
        const int upper = s.Mask & 63;
        Q = QuinrolStateOf(s.Mask, s.Holds50);
        for (int line = 0; line < LineCount; ++line) {
            if ((s.Mask >> line) & 1)
                continue;
            Empty[EmptyCount++] = line;
            const int next = s.Mask | (1 << line);
            if (line <= Sixes) {
                const auto& sums = layout.Sums[upper];
                const auto& nextIndex = layout.SumIndex[next & 63];
                const double* nextValues = values + layout.Offset[next * 2 + s.Holds50];
                for (int k = 0; k <= 5; ++k) {
                    const int points = k * (line + 1);
                    for (int j = 0; j < s.Width; ++j) {
                        const int u = sums[s.First + j];
                        const int bonus = (u < UpperCap && u + points >= UpperCap) ? 35 : 0;
                        const int idx = nextIndex[std::min(UpperCap, u + points)];
                        Upper[line][k][j] = points + bonus + nextValues[idx];
                    }
                }
            } else if (line == QuinrolLine) {
                After[line][0] = values + layout.Offset[next * 2 + 0] + s.First;
                After[line][1] = values + layout.Offset[next * 2 + 1] + s.First;
            } else {
                After[line][0] = After[line][1] = values + layout.Offset[next * 2 + s.Holds50] + s.First;
            }
        }
    }

    int Count() const { return EmptyCount; }
    int Line(int i) const { return Empty[i]; }

    // Value of entering roll r on line (one of the empty lines), at upper sum j.
    double Value(int r, int line, int j) const
    {
        const auto& points = Row(r);
        const double bonus = Scores.Bonus[Q][r];
        if (line <= Sixes)
            return Upper[line][Keeps().Count[FirstRoll + r][line]][j] + bonus;
        const int p = points[line];
        return p + bonus + After[line][line == QuinrolLine && p == 50][j];
    }

    // The best entry of every roll into the roll slots of a.
    void BestEntries(double* a) const
    {
        const KeepSpace& keeps = Keeps();
        for (int r = 0; r < RollCount; ++r) {
            const auto& points = Row(r);
            const auto& count = keeps.Count[FirstRoll + r];
            double best[MaxWidth];
            for (int j = 0; j < S.Width; ++j)
                best[j] = -1.0;
            for (int i = 0; i < EmptyCount; ++i) {
                const int line = Empty[i];
                const double* v;
                double p = 0;
                if (line <= Sixes) {
                    v = Upper[line][count[line]];
                } else {
                    p = points[line];
                    v = After[line][line == QuinrolLine && points[line] == 50];
                }
                for (int j = 0; j < S.Width; ++j)
                    best[j] = std::max(best[j], p + v[j]);
            }
            const double bonus = Scores.Bonus[Q][r];
            double* out = a + (FirstRoll + r) * MaxWidth;
            for (int j = 0; j < S.Width; ++j)
                out[j] = best[j] + bonus;
        }
    }

private:
    const std::array<std::int16_t, LineCount>& Row(int r) const
    {
        const int five = Scores.FiveFace[r];
        const int faceFilled = five && ((S.Mask >> (five - 1)) & 1);
        return Scores.Points[Q][faceFilled][r];
    }

    const RollScores& Scores;
    TurnState S;
    int Q = 0;
    std::array<int, LineCount> Empty{};
    int EmptyCount = 0;
    double Upper[6][6][MaxWidth];
    const double* After[LineCount][2] = {};
};

void SolveState(const RollScores& scores, double* values, const TurnState& s, double* a)
{
    const EntryValues entries(scores, values, s);
    entries.BestEntries(a);
    ExpectationPass(a, s.Width);
    BestKeepPass(a, s.Width);
    ExpectationPass(a, s.Width);
    BestKeepPass(a, s.Width);
    ExpectationPass(a, s.Width);
    double* out = values + Layout().Offset[s.Mask * 2 + s.Holds50] + s.First;
    std::copy(a, a + s.Width, out);
}

} // namespace

struct PerfectTable::Access {
    static std::vector<double>& Values(PerfectTable& t) { return t.Values; }
    static const std::vector<double>& Values(const PerfectTable& t) { return t.Values; }
};

const std::vector<double>& perfect_detail::TableValues(const PerfectTable& table)
{
    return PerfectTable::Access::Values(table);
}

// ---------------------------------------------------------------- building

PerfectTable PerfectTable::Build(int threads, JokerRule rule, BuildControl* control)
{
    const auto stopped = [control] { return control && control->Stop.load(std::memory_order_relaxed); };
    const RollScores& scores = Scores(rule);
    const StateLayout& layout = Layout();
    if (threads <= 0)
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    PerfectTable table;
    table.RuleUsed = rule;
    table.Values.assign(layout.Total, 0.0);   // the full sheet has nothing to come
    double* values = table.Values.data();

    std::vector<std::vector<TurnState>> levels(LineCount);
    for (int mask = 0; mask < FullMask; ++mask) {
        const int filled = std::popcount(static_cast<unsigned>(mask));
        const int width = static_cast<int>(layout.Sums[mask & 63].size());
        for (int holds50 = 0; holds50 <= ((mask & QuinrolBit) ? 1 : 0); ++holds50)
            for (int first = 0; first < width; first += MaxWidth)
                levels[filled].push_back({mask, holds50, first, std::min(MaxWidth, width - first)});
    }

    std::vector<double> scratch(static_cast<std::size_t>(threads) * KeepCount * MaxWidth);
    for (int filled = LineCount - 1; filled >= 0; --filled) {
        const std::vector<TurnState>& level = levels[filled];
        const int workers = std::min<int>(threads, static_cast<int>(level.size()));
        std::atomic<std::size_t> next{0};
        const auto work = [&](int worker) {
            double* a = scratch.data() + static_cast<std::size_t>(worker) * KeepCount * MaxWidth;
            for (std::size_t i = next++; i < level.size() && !stopped(); i = next++) {
                SolveState(scores, values, level[i], a);
                if (control)
                    control->Progress.fetch_add(1, std::memory_order_relaxed);
            }
        };
        std::vector<std::thread> pool;
        pool.reserve(static_cast<std::size_t>(std::max(workers - 1, 0)));
        // Threads that cannot be started leave their share to those that run.
        try {
            for (int w = 1; w < workers; ++w)
                pool.emplace_back(work, w);
        } catch (const std::system_error&) {
        }
        work(0);
        for (std::thread& t : pool)
            t.join();
        if (stopped())
            return PerfectTable();
    }
    return table;
}

// ---------------------------------------------------------------- reading the table

namespace {

struct SheetState {
    int Mask = 0;
    int Holds50 = 0;
    int SumIndex = -1;
    bool Valid = false;
};

SheetState StateOf(const ScoreSheet& sheet)
{
    SheetState s;
    for (int line = 0; line < LineCount; ++line)
        if (LineFilled(sheet, line))
            s.Mask |= 1 << line;
    s.Holds50 = sheet.Entries[QuinrolLine] == 50 ? 1 : 0;
    const int sum = std::clamp<int>(UpperSum(sheet), 0, UpperCap);
    s.SumIndex = Layout().SumIndex[s.Mask & 63][sum];
    s.Valid = s.SumIndex >= 0;
    return s;
}

} // namespace

double PerfectTable::ExpectedScore() const
{
    return Values.empty() ? 0.0 : Values[Layout().Offset[0]];
}

double PerfectTable::ExpectedFinal(const ScoreSheet& sheet) const
{
    const SheetState s = StateOf(sheet);
    if (!s.Valid || Values.empty())
        return -1.0;
    return GameTotal(sheet) + Values[Layout().Offset[s.Mask * 2 + s.Holds50] + s.SumIndex];
}

std::size_t PerfectTable::Bytes() const { return Values.capacity() * sizeof(double); }

std::vector<PerfectChoice> RankChoices(const PerfectTable& table, const ScoreSheet& sheet, int16 rollCount,
                                       const std::array<int16, 6>& faces)
{
    std::vector<PerfectChoice> out;
    if (table.Empty() || rollCount < 1 || rollCount > 3)
        return out;
    std::array<std::uint8_t, 6> count{};
    for (int die = 1; die <= 5; ++die) {
        if (faces[die] < 1 || faces[die] > 6)
            return out;
        ++count[faces[die] - 1];
    }
    const SheetState s = StateOf(sheet);
    if (!s.Valid || s.Mask == FullMask)
        return out;

    const KeepSpace& keeps = Keeps();
    const RollScores& scores = Scores(table.Rule());
    const std::vector<double>& values = PerfectTable::Access::Values(table);
    const TurnState state{s.Mask, s.Holds50, s.SumIndex, 1};
    const EntryValues entries(scores, values.data(), state);
    const int roll = keeps.IndexOf(count) - FirstRoll;
    const double base = GameTotal(sheet);

    for (int i = 0; i < entries.Count(); ++i) {
        PerfectChoice c;
        c.Score = true;
        c.Line = static_cast<int16>(entries.Line(i));
        c.Expected = base + entries.Value(roll, c.Line, 0);
        out.push_back(c);
    }

    if (rollCount < 3) {
        // The turn's own stages, for this one upper sum.
        std::vector<double> a(static_cast<std::size_t>(KeepCount) * MaxWidth);
        entries.BestEntries(a.data());
        ExpectationPass(a.data(), 1);   // keeps after the second roll
        if (rollCount == 1) {
            BestKeepPass(a.data(), 1);
            ExpectationPass(a.data(), 1);   // keeps after the first roll
        }
        std::array<bool, KeepCount> seen{};
        for (int keep = 0; keep < 31; ++keep) {   // dice kept: bit d - 1 for die d; all five is scoring
            std::array<std::uint8_t, 6> kept{};
            PerfectChoice c;
            for (int die = 1; die <= 5; ++die) {
                const bool isKept = (keep >> (die - 1)) & 1;
                c.ReRoll[die] = !isKept;
                if (isKept)
                    ++kept[faces[die] - 1];
            }
            const int k = keeps.IndexOf(kept);
            if (seen[k])
                continue;
            seen[k] = true;
            c.Expected = base + a[static_cast<std::size_t>(k) * MaxWidth];
            out.push_back(c);
        }
        // Of equal faces the lowest-numbered dice are the ones kept.
        for (PerfectChoice& c : out) {
            if (c.Score)
                continue;
            std::array<int, 6> keepOf{};
            for (int die = 1; die <= 5; ++die)
                if (!c.ReRoll[die])
                    ++keepOf[faces[die] - 1];
            for (int die = 1; die <= 5; ++die) {
                int& left = keepOf[faces[die] - 1];
                c.ReRoll[die] = left == 0;
                if (left > 0)
                    --left;
            }
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const PerfectChoice& x, const PerfectChoice& y) { return x.Expected > y.Expected; });
    return out;
}

const PerfectChoice* FindChoice(const std::vector<PerfectChoice>& ranked, const std::array<int16, 6>& faces,
                                int line, const std::array<bool, 6>& reRoll)
{
    const auto kept = [&](const std::array<bool, 6>& roll) {
        std::array<int, 7> c{};
        for (int die = 1; die <= 5; ++die)
            if (!roll[die] && faces[die] >= 1 && faces[die] <= 6)
                ++c[faces[die]];
        return c;
    };
    const auto want = kept(reRoll);
    for (const PerfectChoice& c : ranked) {
        if (line >= 0 ? (c.Score && c.Line == line) : (!c.Score && kept(c.ReRoll) == want))
            return &c;
    }
    return nullptr;
}

// ---------------------------------------------------------------- the cache file

namespace {

// File layout, little-endian as the machine writes it (the marker tells):
//   8 bytes  "QNRLPERF"
//   uint32   0x01020304 byte-order marker
//   uint32   format version
//   uint32   joker rule (0 the game's, 1 the checking one)
//   uint32   number of values
//   uint64   fingerprint of the points of every roll on every line under the rule
//   32 bytes name of the rule, zero-padded
//   doubles  the values
//   uint64   checksum (FNV-1a) of everything before it
constexpr char Magic[8] = {'Q', 'N', 'R', 'L', 'P', 'E', 'R', 'F'};
constexpr std::uint32_t ByteOrder = 0x01020304u;
constexpr std::uint32_t FormatVersion = 1;

struct FileHeader {
    char Magic[8];
    std::uint32_t ByteOrder;
    std::uint32_t Version;
    std::uint32_t Rule;
    std::uint32_t Count;
    std::uint64_t Fingerprint;
    char RuleName[32];
};
static_assert(sizeof(FileHeader) == 64);

const char* RuleName(JokerRule rule)
{
    return rule == JokerRule::Game ? "joker while Quinrol holds 50" : "joker while Quinrol filled";
}

FileHeader HeaderFor(JokerRule rule)
{
    FileHeader h{};
    std::memcpy(h.Magic, Magic, sizeof Magic);
    h.ByteOrder = ByteOrder;
    h.Version = FormatVersion;
    h.Rule = static_cast<std::uint32_t>(rule);
    h.Count = static_cast<std::uint32_t>(Layout().Total);
    h.Fingerprint = Scores(rule).Fingerprint;
    std::strncpy(h.RuleName, RuleName(rule), sizeof h.RuleName - 1);
    return h;
}

} // namespace

namespace {

// The whole of n bytes, or false.
bool WriteAll(int fd, const void* data, std::size_t n)
{
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// Up to n bytes; fewer only at the end of the file. -1 on an error.
ssize_t ReadAll(int fd, void* data, std::size_t n)
{
    char* p = static_cast<char*>(data);
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd, p + got, n - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    return static_cast<ssize_t>(got);
}

struct FileDescriptor {
    int Fd = -1;
    ~FileDescriptor()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
};

} // namespace

namespace perfect_detail {

bool ReplaceFile(const std::string& path, const std::vector<std::pair<const void*, std::size_t>>& parts)
{
    // Only a regular file of that name is replaced: a folder, a device, a pipe or a
    // link the user put there stays.
    struct stat old{};
    if (::lstat(path.c_str(), &old) == 0 && !S_ISREG(old.st_mode))
        return false;
    // The temporary file's name is the program's own: what stands there is what a
    // killed save left. It is made anew, never opened through a link or a pipe.
    const std::string temp = path + ".tmp";
    ::unlink(temp.c_str());
    bool ok = false;
    {
        FileDescriptor f{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666)};
        if (f.Fd < 0)
            return false;
        ok = true;
        for (const auto& [data, size] : parts)
            ok = ok && WriteAll(f.Fd, data, size);
        ok = ok && ::fsync(f.Fd) == 0;
        ok = ::close(std::exchange(f.Fd, -1)) == 0 && ok;
    }
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

std::optional<std::vector<char>> ReadRegularFile(const std::string& path, std::size_t most)
{
    // Opening never waits (a pipe with no writer would keep it waiting for good), and
    // only a regular file is read.
    FileDescriptor f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat info{};
    if (f.Fd < 0 || ::fstat(f.Fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uint64_t>(info.st_size) > most)
        return std::nullopt;
    std::vector<char> bytes(static_cast<std::size_t>(info.st_size));
    char more = 0;
    if (ReadAll(f.Fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ReadAll(f.Fd, &more, 1) != 0)
        return std::nullopt;   // changed while read
    return bytes;
}

} // namespace perfect_detail

bool PerfectTable::Save(const std::string& path) const
{
    if (Values.empty())
        return false;
    const FileHeader header = HeaderFor(RuleUsed);
    std::uint64_t sum = Fnv(&header, sizeof header);
    sum = Fnv(Values.data(), Values.size() * sizeof(double), sum);
    return ReplaceFile(path, {{&header, sizeof header}, {Values.data(), Values.size() * sizeof(double)}, {&sum, sizeof sum}});
}

std::optional<PerfectTable> PerfectTable::Load(const std::string& path, JokerRule rule)
{
    // Opening never waits (a pipe with no writer would keep it waiting for good), and
    // only a regular file is read.
    FileDescriptor f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat info{};
    if (f.Fd < 0 || ::fstat(f.Fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const FileHeader want = HeaderFor(rule);
    const std::size_t count = want.Count;
    if (static_cast<std::uint64_t>(info.st_size) != sizeof(FileHeader) + count * sizeof(double) + sizeof(std::uint64_t))
        return std::nullopt;

    FileHeader header{};
    if (ReadAll(f.Fd, &header, sizeof header) != static_cast<ssize_t>(sizeof header) ||
        std::memcmp(&header, &want, sizeof header) != 0)
        return std::nullopt;
    PerfectTable table;
    table.RuleUsed = rule;
    table.Values.resize(count);
    std::uint64_t stored = 0;
    const std::size_t valueBytes = count * sizeof(double);
    if (ReadAll(f.Fd, table.Values.data(), valueBytes) != static_cast<ssize_t>(valueBytes) ||
        ReadAll(f.Fd, &stored, sizeof stored) != static_cast<ssize_t>(sizeof stored))
        return std::nullopt;
    char more = 0;
    if (ReadAll(f.Fd, &more, 1) != 0)
        return std::nullopt;   // longer than a table
    std::uint64_t sum = Fnv(&header, sizeof header);
    sum = Fnv(table.Values.data(), count * sizeof(double), sum);
    if (sum != stored)
        return std::nullopt;
    // Every value is a number of points still to come: never negative, never beyond
    // what thirteen entries and their bonuses could add.
    for (double v : table.Values)
        if (!(v >= 0.0 && v <= 10000.0))
            return std::nullopt;
    return table;
}
