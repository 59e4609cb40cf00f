#pragma once
#include <QDialog>

#include "ui/Window.h"

class GameHistory;
class QTableWidget;

// The ten best games of all players in the history, and the ten best series totals.
class THighScoresForm : public QDialog {
    Q_OBJECT
public:
    THighScoresForm(const GameHistory& history, HelpLink help = {}, QWidget* parent = nullptr);

    // Reads the lists again from the history (also as the window is shown).
    void Refresh();

    QTableWidget* BestGames;
    QTableWidget* BestSeries;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const GameHistory& History;
};
