#include "data/IniStore.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_set>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <SimpleIni.h>

#include "core/Error.h"
#include "data/Cp1252.h"
#include "data/SafeWrite.h"

namespace {

// SimpleIni separates sections by two blank lines; ordinary INI files have one.
// Its writer emits the separator as two newlines of their own right after the
// newline that ends the last line of the section, so a run of three newline writes
// is where one is dropped. Blank lines inside comments come as empty writes between
// newlines and are kept.
class TextWriter : public CSimpleIniA::OutputWriter {
public:
    std::string Text;
    void Write(const char* s) override
    {
        if (s[0] == '\n' && s[1] == '\0') {
            if (++NewLines == 3)
                return;
        } else {
            NewLines = 0;
        }
        Text += s;
    }
private:
    int NewLines = 0;
};

bool ParseInteger(const char* s, int& out)
{
    const char* end = s;
    while (*end)
        ++end;
    if (s == end)
        return false;
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        std::uint32_t v = 0;
        const auto r = std::from_chars(s + 2, end, v, 16);
        if (r.ec != std::errc() || r.ptr != end || s + 2 == end)
            return false;
        out = static_cast<int>(v);
        return true;
    }
    const char* p = (*s == '+') ? s + 1 : s;
    if (p != s && (*p == '+' || *p == '-'))
        return false;
    std::int32_t v = 0;
    const auto r = std::from_chars(p, end, v, 10);
    if (r.ec != std::errc() || r.ptr != end)
        return false;
    out = v;
    return true;
}

std::string Folded(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = FoldLetter(c);
    return out;
}

std::string_view Trimmed(std::string_view s)
{
    // The spaces of the INI reader.
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

// The text of the file as the INI reader can take it. The reader stops at the first
// zero byte, so a file that holds one would be read only up to it: UTF-16 text is
// decoded, other zero bytes are left out, and either makes the file damaged.
std::string ReadableText(const QByteArray& bytes, std::vector<Message>& problems)
{
    // The mark of UTF-16 text, and the zero bytes of its Latin letters: a file of
    // ours may begin with the same two bytes, but never holds a zero byte.
    const bool little = bytes.startsWith("\xFF\xFE");
    if ((little || bytes.startsWith("\xFE\xFF")) && bytes.contains('\0')) {
        problems.emplace_back(MessageId::IniUtf16);
        QStringDecoder decode(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = decode(bytes.mid(2));
        std::string out = Utf8ToCp1252Lossy(text.toStdString());
        std::erase(out, '\0');
        return out;
    }
    std::string out(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (out.find('\0') != std::string::npos) {
        problems.emplace_back(MessageId::IniZeroBytes);
        std::erase(out, '\0');
    }
    return out;
}

// A line that begins with "[" but holds no "]" names no section, yet the INI reader
// files the keys after it under a name made of that line and the next key: such
// lines are left out (and make the file damaged).
void DropBrokenHeaders(std::string& text, std::vector<Message>& problems)
{
    std::string out;
    bool dropped = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line = std::string_view(text).substr(pos, end - pos);
        const std::size_t first = line.find_first_not_of(" \t\r\n");
        if (first != std::string_view::npos && line[first] == '[' && line.find(']') == std::string_view::npos) {
            dropped = true;
            if (line.back() == '\n' || line.back() == '\r')
                out += line.back();
        } else {
            out += line;
        }
        pos = end;
    }
    if (dropped) {
        problems.emplace_back(MessageId::IniNoSectionName);
        text = std::move(out);
    }
}

// Sections and keys given twice: the INI reader merges them, and the next write
// would keep only one of them.
void FindRepeats(const std::string& text, std::vector<Message>& problems)
{
    std::unordered_set<std::string> sections;
    std::unordered_set<std::string> keys;
    std::string section;
    bool inSection = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // The INI reader ends a line at either character.
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line = Trimmed(std::string_view(text).substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos)
                continue;
            section = std::string(Trimmed(line.substr(1, close - 1)));
            inSection = true;
            // A fresh set: clear() would wipe the bucket array a large section left.
            std::unordered_set<std::string>().swap(keys);
            if (!sections.insert(Folded(section)).second)
                problems.push_back(Message(MessageId::IniSectionTwice, {section}));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0)
            continue;
        const std::string key(Trimmed(line.substr(0, equals)));
        if (!keys.insert(Folded(key)).second)
            problems.push_back(inSection ? Message(MessageId::IniKeyTwiceInSection, {key, section})
                                         : Message(MessageId::IniKeyTwice, {key}));
    }
}

} // namespace

struct IniStore::Impl {
    CSimpleIniA Ini{false, false, false};
    std::string OnDisk;      // what the file holds, as far as it could be read
    bool Writable = true;    // false when an existing file could not be read, or
                             // a damaged one could not be kept

    void Parse(const std::string& text)
    {
        Ini.Reset();
        Ini.SetUnicode(false);
        Ini.SetSpaces(false);
        Ini.LoadData(text.data(), text.size());
    }
};

IniStore::IniStore(const QString& path) : D(std::make_unique<Impl>()), FilePath(path)
{
    QFile file(path);
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        QByteArray bytes;
        if (info.isFile() && file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
            if (file.error() != QFileDevice::NoError)
                D->Writable = false;
        } else {
            D->Writable = false;
        }
        if (D->Writable) {
            ReadState = FileState::Whole;
            D->OnDisk = ReadableText(bytes, ReadProblems);
            DropBrokenHeaders(D->OnDisk, ReadProblems);
            FindRepeats(D->OnDisk, ReadProblems);
            if (!ReadProblems.empty()) {
                ReadState = FileState::Damaged;
                KeepOriginal();
            }
        } else {
            ReadState = FileState::Unreadable;
        }
    }
    D->Parse(D->OnDisk);
}

IniStore::~IniStore() = default;

bool IniStore::Writable() const
{
    return D->Writable;
}

void IniStore::KeepOriginal()
{
    if (!KeptAs.isEmpty() || !D->Writable)
        return;
    QFile original(FilePath);
    const QByteArray bytes = original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
    for (int n = 1; n <= 100; ++n) {
        const QString copy = FilePath + QStringLiteral(".damaged") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        if (QFileInfo::exists(copy) || QFileInfo(copy).isSymLink()) {
            // The same damage met at an earlier start is kept once.
            QFile earlier(copy);
            if (QFileInfo(copy).isFile() && QFileInfo(copy).size() == bytes.size() &&
                earlier.open(QIODevice::ReadOnly) && earlier.readAll() == bytes && !bytes.isEmpty()) {
                KeptAs = copy;
                return;
            }
            continue;
        }
        if (QFile::copy(FilePath, copy) && QFileInfo(copy).size() == QFileInfo(FilePath).size()) {
            KeptAs = copy;
            return;
        }
        QFile::remove(copy);
        break;
    }
    // Without a copy the original is the only one left: it is never replaced.
    D->Writable = false;
}

void IniStore::MarkDamaged(const Message& problem)
{
    ReadProblems.push_back(problem);
    if (ReadState == FileState::Whole) {
        ReadState = FileState::Damaged;
        KeepOriginal();
    }
}

std::vector<std::string> IniStore::SectionNames() const
{
    CSimpleIniA::TNamesDepend names;
    D->Ini.GetAllSections(names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> out;
    for (const auto& e : names)
        out.emplace_back(e.pItem);
    return out;
}

std::string IniStore::ReadString(const std::string& section, const std::string& key, const std::string& def) const
{
    const char* v = D->Ini.GetValue(section.c_str(), key.c_str(), nullptr);
    return v ? std::string(v) : def;
}

int IniStore::ReadInteger(const std::string& section, const std::string& key, int def) const
{
    const char* v = D->Ini.GetValue(section.c_str(), key.c_str(), nullptr);
    int out = def;
    if (v && ParseInteger(v, out))
        return out;
    return def;
}

bool IniStore::IntegerReadable(const std::string& section, const std::string& key) const
{
    const char* v = D->Ini.GetValue(section.c_str(), key.c_str(), nullptr);
    int out = 0;
    return !v || !*v || ParseInteger(v, out);
}

bool IniStore::ReadBool(const std::string& section, const std::string& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool IniStore::SectionExists(const std::string& section) const
{
    return D->Ini.GetSection(section.c_str()) != nullptr;
}

void IniStore::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    D->Ini.SetValue(section.c_str(), key.c_str(), value.c_str());
    Flush();
}

void IniStore::WriteInteger(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void IniStore::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void IniStore::EraseSection(const std::string& section)
{
    D->Ini.Delete(section.c_str(), nullptr);
    Flush();
}

void IniStore::EraseKey(const std::string& section, const std::string& key)
{
    if (D->Ini.GetValue(section.c_str(), key.c_str(), nullptr) == nullptr)
        return;
    D->Ini.Delete(section.c_str(), key.c_str(), false);
    Flush();
}

std::string IniStore::Contents() const
{
    TextWriter w;
    D->Ini.Save(w, false);
    return w.Text;
}

void IniStore::WriteCopy(const QString& path) const
{
    const std::string text = Contents();
    if (!WriteFileAtomically(path, QByteArray(text.data(), static_cast<qsizetype>(text.size()))))
        throw QuinrolError(Message(MessageId::UnableToWrite, {path.toStdString()}));
}

void IniStore::Revert()
{
    D->Parse(D->OnDisk);   // empty for a file that could not be read
}

void IniStore::Flush()
{
    if (BatchDepth > 0) {
        Dirty = true;
        return;
    }
    const std::string refusal = WriteCheck ? WriteCheck() : std::string();
    if (!refusal.empty()) {
        Revert();
        throw QuinrolError(PlainText(refusal));
    }
    const std::string text = Contents();
    bool ok = D->Writable;
    if (ok)
        ok = WriteFileAtomically(FilePath, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    if (!ok) {
        Revert();
        throw QuinrolError(Message(MessageId::UnableToWrite, {FilePath.toStdString()}));
    }
    D->OnDisk = text;
    // The INI library keeps every replaced value until it is reset: reading back what
    // was just written keeps a store that is written after every game from growing.
    D->Parse(D->OnDisk);
}

IniStore::Batch::Batch(IniStore& store) : Store(store)
{
    ++Store.BatchDepth;
}

void IniStore::Batch::Commit()
{
    if (Done)
        return;
    Done = true;
    if (--Store.BatchDepth > 0)
        return;
    const bool dirty = Store.Dirty;
    const bool abandoned = Store.Abandoned;
    Store.Dirty = false;
    Store.Abandoned = false;
    if (abandoned)
        Store.Revert();
    else if (dirty)
        Store.Flush();
}

// Never writes, so it never throws: a write is only ever reported by Commit.
IniStore::Batch::~Batch()
{
    if (Done)
        return;
    Done = true;
    Store.Abandoned = true;
    if (--Store.BatchDepth == 0) {
        Store.Dirty = false;
        Store.Abandoned = false;
        Store.Revert();
    }
}

Message FileReport(const IniStore& store, MessageId unreadable, MessageId damaged, const Message& whatWasRead)
{
    const std::string path = store.Path().toStdString();
    switch (store.State()) {
    case IniStore::FileState::Missing:
    case IniStore::FileState::Whole:
        return {};
    case IniStore::FileState::Unreadable:
        return Message(unreadable, {path});
    case IniStore::FileState::Damaged:
        break;
    }
    const auto& problems = store.Problems();
    const std::size_t shown = std::min<std::size_t>(problems.size(), 5);
    const Message found(MessageId::FileProblems, {std::to_string(problems.size() - shown)},
                        std::vector<Message>(problems.begin(), problems.begin() + static_cast<std::ptrdiff_t>(shown)));
    const Message kept = store.KeptCopy().isEmpty() ? Message(MessageId::NotKept)
                                                    : Message(MessageId::KeptAs, {store.KeptCopy().toStdString()});
    return Message(damaged, {path}, {found, whatWasRead, kept});
}
