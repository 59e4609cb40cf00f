#pragma once
#include <functional>
#include <vector>

#include <QTableView>

#include "ui/ScoreCell.h"

class ScoreGridModel;

// A grid of score cells as the main window's sheet and the series standings show it:
// fixed cells fitted to a design rectangle, no scroll bars, every cell painted by
// PaintScoreCell from what its owner says at paint time, the keyboard's current cell
// outlined while the grid has the focus, and each cell named for a screen reader
// ("Aces, game 1: 3"). The top heading rows and the label column (column 0) are its
// headings; the rest is its body. A screen reader finds the cells as the grid's children,
// not as the rows of a table, so that it reads a cell the keyboard moves to on its own,
// not with the six others of its row.
class ScoreGrid : public QTableView {
    Q_OBJECT
public:
    // What the owner tells the grid about its cells; only Text is required.
    struct Cells {
        // The text of a cell, asked whenever the cell is painted or read.
        std::function<QString(int col, int row)> Text;
        // How a cell looks beyond being a heading: italic, highlight, hint, colours.
        std::function<ScoreCellStyle(int col, int row)> Style;
        // A column as a screen reader names it within a cell's name: "game 2", "Grand Total".
        std::function<QString(int col)> ColumnName;
        // What a screen reader says for a heading cell; its text when not given.
        std::function<QString(int col, int row)> HeadingName;
        // A key pressed in the grid without Shift, Ctrl or Alt; true when taken.
        std::function<bool(int key)> Key;
    };

    ScoreGrid(int rows, int columns, int headingRows, QWidget* parent);
    ~ScoreGrid() override;
    void SetCells(Cells cells);
    // Whether a person can make a body cell the current one (by a click or the keys).
    // A grid nobody chooses in takes no focus.
    void SetChoosable(bool choosable);

    // Puts the grid at the top left of `design` with cells of one fixed size fitted
    // into it, each with its grid line: the label column counts as `labelShare` of
    // the others and takes the width they leave; the grid then holds its cells exactly
    // within its frame, so nothing scrolls.
    void FitTo(const QRect& design, double labelShare);

    int HeadingRows() const { return Headings; }
    bool Heading(int col, int row) const { return col == 0 || row < Headings; }
    QString CellText(int col, int row) const;
    // The style the cell is painted with now.
    ScoreCellStyle CellStyle(int col, int row) const;
    // What a screen reader says for the cell, and its description ("last entry",
    // "hint: score here").
    QString AccessibleName(int col, int row) const;
    QString AccessibleDescription(int col, int row) const;

    // Paints the grid again; what a screen reader has read of a cell is announced
    // again where it changed.
    void CellsChanged();

    int rowCount() const;
    int columnCount() const;
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }
    void setCurrentCell(int row, int col);

    void keyboardSearch(const QString&) override {}   // letters and digits are the game's keys

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // The current cell moves for the game too (a new turn puts it on an empty line):
    // only in the grid with the keyboard is that a move of the focus for a screen reader.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // A screen reader hears of the current cell only: the selection follows it.
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    // Tells a screen reader that the current cell has the focus.
    void TellCurrentCell();

    int Headings;
    Cells Owner;
    ScoreGridModel* Model;
    // What a screen reader was last told of each cell, name and description.
    std::vector<QString> ToldNames, ToldDescriptions;
    bool Told = false;
};
