#include "ui/Scaling.h"

#include <algorithm>
#include <cmath>

#include <QResizeEvent>

double GrowthOf(QSize now, QSize design)
{
    return std::max(1.0, std::min(double(now.width()) / design.width(), double(now.height()) / design.height()));
}

QFont GrownFont(const QFont& design, double factor)
{
    QFont grown = design;
    if (design.pixelSize() > 0)
        grown.setPixelSize(std::max(1, static_cast<int>(std::floor(design.pixelSize() * factor))));
    else
        grown.setPointSizeF(design.pointSizeF() * factor);
    return grown;
}

ScaledArea::ScaledArea(QSize design, QWidget* parent) : QWidget(parent), Design(design), DesignFont(font())
{
    setMinimumSize(design);
}

void ScaledArea::Place(QWidget* control, const QRect& design)
{
    Controls.push_back({control, design});
    control->setGeometry(At(Controls.back()));
}

QRect ScaledArea::At(const Placed& p) const
{
    // A control inside another placed one is scaled in its parent's coordinates.
    QRect r = Scaled(p.Design);
    if (p.Control->parentWidget() != this)
        r.translate(-Offset);
    return r;
}

int ScaledArea::Scaled(int length) const
{
    return static_cast<int>(std::lround(length * Factor));
}

QRect ScaledArea::Scaled(const QRect& design) const
{
    // Edges, not sizes, are rounded: controls that meet in the design meet when scaled.
    const int left = Scaled(design.left());
    const int top = Scaled(design.top());
    const int right = Scaled(design.left() + design.width());
    const int bottom = Scaled(design.top() + design.height());
    return QRect(left, top, right - left, bottom - top).translated(Offset);
}

void ScaledArea::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Apply();
}

void ScaledArea::Apply()
{
    Factor = GrowthOf(size(), Design);
    Offset = QPoint((width() - Scaled(Design.width())) / 2, (height() - Scaled(Design.height())) / 2);
    setFont(GrownFont(DesignFont, Factor));
    for (const Placed& p : Controls)
        p.Control->setGeometry(At(p));
    if (Rescaled)
        Rescaled();
}
