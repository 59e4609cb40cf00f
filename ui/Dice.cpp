#include "ui/Dice.h"

#include <QPainter>
#include <QSvgRenderer>

#include "ui/ScoreCell.h"

QPixmap DieFacePicture(int face)
{
    // The faces are compiled into the program (resources/pictures).
    QSvgRenderer svg(QStringLiteral(":/DICE%1").arg(face));
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p, QRectF(0, 0, 64, 64));
    return pm;
}

void SelectFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    QPen pen(Qt::yellow, 3);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRectF(1.5, 1.5, width() - 3, height() - 3));
}

QColor HintFrame::Colour()
{
    return HintColour();
}

void HintFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPen pen(Colour(), 3, Qt::DashLine);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRectF(1.5, 1.5, width() - 3, height() - 3));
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
