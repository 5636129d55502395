#include "ui/typed_word.h"

#include "platform/text_routines.h"
#include "ui/qt_text.h"

bool TypedWordKey(const QString& typed, std::string& key)
{
    if (!FitsCp1251(typed)) return false;
    key = AnsiUpperCase(Trim(QStringToCp1251(typed)));
    return true;
}

QString DescriptionForWord(const DescriptionMap& descriptions, const QString& word)
{
    if (!FitsCp1251(word)) return QString();
    return Cp1251ToQString(DescriptionOf(descriptions, QStringToCp1251(word)));
}

std::string DescriptionOf(const DescriptionMap& descriptions, const std::string& word)
{
    const auto found = descriptions.find(word);
    return found == descriptions.end() ? std::string() : found->second;
}
