#include "ui/About.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <qdrawutil.h>

#include "ui/ProbTest.h"
#include "ui/Scaling.h"
#include "ui/Window.h"

namespace {

// The program icon drawn to fill a square of the given side, or a null pixmap when
// the picture is missing.
QPixmap IconPicture(int side, qreal ratio)
{
    QSvgRenderer renderer(QStringLiteral(":/pictures/quinrol.svg"));
    if (!renderer.isValid())
        return {};
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    const int pixels = static_cast<int>(side * ratio);
    QPixmap picture(pixels, pixels);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true, 1);
    qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
}

TAboutBox::TAboutBox(HiddenFlags& flags, TProbTestForm* probabilities, QWidget* parent)
    : QDialog(parent), Hidden(flags), Probabilities(probabilities)
{
    setObjectName("AboutBox");
    setWindowTitle(tr("About"));
    SetDialogBorder(this);
    // Laid out to the design (298 x 213), growing with longer texts and a larger font.
    const DesignPixels px(this);

    Panel = new BevelPanel(this);
    Panel->setObjectName("Panel1");
    px.AtLeast(Panel, 281, 161);

    ProgramIcon = new QLabel(Panel);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setFixedSize(px(49), px(49));
    ProgramIcon->setPixmap(IconPicture(px(49), devicePixelRatioF()));

    ProductName = new QLabel(QStringLiteral("Quinrol"), Panel);
    ProductName->setObjectName("ProductName");

    BitsLabel = new QLabel(Panel);
    BitsLabel->setObjectName("BitsLabel");

    Version = new QLabel(tr("Version %1").arg(QStringLiteral("1.16")), Panel);
    Version->setObjectName("Version");

    Notice = new QLabel(tr("Copyright (c) 2026 the Quinrol developers"), Panel);
    Notice->setObjectName("Notice");

    Comments = new QLabel(tr("Five dice, thirteen lines and up to six players at the table, "
                             "people or computer. May the dice be kind to you!"),
                          Panel);
    Comments->setObjectName("Comments");
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The designed width; as many lines as the text takes there.
    Comments->setFixedWidth(px(265));
    Comments->setMinimumHeight(std::max(px(49), Comments->heightForWidth(px(265))));

    auto* nameLine = new QHBoxLayout;
    nameLine->setSpacing(px(8));
    nameLine->addWidget(ProductName);
    nameLine->addWidget(BitsLabel);
    nameLine->addStretch(1);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addLayout(nameLine);
    titles->addSpacing(px(11));
    titles->addWidget(Version);
    titles->addStretch(1);
    auto* top = new QHBoxLayout;
    top->setSpacing(px(15));
    top->addWidget(ProgramIcon, 0, Qt::AlignTop);
    top->addLayout(titles, 1);
    auto* panel = new QVBoxLayout(Panel);
    panel->setContentsMargins(px.Margins(8, 16, 8, 8));
    panel->setSpacing(0);
    panel->addLayout(top);
    panel->addSpacing(px(15));
    panel->addWidget(Notice);
    panel->addSpacing(px(11));
    panel->addWidget(Comments);
    panel->addStretch(1);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName("OKButton");
    px.Line(OKButton, 75, 25);
    OKButton->setDefault(true);
    OKButton->installEventFilter(this);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* dialog = new QVBoxLayout(this);
    dialog->setContentsMargins(px.Margins(8, 8, 9, 8));
    dialog->setSpacing(px(11));
    dialog->addWidget(Panel, 1);
    dialog->addWidget(OKButton, 0, Qt::AlignHCenter);
    dialog->setSizeConstraint(QLayout::SetFixedSize);

    FormCreate();
    LayOutNow(this);
}

TAboutBox::~TAboutBox()
{
    ReturnProbabilitiesWindow();
}

void TAboutBox::FormCreate()
{
    BitsLabel->setText(tr("(16-bit)"));
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
    FormShow();
}

void TAboutBox::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        ReturnProbabilitiesWindow();
}

// The Probabilities window stays open when the box closes; it goes back to its owner.
void TAboutBox::ReturnProbabilitiesWindow()
{
    TProbTestForm* probabilities = Probabilities;
    if (HoldsProbabilities && probabilities && probabilities->parentWidget() == this)
        probabilities->SetOwner(ProbabilitiesOwner);
    HoldsProbabilities = false;
    ProbabilitiesOwner = nullptr;
}

void TAboutBox::FormShow()
{
    Progress.fill(0);
}

// The box and its OK button share one key handler. A key the button does not take
// travels on to the box, so the box only counts keys that did not reach the button.
// A key goes first to the box's own focus widget, whichever window the application
// counts as focused at that moment (which lags behind while windows change).
bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == OKButton && event->type() == QEvent::KeyPress)
        KeyEvent(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    if (focusWidget() != OKButton)
        KeyEvent(event);
    QDialog::keyPressEvent(event);
}

void TAboutBox::KeyEvent(const QKeyEvent* event)
{
    // Pressing the second of Ctrl and Shift must read as a key pressed with both held.
    // Qt reports a modifier key's own press with its modifier set (it flips the bit of
    // the state before the key that the window system gives); set the bit here too, so
    // this holds whichever state a platform hands over.
    Qt::KeyboardModifiers mods = event->modifiers();
    if (event->key() == Qt::Key_Control)
        mods |= Qt::ControlModifier;
    else if (event->key() == Qt::Key_Shift)
        mods |= Qt::ShiftModifier;
    FormKeyDown(event->key(), mods);
}

void TAboutBox::FormKeyDown(int key, Qt::KeyboardModifiers mods)
{
    if (!(mods & Qt::ControlModifier) || !(mods & Qt::ShiftModifier))
        return;
    for (int s = 0; s < 4; ++s) {
        // A wrong key costs the whole sequence, even one that would start it afresh.
        if (key != KeySequences[s][Progress[s]]) {
            Progress[s] = 0;
            continue;
        }
        if (++Progress[s] == 4) {
            Progress[s] = 0;
            SequenceDone(s);
        }
    }
}

void TAboutBox::SequenceDone(int sequence)
{
    switch (sequence) {
    case 0:
        if (TProbTestForm* probabilities = Probabilities) {
            // While the box is open it blocks every window but its own children.
            if (isVisible() && probabilities->parentWidget() != this) {
                ProbabilitiesOwner = probabilities->parentWidget();
                HoldsProbabilities = true;
                probabilities->SetOwner(this);
            }
            probabilities->show();
            probabilities->raise();
            probabilities->activateWindow();
        }
        break;
    case 1:
        Hidden.TestMode = true;
        Hidden.AutoRestart = false;
        break;
    case 2:
        Hidden.TestMode = true;
        Hidden.AutoRestart = true;
        break;
    default:
        Hidden.TestMode = false;
        Hidden.AutoRestart = false;
        break;
    }
}
