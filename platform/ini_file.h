#pragma once
// A profile (INI) file: "[SECTION]" lines and "KEY=value" lines under them.
//
// The object keeps the file's content in memory. Constructing it does not touch the disk;
// the first read or write loads the file (a missing or unreadable file counts as empty);
// writes change only the memory; UpdateFile() then replaces the whole file at once, so that a
// reader never meets a half-written file. Every key the object was not asked to change stays
// as it was, in its place; a new key goes to the end of its section, a new section to the end
// of the file. Lines are written with CR LF; LF alone is read as well.
//
// Section and key names are compared without regard to ASCII letter case; blanks and tabs
// around a name are not part of it. Where a name stands twice, the first one counts: the first
// section of that name, the first key of that name in it. A value is every byte after the
// first "=" up to the line end, blanks included, however long, so it comes back as it was
// written; only a line break cannot stand in a value, and the writer turns each CR and LF of a
// value into a blank. Lines that are neither a section nor a key (comments, blank lines) are
// kept as they are.
//
// Loading builds an index of the names once, so a read or a write costs the same however many
// other keys the file holds, whatever their names (the index's hash has a key of the process's
// own, which no file can aim at): reading, changing and writing back a file costs about one
// pass over it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class TIniFile {
public:
    explicit TIniFile(std::string path);
    // The lines point into the object's own copy of the file.
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const std::string& FileName() const { return path_; }

    // The key's whole value, or defaultValue when the section or the key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue);
    // The key's value as a whole number (StrToInt rules), or defaultValue when it is missing
    // or is not a whole number.
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue);
    // Whether the section holds the key, whatever its value.
    bool ValueExists(std::string_view section, std::string_view key);

    // Creates the section and the key as needed, or replaces the value of the key in place.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);

    // Writes the whole content to the file atomically. False when it could not be written;
    // the file then keeps its previous content.
    bool UpdateFile();

private:
    // Where each name stands, in any letter case, the first of a name kept: a table of
    // positions (open addressing), the names themselves read at their positions through
    // nameAt(position). Small beside the names, so that millions of keys cost little more
    // than the file itself.
    class NameIndex {
    public:
        template <class NameAt>
        std::optional<std::size_t> Find(std::string_view name, const NameAt& nameAt) const;
        // Nothing when the name is there already.
        template <class NameAt>
        void Add(std::string_view name, std::size_t position, const NameAt& nameAt);
        // Room for that many names without a rebuild.
        void Reserve(std::size_t count);

    private:
        static constexpr std::uint32_t NoPosition = UINT32_MAX;
        struct Slot {
            std::uint32_t hash = 0;
            std::uint32_t position = NoPosition;
        };
        std::size_t FreeSlotFor(std::uint32_t hash) const;

        std::vector<Slot> slots_;   // a power of two of them, at most three quarters in use
        std::size_t count_ = 0;
    };

    struct Line {
        std::string_view key;     // empty for a line that is not "KEY=value"
        std::string_view value;   // the value; the whole line when key is empty
    };
    struct Section {
        std::string_view name;    // empty for the lines before the first section line
        bool hasHeader = false;
        std::vector<Line> lines;
        NameIndex keys;           // into lines
    };

    void Load();
    void IndexNames();
    // The name at a position of each index.
    auto SectionNameAt() const {
        return [this](std::size_t position) { return sections_[position].name; };
    }
    static auto KeyAt(const Section& section) {
        return [&section](std::size_t position) { return section.lines[position].key; };
    }
    Section* FindSection(std::string_view name);
    Line* FindKey(std::string_view section, std::string_view key);
    Section& AddSection(std::string_view name);
    // A copy that lives as long as the object, for the names and values written.
    std::string_view Keep(std::string text);
    std::string Format() const;

    std::string path_;
    bool loaded_ = false;
    std::string content_;               // the file as loaded; never changed afterwards
    std::deque<std::string> written_;   // never moved, so views into them stay valid
    std::vector<Section> sections_;
    NameIndex sectionIndex_;            // into sections_, of those with a header
};
