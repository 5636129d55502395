/*
 * Turns typed text into stored words and looks up descriptions. Each entry point checks
 * Windows-1251 first, because the conversion would throw otherwise.
 */
#include "ui/typed_word.h"

#include <utility>

#include "platform/control_chars.h"
#include "platform/text_routines.h"
#include "ui/qt_text.h"

namespace {

// A typed word as the program keeps it: without blanks at either end, in capitals.
std::string WordKey(const std::string& text)
{
    return AnsiUpperCase(Trim(text));
}

}   // namespace

bool TypedWordKey(const QString& typed, std::string& key)
{
    // The check comes first, so a failure leaves key unchanged.
    if (!FitsCp1251(typed)) return false;
    key = WordKey(QStringToCp1251(typed));
    return true;
}

bool TypedWordKeys(const QString& typed, std::vector<std::string>& keys)
{
    if (!FitsCp1251(typed)) return false;
    std::vector<std::string> words;
    // Each piece between control characters is trimmed and upper-cased, and pieces that come out
    // empty are dropped.
    for (const std::string& line : SplitAtControls(QStringToCp1251(typed))) {
        std::string key = WordKey(line);
        if (!key.empty()) words.push_back(std::move(key));
    }
    // keys is assigned only once the whole list is built.
    keys = std::move(words);
    return true;
}

QString DescriptionForWord(const DescriptionMap& descriptions, const QString& word)
{
    if (!FitsCp1251(word)) return QString();
    return Cp1251ToQString(DescriptionOf(descriptions, QStringToCp1251(word)));
}

std::string DescriptionOf(const DescriptionMap& descriptions, const std::string& word)
{
    // find, unlike operator[], adds no entry for a missing word.
    const auto found = descriptions.find(word);
    return found == descriptions.end() ? std::string() : found->second;
}
