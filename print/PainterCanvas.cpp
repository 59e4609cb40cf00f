#include "print/PainterCanvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace {

// The sheets are laid out for Arial; where it is not installed its metric twin
// keeps the texts the same width.
void SubstituteArial()
{
    static const bool done = [] {
        if (QFontInfo(QFont(QStringLiteral("Arial"))).family() != QLatin1String("Arial"))
            QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)done;
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter, int dpiX, int dpiY)
    : Painter(painter), DpiX(dpiX), DpiY(dpiY)
{
    SubstituteArial();
    QPen pen(Qt::black);
    pen.setWidth(1);
    pen.setCosmetic(true);
    Painter.setPen(pen);
    Painter.setBrush(Qt::NoBrush);
    Painter.setBackgroundMode(Qt::TransparentMode);
}

void PainterCanvas::MoveTo(int x, int y)
{
    Pen = QPoint(x, y);
}

void PainterCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    Painter.drawLine(Pen, to);
    Pen = to;
}

void PainterCanvas::SetFont(const QString& face, int pointSize, bool bold, bool italic)
{
    Font = QFont(face);
    // The painter's device turns points into pixels at its own resolution; scale the
    // size so the text comes out at DpiY instead.
    const int deviceDpi = Painter.device() ? Painter.device()->logicalDpiY() : DpiY;
    Font.setPointSizeF(deviceDpi > 0 ? pointSize * double(DpiY) / deviceDpi : pointSize);
    Font.setBold(bold);
    Font.setItalic(italic);
    Painter.setFont(Font);
}

void PainterCanvas::TextOut(int x, int y, const QString& text)
{
    const QFontMetrics fm = Painter.fontMetrics();
    int left = x;
    if (Align == TextAlign::Centre)
        left = x - fm.horizontalAdvance(text) / 2;
    Painter.drawText(QPoint(left, y + fm.ascent()), text);
}

QString PainterCanvas::ResolvedFamily() const
{
    return Painter.fontInfo().family();
}
