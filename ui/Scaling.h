#pragma once
#include <functional>
#include <vector>

#include <QFont>
#include <QRect>
#include <QWidget>

// How much a window of the given size has grown from its design: the smaller of the
// two ratios, never below 1.
double GrowthOf(QSize now, QSize design);
// The font designed for a window, grown by the factor (pixel sizes rounded down, so a
// text that fits its box in the design fits it grown).
QFont GrownFont(const QFont& design, double factor);

// A window's client area laid out in design pixels that grows with the window. Each
// control placed with Place keeps its designed rectangle times the area's scale (the
// smaller of the area's width and height over the designed ones, never below the
// growth of the font over the design's), the design centred in the area; the fonts of
// the controls grow by the same factor.
class ScaledArea : public QWidget {
public:
    ScaledArea(QSize design, QWidget* parent);

    // Puts the control at its designed rectangle, in the coordinates of its parent
    // (this area, or a control placed in it), and keeps it there as the area scales.
    void Place(QWidget* control, const QRect& design);
    QSize DesignSize() const { return Design; }
    double Scale() const { return Factor; }
    // A designed rectangle of the area in the area's coordinates at its scale now.
    QRect Scaled(const QRect& design) const;
    // A designed length at the scale now.
    int Scaled(int length) const;

    // Called after the controls have moved to a new scale.
    std::function<void()> Rescaled;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Apply();
    struct Placed {
        QWidget* Control;
        QRect Design;
    };
    QRect At(const Placed& p) const;
    std::vector<Placed> Controls;
    QSize Design;
    QFont DesignFont;
    double FontFactor;
    double Factor = 1.0;
    QPoint Offset;
};

// How small a window laid out by its layout can be made: never smaller than the layout
// needs at the window's width, a word-wrapped text taking as many lines as it needs
// there (a window's least size otherwise leaves them out), and
enum class LeastSize {
    // nor smaller than its design, made as many times larger as the window's font is
    // than the design's (as the board's is); the window opens at it.
    Design,
    // no more than that.
    Layout,
};
// The text of a resizable window grows with it: made larger than its design size, the
// window's font (that of every control in it that does not set a size of its own)
// grows by the smaller of the two ratios, as the board's does; `refit` follows each
// change of the font, for sizes worked out from it. The window keeps the least size
// given; where its layout needs more than the design, the design grows by as much, so
// that the text does not grow with the window its texts made larger.
void TextGrowsWithWindow(QWidget* window, QSize design, LeastSize least, std::function<void()> refit = {});

// The pixel size of the font the windows are designed for.
inline constexpr int DesignFontPixels = 11;
// How much larger than the design the font is (never below 1).
double FontGrowth(const QFont& font);

// The lengths of a dialog laid out by Qt's layouts to its design: at the design font
// the designed pixels, grown as much as the dialog's font is larger than the design's.
// A control given its designed size keeps it at least, and grows where its text needs
// more (a longer translation, a larger font), so that no text is cut.
class DesignPixels {
public:
    explicit DesignPixels(const QWidget* dialog) : Growth(FontGrowth(dialog->font())) {}
    int operator()(int length) const;
    QMargins Margins(int left, int top, int right, int bottom) const;
    // The control is never smaller than its designed size.
    void AtLeast(QWidget* control, int width, int height) const;
    // A list or a frame: its designed size, or its smallest size where that is larger
    // (its own preferred size, the same for every list, is not taken).
    void Area(QWidget* control, int width, int height) const;
    // A control of one line of text (a button, a check box, a list to open, a field):
    // its designed height, its designed width or as much wider as its text needs.
    void Line(QWidget* control, int width, int height) const;

private:
    double Growth;
};

// Lays out a dialog now, with the containers in it: its size and its controls' places
// are there before it is first shown (and its window is not resized once made).
void LayOutNow(QWidget* dialog);

// Lets a dialog laid out in design pixels grow with its font: when it is shown with a
// font larger than the design's, the dialog and every control it placed (its own
// children and those of its plain frames and group boxes) are scaled by the font's
// growth, so no text is cut; a label sized to its text keeps the size of its text.
// At the design font nothing moves.
void GrowWithFont(QWidget* dialog);
