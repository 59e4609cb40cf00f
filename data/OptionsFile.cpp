#include "data/OptionsFile.h"

namespace {
const std::string Section = "Options";
}

OptionsFile::OptionsFile(const QString& path) : Store(path) {}

QString OptionsFile::OptionsFilePath(const QString& programDir)
{
    QString dir = programDir;
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + QStringLiteral("Options.dat");
}

GameOptions OptionsFile::Load() const
{
    GameOptions o;
    o.SelectReRollDice = Store.ReadBool(Section, "SelectReRollDice", true);
    o.ConfirmPlayerDelete = Store.ReadBool(Section, "ConfirmPlayerDelete", true);
    o.ConfirmClearStats = Store.ReadBool(Section, "ConfirmClearStats", true);
    o.Sound = Store.ReadBool(Section, "Sound", true);
    return o;
}

void OptionsFile::Save(const GameOptions& o)
{
    IniStore::Batch batch(Store);
    Store.WriteBool(Section, "SelectReRollDice", o.SelectReRollDice);
    Store.WriteBool(Section, "ConfirmPlayerDelete", o.ConfirmPlayerDelete);
    Store.WriteBool(Section, "ConfirmClearStats", o.ConfirmClearStats);
    Store.WriteBool(Section, "Sound", o.Sound);
    batch.Commit();
}
