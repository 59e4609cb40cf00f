#include "ui/Summary.h"

#include <algorithm>

#include <QFrame>
#include <QPushButton>
#include <QTimer>

#include "core/GameState.h"
#include "ui/Review.h"
#include "ui/ScoreGrid.h"
#include "ui/Window.h"

namespace {

constexpr int HelpContext = 26;
constexpr int Columns = 4;
constexpr int Rows = MaxPlayers + 1;   // the heading and a row per player
// Nine pixels inside the bevel all round.
const QRect GridDesign(17, 17, 406, 114);

} // namespace

QString SummaryCellText(const GameState& state, int col, int row)
{
    static const char* const Heading[Columns] = {"", "Game Total", "Bonus Total", "Grand Total"};
    if (col < 0 || col >= Columns || row < 0 || row >= Rows)
        return {};
    if (row == 0)
        return QString::fromLatin1(Heading[col]);
    if (row > state.NumberOfPlayers())
        return {};
    const TPlayerData* player = state.SummarySnapshot()[row].Player;
    if (!player)
        return {};
    // Totals of the games finished so far; SeriesTotal and the others give 0 for none.
    const int16 finished = static_cast<int16>(state.Game() - 1);
    switch (col) {
    case 0:
        return QString::fromStdString(player->Name);
    case 1:
        return QString::number(player->SeriesTotalNoBonus(finished));
    case 2:
        return QString::number(player->SeriesBonus(finished));
    default:
        return QString::number(player->SeriesTotal(finished));
    }
}

TSummaryForm::TSummaryForm(const GameState& state, ReviewLink review, HelpLink help, QWidget* parent)
    : QDialog(parent), State(state), Review(std::move(review))
{
    setObjectName("SummaryForm");
    setWindowTitle("Series Summary");
    setFixedSize(451, 197);
    SetDialogBorder(this);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 424, 132);

    SeriesSummary = new ScoreGrid(Rows, Columns, 1, this);
    SeriesSummary->setAccessibleName("Series standings");
    SeriesSummary->setObjectName("SeriesSummary");
    ScoreGrid::Cells cells;
    // Every text is asked of the game state when the cell is painted or read.
    cells.Text = [this](int col, int row) { return SummaryCellText(State, col, row); };
    cells.Style = [](int, int) {
        ScoreCellStyle style;
        style.FixedText = QPalette::ButtonText;
        style.LeftWhenTooWide = false;
        return style;
    };
    SeriesSummary->SetCells(std::move(cells));
    SeriesSummary->FitTo(GridDesign, 1);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(188, 156, 75, 25);
    OKButton->setDefault(true);

    ReviewButton = new QPushButton("&Review Game...", this);
    ReviewButton->setObjectName("ReviewButton");
    ReviewButton->setGeometry(333, 156, 99, 25);   // right-aligned with the frame
    ReviewButton->setAutoDefault(false);
    ReviewButton->hide();

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ReviewButton, &QPushButton::clicked, this, [this] {
        accept();
        // Once the summary is closed and the game has gone on.
        QTimer::singleShot(0, this, [this] {
            if (Review)
                Review(static_cast<int16>(State.Game() - 1));
        });
    });
    AddHelpKey(this, HelpContext, std::move(help));
}

void TSummaryForm::ShowModalWithCaption()
{
    ExecModal();
}

void TSummaryForm::ShowFromMenu(bool testMode)
{
    if (!testMode) {
        ExecModal();
        return;
    }
    ApplyCaption();   // already open: no new showing
    show();
    raise();
    activateWindow();
}

// The window may still be open without blocking, from the menu in test mode: a modal
// showing must block all the same, so that nothing runs in the middle of the turn
// cycle that waits for it.
void TSummaryForm::ExecModal()
{
    if (isVisible() && !isModal())
        hide();
    exec();
}

void TSummaryForm::RefreshGrid()
{
    SeriesSummary->CellsChanged();
}

void TSummaryForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
    FormShow();
}

// The caption the turn cycle chose for the game in play, however the window is opened.
void TSummaryForm::ApplyCaption()
{
    setWindowTitle(QString::fromStdString(State.SummaryCaption()));
}

void TSummaryForm::FormShow()
{
    ApplyCaption();
    RefreshGrid();
    ReviewButton->setVisible(Review && std::any_of(State.Decisions().begin(), State.Decisions().end(),
                                                   [this](const Decision& d) { return d.Game == State.Game() - 1; }));
}
