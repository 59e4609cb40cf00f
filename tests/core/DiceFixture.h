#pragma once
#include <QTest>

#include <array>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

#include "core/ComputerPlayer.h"
#include "core/Rules.h"

// Faces of a roll written as in the game, "2-2-3-5-6" for dice 1..5.
inline DiceFaces Faces(const char* text)
{
    DiceFaces d{};
    int die = 1;
    for (const char* p = text; *p && die <= 5; ++p)
        if (*p >= '1' && *p <= '6')
            d[die++] = static_cast<int16>(*p - '0');
    return d;
}

// A sheet with the given lines filled.
inline ScoreSheet Sheet(std::initializer_list<std::pair<int, int>> filled)
{
    ScoreSheet s;
    for (auto [line, value] : filled)
        s.Entries[line] = static_cast<int16>(value);
    return s;
}

inline DiceSet Dice(std::initializer_list<int> dice)
{
    DiceSet s = 0;
    for (int d : dice)
        s = static_cast<DiceSet>(s | (1u << d));
    return s;
}

struct RecordingSink : RatingSink {
    std::array<double, 12> Rating{};
    std::array<int, 12> Writes{};
    void ShowRating(int line, double rating) override
    {
        Rating.at(line) = rating;
        ++Writes.at(line);
    }
};

inline DiceTally Analyse(const char* dice, const ScoreSheet& sheet = ScoreSheet(), int16 turn = 1,
                         int16 rollCount = 2, RatingSink* sink = nullptr)
{
    DiceTally t;
    AnalyseRoll(t, Faces(dice), sheet, turn, rollCount, sink);
    return t;
}

// The computer's move as the game sees it: ScoreLine fails on a filled line and
// succeeds otherwise; everything asked for is recorded.
struct RecordingActions : ComputerActions {
    explicit RecordingActions(const ScoreSheet& sheet) : SheetSeen(sheet) {}
    const ScoreSheet& SheetSeen;
    std::vector<int> Attempts;   // every ScoreLine, in order
    int Scored = -1;
    bool ReRolled = false;
    DiceSet ReRoll = 0;
    int Calls = 0;               // calls after the move was already made

    bool ScoreLine(int line) override
    {
        if (Scored >= 0 || ReRolled)
            ++Calls;
        Attempts.push_back(line);
        if (LineFilled(SheetSeen, line))
            return false;
        Scored = line;
        return true;
    }
    void SelectAndReRoll(DiceSet dice) override
    {
        if (Scored >= 0 || ReRolled)
            ++Calls;
        ReRolled = true;
        ReRoll = dice;
    }
};

// Actions of a whole game played with a plain dice loop: entries are made as the
// game makes them, with the bonus applied.
struct GameActions : ComputerActions {
    ScoreSheet& S;
    const DiceTally* T = nullptr;
    bool Scored = false;
    DiceSet ReRoll = 0;
    explicit GameActions(ScoreSheet& s) : S(s) {}
    bool ScoreLine(int line) override
    {
        if (LineFilled(S, line))
            return false;
        S.Entries[line] = DiceScore(*T, S, line, true);
        Scored = true;
        return true;
    }
    void SelectAndReRoll(DiceSet dice) override { ReRoll = dice; }
};

// Plays one computer game of thirteen turns on an empty sheet, each die that rolls
// showing face(); false (with the reason in `why`) when a turn breaks the rules of the
// turn cycle.
template <class Face>
bool PlayComputerGameWith(Face&& face, ScoreSheet& sheet, QString& why)
{
    sheet.Clear();
    for (int16 turn = 1; turn <= 13; ++turn) {
        DiceFaces dice{};
        DiceSet roll = AllDice;
        GameActions act(sheet);
        for (int16 rollCount = 1;; ++rollCount) {
            if (rollCount > 3) {
                why = QStringLiteral("turn %1 asked for a fourth roll").arg(turn);
                return false;
            }
            for (int d = 1; d <= 5; ++d)
                if (InSet(roll, d))
                    dice[d] = static_cast<int16>(face());
            DiceTally t;
            AnalyseRoll(t, dice, sheet, turn, rollCount, nullptr);
            act.T = &t;
            act.ReRoll = 0;
            ComputerPlay(t, sheet, rollCount, turn, act);
            if (act.Scored)
                break;
            if (act.ReRoll == 0) {
                why = QStringLiteral("turn %1 roll %2 neither scored nor rolled").arg(turn).arg(rollCount);
                return false;
            }
            roll = act.ReRoll;
        }
    }
    return true;
}

inline bool PlayComputerGame(std::mt19937& rng, ScoreSheet& sheet, QString& why)
{
    std::uniform_int_distribution<int> face(1, 6);
    return PlayComputerGameWith([&] { return face(rng); }, sheet, why);
}
