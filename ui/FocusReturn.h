#pragma once
#include <QObject>

class QWidget;

// When a dialog or message box of the program closes and leaves no window of the
// program active, the window it belongs to becomes active again, with the keyboard
// focus on the control that had it: what a window manager does, done also where none
// does it, so a screen reader never goes silent on a window that lost the keyboard.
class FocusReturn : public QObject {
public:
    // Watches the windows of `window`'s program; `window` owns this.
    explicit FocusReturn(QWidget* window);
    ~FocusReturn() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
