/*
 * Shows a table whose texts and styles come from callbacks given to SetCells. The model and the
 * delegate both ask the grid, which asks those callbacks and adds what it knows itself: headings,
 * the label column and the current cell. After the owner's data changes, CellsChanged repaints and
 * reports the cells whose spoken text differs from what was last told. A separate set of
 * accessible interfaces presents the cells to screen readers, numbered row by row from 0, and the
 * focus events use the same numbers.
 */
#include "ui/ScoreGrid.h"

#include <QCoreApplication>

#include <QAbstractTableModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTimer>

#include "ui/Contrast.h"

// The grid's cells hold no data of their own: every text is asked of the owner when the
// cell is painted or read.
class ScoreGridModel : public QAbstractTableModel {
public:
    // The grid is the model's parent and so owns it. Rows and columns are fixed here for the
    // model's lifetime.
    ScoreGridModel(ScoreGrid* grid, int rows, int columns)
        : QAbstractTableModel(grid), Grid(grid), Rows(rows), Columns(columns)
    {
    }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Rows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Columns; }
    // The grid's functions take column then row, the reverse of Qt's index(row, column); mind the
    // order at each call. Roles such as font and colour stay empty because the delegate does not
    // ask for them.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        switch (role) {
        case Qt::DisplayRole: return Grid->CellText(index.column(), index.row());
        case Qt::AccessibleTextRole: return Grid->AccessibleName(index.column(), index.row());
        case Qt::AccessibleDescriptionRole: return Grid->AccessibleDescription(index.column(), index.row());
        default: return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // A heading stays enabled but cannot be selected, so the arrow keys can stop on it without
        // choosing it.
        if (Choosable && index.isValid() && !Grid->Heading(index.column(), index.row()))
            return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        return Qt::ItemIsEnabled;
    }
    // Names the one role that changed, so that a listener can tell a new name from a new
    // description.
    void Changed(int col, int row, int role)
    {
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i, {role});
    }
    bool Choosable = false;

private:
    ScoreGrid* Grid;
    int Rows, Columns;
};

namespace {

class ScoreGridDelegate : public QStyledItemDelegate {
public:
    explicit ScoreGridDelegate(ScoreGrid* grid) : QStyledItemDelegate(grid), Grid(grid) {}
    // Takes only the rectangle from the option. Font, palette and highlight come from the grid, so
    // Qt's own selected look is not drawn; a cell looks selected only if its style says so.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int col = index.column();
        const int row = index.row();
        PaintScoreCell(painter, option.rect, Grid->CellText(col, row), Grid->font(), Grid->palette(),
                       Grid->CellStyle(col, row));
    }

private:
    ScoreGrid* Grid;
};

// The thickness of the line QTableView draws at the end of each section; FitTo adds it to every
// row and column.
constexpr int GridLine = 1;

// The grid lines in the style's colour, or as much darker (or lighter, on a dark ground)
// as they need to stand out 3:1 against the cells.
class GridLineStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // This hint returns a colour packed into an int, hence the casts both ways. Without an
        // option there is no palette to compare with, and the style's colour is kept.
        const int value = QProxyStyle::styleHint(hint, option, widget, returned);
        if (hint != SH_Table_GridLineColor || !option)
            return value;
        const QColor line = QColor::fromRgba(static_cast<QRgb>(value));
        return static_cast<int>(WithContrast(line, {option->palette.color(QPalette::Base)}).rgba());
    }
};

// A cell as a screen reader finds it: a child of the grid, named as the grid names it.
class CellAccessible : public QAccessibleInterface {
public:
    CellAccessible(ScoreGrid* grid, int row, int col) : Grid(grid), Row(row), Col(col) {}
    // A screen reader can still hold a cell after its grid is gone. The QPointer is then null, and
    // text, rect and state return empty values instead of reaching into the grid.
    bool isValid() const override { return Grid && Row < Grid->rowCount() && Col < Grid->columnCount(); }
    // A cell has no QObject behind it; it is known to Qt by the id that GridAccessible::child
    // registers.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Grid ? Grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Grid); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: return Grid->AccessibleName(Col, Row);
        case QAccessible::Description: return Grid->AccessibleDescription(Col, Row);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect is in the viewport's coordinates, while accessibility wants the screen's.
        const QRect r = Grid->visualRect(Grid->model()->index(Row, Col));
        return {Grid->viewport()->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const QModelIndex at = Grid->model()->index(Row, Col);
        s.focusable = Grid->focusPolicy() != Qt::NoFocus;
        // Only the current cell of a grid that has the keyboard counts as focused, which agrees
        // with focusChild and with the outline in CellStyle.
        s.focused = s.focusable && Grid->hasFocus() && Grid->currentIndex() == at;
        s.selectable = (Grid->model()->flags(at) & Qt::ItemIsSelectable) != 0;
        s.selected = s.selectable && Grid->selectionModel()->isSelected(at);
        s.readOnly = true;
        return s;
    }

private:
    QPointer<ScoreGrid> Grid;
    int Row, Col;
};

// The grid: its cells row by row, and the current one as its focus.
class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(ScoreGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridAccessible() override
    {
        // The cells were registered by child() and have no QObject whose end would remove them, so
        // they are deleted here by id.
        for (QAccessible::Id id : std::as_const(Cells))
            QAccessible::deleteAccessibleInterface(id);
    }
    ScoreGrid* Grid() const { return static_cast<ScoreGrid*>(widget()); }
    int childCount() const override { return Grid()->rowCount() * Grid()->columnCount(); }
    // Cells are made when first asked for and kept, so an index gives the same interface each
    // time. In a grid of 4 columns index 9 is row 2, column 1 (9 / 4 and 9 % 4).
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto known = Cells.constFind(index); known != Cells.cend())
            return QAccessible::accessibleInterface(*known);
        auto* cell = new CellAccessible(Grid(), index / Grid()->columnCount(), index % Grid()->columnCount());
        Cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto c = Cells.cbegin(); c != Cells.cend(); ++c)
            if (QAccessible::accessibleInterface(c.value()) == child)
                return c.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point comes in screen coordinates; a point outside the cells gives an invalid index
        // and so no child.
        const QModelIndex at = Grid()->indexAt(Grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? child(at.row() * Grid()->columnCount() + at.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex at = Grid()->currentIndex();
        return Grid()->hasFocus() && at.isValid() ? child(at.row() * Grid()->columnCount() + at.column()) : nullptr;
    }

private:
    // Child number to registered id. Mutable because child() is const in Qt's interface and yet
    // fills it.
    mutable QHash<int, QAccessible::Id> Cells;
};

// Qt calls this for objects of other classes too; null leaves those to the other factories.
QAccessibleInterface* GridAccessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("ScoreGrid"))
        if (auto* grid = qobject_cast<ScoreGrid*>(object))
            return new GridAccessible(grid);
    return nullptr;
}

} // namespace

ScoreGrid::ScoreGrid(int rows, int columns, int headingRows, QWidget* parent)
    : QTableView(parent), Headings(headingRows), Model(new ScoreGridModel(this, rows, columns))
{
    // The factory serves the whole process, so a static installs it once however many grids are
    // made.
    static const bool installed = [] {
        QAccessible::installFactory(GridAccessibleFor);
        return true;
    }();
    (void)installed;
    setModel(Model);
    setItemDelegate(new ScoreGridDelegate(this));
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        // Without this the style's own minimum could keep sections wider or higher than the sizes
        // FitTo works out.
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    // The proxy gets a fresh style of the application's kind because QProxyStyle takes ownership
    // of its base, and the application's own must not be handed over. setStyle takes no ownership,
    // so the grid is made the proxy's parent.
    auto* lines = new GridLineStyle(QStyleFactory::create(QApplication::style()->name()));
    lines->setParent(this);
    setStyle(lines);
    setAutoScroll(false);
    // Tab leaves the grid for the next control; the arrow keys move between cells.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    SetChoosable(false);
}

ScoreGrid::~ScoreGrid() = default;

void ScoreGrid::SetCells(Cells cells)
{
    Owner = std::move(cells);
    // Makes the next CellsChanged report every cell, even one whose text happens to be the same.
    // Nothing is repainted here, so CellsChanged should follow.
    Told = false;
}

void ScoreGrid::SetChoosable(bool choosable)
{
    // The model's flags, the selection mode and the focus policy change together: a grid that is
    // not choosable takes neither selection nor keyboard.
    Model->Choosable = choosable;
    setSelectionMode(choosable ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    setFocusPolicy(choosable ? Qt::StrongFocus : Qt::NoFocus);
}

// Sizes the sections so that the whole grid fits in the rectangle, with labelShare the label
// column's width counted in ordinary columns. It needs at least one row, as the height is divided
// by their number.
void ScoreGrid::FitTo(const QRect& design, double labelShare)
{
    const int columns = columnCount();
    const int rows = rowCount();
    const int frame = frameWidth();
    const QSize client = design.size() - QSize(2 * frame, 2 * frame);
    // With 4 columns, a share of 2 and 253 pixels inside the frame, 253 / 5 rounds down to 50, a
    // cell of 49 and its line. The label column takes the rest, 253 - 150 - 1 = 102, so no width
    // is lost.
    const int width = static_cast<int>(client.width() / (columns - 1 + labelShare)) - GridLine;
    const int labelWidth = client.width() - (columns - 1) * (width + GridLine) - GridLine;
    const int height = client.height() / rows - GridLine;
    // A section holds the cell and the grid line after it.
    setColumnWidth(0, labelWidth + GridLine);
    for (int c = 1; c < columns; ++c)
        setColumnWidth(c, width + GridLine);
    for (int r = 0; r < rows; ++r)
        setRowHeight(r, height + GridLine);
    // The height left over from the division is not shared out: 200 pixels over 9 rows give 22
    // each, and the grid ends 2 pixels short of the design.
    setGeometry(design.left(), design.top(), labelWidth + GridLine + (columns - 1) * (width + GridLine) + 2 * frame,
                rows * (height + GridLine) + 2 * frame);
}

QString ScoreGrid::CellText(int col, int row) const
{
    return Owner.Text ? Owner.Text(col, row) : QString();
}

ScoreCellStyle ScoreGrid::CellStyle(int col, int row) const
{
    // The owner decides bold, italic, highlight and hint; Fixed, LabelColumn and Current are
    // overwritten below whatever it returned.
    ScoreCellStyle style = Owner.Style ? Owner.Style(col, row) : ScoreCellStyle{};
    style.Fixed = Heading(col, row);
    style.LabelColumn = col == 0;
    if (style.Fixed)
        style.Highlight = false;
    style.Current = hasFocus() && currentIndex() == Model->index(row, col);   // a heading the keys reach too
    return style;
}

QString ScoreGrid::AccessibleName(int col, int row) const
{
    if (Heading(col, row))
        return Owner.HeadingName ? Owner.HeadingName(col, row) : CellText(col, row);
    const QString label = CellText(0, row);
    if (label.isEmpty())
        return QCoreApplication::translate("ScoreGrid", "empty");   // a row with nobody in it
    const QString text = CellText(col, row);
    // The owner's italic style is what marks a value as possible rather than entered, so changing
    // its use changes what is spoken.
    const bool possible = Owner.Style && Owner.Style(col, row).Italic;
    const QString value = text.isEmpty() ? QCoreApplication::translate("ScoreGrid", "empty") : possible ? QCoreApplication::translate("ScoreGrid", "possible %1").arg(text) : text;
    const QString column = Owner.ColumnName ? Owner.ColumnName(col) : CellText(col, 0);
    // A label "Twos", a column "Ann" and an italic "6" read "Twos, Ann: possible 6". All three go
    // into one arg call, so a percent sign and digit inside a name is not taken for a placeholder.
    return QCoreApplication::translate("ScoreGrid", "%1, %2: %3").arg(label, column, value);
}

QString ScoreGrid::AccessibleDescription(int col, int row) const
{
    if (Heading(col, row) || !Owner.Style)
        return {};
    // A cell with both marks reads "last entry, hint: score here"; one with neither gives an empty
    // text.
    const ScoreCellStyle style = Owner.Style(col, row);
    QStringList notes;
    if (style.Highlight)
        notes << QCoreApplication::translate("ScoreGrid", "last entry");
    if (style.Hint)
        notes << QCoreApplication::translate("ScoreGrid", "hint: score here");
    return notes.join(QStringLiteral(", "));
}

void ScoreGrid::CellsChanged()
{
    const int columns = columnCount();
    const int rows = rowCount();
    // One slot for each cell, row by row, matching the index worked out below. The first call
    // makes the room.
    ToldNames.resize(static_cast<size_t>(rows * columns));
    ToldDescriptions.resize(ToldNames.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const size_t at = static_cast<size_t>(r * columns + c);
            const QString name = AccessibleName(c, r);
            const QString description = AccessibleDescription(c, r);
            // Only differences are signalled, so a screen reader is not flooded with the whole
            // grid after one entry.
            if (!Told || name != ToldNames[at]) {
                ToldNames[at] = name;
                Model->Changed(c, r, Qt::AccessibleTextRole);
            }
            if (!Told || description != ToldDescriptions[at]) {
                ToldDescriptions[at] = description;
                Model->Changed(c, r, Qt::AccessibleDescriptionRole);
            }
        }
    Told = true;
    // Repaints even when no text changed, since a style such as bold is not part of the names
    // compared above.
    viewport()->update();
}

int ScoreGrid::rowCount() const
{
    return Model->rowCount({});
}

int ScoreGrid::columnCount() const
{
    return Model->columnCount({});
}

// Takes row then column, unlike CellText, CellStyle and the accessible texts.
void ScoreGrid::setCurrentCell(int row, int col)
{
    setCurrentIndex(Model->index(row, col));
}

void ScoreGrid::keyPressEvent(QKeyEvent* e)
{
    // The owner sees a key first, but only without Shift, Ctrl or the like; the keypad flag is
    // ignored, so keypad digits count as plain ones. A key it does not take goes on to the table's
    // own navigation.
    if (Owner.Key && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && Owner.Key(e->key())) {
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void ScoreGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Goes past QTableView's version to the base view's; the focus report is made below with the
    // grid's own child numbers. The whole viewport is repainted because the outline leaves one
    // cell and appears on another.
    QAbstractItemView::currentChanged(current, previous);
    viewport()->update();
    if (hasFocus())
        TellCurrentCell();
}

void ScoreGrid::TellCurrentCell()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        // Must be the same number GridAccessible::child takes, or the reader would speak another
        // cell.
        event.setChild(current.row() * columnCount() + current.column());
        QAccessible::updateAccessibility(&event);
    }
}

void ScoreGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Also goes past QTableView's version; the grid adds no report of its own here, as moving the
    // current cell already gives one.
    QAbstractItemView::selectionChanged(selected, deselected);
}

void ScoreGrid::focusInEvent(QFocusEvent* e)
{
    QTableView::focusInEvent(e);
    viewport()->update();
    // The screen reader hears of the grid getting the keyboard after this; then of the
    // cell, which it reads.
    QTimer::singleShot(0, this, [this] {
        // The focus may have moved on before the timer fires, so it is checked again.
        if (hasFocus())
            TellCurrentCell();
    });
}

void ScoreGrid::focusOutEvent(QFocusEvent* e)
{
    QTableView::focusOutEvent(e);
    // CellStyle outlines the current cell only while the grid has the focus, so the outline has to
    // be painted away.
    viewport()->update();
}
