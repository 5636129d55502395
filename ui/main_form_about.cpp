// The manual tab: the manual page and the program's web-site link.
#include <QDesktopServices>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>

#include "platform/file_routines.h"
#include "ui/main_form.h"
#include "ui/manual_browser.h"
#include "ui/qt_text.h"

// The project's own site; the link opens exactly this text.
const char* const ProgramSiteUrl = "https://krovena.example.org";

namespace {

const char* const ManualFileName = "help.html";

QString MissingManualNotice(const QString& path)
{
    return QStringLiteral("<p>Руководство не найдено или не читается:</p><p>%1</p>")
        .arg(path.toHtmlEscaped());
}

}   // namespace

// Loaded anew at every showing: what the file holds now is shown, from its top.
void TMainForm::AboutShow(QObject* /*Sender*/)
{
    const std::string path = ExecutableDir() + ManualFileName;
    if (!ReadWholeFile(path)) {
        Browser->setHtml(MissingManualNotice(PathText(path)));
        return;
    }
    // The browser reads a page only when its address changes, so the same address is read
    // again explicitly; a page or place followed inside the browser is left behind.
    Browser->setSource(LocalFileUrl(path));
    Browser->reload();
    Browser->clearHistory();
}

void TMainForm::SiteUrlClick(QObject* /*Sender*/)
{
    QDesktopServices::openUrl(QUrl(SiteUrl->text()));
    // The pointer may never be seen leaving the label once the browser comes up.
    ShowSiteUrlFont(false);
}

void TMainForm::ShowSiteUrlFont(bool hover)
{
    QPalette colors = SiteUrl->palette();
    colors.setColor(QPalette::WindowText, hover ? palette().color(QPalette::WindowText) : QColor(Qt::blue));
    SiteUrl->setPalette(colors);
    QFont font = SiteUrl->font();
    font.setUnderline(hover);
    SiteUrl->setFont(font);
}
