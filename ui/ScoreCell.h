#pragma once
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
    bool Highlight = false;      // the last entry, on the highlight colour
    QPalette::ColorRole FixedText = QPalette::WindowText;
    // A text wider than the cell starts at its left edge; without this it stays centred
    // and the cell's edges clip it.
    bool LeftWhenTooWide = true;
};

// Fills the whole cell and draws its text one pixel below the top, clipped to the cell.
void PaintScoreCell(QPainter* painter, const QRect& rect, const QString& text, QFont font, const QPalette& pal,
                    const ScoreCellStyle& style);
