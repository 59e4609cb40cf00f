/*
 * Lists one player's decisions in one game and weighs them against the perfect-play table. Opening
 * the window, choosing in a box, new decisions and the finished table all end in Refresh, which
 * rebuilds both lists; FillBoxes runs before it where players or games may have changed. Each row
 * carries the index of its decision in the game state's whole list. Picking a row puts that index
 * in Chosen, and ShowChosen ranks the choices of that moment. Until the table is there, the rows
 * appear without a judgement.
 */
#include "ui/Review.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/ChoiceList.h"
#include "ui/CoachTable.h"
#include "ui/Scaling.h"
#include "ui/Texts.h"
#include "ui/Window.h"

namespace {

constexpr int HelpContext = 29;
// The order must match the Column enum below, which AddRow uses to place its texts. The strings
// are only marked here; MakeList translates them.
const char* const Columns[] = {QT_TRANSLATE_NOOP("TReviewForm", "Turn"),
                               QT_TRANSLATE_NOOP("TReviewForm", "Roll"),
                               QT_TRANSLATE_NOOP("TReviewForm", "Dice"),
                               QT_TRANSLATE_NOOP("TReviewForm", "Move made"),
                               QT_TRANSLATE_NOOP("TReviewForm", "Perfect play"),
                               QT_TRANSLATE_NOOP("TReviewForm", "Points lost")};
constexpr int ColumnCount = static_cast<int>(std::size(Columns));
enum Column { TurnColumn, RollColumn, DiceColumn, MoveColumn, PerfectColumn, LostColumn };

// The designed widths of the boxes of the player and the game.
constexpr int PlayerBoxWidth = 150;
constexpr int GameBoxWidth = 120;

// A box is as wide as its design, or as its longest item where that is wider, so it reads
// its choice whole however narrow the window (a least width set on a control is what the
// layout keeps it to, whatever its text).
void FitBox(QComboBox* box, int design)
{
    // The widest item is measured in the box's present font, then the style adds its frame and
    // arrow. If the longest name takes 170 pixels and the style adds 30, a box designed for 150
    // gets a least width of 200.
    int text = 0;
    for (int i = 0; i < box->count(); ++i)
        text = std::max(text, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QSize needed =
        box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, box->fontMetrics().height()), box);
    box->setMinimumWidth(std::max({design, needed.width(), box->sizeHint().width()}));
}

QString Points(double value)
{
    return DecimalText(value, 2);
}

QTreeWidget* MakeList(QWidget* parent, const char* name, const QString& spoken)
{
    // This is a free function, so tr() is called through TReviewForm to find the texts under the
    // context they were marked with.
    QStringList labels;
    for (const char* column : Columns)
        labels << TReviewForm::tr(column);
    QTreeWidget* list = MakeTreeList(parent, name, spoken, labels);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    QHeaderView* h = list->header();
    // Without this the last column, the points lost, would take the spare width that the two move
    // columns are meant to share.
    h->setStretchLastSection(false);
    for (int c = 0; c < ColumnCount; ++c)
        h->setSectionResizeMode(c, c == MoveColumn || c == PerfectColumn ? QHeaderView::Stretch
                                                                         : QHeaderView::ResizeToContents);
    return list;
}

// One row of a list: the decision (number `index` of the game's list), and (once the
// table is there) its judgement.
QTreeWidgetItem* AddRow(QTreeWidget* list, const Decision& d, std::size_t index, const ReviewedDecision* r)
{
    auto* row = new QTreeWidgetItem(list);
    // The index is kept as data of the Turn column, where the selection handler of the constructor
    // reads it back. It counts in the whole decision list, not in the rows shown, so it means the
    // same in both lists.
    row->setData(TurnColumn, Qt::UserRole, qulonglong(index));
    row->setText(TurnColumn, QString::number(d.Turn));
    row->setText(RollColumn, QString::number(d.RollCount));
    row->setText(DiceColumn, QString::fromStdString(DiceText(d.Faces)));
    row->setText(MoveColumn, TextOf(MoveText(d.Line, d.ReRoll, d.Faces, d.Sheet, true)));
    // With no judgement the last two columns stay blank.
    if (r) {
        row->setText(PerfectColumn, TextOf(ChoiceText(r->Best, d.Faces, d.Sheet)));
        row->setText(LostColumn, Points(r->Lost));
    }
    for (int c : {TurnColumn, RollColumn, LostColumn})
        row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

} // namespace

TReviewForm::TReviewForm(const GameState& state, TCoachTable& table, HelpLink help, QWidget* parent)
    : QDialog(parent), State(state), Perfect(table)
{
    setObjectName("ReviewForm");
    setWindowTitle(tr("Review Game"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    // Room at the right for the size grip in the corner, clear of the Close button.
    layout->setContentsMargins(8, 8, 20, 8);
    auto* top = new QHBoxLayout;
    auto* playerLabel = new QLabel(tr("Pl&ayer:"), this);
    PlayerBox = new QComboBox(this);
    PlayerBox->setObjectName("PlayerBox");
    PlayerBox->setMinimumWidth(PlayerBoxWidth);
    playerLabel->setBuddy(PlayerBox);
    auto* gameLabel = new QLabel(tr("&Game:"), this);
    GameBox = new QComboBox(this);
    GameBox->setObjectName("GameBox");
    GameBox->setMinimumWidth(GameBoxWidth);
    gameLabel->setBuddy(GameBox);
    top->addWidget(playerLabel);
    top->addWidget(PlayerBox);
    top->addSpacing(16);
    top->addWidget(gameLabel);
    top->addWidget(GameBox);
    top->addStretch();
    Summary = new QLabel(this);
    Summary->setObjectName("Summary");
    Summary->setWordWrap(true);
    QFont bold;   // bold alone: the size follows the window's
    bold.setBold(true);
    Summary->setFont(bold);
    CostliestLabel = new QLabel(this);
    Costliest = MakeList(this, "Costliest", tr("The costliest decisions"));
    // Room for three rows, the number Refresh asks for as the costliest.
    ShowRows(Costliest, 3);
    AccuracyLine = new QLabel(this);
    AccuracyLine->setObjectName("AccuracyLine");
    auto* allLabel = new QLabel(tr("Every &decision, in the order made:"), this);
    Decisions = MakeList(this, "Decisions", tr("Every decision"));
    allLabel->setBuddy(Decisions);
    ChoicesLabel = new QLabel(this);
    ChoicesLabel->setObjectName("ChoicesLabel");
    ChoicesLabel->setWordWrap(true);
    Choices = MakeChoiceList(this, "Choices", tr("Every choice of the decision chosen, best first"));
    ShowRows(Choices, 5);
    layout->addLayout(top);
    layout->addWidget(Summary);
    layout->addWidget(AccuracyLine);
    layout->addWidget(CostliestLabel);
    layout->addWidget(Costliest);
    layout->addWidget(allLabel);
    // The full list alone has a stretch factor, so it takes the height gained when the window is
    // enlarged.
    layout->addWidget(Decisions, 1);
    layout->addWidget(ChoicesLabel);
    layout->addWidget(Choices);
    CloseButton = AddCloseButtonRow(this, layout);
    resize(660, 600);
    // Made larger, its text grows with it; never smaller than its texts need at its width.
    TextGrowsWithWindow(this, QSize(660, 600), LeastSize::Layout, [this] {
        FitBox(PlayerBox, PlayerBoxWidth);
        FitBox(GameBox, GameBoxWidth);
    });

    // activated comes from the user's choice and not from setCurrentIndex, so FillBoxes does not
    // set this off. The chosen decision belonged to the former player or game and is dropped.
    connect(PlayerBox, &QComboBox::activated, this, [this] {
        Chosen = NoneChosen;
        Refresh();
    });
    connect(GameBox, &QComboBox::activated, this, [this] {
        Chosen = NoneChosen;
        Refresh();
    });
    // A decision chosen in either list shows its choices.
    for (QTreeWidget* list : {Costliest, Decisions})
        connect(list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
            // The current item becomes null when a list loses its rows; the choice made before
            // then stands.
            if (!item)
                return;
            Chosen = static_cast<std::size_t>(item->data(TurnColumn, Qt::UserRole).toULongLong());
            ShowChosen();
        });
    AddHelpKey(this, HelpContext, std::move(help));
    connect(&Perfect, &TCoachTable::Ready, this, &TReviewForm::TableReady);
}

// A game of 0, or one without decisions, opens the latest game that has some. Chosen is left alone
// here: Refresh keeps it if it still fits the player and game shown.
void TReviewForm::ShowReview(int16 game)
{
    Perfect.Request();
    // The player is read before FillBoxes empties the box. With nothing selected it is null, and
    // FillBoxes falls back to the first player.
    const TPlayerData* player = PlayerBox->currentIndex() >= 0
                                    ? static_cast<const TPlayerData*>(PlayerBox->currentData().value<const void*>())
                                    : nullptr;
    FillBoxes(player, game);
    Refresh();
    // The first time beside the main window, as the Coach window; afterwards where the
    // user left it.
    if (!Placed && parentWidget()) {
        Placed = true;
        MoveBeside(this, *parentWidget());
    }
    show();
    raise();
    activateWindow();
}

void TReviewForm::DecisionsChanged()
{
    // A hidden window needs no update, since ShowReview rebuilds everything when it opens. With a
    // refresh already queued, further calls add nothing: five changes in one step give one
    // rebuild.
    if (!isVisible() || RefreshQueued)
        return;
    // Many changes come in one step of the game: the review follows once.
    RefreshQueued = true;
    // A delay of 0 runs this once control is back in the event loop. With the form as context, the
    // call is dropped if the form is destroyed first.
    QTimer::singleShot(0, this, [this] {
        RefreshQueued = false;
        // The window may have been closed meanwhile, or the decisions may be as last shown.
        // Skipping the rebuild then leaves the lists and their scroll position alone.
        if (!isVisible() || SeenOf(State) == Shown)
            return;
        // The player and game on view are passed back in, so a new decision elsewhere does not
        // switch the review to it.
        const TPlayerData* player =
            static_cast<const TPlayerData*>(PlayerBox->currentData().value<const void*>());
        FillBoxes(player, static_cast<int16>(GameBox->currentData().toInt()));
        Refresh();
    });
}

// A short mark of the decision list, compared instead of the list itself. The count alone would
// miss a last decision replaced by another: twelve decisions ending in roll 2 and twelve ending in
// roll 3 have the same count but differ in the last one's fields.
TReviewForm::Seen TReviewForm::SeenOf(const GameState& s)
{
    Seen seen;
    seen.Count = s.Decisions().size();
    seen.Game = s.Game();
    if (!s.Decisions().empty()) {
        const Decision& d = s.Decisions().back();
        // The values go in by position, so their order must follow the fields of Seen.
        seen = {seen.Count, seen.Game, d.Game, d.Turn, d.RollCount, d.Line};
    }
    return seen;
}

void TReviewForm::TableReady()
{
    // A hidden window picks the table up in ShowReview.
    if (isVisible())
        Refresh();
}

// The players who made decisions, in the order of their first, and the games they
// were made in; the choice shown is kept where it still exists.
void TReviewForm::FillBoxes(const TPlayerData* player, int16 game)
{
    std::vector<const TPlayerData*> players;
    std::vector<int16> games;
    for (const Decision& d : State.Decisions()) {
        if (std::find(players.begin(), players.end(), d.Player) == players.end())
            players.push_back(d.Player);
        if (std::find(games.begin(), games.end(), d.Game) == games.end())
            games.push_back(d.Game);
    }
    // Sorted so that back() is the latest game, the fallback below. With games 1, 2 and 3 a
    // request for 5 shows 3; with no games at all it becomes 0, which Refresh takes as nothing to
    // show.
    std::sort(games.begin(), games.end());
    if (game == 0 || std::find(games.begin(), games.end(), game) == games.end())
        game = games.empty() ? 0 : games.back();
    {
        const QSignalBlocker block(PlayerBox);
        PlayerBox->clear();
        // The item carries the player's address, not the name, so two players with the same name
        // stay apart.
        for (const TPlayerData* p : players)
            PlayerBox->addItem(QString::fromStdString(p->Name), QVariant::fromValue(static_cast<const void*>(p)));
        const auto at = std::find(players.begin(), players.end(), player);
        // A player who is no longer in the list gives way to the first one; an empty list selects
        // nothing.
        PlayerBox->setCurrentIndex(players.empty() ? -1 : at == players.end() ? 0 : int(at - players.begin()));
    }
    {
        const QSignalBlocker block(GameBox);
        GameBox->clear();
        for (int16 g : games) {
            // Once the game number has passed the number of games the series is over, and no game
            // is marked as in play.
            const bool inPlay = g == State.Game() && State.Game() <= State.NumberOfGames();
            GameBox->addItem(inPlay ? tr("Game %1 (in play)").arg(g) : tr("Game %1").arg(g),
                             int(g));
        }
        GameBox->setCurrentIndex(int(std::find(games.begin(), games.end(), game) - games.begin()));
        if (games.empty())
            GameBox->setCurrentIndex(-1);
    }
    // A box with a single entry offers no choice and is greyed.
    PlayerBox->setEnabled(players.size() > 1);
    GameBox->setEnabled(games.size() > 1);
    // The items have changed, so the widths are measured again.
    FitBox(PlayerBox, PlayerBoxWidth);
    FitBox(GameBox, GameBoxWidth);
}

void TReviewForm::Refresh()
{
    // Noted before any early return, so that DecisionsChanged can tell whether something new has
    // come since.
    Shown = SeenOf(State);
    // Clearing the lists and setting the current row would otherwise run the selection handler,
    // which changes Chosen and fills the choices while the lists are half built. ShowChosen is
    // called outright at each exit instead.
    const QSignalBlocker blockCostliest(Costliest);
    const QSignalBlocker blockDecisions(Decisions);
    Costliest->clear();
    Decisions->clear();
    AccuracyLine->clear();
    const auto* player = static_cast<const TPlayerData*>(PlayerBox->currentData().value<const void*>());
    const int16 game = static_cast<int16>(GameBox->currentData().toInt());
    const DecisionList& all = State.Decisions();
    if (!player || game == 0) {
        Summary->setText(tr("No decision has been made yet: the review shows the decisions of the people playing, "
                            "in every game of the series in play."));
        CostliestLabel->clear();
        Chosen = NoneChosen;
        ShowChosen();
        return;
    }
    // The list may have become shorter or different since the row was picked. An index of 12 in a
    // list of 10 is dropped, and so is one that now names another player's decision or another
    // game.
    if (Chosen >= all.size() || all[Chosen].Player != player || all[Chosen].Game != game)
        Chosen = NoneChosen;
    const QString name = QString::fromStdString(player->Name);
    const bool inPlay = game == State.Game() && State.Game() <= State.NumberOfGames();
    const PerfectTable* table = Perfect.Table();
    if (!table) {
        // No table yet, or none to come: the decisions are listed with their own moves only. The
        // index runs over the whole list, as indexOf does further down.
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].Player == player && all[i].Game == game)
                AddRow(Decisions, all[i], i, nullptr);
        Summary->setText(Perfect.Failed()
                             ? tr("%1. The decisions cannot be weighed.").arg(Perfect.FailureText())
                             : tr("The coach is still working out perfect play... The review follows in a moment."));
        CostliestLabel->clear();
        ShowChosen();
        return;
    }
    const std::vector<ReviewedDecision> reviewed = ReviewGame(*table, all, player, game);
    // The leading :: is needed because the member list widget of the same name hides the function.
    // The result points into reviewed, which must therefore stay unchanged until the rows are
    // made.
    const std::vector<const ReviewedDecision*> top = ::Costliest(reviewed, 3);
    const double lost = PointsLost(reviewed);
    const bool one = reviewed.size() == 1;
    const QString summary =
        inPlay ? (one ? tr("%1 lost %2 points against perfect play so far in game %3 (%4 decision).")
                      : tr("%1 lost %2 points against perfect play so far in game %3 (%4 decisions)."))
               : (one ? tr("%1 lost %2 points against perfect play in game %3 (%4 decision).")
                      : tr("%1 lost %2 points against perfect play in game %3 (%4 decisions)."));
    // A total below NoLoss is written as zero.
    Summary->setText(summary.arg(name, Points(lost < NoLoss ? 0.0 : lost)).arg(game).arg(reviewed.size()));
    if (!reviewed.empty()) {
        // Turns the share back into a count. The product can land just beside a whole number,
        // hence the rounding: with 11 accurate decisions of 12, the share 0.9167 gives 11 again
        // and is shown as 92%.
        const auto accurate = static_cast<std::size_t>(std::lround(Accuracy(reviewed) * double(reviewed.size())));
        AccuracyLine->setText((one ? tr("Accuracy: %1% (%2 of %3 decision lost less than %4 points).")
                                   : tr("Accuracy: %1% (%2 of %3 decisions lost less than %4 points)."))
                                  .arg(std::lround(Accuracy(reviewed) * 100))
                                  .arg(accurate)
                                  .arg(reviewed.size())
                                  .arg(DecimalText(AccurateLoss, 1)));
    }
    CostliestLabel->setText(top.empty() ? tr("No decision lost points against perfect play.")
                                        : tr("The costliest decisions:"));
    // Made points into the game state's own list, so the distance from its start is the index: the
    // eighth decision gives 7. This holds only while that list is not changed, as within this
    // call.
    const auto indexOf = [&](const ReviewedDecision& r) { return static_cast<std::size_t>(r.Made - all.data()); };
    for (const ReviewedDecision* r : top)
        AddRow(Costliest, *r->Made, indexOf(*r), r);
    // The highlight colour at an alpha of 60 out of 255 is a light tint, so the text on it stays
    // readable.
    QColor marked = palette().color(QPalette::Highlight);
    marked.setAlpha(60);
    for (const ReviewedDecision& r : reviewed) {
        QTreeWidgetItem* row = AddRow(Decisions, *r.Made, indexOf(r), &r);
        // The comparison is by address, which works because the loop takes the elements of
        // reviewed by reference; a copy would never match.
        if (std::find(top.begin(), top.end(), &r) != top.end())
            for (int c = 0; c < ColumnCount; ++c) {
                QFont f = row->font(c);
                f.setBold(true);
                row->setFont(c, f);
                row->setBackground(c, marked);
            }
        // Puts the selection back after the rebuild. A Chosen that was dropped above selects no
        // row.
        if (indexOf(r) == Chosen)
            Decisions->setCurrentItem(row);
    }
    ShowChosen();
}

void TReviewForm::ShowChosen()
{
    const DecisionList& all = State.Decisions();
    const PerfectTable* table = Perfect.Table();
    // Emptied before the early returns, so the choices of an earlier decision never stay under a
    // new heading.
    Choices->clear();
    // The selection handler comes here without passing through Refresh, so the range is checked
    // here too.
    if (Chosen >= all.size()) {
        ChoicesLabel->setText(tr("Choose a decision in a list to see every choice there."));
        return;
    }
    const Decision& d = all[Chosen];
    ChoicesLabel->setText(tr("The choices of turn %1, roll %2, dice %3:")
                              .arg(d.Turn)
                              .arg(d.RollCount)
                              .arg(QString::fromStdString(DiceText(d.Faces))));
    // The heading stands alone until there is a table; Refresh then calls this again.
    if (!table)
        return;
    // The ranking uses the sheet, roll and dice kept with the decision, not the present state of
    // the game, so an old decision is judged as it stood. The line and dice of the move made are
    // then looked up in the ranking, and the result goes to ShowChoices with the rows.
    const std::vector<PerfectChoice> ranked = RankChoices(*table, d.Sheet, d.RollCount, d.Faces);
    ShowChoices(Choices, ranked, d.Faces, d.Sheet, FindChoice(ranked, d.Faces, d.Line, d.ReRoll));
    WidenForChoices(this, Choices);
}
