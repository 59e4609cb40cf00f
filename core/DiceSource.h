#pragma once
#include <cstdint>
#include <random>

#include "core/Rules.h"

// Where the dice get their chance from: the pace of a roll, the faces its animation
// shows, and the face each rolling die comes to rest on.
class DiceSource {
public:
    virtual ~DiceSource() = default;
    // 0 .. n-1, for the pace of a roll and its animation frames.
    virtual int Random(int n) = 0;
    // The face (1..6) die `die` (1..5) comes to rest on at the last frame of a roll;
    // `spread` is the range the frames draw from (six times the pace).
    virtual int16 RestingFace(int die, int spread) = 0;
};

// The dice of play: a seeded 32-bit Mersenne Twister, the same series on every
// platform for the same seed.
class SeededDice : public DiceSource {
public:
    explicit SeededDice(std::uint32_t seed = 0x51A7u) : Rng(seed) {}
    void Seed(std::uint32_t seed) { Rng.seed(seed); }
    int Random(int n) override;
    // Drawn as a frame is, so a roll takes the same numbers whether or not it ends.
    int16 RestingFace(int die, int spread) override;

private:
    std::mt19937 Rng;
};
