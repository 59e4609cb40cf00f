// The program's start-up as main() does it, over the program folder beside this
// executable and the data folder given (as a player's, kept from one start to the next),
// ending as soon as the main window has been painted. Run by quinrol-bench-startup,
// which compares it with a bare window.
//   quinrol-bench-startup-program <data folder>
#include <QCoreApplication>

#include "ui/App.h"
#include "ui/Main.h"
#include "ui/Startup.h"

#include "QuitWhenPainted.h"

int main(int argc, char* argv[])
{
    TQuinrolApplication app(argc, argv);
    UseDesktopTextSize(app);
    if (argc != 2)
        return 2;
    const QString programDir = QCoreApplication::applicationDirPath() + QStringLiteral("/");
    const QString data = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/");
    const std::unique_ptr<RunningProgram> program = StartProgram(programDir, data);
    if (!program)
        return 1;
    QuitWhenPainted quit;
    program->MainWindow->installEventFilter(&quit);
    return app.exec();
}
