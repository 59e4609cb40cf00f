#pragma once

// The user's four switches; all true unless the options file says otherwise.
struct GameOptions {
    bool SelectReRollDice = true;
    bool ConfirmPlayerDelete = true;
    bool ConfirmClearStats = true;
    bool Sound = true;
};

// The two hidden flags, false at start and never saved.
struct HiddenFlags {
    bool TestMode = false;
    bool AutoRestart = false;
};
