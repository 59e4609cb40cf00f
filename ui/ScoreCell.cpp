/*
 * Paints one cell in layers: the ground, the text, then the current outline and over it the hint's
 * dashes. Each layer saves and restores the painter, so the text's clip and the pens do not reach
 * the next one.
 */
#include "ui/ScoreCell.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/Contrast.h"

void PaintScoreCell(QPainter* painter, const QRect& rect, const QString& text, QFont font, const QPalette& pal,
                    const ScoreCellStyle& style)
{
    painter->save();
    font.setBold(style.Bold);
    // Measured bold but not yet italic, so switching to italic does not change whether a text
    // counts as too wide.
    const QFontMetrics plain(font);
    QColor textColour;
    if (style.Fixed) {
        painter->fillRect(rect, pal.color(QPalette::Button));
        textColour = pal.color(style.FixedText);
    } else {
        painter->fillRect(rect, pal.color(style.Highlight ? QPalette::Highlight : QPalette::Base));
        textColour = pal.color(style.Highlight ? QPalette::HighlightedText : QPalette::Text);
    }
    if (!text.isEmpty()) {
        font.setItalic(style.Italic);
        painter->setFont(font);
        painter->setPen(textColour);
        painter->setClipRect(rect);
        const QFontMetrics fm(font);
        const int width = fm.horizontalAdvance(text);
        // Two pixels are kept free on each side: in a cell 40 wide a text of 36 is centred, one of
        // 37 starts at the left.
        const bool centred = !style.LabelColumn && (!style.LeftWhenTooWide || rect.width() - 4 >= plain.horizontalAdvance(text));
        const int x = centred ? (rect.left() + rect.left() + rect.width()) / 2 - width / 2 : rect.left() + 2;
        painter->drawText(QPoint(x, rect.top() + 1 + fm.ascent()), text);
    }
    painter->restore();
    if (style.Current) {
        painter->save();
        QPen pen(pal.color(style.Highlight ? QPalette::HighlightedText : QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on its path, so the inset keeps the outline inside the
        // cell.
        painter->drawRect(QRectF(rect).adjusted(1, 1, -2, -2));
        painter->restore();
    }
    if (style.Hint) {
        painter->save();
        QPen pen(HintColour(pal), 2, Qt::DashLine);
        painter->setPen(pen);
        painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
}
