// The marks of the board that are not text (the frame of a die chosen, the hint's
// dashes on a die and on a line, the grid lines of the sheet, the ring of the die with
// the keyboard) stand out at 3:1 or more
// against what is around them, in the light and in the dark palette: measured on the
// pixels the real main window paints offscreen.
#include <QTest>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include "core/Coach.h"
#include "data/PlayerRoster.h"
#include "ui/Contrast.h"
#include "ui/Main.h"
#include "ui/NewGame.h"
#include "ui/DialogScript.h"
#include "ui/MainWindowFixture.h"
#include "ui/Palettes.h"

using ui_test::DoubleClickRow;
using ui_test::WhenOpen;

namespace {

// The most a colour among `pixels` stands out against `ground`.
double MostContrast(const QList<QColor>& pixels, const QColor& ground)
{
    double most = 1;
    for (const QColor& c : pixels)
        most = std::max(most, ContrastRatio(c, ground));
    return most;
}

// The pixels of a row of an image between two columns.
QList<QColor> Row(const QImage& image, int y, int from, int to)
{
    QList<QColor> pixels;
    for (int x = from; x < to; ++x)
        pixels << image.pixelColor(x, y);
    return pixels;
}

class TestContrast : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    ui_test::ProgramFixture Run;
    TQuinrolForm* W = nullptr;

private slots:
    void marksStandOut_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }
    void marksStandOut()
    {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        if (dark)
            QApplication::setPalette(ui_test::DarkPalette());
        const auto restore = qScopeGuard([&] {
            Run.Close();
            QApplication::setPalette(before);
        });
        QVERIFY(Run.OpenMainWindow(Dir, 7));
        W = Run.Main();
        Run.Program().Roster().AddPlayer("Ann", false);
        WhenOpen<TNewGameForm>([](TNewGameForm* d) {
            DoubleClickRow(d->InactivePlayers, 0);
            QTest::mouseClick(d->OkButton, Qt::LeftButton);
        });
        W->NewGameItem->trigger();
        GameState& game = Run.Program().State();
        QTest::mouseClick(W->RollButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return W->ScoreButton->isEnabled() && game.PendingCall() == TimedOp::None; }, 5000));
        const QPalette& pal = W->palette();

        // The frame of a die chosen to roll again, on the panel's ground.
        QTest::mouseClick(W->DicePictures[1], Qt::LeftButton);
        QVERIFY(W->Selects[1]->isVisible());
        const QImage chosen = W->Selects[1]->grab().toImage();
        const double frame = MostContrast(Row(chosen, chosen.height() / 2, 0, 6), pal.color(QPalette::Button));
        QVERIFY2(frame >= 3, qPrintable(QString("the frame of a chosen die: %1:1").arg(frame)));

        // The hint's dashes on a die and on a line of the sheet.
        HintMarks marks;
        marks.Frames[2] = true;
        marks.Line = 12;   // Chance
        W->ShowHintMarks(marks);
        const QImage hinted = W->HintFrames[2]->grab().toImage();
        const double dashes = MostContrast(Row(hinted, 1, 0, hinted.width()) + Row(hinted, 2, 0, hinted.width()),
                                           pal.color(QPalette::Button));
        QVERIFY2(dashes >= 3, qPrintable(QString("the hint's dashes on a die: %1:1").arg(dashes)));
        const QImage lower = W->LowerScores->viewport()->grab().toImage();
        const QRect chance = W->LowerScores->visualRect(W->LowerScores->model()->index(6, 1));
        const double line = MostContrast(Row(lower, chance.top() + 1, chance.left(), chance.right()),
                                         pal.color(QPalette::Base));
        QVERIFY2(line >= 3, qPrintable(QString("the hint's dashes on a line: %1:1").arg(line)));

        // The grid lines between the cells of the sheet, on the cells' ground.
        const QImage upper = W->UpperScores->viewport()->grab().toImage();
        const QRect cell = W->UpperScores->visualRect(W->UpperScores->model()->index(3, 2));
        const QColor ground = upper.pixelColor(cell.center().x(), cell.top() + 2);
        QList<QColor> lines;
        for (int y = cell.top() - 1; y <= cell.bottom() + 1; ++y)
            lines << upper.pixelColor(cell.right() + 1, y) << upper.pixelColor(cell.right(), y);
        const double grid = MostContrast(lines, ground);
        QVERIFY2(grid >= 3, qPrintable(QString("the grid lines: %1:1").arg(grid)));

        // The ring of the die with the keyboard, on the panel's ground beside it.
        W->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(W));
        W->Panels[3]->setFocus(Qt::TabFocusReason);
        QVERIFY(W->Panels[3]->hasFocus());
        const QImage focused = W->Panels[3]->grab().toImage();
        const double ring = MostContrast(Row(focused, focused.height() / 2, 0, 2),
                                         focused.pixelColor(focused.width() / 2, 3));
        QVERIFY2(ring >= 3, qPrintable(QString("the ring of the focused die: %1:1").arg(ring)));
        qInfo("%s: chosen frame %.2f:1, hint on a die %.2f:1, hint on a line %.2f:1, grid lines %.2f:1, focused die %.2f:1",
              dark ? "dark" : "light", frame, dashes, line, grid, ring);
    }

    // The ratio itself, on the figures of the guidelines.
    void contrastRatioIsTheGuidelinesOne()
    {
        QCOMPARE(qRound(ContrastRatio(Qt::white, Qt::black) * 100), 2100);
        QCOMPARE(qRound(ContrastRatio(QColor(118, 118, 118), Qt::white) * 100), 454);
        QCOMPARE(ContrastRatio(Qt::yellow, Qt::blue), ContrastRatio(Qt::blue, Qt::yellow));
        const QColor made = WithContrast(Qt::yellow, {QColor(239, 239, 239)});
        QVERIFY(ContrastRatio(made, QColor(239, 239, 239)) >= 3);
        QCOMPARE(WithContrast(Qt::black, {Qt::white}), QColor(Qt::black));   // enough already: unchanged
    }
};

} // namespace

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
