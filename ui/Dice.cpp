/*
 * Paints the dice, the frames and the focus ring around them, and turns clicks and keys into calls
 * that name a die. Line widths grow with the widget, and colours come from the palette by way of
 * the contrast functions. The ring is a child lying over its die's panel: it filters the panel's
 * events, showing itself when the panel gains the keyboard and passing the selecting keys to a
 * callback.
 */
#include "ui/Dice.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "ui/Contrast.h"

QPixmap DieFacePicture(int face, QSize size, qreal pixelRatio)
{
    // The faces are compiled into the program (resources/pictures).
    QSvgRenderer svg(QStringLiteral(":/DICE%1").arg(face));
    // The pixmap holds device pixels while painting uses logical ones: 70 by 70 at a ratio of 1.5
    // gives 105 by 105 pixels, still drawn as 70 by 70.
    QPixmap pm(size * pixelRatio);
    pm.setDevicePixelRatio(pixelRatio);
    // A new pixmap's contents are undefined, so it is cleared before the face is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return pm;
}

namespace {

// A frame's line: 3 pixels on the designed 70-pixel frame, and as much thicker as the
// frame has grown; with an outline a third as wide on either side where given.
void DrawFrame(QWidget* frame, const QColor& colour, Qt::PenStyle style, const QColor& outline = QColor())
{
    QPainter p(frame);
    const qreal line = 3.0 * frame->width() / 70.0;
    const qreal edge = outline.isValid() ? std::max(1.0, line / 3) : 0.0;
    const auto draw = [&](const QColor& c, qreal width) {
        QPen pen(c, width, style);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        const qreal centre = edge + line / 2;
        p.drawRect(QRectF(centre, centre, frame->width() - 2 * centre, frame->height() - 2 * centre));
    };
    // The wider outline goes first, so that the line painted over it leaves an edge on both sides.
    if (edge > 0)
        draw(outline, line + 2 * edge);
    draw(colour, line);
}

} // namespace

void SelectFrame::paintEvent(QPaintEvent*)
{
    {
        // This painter must end before DrawFrame opens its own, as a widget takes one painter at a
        // time.
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
    }
    // Yellow keeps the selection recognisable; on a light ground, where yellow hardly
    // shows, a dark outline gives the frame its contrast.
    const QColor ground = palette().color(QPalette::Button);
    const QColor yellow(Qt::yellow);
    DrawFrame(this, yellow, Qt::SolidLine,
              ContrastRatio(yellow, ground) >= MarkContrast ? QColor() : WithContrast(QColor(60, 60, 0), {ground, yellow}));
}

QColor HintFrame::Colour()
{
    return HintColour(QApplication::palette());
}

void HintFrame::paintEvent(QPaintEvent*)
{
    DrawFrame(this, HintColour(palette()), Qt::DashLine);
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

// The array of panels is held by reference and must outlive this object.
DieFocus::DieFocus(const std::array<QWidget*, 6>& panels, int die, std::function<void(int)> toggle)
    : QWidget(panels[static_cast<size_t>(die)]), Panels(panels), Die(die), Toggle(std::move(toggle))
{
    QWidget* panel = parentWidget();
    panel->setFocusPolicy(Qt::TabFocus);
    panel->installEventFilter(this);
    // The ring covers the panel, so clicks have to pass through it to what lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(panel->rect());
    hide();
}

QColor DieFocus::Colour(const QPalette& pal)
{
    return WithContrast(pal.color(QPalette::WindowText), {pal.color(QPalette::Button), pal.color(QPalette::Window)});
}

// Returns true only for keys handled here; everything else goes on to the panel.
bool DieFocus::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* panel = parentWidget();
    if (watched != panel)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        setGeometry(panel->rect());
        break;
    case QEvent::FocusIn:
        show();
        raise();
        break;
    case QEvent::FocusOut:
        hide();
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries the keypad modifier, so that one is let through.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Toggle(Die);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // Up from die 1 gives 0 and Down from die 5 gives 6, both out of range: the focus
            // stays, yet the key is consumed.
            const int to = Die + (key->key() == Qt::Key_Down ? 1 : -1);
            if (to >= 1 && to < static_cast<int>(Panels.size()))
                Panels[static_cast<size_t>(to)]->setFocus(Qt::TabFocusReason);
            return true;
        }
        default:
            return false;
        }
    }
    default:
        break;
    }
    return false;
}

void DieFocus::paintEvent(QPaintEvent*)
{
    // Two pixels on the designed 72-pixel panel, along its edge, outside the frames.
    QPainter p(this);
    // Rounded to whole pixels: a panel 90 wide gives 2.5, hence 3.
    const int line = std::max(2, static_cast<int>(2.0 * width() / 72.0 + 0.5));
    const QColor colour = Colour(palette());
    p.fillRect(QRect(0, 0, width(), line), colour);
    p.fillRect(QRect(0, height() - line, width(), line), colour);
    p.fillRect(QRect(0, 0, line, height()), colour);
    p.fillRect(QRect(width() - line, 0, line, height()), colour);
}
