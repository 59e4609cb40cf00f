#pragma once
#include <exception>
#include <utility>

#include <QString>

class QWidget;

// The application's error box: the message and a full stop, caption "Quinrol",
// stop icon, OK button.
void ShowErrorBox(const QString& message);

// Every entry from the event loop (a click, a key, the timer) runs through this,
// so an error ends the operation, not the program.
template <class F>
void Guarded(F&& f)
{
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        ShowErrorBox(QString::fromUtf8(e.what()));
    }
}

// Shows a confirmation box captioned "Confirm" with a question icon.
// Returns QMessageBox::Yes, No or Cancel; closing a box with Cancel counts as Cancel.
int ConfirmBox(QWidget* parent, const QString& question, bool withCancel);
