/*
 * Builds a dialog of fixed size with twelve captioned value labels and fills them from the game
 * state's rating texts. RefreshRatings copies the texts into Given whether or not the window is
 * shown, and ShowGiven writes Given to the labels, at once if the window is visible and otherwise
 * from showEvent. SetOwner sets KeepPlace around its own show(), which tells showEvent to leave
 * out the centring. Closing only hides the window, so Given and the labels live on.
 */
#include "ui/ProbTest.h"

#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GameState.h"
#include "ui/Scaling.h"
#include "ui/Texts.h"
#include "ui/Window.h"

namespace {

// Only marked for translation here; the constructor calls tr() on each. The order is the line
// number 0..11, which ValueNames, ProbLabels and Given share, so an entry moved here must move in
// all of them.
const char* const LineCaptions[12] = {
    QT_TRANSLATE_NOOP("TProbTestForm", "Aces"),           QT_TRANSLATE_NOOP("TProbTestForm", "Twos"),
    QT_TRANSLATE_NOOP("TProbTestForm", "Threes"),         QT_TRANSLATE_NOOP("TProbTestForm", "Fours"),
    QT_TRANSLATE_NOOP("TProbTestForm", "Fives"),          QT_TRANSLATE_NOOP("TProbTestForm", "Sixes"),
    QT_TRANSLATE_NOOP("TProbTestForm", "3 Of A Kind"),    QT_TRANSLATE_NOOP("TProbTestForm", "4 Of A Kind"),
    QT_TRANSLATE_NOOP("TProbTestForm", "Full House"),     QT_TRANSLATE_NOOP("TProbTestForm", "Small Straight"),
    QT_TRANSLATE_NOOP("TProbTestForm", "Large Straight"), QT_TRANSLATE_NOOP("TProbTestForm", "Quinrol")};
const char* const ValueNames[12] = {"AcesLabel", "TwosLabel", "ThreesLabel", "FoursLabel",
                                    "FivesLabel", "SixesLabel", "ThreeOfAKindLabel",
                                    "FourOfAKindLabel", "FullHouseLabel", "SmStraightLabel",
                                    "LgStraightLabel", "QuinrolLabel"};

} // namespace

TProbTestForm::TProbTestForm(const GameState& state, QWidget* parent) : QDialog(parent), State(state)
{
    setObjectName("ProbTestForm");
    setWindowTitle(tr("Probabilities"));
    SetDialogBorder(this);
    // Laid out to the design (209 x 258), growing with longer texts and a larger font.
    const DesignPixels px(this);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    px.AtLeast(Bevel1, 193, 209);
    auto* lines = new QGridLayout(Bevel1);
    // The layout works inside the frame, so the frame's width is taken off each margin: the
    // design's 8 units count from the outer edge of the bevel.
    const int edge = Bevel1->frameWidth();
    lines->setContentsMargins(px(8) - edge, px(8) - edge, px(24) - edge, px(12) - edge);
    lines->setHorizontalSpacing(px(4));
    lines->setVerticalSpacing(px(3));
    lines->setColumnMinimumWidth(0, px(92));
    lines->setColumnMinimumWidth(1, px(65));

    for (int i = 0; i < 12; ++i) {
        QLabel* caption = new QLabel(tr(LineCaptions[i]), Bevel1);
        caption->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        Captions[i] = caption;

        QLabel* value = new QLabel(Bevel1);
        value->setObjectName(ValueNames[i]);
        value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        value->setMinimumHeight(px(13));
        ProbLabels[i] = value;
        lines->addWidget(caption, i, 0);
        lines->addWidget(value, i, 1);
    }
    // Row 12 is empty and takes all spare height, which keeps the twelve lines together at the
    // top.
    lines->setRowStretch(12, 1);
    // The named members are second pointers to the labels in ProbLabels, not further labels.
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

    CloseButton = new QPushButton(QIcon(":/pictures/close.svg"), tr("&Close"), this);
    CloseButton->setObjectName("CloseButton");
    px.Line(CloseButton, 75, 25);

    auto* dialog = new QVBoxLayout(this);
    dialog->setContentsMargins(px.Margins(8, 8, 8, 9));
    dialog->setSpacing(px(7));
    dialog->addWidget(Bevel1, 1);
    dialog->addWidget(CloseButton, 0, Qt::AlignHCenter);
    // The window follows the size its layout asks for, and the user cannot resize it.
    dialog->setSizeConstraint(QLayout::SetFixedSize);
    LayOutNow(this);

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
        ProbLabels[i]->setText(DecimalText(Given[i]));
}

void TProbTestForm::SetOwner(QWidget* owner)
{
    // Reparenting to the same owner would hide the window for nothing.
    if (parentWidget() == owner)
        return;
    // Place and visibility have to be read before setParent, which changes both.
    const QRect place = geometry();
    const bool shown = isVisible();
    setParent(owner, windowFlags());   // this hides the window
    setGeometry(place);
    if (shown) {
        // show() delivers showEvent before it returns, so the flag is needed just for this call;
        // without it the window would jump to the centre.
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
