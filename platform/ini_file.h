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
// around a name are not part of it. A value is every byte after the first "=" up to the line
// end, blanks included, so it comes back as it was written; only a line break cannot stand in
// a value, and the writer turns each CR and LF of a value into a blank. Lines that are neither
// a section nor a key (comments, blank lines) are kept as they are.
#include <string>
#include <string_view>
#include <vector>

class TIniFile {
public:
    // The longest value ReadString returns; a longer one comes back cut to this length.
    static constexpr std::size_t MaxValueLength = 2047;

    explicit TIniFile(std::string path);

    const std::string& FileName() const { return path_; }

    // The key's value, or defaultValue when the section or the key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue);
    // The key's value as a whole number (StrToInt rules), or defaultValue when it is missing
    // or is not a whole number.
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue);

    // Creates the section and the key as needed, or replaces the value of the key in place.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);

    // Writes the whole content to the file atomically. False when it could not be written;
    // the file then keeps its previous content.
    bool UpdateFile();

private:
    struct Line {
        std::string key;     // empty for a line that is not "KEY=value"
        std::string value;   // the value; the whole line when key is empty
    };
    struct Section {
        std::string name;    // empty for the lines before the first section line
        bool hasHeader = false;
        std::vector<Line> lines;
    };

    void Load();
    Section* FindSection(std::string_view name);
    Line* FindKey(std::string_view section, std::string_view key);
    std::string Format() const;

    std::string path_;
    bool loaded_ = false;
    std::vector<Section> sections_;
};
