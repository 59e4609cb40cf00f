// Computer players playing series after series by themselves in the real windows,
// after the hidden key sequence for test mode with automatic restart.
#include <QTest>

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTemporaryDir>

#include "data/PlayerRoster.h"
#include "data/SavedGameCodec.h"
#include "ui/About.h"
#include "ui/App.h"
#include "ui/Main.h"
#include "ui/NewGame.h"
#include "ui/DialogScript.h"
#include "ui/MainWindowFixture.h"

namespace {

// Passes every finished game on to the roster and keeps the sheets that were played.
struct WatchingRecorder : GameRecorder {
    GameRecorder* Next = nullptr;
    std::map<std::string, std::vector<ScoreSheet>> Played;
    void RecordGame(TPlayerData& player, int16 game) override
    {
        Played[player.Name].push_back(player.Sheets[game]);
        Next->RecordGame(player, game);
    }
};

}

using ui_test::WhenOpen;

class TestUnattended : public QObject {
    Q_OBJECT
private slots:
    void seriesAfterSeriesWithNobodyWatching()
    {
        QTemporaryDir dir;
        ui_test::ProgramFixture run;
        run.Make(dir.path() + "/");
        TQuinrolForm* w = run.Main();
        QuinrolProgram& program = run.Program();
        GameState* s = &program.State();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (const char* name : {"Ada (C)", "Bix (C)", "Cog (C)"})
            program.Roster().AddPlayer(name, true);
        WatchingRecorder watch;
        watch.Next = &program.Roster();
        s->SetRecorder(&watch);

        // Ctrl+Shift+Z, F, G, Y in the About box, as typed with both keys held.
        WhenOpen<TAboutBox>([](TAboutBox* box) {
            const Qt::KeyboardModifiers held = Qt::ControlModifier | Qt::ShiftModifier;
            QWindow* window = box->windowHandle();
            QTest::simulateEvent(window, true, Qt::Key_Control, Qt::ControlModifier, QString(), false);
            QTest::simulateEvent(window, true, Qt::Key_Shift, held, QString(), false);
            for (Qt::Key k : {Qt::Key_Z, Qt::Key_F, Qt::Key_G, Qt::Key_Y}) {
                QTest::simulateEvent(window, true, k, held, QString(), false);
                QTest::simulateEvent(window, false, k, held, QString(), false);
            }
            QTest::mouseClick(box->OKButton, Qt::LeftButton);
        });
        w->AboutItem->trigger();
        QVERIFY(program.Flags().TestMode);
        QVERIFY(program.Flags().AutoRestart);

        WhenOpen<TNewGameForm>([](TNewGameForm* d) {
            while (d->InactivePlayers->count() > 0) {
                d->InactivePlayers->setCurrentRow(0);
                QTest::mouseClick(d->AddButton, Qt::LeftButton);
            }
            while (d->NoOfGames->value() > 2)
                QTest::keyClick(d->NoOfGames, Qt::Key_Down);
            QTest::mouseClick(d->OkButton, Qt::LeftButton);
        });
        w->NewGameItem->trigger();
        QCOMPARE(s->NumberOfPlayers(), int16(3));

        // Nothing may wait for a person: no modal window opens while the series run.
        bool modalSeen = false;
        QTimer watchdog;
        connect(&watchdog, &QTimer::timeout, [&] { modalSeen |= QApplication::activeModalWidget() != nullptr; });
        watchdog.start(5);
        const int seriesWanted = 3;
        QVERIFY(QTest::qWaitFor([&] { return watch.Played["Ada (C)"].size() >= size_t(2 * seriesWanted); }, 120000));
        watchdog.stop();
        s->CancelDelayedCall();
        QVERIFY(!modalSeen);

        // The player file holds every recorded game, consistent with the sheets played.
        PlayerRoster reread(dir.filePath("Players.dat"));
        for (const auto& [name, sheets] : watch.Played) {
            const TPlayerData* p = reread.FindPlayer(name, false);
            QVERIFY(p);
            QCOMPARE(int(p->Games), int(sheets.size()));
            int32 total = 0, bonus = 0;
            int16 high = -1, low = 32767, upper = 0, quinrols = 0;
            for (const ScoreSheet& sheet : sheets) {
                for (int16 e : sheet.Entries)
                    QVERIFY(e != EmptyEntry);
                total += GameTotalNoBonus(sheet);
                bonus += sheet.QuinrolBonus;
                high = std::max(high, GameTotalNoBonus(sheet));
                low = std::min(low, GameTotal(sheet));
                upper += UpperBonus(sheet) > 0;
                quinrols += sheet.Entries[QuinrolLine] > 0;
            }
            QCOMPARE(p->TotalGameScores, total);
            QCOMPARE(p->TotalBonus, bonus);
            QCOMPARE(p->HighGameNoBonus, high);
            QCOMPARE(p->LowGame, low);
            QCOMPARE(p->UpperBonuses, upper);
            QCOMPARE(p->Quinrols, quinrols);
        }
        s->SetRecorder(&program.Roster());
        run.Close();
    }

    // A series resumed from a saved game, in a run that never showed the Start New
    // Game dialog, starts again at its end with the same players and games.
    void aLoadedSeriesRestartsWithItsPlayers()
    {
        QTemporaryDir dir;
        ui_test::ProgramFixture run;
        run.Make(dir.path() + "/");
        TQuinrolForm* w = run.Main();
        QuinrolProgram& program = run.Program();
        GameState* s = &program.State();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        program.Flags().TestMode = true;
        program.Flags().AutoRestart = true;

        // Game 2 of 2, the last turn, with the last line of each sheet to fill.
        SavedGame g;
        g.NumberOfPlayers = 2;
        g.NumberOfGames = 2;
        g.CurrentPlayer = 1;
        g.Game = 2;
        g.Turn = 13;
        for (const char* name : {"Ada (C)", "Bix (C)"}) {
            SavedPlayer p;
            p.Name = name;
            p.Computer = true;
            p.Sheets[1].Entries.fill(0);
            p.Sheets[2].Entries.fill(0);
            p.Sheets[2].Entries[Chance] = EmptyEntry;
            g.Players.push_back(p);
        }
        const QString file = dir.filePath("resume.sav");
        {
            QFile f(file);
            const QByteArray bytes = EncodeSavedGame(g);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        }
        w->AskFileName = [file](bool) { return file; };
        w->LoadSavedGameItem->trigger();
        QCOMPARE(s->NumberOfPlayers(), int16(2));

        // The series ends and the next one is played through its first game.
        bool restarted = false;
        QVERIFY(QTest::qWaitFor([&] {
            restarted |= s->Game() < 2;
            return restarted && s->Game() == 2 && s->Turn() >= 2;
        }, 30000));
        s->CancelDelayedCall();
        QCOMPARE(s->NumberOfPlayers(), int16(2));
        QCOMPARE(s->NumberOfGames(), int16(2));
        QStringList names;
        for (int i = 1; i <= s->NumberOfPlayers(); ++i)
            names << QString::fromStdString(s->Players()[i].Player->Name);
        names.sort();
        QCOMPARE(names, QStringList({"Ada (C)", "Bix (C)"}));
        QCOMPARE(program.Roster().FindPlayer("Ada (C)", false)->Games, int16(2));   // the loaded game 2, then game 1 again
        run.Close();
    }
};

int main(int argc, char** argv)
{
    TQuinrolApplication app(argc, argv);
    TestUnattended t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_unattended.moc"
