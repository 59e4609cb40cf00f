#include "ui/Window.h"

#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include "ui/Forms.h"

void SetDialogBorder(QWidget* dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void CentreOnScreen(QWidget* window)
{
    if (QScreen* s = window->screen())
        window->move(s->availableGeometry().center() -
                     QPoint(window->frameGeometry().width() / 2, window->frameGeometry().height() / 2));
}

void AddHelpKey(QWidget* window, int context)
{
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    QObject::connect(help, &QShortcut::activated, window, [context] { ShowHelp(context); });
}
