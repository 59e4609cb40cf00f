#pragma once
// The program object and its windows as the program makes them, for the widget tests
// that drive the main window: the program's own sounds and help, settings files of the
// test's own (removed first, so every test starts with no players, the default
// options, no history and no kept window places), the game seeded, and the main window
// shown and active.
#include <cstdint>
#include <memory>

#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "ui/DialogScript.h"
#include "ui/LayoutCheck.h"

#include "ui/About.h"
#include "ui/Coach.h"
#include "ui/Help.h"
#include "ui/Main.h"
#include "ui/NewGame.h"
#include "ui/Options.h"
#include "ui/Players.h"
#include "ui/Preview.h"
#include "ui/ProbTest.h"
#include "ui/Program.h"
#include "ui/Review.h"
#include "ui/Score.h"
#include "ui/Stats.h"
#include "ui/Summary.h"

namespace ui_test {

class ProgramFixture {
public:
    ~ProgramFixture() { Close(); }

    // Makes the program object over the two folders (both ending in '/'; an empty
    // dataDir keeps the settings files in programDir) and the windows on it, as the
    // program starts; the main window is not shown yet.
    void Make(const QString& programDir, const QString& dataDir = QString())
    {
        Close();
        Owned = std::make_unique<QuinrolProgram>(programDir, dataDir);
        Window = std::make_unique<TQuinrolForm>(*Owned);
    }

    // False when the folder cannot be used or the window does not come up.
    bool OpenMainWindow(const QTemporaryDir& dir, std::uint32_t seed)
    {
        if (!dir.isValid())
            return false;
        Close();
        for (const char* name : {"Players.dat", "Options.dat", "Windows.dat", "History.sqlite",
                                 "History.sqlite-wal", "History.sqlite-shm"})
            QFile::remove(dir.filePath(name));
        Make(QStringLiteral(QUINROL_RUNTIME_DIR "/"), dir.path() + "/");
        Owned->State().Seed(seed);
        Window->show();
        if (!QTest::qWaitForWindowExposed(Window.get()))
            return false;
        Window->activateWindow();
        return QTest::qWaitForWindowActive(Window.get());
    }

    // The windows go first, then the program object, as at the end of the program.
    void Close()
    {
        Window.reset();
        Owned.reset();
    }

    QuinrolProgram& Program() { return *Owned; }
    TQuinrolForm* Main() { return Window.get(); }

private:
    std::unique_ptr<QuinrolProgram> Owned;
    std::unique_ptr<TQuinrolForm> Window;
};

// Starts a series of `games` games through Game > New Game..., taking every player
// of the roster.
inline void StartThroughDialog(TQuinrolForm* window, int games)
{
    WhenOpen<TNewGameForm>([games](TNewGameForm* d) {
        while (d->InactivePlayers->count() > 0)
            DoubleClickRow(d->InactivePlayers, 0);
        while (d->NoOfGames->value() > games)
            QTest::keyClick(d->NoOfGames, Qt::Key_Down);
        QTest::mouseClick(d->OkButton, Qt::LeftButton);
    });
    window->NewGameItem->trigger();
}

// The layout faults of the board and of every dialog of the main window, each shown in
// turn at its first size, and of the other windows given.
inline QStringList EveryWindowLayoutFaults(TQuinrolForm* window, std::initializer_list<QWidget*> others = {})
{
    QStringList faults = WindowLayoutFaults(window->centralWidget());
    QList<QWidget*> windows{window->PlayersForm(), window->NewGameForm(), window->ScoreForm(),
                            window->ProbTestForm(), window->StatsForm(), window->OptionsForm(),
                            window->AboutBox(),     window->SummaryForm()};
    windows.append(QList<QWidget*>(others));
    for (QWidget* d : windows) {
        d->show();
        if (!QTest::qWaitForWindowExposed(d))
            faults << QString::fromLatin1(d->metaObject()->className()) + ": never shown";
        faults << WindowLayoutFaults(d);
        d->hide();
    }
    return faults;
}

} // namespace ui_test
