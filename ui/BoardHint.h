#pragma once
#include <array>
#include <functional>

#include "core/Coach.h"
#include "core/GameState.h"

class HintFrame;

// The marks of a hint on the board: frames on the dice still to select (in the sense
// of the selection: to roll again with Re-Roll, to keep with Keep) or the line to enter
// outlined. They never touch the game's own selection. While the player carries the
// hint out (the dice unchanged, each die as it was or as the hint has it) the frames
// stay on the dice still to select; they go as soon as the selection leaves that path,
// and on a roll or an entry.
class BoardHint {
public:
    // `redraw` is called whenever the marks come or go (the board repaints them and
    // updates what a screen reader says); `gone` once marks that were shown go.
    BoardHint(const GameState& game, const std::array<HintFrame*, DiceCount + 1>& frames,
              std::function<void()> redraw, std::function<void()> gone);

    void Show(const HintMarks& marks);
    void Clear();
    // Follows the player's selection along the hint's path; clears the marks when the
    // situation has left it since they were shown.
    void Follow();
    bool Shown() const { return On; }
    // The hint frames the die (1..DiceCount): one the hint has selected that is not yet.
    bool OnDie(int die) const;
    // The hinted line (0..12) in the game in play of the player to move, shown.
    bool OnLine(int line, int game) const;

private:
    void ShowFrames();

    const GameState& Game;
    const std::array<HintFrame*, DiceCount + 1>& Frames;
    std::function<void()> Redraw;
    std::function<void()> Gone;
    bool On = false;
    HintMarks Marks;
    HintSituation At;
};
