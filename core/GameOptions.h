#pragma once

// The pace of a computer player: its pauses as they are (Normal), divided by four
// (Fast) or one and a half times as long (Slow).
enum class ComputerPace { Slow, Normal, Fast };

// The user's four switches, all true unless the options file says otherwise, and the
// computer players' pace.
struct GameOptions {
    bool SelectReRollDice = true;
    bool ConfirmPlayerDelete = true;
    bool ConfirmClearStats = true;
    bool Sound = true;
    ComputerPace ComputerSpeed = ComputerPace::Normal;
};

// The two hidden flags, false at start and never saved.
struct HiddenFlags {
    bool TestMode = false;
    bool AutoRestart = false;
};
