#pragma once
// The view of the manual page. It reads the page's local files itself, through the program's
// own file reading: only a regular file is read, so a named pipe or a device under the name
// neither blocks the window nor fills memory without end.
#include <QTextBrowser>

class ManualBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

// The text of an HTML page: in the encoding that its byte order mark or its charset declaration
// names; a page that declares none is UTF-8 when it is valid UTF-8, and Windows-1251 (the
// program's own code page) otherwise.
QString ManualPageText(const QByteArray& html);
