#include "ui/Stats.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "core/GameOptions.h"
#include "data/PlayerRoster.h"
#include "data/Statistics.h"
#include "ui/Guard.h"
#include "ui/History.h"
#include "ui/Window.h"

namespace {

constexpr int HelpContext = 27;

// The figures use the decimal separator of the user's locale. A separator outside
// ASCII cannot pass through the one-byte formatter, so it is put in afterwards.
QString LocalFigure(const std::string& text, QChar asciiSeparator, const QString& separator)
{
    QString s = QString::fromStdString(text);
    if (separator != QString(asciiSeparator))
        s.replace(asciiSeparator, separator);
    return s;
}

} // namespace

TStatsForm::TStatsForm(PlayerRoster& roster, const GameOptions& options, GameHistory& history, HelpLink help,
                       QWidget* parent)
    : QDialog(parent), Roster(roster), Options(options)
{
    setObjectName("StatsForm");
    setWindowTitle("Player Statistics");
    setFixedSize(337, 401);
    SetDialogBorder(this);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 321, 345);

    auto caption = [this](const char* text, int x, int y) {
        auto* label = new QLabel(text, this);
        label->move(x, y);
        label->adjustSize();
        return label;
    };
    auto value = [this](const char* name, int y) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setGeometry(235, y, 70, 13);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };

    PlayerLabel = caption("&Player", 16, 20);
    PlayerLabel->setObjectName("PlayerLabel");
    PlayerList = new QComboBox(this);
    PlayerList->setObjectName("PlayerList");
    PlayerList->setEditable(false);
    PlayerList->setGeometry(88, 16, 177, 21);
    PlayerLabel->setBuddy(PlayerList);

    caption("Number Of Games", 16, 56);
    Games = value("Games", 56);
    caption("Average Score", 16, 80);
    caption("Without Quinrol Bonus", 40, 96);
    AvgNoBonus = value("AvgNoBonus", 96);
    caption("With Quinrol Bonus", 40, 112);
    AvgBonus = value("AvgBonus", 112);
    caption("Highest Score", 16, 136);
    caption("Without Quinrol Bonus", 40, 152);
    HighNoBonus = value("HighNoBonus", 152);
    caption("With Quinrol Bonus", 40, 168);
    HighBonus = value("HighBonus", 168);
    caption("Lowest Score", 16, 192);
    LowScore = value("LowScore", 192);
    caption("Percent Of Games That Player Scored A(n)", 16, 216);
    caption("Upper Bonuses", 40, 232);
    PercentUpperBonus = value("PercentUpperBonus", 232);
    caption("3 Of A Kind", 40, 248);
    Percent3OfAKind = value("Percent3OfAKind", 248);
    caption("4 Of A Kind", 40, 264);
    Percent4OfAKind = value("Percent4OfAKind", 264);
    caption("Full House", 40, 280);
    PercentFullHouse = value("PercentFullHouse", 280);
    caption("Small Straight", 40, 296);
    PercentSmStraight = value("PercentSmStraight", 296);
    caption("Large Straight", 40, 312);
    PercentLgStraight = value("PercentLgStraight", 312);
    caption("Quinrol", 40, 328);
    PercentQuinrol = value("PercentQuinrol", 328);

    ClearButton = new QPushButton("Clear &Stats", this);
    ClearButton->setObjectName("ClearButton");
    // Three buttons centred below the frame, as the two were.
    ClearButton->setGeometry(24, 368, 90, 25);
    ClearButton->setAutoDefault(false);

    HistoryButton = new QPushButton("&History...", this);
    HistoryButton->setObjectName("HistoryButton");
    HistoryButton->setGeometry(123, 368, 90, 25);
    HistoryButton->setAutoDefault(false);

    CloseButton = new QPushButton("&Close", this);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setGeometry(222, 368, 90, 25);
    CloseButton->setDefault(true);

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
            findChild<QLabel*>(figure.Name, Qt::FindDirectChildrenOnly)->clear();
        ClearButton->setEnabled(false);
        HistoryButton->setEnabled(false);
        return;
    }
    HistoryButton->setEnabled(true);

    const QString separator = QLocale().decimalPoint();
    const QChar ascii = separator.size() == 1 && separator[0].unicode() < 0x80 ? separator[0] : QChar(u'.');
    const PlayerStatsView v = MakeStatsView(*p, ascii.toLatin1());
    for (const StatFigure& figure : StatFigures)
        findChild<QLabel*>(figure.Name, Qt::FindDirectChildrenOnly)->setText(LocalFigure(v.*figure.Text, ascii, separator));
    ClearButton->setEnabled(p->Games > 0);
}

void TStatsForm::ClearButtonClick()
{
    TPlayerData* p = SelectedPlayer();
    if (!ClearButton->isEnabled() || !p)
        return;
    if (Options.ConfirmClearStats) {
        const QString question = "Are you sure you want clear " + QString::fromStdString(p->Name) + "'s statistics?";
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
