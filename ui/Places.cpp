#include "ui/Places.h"

#include <QByteArray>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "data/WindowPlaces.h"

namespace {

const char* const RestoredProperty = "quinrolPlaceRestored";

class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget* window, WindowPlaces& places, std::string name)
        : QObject(window), Window(window), Places(places), Name(std::move(name))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != Window)
            return false;
        if (event->type() == QEvent::Show && !Shown) {
            // Sent before the window is mapped: it appears where it is put here.
            Shown = true;
            if (const auto kept = Places.Find(Name); kept && Window->restoreGeometry(*kept))
                Window->setProperty(RestoredProperty, true);
            // Where it came up, once it has placed itself.
            QTimer::singleShot(0, this, [this] { CameUp = Window->saveGeometry(); });
        } else if (event->type() == QEvent::Hide && Shown) {
            // Nothing is written for a window that was never moved nor resized.
            const QByteArray now = Window->saveGeometry();
            if (PlaceRestored(Window) || (!CameUp.isEmpty() && now != CameUp))
                Places.Keep(Name, now);
        }
        return false;
    }

private:
    QWidget* Window;
    WindowPlaces& Places;
    std::string Name;
    bool Shown = false;
    QByteArray CameUp;
};

} // namespace

void KeepPlace(QWidget* window, WindowPlaces& places, const std::string& name)
{
    new PlaceKeeper(window, places, name);
}

bool PlaceRestored(const QWidget* window)
{
    return window->property(RestoredProperty).toBool();
}
