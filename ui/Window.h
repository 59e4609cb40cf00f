#pragma once
#include <functional>

class QAbstractItemView;
class QBoxLayout;
class QDialog;
class QPoint;
class QPushButton;
class QRect;
class QSize;
class QTreeWidget;
class QListWidget;
class QWidget;

// What every dialog of the program does the same way.

// Opens the program's help at a context number (1 = contents); the main window hands
// one to each window it makes.
using HelpLink = std::function<void(int context)>;

// A dialog border with a title and a close box, and nothing to resize or maximize.
void SetDialogBorder(QWidget* dialog);
// Where a window of `window` size goes beside a main window at `main`: at its right,
// else at its left where the screen has no room at the right, else at the screen's
// left edge; level with the main window's top, inside the screen.
QPoint BesidePlace(const QRect& main, const QSize& window, const QRect& screen);
// Moves the window there beside `main` on main's screen.
void MoveBeside(QWidget* window, const QWidget& main);
// Centres the window on its screen (called as it is shown).
void CentreOnScreen(QWidget* window);
// F1 in the window opens the help at `context` (does nothing without a link).
void AddHelpKey(QWidget* window, int context, HelpLink help);
// The list box's lines are 13 pixels high whatever the font.
void UseListLineHeight(QAbstractItemView* list);
// With no entry selected, Down, Up and Home select the list's first entry and End its
// last (the list makes its first entry current when it gets the focus, so Down would
// otherwise skip it, and End would stop on the first entry).
void StartListKeysAtTheEnds(QListWidget* list);
// Ends `layout` with a row holding a "&Close" button at its right that closes the dialog
// (not a default button, so Enter in the dialog's lists does not close it).
QPushButton* AddCloseButtonRow(QDialog* dialog, QBoxLayout* layout);
// Makes the list exactly tall enough for its header and `rows` lines.
void ShowRows(QTreeWidget* list, int rows);
