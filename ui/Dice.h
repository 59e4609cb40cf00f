#pragma once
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

// The picture of a die's face (1..6) at a size in pixels of the screen, drawn from the
// face compiled into the program.
QPixmap DieFacePicture(int face, QSize size, qreal pixelRatio);
