#pragma once
#include <exception>
#include <utility>

#include <QString>

#include "ui/Texts.h"

class QWidget;

// The application's error box: the message and a full stop, caption "Quinrol",
// stop icon, OK button. It belongs to `owner`, or to the active window when none is given.
void ShowErrorBox(const QString& message, QWidget* owner = nullptr);

// Every entry from the event loop (a click, a key, the timer) runs through this,
// so an error ends the operation, not the program.
template <class F>
void Guarded(F&& f, QWidget* owner = nullptr)
{
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        ShowErrorBox(ErrorText(e), owner);
    }
}

// Shows a confirmation box captioned "Confirm" with a question icon.
// Returns QMessageBox::Yes, No or Cancel; closing a box with Cancel counts as Cancel.
int ConfirmBox(QWidget* parent, const QString& question, bool withCancel);
