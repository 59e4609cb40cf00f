// The Probabilities window mirrors the game's last ratings.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/GameState.h"
#include "ui/App.h"
#include "ui/ProbTest.h"

class TestProbTest : public QObject {
    Q_OBJECT

    static QStringList Shown(const TProbTestForm& form)
    {
        QStringList texts;
        for (const QLabel* label : form.ProbLabels)
            texts << label->text();
        return texts;
    }

private slots:
    void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    void showsTheRatingsOfTheLastRoll()
    {
        GameState state;
        TProbTestForm form(state);
        QCOMPARE(Shown(form), QStringList(12, QString()));

        // Ratings written while the window is hidden are there when it opens.
        for (int line = 0; line < 12; ++line)
            state.ShowRating(line, line == 0 ? 1.01 : line == 5 ? -0.06451 : line / 100.0);
        form.RefreshRatings();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList expected = Shown(form);
        QCOMPARE(expected.first(), QString("1.0100"));
        QCOMPARE(expected[5], QString("-0.0645"));
        QCOMPARE(expected[11], QString("0.1100"));
        QCOMPARE(form.QuinrolLabel, form.ProbLabels[11]);

        // Opening the window again shows what it was last given, not fresh ratings.
        QTest::mouseClick(form.CloseButton, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        state.ShowRating(11, 1.0);
        form.show();
        QCOMPARE(Shown(form), expected);

        // While open, each new set of ratings replaces the texts.
        form.RefreshRatings();
        QCOMPARE(form.QuinrolLabel->text(), QString("1.0000"));
        QCOMPARE(form.AcesLabel->text(), QString("1.0100"));
    }
};

QTEST_MAIN(TestProbTest)
#include "tst_probtest.moc"
