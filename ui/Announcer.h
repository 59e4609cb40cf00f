#pragma once
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Sets a control's accessible name or description only when it changes: Qt tells the
// screen reader of every setting, and a flood of them makes a screen reader drop events.
void SetAccessibleNameOf(QWidget* widget, const QString& name);
void SetAccessibleDescriptionOf(QWidget* widget, const QString& description);

// Says short sentences to a screen reader as the game goes on ("Rolled 6, 6, 4, 3, 1").
// A screen reader speaks what has the focus and an object of the notification role as
// it appears, not a changed name of a control without the focus; so the words are the
// name of a small notification object of the window that appears with them. The
// sentences said in one moment (one pass of the event loop) appear together, in order,
// so that one does not cut the other off; and they wait while the keyboard moves to
// another window, which the screen reader speaks first.
class Announcer : public QObject {
    Q_OBJECT
public:
    // The notification object goes in `window`, which owns it.
    explicit Announcer(QWidget* window);

    void Say(const QString& sentence);
    // The sentences waiting for the moment to end appear now.
    void Flush();
    // Sentences are waiting for their moment.
    bool Pending() const { return !Waiting.isEmpty(); }
    // The words of the last announcement, as a screen reader reads them.
    QString Last() const { return LastWords; }
    // The object a screen reader reads the announcements from.
    QWidget* Note() const { return NoteWidget; }

signals:
    void Announced(const QString& words);

private:
    QWidget* NoteWidget;
    QStringList Waiting;
    QString LastWords;
    QTimer Moment;
    QElapsedTimer Settling;     // since the first of the sentences waiting
    QElapsedTimer FocusMoved;   // since a window of the program last got or lost the keyboard
};
