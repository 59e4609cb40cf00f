#include "ui/ProbTest.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "core/GameState.h"
#include "ui/Window.h"

namespace {

const char* const LineCaptions[12] = {"Aces", "Twos", "Threes", "Fours", "Fives", "Sixes",
                                      "3 Of A Kind", "4 Of A Kind", "Full House",
                                      "Small Straight", "Large Straight", "Quinrol"};
const char* const ValueNames[12] = {"AcesLabel", "TwosLabel", "ThreesLabel", "FoursLabel",
                                    "FivesLabel", "SixesLabel", "ThreeOfAKindLabel",
                                    "FourOfAKindLabel", "FullHouseLabel", "SmStraightLabel",
                                    "LgStraightLabel", "QuinrolLabel"};

} // namespace

TProbTestForm::TProbTestForm(const GameState& state, QWidget* parent) : QDialog(parent), State(state)
{
    setObjectName("ProbTestForm");
    setWindowTitle("Probabilities");
    setFixedSize(209, 258);
    SetDialogBorder(this);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 193, 209);

    for (int i = 0; i < 12; ++i) {
        const int top = 16 + 16 * i;
        QLabel* caption = new QLabel(LineCaptions[i], this);
        caption->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        caption->move(16, top);
        caption->adjustSize();
        Captions[i] = caption;

        QLabel* value = new QLabel(this);
        value->setObjectName(ValueNames[i]);
        value->setGeometry(112, top, 65, 13);
        value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        ProbLabels[i] = value;
    }
    AcesLabel = ProbLabels[0];
    TwosLabel = ProbLabels[1];
    ThreesLabel = ProbLabels[2];
    FoursLabel = ProbLabels[3];
    FivesLabel = ProbLabels[4];
    SixesLabel = ProbLabels[5];
    ThreeOfAKindLabel = ProbLabels[6];
    FourOfAKindLabel = ProbLabels[7];
    FullHouseLabel = ProbLabels[8];
    SmStraightLabel = ProbLabels[9];
    LgStraightLabel = ProbLabels[10];
    QuinrolLabel = ProbLabels[11];

    CloseButton = new QPushButton(QIcon(":/pictures/close.svg"), "&Close", this);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setGeometry(67, 224, 75, 25);

    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
}

void TProbTestForm::RefreshRatings()
{
    Given = State.RatingTexts();
    // A hidden window's labels wait for its showing: each text set is an event a screen
    // reader has to take in, twelve of them with every roll.
    if (isVisible())
        ShowGiven();
}

void TProbTestForm::ShowGiven()
{
    for (int i = 0; i < 12; ++i)
        ProbLabels[i]->setText(QString::fromStdString(Given[i]));
}

void TProbTestForm::SetOwner(QWidget* owner)
{
    if (parentWidget() == owner)
        return;
    const QRect place = geometry();
    const bool shown = isVisible();
    setParent(owner, windowFlags());   // this hides the window
    setGeometry(place);
    if (shown) {
        KeepPlace = true;
        show();
        KeepPlace = false;
    }
}

void TProbTestForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ShowGiven();
    if (KeepPlace)
        return;
    CentreOnScreen(this);
}

void TProbTestForm::CloseButtonClick()
{
    hide();
}
