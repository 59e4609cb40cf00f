#include "ui/ChoiceList.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "core/Coach.h"

namespace {

const QStringList Columns = {"Choices, best first", "Expected final score", "Against the best"};
enum { ChoiceColumn, ExpectedColumn, LossColumn };

} // namespace

QTreeWidget* MakeChoiceList(QWidget* parent, const char* name, const QString& spoken)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(spoken);
    list->setColumnCount(Columns.size());
    list->setHeaderLabels(Columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QHeaderView* h = list->header();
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
    const int decimals = ExpectedDecimals(ranked);
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        auto* row = new QTreeWidgetItem(list);
        QString text = QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(ChoiceText(ranked[i], faces, sheet)));
        if (&ranked[i] == made)
            text += QStringLiteral(" (made)");
        row->setText(ChoiceColumn, text);
        row->setText(ExpectedColumn, QString::number(ranked[i].Expected, 'f', decimals));
        row->setText(LossColumn, QString::fromStdString(LossText(ranked, i)));
        for (int c : {ExpectedColumn, LossColumn})
            row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        if (&ranked[i] == made)
            for (int c = 0; c < Columns.size(); ++c) {
                QFont f = row->font(c);
                f.setBold(true);
                row->setFont(c, f);
            }
    }
}
