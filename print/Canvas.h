#pragma once
#include <QString>

enum class TextAlign { Left, Centre };

// The drawing surface the score-sheet pages are drawn on: the printer, the preview's
// paint box, or a recording canvas in tests. Coordinates are device pixels.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Lines use the current pen: black, one device pixel wide.
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;

    // The alignment stays in force for every later TextOut until it is set again.
    virtual void SetTextAlign(TextAlign align) = 0;
    // Draws text with its top at y; x is its left edge or its horizontal centre.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    // pointSize > 0, in points of this device.
    virtual void SetFont(const QString& face, int pointSize, bool bold, bool italic) = 0;

    virtual int PixelsPerInchX() const = 0;
    virtual int PixelsPerInchY() const = 0;
};
