// The About box's hidden key sequences, typed through the window system as a
// keyboard sends them.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "DialogScript.h"
#include "LayoutCheck.h"
#include "core/GameState.h"
#include "ui/About.h"
#include "ui/App.h"
#include "ui/ProbTest.h"

namespace {

// Plays a script of keys at the box's window. "+S", "+C", "+A" press and hold Shift,
// Ctrl or Alt, "-S", "-C", "-A" release them; a letter is pressed and released with
// the modifiers held; "^K" is K pressed as a chord of its own (Ctrl and Shift pressed
// for it and released after it); "reopen" closes the box with its OK button and
// opens it again.
//
// A window system hands over the modifiers held before a key, which Qt turns into the
// state after it for a modifier key of its own (pressing Ctrl reads as Ctrl held).
// With ownModifier the script sends the other convention, the state after the key,
// in case a platform does so.
class Keyboard {
public:
    Keyboard(TAboutBox& box, bool ownModifier, bool focusOnBox)
        : Box(box), OwnModifier(ownModifier), FocusOnBox(focusOnBox) {}

    bool Open()
    {
        Box.show();
        if (!QTest::qWaitForWindowActive(&Box))
            return false;
        if (FocusOnBox)
            Box.OKButton->clearFocus();
        return Box.OKButton->hasFocus() != FocusOnBox;
    }

    bool Play(const QString& script)
    {
        for (const QString& token : script.split(' ', Qt::SkipEmptyParts)) {
            if (token == "reopen") {
                QTest::mouseClick(Box.OKButton, Qt::LeftButton);
                if (Box.isVisible() || !Open())
                    return false;
            } else if (token.size() == 2 && (token[0] == '+' || token[0] == '-')) {
                const auto [key, mod] = Modifier(token[1]);
                const bool press = token[0] == '+';
                Qt::KeyboardModifiers reported = Held;
                if (press && OwnModifier)
                    reported |= mod;
                QTest::simulateEvent(Box.windowHandle(), press, key, reported, QString(), false);
                Held = press ? (Held | mod) : (Held & ~mod);
            } else if (token.startsWith('^')) {
                QTest::keyClick(Box.windowHandle(), Letter(token[1]), Qt::ControlModifier | Qt::ShiftModifier);
            } else {
                const Qt::Key key = Letter(token[0]);
                QTest::simulateEvent(Box.windowHandle(), true, key, Held, QString(), false);
                QTest::simulateEvent(Box.windowHandle(), false, key, Held, QString(), false);
            }
        }
        return true;
    }

private:
    static Qt::Key Letter(QChar c) { return static_cast<Qt::Key>(Qt::Key_A + (c.toLatin1() - 'A')); }
    static std::pair<Qt::Key, Qt::KeyboardModifier> Modifier(QChar c)
    {
        if (c == 'S')
            return {Qt::Key_Shift, Qt::ShiftModifier};
        if (c == 'C')
            return {Qt::Key_Control, Qt::ControlModifier};
        return {Qt::Key_Alt, Qt::AltModifier};
    }

    TAboutBox& Box;
    bool OwnModifier;
    bool FocusOnBox;
    Qt::KeyboardModifiers Held;
};

QString Progress(const TAboutBox& box)
{
    QStringList counts;
    for (int16 n : box.SequenceProgress())
        counts << QString::number(n);
    return counts.join(' ');
}

} // namespace

using namespace ui_test;

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    void sequences_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<bool>("autoRestart");
        QTest::addColumn<bool>("probabilities");
        QTest::addColumn<QString>("progress");   // of K V J D, W Q H X, Z F G Y, J X P L

        QTest::newRow("KVJD opens the Probabilities window") << "+S +C K V J D" << false << false << true << "0 0 0 0";
        QTest::newRow("KVJD while it is open") << "+S +C K V J D K V J D" << false << false << true << "0 0 0 0";
        QTest::newRow("WQHX: test mode") << "+S +C W Q H X" << true << false << false << "0 0 0 0";
        QTest::newRow("ZFGY: both flags") << "+S +C Z F G Y" << true << true << false << "0 0 0 0";
        QTest::newRow("JXPL after ZFGY: both off") << "+S +C Z F G Y J X P L" << false << false << false << "0 0 0 0";
        QTest::newRow("WQHX after ZFGY: restart off") << "+S +C Z F G Y W Q H X" << true << false << false << "0 0 0 0";
        QTest::newRow("Ctrl held before Shift") << "+C +S W Q H X" << true << false << false << "0 0 0 0";
        QTest::newRow("Alt held as well") << "+S +C +A W Q H X" << true << false << false << "0 0 0 0";
        QTest::newRow("W W Q H X does not complete") << "+S +C W W Q H X" << false << false << false << "0 0 0 0";
        QTest::newRow("W W Q H X then W Q H X") << "+S +C W W Q H X W Q H X" << true << false << false << "0 0 0 0";
        QTest::newRow("another sequence's key midway") << "+S +C K V W Q H X" << true << false << false << "0 0 0 0";
        QTest::newRow("one key advances two sequences") << "+S +C Z F G Y K V J X P L" << false << false << false << "0 0 0 0";
        QTest::newRow("keys with Shift only are ignored") << "+S +C W Q -C H X" << false << false << false << "0 2 0 0";
        QTest::newRow("keys without modifiers are ignored") << "+S +C W Q -C -S H X" << false << false << false << "0 2 0 0";
        QTest::newRow("the first modifier alone is ignored") << "+S +C K V J -C -S +S D" << false << false << false << "3 0 0 1";
        QTest::newRow("the second modifier is a wrong key") << "+S +C W Q H -C +C X" << false << false << false << "0 0 0 0";
        QTest::newRow("Alt pressed midway is a wrong key") << "+S +C W Q +A H X" << false << false << false << "0 0 0 0";
        QTest::newRow("modifiers pressed anew for every key") << "^W ^Q ^H ^X" << false << false << false << "0 0 0 0";
        QTest::newRow("reopening starts over") << "+S +C W Q H reopen X" << false << false << false << "0 0 0 0";
        QTest::newRow("the flags survive reopening") << "+S +C Z F G Y reopen" << true << true << false << "0 0 0 0";
    }

    void sequences()
    {
        QFETCH(QString, script);
        QFETCH(bool, testMode);
        QFETCH(bool, autoRestart);
        QFETCH(bool, probabilities);
        QFETCH(QString, progress);

        for (const bool ownModifier : {false, true}) {
            for (const bool focusOnBox : {false, true}) {
                const QString run = QString("own modifier %1, focus on %2")
                                        .arg(ownModifier).arg(focusOnBox ? "box" : "OK button");
                GameState state;
                TProbTestForm prob(state);
                HiddenFlags flags;
                TAboutBox box(flags, &prob);
                Keyboard keys(box, ownModifier, focusOnBox);
                QVERIFY2(keys.Open(), qPrintable(run));
                QVERIFY2(keys.Play(script), qPrintable(run));
                QVERIFY2(flags.TestMode == testMode, qPrintable(run));
                QVERIFY2(flags.AutoRestart == autoRestart, qPrintable(run));
                QVERIFY2(Progress(box) == progress, qPrintable(run + ": progress " + Progress(box)));
                // The Probabilities window stays open when the box closes.
                QTest::mouseClick(box.OKButton, Qt::LeftButton);
                QVERIFY2(!box.isVisible(), qPrintable(run));
                QVERIFY2(prob.isVisible() == probabilities, qPrintable(run));
            }
        }
    }

    // The box is modal, and a modal window blocks the others: the Probabilities window
    // it opened could not even be closed until the box was. It can be used at once,
    // and it outlives the box.
    void probabilitiesWindowIsUsableWhileTheBoxIsOpen()
    {
        QWidget main;
        GameState state;
        QPointer<TProbTestForm> prob = new TProbTestForm(state, &main);
        HiddenFlags flags;
        bool closedByItsButton = false;
        {
            TAboutBox box(flags, prob, &main);
            ExecWith(&box, [&] {
                QWindow* window = box.windowHandle();
                auto typeKvjd = [&] {
                    for (Qt::Key key : {Qt::Key_K, Qt::Key_V, Qt::Key_J, Qt::Key_D}) {
                        QTest::simulateEvent(window, true, key, Qt::ControlModifier | Qt::ShiftModifier, QString(), false);
                        QTest::simulateEvent(window, false, key, Qt::ControlModifier | Qt::ShiftModifier, QString(), false);
                    }
                };
                typeKvjd();
                QVERIFY(QTest::qWaitForWindowExposed(prob));
                // Through the window system, which drops a click on a blocked window.
                QTest::mouseClick(prob->windowHandle(), Qt::LeftButton, {},
                                  prob->CloseButton->geometry().center());
                closedByItsButton = !prob->isVisible();
                box.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&box));
                typeKvjd();
                QVERIFY(prob->isVisible());
                QTest::mouseClick(window, Qt::LeftButton, {}, box.OKButton->geometry().center());
            });
            QVERIFY(!box.isVisible());
            QVERIFY(prob && prob->isVisible());
        }
        QVERIFY(closedByItsButton);
        QVERIFY(prob && prob->isVisible());
    }

    void layout()
    {
        HiddenFlags flags;
        TAboutBox box(flags, nullptr);
        QCOMPARE(box.windowTitle(), QString("About"));
        QCOMPARE(box.ProductName->text(), QString("Quinrol"));
        QCOMPARE(box.BitsLabel->text(), QString("(16-bit)"));
        // "(16-bit)" follows the name on its line; nothing in the box is cut off or covered.
        QCOMPARE(box.BitsLabel->y(), box.ProductName->y());
        QVERIFY(box.BitsLabel->x() > SeenRect(box.ProductName).right());
        VERIFY_LAID_OUT(&box);
        VERIFY_LAID_OUT(box.Panel);
        QCOMPARE(box.Version->text(), QString("Version 1.16"));
        QVERIFY(!box.ProgramIcon->pixmap().isNull());
        QVERIFY(!box.Flags().TestMode);
        QVERIFY(!box.Flags().AutoRestart);
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
