/*
 * Measures how strongly two colours contrast and shifts a colour until it stands out from given
 * backgrounds. Channels are made linear and weighted into a luminance, and two luminances give the
 * ratio on which every choice of colour here rests.
 */
#include "ui/Contrast.h"

#include <algorithm>
#include <cmath>

#include <QPalette>

namespace {

double Channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * Channel(rgb.red()) + 0.7152 * Channel(rgb.green()) + 0.0722 * Channel(rgb.blue());
}

QColor Mix(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor WithContrast(const QColor& colour, std::initializer_list<QColor> backgrounds, double ratio)
{
    const auto enough = [&](const QColor& c) {
        return std::all_of(backgrounds.begin(), backgrounds.end(),
                           [&](const QColor& b) { return ContrastRatio(c, b) >= ratio; });
    };
    if (enough(colour))
        return colour;
    // Away from the grounds: lighter on dark ones, darker on light ones.
    double ground = 0;
    for (const QColor& b : backgrounds)
        ground += Luminance(b) / static_cast<double>(backgrounds.size());
    // At a luminance of 0.18 white and black contrast about equally: 1.05 / 0.23 and 0.23 / 0.05
    // are both near 4.6.
    const QColor end = ground < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    // The smallest sufficient step of 5% wins, which keeps the colour close to the one given.
    for (int step = 1; step <= 20; ++step) {
        const QColor c = Mix(colour.toRgb(), end, step / 20.0);
        if (enough(c))
            return c;
    }
    // Reached when even plain white or black falls short, so the result can miss the ratio.
    return end;
}

QColor HintColour(const QPalette& palette)
{
    return WithContrast(QColor(30, 100, 230), {palette.color(QPalette::Base), palette.color(QPalette::Button)});
}
