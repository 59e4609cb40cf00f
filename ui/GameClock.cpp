/*
 * Runs Fired once, the given milliseconds after the latest Start, unless Stop comes first.
 */
#include "ui/GameClock.h"

TimerClock::TimerClock()
{
    T.setSingleShot(true);
    T.setInterval(250);
    QObject::connect(&T, &QTimer::timeout, &T, [this] {
        if (Fired)
            Fired();
    });
}

void TimerClock::Start(int ms)
{
    T.start(ms);
}

void TimerClock::Stop()
{
    T.stop();
}
