#pragma once
// What a person would see wrong in the controls a window places itself: a control that
// reaches out of its container, two controls over one another, a caption cut off.
#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QGroupBox>
#include <QHash>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QLayout>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTranslator>
#include <QWidget>

namespace ui_test {

// A control as a failure message names it: class, text or name, and box.
inline QString Described(const QWidget* w)
{
    QString text = w->accessibleName();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    if (text.isEmpty())
        text = w->objectName();
    const QRect g = w->geometry();
    return QString("%1 \"%2\" at %3,%4 %5x%6")
        .arg(QString::fromLatin1(w->metaObject()->className()), text)
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

// What is seen of a control in its container: of a label its text from its left edge
// (the label's box itself is not drawn), of any other control its whole box.
inline QRect SeenRect(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->text().isEmpty() || label->wordWrap())
        return w->geometry();
    const QFontMetrics fm(label->font());
    return QRect(w->pos(), QSize(fm.horizontalAdvance(QString(label->text()).remove('&')), w->height()));
}

// A frame with nothing in it, drawn around other controls as a decoration.
inline bool Decoration(const QWidget* w)
{
    const auto* frame = qobject_cast<const QFrame*>(w);
    return frame && frame->metaObject() == &QFrame::staticMetaObject &&
           frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

// Whether the text of a control shows whole in it.
inline bool CaptionFits(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (!label->pixmap().isNull())
            return true;
        // A label with no text yet is where a line of text goes.
        const QFontMetrics fm(label->font());
        if (label->text().isEmpty())
            return fm.height() <= label->height();
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        return fm.horizontalAdvance(QString(label->text()).remove('&')) <= label->width() &&
               fm.height() <= label->height();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        // A push button's own size hint holds a minimum width of the style's; what
        // matters is its text and picture inside its margins.
        const QFontMetrics fm(w->font());
        const QStyle* style = w->style();
        const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                            2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return fm.horizontalAdvance(QString(button->text()).remove('&')) + icon + margins <= w->width() &&
               fm.height() <= w->height();
    }
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w)) {
        const QFontMetrics fm(w->font());
        return w->sizeHint().width() <= w->width() && fm.height() <= w->height();
    }
    return true;
}

// The faults among the visible controls placed directly in `container`: out of it,
// over one another (a decoration frame has each other control wholly inside or wholly
// outside it), or with a caption cut off. Empty when there are none.
inline QStringList LayoutFaults(const QWidget* container)
{
    QList<const QWidget*> controls;
    for (const QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(container) && !w->isWindow() && !w->objectName().startsWith("qt_"))
            controls << w;
    QStringList faults;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        if (!container->rect().contains(a->geometry()))
            faults << "outside its container: " + Described(a);
        if (!CaptionFits(a))
            faults << "caption cut off: " + Described(a);
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget* b = controls[j];
            if (Decoration(a) || Decoration(b)) {
                const QRect frame = (Decoration(a) ? a : b)->geometry();
                const QRect other = (Decoration(a) ? b : a)->geometry();
                if (frame.intersects(other) && !frame.contains(other))
                    faults << "across the edge of a frame: " + Described(Decoration(a) ? b : a);
            } else if (SeenRect(a).intersects(SeenRect(b))) {
                faults << "over one another: " + Described(a) + " / " + Described(b);
            }
        }
    }
    return faults;
}

// The faults of a window and of the containers in it (a group box, or a frame or panel
// that lays out controls of its own), each named by where it is.
inline QStringList WindowLayoutFaults(const QWidget* window)
{
    QStringList faults;
    for (const QString& f : LayoutFaults(window))
        faults << QString::fromLatin1(window->metaObject()->className()) + ": " + f;
    for (const QWidget* box : window->findChildren<QWidget*>())
        if ((qobject_cast<const QGroupBox*>(box) || box->layout()) && box->window() == window &&
            box->isVisibleTo(window))
            for (const QString& f : LayoutFaults(box))
                faults << QString::fromLatin1(window->metaObject()->className()) + " " + box->objectName() + ": " + f;
    return faults;
}

// The letter after the '&' of a menu or control text, lower case; null when it has none.
inline QChar AccessKeyOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// Two menus of the bar, or two items of one menu, on one letter: pressing it only moves
// between them, so the keyboard reaches neither at one press.
inline QStringList AccessKeyClashes(const QMenuBar* bar)
{
    QStringList clashes;
    QHash<QChar, QString> menus;
    for (const QAction* m : bar->actions()) {
        const QChar key = AccessKeyOf(m->text());
        if (!key.isNull() && menus.contains(key))
            clashes << menus.value(key) + " and " + m->text();
        menus.insert(key, m->text());
        if (!m->menu())
            continue;
        QHash<QChar, QString> taken;
        for (const QAction* a : m->menu()->actions()) {
            const QChar item = AccessKeyOf(a->text());
            if (a->isSeparator() || item.isNull())
                continue;
            if (taken.contains(item))
                clashes << taken.value(item) + " and " + a->text();
            taken.insert(item, a->text());
        }
    }
    return clashes;
}

// A translation whose every text is 40% longer than the English, and a short one six
// letters longer at least (as German and French run longer), so that a window made with it shows whether its texts have room to
// grow: the added letters repeat the text, without its access key or its arguments.
class LongerTexts : public QTranslator {
public:
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        const QString text = QString::fromUtf8(source);
        QString tail = text;
        tail.remove(u'&').remove(QRegularExpression(QStringLiteral("%\\d")));
        if (tail.trimmed().isEmpty())
            return text;
        // A short word grows most: "&Add" is "&Hinzufügen" in German.
        const qsizetype extra = std::max<qsizetype>((text.size() * 4 + 9) / 10, 6);
        QString added;
        while (added.size() < extra)
            added += tail;
        return text + added.left(extra);
    }
    bool isEmpty() const override { return false; }
};

} // namespace ui_test

// Fails the test with the faults found among the controls of `container`.
#define VERIFY_LAID_OUT(container)                                                                                     \
    do {                                                                                                               \
        const QStringList layoutFaults = ui_test::LayoutFaults(container);                                             \
        QVERIFY2(layoutFaults.isEmpty(), qPrintable(layoutFaults.join("; ")));                                         \
    } while (false)
