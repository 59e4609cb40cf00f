#include "ui/Coach.h"

#include <algorithm>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/ChoiceList.h"
#include "core/WinPlay.h"
#include "ui/CoachTable.h"
#include "ui/Announcer.h"
#include "ui/GameSpeech.h"
#include "ui/Main.h"
#include "ui/Scaling.h"
#include "ui/Texts.h"
#include "ui/Window.h"

namespace {

constexpr int HelpContext = 28;
// Against others the list has a column more: each choice's chance to win.
constexpr int ChanceColumn = 3;

} // namespace

TCoachForm::TCoachForm(GameState& state, TCoachTable& table, TQuinrolForm& board, HelpLink help)
    : QDialog(&board), State(state), Perfect(table), Board(board)
{
    setObjectName("CoachForm");
    setWindowTitle(tr("Coach"));
    SetDialogBorder(this);
    setModal(false);
    // The player goes on playing in the main window: the keys stay there.
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    Heading = new QLabel(this);
    Heading->setObjectName("Heading");
    QFont bold;   // bold alone: the size follows the window's
    bold.setBold(true);
    Heading->setFont(bold);
    Advice = new QLabel(this);
    Advice->setObjectName("Advice");
    Advice->setWordWrap(true);
    BestChoices = MakeChoiceList(this, "BestChoices", tr("Every choice, best first"));
    BestChoices->setColumnCount(ChanceColumn + 1);
    BestChoices->headerItem()->setText(ChanceColumn, tr("Chance to win"));
    BestChoices->header()->setSectionResizeMode(ChanceColumn, QHeaderView::ResizeToContents);
    BestChoices->setColumnHidden(ChanceColumn, true);
    ShowRows(BestChoices, 6);   // at least six choices in view
    BestChoices->setMaximumHeight(QWIDGETSIZE_MAX);
    Note = new QLabel(this);
    Note->setObjectName("Note");
    Note->setWordWrap(true);
    // Room for the longest note, at the font of the moment.
    const auto fitNote = [this] { Note->setMinimumHeight(5 * Note->fontMetrics().lineSpacing()); };
    fitNote();
    Meaning = new QLabel(tr("Perfect play here means the highest average final score, not the best chance to beat "
                            "the other players."),
                         this);
    Meaning->setObjectName("Meaning");
    Meaning->setWordWrap(true);
    Chances = new QLabel(this);
    Chances->setObjectName("Chances");
    Chances->setWordWrap(true);
    Chances->hide();
    layout->addWidget(Heading);
    layout->addWidget(Advice);
    layout->addWidget(BestChoices, 1);
    layout->addWidget(Chances);
    layout->addWidget(Note);
    layout->addWidget(Meaning);
    CloseButton = AddCloseButtonRow(this, layout);
    // The list of choices takes what the window grows by; made larger, its text grows
    // with it. Never smaller than its texts need at its width, at any font.
    TextGrowsWithWindow(this, QSize(400, 400), LeastSize::Design, fitNote);

    AddHelpKey(this, HelpContext, std::move(help));
    connect(&Perfect, &TCoachTable::Ready, this, &TCoachForm::TableReady);
    connect(&Perfect, &TCoachTable::ChoicesReady, this, [this] {
        if (ChancesPending && Perfect.Table())
            ShowChances();
    });
    connect(&Perfect, &TCoachTable::StandingsReady, this, [this] {
        if (StandingsPending && Perfect.Table())
            ShowChances();
    });
}

void TCoachForm::AskHint()
{
    if (!State.CanHint())
        return;
    Asked = SituationOf(State);
    const TPlayerData* player = State.PlayerToMove();
    Heading->setText(tr("%1: turn %2, roll %3, dice %4")
                         .arg(QString::fromStdString(player ? player->Name : std::string()))
                         .arg(State.Turn())
                         .arg(State.RollCount())
                         .arg(QString::fromStdString(DiceText(Asked.Faces))));
    const PerfectTable* table = Perfect.Request();
    if (table) {
        Finish(*table);
    } else if (Perfect.Failed()) {
        ShowFailure();
    } else {
        Pending = true;
        Advice->setText(tr("The coach is still working out perfect play... The hint follows in a moment."));
        BestChoices->clear();
        Note->clear();
    }
    ShowBeside();
}

void TCoachForm::TableReady()
{
    if (Pending && Perfect.Failed())
        ShowFailure();
    if (!Pending || !Perfect.Table())
        return;
    Finish(*Perfect.Table());
}

void TCoachForm::ShowFailure()
{
    Pending = false;
    Advice->setText(tr("%1. No hint can be given.").arg(Perfect.FailureText()));
    Board.Speech().Say(Advice->text());
    BestChoices->clear();
    Note->clear();
}

void TCoachForm::MarksGone()
{
    if (!Pending)
        Note->setText(tr("The game has moved on since this hint. Press H for a hint on the dice now on the table."));
}

void TCoachForm::Finish(const PerfectTable& table)
{
    Pending = false;
    BestChoices->clear();
    Note->clear();
    Chances->clear();
    Ranked.clear();
    const ScoreSheet* sheet = State.CurrentSheet();
    if (!sheet || !State.CanHint() || SituationOf(State) != Asked) {
        Advice->setText(
            tr("The dice have changed since you asked. Ask again (H) for a hint on the dice now on the table."));
        Board.Speech().Say(Advice->text());
        return;
    }
    const std::vector<PerfectChoice> ranked = RankChoices(table, *sheet, State.RollCount(), Asked.Faces);
    if (ranked.empty()) {
        Advice->setText(tr("The coach cannot judge this sheet."));
        Board.Speech().Say(Advice->text());
        return;
    }
    const PerfectChoice& best = ranked.front();
    Advice->setText(tr("Perfect play: %1.").arg(TextOf(ChoiceText(best, Asked.Faces, *sheet))));
    ShowChoices(BestChoices, ranked, Asked.Faces, *sheet);
    QString marks;
    if (best.Score)
        marks = tr("The line to enter is outlined with blue dashes on the score sheet.");
    else if (Asked.ReRollMode)
        marks = tr("The dice framed with blue dashes are the dice to roll again, as a selection frame shows them with "
                   "Select Dice To: Re-Roll.");
    else
        marks = tr("The dice framed with blue dashes are the dice to keep, as a selection frame shows them with "
                   "Select Dice To: Keep.");
    Note->setText(tr("%1 Expected final score: the Grand Total the game reaches on average after that choice, with "
                     "perfect play to the end; beside it, the points a choice loses against the best.")
                      .arg(marks));
    Board.ShowHintMarks(MarksOf(best, Asked.ReRollMode));
    Board.Speech().Say(GameSpeech::HintWords(ranked, Asked.Faces, *sheet));
    Ranked = ranked;
    ShowChances();
}

QString TCoachForm::WithChoiceNote(const QString& players) const
{
    return tr("%1 Chance to win of a choice: with the best play to win after it over the last three turns, "
              "with perfect play before them.")
        .arg(players);
}

void TCoachForm::ShowChances()
{
    // Against others only: each choice's chance to win, and each player's as it stands.
    ChancesPending = false;
    StandingsPending = false;
    const bool against = State.NumberOfPlayers() >= 2;
    BestChoices->setColumnHidden(ChanceColumn, !against);
    Chances->setVisible(against);
    // Every choice reads whole: the window widens for the longest, and for the column
    // of the chances when it shows.
    WidenForChoices(this, BestChoices);
    const ScoreSheet* sheet = State.CurrentSheet();
    if (!against || !sheet || Ranked.empty() || SituationOf(State) != Asked)
        return;
    const std::vector<Standing> standings = StandingsOf(State);
    const int after = State.NumberOfGames() - State.Game();
    // Worked out away from the window, exactly, as it takes some seconds early in a game.
    const std::vector<double>* chances =
        Perfect.ChoiceChances(standings, StandingOfPlayerToMove(State), after, State.RollCount(), Asked.Faces);
    for (int i = 0; i < BestChoices->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = BestChoices->topLevelItem(i);
        row->setText(ChanceColumn, !chances ? QStringLiteral("...")
                                   : i < static_cast<int>(chances->size()) ? ChanceToWinText((*chances)[static_cast<std::size_t>(i)])
                                                                           : QString());
        row->setTextAlignment(ChanceColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    ChancesPending = !chances;
    // Each player's chance at the start of this turn, all playing perfectly from there:
    // worked out away from the window, as it takes a moment early in a game.
    const StandingChances* c = Perfect.StandingsChances(standings, after);
    if (!c) {
        StandingsPending = true;
        Chances->setText(WithChoiceNote(tr("Chance to win the game as the sheets stand: the coach is still working it out...")));
        return;
    }
    if (c->Game.empty()) {
        Chances->setText(tr("Chance to win: there is not enough memory to work it out."));
        return;
    }
    QStringList game, series;
    for (int i = 1, k = 0; i <= State.NumberOfPlayers(); ++i) {
        const TPlayerData* p = State.Players()[i].Player;
        if (!p || k >= static_cast<int>(c->Game.size()) || k >= static_cast<int>(c->Series.size()))
            continue;
        const QString name = QString::fromStdString(p->Name);
        game << tr("%1 %2").arg(name, ChanceToWinText(c->Game[k]));
        series << tr("%1 %2").arg(name, ChanceToWinText(c->Series[k]));
        ++k;
    }
    QString text = tr("Chance to win the game as the sheets stand: %1.").arg(game.join(QStringLiteral(", ")));
    if (State.NumberOfGames() > 1)
        text = tr("%1 The series: %2.").arg(text, series.join(QStringLiteral(", ")));
    Chances->setText(WithChoiceNote(text));
}

void TCoachForm::ShowBeside()
{
    // The first time beside the main window, where it covers neither dice nor sheet;
    // afterwards where the user left it.
    if (!Placed) {
        Placed = true;
        MoveBeside(this, Board);
    }
    show();
    raise();
}
