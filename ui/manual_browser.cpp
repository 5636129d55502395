#include "ui/manual_browser.h"

#include <QStringDecoder>
#include <QUrl>

#include <optional>
#include <string>

#include "platform/file_routines.h"
#include "ui/qt_text.h"

namespace {

// Where Qt looks for a page's encoding: a byte order mark, or "charset=" after "meta " in the
// first 1024 bytes.
bool DeclaresEncoding(const QByteArray& html)
{
    if (QStringConverter::encodingForData(html)) return true;
    const QByteArray head = html.left(1024).toLower();
    const qsizetype meta = head.indexOf("meta ");
    return meta >= 0 && head.indexOf("charset=", meta) >= 0;
}

// The native path of a local file's address, byte for byte as LocalFileUrl put it there.
std::string NativePathOf(const QUrl& url)
{
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

}   // namespace

QUrl LocalFileUrl(const std::string& nativePath)
{
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(nativePath).toPercentEncoding("/"));
}

QString ManualPageText(const QByteArray& html)
{
    if (DeclaresEncoding(html)) {
        QStringDecoder declared = QStringDecoder::decoderForHtml(html);
        if (declared.isValid()) return declared.decode(html);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(html);
    return utf8.hasError() ? Cp1251ToQString(std::string_view(html.constData(), html.size())) : text;
}

QVariant ManualBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl url = source().resolved(name);
    if (!url.isLocalFile()) return QTextBrowser::loadResource(type, name);
    const std::optional<std::string> bytes = ReadWholeFile(NativePathOf(url));
    if (!bytes) return {};
    const QByteArray content = QByteArray::fromStdString(*bytes);
    if (type == QTextDocument::ImageResource) return content;
    return ManualPageText(content);
}
