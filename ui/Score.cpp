/*
 * Fills a one-column list, shows it in a modal dialog and hands back the row picked as an index
 * into the entries given. Run sets up the list and waits in exec; each showing starts with nothing
 * selected and the keyboard on the list. The Score button and a double click both end in
 * ScoreButtonClick, which leaves the row in Chosen for Run to return.
 */
#include "ui/Score.h"

#include <algorithm>

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/Scaling.h"
#include "ui/Texts.h"
#include "ui/Window.h"

namespace {

constexpr int HelpContext = 21;

} // namespace

TScoreForm::TScoreForm(HelpLink help, QWidget* parent) : QDialog(parent)
{
    setObjectName("ScoreForm");
    setWindowTitle(tr("Score"));
    SetDialogBorder(this);
    // Laid out to the design (245 x 218), growing with longer texts and a larger font.
    const DesignPixels px(this);

    ScoreButton = new QPushButton(tr("&Score"), this);
    ScoreButton->setObjectName("ScoreButton");
    ScoreButton->setDefault(true);

    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName("CancelButton");
    // Cancel does not take over the Enter key when it gets the focus; Score stays the default
    // button.
    CancelButton->setAutoDefault(false);

    GroupBox1 = new QGroupBox(tr("Scoring &Line"), this);
    GroupBox1->setObjectName("GroupBox1");
    px.AtLeast(GroupBox1, 137, 202);

    ScoringList = new QListWidget(GroupBox1);
    ScoringList->setAccessibleName(tr("Scoring Line"));
    ScoringList->installEventFilter(this);
    ScoringList->setObjectName("ScoringList");
    // Area makes the list's size policy Ignored, so the layout goes by its minimum size alone.
    // That is why Run widens the dialog through the minimum width.
    px.Area(ScoringList, 121, 178);
    ScoringList->setSelectionMode(QAbstractItemView::SingleSelection);
    UseListLineHeight(ScoringList);
    ScoringList->setUniformItemSizes(true);
    StartListKeysAtTheEnds(ScoringList);
    auto* inGroup = new QVBoxLayout(GroupBox1);
    inGroup->setContentsMargins(px.Margins(5, 0, 5, 3));
    inGroup->addWidget(ScoringList);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(px(7));
    for (QPushButton* b : {ScoreButton, CancelButton}) {
        px.Line(b, 75, 25);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    auto* dialog = new QHBoxLayout(this);
    dialog->setContentsMargins(px.Margins(8, 8, 10, 8));
    dialog->setSpacing(px(15));
    dialog->addWidget(GroupBox1, 1);
    dialog->addLayout(buttons);
    // The dialog keeps to its layout's size: it cannot be resized by hand, but follows when the
    // list's minimum changes.
    dialog->setSizeConstraint(QLayout::SetFixedSize);
    LayOutNow(this);

    setTabOrder(ScoringList, ScoreButton);
    setTabOrder(ScoreButton, CancelButton);

    connect(ScoreButton, &QPushButton::clicked, this, [this] { ScoreButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ScoringList, &QListWidget::itemDoubleClicked, this, [this] { ScoringListDblClick(); });
    AddHelpKey(this, HelpContext, std::move(help));
}

int TScoreForm::Run(const std::vector<Message>& entries, const std::vector<QString>& spoken)
{
    ScoringList->clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        // Made with the list as parent, the item is appended to it and owned by it, so row i stays
        // entry i.
        auto* item = new QListWidgetItem(TextOf(entries[i]), ScoringList);
        if (i < spoken.size())
            item->setData(Qt::AccessibleTextRole, spoken[i]);
    }
    // The list is as wide as its longest entry, and the dialog with it.
    const QFontMetrics metrics(ScoringList->font());
    int widest = 0;
    for (int i = 0; i < ScoringList->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(ScoringList->item(i)->text()));
    // Room for the scroll bar is kept even when none is shown. With a widest text of 130 and a
    // frame of 27 the list gets 157 pixels; a text of 90 leaves it at the designed 121.
    const int frame = 2 * ScoringList->frameWidth() + 8 + ScoringList->verticalScrollBar()->sizeHint().width();
    ScoringList->setMinimumWidth(std::max(DesignPixels(this)(121), widest + frame));
    LayOutNow(this);
    // Cancel, Esc and closing do not touch Chosen, so it must be reset before each showing or an
    // earlier pick would be returned.
    Chosen = -1;
    exec();
    return Chosen;
}

void TScoreForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
    FormShow();
}

void TScoreForm::FormShow()
{
    ScoringList->clearSelection();
    ScoringList->setCurrentRow(-1);
    ScoringList->setFocus();
}

bool TScoreForm::eventFilter(QObject* watched, QEvent* event)
{
    // A list that gets the focus with nothing chosen makes its first entry current, so
    // the first Down key would skip it; with no current entry Down starts at the first.
    if (watched == ScoringList && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, [this] {
            // Queued, because this filter runs before the list handles the focus itself: clearing
            // at once would be undone. An entry selected by then, as by a mouse click, is kept.
            if (ScoringList->selectedItems().isEmpty())
                ScoringList->selectionModel()->clearCurrentIndex();
        }, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

void TScoreForm::ScoreButtonClick()
{
    // Takes the topmost row whatever order the selected items come in.
    int row = -1;
    for (const QListWidgetItem* item : ScoringList->selectedItems()) {
        const int r = ScoringList->row(item);
        if (row < 0 || r < row)
            row = r;
    }
    // The dialog closes whatever happens; with nothing selected it enters nothing.
    Chosen = row;
    accept();
}

void TScoreForm::ScoringListDblClick()
{
    ScoreButtonClick();
}
