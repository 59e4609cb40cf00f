#pragma once
#include <QString>

#include "core/GameOptions.h"
#include "data/IniStore.h"

// Options.dat: section "Options" with four boolean keys.
class OptionsFile {
public:
    explicit OptionsFile(const QString& path);
    GameOptions Load() const;
    void Save(const GameOptions& o);   // throws QuinrolError("Unable to write to %s")
    const QString& Path() const { return Store.Path(); }
private:
    IniStore Store;
};
