// Built into every widget test: a message box that nobody answers (an error box a test
// did not expect, a question it did not wait for) fails the test in which it opened,
// naming its text, and is closed, instead of holding the test in its exec() until the
// test's time runs out. Boxes a test expects are answered within milliseconds
// (BoxAnswer, or a test's own timer), long before this looks at them.
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

constexpr int AnswerTime = 1500;   // ms a box may stay open before it counts as unanswered

class UnansweredBoxWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                QTimer::singleShot(AnswerTime, box, [box = QPointer<QMessageBox>(box)] {
                    if (!box || !box->isVisible())
                        return;
                    const QByteArray what =
                        ("A message box was left unanswered: \"" + box->text() + "\" (" + box->windowTitle() + ")")
                            .toUtf8();
                    box->reject();
                    QTest::qFail(what.constData(), __FILE__, __LINE__);
                });
            }
        return QObject::eventFilter(watched, event);
    }
};

void WatchForUnansweredBoxes()
{
    qApp->installEventFilter(new UnansweredBoxWatch(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForUnansweredBoxes)
