// Takes the screenshot of the AppStream data from the real main window, offscreen: a
// person and a computer player in the first game of a series, the person to move after
// the first roll with the two dice to roll again chosen, the window at one and a half times its design.
//   quinrol_screenshot <program folder> <PNG file>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <functional>

#include "ui/App.h"
#include "ui/Main.h"
#include "ui/Program.h"

namespace {

// Runs the event loop until `done` holds; false after ten seconds.
bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quinrol_screenshot <program folder> <PNG file>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication(app);
    QTemporaryDir data;
    if (!data.isValid())
        return 1;
    QString programDir = QString::fromLocal8Bit(argv[1]);
    if (!programDir.endsWith(QLatin1Char('/')))
        programDir += QLatin1Char('/');
    int result = 1;
    {
        QuinrolProgram program(programDir, data.path() + QStringLiteral("/"));
        program.Flags().TestMode = true;   // the computer's turns without their pauses
        program.Options().Sound = false;
        program.State().Seed(20261225);
        program.Roster().AddPlayer("Ann", false);
        program.Roster().AddPlayer("Computer (C)", true);
        TQuinrolForm window(program);
        window.show();
        // The standings shown between the games are closed as a person would.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->accept();
        });
        closer.start(20);
        GameState& game = program.State();
        game.PrepareNewGame();
        game.StartSeries({3, {program.Roster().FindPlayer("Ann", false),
                              program.Roster().FindPlayer("Computer (C)", false)}});
        const auto annToRoll = [&] {
            return game.Game() >= 1 && game.PlayerToMove() && !game.PlayerToMove()->Computer &&
                   window.RollButton->isEnabled() && game.RollCount() == 0;
        };
        bool ready = WaitFor([&] {
            if (game.Game() == 0 && window.RollButton->isEnabled())
                window.RollButton->click();   // Ann's roll for the order of play
            return annToRoll();
        });
        if (ready) {
            window.RollButton->click();
            ready = WaitFor([&] { return window.ScoreButton->isEnabled() && game.PendingCall() == TimedOp::None; });
        }
        if (ready) {
            game.DiceClick(1);
            game.DiceClick(5);
            window.resize(window.size() - window.centralWidget()->size() + QSize(903, 630));
            WaitFor([&] { return window.centralWidget()->size() == QSize(903, 630); });
            QCoreApplication::processEvents();
            if (window.grab().save(QString::fromLocal8Bit(argv[2])))
                result = 0;
        }
        closer.stop();
        if (!ready)
            std::fprintf(stderr, "quinrol_screenshot: the game did not come to the person's roll\n");
    }
    return result;
}
