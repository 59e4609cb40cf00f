#pragma once
#include <functional>

#include <QTimer>

#include "core/GameState.h"

// The clock behind the game's delayed calls. When the pending call is due, the clock
// runs Fired, which the program object that owns the game sets.
class GameClock : public DelayTimer {
public:
    std::function<void()> Fired;
};

// The program's clock: a single-shot Qt timer.
class TimerClock final : public GameClock {
public:
    TimerClock();
    void Start(int ms) override;
    void Stop() override;
    const QTimer& Timer() const { return T; }

private:
    QTimer T;
};
