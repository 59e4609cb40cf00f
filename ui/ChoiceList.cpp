/*
 * Builds the list of ranked choices, fills it and fits its window to it. MakeChoiceList sets up
 * the columns on a list from MakeTreeList, and ShowChoices replaces its rows. WidenForChoices
 * measures the rows it finds, so it belongs after the filling.
 */
#include "ui/ChoiceList.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include "core/Coach.h"
#include "ui/Texts.h"

namespace {

// Only marked for translation here; MakeChoiceList looks the words up when it makes a list.
const char* const Columns[] = {QT_TRANSLATE_NOOP("ChoiceList", "Choices, best first"),
                               QT_TRANSLATE_NOOP("ChoiceList", "Expected final score"),
                               QT_TRANSLATE_NOOP("ChoiceList", "Against the best")};
constexpr int ColumnCount = static_cast<int>(std::size(Columns));
// Positions in Columns: both must keep the same order.
enum { ChoiceColumn, ExpectedColumn, LossColumn };

} // namespace

QTreeWidget* MakeTreeList(QWidget* parent, const char* name, const QString& spoken, const QStringList& headings)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(spoken);
    list->setColumnCount(static_cast<int>(headings.size()));
    list->setHeaderLabels(headings);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    return list;
}

QTreeWidget* MakeChoiceList(QWidget* parent, const char* name, const QString& spoken)
{
    QStringList labels;
    for (const char* column : Columns)
        labels << QCoreApplication::translate("ChoiceList", column);
    QTreeWidget* list = MakeTreeList(parent, name, spoken, labels);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    // A bar that is always there keeps the columns' room the same for short and long lists, and
    // WidenForChoices counts it in.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QHeaderView* h = list->header();
    // Spare width would otherwise go to the last column; the choice's words take it instead.
    h->setStretchLastSection(false);
    h->setSectionResizeMode(ChoiceColumn, QHeaderView::Stretch);
    h->setSectionResizeMode(ExpectedColumn, QHeaderView::ResizeToContents);
    h->setSectionResizeMode(LossColumn, QHeaderView::ResizeToContents);
    return list;
}

void ShowChoices(QTreeWidget* list, const std::vector<PerfectChoice>& ranked, const DiceFaces& faces,
                 const ScoreSheet& sheet, const PerfectChoice* made)
{
    list->clear();
    // One number of decimals, taken from the whole ranking, serves every row.
    const int decimals = ExpectedDecimals(ranked);
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        auto* row = new QTreeWidgetItem(list);
        QString text = QCoreApplication::translate("ChoiceList", "%1. %2")
                           .arg(i + 1)
                           .arg(TextOf(ChoiceText(ranked[i], faces, sheet)));
        // The choice made is known by its address, so `made` must point into `ranked` itself: an
        // equal copy marks nothing, and null matches no row.
        if (&ranked[i] == made)
            text = QCoreApplication::translate("ChoiceList", "%1 (made)").arg(text);
        row->setText(ChoiceColumn, text);
        row->setText(ExpectedColumn, DecimalText(ranked[i].Expected, decimals));
        row->setText(LossColumn, TextOf(LossText(ranked, i)));
        for (int c : {ExpectedColumn, LossColumn})
            row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        if (&ranked[i] == made)
            for (int c = 0; c < ColumnCount; ++c) {
                QFont f = row->font(c);
                f.setBold(true);
                row->setFont(c, f);
            }
    }
}

void WidenForChoices(QWidget* window, const QTreeWidget* list)
{
    if (window->layout())
        window->layout()->activate();   // the list's place in the window as it will show
    // A cell's text stands between the margins the style gives an item's text.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QHeaderView* h = list->header();
    int need = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < list->columnCount(); ++c) {
        if (list->isColumnHidden(c))
            continue;
        // Starting from the heading's width keeps the headings whole even when the list is empty.
        int column = h->sectionSizeHint(c);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            column = std::max(column, list->fontMetrics().horizontalAdvance(list->topLevelItem(i)->text(c)) + 2 * margin);
        need += column;
    }
    // What surrounds the list keeps its width: with need 420, a window of 400 and a list of 384,
    // the 16 pixels around it make 436.
    int width = need + window->width() - list->width();
    if (const QScreen* screen = window->screen())
        width = std::min(width, screen->availableGeometry().width());
    // A window already wide enough, or wider than the screen's free area, keeps its size.
    if (window->width() < width)
        window->resize(width, window->height());
}
