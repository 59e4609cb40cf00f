#include "ui/Coach.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/ChoiceList.h"
#include "ui/CoachTable.h"
#include "ui/Main.h"
#include "ui/Window.h"

namespace {

constexpr int HelpContext = 28;

} // namespace

TCoachForm::TCoachForm(GameState& state, TCoachTable& table, TQuinrolForm& board, HelpLink help)
    : QDialog(&board), State(state), Perfect(table), Board(board)
{
    setObjectName("CoachForm");
    setWindowTitle("Coach");
    SetDialogBorder(this);
    setModal(false);
    // The player goes on playing in the main window: the keys stay there.
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    Heading = new QLabel(this);
    Heading->setObjectName("Heading");
    QFont bold = Heading->font();
    bold.setBold(true);
    Heading->setFont(bold);
    Advice = new QLabel(this);
    Advice->setObjectName("Advice");
    Advice->setWordWrap(true);
    BestChoices = MakeChoiceList(this, "BestChoices", "Every choice, best first");
    ShowRows(BestChoices, 6);   // at least six choices in view
    BestChoices->setMaximumHeight(QWIDGETSIZE_MAX);
    Note = new QLabel(this);
    Note->setObjectName("Note");
    Note->setWordWrap(true);
    Note->setMinimumHeight(5 * Note->fontMetrics().lineSpacing());   // the longest note
    Meaning = new QLabel("Perfect play here means the highest average final score, not the best chance to beat the "
                         "other players.",
                         this);
    Meaning->setObjectName("Meaning");
    Meaning->setWordWrap(true);
    layout->addWidget(Heading);
    layout->addWidget(Advice);
    layout->addWidget(BestChoices, 1);
    layout->addWidget(Note);
    layout->addWidget(Meaning);
    CloseButton = AddCloseButtonRow(this, layout);
    // The list of choices takes what the window grows by.
    resize(400, 400);
    setMinimumSize(400, 400);

    AddHelpKey(this, HelpContext, std::move(help));
    connect(&Perfect, &TCoachTable::Ready, this, &TCoachForm::TableReady);
}

void TCoachForm::AskHint()
{
    if (!State.CanHint())
        return;
    Asked = SituationOf(State);
    const TPlayerData* player = State.PlayerToMove();
    Heading->setText(QStringLiteral("%1: turn %2, roll %3, dice %4")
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
        Advice->setText("The coach is still working out perfect play... The hint follows in a moment.");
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
    Advice->setText(Perfect.FailureText() + QStringLiteral(". No hint can be given."));
    BestChoices->clear();
    Note->clear();
}

void TCoachForm::MarksGone()
{
    if (!Pending)
        Note->setText("The game has moved on since this hint. Press H for a hint on the dice now on the table.");
}

void TCoachForm::Finish(const PerfectTable& table)
{
    Pending = false;
    BestChoices->clear();
    Note->clear();
    const ScoreSheet* sheet = State.CurrentSheet();
    if (!sheet || !State.CanHint() || SituationOf(State) != Asked) {
        Advice->setText("The dice have changed since you asked. Ask again (H) for a hint on the dice now on the table.");
        return;
    }
    const std::vector<PerfectChoice> ranked = RankChoices(table, *sheet, State.RollCount(), Asked.Faces);
    if (ranked.empty()) {
        Advice->setText("The coach cannot judge this sheet.");
        return;
    }
    const PerfectChoice& best = ranked.front();
    Advice->setText(QStringLiteral("Perfect play: %1.").arg(QString::fromStdString(ChoiceText(best, Asked.Faces, *sheet))));
    ShowChoices(BestChoices, ranked, Asked.Faces, *sheet);
    QString marks;
    if (best.Score)
        marks = "The line to enter is outlined with blue dashes on the score sheet.";
    else if (Asked.ReRollMode)
        marks = "The dice framed with blue dashes are the dice to roll again, as a selection frame shows them with Select Dice To: Re-Roll.";
    else
        marks = "The dice framed with blue dashes are the dice to keep, as a selection frame shows them with Select Dice To: Keep.";
    Note->setText(marks + " Expected final score: the Grand Total the game reaches on average after that choice, "
                          "with perfect play to the end; beside it, the points a choice loses against the best.");
    Board.ShowHintMarks(MarksOf(best, Asked.ReRollMode));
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
