#pragma once
// What the perfect-play table is made of, shared by the code that plays on it: the dice
// multisets of a turn, the points of every roll on every line, the layout of the turn
// states and the two passes that make a roll stage (see PerfectPlay.cpp).
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/PerfectPlay.h"
#include "core/Rules.h"

namespace perfect_detail {

constexpr int KeepCount = 462;
constexpr int RollCount = 252;
constexpr int FirstRoll = KeepCount - RollCount;   // keeps are ordered by size; rolls come last
constexpr int MaxWidth = 32;                       // upper sums solved together
constexpr int UpperCap = 63;
constexpr int FullMask = (1 << LineCount) - 1;
constexpr int QuinrolBit = 1 << QuinrolLine;

struct KeepSpace {
    std::array<std::array<std::uint8_t, 6>, KeepCount> Count{};   // dice of face f + 1
    std::array<std::uint8_t, KeepCount> Size{};
    std::array<std::array<std::int16_t, 6>, KeepCount> Add{};     // keep with one more die of face f + 1
    std::array<std::array<std::int16_t, 6>, KeepCount> Sub{};     // keep with one fewer; -1 when none
    std::vector<std::int16_t> ByCode;                             // base-6 code of Count -> index

    static int Code(const std::array<std::uint8_t, 6>& c)
    {
        int code = 0;
        for (int f = 5; f >= 0; --f)
            code = code * 6 + c[f];
        return code;
    }
    int IndexOf(const std::array<std::uint8_t, 6>& c) const { return ByCode[Code(c)]; }

    KeepSpace() : ByCode(6 * 6 * 6 * 6 * 6 * 6, -1)
    {
        int n = 0;
        for (int size = 0; size <= 5; ++size) {
            std::array<std::uint8_t, 6> c{};
            // Every count vector of this size, in a fixed order.
            const auto visit = [&](auto&& self, int face, int left) -> void {
                if (face == 5) {
                    c[5] = static_cast<std::uint8_t>(left);
                    Count[n] = c;
                    Size[n] = static_cast<std::uint8_t>(size);
                    ByCode[Code(c)] = static_cast<std::int16_t>(n);
                    ++n;
                    return;
                }
                for (int k = left; k >= 0; --k) {
                    c[face] = static_cast<std::uint8_t>(k);
                    self(self, face + 1, left - k);
                }
            };
            visit(visit, 0, size);
        }
        if (n != KeepCount)
            throw std::logic_error("keep count");
        for (int k = 0; k < KeepCount; ++k) {
            for (int f = 0; f < 6; ++f) {
                auto c = Count[k];
                Add[k][f] = -1;
                Sub[k][f] = -1;
                if (Size[k] < 5) {
                    ++c[f];
                    Add[k][f] = static_cast<std::int16_t>(IndexOf(c));
                    --c[f];
                }
                if (c[f] > 0) {
                    --c[f];
                    Sub[k][f] = static_cast<std::int16_t>(IndexOf(c));
                }
            }
        }
    }
};

// The state of the Quinrol line as it bears on a roll.
enum QuinrolState { QuinrolEmpty = 0, QuinrolFifty = 1, QuinrolZero = 2 };

struct RollScores {
    // [Quinrol state][upper line of a five of a kind's face filled][roll][line]
    std::array<std::array<std::array<std::array<std::int16_t, LineCount>, RollCount>, 2>, 3> Points{};
    std::array<std::array<std::int16_t, RollCount>, 3> Bonus{};   // Quinrol bonus of entering the roll
    std::array<std::uint8_t, RollCount> FiveFace{};               // face of a five of a kind, else 0
    std::uint64_t Fingerprint = 0;                                // of all the above
};

struct StateLayout {
    std::array<std::vector<std::uint8_t>, 64> Sums;          // reachable capped upper sums per upper mask
    std::array<std::array<std::int8_t, 64>, 64> SumIndex{};  // upper sum -> index in Sums; -1 unreachable
    std::vector<std::uint32_t> Offset;                       // [mask * 2 + holds50]
    std::size_t Total = 0;

    StateLayout() : Offset(2u << LineCount)
    {
        for (int upper = 0; upper < 64; ++upper) {
            std::array<bool, 64> reach{};
            reach[0] = true;
            for (int line = 0; line <= Sixes; ++line) {
                if (!((upper >> line) & 1))
                    continue;
                std::array<bool, 64> next{};
                for (int u = 0; u < 64; ++u)
                    if (reach[u])
                        for (int k = 0; k <= 5; ++k)
                            next[std::min(UpperCap, u + k * (line + 1))] = true;
                reach = next;
            }
            SumIndex[upper].fill(-1);
            if (upper == 63) {
                // Every upper line is filled: the sum no longer changes what is to come.
                Sums[upper] = {0};
                SumIndex[upper].fill(0);
                continue;
            }
            for (int u = 0; u < 64; ++u)
                if (reach[u]) {
                    SumIndex[upper][u] = static_cast<std::int8_t>(Sums[upper].size());
                    Sums[upper].push_back(static_cast<std::uint8_t>(u));
                }
        }
        for (int mask = 0; mask <= FullMask; ++mask) {
            const std::size_t width = Sums[mask & 63].size();
            Offset[mask * 2] = static_cast<std::uint32_t>(Total);
            Total += width;
            if (mask & QuinrolBit) {
                Offset[mask * 2 + 1] = static_cast<std::uint32_t>(Total);
                Total += width;
            } else {
                Offset[mask * 2 + 1] = Offset[mask * 2];   // an empty Quinrol line holds nothing
            }
        }
    }
};

inline int QuinrolStateOf(int mask, int holds50)
{
    if (!(mask & QuinrolBit))
        return QuinrolEmpty;
    return holds50 ? QuinrolFifty : QuinrolZero;
}

const KeepSpace& Keeps();
const RollScores& Scores(JokerRule rule);
const StateLayout& Layout();
// A roll stage over keeps held `stride` apart, for w upper sums side by side.
void ExpectationPass(double* a, int w, int stride = MaxWidth);
void BestKeepPass(double* a, int w, int stride = MaxWidth);
// The expected points still to come of every turn state, as Layout() places them.
const std::vector<double>& TableValues(const PerfectTable& table);

// FNV-1a of n bytes, going on from h.
std::uint64_t Fnv(const void* data, std::size_t n, std::uint64_t h = 14695981039346656037ull);
// Writes the parts one after the other to path through a temporary file beside it
// (path + ".tmp"), so a file already there is replaced only once the new one is
// complete. False when it cannot, and when what stands at path is not a regular file
// (it is left as it is).
bool ReplaceFile(const std::string& path, const std::vector<std::pair<const void*, std::size_t>>& parts);
// The whole of a regular file of at most `most` bytes; nothing for anything else (a
// folder, a pipe, a device: never waited on), for a larger file, and when it cannot be read.
std::optional<std::vector<char>> ReadRegularFile(const std::string& path, std::size_t most);

} // namespace perfect_detail
