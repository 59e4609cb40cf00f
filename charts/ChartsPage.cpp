// The charts module's two entry points, looked up by name by ui/History.cpp: the page of
// the four charts of a player's history, and a history drawn on it.
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QWidget>

#include "charts/HistoryCharts.h"

extern "C" {

// The page, its four charts empty: views named TotalsChart, HistogramChart, LinesChart
// and SkillChart, each with the name a screen reader says.
Q_DECL_EXPORT QWidget* quinrol_charts_page(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto chartView = [&](const char* name, const char* title, int row, int column) {
        auto* view = new QChartView(page);
        view->setObjectName(QString::fromLatin1(name));
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(300, 200);
        const QString said = QCoreApplication::translate("THistoryForm", title);
        view->viewport()->setAccessibleName(said);
        view->setAccessibleName(said);
        grid->addWidget(view, row, column);
    };
    chartView("TotalsChart", QT_TRANSLATE_NOOP("THistoryForm", "Game totals over time"), 0, 0);
    chartView("HistogramChart", QT_TRANSLATE_NOOP("THistoryForm", "Totals scored"), 0, 1);
    chartView("LinesChart", QT_TRANSLATE_NOOP("THistoryForm", "Average of each line"), 1, 0);
    chartView("SkillChart", QT_TRANSLATE_NOOP("THistoryForm", "Points lost against perfect play over time"), 1, 1);
    return page;
}

// The charts of `history` on the page, in the palette's colours (dark or light), the lines
// named by lineLabels (lines 0..12, in the player's words); the chart of points lost only
// for a person, hidden for a computer player.
Q_DECL_EXPORT void quinrol_charts_show(QWidget* page, const PlayerHistory* history, bool dark, bool person,
                                       const QStringList* lineLabels)
{
    // The views own their charts: a new one replaces the old, which goes.
    const auto put = [page](const char* name, QChart* chart) {
        auto* view = page->findChild<QChartView*>(QString::fromLatin1(name));
        QChart* old = view->chart();
        view->setChart(chart);
        delete old;
    };
    put("TotalsChart", MakeTotalsChart(*history, dark));
    put("HistogramChart", MakeHistogramChart(*history, dark));
    put("LinesChart", MakeLinesChart(*history, dark, *lineLabels));
    if (person)
        put("SkillChart", MakeSkillChart(*history, dark));
    page->findChild<QChartView*>(QStringLiteral("SkillChart"))->setVisible(person);
}

}
