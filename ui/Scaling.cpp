#include "ui/Scaling.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QResizeEvent>

double GrowthOf(QSize now, QSize design)
{
    return std::max(1.0, std::min(double(now.width()) / design.width(), double(now.height()) / design.height()));
}

QFont GrownFont(const QFont& design, double factor)
{
    QFont grown = design;
    if (design.pixelSize() > 0)
        grown.setPixelSize(std::max(1, static_cast<int>(std::floor(design.pixelSize() * factor))));
    else
        grown.setPointSizeF(design.pointSizeF() * factor);
    return grown;
}

ScaledArea::ScaledArea(QSize design, QWidget* parent)
    : QWidget(parent), Design(design), DesignFont(font()), FontFactor(FontGrowth(font()))
{
    // A font larger than the design's makes the design that much larger.
    DesignFont.setPixelSize(DesignFontPixels);
    Factor = FontFactor;
    setMinimumSize(Scaled(design.width()), Scaled(design.height()));
}

void ScaledArea::Place(QWidget* control, const QRect& design)
{
    Controls.push_back({control, design});
    control->setGeometry(At(Controls.back()));
}

QRect ScaledArea::At(const Placed& p) const
{
    // A control inside another placed one is scaled in its parent's coordinates.
    QRect r = Scaled(p.Design);
    if (p.Control->parentWidget() != this)
        r.translate(-Offset);
    return r;
}

int ScaledArea::Scaled(int length) const
{
    return static_cast<int>(std::lround(length * Factor));
}

QRect ScaledArea::Scaled(const QRect& design) const
{
    // Edges, not sizes, are rounded: controls that meet in the design meet when scaled.
    const int left = Scaled(design.left());
    const int top = Scaled(design.top());
    const int right = Scaled(design.left() + design.width());
    const int bottom = Scaled(design.top() + design.height());
    return QRect(left, top, right - left, bottom - top).translated(Offset);
}

void ScaledArea::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Apply();
}

void ScaledArea::Apply()
{
    Factor = std::max(FontFactor, GrowthOf(size(), Design));
    Offset = QPoint((width() - Scaled(Design.width())) / 2, (height() - Scaled(Design.height())) / 2);
    setFont(GrownFont(DesignFont, Factor));
    for (const Placed& p : Controls)
        p.Control->setGeometry(At(p));
    if (Rescaled)
        Rescaled();
}

int DesignPixels::operator()(int length) const
{
    return static_cast<int>(std::lround(length * Growth));
}

QMargins DesignPixels::Margins(int left, int top, int right, int bottom) const
{
    return QMargins((*this)(left), (*this)(top), (*this)(right), (*this)(bottom));
}

void DesignPixels::AtLeast(QWidget* control, int width, int height) const
{
    // An explicit minimum is all a layout keeps of a control: never below what its
    // contents need.
    control->setMinimumSize(QSize((*this)(width), (*this)(height)).expandedTo(control->minimumSizeHint()));
}

void DesignPixels::Area(QWidget* control, int width, int height) const
{
    control->setMinimumSize((*this)(width), (*this)(height));
    control->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void DesignPixels::Line(QWidget* control, int width, int height) const
{
    const QFontMetrics metrics(control->font());
    control->setFixedHeight(std::max((*this)(height), metrics.height() + 2));
    control->setMinimumWidth(std::max((*this)(width), control->minimumSizeHint().width()));
    // A push button's own width is never below a minimum of the style's, wider than
    // the design's buttons: it takes its text's width, or the design's if wider.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        const QStyle* style = button->style();
        const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                            2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int text = metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
        const int fitted = std::max((*this)(width), text + icon + margins);
        button->setMinimumWidth(fitted);
        button->setMaximumWidth(fitted);
    }
}

void LayOutNow(QWidget* dialog)
{
    if (dialog->layout())
        dialog->layout()->activate();
    // A hidden container lays itself out only once shown: each is laid out in turn,
    // outer ones first.
    for (QWidget* w : dialog->findChildren<QWidget*>())
        if (w->layout() && !w->isWindow())
            w->layout()->activate();
}

double FontGrowth(const QFont& font)
{
    return std::max(1.0, double(QFontInfo(font).pixelSize()) / DesignFontPixels);
}

namespace {

class FontGrower : public QObject {
public:
    explicit FontGrower(QWidget* dialog) : QObject(dialog), Dialog(dialog) { dialog->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == Dialog && event->type() == QEvent::Show)
            Apply();
        return false;
    }

private:
    struct Placed {
        QPointer<QWidget> Control;
        QRect Design;
        bool FitsText;   // a label sized to its text
    };

    void Record(QWidget* parent)
    {
        for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isWindow() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const auto* label = qobject_cast<QLabel*>(w);
            Controls.push_back({w, w->geometry(), label && !label->wordWrap() && w->size() == w->sizeHint()});
            const QMetaObject* kind = w->metaObject();
            if (kind == &QFrame::staticMetaObject || kind == &QGroupBox::staticMetaObject ||
                kind == &QWidget::staticMetaObject)
                Record(w);
        }
    }

    void Apply()
    {
        const double growth = FontGrowth(Dialog->font());
        if (growth == Applied)
            return;
        if (!Recorded) {
            Recorded = true;
            DesignSize = Dialog->size();
            Record(Dialog);
        }
        Applied = growth;
        const auto scaled = [growth](int v) { return static_cast<int>(std::lround(v * growth)); };
        for (const Placed& p : Controls) {
            if (!p.Control)
                continue;
            const QRect d = p.Design;
            QRect r(scaled(d.left()), scaled(d.top()), scaled(d.left() + d.width()) - scaled(d.left()),
                    scaled(d.top() + d.height()) - scaled(d.top()));
            if (p.FitsText)
                r.setSize(p.Control->sizeHint());
            p.Control->setGeometry(r);
        }
        const QSize size(scaled(DesignSize.width()), scaled(DesignSize.height()));
        if (Dialog->minimumSize() == Dialog->maximumSize())
            Dialog->setFixedSize(size);
        else
            Dialog->resize(size);
    }

    QWidget* Dialog;
    std::vector<Placed> Controls;
    QSize DesignSize;
    bool Recorded = false;
    double Applied = 1.0;
};

} // namespace

namespace {

class TextGrower : public QObject {
public:
    TextGrower(QWidget* window, QSize design, LeastSize least, std::function<void()> refit)
        : QObject(window), Window(window), Design(design), DesignFont(window->font()), Refit(std::move(refit))
    {
        if (least == LeastSize::Design) {
            // A font larger than the design's makes the design that much larger.
            const double growth = FontGrowth(DesignFont);
            Design = QSize(static_cast<int>(std::lround(design.width() * growth)),
                           static_cast<int>(std::lround(design.height() * growth)));
            Floor = Design;
            window->setMinimumSize(Design);
            window->resize(Design);
        }
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != Window)
            return false;
        if (event->type() == QEvent::Resize) {
            const double growth = GrowthOf(Window->size(), Design);
            if (std::abs(growth - Applied) > 0.01) {
                Applied = growth;
                Window->setFont(GrownFont(DesignFont, growth));
                if (Refit)
                    Refit();
            }
        }
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            KeepWhole();
        return false;
    }

private:
    // The window holds what its layout needs at its width, word-wrapped texts at their
    // height for it: where that is more, the window grows to it. Its least size is that
    // need at the text's present growth (or its floor where larger), and the design grows
    // to it, so that the text does not grow with the window it made larger.
    void KeepWhole()
    {
        QLayout* layout = Window->layout();
        if (!layout || Fitting)
            return;
        Fitting = true;
        const auto atGrowth = [this](int length) { return static_cast<int>(std::ceil(length / Applied)); };
        const int leastWidth = std::max(Floor.width(), atGrowth(layout->totalMinimumSize().width()));
        // The width it has, or its least where the window system made it narrower.
        const int width = std::max(Window->width(), leastWidth);
        const int need = layout->hasHeightForWidth() ? layout->totalMinimumHeightForWidth(width)
                                                     : layout->totalMinimumSize().height();
        const QSize least(leastWidth, std::max(Floor.height(), atGrowth(need)));
        Design = Design.expandedTo(least);
        if (Window->minimumSize() != least)
            Window->setMinimumSize(least);
        const QSize size = Window->size().expandedTo(QSize(width, need)).expandedTo(least);
        if (size != Window->size())
            Window->resize(size);
        Fitting = false;
    }

    QWidget* Window;
    QSize Design;
    QFont DesignFont;
    std::function<void()> Refit;
    QSize Floor{0, 0};   // the least size whatever the layout needs
    bool Fitting = false;
    double Applied = 1.0;
};

} // namespace

void TextGrowsWithWindow(QWidget* window, QSize design, LeastSize least, std::function<void()> refit)
{
    new TextGrower(window, design, least, std::move(refit));
}

void GrowWithFont(QWidget* dialog)
{
    new FontGrower(dialog);
}
