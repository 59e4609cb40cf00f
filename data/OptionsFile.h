#pragma once
#include <string>

#include <QString>

#include "core/GameOptions.h"
#include "data/IniStore.h"

// Options.dat: section "Options" with four boolean keys. A missing file, a missing
// key or a value that is not a number reads as true. The computer players' pace is
// the key ComputerSpeed, "Slow" or "Fast", present only when it is not Normal, so
// the file of a user who keeps the usual pace holds the four keys alone. So are
// UndoSeconds (when not 2) and Language ("en", "de", "fr": only when the user chose one).
class OptionsFile {
public:
    explicit OptionsFile(const QString& path);
    static QString OptionsFilePath(const QString& programDir);   // programDir + "Options.dat"
    GameOptions Load() const;
    // The four keys in one write: SelectReRollDice, ConfirmPlayerDelete,
    // ConfirmClearStats, Sound; then ComputerSpeed, UndoSeconds and Language, or their
    // removal for the defaults.
    // Throws QuinrolError(UnableToWrite).
    void Save(const GameOptions& o);
    const QString& Path() const { return Store.Path(); }
    // What the user is told at start-up about a damaged or unreadable options file;
    // empty for a whole or missing one.
    Message LoadReport() const;
private:
    IniStore Store;
};
