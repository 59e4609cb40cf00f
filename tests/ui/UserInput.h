#pragma once
// What a person does to a window in the widget tests: type, paste, click, and answer
// the message box that a click opens.
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>

namespace ui_test {

// Answers the next modal message box with one of its buttons, from a timer, so the
// click that opens the box returns. Remembers what the box said. A box that never
// comes leaves Seen() false; the answerer gives up after a few seconds, and at its
// end, so it never touches a box of a later test.
class BoxAnswer {
public:
    explicit BoxAnswer(QMessageBox::StandardButton button) : S(std::make_shared<State>())
    {
        S->Button = button;
        Poll(S);
    }
    ~BoxAnswer() { S->Done = true; }
    BoxAnswer(const BoxAnswer&) = delete;
    BoxAnswer& operator=(const BoxAnswer&) = delete;

    bool Seen() const { return S->Seen; }
    QString Text() const { return S->Text; }
    QString Title() const { return S->Title; }
    QMessageBox::Icon Icon() const { return S->Icon; }

private:
    struct State {
        QMessageBox::StandardButton Button = QMessageBox::NoButton;
        bool Done = false;
        bool Seen = false;
        int Tries = 0;
        QString Text, Title;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
    };
    std::shared_ptr<State> S;
    static void Poll(std::shared_ptr<State> s)
    {
        QTimer::singleShot(10, [s] {
            if (s->Done)
                return;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                if (++s->Tries < 500)
                    Poll(s);
                return;
            }
            s->Done = s->Seen = true;
            s->Text = box->text();
            s->Title = box->windowTitle();
            s->Icon = box->icon();
            if (QAbstractButton* b = box->button(s->Button))
                QTest::mouseClick(b, Qt::LeftButton);
            else
                box->reject();
        });
    }
};

// A key as a person types it: to whatever control has the focus.
inline void Key(QWidget* window, Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window, key);
}

// Types text key by key; characters beyond ASCII arrive as a keyboard layout or an
// input method sends them, as text with no key code.
inline void Type(QWidget* w, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            const qsizetype n = (c.isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
            i += n - 1;
        }
    }
}

// Replaces the field's text by pasting from the clipboard (how a tab gets into a line edit).
inline void Paste(QLineEdit* w, const QString& text)
{
    QApplication::clipboard()->setText(text);
    w->setFocus();
    QTest::keySequence(w, QKeySequence::SelectAll);
    QTest::keySequence(w, QKeySequence::Paste);
}

// Clicks a check box or an option button on its indicator.
inline void ClickIndicator(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
}

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace ui_test
