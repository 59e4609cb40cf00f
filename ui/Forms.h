#pragma once
#include <QString>

#include "core/GameOptions.h"
#include "core/GameState.h"

class PlayerRoster;
class TQuinrolForm;
class TPlayersForm;
class TNewGameForm;
class TScoreForm;
class TSummaryForm;
class TScoreReportForm;
class TPreviewForm;
class TProbTestForm;
class TStatsForm;
class TOptionsForm;
class TAboutBox;
class THelpForm;
class TCoachTable;
class TCoachForm;
class TReviewForm;

// The program's windows, all created once at start-up in this order and kept to the
// end, and the objects they share. Like the windows themselves these are globals of
// the program; tests create them the same way.
struct QuinrolForms {
    QString ProgramDir;                 // sounds and help; ends in '/'
    QString DataDir;                    // Players.dat and Options.dat; empty = ProgramDir
    TQuinrolForm* QuinrolForm = nullptr;        // owns the GameState
    TPlayersForm* PlayersForm = nullptr;        // loads Players.dat into the roster
    TNewGameForm* NewGameForm = nullptr;
    TScoreForm* ScoreForm = nullptr;
    TSummaryForm* SummaryForm = nullptr;
    TScoreReportForm* ScoreReportForm = nullptr;
    TPreviewForm* PreviewForm = nullptr;
    TProbTestForm* ProbTestForm = nullptr;
    TStatsForm* StatsForm = nullptr;
    TOptionsForm* OptionsForm = nullptr;        // loads Options.dat, owns GameOptions
    TAboutBox* AboutBox = nullptr;              // holds the hidden flags
    THelpForm* HelpForm = nullptr;
    TCoachTable* Coach = nullptr;               // the perfect-play table; child of QuinrolForm
    TCoachForm* CoachForm = nullptr;            // the hint
    TReviewForm* ReviewForm = nullptr;          // the review of a game

    PlayerRoster* Roster = nullptr;             // owned by PlayersForm
    GameState* State = nullptr;                 // owned by QuinrolForm
    GameOptions* Options = nullptr;             // owned by OptionsForm
    HiddenFlags* Flags = nullptr;               // owned by AboutBox
};

QuinrolForms& Forms();

// The folder of the player file and the options file, ending in '/'.
QString DataFolder();

// Creates the eleven windows in order (and the help window). Both folders end in
// '/'; an empty dataDir keeps the settings files in programDir.
void CreateForms(const QString& programDir, const QString& dataDir = QString());
void DestroyForms();

// Opens the help window at a context number (1 = contents).
void ShowHelp(int context);
