/*
 * Wires the game state to the options, history, perfect-play table, clock and sounds, and takes
 * the wiring apart again at the end. The game gets plain pointers to parts this object owns, so
 * the destructor detaches them before the members go.
 */
#include "ui/Program.h"

#include <QDateTime>

#include "ui/Guard.h"
#include "ui/Modules.h"
#include "ui/SoundFiles.h"
#include "ui/Texts.h"

// Members are set up in the order the header declares them: DataDir before what is built from it,
// and Store before the options it loads.
QuinrolProgram::QuinrolProgram(const QString& programDir, const QString& dataDir)
    : ProgramFolder(programDir),
      DataDir(DataFolderFor(programDir, dataDir)),
      Store(OptionsFile::OptionsFilePath(DataDir)),
      CurrentOptions(Store.Load()),
      Players(PlayerRoster::PlayerFilePath(DataDir)),
      KeptPlaces(WindowPlaces::WindowPlacesPath(DataDir)),
      Table(DataDir),
      Games(DataDir),
      Sheets(TextOf)
{
    Game.SetOptions(&CurrentOptions);
    Game.SetFlags(&Hidden);
    Game.SetRecorder(&Unsaved);
    Game.SetArchive(&Games);
    // The coach's figures of a game are worked out when the table is there already.
    Games.SetTable([this] { return Table.Table(); });
    Game.SetPerfectSource(&Table);
    QObject::connect(&Table, &TCoachTable::Ready, &Table, [this] { Game.PerfectTableReady(); });
    QObject::connect(&Table, &TCoachTable::ChancesReady, &Table, [this] { Game.PerfectTableReady(); });
    // Ready also arrives when the table failed, so failure is checked here, after the game has
    // been told.
    QObject::connect(&Table, &TCoachTable::Ready, &Table, [this] {
        if (Table.Failed())
            ShowErrorBox(Table.FailureText());
    });
    UseClock(std::make_unique<TimerClock>());
    SetModuleFolder(programDir);
    UseSound(std::make_unique<SoundFiles>(programDir));
    Game.Seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
}

QString QuinrolProgram::DataFolderFor(const QString& programDir, const QString& dataDir)
{
    return dataDir.isEmpty() ? programDir : dataDir;
}

QuinrolProgram::~QuinrolProgram()
{
    // The pending call is cancelled while the game still has its timer; only then are the pointers
    // cleared.
    ClockInUse->Stop();
    Game.CancelDelayedCall();
    Game.SetView(nullptr);
    Game.SetTimer(nullptr);
    Game.SetSound(nullptr);
    Game.SetPerfectSource(nullptr);
    Game.SetArchive(nullptr);
    Table.WaitForWorker();
}

void QuinrolProgram::UseClock(std::unique_ptr<GameClock> clock)
{
    // The assignment below destroys the old clock, so it is stopped first.
    if (ClockInUse)
        ClockInUse->Stop();
    ClockInUse = std::move(clock);
    ClockInUse->Fired = [this] { Guarded([&] { Game.TimerFired(); }); };
    Game.SetTimer(ClockInUse.get());
}

void QuinrolProgram::UseSound(std::unique_ptr<SoundOutput> sound)
{
    SoundInUse = std::move(sound);
    Game.SetSound(SoundInUse.get());
}

QStringList QuinrolProgram::LoadReports() const
{
    // Player file first, then options, then history; empty reports are left out.
    QStringList reports;
    for (const Message& report : {Players.LoadReport(), Store.LoadReport(), Games.OpenReport()})
        if (!report.Empty())
            reports << TextOf(report);
    return reports;
}
