/*
 * Keeps the players as records in name order and mirrors them in an INI store, which has one
 * section listing the names and one section for each player. Load builds the records from the
 * store; the changing methods alter a record or the list in memory and then write it inside a
 * batch. When the commit for a listed player's record fails, the file keeps its old contents while
 * the record keeps the new ones, and Unsaved remembers it. Later writes carry along Unsaved,
 * Rewrite (sections with unusable counters) and RewriteList (a list to be written anew), and clear
 * them only after the commit has succeeded.
 */
#include "data/PlayerRoster.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include <QFileInfo>

#include "core/Error.h"
#include "data/Cp1252.h"
#include "data/Statistics.h"

namespace {

const std::string PlayersSection = "Players";

// Section names and values in the file are Windows-1252 bytes.
std::string FileText(const std::string& name) { return Utf8ToCp1252Lossy(name); }

// The key Level of a beginner and of a player to win; Perfect=1 marks a perfect player.
const char* LevelKey(ComputerLevel level) { return level == ComputerLevel::Beginner ? "Beginner" : "ToWin"; }

// Perfect wins over whatever Level says. The level text must match exactly, case included; an
// unknown or missing one gives Rules.
ComputerLevel LevelOf(bool perfect, const std::string& level)
{
    if (perfect)
        return ComputerLevel::Perfect;
    if (level == LevelKey(ComputerLevel::Beginner))
        return ComputerLevel::Beginner;
    if (level == LevelKey(ComputerLevel::ToWin))
        return ComputerLevel::ToWin;
    return ComputerLevel::Rules;
}

} // namespace

// Compares byte by byte after folding, and a name that is the start of another comes first: "Ann"
// sorts before "anna". The bytes are compared as unsigned, so the bytes of a non-ASCII letter
// (0x80 and up) sort after "z" whether or not char is signed.
int CompareNames(const std::string& a, const std::string& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(FoldLetter(a[i]));
        const auto cb = static_cast<unsigned char>(FoldLetter(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && CompareNames(a, b) == 0;
}

// Put at the top of each changing method, before its batch, so that it is destroyed last and sees
// the final state. Methods call one another (AddPlayer runs ClearStats, SavePlayer and
// SavePlayerList), and the counter lets only the outermost watch call the listener, once, and only
// if the answer of HasUnsaved() differs from the one at its start.
class PlayerRoster::UnsavedWatch {
public:
    explicit UnsavedWatch(PlayerRoster& roster) : R(roster), Before(roster.HasUnsaved()) { ++R.Changing; }
    ~UnsavedWatch()
    {
        if (--R.Changing == 0 && R.HasUnsaved() != Before && R.UnsavedListener)
            R.UnsavedListener();
    }
    UnsavedWatch(const UnsavedWatch&) = delete;
    UnsavedWatch& operator=(const UnsavedWatch&) = delete;
private:
    PlayerRoster& R;
    bool Before;
};

PlayerRoster::PlayerRoster(const QString& filePath) : Store(filePath)
{
    Load();
}

QString PlayerRoster::PlayerFilePath(const QString& programDir)
{
    QString dir = programDir;
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + QStringLiteral("Players.dat");
}

void PlayerRoster::Load()
{
    const UnsavedWatch watch(*this);
    List.clear();
    Rewrite.clear();
    std::vector<std::string> refused;
    std::vector<std::string> repeated;
    std::vector<Message> unreadable;   // counters that are not numbers
    std::unordered_set<std::string> listed;   // the names read, letters folded
    bool listSection = false;
    // The list ends at the first number that is missing or empty: with Name1, Name2 and Name4 only
    // two names are read. A skipped name does not end it, since continue still moves on to the
    // next number.
    for (int n = 1;; ++n) {
        const std::string value = Store.ReadString(PlayersSection, "Name" + std::to_string(n), "");
        if (value.empty())
            break;
        // A section name cannot hold "]": such a player's statistics cannot be told
        // from another section's, so the player is left out rather than read as new.
        if (value.find(']') != std::string::npos) {
            refused.push_back(Cp1252ToUtf8(value));
            continue;
        }
        std::string name = CutName(Cp1252ToUtf8(value));
        // A name cut before a space would end in it, which no INI name keeps.
        while (name.back() == ' ' || name.back() == '\t')
            name.pop_back();
        // The section of a player called Players would be the list itself.
        if (SameName(name, PlayersSection)) {
            listSection = true;
            continue;
        }
        // A name listed twice (or in another case) names one section: two players on
        // one set of statistics. Only the first is read.
        std::string folded = name;
        // The set compares exact bytes, so the names are folded first to make it agree with
        // SameName: "Anna" and "ANNA" are one entry.
        for (char& c : folded)
            c = FoldLetter(c);
        if (!listed.insert(std::move(folded)).second) {
            repeated.push_back(name);
            continue;
        }
        auto rec = std::make_unique<TPlayerData>();
        rec->Name = std::move(name);
        const std::string section = FileText(rec->Name);
        const auto integer = [&](const char* key) { return Store.ReadInteger(section, key, 0); };
        rec->Computer = Store.ReadBool(section, "Computer", false);
        if (rec->Computer)
            rec->Level = LevelOf(Store.ReadBool(section, "Perfect", false), Store.ReadString(section, "Level", ""));
        rec->Active = Store.ReadBool(section, "Active", false);
        for (const StatField& field : StatFields)
            field.Set(*rec, integer(field.Key));
        // A 16-bit counter keeps the low 16 bits of what it reads: a figure beyond them
        // is not the one it claims to be either (the program never writes one).
        const auto fits = [&](const StatField& field) {
            // For example, 70000 is a readable number, but a 16-bit counter would keep 4464 of it,
            // so it is reported like a text that is no number.
            const int v = Store.ReadInteger(section, field.Key, 0);
            return !field.Short || (v >= INT16_MIN && v <= INT16_MAX);
        };
        for (const StatField& field : StatFields)
            if (!Store.IntegerReadable(section, field.Key) || !fits(field)) {
                // One record can have several bad counters. They are met one after another, so
                // looking at the last entry is enough to list the record once.
                if (Rewrite.empty() || Rewrite.back() != rec.get())
                    Rewrite.push_back(rec.get());
                // The message gives both the text found in the file and the value now used in its
                // place.
                unreadable.push_back(Message(MessageId::StatNotNumber,
                                             {field.Key, rec->Name, Cp1252ToUtf8(Store.ReadString(section, field.Key, "")),
                                              std::to_string(field.Get(*rec))}));
            }
        rec->ResetSheets();
        List.push_back(rec.get());
        // Only the ownership moves; the record stays where it is, so the pointer just put in List
        // remains valid.
        Owned.push_back(std::move(rec));
    }
    // Equal names keep file order, as Insert keeps them.
    std::stable_sort(List.begin(), List.end(), [](const TPlayerData* a, const TPlayerData* b) {
        return CompareNames(a->Name, b->Name) < 0;
    });
    if (!refused.empty()) {
        std::string names;
        for (const std::string& name : refused)
            names += (names.empty() ? "\"" : ", \"") + name + "\"";
        // Marking the store as damaged has the original kept before anything is written, which is
        // why the later rewrite of the list may drop these names.
        Store.MarkDamaged(
            Message(refused.size() == 1 ? MessageId::PlayerWithBracket : MessageId::PlayersWithBracket, {names}));
        RewriteList = true;   // the next change lists only the players read
    }
    if (!repeated.empty()) {
        std::string names;
        for (const std::string& name : repeated)
            names += (names.empty() ? "\"" : ", \"") + name + "\"";
        Store.MarkDamaged(Message(MessageId::NamesRepeated, {names}));
        RewriteList = true;   // the next change lists each player once
    }
    for (const Message& counter : unreadable)
        Store.MarkDamaged(counter);
    // A refused name or one equal to the section's own shows that a list exists, even if nobody on
    // it could be read. Repeated names need no test here: a repeat requires a first one, which is
    // then in List.
    if (List.empty() && refused.empty() && !listSection) {
        // A hand-written file of players' sections with no list of them.
        std::size_t sections = 0;
        for (const std::string& name : Store.SectionNames())
            sections += !name.empty() && !SameName(name, PlayersSection);
        if (sections > 0)
            Store.MarkDamaged(Message(sections == 1 ? MessageId::NoPlayerListOne : MessageId::NoPlayerListMany,
                                      {PlayersSection, std::to_string(sections)}));
    }
    if (listSection) {
        Store.MarkDamaged(Message(MessageId::PlayerCalledList, {PlayersSection}));
        RewriteList = true;
    }
}

Message PlayerRoster::LoadReport() const
{
    const Message read = PlayerCount() == 1 ? Message(MessageId::OnePlayerRead)
                                            : Message(MessageId::PlayersRead, {std::to_string(PlayerCount())});
    return FileReport(Store, MessageId::PlayerFileUnreadable, MessageId::PlayerFileDamaged, read);
}

void PlayerRoster::Insert(TPlayerData* player)
{
    // After every name that sorts equal, so players of equal names keep file order.
    const auto at = std::upper_bound(List.begin(), List.end(), player, [](const TPlayerData* a, const TPlayerData* b) {
        return CompareNames(a->Name, b->Name) < 0;
    });
    List.insert(at, player);
}

// Compares addresses and never looks into the record, so it also serves as the test whether a
// record is still on the list.
int PlayerRoster::IndexOf(const TPlayerData* player) const
{
    const auto it = std::find(List.begin(), List.end(), player);
    return it == List.end() ? -1 : static_cast<int>(it - List.begin());
}

// The whole list is searched for the plain name before the suffix is tried, so "Max" prefers a
// player called just that over "Max (C)".
TPlayerData* PlayerRoster::FindPlayer(const std::string& name, bool admitComputer) const
{
    for (TPlayerData* p : List)
        if (SameName(p->Name, name))
            return p;
    if (admitComputer) {
        const std::string computerName = name + ComputerSuffix;
        for (TPlayerData* p : List)
            if (SameName(p->Name, computerName))
                return p;
    }
    return nullptr;
}

// Goes through the name one character at a time and returns the first problem found; an empty
// message means the name can be stored.
Message PlayerRoster::NameProblem(const std::string& name)
{
    if (name.empty())
        return Message(MessageId::NameEmpty);
    std::size_t pos = 0;
    bool first = true;
    while (pos < name.size()) {
        // NextCodePoint moves pos past the character, so its start is kept to cut out exactly that
        // character for the check and for the message.
        const std::size_t start = pos;
        const long cp = NextCodePoint(name, pos);
        if (cp < 0)
            return Message(MessageId::NameNotText);
        // Besides the codes below 0x20 this covers DEL (0x7F) and the control codes 0x80 to 0x9F.
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F))
            return Message(MessageId::NameControl);
        if (!Utf8ToCp1252(name.substr(start, pos - start)))
            return Message(MessageId::NameCharacter, {name.substr(start, pos - start)});
        if (cp == '[' || cp == ']' || cp == '=')
            return Message(MessageId::NameBrackets);
        if (first && (cp == ';' || cp == '#'))
            return Message(MessageId::NameStart);
        first = false;
    }
    if (name.front() == ' ' || name.back() == ' ')
        return Message(MessageId::NameSpaces);
    if (SameName(name, PlayersSection))
        return Message(MessageId::NameReserved, {PlayersSection});
    return {};
}

// The cut comes before the check, so what is judged is the name as it will be stored. The section
// is written first and the list last.
void PlayerRoster::AddPlayer(const std::string& name, bool computer, ComputerLevel level)
{
    const UnsavedWatch watch(*this);
    const std::string cut = CutName(name);
    const Message problem = NameProblem(cut);
    if (!problem.Empty())
        throw QuinrolError(problem);
    auto rec = std::make_unique<TPlayerData>();
    rec->Name = cut;
    rec->Computer = computer;
    rec->Level = computer ? level : ComputerLevel::Rules;
    rec->Active = false;
    rec->ResetSheets();
    ClearStats(*rec);   // a record whose section cannot be written is not added
    // Taken before the move, which leaves rec empty.
    TPlayerData* p = rec.get();
    Owned.push_back(std::move(rec));
    Insert(p);
    SavePlayerList();
}

void PlayerRoster::DeletePlayer(int index)
{
    const UnsavedWatch watch(*this);
    // An index out of range throws here, before anything has changed. If erasing the section
    // fails, the player is still on the list.
    TPlayerData* p = List.at(index);
    Store.EraseSection(FileText(p->Name));
    List.erase(List.begin() + index);
    // The record itself lives on in Owned, so pointers held elsewhere stay valid; it just no
    // longer waits to be written.
    std::erase(Unsaved, p);
    SavePlayerList();
}

void PlayerRoster::SavePlayer(const TPlayerData& p)
{
    const UnsavedWatch watch(*this);
    IniStore::Batch batch(Store);
    WriteSection(p);
    // The player was written just above, so it is left out here; the others that wait go into the
    // same batch.
    WriteUnsaved(&p);
    if (RewriteList)
        WriteList();
    try {
        batch.Commit();
    } catch (...) {
        // Only listed players are remembered. AddPlayer saves a record before listing it and
        // destroys it when that fails, so an entry here would point to freed memory. The second
        // test keeps a record from being entered twice.
        if (IndexOf(&p) >= 0 && std::find(Unsaved.begin(), Unsaved.end(), &p) == Unsaved.end())
            Unsaved.push_back(&p);
        throw;
    }
    Unsaved.clear();
    Rewrite.clear();
    RewriteList = false;
}

// Load empties the list but not Unsaved, so records that are no longer listed are not counted.
bool PlayerRoster::HasUnsaved() const
{
    return std::any_of(Unsaved.begin(), Unsaved.end(), [this](const TPlayerData* p) { return IndexOf(p) >= 0; });
}

std::vector<std::string> PlayerRoster::UnsavedNames() const
{
    std::vector<std::string> names;
    for (const TPlayerData* p : List)
        if (std::find(Unsaved.begin(), Unsaved.end(), p) != Unsaved.end())
            names.push_back(p->Name);
    return names;
}

// When the commit throws, the lines after it are not reached: everything that waits stays noted
// and the call can be repeated.
void PlayerRoster::SaveUnsaved()
{
    const UnsavedWatch watch(*this);
    IniStore::Batch batch(Store);
    WriteUnsaved(nullptr);
    if (RewriteList)
        WriteList();
    batch.Commit();
    Unsaved.clear();
    Rewrite.clear();
    RewriteList = false;
}

void PlayerRoster::SaveCopyAs(const QString& path)
{
    // A copy onto the player file itself is an ordinary save, after which nothing waits any
    // longer.
    if (QFileInfo(path) == QFileInfo(Store.Path())) {
        SaveUnsaved();
        return;
    }
    // The changes are made in memory only: the batch ends without a commit, which
    // takes the store back to what the player file holds.
    IniStore::Batch batch(Store);
    WriteUnsaved(nullptr);
    if (RewriteList)
        WriteList();
    // The copy includes the uncommitted changes of the batch. Unsaved, Rewrite and RewriteList are
    // not cleared, because the player file still lacks those changes.
    Store.WriteCopy(path);
}

// Needs an open batch, or each key would be written to the file separately. A record in both lists
// is written twice with the same values, which does no harm; nullptr leaves nobody out.
void PlayerRoster::WriteUnsaved(const TPlayerData* except)
{
    for (const std::vector<const TPlayerData*>* records : {&Unsaved, &Rewrite})
        for (const TPlayerData* u : *records)
            if (u != except && IndexOf(u) >= 0)
                WriteSection(*u);
}

void PlayerRoster::WriteSection(const TPlayerData& p)
{
    const std::string section = FileText(p.Name);
    Store.WriteBool(section, "Computer", p.Computer);
    // Only a perfect player has the key Perfect, and only a beginner or a player to win
    // the key Level: every other section stays as it always was.
    const ComputerLevel level = p.Computer ? p.Level : ComputerLevel::Rules;
    if (level == ComputerLevel::Perfect)
        Store.WriteBool(section, "Perfect", true);
    else
        Store.EraseKey(section, "Perfect");
    if (level == ComputerLevel::Beginner || level == ComputerLevel::ToWin)
        Store.WriteString(section, "Level", LevelKey(level));
    else
        Store.EraseKey(section, "Level");
    Store.WriteBool(section, "Active", p.Active);
    for (const StatField& field : StatFields)
        Store.WriteInteger(section, field.Key, field.Get(p));
}

void PlayerRoster::SavePlayerList()
{
    const UnsavedWatch watch(*this);
    IniStore::Batch batch(Store);
    WriteList();
    WriteUnsaved(nullptr);
    batch.Commit();
    Unsaved.clear();
    Rewrite.clear();
    RewriteList = false;
}

void PlayerRoster::WriteList()
{
    // Erased first so that no old number survives: after going from five players to four, Name5
    // would otherwise still be read. The names are then numbered from 1 without gaps, as Load
    // expects.
    Store.EraseSection(PlayersSection);
    for (std::size_t i = 0; i < List.size(); ++i)
        Store.WriteString(PlayersSection, "Name" + std::to_string(i + 1), FileText(List[i]->Name));
}

// The flag changes before the write. If that throws, the flag stays changed in memory and a listed
// player waits in Unsaved.
void PlayerRoster::SetActive(TPlayerData& player, bool active)
{
    player.Active = active;
    SavePlayer(player);
}

void PlayerRoster::SetActivePlayers(const std::vector<TPlayerData*>& players)
{
    const UnsavedWatch watch(*this);
    IniStore::Batch batch(Store);
    for (TPlayerData* p : List) {
        p->Active = std::find(players.begin(), players.end(), p) != players.end();
        WriteSection(*p);
    }
    WriteUnsaved(nullptr);
    if (RewriteList)
        WriteList();
    try {
        batch.Commit();
    } catch (...) {
        // The file has gone back to its old flags while every record already has its new one, so
        // the whole list now waits to be written.
        for (const TPlayerData* p : List)
            if (std::find(Unsaved.begin(), Unsaved.end(), p) == Unsaved.end())
                Unsaved.push_back(p);
        throw;
    }
    Unsaved.clear();
    Rewrite.clear();
    RewriteList = false;
}

void PlayerRoster::ClearStats(TPlayerData& player)
{
    ZeroStats(player);
    SavePlayer(player);
}

// The game is counted before the save, and a failed save does not take it back. Repeating the call
// would count it twice; SaveUnsaved is the way to try the write again.
void PlayerRoster::RecordGame(TPlayerData& player, int16 game)
{
    AddGameToStats(player, game);
    SavePlayer(player);
}
