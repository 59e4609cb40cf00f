/*
 * Turns the steps of the game into spoken sentences and answers a player's questions about it. The
 * step methods read the game state at the moment they are called and speak through Say; the
 * methods ending in Now, LineWithPoints and HintWords only return text. A computer player's news
 * is held back in two places, the opening of its turn in ComputerTurn and its latest roll in
 * ComputerRoll, until its next choice or score is spoken. TurnBegun drops whatever is left in
 * both, so it has to come before the turn's other steps.
 */
#include "ui/GameSpeech.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include "core/Coach.h"
#include "core/ScoreSheet.h"
#include "core/SheetRows.h"
#include "ui/Announcer.h"
#include "ui/Texts.h"

namespace {

QString LineName(int line)
{
    return RowLabelText(RowOfLine(line));
}

}

GameSpeech::GameSpeech(const GameState& game, Announcer& announcer) : Game(game), Speaker(announcer) {}

void GameSpeech::Say(const QString& sentence)
{
    // A computer's turn begins with its first move: said apart, the news of the turn
    // would be cut off by the move that follows at once.
    if (Game.Game() >= 1 && Game.ComputerToMove() && HoldForComputer) {
        // Only sentences said from inside TurnBegun are held; the next sentence from any other
        // step lets them out.
        ComputerTurn << sentence;
        return;
    }
    // Held sentences go out first and in their order, so the turn is heard before the move made in
    // it.
    for (const QString& held : std::as_const(ComputerTurn))
        Speaker.Say(held);
    ComputerTurn.clear();
    Speaker.Say(sentence);
}

// Slots count from 1. A slot outside the players in the game, or one with no player, gives an
// empty name.
QString GameSpeech::Name(int slot) const
{
    const TPlayerData* p = slot >= 1 && slot <= Game.NumberOfPlayers() ? Game.Players()[slot].Player : nullptr;
    return p ? QString::fromStdString(p->Name) : QString();
}

QString GameSpeech::Faces(DiceSet dice) const
{
    QStringList faces;
    for (int d = 1; d <= DiceCount; ++d)
        if (InSet(dice, d)) {
            // A face can be stored negative; its size is what is spoken, so -4 is heard as 4.
            const int face = Game.Dice()[d].Face;
            faces << QString::number(face < 0 ? -face : face);
        }
    return faces.join(QStringLiteral(", "));
}

void GameSpeech::TurnBegun()
{
    ComputerRoll.clear();
    ComputerTurn.clear();
    HoldForComputer = true;
    // Ends the holding on every way out, including the early return of the roll for order. Left
    // on, it would also keep back the computer's own moves.
    const auto said = qScopeGuard([this] { HoldForComputer = false; });
    const QString name = Name(Game.CurrentPlayer());
    if (Game.Game() == 0) {
        Say(QCoreApplication::translate("GameSpeech", "%1's turn to roll for order").arg(name));
        return;
    }
    // The first player's first turn opens a game, so the game is announced ahead of the turn:
    // "Game 1 of 3, order of play: Ann, Bob", then "Ann's turn 1". A player alone hears no order
    // of play.
    if (Game.Turn() == 1 && Game.CurrentPlayer() == 1) {
        QString start = QCoreApplication::translate("GameSpeech", "Game %1 of %2").arg(Game.Game()).arg(Game.NumberOfGames());
        if (Game.NumberOfPlayers() >= 2) {
            QStringList order;
            for (int i = 1; i <= Game.NumberOfPlayers(); ++i)
                order << Name(i);
            start += QCoreApplication::translate("GameSpeech", ", order of play: %1").arg(order.join(QStringLiteral(", ")));
        }
        Say(start);
    }
    Say(QCoreApplication::translate("GameSpeech", "%1's turn %2").arg(name).arg(Game.Turn()));
}

// `rolled` holds the dice just thrown, so the others are the ones kept. If dice 3 to 5 were thrown
// and the table shows 6, 6, 4, 3, 1, a person hears "Rolled 6, 6, 4, 3, 1, kept 6, 6". When all
// the dice were thrown nothing is said of keeping.
void GameSpeech::DiceRested(DiceSet rolled)
{
    const QString name = Name(Game.CurrentPlayer());
    const QString all = Faces(AllDice);
    if (Game.Game() == 0) {
        Say(QCoreApplication::translate("GameSpeech", "%1 rolled %2 for order, %3").arg(name, all).arg(Game.Tally().DiceSum));
        return;
    }
    QString text = QCoreApplication::translate("GameSpeech", "rolled %1").arg(all);
    if (Game.ComputerToMove()) {
        // Said with what the computer does with it, in one go, so neither cuts the other
        // off; what it kept it said with its last choice.
        ComputerRoll = name + QLatin1Char(' ') + text;
        return;
    }
    const DiceSet kept = static_cast<DiceSet>(AllDice & ~rolled);
    if (kept)
        text += QCoreApplication::translate("GameSpeech", ", kept %1").arg(Faces(kept));
    if (Game.RollCount() >= 3)
        text += QCoreApplication::translate("GameSpeech", ", last roll");
    // The text starts in lower case because it follows the name in a computer's sentence; standing
    // alone it needs the capital.
    text[0] = text[0].toUpper();
    Say(text);
}

void GameSpeech::DieToggled(const QString& dieText)
{
    Say(dieText);
}

// Takes the dice to throw again and speaks of the rest. With a roll waiting, the sentence carries
// on from it: "Ann rolled 6, 6, 4, 3, 1, keeps 6, 6". Without one it begins with the name alone.
void GameSpeech::DiceChosen(DiceSet reroll)
{
    const DiceSet keeps = static_cast<DiceSet>(AllDice & ~reroll);
    QString text = ComputerRoll.isEmpty() ? Name(Game.CurrentPlayer()) : ComputerRoll;
    text += keeps ? QCoreApplication::translate("GameSpeech", ", keeps %1").arg(Faces(keeps)) : QCoreApplication::translate("GameSpeech", ", rolls all again");
    // Emptied once used, or LineScored would say the same roll a second time.
    ComputerRoll.clear();
    Say(text);
}

// Reads the points from the sheet of the player to move, so it must be called after the entry is
// written and before the turn passes on. A computer's roll still waiting here was scored without
// another choice, and is spoken first.
void GameSpeech::LineScored(int line)
{
    if (!ComputerRoll.isEmpty()) {
        Say(ComputerRoll);
        ComputerRoll.clear();
    }
    const TPlayerData* p = Game.PlayerToMove();
    if (!p || Game.Game() < 1)
        return;
    const ScoreSheet& sheet = p->Sheets[Game.Game()];
    QString text = QCoreApplication::translate("GameSpeech", "%1: %2 on %3").arg(Name(Game.CurrentPlayer())).arg(sheet.Entries[line]).arg(LineName(line));
    // The bonuses are taken from the undo record of this entry, not worked out from the sheet,
    // which would show an earlier bonus again on later entries.
    if (Game.Undo().UpperBonusReached)
        text += QCoreApplication::translate("GameSpeech", ", upper bonus %1").arg(UpperBonus(sheet));
    if (Game.Undo().QuinrolBonusAdded)
        text += QCoreApplication::translate("GameSpeech", ", Quinrol bonus 100");
    Say(text);
}

void GameSpeech::EntryTakenBack(int line)
{
    Say(QCoreApplication::translate("GameSpeech", "%1 taken back").arg(LineName(line)));
}

void GameSpeech::GameEnded(int16 game)
{
    // The snapshot has its own order of players, and its first row is the one named as winner
    // below. The row number is therefore not a playing slot.
    const auto& table = Game.SummarySnapshot();
    QStringList games;
    QStringList series;
    for (int i = 1; i <= Game.NumberOfPlayers(); ++i) {
        const TPlayerData* p = table[i].Player;
        if (!p)
            continue;
        const QString name = QString::fromStdString(p->Name);
        games << QStringLiteral("%1 %2").arg(name).arg(p->GameTotal(game));
        series << QStringLiteral("%1 %2").arg(name).arg(table[i].Total);
    }
    Say(QCoreApplication::translate("GameSpeech", "Game %1 over: %2").arg(game).arg(games.join(QStringLiteral(", "))));
    // After game 1 the series has only that game in it, so its totals are left out.
    if (game > 1)
        Say(QCoreApplication::translate("GameSpeech", "Series: %1").arg(series.join(QStringLiteral(", "))));
    if (game >= Game.NumberOfGames() && table[1].Player)
        Say(QCoreApplication::translate("GameSpeech", "The winner is %1 with %2").arg(QString::fromStdString(table[1].Player->Name)).arg(table[1].Total));
}

QString GameSpeech::HintWords(const std::vector<PerfectChoice>& ranked, const DiceFaces& faces,
                              const ScoreSheet& sheet)
{
    if (ranked.empty())
        return {};
    // Puts the choice at that place in the ranking into words; place 0 is the best.
    const auto choice = [&](std::size_t i) { return TextOf(ChoiceText(ranked[i], faces, sheet)); };
    const QString expected = QString::number(ranked.front().Expected, 'f', ExpectedDecimals(ranked));
    if (ranked.size() == 1)
        return QCoreApplication::translate("GameSpeech", "Hint: %1, expected final score %2.").arg(choice(0), expected);
    // Compares the second choice with the best. A tie has no margin to tell, so it gets a sentence
    // of its own.
    const Message loss = LossText(ranked, 1);
    if (loss.Id == MessageId::LossTie)
        return QCoreApplication::translate("GameSpeech", "Hint: %1, expected final score %2, as good as %3.")
            .arg(choice(0), expected, choice(1));
    return QCoreApplication::translate("GameSpeech", "Hint: %1, expected final score %2, %3 more than the next best, %4.")
        .arg(choice(0), expected, DecimalText(loss.Args.empty() ? std::string() : loss.Args.front()), choice(1));
}

QString GameSpeech::DiceNow() const
{
    // The first die answers for all of them: without a face there, nothing has been thrown yet.
    if (Game.Dice()[1].Face == NoDie)
        return QCoreApplication::translate("GameSpeech", "No dice rolled");
    if (Game.DiceRolling())
        return QCoreApplication::translate("GameSpeech", "The dice are rolling");
    QString text = QCoreApplication::translate("GameSpeech", "Dice %1").arg(Faces(AllDice));
    // The roll for order has no count of three, so the roll number is added only in a game proper.
    if (Game.Game() >= 1 && Game.RollCount() >= 1)
        text += QCoreApplication::translate("GameSpeech", ", roll %1 of 3").arg(Game.RollCount());
    return text;
}

QString GameSpeech::TotalsNow() const
{
    const int shown = Game.ShownPlayer();
    const TPlayerData* p = shown >= 1 && shown <= Game.NumberOfPlayers() ? Game.Players()[shown].Player : nullptr;
    // Once the series is over the game number lies past the last game; the last sheet is then
    // used. With 3 games, 4 becomes 3. During the roll for order it is 0, and there is no sheet to
    // read.
    const int game = Game.Game() > Game.NumberOfGames() ? Game.NumberOfGames() : Game.Game();
    if (!p || game < 1)
        return QCoreApplication::translate("GameSpeech", "No game in play");
    const ScoreSheet& sheet = p->Sheets[game];
    return QCoreApplication::translate("GameSpeech", "%1, game %2: upper %3, bonus %4, lower %5, game total %6, series %7")
        .arg(QString::fromStdString(p->Name))
        .arg(game)
        .arg(UpperSum(sheet))
        .arg(UpperBonus(sheet))
        .arg(LowerSum(sheet))
        .arg(GameTotal(sheet))
        .arg(p->SeriesTotal(static_cast<int16>(game)));
}

QString GameSpeech::StandingsNow() const
{
    if (Game.NumberOfPlayers() == 0)
        return QCoreApplication::translate("GameSpeech", "No game in play");
    const int game = Game.Game() > Game.NumberOfGames() ? Game.NumberOfGames() : Game.Game();
    QStringList standings;
    // Players come in playing order, not by rank. During the roll for order each total is given as
    // 0, as no game has begun.
    for (int i = 1; i <= Game.NumberOfPlayers(); ++i)
        if (const TPlayerData* p = Game.Players()[i].Player)
            standings << QStringLiteral("%1 %2").arg(QString::fromStdString(p->Name)).arg(game >= 1 ? p->SeriesTotal(static_cast<int16>(game)) : 0);
    return QCoreApplication::translate("GameSpeech", "Standings: %1").arg(standings.join(QStringLiteral(", ")));
}

QString GameSpeech::LineWithPoints(int line) const
{
    const TPlayerData* p = Game.PlayerToMove();
    // Before the first roll of a turn there are no dice to score, so the line is named without
    // points.
    if (!p || Game.Game() < 1 || Game.Game() > Game.NumberOfGames() || Game.RollCount() == 0)
        return LineName(line);
    const int points = DiceScore(Game.Tally(), p->Sheets[Game.Game()], line);
    // Only 1 takes the singular: "1 point", but "0 points".
    return QStringLiteral("%1, %2 %3").arg(LineName(line)).arg(points).arg(points == 1 ? QCoreApplication::translate("GameSpeech", "point") : QCoreApplication::translate("GameSpeech", "points"));
}

QString GameSpeech::TurnNow() const
{
    if (Game.NumberOfPlayers() == 0)
        return QCoreApplication::translate("GameSpeech", "No game in play");
    // Tested before the name is looked up, because after the last game nobody is to move and the
    // state's own message is the answer.
    if (Game.Game() > Game.NumberOfGames())
        return TextOf(Game.PlayerMessage());
    const QString name = Name(Game.CurrentPlayer());
    if (Game.Game() == 0)
        return QCoreApplication::translate("GameSpeech", "%1's turn to roll for order").arg(name);
    return QCoreApplication::translate("GameSpeech", "%1's turn %2 of 13, game %3 of %4, roll %5")
        .arg(name)
        .arg(Game.Turn())
        .arg(Game.Game())
        .arg(Game.NumberOfGames())
        .arg(Game.RollCount());
}
