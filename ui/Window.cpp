/*
 * Gives windows and lists a shared look and behaviour through free functions that the caller
 * applies to widgets it has already made. Helper objects, such as the delegate, the key filter and
 * the shortcut, are made children of the widget they serve and are deleted with it. Placement is
 * split in two: one function computes on plain rectangles, the other reads the real windows and
 * moves.
 */
#include "ui/Window.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QWidget>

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
    // Replaces all window flags, and Qt hides a visible widget when they change, so this belongs
    // before the dialog is shown.
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void CentreOnScreen(QWidget* window)
{
    if (QScreen* s = window->screen())
        window->move(s->availableGeometry().center() -
                     QPoint(window->frameGeometry().width() / 2, window->frameGeometry().height() / 2));
}

void AddHelpKey(QWidget* window, int context, HelpLink help)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    QObject::connect(key, &QShortcut::activated, window, [context, help = std::move(help)] {
        if (help)
            help(context);
    });
}

void UseListLineHeight(QAbstractItemView* list)
{
    list->setItemDelegate(new FixedLineDelegate(list));
}

namespace {

class ListEndsKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* list = qobject_cast<QListWidget*>(watched);
        // Once an entry is selected the list handles its own keys; an empty list has no row to go
        // to.
        if (!list || event->type() != QEvent::KeyPress || list->count() == 0 || !list->selectedItems().isEmpty())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return false;
        int row = -1;
        switch (key->key()) {
        case Qt::Key_Down: case Qt::Key_Up: case Qt::Key_Home: row = 0; break;
        case Qt::Key_End: row = list->count() - 1; break;
        default: return false;
        }
        // Makes the row both current and selected, so the next key press passes through to the
        // list. Returning true below keeps the list from moving a second time on this one.
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        list->scrollToItem(list->item(row));
        return true;
    }
};

} // namespace

void StartListKeysAtTheEnds(QListWidget* list)
{
    list->installEventFilter(new ListEndsKeys(list));
}

QPushButton* AddCloseButtonRow(QDialog* dialog, QBoxLayout* layout)
{
    auto* button = new QPushButton(QCoreApplication::translate("Window", "&Close"), dialog);
    button->setObjectName("CloseButton");
    button->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button);
    layout->addLayout(row);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::close);
    return button;
}

void ShowRows(QTreeWidget* list, int rows)
{
    // With a header hint of 24, ten rows give 24 + 180 + 6 = 210 pixels.
    list->setFixedHeight(list->header()->sizeHint().height() + rows * 18 + 6);
}

QPoint BesidePlace(const QRect& main, const QSize& window, const QRect& screen)
{
    QPoint at(main.right() + 8, main.top());
    if (screen.isValid()) {
        // A main window from x 400 to 1199 puts a 300 wide window at 1207; on a screen ending at
        // 1279 that does not fit, so it goes to 400 - 300 - 8 = 92.
        if (at.x() + window.width() > screen.right())
            at.setX(std::max(screen.left(), main.left() - window.width() - 8));
        // The inner max keeps the upper bound from falling below the lower, which std::clamp
        // requires; a window taller than the screen starts at its top.
        at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() - window.height())));
    }
    return at;
}

void MoveBeside(QWidget* window, const QWidget& main)
{
    // Frame sizes are used because move() places the frame. Without a screen the empty rectangle
    // is invalid, and the place at the right is taken unchecked.
    window->move(BesidePlace(main.frameGeometry(), window->frameGeometry().size(),
                             main.screen() ? main.screen()->availableGeometry() : QRect()));
}
