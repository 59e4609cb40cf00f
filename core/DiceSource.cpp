#include "core/DiceSource.h"

int SeededDice::Random(int n)
{
    // Unbiased 0..n-1 from the 32-bit generator, the same on every platform.
    const std::uint32_t range = static_cast<std::uint32_t>(n);
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % range;
    std::uint32_t r;
    do
        r = Rng();
    while (r >= limit);
    return static_cast<int>(r % range);
}

int16 SeededDice::RestingFace(int die, int spread)
{
    (void)die;
    return static_cast<int16>(6 - Random(spread) % 6);
}
