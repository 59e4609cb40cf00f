#include "ui/Dice.h"

#include <QPainter>
#include <QSvgRenderer>

#include "ui/ScoreCell.h"

QPixmap DieFacePicture(int face, QSize size, qreal pixelRatio)
{
    // The faces are compiled into the program (resources/pictures).
    QSvgRenderer svg(QStringLiteral(":/DICE%1").arg(face));
    QPixmap pm(size * pixelRatio);
    pm.setDevicePixelRatio(pixelRatio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return pm;
}

namespace {

// A frame's line: 3 pixels on the designed 70-pixel frame, and as much thicker as the
// frame has grown.
void DrawFrame(QWidget* frame, const QColor& colour, Qt::PenStyle style)
{
    QPainter p(frame);
    const qreal line = 3.0 * frame->width() / 70.0;
    QPen pen(colour, line, style);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRectF(line / 2, line / 2, frame->width() - line, frame->height() - line));
}

} // namespace

void SelectFrame::paintEvent(QPaintEvent*)
{
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
    }
    DrawFrame(this, Qt::yellow, Qt::SolidLine);
}

QColor HintFrame::Colour()
{
    return HintColour();
}

void HintFrame::paintEvent(QPaintEvent*)
{
    DrawFrame(this, Colour(), Qt::DashLine);
}

DicePicture::DicePicture(int tag, QWidget* parent) : QWidget(parent), Tag(tag)
{
    setCursor(Qt::PointingHandCursor);
}

void DicePicture::paintEvent(QPaintEvent*)
{
    if (!Picture)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), *Picture);
}

void DicePicture::mousePressEvent(QMouseEvent*)
{
    emit clicked(Tag);
}
