#pragma once
#include <array>
#include <string>

#include <QDialog>

class GameState;
class QFrame;
class QLabel;
class QPushButton;

// The Probabilities window: the computer player's rating of the first twelve lines
// for the last roll, whoever rolled. A plain view of GameState::RatingTexts.
class TProbTestForm : public QDialog {
    Q_OBJECT
public:
    explicit TProbTestForm(const GameState& state, QWidget* parent = nullptr);

    // Copies the game state's twelve rating texts into the labels, shown or not.
    // Showing the window does not call it: it shows the texts of the last roll.
    void RefreshRatings();
    // Moves the window under another owner window, keeping its place on the screen
    // and whether it is shown. A modal window blocks every window but its own
    // children, so the window that opens this one while modal adopts it.
    void SetOwner(QWidget* owner);

    QFrame* Bevel1;
    std::array<QLabel*, 12> Captions{};     // Label1 .. Label12
    QLabel* AcesLabel;
    QLabel* TwosLabel;
    QLabel* ThreesLabel;
    QLabel* FoursLabel;
    QLabel* FivesLabel;
    QLabel* SixesLabel;
    QLabel* ThreeOfAKindLabel;
    QLabel* FourOfAKindLabel;
    QLabel* FullHouseLabel;
    QLabel* SmStraightLabel;
    QLabel* LgStraightLabel;
    QLabel* QuinrolLabel;
    // The value labels by line number 0..11.
    std::array<QLabel*, 12> ProbLabels{};
    QPushButton* CloseButton;

    void CloseButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const GameState& State;
    bool KeepPlace = false;
    std::array<std::string, 12> Given{};   // the ratings last given, shown while the window is open
    void ShowGiven();
};
