#pragma once
#include <array>

#include "core/ScoreSheet.h"

int16 Min(int16 a, int16 b);
int16 Max(int16 a, int16 b);
int16 Factorial(int16 n);          // 1 for n < 2
double Power(double x, double y);  // exp(y * ln x)

// A pattern of dice: K groups of faces and the free dice. Probability() counts the
// outcomes of NumDice dice that show it, exactly. Arrays are indexed 1..5.
class TCombination {
public:
    int16 NumDice = 0;
    bool AtLeast = false;
    int16 NumGroups = 1;
    std::array<int16, 6> GroupSize{};
    std::array<int16, 6> FaceChoices{};

    // Side effect: GroupSize[NumGroups + 1 .. 5] = 0.
    // Throws QuinrolError(TooManyDice).
    double Probability();
};

double FaceChance(int16 need, int16 n, bool twoRolls, int16 turn);
double KindChance(int16 k, int16 have, bool twoRolls);
double FullHouseChance(int16 have, bool twoPairs, bool twoRolls);
double StraightChance(int16 n, int16 need, int16 ways, bool twoRolls);
