/*
 * Turns a Message from the lower layers, an id with text arguments and nested messages, into a
 * sentence in the player's language. TextOf hands it to one switch over the id, which fills the
 * placeholders from Args and, for Parts, calls itself again, so a reason or a row label is worded
 * by the same switch as the sentence around it. ErrorText takes that path for the program's own
 * errors. The figures are formatted apart from this, through the player's locale. Nothing is kept
 * between calls: each text is looked up anew.
 */
#include "ui/Texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "core/Error.h"
#include "core/SheetRows.h"

namespace {

// Texts of the lower layers take this translation context.
class Texts {
    // Gives this plain class a static tr() without making it a QObject. The name in brackets is
    // the key under which translation files hold these texts, so changing it would leave them
    // untranslated until those files are changed too.
    Q_DECLARE_TR_FUNCTIONS(Texts)

public:
    static QString Of(const Message& m);
    static QString Row(int sheetRow);
};

// An argument the message doesn't carry becomes empty text, so a message with too few arguments
// leaves a gap in its sentence instead of reading past the end. The bytes are taken as UTF-8.
QString Arg(const Message& m, std::size_t i)
{
    return i < m.Args.size() ? QString::fromStdString(m.Args[i]) : QString();
}

// Words a nested message through Texts::Of, which is how one text is put inside another; a missing
// part is empty like a missing argument.
QString Part(const Message& m, std::size_t i)
{
    return i < m.Parts.size() ? Texts::Of(m.Parts[i]) : QString();
}

QString Texts::Row(int sheetRow)
{
    // The numbers are the sheet's row order: 0 to 8 the upper section with its totals, 9 to 19 the
    // lower section and the game's totals. Other numbers give an empty label.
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
    // Taken up front since most cases put it in; it is simply empty for a message without
    // arguments.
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

    // The row travels as decimal text, "11" for Full House. toInt gives 0 for text that is no
    // number, and 0 is the row of the Aces, so the sender must supply a number.
    case MessageId::SheetRowLabel: return Row(a0.toInt());

    // The combination is a nested message and the points are the argument, so the placeholders
    // don't follow the order of Args. With SheetRowLabel "11" as the part and "25" as the argument
    // this reads "Score Full House (25)".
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
    // The loss arrives without its sign, as C-locale text; the minus belongs to the translated
    // text and DecimalText sets the decimal sign, so "0.18" becomes "-0,18" in German.
    case MessageId::LossPoints:
        //: Points lost against the best choice, as "-0.18".
        return tr("-%1").arg(DecimalText(m.Args.empty() ? std::string() : m.Args[0]));

    case MessageId::LevelBeginner: return tr("Beginner");
    case MessageId::LevelRules: return tr("By the rules");
    case MessageId::LevelPerfect: return tr("Perfectly");
    case MessageId::LevelToWin: return tr("To win");
    // The comments beginning with "//:" are collected by Qt's lupdate and shown to translators, so
    // they must stay directly before their tr call.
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

    case MessageId::OptionsFileUnreadable:
        return tr("The options file %1 cannot be read. Quinrol starts with the usual options and leaves the file as "
                  "it is; changed options cannot be saved while it cannot be read.")
            .arg(a0);
    case MessageId::PlayerFileUnreadable:
        return tr("The player file %1 cannot be read. Quinrol starts without its players and leaves the file as it "
                  "is; players and their statistics cannot be saved while it cannot be read.")
            .arg(a0);
    // The first two parts get their full stops from this sentence, while the last must bring its
    // own, as KeptAs and NotKept do.
    case MessageId::OptionsFileDamaged:
        //: %2 what is wrong with it, %3 what was read, %4 where the file as it was is kept.
        return tr("The options file %1 could not be read whole: %2. %3. %4").arg(a0, Part(m, 0), Part(m, 1), Part(m, 2));
    case MessageId::PlayerFileDamaged:
        //: %2 what is wrong with it, %3 what was read, %4 where the file as it was is kept.
        return tr("The player file %1 could not be read whole: %2. %3. %4").arg(a0, Part(m, 0), Part(m, 1), Part(m, 2));
    // The braces are needed: without them the later case labels would jump past the initialised
    // locals, which C++ forbids.
    case MessageId::FileProblems: {
        QStringList problems;
        for (const Message& p : m.Parts)
            problems << Of(p);
        //: Between the problems found in a file.
        QString text = problems.join(tr("; "));
        // The argument counts the problems left out of Parts. Two parts and "3" give "first;
        // second; and 3 more"; a missing count or "0" leaves the plain list.
        if (a0.toInt() > 0)
            //: %1 the problems listed, %2 how many more were found.
            text = tr("%1; and %2 more").arg(text, a0);
        return text;
    }
    case MessageId::OptionsReadWhereTheyCould: return tr("The options it holds were read where they could be");
    // One and several have ids of their own, so the sender picks by the count; PlayersRead with
    // "1" would say "1 players".
    case MessageId::OnePlayerRead: return tr("1 player was read from it");
    case MessageId::PlayersRead: return tr("%1 players were read from it").arg(a0);
    case MessageId::KeptAs: return tr("The file as it was is kept as %1.").arg(a0);
    case MessageId::NotKept:
        return tr("The file as it was could not be kept beside it, so it is left as it is and nothing more is saved to "
                  "it in this session.");
    // The problems from here on start in lower case and have no full stop, as they are set after a
    // colon and joined by semicolons.
    case MessageId::IniUtf16: return tr("it is stored as UTF-16 text");
    case MessageId::IniZeroBytes: return tr("it holds zero bytes, which a settings file cannot hold");
    case MessageId::IniNoSectionName: return tr("a line begins with \"[\" but names no section");
    case MessageId::IniSectionTwice: return tr("the section [%1] appears more than once").arg(a0);
    case MessageId::IniKeyTwiceInSection: return tr("the key %1 appears more than once in [%2]").arg(a0, Arg(m, 1));
    case MessageId::IniKeyTwice: return tr("the key %1 appears more than once").arg(a0);
    // All four values go in with one arg call, which replaces the placeholders in a single pass.
    // With chained calls, a name or value from the file that held "%3" would itself be filled in.
    case MessageId::StatNotNumber:
        //: %1 the key in the file (not translated), %2 the player, %3 the value found, %4 the figure read instead.
        return tr("the %1 of \"%2\" (%3) is not a number the player file can hold; it is read as %4")
            .arg(a0, Arg(m, 1), Arg(m, 2), Arg(m, 3));
    case MessageId::PlayerWithBracket:
        return tr("the player %1 cannot be read, since a name in the file cannot hold \"]\"").arg(a0);
    case MessageId::PlayersWithBracket:
        return tr("the players %1 cannot be read, since a name in the file cannot hold \"]\"").arg(a0);
    case MessageId::NamesRepeated:
        return tr("the list of players names %1 again (the same name, or in other letter case); only the first of "
                  "each is read")
            .arg(a0);
    case MessageId::NoPlayerListOne:
        return tr("it has no list of players (a section [%1] with Name1, Name2 and so on), so none of its %2 section "
                  "is read as a player")
            .arg(a0, Arg(m, 1));
    case MessageId::NoPlayerListMany:
        return tr("it has no list of players (a section [%1] with Name1, Name2 and so on), so none of its %2 sections "
                  "are read as a player")
            .arg(a0, Arg(m, 1));
    case MessageId::PlayerCalledList:
        return tr("a player called \"%1\" cannot be read, since that name is the section of the list of players")
            .arg(a0);
    case MessageId::NameEmpty: return tr("A player's name cannot be empty");
    case MessageId::NameNotText: return tr("A player's name must be valid text");
    case MessageId::NameControl: return tr("A player's name cannot hold control characters such as tabs");
    case MessageId::NameCharacter: return tr("The character \"%1\" cannot be used in a player's name").arg(a0);
    case MessageId::NameBrackets: return tr("A player's name cannot hold the characters \"[\", \"]\" or \"=\"");
    case MessageId::NameStart: return tr("A player's name cannot begin with \";\" or \"#\"");
    case MessageId::NameSpaces: return tr("A player's name cannot begin or end with a space");
    case MessageId::NameReserved:
        return tr("A player cannot be called \"%1\", the name of the list in the player file").arg(a0);

    case MessageId::HistoryCannotOpen:
        return tr("The game history %1 cannot be opened (%2). The games played are kept until the program ends and "
                  "written to it as soon as it can be opened.")
            .arg(a0, Part(m, 0));
    case MessageId::HistoryFolderInPlace:
        return tr("There is a folder in the place of the game history %1, so the games played are not kept in the "
                  "history until it is moved away.")
            .arg(a0);
    case MessageId::HistoryLaterVersion:
        return tr("The game history %1 was written by a later version of Quinrol. It is left as it is, and the games "
                  "played now are not kept in it.")
            .arg(a0);
    case MessageId::HistoryCannotPutAside:
        return tr("The game history %1 cannot be read (%2) and cannot be put aside either. It is left as it is, and "
                  "the games played now are not kept in it.")
            .arg(a0, Part(m, 0));
    // Placeholders and indexes part ways here: %2 is the first nested message and %3 the second
    // argument.
    case MessageId::HistoryPutAside:
        //: %2 why it could not be read, %3 where it is kept.
        return tr("The game history %1 could not be read (%2). It is kept as %3, and a new history is started.")
            .arg(a0, Part(m, 0), Arg(m, 1));
    case MessageId::HistoryWriteFailed:
        return tr("The game just finished cannot be written to the game history %1 (%2). It is kept, with the games "
                  "after it, until the program ends and written as soon as the history can be written; the game "
                  "goes on.")
            .arg(a0, Part(m, 0));
    // Reasons worded to stand in the brackets of the history messages above, hence no capital and
    // no full stop.
    case MessageId::HistoryNotOurs: return tr("it is not a game history of Quinrol");
    case MessageId::HistoryDamaged: return tr("it is damaged");
    case MessageId::FolderNotWritable: return tr("the folder cannot be written");
    case MessageId::JournalNotKept: return tr("the journal cannot be kept");
    case MessageId::UnknownError: return tr("unknown error");

    case MessageId::PrintedPlayer: return tr("Player:");
    case MessageId::PageOutOfRange: return tr("Page Number Out Of Range");
    }
    // Every case returns, so only an id without a case gets here, and its text is empty.
    return {};
}

} // namespace

QString TextOf(const Message& message)
{
    return Texts::Of(message);
}

// Uses the same table as SheetRowLabel, so the label on a sheet and the one named in a message
// can't differ.
QString RowLabelText(int sheetRow)
{
    return Texts::Row(sheetRow);
}

QString ErrorText(const std::exception& error)
{
    // The cast of a pointer gives null for other errors instead of throwing, and also matches
    // classes derived from QuinrolError.
    if (const auto* e = dynamic_cast<const QuinrolError*>(&error))
        return TextOf(e->Said());
    // Other errors bring only their own bytes, read as UTF-8 and shown untranslated.
    return QString::fromUtf8(error.what());
}

QString DecimalText(double value, int decimals)
{
    // A copy of the default locale, so the option set here doesn't reach other number texts. The
    // options already set are kept.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // The format 'f' never turns to an exponent, and it rounds or pads to the decimals asked for:
    // 12 with two gives "12.00" in English.
    return locale.toString(value, 'f', decimals);
}

// Expects a figure already in percent, 84.8 and not 0.848. The sign is part of the translated
// text, so a language can put a space before it.
QString PercentText(double percent, int decimals)
{
    return Texts::tr("%1%").arg(DecimalText(percent, decimals));
}

QString DecimalText(const std::string& cText)
{
    const QString text = QString::fromStdString(cText);
    // Without this an empty text would be converted to 0 and shown as "0".
    if (text.isEmpty())
        return text;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return DecimalText(text.toDouble(), point < 0 ? 0 : static_cast<int>(text.size() - point - 1));
}
