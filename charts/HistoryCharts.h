#pragma once
#include <QString>
#include <QStringList>

#include "data/History.h"

class QChart;

// The charts of a player's history, drawn by Qt Charts in the colours of the palette.
// A history of many games is drawn from at most MaxChartPoints points per line: each
// point is the mean of a run of games.
constexpr int MaxChartPoints = 600;
// The expected Grand Total of a perfect player, marked on the histogram.
constexpr double PerfectExpectedTotal = 254.49;
// The games the running average is taken over.
constexpr int RunningAverageGames = 20;

// The game totals over time, with the running average of the last games.
QChart* MakeTotalsChart(const PlayerHistory& history, bool dark);
// How often each total was scored, in steps of ten points, with 254.49 marked.
QChart* MakeHistogramChart(const PlayerHistory& history, bool dark);
// The average of each of the thirteen lines, labelled with lineLabels (lines 0..12, in the
// player's words).
QChart* MakeLinesChart(const PlayerHistory& history, bool dark, const QStringList& lineLabels);
// For a person: the points lost against perfect play, game by game over time.
QChart* MakeSkillChart(const PlayerHistory& history, bool dark);
