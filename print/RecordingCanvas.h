/*
 * Stores lines and texts as plain values, so that a test can read back the coordinates, fonts and
 * alignment a page used. The setters and MoveTo only change state; LineTo and TextOut turn it into
 * records. Lines and texts go to separate vectors, so the order between a line and a text is not
 * kept.
 */
#pragma once
#include <QString>
#include <vector>

#include "print/Canvas.h"

// A canvas that keeps what was drawn on it, for checking a page without a device.
class RecordingCanvas : public Canvas {
public:
    struct Line {
        int X1, Y1, X2, Y2;
    };
    struct Text {
        int X, Y;
        QString Value;
        TextAlign Align;
        QString Face;
        int PointSize;
        bool Bold;
        bool Italic;
    };

    // At 96 dpi and scale 1 a TScoreReportForm page comes out at one pixel per template unit.
    explicit RecordingCanvas(int dpiX = 96, int dpiY = 96) : DpiX(dpiX), DpiY(dpiY) {}

    void MoveTo(int x, int y) override { PenX = x; PenY = y; }
    void LineTo(int x, int y) override
    {
        Lines.push_back({PenX, PenY, x, y});
        PenX = x;
        PenY = y;
    }
    void SetTextAlign(TextAlign align) override { Align = align; }
    void TextOut(int x, int y, const QString& text) override
    {
        // Font and alignment are copied in, so later setter calls leave this entry unchanged.
        Texts.push_back({x, y, text, Align, Face, PointSize, Bold, Italic});
    }
    void SetFont(const QString& face, int pointSize, bool bold, bool italic) override
    {
        Face = face;
        PointSize = pointSize;
        Bold = bold;
        Italic = italic;
    }
    int PixelsPerInchX() const override { return DpiX; }
    int PixelsPerInchY() const override { return DpiY; }

    bool Empty() const { return Lines.empty() && Texts.empty(); }

    std::vector<Line> Lines;
    std::vector<Text> Texts;

private:
    int DpiX, DpiY;
    int PenX = 0, PenY = 0;
    TextAlign Align = TextAlign::Left;
    QString Face;
    int PointSize = 0;
    bool Bold = false;
    bool Italic = false;
};
