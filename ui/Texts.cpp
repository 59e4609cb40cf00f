#include "ui/Texts.h"

#include <QCoreApplication>
#include <QLocale>

#include "core/Error.h"
#include "core/SheetRows.h"

namespace {

// Texts of the lower layers take this translation context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Texts)

public:
    static QString Of(const Message& m);
    static QString Row(int sheetRow);
};

QString Arg(const Message& m, std::size_t i)
{
    return i < m.Args.size() ? QString::fromStdString(m.Args[i]) : QString();
}

QString Part(const Message& m, std::size_t i)
{
    return i < m.Parts.size() ? Texts::Of(m.Parts[i]) : QString();
}

QString Texts::Row(int sheetRow)
{
    switch (sheetRow) {
    case 0: return tr("Aces");
    case 1: return tr("Twos");
    case 2: return tr("Threes");
    case 3: return tr("Fours");
    case 4: return tr("Fives");
    case 5: return tr("Sixes");
    case 6: return tr("Total");
    case 7: return tr("Bonus");
    case 8: return tr("Upper Total");
    case 9: return tr("3 Of A Kind");
    case 10: return tr("4 Of A Kind");
    case 11: return tr("Full House");
    case 12: return tr("Small Straight");
    case 13: return tr("Large Straight");
    case 14: return tr("Quinrol");
    case 15: return tr("Chance");
    case 16: return tr("Lower Total");
    case 17: return tr("Game Total");
    case 18: return tr("Quinrol Bonus");
    case 19: return tr("Grand Total");
    default: return {};
    }
}

QString Texts::Of(const Message& m)
{
    const QString a0 = Arg(m, 0);
    switch (m.Id) {
    case MessageId::None: return {};
    case MessageId::Text: return a0;

    case MessageId::YourTurn: return tr("It's your turn");
    case MessageId::PlayersTurn: return tr("It's %1's turn").arg(a0);
    case MessageId::YourTurnForOrder: return tr("It's your turn to roll for order");
    case MessageId::PlayersTurnForOrder: return tr("It's %1's turn to roll for order").arg(a0);
    case MessageId::Winner: return tr("The winner is %1").arg(a0);
    case MessageId::InitialOrder: return tr("Initial Order");
    case MessageId::SeriesSummary: return tr("Series Summary");

    case MessageId::SheetRowLabel: return Row(a0.toInt());

    case MessageId::ScoreMove: return tr("Score %1 (%2)").arg(Part(m, 0), a0);
    case MessageId::ScoreMoveJoker: return tr("Score %1 (%2, joker)").arg(Part(m, 0), a0);
    case MessageId::ScoreMoveBonus: return tr("Score %1 (%2 + 100 bonus)").arg(Part(m, 0), a0);
    case MessageId::ScoreMoveJokerBonus: return tr("Score %1 (%2, joker + 100 bonus)").arg(Part(m, 0), a0);
    case MessageId::ScoredMove: return tr("Scored %1 (%2)").arg(Part(m, 0), a0);
    case MessageId::ScoredMoveJoker: return tr("Scored %1 (%2, joker)").arg(Part(m, 0), a0);
    case MessageId::ScoredMoveBonus: return tr("Scored %1 (%2 + 100 bonus)").arg(Part(m, 0), a0);
    case MessageId::ScoredMoveJokerBonus: return tr("Scored %1 (%2, joker + 100 bonus)").arg(Part(m, 0), a0);
    case MessageId::KeepMove: return tr("Keep %1 and roll again").arg(a0);
    case MessageId::KeptMove: return tr("Kept %1 and rolled again").arg(a0);
    case MessageId::RollAllMove: return tr("Roll all five again");
    case MessageId::RolledAllMove: return tr("Rolled all five again");
    case MessageId::LossBest: return tr("best");
    case MessageId::LossTie: return tr("tie");
    case MessageId::LossPoints:
        //: Points lost against the best choice, as "-0.18".
        return tr("-%1").arg(DecimalText(m.Args.empty() ? std::string() : m.Args[0]));

    case MessageId::LevelBeginner: return tr("Beginner");
    case MessageId::LevelRules: return tr("By the rules");
    case MessageId::LevelPerfect: return tr("Perfectly");
    case MessageId::LevelToWin: return tr("To win");
    case MessageId::ListedName:
        //: A computer player's name with the level he plays at, as "Hal (C) – To win".
        return tr("%1 \u2013 %2").arg(a0, Part(m, 0));

    case MessageId::InvalidDieFace: return tr("Invalid die face");
    case MessageId::InvalidCombination: return tr("Invalid combination");
    case MessageId::TooManyDice: return tr("Too many dice in combination");
    case MessageId::UnableToScoreRoll: return tr("Unable to score roll");

    case MessageId::UnableToWrite: return tr("Unable to write to %1").arg(a0);
    case MessageId::CannotCreateFile: return tr("Cannot create file %1").arg(a0);
    case MessageId::CannotOpenFile: return tr("Cannot open file %1").arg(a0);
    case MessageId::NotValidSavedGame: return tr("Not A Valid Save Game File");

    case MessageId::PrintedPlayer: return tr("Player:");
    case MessageId::PageOutOfRange: return tr("Page Number Out Of Range");
    }
    return {};
}

} // namespace

QString TextOf(const Message& message)
{
    return Texts::Of(message);
}

QString RowLabelText(int sheetRow)
{
    return Texts::Row(sheetRow);
}

QString ErrorText(const std::exception& error)
{
    if (const auto* e = dynamic_cast<const QuinrolError*>(&error))
        return TextOf(e->Said());
    return QString::fromUtf8(error.what());
}

QString DecimalText(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString DecimalText(const std::string& cText)
{
    const QString text = QString::fromStdString(cText);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return DecimalText(text.toDouble(), point < 0 ? 0 : static_cast<int>(text.size() - point - 1));
}
