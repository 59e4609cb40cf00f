/*
 * Keeps the marks of one hint with the situation they were made for. Show stores both, Follow
 * compares them with the game as it now stands, and Clear drops them; OnDie and OnLine read the
 * live game at each call.
 */
#include "ui/BoardHint.h"

#include "ui/Dice.h"

BoardHint::BoardHint(const GameState& game, const std::array<HintFrame*, DiceCount + 1>& frames,
                     std::function<void()> redraw, std::function<void()> gone)
    : Game(game), Frames(frames), Redraw(std::move(redraw)), Gone(std::move(gone))
{
}

void BoardHint::Show(const HintMarks& marks)
{
    Marks = marks;
    At = SituationOf(Game);
    On = true;
    ShowFrames();
    Redraw();
}

void BoardHint::ShowFrames()
{
    for (int i = 1; i <= DiceCount; ++i)
        Frames[i]->setVisible(OnDie(i));
}

void BoardHint::Clear()
{
    if (!On)
        return;
    // Off before ShowFrames, which asks OnDie, and before the callbacks, which thus find the hint
    // gone.
    On = false;
    Marks = HintMarks{};
    ShowFrames();
    Redraw();
    Gone();
}

void BoardHint::Follow()
{
    if (!On)
        return;
    const HintSituation now = SituationOf(Game);
    HintSituation same = At;
    same.Selected = now.Selected;
    if (now != same) {   // a roll, an entry, another turn or sense of the selection
        Clear();
        return;
    }
    // On the hint's path every die is as it was or as the hint has it.
    for (int i = 1; i <= DiceCount; ++i)
        if (now.Selected[i] != At.Selected[i] && now.Selected[i] != Marks.Frames[i]) {
            // Die 2, unselected at Show and not framed, ends the hint once selected; framed, it
            // may be either.
            Clear();
            return;
        }
    ShowFrames();
    Redraw();
}

bool BoardHint::OnDie(int die) const
{
    return On && Marks.Frames[die] && !Game.Dice()[die].Selected;
}

bool BoardHint::OnLine(int line, int game) const
{
    // A negative Line outlines nothing, nor does another player's sheet on view.
    return On && Marks.Line >= 0 && line == Marks.Line && game == Game.Game() &&
           Game.ShownPlayer() == Game.CurrentPlayer();
}
