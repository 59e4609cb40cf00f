#pragma once
#include <memory>

#include <QString>
#include <QStringList>

#include "core/GameOptions.h"
#include "core/GameState.h"
#include "data/History.h"
#include "data/OptionsFile.h"
#include "data/PlayerRoster.h"
#include "data/WindowPlaces.h"
#include "print/Report.h"
#include "ui/CoachTable.h"
#include "ui/GameClock.h"
#include "ui/UnsavedStats.h"

// What the program holds for the whole run: its folders, the options and their file,
// the player roster, the hidden flags, the game state wired to all of them, the
// perfect-play table, the history of finished games, the page template of the score
// sheets, and the clock and the sounds the game uses. Made before any window and given to the windows, it outlives
// them all; it loads the settings files when it is made.
class QuinrolProgram {
public:
    // Both folders end in '/'; an empty dataDir keeps the settings files in programDir.
    explicit QuinrolProgram(const QString& programDir, const QString& dataDir = QString());
    // Stops the game's delayed call and waits for a table still being built before
    // anything it could reach goes.
    ~QuinrolProgram();
    QuinrolProgram(const QuinrolProgram&) = delete;
    QuinrolProgram& operator=(const QuinrolProgram&) = delete;

    // The folder of the settings files for these two folders: dataDir, or programDir
    // when dataDir is empty.
    static QString DataFolderFor(const QString& programDir, const QString& dataDir);

    // The sound effects and the help; ends in '/'.
    const QString& ProgramDir() const { return ProgramFolder; }
    // The folder of the player file, the options file and the perfect-play table.
    const QString& DataFolder() const { return DataDir; }

    GameOptions& Options() { return CurrentOptions; }
    OptionsFile& OptionsStore() { return Store; }
    PlayerRoster& Roster() { return Players; }
    // The statistics a failed write of the player file left waiting; the game's recorder.
    TUnsavedStats& UnsavedStats() { return Unsaved; }
    // Where the resizable windows were left (Windows.dat in the data folder).
    WindowPlaces& Places() { return KeptPlaces; }
    HiddenFlags& Flags() { return Hidden; }
    GameState& State() { return Game; }
    TCoachTable& Coach() { return Table; }
    GameHistory& History() { return Games; }
    TScoreReportForm& Report() { return Sheets; }

    // The clock of the game's delayed calls: a TimerClock unless another one is put in
    // (a test's manual clock). Put in while no call is pending.
    void UseClock(std::unique_ptr<GameClock> clock);
    GameClock& Clock() { return *ClockInUse; }
    // The sound effects: the wave files of the program folder unless others are put in.
    void UseSound(std::unique_ptr<SoundOutput> sound);

    // What loading the player file and the options file found wrong, if anything.
    QStringList LoadReports() const;

private:
    const QString ProgramFolder;
    const QString DataDir;
    OptionsFile Store;
    GameOptions CurrentOptions;
    PlayerRoster Players;
    TUnsavedStats Unsaved{Players};
    WindowPlaces KeptPlaces;
    HiddenFlags Hidden;
    TCoachTable Table;
    GameHistory Games;
    TScoreReportForm Sheets;
    std::unique_ptr<GameClock> ClockInUse;
    std::unique_ptr<SoundOutput> SoundInUse;
    GameState Game;
};
