#pragma once
// A cell of a score grid as a screen reader finds it: a child of the grid, row by row.
#include <QAccessible>
#include <QTableView>

namespace ui_test {

inline QAccessibleInterface* CellOf(QTableView* grid, int row, int col)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(grid);
    if (!a || row < 0 || col < 0 || row >= grid->model()->rowCount() || col >= grid->model()->columnCount())
        return nullptr;
    QAccessibleInterface* cell = a->child(row * grid->model()->columnCount() + col);
    return cell && cell->role() == QAccessible::Cell ? cell : nullptr;
}

// Name and description of a cell: "Aces, game 1: 2 (last entry)".
inline QString CellSaid(QTableView* grid, int row, int col)
{
    QAccessibleInterface* cell = CellOf(grid, row, col);
    if (!cell)
        return "<no cell>";
    const QString description = cell->text(QAccessible::Description);
    return cell->text(QAccessible::Name) + (description.isEmpty() ? QString() : " (" + description + ")");
}

inline QString CellDescription(QTableView* grid, int row, int col)
{
    QAccessibleInterface* cell = CellOf(grid, row, col);
    return cell ? cell->text(QAccessible::Description) : QString("<no cell>");
}

} // namespace ui_test
