#pragma once
#include <memory>
#include <string>

#include <QString>

// An INI file kept open for the whole run. Reads come from memory; every change is
// written to the file at once, through a temporary file and a rename, so the file
// is never left half written. Keys keep their place; new keys go to the end of
// their section. Texts are bytes as they stand in the file (Windows-1252 names are
// converted by the callers).
class IniStore {
public:
    explicit IniStore(const QString& path);   // a missing file is an empty store
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    const QString& Path() const { return FilePath; }

    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // Decimal, or hexadecimal with "0x"; the default for a missing key or a non-number.
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    bool SectionExists(const std::string& section) const;

    // Each of these throws QuinrolError("Unable to write to %s") when the file cannot be written.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);
    void EraseSection(const std::string& section);

    // Several changes written to the file once, at the end of the batch.
    class Batch {
    public:
        explicit Batch(IniStore& store);
        ~Batch() noexcept(false);
        void Commit();
    private:
        IniStore& Store;
        bool Done = false;
    };

private:
    void Flush();
    struct Impl;
    std::unique_ptr<Impl> D;
    QString FilePath;
    int BatchDepth = 0;
    bool Dirty = false;
};
