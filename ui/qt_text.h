#pragma once
// Windows-1251 byte strings (the program's text) to and from Qt's Unicode strings. Only the
// windows convert; the engine never sees a QString.
#include <QString>

#include <string>
#include <string_view>

QString Cp1251ToQString(std::string_view bytes);
// Throws EncodingError when a character has no Windows-1251 code.
std::string QStringToCp1251(const QString& text);
// True when every character of the text has a Windows-1251 code.
bool FitsCp1251(const QString& text);
// A file path (the file system's bytes) as the program shows it: decoded as the system decodes
// file names; a name that the system's encoding cannot hold (bytes that are not UTF-8 under a
// UTF-8 locale) is read as Windows-1251, the program's own code page, rather than shown as
// replacement marks.
QString PathText(const std::string& nativePath);
