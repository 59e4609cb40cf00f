#pragma once
#include <string>

// The pace of a computer player: its pauses as they are (Normal), divided by four
// (Fast) or one and a half times as long (Slow).
enum class ComputerPace { Slow, Normal, Fast };

// The user's four switches, all true unless the options file says otherwise, and the
// computer players' pace.
// The times a person's entry can be taken back in, in seconds; two is the default.
inline constexpr int UndoTimes[] = {2, 5, 10, 20};
inline constexpr int DefaultUndoSeconds = 2;

struct GameOptions {
    bool SelectReRollDice = true;
    bool ConfirmPlayerDelete = true;
    bool ConfirmClearStats = true;
    bool Sound = true;
    ComputerPace ComputerSpeed = ComputerPace::Normal;
    int UndoSeconds = DefaultUndoSeconds;   // how long a person's entry can be taken back
    std::string Language;   // "en", "de", "fr", or empty for the desktop's language
};

// The two hidden flags, false at start and never saved.
struct HiddenFlags {
    bool TestMode = false;
    bool AutoRestart = false;
};
