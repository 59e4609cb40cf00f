// What the lower layers say, in the words the player reads: the English texts of the
// messages are the program's own, and figures follow the player's locale.
#include <QLocale>
#include <QTest>

#include "core/Coach.h"
#include "core/Error.h"
#include "core/PlayerData.h"
#include "core/Rules.h"
#include "ui/Texts.h"

// Lets a Message be held in a QVariant-style cell, which addColumn and QFETCH rely on below. The
// macro has to stand at global scope, ahead of the first use of the type in a table.
Q_DECLARE_METATYPE(Message)

class TestTexts : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs this slot with messagesInEnglish by the _data suffix and runs that test once for
    // each row, so the two names must change together.
    void messagesInEnglish_data()
    {
        // QFETCH finds a column by the name given here and by its exact type. Each row must stream
        // a Message first and the expected text second.
        QTest::addColumn<Message>("message");
        QTest::addColumn<QString>("text");
        // A row label is itself a Message. It goes in the third constructor argument, apart from
        // the plain strings in the second, so that it is put into words along with the sentence
        // around it.
        const Message fullHouse = RowLabel(RowOfLine(FullHouse));
        QTest::newRow("nothing") << Message() << "";
        QTest::newRow("a text as it is") << PlainText("Disk full") << "Disk full";
        QTest::newRow("your turn") << Message(MessageId::YourTurn) << "It's your turn";
        QTest::newRow("another's turn") << Message(MessageId::PlayersTurn, {"Zoë"}) << QString::fromUtf8("It's Zoë's turn");
        QTest::newRow("your roll for order") << Message(MessageId::YourTurnForOrder) << "It's your turn to roll for order";
        QTest::newRow("another's roll for order") << Message(MessageId::PlayersTurnForOrder, {"B"})
                                                  << "It's B's turn to roll for order";
        QTest::newRow("the winner") << Message(MessageId::Winner, {"Ann"}) << "The winner is Ann";
        QTest::newRow("initial order") << Message(MessageId::InitialOrder) << "Initial Order";
        QTest::newRow("series summary") << Message(MessageId::SeriesSummary) << "Series Summary";
        // Rows count from 0, so the last valid one is SheetRowCount - 1. SheetRowCount itself is
        // one past the end and must give an empty text, not a failure.
        QTest::newRow("first row") << RowLabel(0) << "Aces";
        QTest::newRow("a lower line") << RowLabel(RowOfLine(ThreeOfAKind)) << "3 Of A Kind";
        QTest::newRow("last row") << RowLabel(SheetRowCount - 1) << "Grand Total";
        QTest::newRow("no such row") << RowLabel(SheetRowCount) << "";
        QTest::newRow("score") << Message(MessageId::ScoreMove, {"25"}, {fullHouse}) << "Score Full House (25)";
        QTest::newRow("score, joker") << Message(MessageId::ScoreMoveJoker, {"25"}, {fullHouse})
                                      << "Score Full House (25, joker)";
        // Only "10" is passed in; the "100 bonus" belongs to the message's own wording.
        // RowLabel(1) is Twos because row 0 is Aces.
        QTest::newRow("score, bonus") << Message(MessageId::ScoreMoveBonus, {"10"}, {RowLabel(1)})
                                      << "Score Twos (10 + 100 bonus)";
        // Rows 13 and 15 are given as bare numbers here and in the bonus row below, so a change in
        // the sheet's row order shows up as a wrong label.
        QTest::newRow("score, both") << Message(MessageId::ScoreMoveJokerBonus, {"40"}, {RowLabel(13)})
                                     << "Score Large Straight (40, joker + 100 bonus)";
        QTest::newRow("scored") << Message(MessageId::ScoredMove, {"0"}, {fullHouse}) << "Scored Full House (0)";
        QTest::newRow("scored, joker") << Message(MessageId::ScoredMoveJoker, {"25"}, {fullHouse})
                                       << "Scored Full House (25, joker)";
        QTest::newRow("scored, bonus") << Message(MessageId::ScoredMoveBonus, {"30"}, {RowLabel(15)})
                                       << "Scored Chance (30 + 100 bonus)";
        QTest::newRow("scored, both") << Message(MessageId::ScoredMoveJokerBonus, {"25"}, {fullHouse})
                                      << "Scored Full House (25, joker + 100 bonus)";
        QTest::newRow("keep") << Message(MessageId::KeepMove, {"3 3 6"}) << "Keep 3 3 6 and roll again";
        QTest::newRow("kept") << Message(MessageId::KeptMove, {"3 5 6"}) << "Kept 3 5 6 and rolled again";
        // Keeping no dice has its own message without arguments, since there is no list of dice to
        // put into the sentence.
        QTest::newRow("roll all") << Message(MessageId::RollAllMove) << "Roll all five again";
        QTest::newRow("rolled all") << Message(MessageId::RolledAllMove) << "Rolled all five again";
        QTest::newRow("best") << Message(MessageId::LossBest) << "best";
        QTest::newRow("tie") << Message(MessageId::LossTie) << "tie";
        // The minus sign comes from the message, so the loss is passed without one: "0.18" becomes
        // "-0.18". The point in this row and the next depends on the default locale;
        // figuresFollowTheLocale gets a comma from the same message under German.
        QTest::newRow("points lost") << Message(MessageId::LossPoints, {"0.18"}) << "-0.18";
        QTest::newRow("points lost, no thousands separator") << Message(MessageId::LossPoints, {"1234.50"}) << "-1234.50";
        TPlayerData hal;
        hal.Name = "Hal (C)";
        hal.Computer = true;
        // The row takes what ListedName returns at this moment, so the same player can be given
        // another level afterwards for the next row.
        hal.Level = ComputerLevel::ToWin;
        QTest::newRow("listed with its level") << hal.ListedName() << QString::fromUtf8("Hal (C) \u2013 To win");
        hal.Level = ComputerLevel::Rules;
        QTest::newRow("listed by the rules: the name alone") << hal.ListedName() << "Hal (C)";
        QTest::newRow("beginner") << LevelName(ComputerLevel::Beginner) << "Beginner";
        QTest::newRow("by the rules") << LevelName(ComputerLevel::Rules) << "By the rules";
        QTest::newRow("perfectly") << LevelName(ComputerLevel::Perfect) << "Perfectly";
        QTest::newRow("die face") << Message(MessageId::InvalidDieFace) << "Invalid die face";
        QTest::newRow("combination") << Message(MessageId::InvalidCombination) << "Invalid combination";
        QTest::newRow("too many dice") << Message(MessageId::TooManyDice) << "Too many dice in combination";
        QTest::newRow("no entry") << Message(MessageId::UnableToScoreRoll) << "Unable to score roll";
        QTest::newRow("cannot write") << Message(MessageId::UnableToWrite, {"/a/b.dat"}) << "Unable to write to /a/b.dat";
        QTest::newRow("cannot create") << Message(MessageId::CannotCreateFile, {"/a/b.qgm"}) << "Cannot create file /a/b.qgm";
        QTest::newRow("cannot open") << Message(MessageId::CannotOpenFile, {"/a/b.qgm"}) << "Cannot open file /a/b.qgm";
        QTest::newRow("not a saved game") << Message(MessageId::NotValidSavedGame) << "Not A Valid Save Game File";
        QTest::newRow("printed caption") << Message(MessageId::PrintedPlayer) << "Player:";
        QTest::newRow("page") << Message(MessageId::PageOutOfRange) << "Page Number Out Of Range";
        // A name or path is put in as it is, even one that looks like an argument.
        QTest::newRow("a name holding %2") << Message(MessageId::PlayersTurn, {"%2 100%"}) << "It's %2 100%'s turn";
    }
    void messagesInEnglish()
    {
        QFETCH(Message, message);
        QFETCH(QString, text);
        QCOMPARE(TextOf(message), text);
    }

    // A QuinrolError carries a Message, which is worded like any other; a standard exception has
    // only its what() text, which is passed through unchanged.
    void errorsAreSaidInTheirWords()
    {
        QCOMPARE(ErrorText(QuinrolError(Message(MessageId::CannotOpenFile, {"/x"}))), QString("Cannot open file /x"));
        QCOMPARE(ErrorText(std::runtime_error("plain")), QString("plain"));
    }

    // Figures follow the player's locale; under English they keep their exact form.
    void figuresFollowTheLocale()
    {
        // A default-constructed QLocale copies the current default, so it must be taken before the
        // first setDefault. That setting holds for the whole process, and the last line puts it
        // back for whatever runs next.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(TextOf(Message(MessageId::LossPoints, {"1234.50"})), QString("-1234,50"));
        QCOMPARE(DecimalText(254.49, 2), QString("254,49"));
        // The string form keeps the digits it is given, trailing zero included: "0.1250" becomes
        // "0,1250", with only the decimal sign changed.
        QCOMPARE(DecimalText(std::string("0.1250")), QString("0,1250"));
        QCOMPARE(DecimalText(std::string()), QString());
        QCOMPARE(PercentText(84.8, 1), QString("84,8%"));   // the words of the sign come with the translation
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // US English would normally group this as 1,254.49; the expected text shows that figures
        // are written without a thousands separator.
        QCOMPARE(DecimalText(1254.49, 2), QString("1254.49"));
        // The value is already in percent: 15.2 stands for 15.2%, not for a fraction to be
        // multiplied by 100.
        QCOMPARE(PercentText(15.2, 1), QString("15.2%"));
        QLocale::setDefault(before);
    }
};

// The stock main is enough here, as these tests open none of the program's windows. The moc file
// included after it supplies the code that Q_OBJECT needs for a class defined in a .cpp.
QTEST_MAIN(TestTexts)
#include "tst_texts.moc"
