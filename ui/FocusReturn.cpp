#include "ui/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

FocusReturn::FocusReturn(QWidget* window) : QObject(window)
{
    qApp->installEventFilter(this);
}

FocusReturn::~FocusReturn()
{
    qApp->removeEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* closing = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowActivate && closing->isWindow())
        LastActive = closing;
    if (event->type() == QEvent::Show && closing->isWindow())
        ++WindowsShown;
    // Only the window that had the keyboard last gives it back.
    if (event->type() != QEvent::Hide || !closing->isWindow() || closing != LastActive ||
        !closing->parentWidget() || closing->windowType() == Qt::Popup || closing->windowType() == Qt::ToolTip)
        return false;
    QPointer<QWidget> owner = closing->parentWidget()->window();
    // Once the closing has settled, unless a window manager gave the keyboard on, or a
    // window shown meanwhile takes it.
    QTimer::singleShot(0, this, [this, owner, shown = WindowsShown] {
        if (!owner || !owner->isVisible() || QApplication::activeWindow() || WindowsShown != shown)
            return;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != owner) {
            modal->activateWindow();
            return;
        }
        owner->activateWindow();
    });
    return false;
}
