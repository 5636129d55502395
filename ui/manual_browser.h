#pragma once
// The view of the manual page. It reads the page's local files itself, through the program's
// own file reading: only a regular file is read, so a named pipe or a device under the name
// neither blocks the window nor fills memory without end.
#include <QTextBrowser>
#include <QUrl>

#include <string>

class ManualBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

// The address of a local file from its native path. The path's bytes are kept as they are,
// percent-encoded: a folder name that is no valid UTF-8 (one unpacked from a Windows-1251
// archive, say) still names the same folder, where a detour through QString would not.
QUrl LocalFileUrl(const std::string& nativePath);

// The text of an HTML page: in the encoding that its byte order mark or its charset declaration
// names; a page that declares none is UTF-8 when it is valid UTF-8, and Windows-1251 (the
// program's own code page) otherwise.
QString ManualPageText(const QByteArray& html);
