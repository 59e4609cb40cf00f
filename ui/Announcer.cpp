#include "ui/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QWindow>
#include <QAccessibleWidget>

namespace {

constexpr int FocusSettleMs = 150;
constexpr int MaxWaitMs = 1000;

// The notification object: nothing to see, a notification to a screen reader.
class AnnouncementNote : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

QAccessibleInterface* NoteAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("AnnouncementNote") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}

void SetAccessibleNameOf(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void SetAccessibleDescriptionOf(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

Announcer::Announcer(QWidget* window) : QObject(window), NoteWidget(new AnnouncementNote(window))
{
    static const bool installed = [] {
        QAccessible::installFactory(NoteAccessible);
        return true;
    }();
    (void)installed;
    NoteWidget->setGeometry(0, 0, 1, 1);
    NoteWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    NoteWidget->setFocusPolicy(Qt::NoFocus);
    NoteWidget->hide();
    Moment.setSingleShot(true);
    connect(&Moment, &QTimer::timeout, this, &Announcer::Flush);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { FocusMoved.start(); });
}

void Announcer::Say(const QString& sentence)
{
    if (sentence.isEmpty())
        return;
    if (Waiting.isEmpty())
        Settling.start();
    Waiting << sentence;
    if (!Moment.isActive())
        Moment.start(0);
}

void Announcer::Flush()
{
    Moment.stop();
    if (Waiting.isEmpty())
        return;
    // A window that gets the keyboard is spoken by the screen reader, which stops what
    // it was saying for it: words said while a dialog closes wait until a window of the
    // program has the keyboard and a moment after, up to a second.
    const qint64 sinceFocus = FocusMoved.isValid() ? FocusMoved.elapsed() : FocusSettleMs;
    if (Settling.elapsed() < MaxWaitMs && (!QApplication::activeWindow() || sinceFocus < FocusSettleMs)) {
        Moment.start(FocusSettleMs);
        return;
    }
    QString words;
    for (const QString& s : std::as_const(Waiting)) {
        if (!words.isEmpty())
            words += QLatin1Char(' ');
        words += s;
        if (!s.endsWith(QLatin1Char('.')) && !s.endsWith(QLatin1Char('!')) && !s.endsWith(QLatin1Char('?')))
            words += QLatin1Char('.');
    }
    Waiting.clear();
    LastWords = words;
    // Appearing again with the new words is what a screen reader announces.
    NoteWidget->hide();
    NoteWidget->setAccessibleName(words);
    NoteWidget->show();
    NoteWidget->lower();
    emit Announced(words);
}

#include "Announcer.moc"
