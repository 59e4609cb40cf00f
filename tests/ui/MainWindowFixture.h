#pragma once
// Opens the program's windows as the main-window tests need them: the program's own
// sounds and help, settings files of the test's own (removed first, so every test starts
// with no players and the default options), the game seeded, and the main window shown
// and active.
#include <cstdint>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/Forms.h"
#include "ui/Main.h"

namespace ui_test {

// False when the folder cannot be used or the window does not come up.
inline bool OpenMainWindow(const QTemporaryDir& dir, std::uint32_t seed)
{
    if (!dir.isValid())
        return false;
    QFile::remove(dir.filePath("Players.dat"));
    QFile::remove(dir.filePath("Options.dat"));
    CreateForms(QStringLiteral(QUINROL_RUNTIME_DIR "/"), dir.path() + "/");
    Forms().State->Seed(seed);
    TQuinrolForm* w = Forms().QuinrolForm;
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

} // namespace ui_test
