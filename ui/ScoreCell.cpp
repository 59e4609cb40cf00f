#include "ui/ScoreCell.h"

#include <QFontMetrics>
#include <QPainter>

void PaintScoreCell(QPainter* painter, const QRect& rect, const QString& text, QFont font, const QPalette& pal,
                    const ScoreCellStyle& style)
{
    painter->save();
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
        const bool centred = !style.LabelColumn && (!style.LeftWhenTooWide || rect.width() - 4 >= plain.horizontalAdvance(text));
        const int x = centred ? (rect.left() + rect.left() + rect.width()) / 2 - width / 2 : rect.left() + 2;
        painter->drawText(QPoint(x, rect.top() + 1 + fm.ascent()), text);
    }
    painter->restore();
}
