#include "ui/App.h"

#include <QFont>
#include <QIcon>

#include "ui/Guard.h"

TQuinrolApplication::TQuinrolApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    SetUpApplication(*this);
}

bool TQuinrolApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowErrorBox(QString::fromUtf8(e.what()));
    }
    return false;
}

void SetUpApplication(QApplication& app)
{
    app.setApplicationName(QStringLiteral("Quinrol"));
    app.setApplicationDisplayName(QString());
    app.setWindowIcon(QIcon(QStringLiteral(":/pictures/quinrol.svg")));
    // The windows are laid out in pixels for a small 11-pixel sans-serif font.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    app.setFont(font);
    app.setQuitOnLastWindowClosed(false);
}
