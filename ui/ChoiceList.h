#pragma once
#include <vector>

#include <QString>
#include <QStringList>

#include "core/PerfectPlay.h"
#include "core/Rules.h"

class QTreeWidget;
class QWidget;

// A list of rows with the given column headings, named `name` and read as `spoken`,
// without the tree's decoration and with rows of one height.
QTreeWidget* MakeTreeList(QWidget* parent, const char* name, const QString& spoken, const QStringList& headings);
// The list of every choice of a situation, best first, as the Coach window and the
// review show it: the choice in words, its expected final score and what it loses
// against the best ("best", "-0.18", "tie"). It scrolls; it takes no focus of its own.
QTreeWidget* MakeChoiceList(QWidget* parent, const char* name, const QString& spoken);
// Fills the list with `ranked` (from RankChoices for `faces` on `sheet`); the entry
// `made` of ranked (or none) is marked as the choice that was made.
void ShowChoices(QTreeWidget* list, const std::vector<PerfectChoice>& ranked, const DiceFaces& faces,
                 const ScoreSheet& sheet, const PerfectChoice* made = nullptr);
// Widens the window that holds the list, as far as the screen allows, until every
// shown column of the list reads whole; it never narrows the window.
void WidenForChoices(QWidget* window, const QTreeWidget* list);
