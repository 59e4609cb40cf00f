#include "ui/Window.h"

#include <QAbstractItemView>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QWidget>

#include "ui/Forms.h"

namespace {

class FixedLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
    }
};

} // namespace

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

void UseListLineHeight(QAbstractItemView* list)
{
    list->setItemDelegate(new FixedLineDelegate(list));
}
