#pragma once
#include <QColor>

class QPalette;

// Contrast as the accessibility guidelines measure it: (L1 + 0.05) / (L2 + 0.05) of the
// relative luminances, 1 to 21. Marks that are not text (frames, outlines, grid lines)
// need 3 against what is around them.
double ContrastRatio(const QColor& a, const QColor& b);
inline constexpr double MarkContrast = 3.0;

// `colour`, or as little lighter or darker towards white or black as it takes to reach
// `ratio` against every colour of `backgrounds`.
QColor WithContrast(const QColor& colour, std::initializer_list<QColor> backgrounds, double ratio = MarkContrast);

// The colour of a hint's marks in this palette: a blue that stands out against the cells
// and the dice's ground.
QColor HintColour(const QPalette& palette);
