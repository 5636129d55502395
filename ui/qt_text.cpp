/*
 * Converts between Windows-1251 bytes and QString through UTF-16, and turns file paths into text
 * for display.
 */
#include "ui/qt_text.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include "platform/cp1251.h"

QString Cp1251ToQString(std::string_view bytes)
{
    const std::u16string text = Cp1251ToUtf16(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::string QStringToCp1251(const QString& text)
{
    return Utf16ToCp1251(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<size_t>(text.size())));
}

bool FitsCp1251(const QString& text)
{
    // Works on code points, so a surrogate pair is judged as one character.
    for (const char32_t codePoint : text.toUcs4()) {
        unsigned char byte = 0;
        if (!CodePointToCp1251(codePoint, byte)) return false;
    }
    return true;
}

QString PathText(const std::string& nativePath)
{
    const QByteArray bytes = QByteArray::fromStdString(nativePath);
    const QString decoded = QFile::decodeName(bytes);
    // The system's decoding is used only when encoding it back gives the same bytes. Otherwise the
    // bytes are read as Windows-1251.
    if (QFile::encodeName(decoded) == bytes) return decoded;
    return Cp1251ToQString(nativePath);
}
