#pragma once
#include <QString>
#include <QStringList>

#include <vector>

#include "core/GameState.h"
#include "core/PerfectPlay.h"

class Announcer;

// The words the game speaks as it goes ("Rolled 6, 6, 4, 3, 1.", "Ann: 25 on Full
// House."), built from what the game state holds at each step and said through the
// announcer; and the few things a player can ask to hear at any time.
class GameSpeech {
public:
    GameSpeech(const GameState& game, Announcer& announcer);

    // The steps of the game, as GameView reports them.
    void TurnBegun();
    void DiceRested(DiceSet rolled);
    void DieToggled(const QString& dieText);
    void DiceChosen(DiceSet reroll);
    void LineScored(int line);
    void EntryTakenBack(int line);
    void GameEnded(int16 game);

    // What the keys that say the essentials say.
    QString DiceNow() const;        // the dice on the table and the roll
    QString TotalsNow() const;      // the totals of the player whose sheet is shown
    QString StandingsNow() const;   // every player's total in the series
    QString TurnNow() const;        // whose turn it is, in which game
    // An empty line of the player to move with what the dice would score there.
    QString LineWithPoints(int line) const;
    // The coach's hint in words: the best of `ranked` (every choice, best first) and why,
    // by how much it beats the next ("Hint: Keep 6 6 and roll again, expected final score
    // 231.42, 0.85 more than the next best, Keep 6 6 4 and roll again.").
    static QString HintWords(const std::vector<PerfectChoice>& ranked, const DiceFaces& faces,
                             const ScoreSheet& sheet);

private:
    QString Name(int slot) const;
    QString Faces(DiceSet dice) const;   // "6, 6, 4"
    void Say(const QString& sentence);

    const GameState& Game;
    Announcer& Speaker;
    QString ComputerRoll;       // a computer player's roll, said with what it does with it
    QStringList ComputerTurn;   // the start of a computer player's turn, said with its first move
    bool HoldForComputer = false;
};
