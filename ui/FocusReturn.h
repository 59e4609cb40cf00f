#pragma once
#include <QObject>
#include <QPointer>


// When a dialog or message box of the program that had the keyboard closes, the window
// it belongs to (or the modal dialog still open under it) is made active again, unless
// another window opens or gets the keyboard meanwhile, with
// the keyboard focus on the control that had it: what a window manager does, done also
// where none does it, so a screen reader never goes silent on a window that lost the
// keyboard.
class FocusReturn : public QObject {
public:
    // Watches the windows of `window`'s program; `window` owns this.
    explicit FocusReturn(QWidget* window);
    ~FocusReturn() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> LastActive;   // the window that last got the keyboard
    unsigned WindowsShown = 0;
};
