#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the program has to say, without the words: the window layer turns a Message
// into text in the player's language (ui/Texts.h, TextOf). The lower layers never hold
// a sentence for a person, only which one it is and what goes into it.
enum class MessageId : std::uint16_t {
    None,        // nothing to say: the empty text
    Text,        // Args[0] is said as it is (a text already in words, such as a system error)

    // The status line and the standings' caption.
    YourTurn,                // "It's your turn"
    PlayersTurn,             // "It's %1's turn"
    YourTurnForOrder,        // "It's your turn to roll for order"
    PlayersTurnForOrder,     // "It's %1's turn to roll for order"
    Winner,                  // "The winner is %1"
    InitialOrder,            // "Initial Order"
    SeriesSummary,           // "Series Summary"

    // The label of row Args[0] (0..19) of a score sheet, "Aces" to "Grand Total".
    SheetRowLabel,

    // The coach's words, the eight Score forms in this order (MoveText counts on it).
    // Parts[0] of a Score move is the line's SheetRowLabel; Args[0]
    // the points. Args[0] of a Keep move is the dice kept ("2 3 4 5").
    ScoreMove, ScoreMoveJoker, ScoreMoveBonus, ScoreMoveJokerBonus,
    ScoredMove, ScoredMoveJoker, ScoredMoveBonus, ScoredMoveJokerBonus,
    KeepMove, KeptMove,
    RollAllMove, RolledAllMove,
    LossBest,                // "best"
    LossTie,                 // "tie"
    LossPoints,              // "-0.18": Args[0] the points lost, with their decimals

    // The computer players' levels, and a name as the lists show it.
    LevelBeginner, LevelRules, LevelPerfect, LevelToWin,
    ListedName,              // "%1 – %2": Args[0] the name, Parts[0] the level

    // Errors of the rules.
    InvalidDieFace,
    InvalidCombination,
    TooManyDice,
    UnableToScoreRoll,

    // Errors of the files: Args[0] the path.
    UnableToWrite,           // "Unable to write to %1"
    CannotCreateFile,        // "Cannot create file %1"
    CannotOpenFile,          // "Cannot open file %1"
    NotValidSavedGame,       // "Not A Valid Save Game File"

    // What reading the options file and the player file found. A report of a file that
    // cannot be read has Args[0] the path; one of a damaged file has Args[0] the path
    // and Parts the FileProblems, what was read and KeptAs or NotKept.
    OptionsFileUnreadable,
    PlayerFileUnreadable,
    OptionsFileDamaged,
    PlayerFileDamaged,
    FileProblems,            // Parts the problems, joined; Args[0] how many more were found ("0": none)
    OptionsReadWhereTheyCould,
    OnePlayerRead,
    PlayersRead,             // Args[0] how many
    KeptAs,                  // Args[0] the copy's path
    NotKept,
    // The problems of a damaged file.
    IniUtf16,
    IniZeroBytes,
    IniNoSectionName,
    IniSectionTwice,         // Args[0] the section
    IniKeyTwiceInSection,    // Args[0] the key, Args[1] the section
    IniKeyTwice,             // Args[0] the key
    StatNotNumber,           // Args the key, the player's name, the value, the figure read instead
    PlayerWithBracket,       // Args[0] the name, quoted
    PlayersWithBracket,      // Args[0] the names, quoted and joined
    NamesRepeated,           // Args[0] the names, quoted and joined
    NoPlayerListOne,         // Args[0] the list's section, Args[1] "1"
    NoPlayerListMany,        // Args[0] the list's section, Args[1] how many sections
    PlayerCalledList,        // Args[0] the list's section
    // Why a name cannot be a player's.
    NameEmpty,
    NameNotText,
    NameControl,
    NameCharacter,           // Args[0] the character
    NameBrackets,
    NameStart,
    NameSpaces,
    NameReserved,            // Args[0] the list's section

    // The game history: Args[0] its path; Parts[0] why, where a report says why.
    HistoryCannotOpen,
    HistoryFolderInPlace,
    HistoryLaterVersion,
    HistoryCannotPutAside,
    HistoryPutAside,         // Args[1] where the old one is kept
    HistoryWriteFailed,
    // Why the history cannot be read or written (or a PlainText from the database).
    HistoryNotOurs,
    HistoryDamaged,
    FolderNotWritable,
    JournalNotKept,
    UnknownError,

    // The printed pages.
    PrintedPlayer,           // "Player:", the caption of a player's block
    PageOutOfRange,          // "Page Number Out Of Range"
};

struct Message {
    MessageId Id = MessageId::None;
    std::vector<std::string> Args;   // what goes into the text: names, paths, figures (UTF-8)
    std::vector<Message> Parts;      // messages said inside this one

    Message() = default;
    Message(MessageId id, std::vector<std::string> args = {}, std::vector<Message> parts = {})
        : Id(id), Args(std::move(args)), Parts(std::move(parts))
    {
    }
    bool operator==(const Message&) const = default;
    bool Empty() const { return Id == MessageId::None; }
};

// A text already in words, as a Message.
inline Message PlainText(std::string text) { return Message(MessageId::Text, {std::move(text)}); }
// The label of row sheetRow (0..19) of a score sheet.
inline Message RowLabel(int sheetRow) { return Message(MessageId::SheetRowLabel, {std::to_string(sheetRow)}); }
