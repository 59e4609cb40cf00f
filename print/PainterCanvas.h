#pragma once
#include <QFont>
#include <QPoint>

#include "print/Canvas.h"

class QPainter;

// A canvas over a QPainter that is already active on its device. The pixels per inch
// are given by the caller: the printer's resolution, or the screen's logical resolution
// the preview is laid out with (so the drawing and the paint box agree even when that
// differs from the painter's device).
class PainterCanvas : public Canvas {
public:
    PainterCanvas(QPainter& painter, int dpiX, int dpiY);

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetTextAlign(TextAlign align) override { Align = align; }
    void TextOut(int x, int y, const QString& text) override;
    void SetFont(const QString& face, int pointSize, bool bold, bool italic) override;
    int PixelsPerInchX() const override { return DpiX; }
    int PixelsPerInchY() const override { return DpiY; }

    // The family the font request resolved to on this system.
    QString ResolvedFamily() const;

private:
    QPainter& Painter;
    int DpiX;
    int DpiY;
    QPoint Pen;
    TextAlign Align = TextAlign::Left;
    QFont Font;
};
