#pragma once
// Runs a modal dialog the way a person meets it: exec() opens it, a script run from
// the event loop clicks and types in it, and the script closes it. A dialog the
// script leaves open is rejected after a few seconds, so a test never hangs.
#include <functional>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace ui_test {

// Rejects the dialog if it is still open a few seconds after the guard was made:
// a failed check in a script returns before the script closes the dialog.
class DialogSafety {
public:
    explicit DialogSafety(QDialog* dialog)
    {
        Timer.setSingleShot(true);
        QObject::connect(&Timer, &QTimer::timeout, dialog, &QDialog::reject);
        Timer.start(5000);
    }
private:
    QTimer Timer;
};

// Opens the dialog with exec() and runs the script once it is on screen and active.
inline int ExecWith(QDialog* dialog, const std::function<void()>& script)
{
    DialogSafety safety(dialog);
    QTimer::singleShot(0, dialog, [&] {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        script();
    });
    return dialog->exec();
}

// Runs `f` once the next modal dialog of type T is open (one the program opens itself,
// from a menu command or a button); gives up after about five seconds.
template <class T, class F>
void WhenOpen(F f, int tries = 0)
{
    QTimer::singleShot(10, [f, tries] {
        // Wait until the dialog is also the active window: until then keys reach the
        // shortcuts of the window below it (F1 of the main window, say).
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        if (d && (d->isActiveWindow() || tries >= 400))
            f(d);
        else if (tries < 500)
            WhenOpen<T>(f, tries + 1);
    });
}

// Clicks an entry of a list box, or double-clicks it (the first click of a
// double-click selects the entry, as with a real mouse).
inline void ClickRow(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

inline void DoubleClickRow(QListWidget* list, int row)
{
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

inline QStringList Entries(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

} // namespace ui_test
