#include "ui/Stats.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include "core/GameOptions.h"
#include "data/PlayerRoster.h"
#include "data/Statistics.h"
#include "ui/Announcer.h"
#include "ui/Guard.h"
#include "ui/History.h"
#include "ui/Window.h"

namespace {

constexpr int HelpContext = 27;
// The frame around the figures as designed; it grows with longer texts.
constexpr QSize BevelDesign(321, 345);

// The figures use the decimal separator of the user's locale. A separator outside
// ASCII cannot pass through the one-byte formatter, so it is put in afterwards.
QString LocalFigure(const std::string& text, QChar asciiSeparator, const QString& separator)
{
    QString s = QString::fromStdString(text);
    if (separator != QString(asciiSeparator))
        s.replace(asciiSeparator, separator);
    return s;
}

// A figure of the window: reached with Tab, so that a screen reader reads it with its
// caption ("Number Of Games: 12"), and outlined while it has the keyboard.
class FigureLabel : public QLabel {
public:
    explicit FigureLabel(QWidget* parent) : QLabel(parent)
    {
        setFocusPolicy(Qt::TabFocus);
        setContentsMargins(2, 0, 2, 0);   // room for the outline
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

TStatsForm::TStatsForm(PlayerRoster& roster, const GameOptions& options, GameHistory& history, HelpLink help,
                       QWidget* parent)
    : QDialog(parent), Roster(roster), Options(options)
{
    setObjectName("StatsForm");
    setWindowTitle(tr("Player Statistics"));
    SetDialogBorder(this);

    // The frame is a decoration behind the figures: both take the same cell of the window's grid.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setMinimumSize(BevelDesign);

    auto* figures = new QGridLayout;
    figures->setContentsMargins(8, 8, 24, 12);
    figures->setHorizontalSpacing(0);
    figures->setVerticalSpacing(3);
    figures->setColumnMinimumWidth(0, 24);   // the indent of a caption under its heading
    figures->setColumnStretch(1, 1);
    int row = 0;

    PlayerLabel = new QLabel(tr("&Player"), this);
    PlayerLabel->setObjectName("PlayerLabel");
    PlayerList = new QComboBox(this);
    PlayerList->setObjectName("PlayerList");
    PlayerList->setEditable(false);
    PlayerList->setMinimumSize(177, 21);
    PlayerLabel->setBuddy(PlayerList);
    auto* player = new QHBoxLayout;
    player->setSpacing(0);
    player->addWidget(PlayerLabel);
    player->addSpacing(72 - PlayerLabel->sizeHint().width());
    player->addWidget(PlayerList);
    player->addStretch(1);
    figures->addLayout(player, row++, 0, 1, 3);
    figures->setRowMinimumHeight(row++, 13);   // from the box to the first figure

    QString heading;
    const auto gap = [&] { figures->setRowMinimumHeight(row++, 5); };
    const auto caption = [&](const QString& text, bool under) {
        auto* label = new QLabel(text, this);
        figures->addWidget(label, row, under ? 1 : 0, 1, under ? 1 : 2);
        if (!under)
            heading = text;
        return label;
    };
    const auto headingOnly = [&](const QString& text) {
        gap();
        caption(text, false);
        ++row;
    };
    // The figure of a caption; a screen reader reads it as "caption: figure", a caption
    // under a heading with the heading ("Average Score, Without Quinrol Bonus: 212.5").
    const auto value = [&](const char* name, const QString& text, bool under) {
        if (!under)
            gap();
        caption(text, under);
        auto* label = new FigureLabel(this);
        label->setObjectName(name);
        label->setMinimumSize(70, 13);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figures->addWidget(label, row++, 2);
        Spoken.insert(label, under ? tr("%1, %2").arg(heading, text) : text);
        return label;
    };

    Games = value("Games", tr("Number Of Games"), false);
    headingOnly(tr("Average Score"));
    AvgNoBonus = value("AvgNoBonus", tr("Without Quinrol Bonus"), true);
    AvgBonus = value("AvgBonus", tr("With Quinrol Bonus"), true);
    headingOnly(tr("Highest Score"));
    HighNoBonus = value("HighNoBonus", tr("Without Quinrol Bonus"), true);
    HighBonus = value("HighBonus", tr("With Quinrol Bonus"), true);
    LowScore = value("LowScore", tr("Lowest Score"), false);
    headingOnly(tr("Percent Of Games That Player Scored A(n)"));
    PercentUpperBonus = value("PercentUpperBonus", tr("Upper Bonuses"), true);
    Percent3OfAKind = value("Percent3OfAKind", tr("3 Of A Kind"), true);
    Percent4OfAKind = value("Percent4OfAKind", tr("4 Of A Kind"), true);
    PercentFullHouse = value("PercentFullHouse", tr("Full House"), true);
    PercentSmStraight = value("PercentSmStraight", tr("Small Straight"), true);
    PercentLgStraight = value("PercentLgStraight", tr("Large Straight"), true);
    PercentQuinrol = value("PercentQuinrol", tr("Quinrol"), true);
    figures->setRowStretch(row, 1);   // what the frame has beyond the figures

    ClearButton = new QPushButton(tr("Clear &Stats"), this);
    ClearButton->setObjectName("ClearButton");
    ClearButton->setAutoDefault(false);
    HistoryButton = new QPushButton(tr("&History..."), this);
    HistoryButton->setObjectName("HistoryButton");
    HistoryButton->setAutoDefault(false);
    CloseButton = new QPushButton(tr("&Close"), this);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setDefault(true);
    // Three buttons centred below the frame.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(9);
    buttons->addStretch(1);
    for (QPushButton* b : {ClearButton, HistoryButton, CloseButton}) {
        b->setMinimumSize(90, 25);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    auto* window = new QGridLayout(this);
    window->setContentsMargins(8, 8, 8, 8);
    window->setVerticalSpacing(15);
    window->addWidget(Bevel1, 0, 0);
    window->addLayout(figures, 0, 0);
    window->addLayout(buttons, 1, 0);
    // The window keeps the size its contents take, the design's or more.
    window->setSizeConstraint(QLayout::SetFixedSize);

    connect(PlayerList, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    connect(ClearButton, &QPushButton::clicked, this, [this] { ClearButtonClick(); });
    connect(HistoryButton, &QPushButton::clicked, this, [this] { HistoryButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    HistoryWindow = new THistoryForm(history, help, this);
    AddHelpKey(this, HelpContext, std::move(help));

    Refresh();
}

void TStatsForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
    FormShow();
}

void TStatsForm::FormShow()
{
    {
        const QSignalBlocker block(PlayerList);
        PlayerList->clear();
        for (int i = 0; i < Roster.PlayerCount(); ++i) {
            TPlayerData* p = Roster.PlayerAt(i);
            PlayerList->addItem(QString::fromStdString(p->Name), QVariant::fromValue(static_cast<void*>(p)));
        }
        PlayerList->setCurrentIndex(PlayerList->count() > 0 ? 0 : -1);
    }
    Refresh();
}

TPlayerData* TStatsForm::SelectedPlayer() const
{
    if (PlayerList->currentIndex() < 0)
        return nullptr;
    return static_cast<TPlayerData*>(PlayerList->currentData().value<void*>());
}

void TStatsForm::Refresh()
{
    // A game that ends while the player's history is open is in it at once.
    if (HistoryWindow->isVisible())
        HistoryWindow->Reload();
    const TPlayerData* p = SelectedPlayer();
    if (!p) {
        for (const StatFigure& figure : StatFigures)
            ShowFigure(figure.Name, QString());
        ClearButton->setEnabled(false);
        HistoryButton->setEnabled(false);
        return;
    }
    HistoryButton->setEnabled(true);

    const QString separator = QLocale().decimalPoint();
    const QChar ascii = separator.size() == 1 && separator[0].unicode() < 0x80 ? separator[0] : QChar(u'.');
    const PlayerStatsView v = MakeStatsView(*p, ascii.toLatin1());
    for (const StatFigure& figure : StatFigures)
        ShowFigure(figure.Name, LocalFigure(v.*figure.Text, ascii, separator));
    ClearButton->setEnabled(p->Games > 0);
}

void TStatsForm::ShowFigure(const char* name, const QString& figure)
{
    auto* label = findChild<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    label->setText(figure);
    const QString caption = Spoken.value(label);
    SetAccessibleNameOf(label, figure.isEmpty() ? caption : tr("%1: %2").arg(caption, figure));
}

void TStatsForm::ClearButtonClick()
{
    TPlayerData* p = SelectedPlayer();
    if (!ClearButton->isEnabled() || !p)
        return;
    if (Options.ConfirmClearStats) {
        const QString question = tr("Are you sure you want clear %1's statistics?").arg(QString::fromStdString(p->Name));
        if (ConfirmBox(this, question, false) != QMessageBox::Yes)
            return;
    }
    // A failed write leaves the counters cleared in memory, so the window shows them either way.
    Guarded([&] { Roster.ClearStats(*p); });
    Refresh();
}

void TStatsForm::HistoryButtonClick()
{
    const TPlayerData* p = SelectedPlayer();
    if (!p)
        return;
    HistoryWindow->ShowPlayer(QString::fromStdString(p->Name), p->Computer);
    HistoryWindow->exec();
}
