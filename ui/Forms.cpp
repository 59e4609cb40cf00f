/*
 * Builds the program's windows and the objects they share into one static struct, joins them to
 * the game state and takes them down again. The folders and the main window come first because
 * later constructors are given them; the state gets its options, flags, roster and table once
 * their owners have been created. DestroyForms ends by setting every pointer back to null, which
 * ShowHelp tests before it uses the help window.
 */
#include "ui/Forms.h"

#include "data/PlayerRoster.h"
#include "print/Report.h"
#include "ui/About.h"
#include "ui/Coach.h"
#include "ui/CoachTable.h"
#include "ui/Help.h"
#include "ui/Main.h"
#include "ui/NewGame.h"
#include "ui/Options.h"
#include "ui/Players.h"
#include "ui/Preview.h"
#include "ui/ProbTest.h"
#include "ui/Review.h"
#include "ui/Score.h"
#include "ui/SoundFiles.h"
#include "ui/Stats.h"
#include "ui/Summary.h"

QuinrolForms& Forms()
{
    static QuinrolForms forms;
    return forms;
}

QString DataFolder()
{
    return Forms().DataDir.isEmpty() ? Forms().ProgramDir : Forms().DataDir;
}

void CreateForms(const QString& programDir, const QString& dataDir)
{
    QuinrolForms& f = Forms();
    f.ProgramDir = programDir;
    f.DataDir = dataDir;
    f.QuinrolForm = new TQuinrolForm;
    f.State = &f.QuinrolForm->State();
    f.QuinrolForm->UseSound(std::make_unique<SoundFiles>(programDir));
    QWidget* main = f.QuinrolForm;
    f.PlayersForm = new TPlayersForm(main);
    f.NewGameForm = new TNewGameForm(main);
    f.ScoreForm = new TScoreForm(main);
    f.SummaryForm = new TSummaryForm(main);
    // Created without a parent, so the main window's end does not take it along and DestroyForms
    // deletes it itself.
    f.ScoreReportForm = new TScoreReportForm;
    f.PreviewForm = new TPreviewForm(main);
    f.ProbTestForm = new TProbTestForm(main);
    f.StatsForm = new TStatsForm(main);
    f.OptionsForm = new TOptionsForm(main);
    f.AboutBox = new TAboutBox(main);
    f.HelpForm = new THelpForm(main);
    f.Coach = new TCoachTable(DataFolder(), main);
    f.CoachForm = new TCoachForm(main);
    f.ReviewForm = new TReviewForm(main);
    QObject::connect(f.Coach, &TCoachTable::Ready, f.CoachForm, &TCoachForm::TableReady);
    QObject::connect(f.Coach, &TCoachTable::Ready, f.ReviewForm, &TReviewForm::TableReady);

    GameState& s = *f.State;
    s.SetOptions(f.Options);
    s.SetFlags(f.Flags);
    s.SetRecorder(f.Roster);
    s.SetPerfectSource(f.Coach);
    // With the main window as context, the connection ends when that window does.
    QObject::connect(f.Coach, &TCoachTable::Ready, main, [] {
        if (Forms().State)
            Forms().State->PerfectTableReady();
    });
}

void DestroyForms()
{
    QuinrolForms& f = Forms();
    if (f.State) {
        // The state is cut loose while everything still stands, so that during the deletes below
        // it holds no pending call and no pointer to a view or table being taken down.
        f.State->CancelDelayedCall();
        f.State->SetView(nullptr);
        f.State->SetPerfectSource(nullptr);
    }
    delete f.ScoreReportForm;
    delete f.QuinrolForm;   // the other windows are its children
    f = QuinrolForms{};
}

void ShowHelp(int context)
{
    if (Forms().HelpForm)
        Forms().HelpForm->ShowContext(context);
}
