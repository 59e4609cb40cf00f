#include "ui/Score.h"

#include <QEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>

#include "ui/Window.h"

namespace {

constexpr int HelpContext = 21;

} // namespace

TScoreForm::TScoreForm(HelpLink help, QWidget* parent) : QDialog(parent)
{
    setObjectName("ScoreForm");
    setWindowTitle("Score");
    setFixedSize(245, 218);
    SetDialogBorder(this);

    ScoreButton = new QPushButton("&Score", this);
    ScoreButton->setObjectName("ScoreButton");
    ScoreButton->setGeometry(160, 8, 75, 25);
    ScoreButton->setDefault(true);

    CancelButton = new QPushButton("Cancel", this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setGeometry(160, 40, 75, 25);
    CancelButton->setAutoDefault(false);

    GroupBox1 = new QGroupBox("Scoring &Line", this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(8, 8, 137, 202);

    ScoringList = new QListWidget(GroupBox1);
    ScoringList->setAccessibleName("Scoring Line");
    ScoringList->installEventFilter(this);
    ScoringList->setObjectName("ScoringList");
    ScoringList->setGeometry(8, 16, 121, 178);
    ScoringList->setSelectionMode(QAbstractItemView::SingleSelection);
    UseListLineHeight(ScoringList);
    ScoringList->setUniformItemSizes(true);
    StartListKeysAtTheEnds(ScoringList);

    setTabOrder(ScoringList, ScoreButton);
    setTabOrder(ScoreButton, CancelButton);

    connect(ScoreButton, &QPushButton::clicked, this, [this] { ScoreButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ScoringList, &QListWidget::itemDoubleClicked, this, [this] { ScoringListDblClick(); });
    AddHelpKey(this, HelpContext, std::move(help));
}

int TScoreForm::Run(const std::vector<std::string>& entries, const std::vector<QString>& spoken)
{
    ScoringList->clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(entries[i]), ScoringList);
        if (i < spoken.size())
            item->setData(Qt::AccessibleTextRole, spoken[i]);
    }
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
            if (ScoringList->selectedItems().isEmpty())
                ScoringList->selectionModel()->clearCurrentIndex();
        }, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

void TScoreForm::ScoreButtonClick()
{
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
