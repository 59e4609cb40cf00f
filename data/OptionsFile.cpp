/*
 * Loads and saves the user's options through one INI store that is read when the object is built
 * and serves every later call. Load turns the stored text into a GameOptions and falls back to a
 * default for whatever it cannot use. Save goes the other way in a single batch, so the file gets
 * all the options or none, and it removes the pace, undo and language keys when they stand at
 * their defaults.
 */
#include "data/OptionsFile.h"

#include <algorithm>

namespace {
const std::string Section = "Options";
const std::string SpeedKey = "ComputerSpeed";
const std::string UndoKey = "UndoSeconds";
const std::string LanguageKey = "Language";

// Case and surrounding blanks do not matter: " slow " gives Slow. A missing key arrives here as an
// empty text and so ends as Normal, like any unknown word.
ComputerPace ReadPace(const std::string& value)
{
    const QString v = QString::fromLatin1(value.c_str()).trimmed();
    if (v.compare(QLatin1String("Slow"), Qt::CaseInsensitive) == 0)
        return ComputerPace::Slow;
    if (v.compare(QLatin1String("Fast"), Qt::CaseInsensitive) == 0)
        return ComputerPace::Fast;
    return ComputerPace::Normal;
}
}

OptionsFile::OptionsFile(const QString& path) : Store(path) {}

QString OptionsFile::OptionsFilePath(const QString& programDir)
{
    // A slash is added only where one is needed: "/opt/game" and "/opt/game/" give the same path,
    // and an empty directory gives the bare relative name.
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
    o.ComputerSpeed = ReadPace(Store.ReadString(Section, SpeedKey, std::string()));
    // Only the times the Options dialog offers; anything else is the default.
    const int undo = Store.ReadInteger(Section, UndoKey, DefaultUndoSeconds);
    for (int t : UndoTimes)
        if (t == undo)
            o.UndoSeconds = undo;
    // A language code of letters only; the windows decide whether they speak it.
    const QString language = QString::fromLatin1(Store.ReadString(Section, LanguageKey, std::string()).c_str())
                                 .trimmed()
                                 .toLower();
    // "DE " has become "de" by now and passes; "de-at" fails on its hyphen, and Language then
    // keeps the value GameOptions starts with.
    if (!language.isEmpty() && language.size() <= 8 &&
        std::all_of(language.begin(), language.end(), [](QChar c) { return c >= u'a' && c <= u'z'; }))
        o.Language = language.toStdString();
    return o;
}

void OptionsFile::Save(const GameOptions& o)
{
    IniStore::Batch batch(Store);
    Store.WriteBool(Section, "SelectReRollDice", o.SelectReRollDice);
    Store.WriteBool(Section, "ConfirmPlayerDelete", o.ConfirmPlayerDelete);
    Store.WriteBool(Section, "ConfirmClearStats", o.ConfirmClearStats);
    Store.WriteBool(Section, "Sound", o.Sound);
    switch (o.ComputerSpeed) {
    case ComputerPace::Slow: Store.WriteString(Section, SpeedKey, "Slow"); break;
    case ComputerPace::Fast: Store.WriteString(Section, SpeedKey, "Fast"); break;
    // Erasing matters when the pace returns to Normal: an older "Slow" left in the file would be
    // read again by the next Load.
    case ComputerPace::Normal: Store.EraseKey(Section, SpeedKey); break;
    }
    // The key is there only for a time other than the default.
    if (o.UndoSeconds == DefaultUndoSeconds)
        Store.EraseKey(Section, UndoKey);
    else
        Store.WriteInteger(Section, UndoKey, o.UndoSeconds);
    // Only a language the user chose; the desktop's is the default.
    if (o.Language.empty())
        Store.EraseKey(Section, LanguageKey);
    else
        Store.WriteString(Section, LanguageKey, o.Language);
    // Without this call the batch would end by undoing every change above.
    batch.Commit();
}

Message OptionsFile::LoadReport() const
{
    return FileReport(Store, MessageId::OptionsFileUnreadable, MessageId::OptionsFileDamaged,
                      Message(MessageId::OptionsReadWhereTheyCould));
}
