#pragma once
#include <array>

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "core/GameOptions.h"
#include "core/ScoreSheet.h"

class QLabel;
class QPushButton;
class TProbTestForm;

// A panel with a lowered outer and a raised inner bevel.
class BevelPanel : public QWidget {
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent* event) override;
};

// The About box. It also listens, while it is open, for the key sequences typed with
// Ctrl and Shift held that open the Probabilities window and switch the program's two
// hidden flags.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // probabilities is the window the first sequence opens (none: it opens nothing).
    TAboutBox(HiddenFlags& flags, TProbTestForm* probabilities, QWidget* parent = nullptr);
    ~TAboutBox() override;

    HiddenFlags& Flags() { return Hidden; }
    const std::array<int16, 4>& SequenceProgress() const { return Progress; }

    BevelPanel* Panel;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* BitsLabel;
    QLabel* Version;
    QLabel* Notice;
    QLabel* Comments;
    QPushButton* OKButton;

    void FormCreate();
    void FormShow();
    // One key pressed while the box or its OK button has the focus. mods are the
    // modifier keys held with the key; a Ctrl or Shift key counts itself as held.
    void FormKeyDown(int key, Qt::KeyboardModifiers mods);

    static constexpr std::array<std::array<int16, 4>, 4> KeySequences{{
        {'K', 'V', 'J', 'D'},   // show the Probabilities window
        {'W', 'Q', 'H', 'X'},   // test mode on, automatic restart off
        {'Z', 'F', 'G', 'Y'},   // both on
        {'J', 'X', 'P', 'L'},   // both off
    }};

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeyEvent(const QKeyEvent* event);
    void SequenceDone(int sequence);
    void ReturnProbabilitiesWindow();

    HiddenFlags& Hidden;
    // Gone with its owner when that window goes first.
    const QPointer<TProbTestForm> Probabilities;
    std::array<int16, 4> Progress{};
    // The owner of the Probabilities window while the box holds it.
    QPointer<QWidget> ProbabilitiesOwner;
    bool HoldsProbabilities = false;
};
