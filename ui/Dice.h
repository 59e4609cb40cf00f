#pragma once
#include <array>
#include <functional>

#include <QPixmap>
#include <QWidget>

// The dice of the board: a die's picture in its panel, with the selection frame and a
// hint's frame under it.

// A die's yellow selection frame.
class SelectFrame : public QWidget {
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent*) override;
};

// A hint's frame on a die: the selection frame's shape, dashed in the hint colour, so
// it shows apart from the selection and over it.
class HintFrame : public QWidget {
public:
    using QWidget::QWidget;
    static QColor Colour();
protected:
    void paintEvent(QPaintEvent*) override;
};

// A die's picture; a click selects the die.
class DicePicture : public QWidget {
    Q_OBJECT
public:
    DicePicture(int tag, QWidget* parent);
    int Tag;
    const QPixmap* Picture = nullptr;
signals:
    void clicked(int tag);
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
};

// The keyboard on the dice: each die's panel is reached with Tab, Space or Enter selects or
// releases its die as a click does, Up and Down go to the die above or below; while a
// panel has the keyboard a ring in the text colour marks it, 3:1 or more against it.
class DieFocus : public QWidget {
public:
    // `panels` are dice 1..5 (entry 0 unused); `toggle` selects or releases die 1..5.
    DieFocus(const std::array<QWidget*, 6>& panels, int die, std::function<void(int)> toggle);
    // The ring's colour on `pal`'s panel.
    static QColor Colour(const QPalette& pal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    const std::array<QWidget*, 6>& Panels;
    int Die;
    std::function<void(int)> Toggle;
};

// The picture of a die's face (1..6) at a size in pixels of the screen, drawn from the
// face compiled into the program.
QPixmap DieFacePicture(int face, QSize size, qreal pixelRatio);
