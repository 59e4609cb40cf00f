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
    for (int i = 1; i <= DiceCount; ++i)
        Frames[i]->setVisible(Marks.Frames[i]);
    Redraw();
}

void BoardHint::Clear()
{
    if (!On)
        return;
    On = false;
    Marks = HintMarks{};
    for (int i = 1; i <= DiceCount; ++i)
        Frames[i]->hide();
    Redraw();
    Gone();
}

void BoardHint::Follow()
{
    if (On && SituationOf(Game) != At)
        Clear();
}

bool BoardHint::OnLine(int line, int game) const
{
    return On && Marks.Line >= 0 && line == Marks.Line && game == Game.Game() &&
           Game.ShownPlayer() == Game.CurrentPlayer();
}
