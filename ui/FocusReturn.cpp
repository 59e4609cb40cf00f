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
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
        return false;
    auto* closing = static_cast<QWidget*>(watched);
    if (!closing->isWindow() || !closing->parentWidget() || closing->windowType() == Qt::Popup ||
        closing->windowType() == Qt::ToolTip)
        return false;
    QPointer<QWidget> owner = closing->parentWidget()->window();
    // Once the closing has settled: a window manager may have given the keyboard on.
    QTimer::singleShot(0, this, [owner] {
        if (!owner || !owner->isVisible() || QApplication::activeWindow())
            return;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != owner) {
            modal->activateWindow();
            return;
        }
        owner->activateWindow();
    });
    return false;
}
