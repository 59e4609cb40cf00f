/*
 * Turns a player's history into Qt charts: values over time, a histogram of totals and the average
 * of each line. For the charts over time, the games become points of end time and value, which
 * OverTime draws together with their running average, both thinned when the run is long. The other
 * two build their own series and axes. Each chart starts in NewChart, takes ownership of the
 * series and axes added to it, and is returned without a parent, so the caller must take it over.
 * Nothing is kept between calls.
 */
#include "charts/HistoryCharts.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

#include "core/SheetRows.h"

namespace {

QChart* NewChart(const QString& title, bool dark)
{
    auto* chart = new QChart;
    // Set while the chart is still empty: series added later take the theme's colours, whereas a
    // theme set afterwards would overwrite pens chosen for them.
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// Points (time, value) of a long run, at most MaxChartPoints of them: each the mean
// time and value of a run of consecutive points.
QList<QPointF> Thinned(const QList<QPointF>& points)
{
    if (points.size() <= MaxChartPoints)
        return points;
    QList<QPointF> out;
    out.reserve(MaxChartPoints);
    const qsizetype n = points.size();
    for (int b = 0; b < MaxChartPoints; ++b) {
        // The bounds are rounded down and each run begins where the last one ended, so no point is
        // lost or used twice. Cutting 10 points into 4 runs would give the bounds 0, 2, 5, 7, 10.
        // There are more points than runs here, so no run is empty and count is never 0.
        const qsizetype from = n * b / MaxChartPoints;
        const qsizetype to = n * (b + 1) / MaxChartPoints;
        double x = 0, y = 0;
        for (qsizetype i = from; i < to; ++i) {
            x += points[i].x();
            y += points[i].y();
        }
        const double count = static_cast<double>(to - from);
        out.append(QPointF(x / count, y / count));
    }
    return out;
}

// The mean of the last RunningAverageGames points at every point.
QList<QPointF> RunningAverage(const QList<QPointF>& points)
{
    QList<QPointF> out;
    out.reserve(points.size());
    double sum = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        // A sliding sum: the new value enters and the one that falls out of the window leaves.
        // With a window of 3, the values 4, 5, 6, 7 give the sums 4, 9, 15, 18 and the means 4,
        // 4.5, 5, 6. The first points are divided by the games so far.
        sum += points[i].y();
        if (i >= RunningAverageGames)
            sum -= points[i - RunningAverageGames].y();
        const qsizetype count = std::min<qsizetype>(i + 1, RunningAverageGames);
        out.append(QPointF(points[i].x(), sum / static_cast<double>(count)));
    }
    return out;
}

// A chart of values over time: the values and their running average.
QChart* OverTime(const QString& title, const QString& valueName, const QList<QPointF>& points, bool dark)
{
    QChart* chart = NewChart(title, dark);
    auto* values = new QLineSeries;
    values->setName(points.size() > MaxChartPoints ? QCoreApplication::translate("HistoryCharts", "%1 (mean of each run of games)").arg(valueName)
                                                   : valueName);
    const QList<QPointF> shown = Thinned(points);
    values->replace(shown);
    auto* average = new QLineSeries;
    average->setName(QCoreApplication::translate("HistoryCharts", "Average of the last %1 games").arg(RunningAverageGames));
    // Averaged over all the games first and thinned afterwards; in the other order the window
    // would span runs of games and the name of the line would be untrue.
    average->replace(Thinned(RunningAverage(points)));
    QPen pen = average->pen();
    pen.setWidth(3);
    average->setPen(pen);
    chart->addSeries(values);
    chart->addSeries(average);
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("yyyy-MM-dd"));
    time->setTickCount(5);
    auto* value = new QValueAxis;
    value->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(value, Qt::AlignLeft);
    // attachAxis works only once both the series and the axis belong to the chart, so this follows
    // the adding.
    for (QLineSeries* s : {values, average}) {
        s->attachAxis(time);
        s->attachAxis(value);
    }
    // With no points there is no first or last to read, so the axes show the past day (86,400,000
    // ms) and 0 to 100.
    if (points.isEmpty()) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        time->setRange(QDateTime::fromMSecsSinceEpoch(now - 86'400'000), QDateTime::fromMSecsSinceEpoch(now));
        value->setRange(0, 100);
    } else {
        // The bounds come from the values as drawn, so an extreme game that thinning has smoothed
        // away does not stretch the axis.
        double lo = points.front().y(), hi = lo;
        for (const QPointF& p : shown) {
            lo = std::min(lo, p.y());
            hi = std::max(hi, p.y());
        }
        // Taking the ends from front and back relies on the games being in order of time.
        qint64 first = static_cast<qint64>(points.front().x());
        qint64 last = static_cast<qint64>(points.back().x());
        // A single game would give a range of no width; anything under a minute is widened by an
        // hour on each side.
        if (last - first < 60'000)
            first -= 3'600'000, last += 3'600'000;
        time->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
        // Leaves at least 10 points of room, rounded out to tens, and never starts below 0: values
        // from 187 to 312 give 170 to 330. applyNiceNumbers may then adjust the range to round
        // ticks.
        value->setRange(std::floor(std::max(0.0, lo - 10) / 10) * 10, std::ceil((hi + 10) / 10) * 10);
        value->applyNiceNumbers();
    }
    return chart;
}

} // namespace

QChart* MakeTotalsChart(const PlayerHistory& history, bool dark)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(history.Games.size()));
    for (const PlayerGameRow& g : history.Games)
        points.append(QPointF(static_cast<double>(g.Ended), g.Total));
    return OverTime(QCoreApplication::translate("HistoryCharts", "Game Totals"), QCoreApplication::translate("HistoryCharts", "Grand Total"), points, dark);
}

QChart* MakeSkillChart(const PlayerHistory& history, bool dark)
{
    QList<QPointF> points;
    // Games without a figure are left out, not drawn as 0, so the running average here counts only
    // games that have one.
    for (const PlayerGameRow& g : history.Games)
        if (g.PointsLost)
            points.append(QPointF(static_cast<double>(g.Ended), *g.PointsLost));
    QChart* chart = OverTime(QCoreApplication::translate("HistoryCharts", "Points Lost Against Perfect Play"), QCoreApplication::translate("HistoryCharts", "Points lost"),
                             points, dark);
    if (points.isEmpty())
        chart->setTitle(QCoreApplication::translate("HistoryCharts", "Points Lost Against Perfect Play (no game of a person reviewed yet)"));
    return chart;
}

QChart* MakeHistogramChart(const PlayerHistory& history, bool dark)
{
    QChart* chart = NewChart(QCoreApplication::translate("HistoryCharts", "Totals Scored"), dark);
    constexpr int Step = 10;
    int top = 400;
    // The top is a multiple of Step strictly above the highest total: 399 keeps 400, while 400
    // needs 410 to have a bar of its own.
    for (const PlayerGameRow& g : history.Games)
        top = std::max(top, (g.Total / Step + 1) * Step);
    std::vector<int> counts(static_cast<std::size_t>(top / Step), 0);
    // A total of 254 goes to bar 25, which covers 250 to 259. The top already leaves room for the
    // highest total; the clamp also puts anything negative in the first bar.
    for (const PlayerGameRow& g : history.Games)
        ++counts[static_cast<std::size_t>(std::clamp(g.Total / Step, 0, top / Step - 1))];
    // Bars drawn as a stepped line over a value axis, so that 254.49 has its true place.
    auto* bars = new QLineSeries;
    bars->setName(QCoreApplication::translate("HistoryCharts", "Games per %1 points").arg(Step));
    QList<QPointF> steps;
    // Starting at 1 gives the upright axis some height even when there are no games.
    int most = 1;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const double from = static_cast<double>(i) * Step;
        // The four corners of one bar: 3 games in bar 25 give (250, 0), (250, 3), (260, 3), (260,
        // 0).
        steps << QPointF(from, 0) << QPointF(from, counts[i]) << QPointF(from + Step, counts[i])
              << QPointF(from + Step, 0);
        most = std::max(most, counts[i]);
    }
    bars->replace(steps);
    auto* perfect = new QLineSeries;
    perfect->setName(QCoreApplication::translate("HistoryCharts", "Perfect play: %1").arg(QLocale().toString(PerfectExpectedTotal, 'f', 2)));
    // Two points with the same x make an upright line, 5% taller than the highest bar, the height
    // the games axis is first given.
    perfect->replace({QPointF(PerfectExpectedTotal, 0), QPointF(PerfectExpectedTotal, most * 1.05)});
    QPen pen(QColor(220, 40, 40));
    pen.setWidth(2);
    pen.setStyle(Qt::DashLine);
    perfect->setPen(pen);
    chart->addSeries(bars);
    chart->addSeries(perfect);
    auto* total = new QValueAxis;
    total->setRange(0, top);
    total->setLabelFormat(QStringLiteral("%d"));
    // A tick about every 50 points, at most 11: a top of 400 gives 9.
    total->setTickCount(std::min(11, top / 50 + 1));
    auto* games = new QValueAxis;
    games->setRange(0, most * 1.05);
    games->setLabelFormat(QStringLiteral("%d"));
    games->applyNiceNumbers();
    chart->addAxis(total, Qt::AlignBottom);
    chart->addAxis(games, Qt::AlignLeft);
    for (QLineSeries* s : {bars, perfect}) {
        s->attachAxis(total);
        s->attachAxis(games);
    }
    return chart;
}

QChart* MakeLinesChart(const PlayerHistory& history, bool dark, const QStringList& lineLabels)
{
    QChart* chart = NewChart(QCoreApplication::translate("HistoryCharts", "Average Of Each Line"), dark);
    auto* set = new QBarSet(QCoreApplication::translate("HistoryCharts", "Average score"));
    QStringList labels;
    for (const SheetRow& row : SheetRows)
        if (row.Kind == RowKind::UpperLine || row.Kind == RowKind::LowerLine) {
            // A horizontal bar chart puts its first category at the bottom, so labels and values
            // are both put in at the front; they must stay in step, or bars would carry the wrong
            // names.
            labels.prepend(lineLabels.value(row.Line));   // top to bottom as on the sheet
            set->insert(0, history.Games.empty() ? 0.0 : history.LineAverages[static_cast<std::size_t>(row.Line)]);
        }
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPrecision(3);
    chart->addSeries(series);
    auto* lines = new QBarCategoryAxis;
    lines->append(labels);
    lines->setTruncateLabels(false);
    auto* points = new QValueAxis;
    points->setRange(0, 50);
    points->setTickCount(6);
    points->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(lines, Qt::AlignLeft);
    chart->addAxis(points, Qt::AlignBottom);
    series->attachAxis(lines);
    series->attachAxis(points);
    chart->legend()->hide();
    return chart;
}
