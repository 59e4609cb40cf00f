#pragma once
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QPainter;

// How a cell of a score grid (the main window's sheet, the series standings) is drawn.
struct ScoreCellStyle {
    bool Fixed = false;          // a label or heading cell, on the button colour
    bool LabelColumn = false;    // text from the left edge rather than centred
    bool Italic = false;
    bool Bold = false;
    bool Highlight = false;      // the last entry, on the highlight colour
    bool Current = false;        // the keyboard's current cell, outlined
    bool Hint = false;           // the line a hint suggests, outlined with dashes
    QPalette::ColorRole FixedText = QPalette::WindowText;
    // A text wider than the cell starts at its left edge; without this it stays centred
    // and the cell's edges clip it.
    bool LeftWhenTooWide = true;
};

// Fills the whole cell and draws its text one pixel below the top, clipped to the cell;
// then the outlines of the current cell and of a hint.
void PaintScoreCell(QPainter* painter, const QRect& rect, const QString& text, QFont font, const QPalette& pal,
                    const ScoreCellStyle& style);
