/*
 * Builds the application object and gives it its name, icon, font and message handling. The
 * constructor runs SetUpApplication, which sets the design font outright, so UseDesktopTextSize
 * takes effect only when called after it. From then on events pass through notify(), and Qt's
 * messages through the sound filter.
 */
#include "ui/App.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QLatin1StringView>

#include <cstdio>

#include "ui/Accessible.h"
#include "ui/Guard.h"
#include "ui/Scaling.h"

TQuinrolApplication::TQuinrolApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    SetUpApplication(*this);
}

bool TQuinrolApplication::notify(QObject* receiver, QEvent* event)
{
    // Only exceptions derived from std::exception stop here; the event then counts as not handled.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowErrorBox(ErrorText(e));
    }
    return false;
}

namespace {

QtMessageHandler MessagesBeforeSound = nullptr;

bool SoundDeviceMessage(const QMessageLogContext& context, const QString& text)
{
    if (context.category && QLatin1StringView(context.category).startsWith(QLatin1StringView("qt.multimedia")))
        return true;
    // The media layer reports a missing sound device and sound server as plain warnings.
    return text == QLatin1StringView("No audio device detected") ||
           text.startsWith(QLatin1StringView("PulseAudioService: "));
}

void SoundMessageFilter(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A fatal message goes on even when it comes from the sound layer, as Qt ends the program
    // after it.
    if (type != QtFatalMsg && SoundDeviceMessage(context, text))
        return;
    if (MessagesBeforeSound)
        MessagesBeforeSound(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

void QuietSoundDeviceMessages()
{
    const QtMessageHandler before = qInstallMessageHandler(SoundMessageFilter);
    // A second call gets the filter itself back; stored, it would make the filter call itself
    // without end.
    if (before != SoundMessageFilter)
        MessagesBeforeSound = before;
}

void UseDesktopTextSize(QApplication& app)
{
    // QFontInfo gives pixels even when the desktop's font is set in points, where
    // QFont::pixelSize() is -1.
    const int desktop = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).pixelSize();
    if (desktop > DesignFontPixels) {
        QFont font = app.font();
        font.setPixelSize(desktop);
        app.setFont(font);
    }
}

void SetUpApplication(QApplication& app)
{
    QuietSoundDeviceMessages();
    InstallAccessibleControls();
    app.setApplicationName(QStringLiteral("Quinrol"));
    app.setApplicationDisplayName(QString());
    app.setWindowIcon(QIcon(QStringLiteral(":/pictures/quinrol.svg")));
    // The windows are laid out in pixels for a small 11-pixel sans-serif font.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(DesignFontPixels);
    app.setFont(font);
    // Closing the last window does not end the program, so quitting has to be asked for
    // explicitly.
    app.setQuitOnLastWindowClosed(false);
}
