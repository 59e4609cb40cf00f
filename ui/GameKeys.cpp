#include "ui/GameKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include "ui/Guard.h"

GameKeys::GameKeys(QWidget& window, QWidget& typeAheadBox, QAction& helpTopics,
                   std::function<void(int context)> help, Commands commands)
    : Window(window), TypeAhead(typeAheadBox), HelpTopics(helpTopics), Help(std::move(help)),
      Keys(std::move(commands))
{
    qApp->installEventFilter(this);
}

GameKeys::~GameKeys()
{
    qApp->removeEventFilter(this);
}

void GameKeys::WatchMenu(QObject* menu)
{
    menu->installEventFilter(this);
}

bool GameKeys::eventFilter(QObject* watched, QEvent* event)
{
    // In an open menu F1 is the help of the highlighted item, not the shortcut of
    // Help Topics: the menu takes the key.
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QMenu*>(watched) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (auto* menu = qobject_cast<QMenu*>(watched); menu && key->key() == Qt::Key_F1) {
        int context = menu->property(HelpContextProperty).toInt();
        if (QAction* a = menu->activeAction(); a && a->property(HelpContextProperty).isValid())
            context = a->property(HelpContextProperty).toInt();
        menu->close();
        Help(context ? context : 20);
        return true;
    }
    // The window sees a key before its controls: only the first delivery of a key
    // (to the focused control, or to the window itself) counts, not its propagation.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != &Window)
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == &Window ? w != focus : w != &Window)
        return false;
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
        HelpTopics.trigger();   // F1 is the shortcut of Help Topics
        return true;
    }
    bool gameKey = false;
    Guarded([&] { gameKey = GameKey(key->key(), key->modifiers()); });
    return gameKey && w == &TypeAhead;
}

bool GameKeys::GameKey(int key, int modifiers)
{
    const Qt::KeyboardModifiers mods(modifiers);
    if (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (key >= Qt::Key_1 && key <= Qt::Key_5 && !(mods & Qt::KeypadModifier)) {
        Keys.Die(key - Qt::Key_1 + 1);
        return true;
    }
    QAction* command = nullptr;
    switch (key) {
    case Qt::Key_R: command = Keys.Roll; break;
    case Qt::Key_P: command = Keys.Possible; break;
    case Qt::Key_S: command = Keys.Score; break;
    case Qt::Key_U: command = Keys.Undo; break;
    case Qt::Key_H: command = Keys.Hint; break;
    case Qt::Key_D: command = Keys.SayDice; break;
    case Qt::Key_T: command = Keys.SayTotals; break;
    case Qt::Key_G: command = Keys.SayStandings; break;
    case Qt::Key_W: command = Keys.SayTurn; break;
    default: return false;
    }
    if (!command)
        return false;
    Keys.Refresh();
    command->trigger();   // a disabled action does nothing
    return true;
}
