#pragma once
#include "ui/GameClock.h"

// A clock the test turns by hand: it holds the one pending delayed call, and Advance
// lets that call's time pass and runs it, as the program's timer would when it is due.
struct ManualClock final : GameClock {
    bool Armed = false;
    int Ms = 0;
    long long Elapsed = 0;   // ms of the calls run so far

    void Start(int ms) override { Armed = true; Ms = ms; }
    void Stop() override { Armed = false; }
    bool Advance()
    {
        if (!Armed)
            return false;
        Armed = false;
        Elapsed += Ms;
        Fired();
        return true;
    }
};
