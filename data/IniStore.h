#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "core/Message.h"

// An INI file kept open for the whole run. Reads come from memory; every change is
// written to the file at once, through a temporary file and a rename, so the file
// is never left half written. Keys keep their place; new keys go to the end of
// their section, new sections to the end of the file. Section and key names match
// without regard to the case of the letters A to Z. Texts are bytes as they stand in
// the file (Windows-1252 names are converted by the callers).
//
// When a write fails the store returns to what the file holds, so memory and file
// never disagree. A file that exists but cannot be read gives an empty store that
// refuses every write, so it is never replaced by a file that lacks its contents.
//
// A file that can be read only in part (bytes a settings file cannot hold, such as
// zero bytes or UTF-16 text, or a section or key given twice) is damaged: the store
// reads what it can, and before anything is written it keeps the original, byte for
// byte, beside the file (<file>.damaged, or <file>.damaged.2 and so on when that
// exists). When no copy can be made the store refuses every write instead.
class IniStore {
public:
    explicit IniStore(const QString& path);   // a missing file is an empty store
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    const QString& Path() const { return FilePath; }

    // What reading the file found.
    enum class FileState { Missing, Whole, Damaged, Unreadable };
    FileState State() const { return ReadState; }
    // Damaged: what is wrong with the file.
    const std::vector<Message>& Problems() const { return ReadProblems; }
    // Damaged: where the original is kept; empty when it could not be kept (the
    // store then refuses every write).
    const QString& KeptCopy() const { return KeptAs; }
    // A reader of the store found a part of the file it cannot use: the file counts
    // as damaged from now on (its original is kept, if not done already).
    void MarkDamaged(const Message& problem);
    bool Writable() const;

    // The names of the sections in memory, in file order.
    std::vector<std::string> SectionNames() const;

    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // Decimal with an optional sign, or hexadecimal after "0x" (up to 32 bits, read
    // as a signed 32-bit value). The default for a missing key, an empty value, a
    // value with anything after the number ("12abc") or a decimal value outside the
    // 32-bit range.
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    // False when the key holds a value that ReadInteger cannot read as a number (it
    // then gives its default): not a number, a number with more after it, or one beyond
    // 32 bits. True for a number, and for a missing key or an empty value.
    bool IntegerReadable(const std::string& section, const std::string& key) const;
    // True when the integer value is not 0.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    bool SectionExists(const std::string& section) const;

    // Each of these throws QuinrolError(UnableToWrite) when the file cannot be written.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);   // "1" / "0"
    void EraseSection(const std::string& section);
    void EraseKey(const std::string& section, const std::string& key);   // nothing when absent

    // Writes what the store holds in memory (the changes of a batch in progress
    // included) to another file; the store and its own file stay as they are. Throws
    // QuinrolError(UnableToWrite) with path when it cannot.
    void WriteCopy(const QString& path) const;

    // A check asked before every write of the file: a text (in words for the user, given
    // by the window layer) refuses the write, which then throws QuinrolError with it.
    // None by default.
    void SetWriteCheck(std::function<std::string()> check) { WriteCheck = std::move(check); }

    // Several changes written to the file once, at the end of the batch: all of them
    // or, when the write fails, none. Commit ends the batch; the commit of the
    // outermost batch writes and throws when the write fails. A batch that ends
    // without Commit (left by an exception, say) writes nothing: the store goes back to
    // what the file holds, also for the batches it is part of.
    class Batch {
    public:
        explicit Batch(IniStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        void Commit();
    private:
        IniStore& Store;
        bool Done = false;
    };

private:
    std::string Contents() const;   // the text the file holds after the changes in memory
    void Flush();
    void Revert();
    struct Impl;
    std::unique_ptr<Impl> D;
    void KeepOriginal();
    QString FilePath;
    FileState ReadState = FileState::Missing;
    std::vector<Message> ReadProblems;
    QString KeptAs;
    std::function<std::string()> WriteCheck;
    int BatchDepth = 0;
    bool Dirty = false;
    bool Abandoned = false;
};

// What a reader tells the user at start-up about its file; empty when the file was
// whole or missing. unreadable and damaged are the reader's reports (PlayerFileUnreadable,
// PlayerFileDamaged), whatWasRead says what could be read from a damaged one
// (PlayersRead with "3").
Message FileReport(const IniStore& store, MessageId unreadable, MessageId damaged, const Message& whatWasRead);
