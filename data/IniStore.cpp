#include "data/IniStore.h"

#include <charconv>

#include <QFile>
#include <QFileInfo>

#include <SimpleIni.h>

#include "core/Error.h"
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

} // namespace

struct IniStore::Impl {
    CSimpleIniA Ini{false, false, false};
    std::string OnDisk;      // what the file holds
    bool Writable = true;    // false when an existing file could not be read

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
    if (QFileInfo::exists(path)) {
        if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            if (file.error() == QFileDevice::NoError)
                D->OnDisk.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            else
                D->Writable = false;
        } else {
            D->Writable = false;
        }
    }
    D->Parse(D->Writable ? D->OnDisk : std::string());
}

IniStore::~IniStore() = default;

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

void IniStore::Revert()
{
    D->Parse(D->Writable ? D->OnDisk : std::string());
}

void IniStore::Flush()
{
    if (BatchDepth > 0) {
        Dirty = true;
        return;
    }
    const std::string text = Contents();
    bool ok = D->Writable;
    if (ok)
        ok = WriteFileAtomically(FilePath, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    if (!ok) {
        Revert();
        throw QuinrolError(FormatMessage("Unable to write to %s", FilePath.toStdString()));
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
