#pragma once
#include <array>
#include <functional>

#include "core/Coach.h"
#include "core/GameState.h"

class HintFrame;

// The marks of a hint on the board: frames on dice or the line to enter outlined. They
// never touch the game's own selection, and go as soon as the situation they were
// worked out for changes (the player acts).
class BoardHint {
public:
    // `redraw` is called whenever the marks come or go (the board repaints them and
    // updates what a screen reader says); `gone` once marks that were shown go.
    BoardHint(const GameState& game, const std::array<HintFrame*, DiceCount + 1>& frames,
              std::function<void()> redraw, std::function<void()> gone);

    void Show(const HintMarks& marks);
    void Clear();
    // Clears the marks when the situation has changed since they were shown.
    void Follow();
    bool Shown() const { return On; }
    // The hint frames the die (1..DiceCount).
    bool OnDie(int die) const { return On && Marks.Frames[die]; }
    // The hinted line (0..12) in the game in play of the player to move, shown.
    bool OnLine(int line, int game) const;

private:
    const GameState& Game;
    const std::array<HintFrame*, DiceCount + 1>& Frames;
    std::function<void()> Redraw;
    std::function<void()> Gone;
    bool On = false;
    HintMarks Marks;
    HintSituation At;
};
