// The manual tab: the page beside the executable, read anew at every showing, the notice for
// a missing page, the shipped manual itself, and the web-site link (its opening intercepted,
// so no browser starts).
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/dictionary_file.h"
#include "platform/cp1251.h"
#include "platform/file_routines.h"
#include "support/krovena_fixture.h"
#include "ui/application.h"
#include "ui/main_form.h"

// Stands in for the desktop's default handler of web addresses.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

namespace {

QByteArray Page(const char* marker)
{
    return QByteArray("<html><head><meta charset=\"utf-8\"></head><body><h1>") + marker +
           "</h1></body></html>";
}

void ShowTab(TMainForm& form, QWidget* page)
{
    form.BodyPages->setCurrentWidget(page);
}

QString BrowserText(const TMainForm& form)
{
    return form.Browser->toPlainText();
}

}   // namespace

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void manualIsReadAnewAtEveryShowing();
    void missingManualShowsANotice();
    void pageIsReadInItsEncoding_data();
    void pageIsReadInItsEncoding();
    void shippedManualCoversTheProgram();
    void manualIsShownFromAFolderWhoseNameIsNotUtf8();
    void linkOpensItsOwnTextAndShowsItsNormalFontAgain();
    void linkOpensOnlyOnALeftClickReleasedOverIt();
    void linkOpensOnceFromItsTextOnly();
    void linkOpensOncePerRunOfClicks();
    void linkIsReachedWithTabAndOpenedByKeysAndAssistiveTechnology();

private:
    std::unique_ptr<KrovenaFixture> program_;
    UrlRecorder recorder_;
};

void AboutTest::init()
{
    QDesktopServices::setUrlHandler("https", &recorder_, "open");
    QDesktopServices::setUrlHandler("http", &recorder_, "open");
    program_ = std::make_unique<KrovenaFixture>();
    program_->WriteDictionary({{"КОТ", ""}});
}

void AboutTest::cleanup()
{
    program_.reset();
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    recorder_.opened.clear();
}

void AboutTest::manualIsReadAnewAtEveryShowing()
{
    // The working directory holds another page: the one beside the executable counts.
    const QString elsewhere = QDir::currentPath();
    program_->WriteTextFile("help.html", Page("Первая версия"));
    program_->CreateWindows();
    TMainForm& form = program_->Form();
    QVERIFY(program_->Dir() != elsewhere + '/');

    ShowTab(form, form.About);
    QVERIFY2(BrowserText(form).contains(QStringLiteral("Первая версия")), qPrintable(BrowserText(form)));

    program_->WriteTextFile("help.html", Page("Вторая версия"));
    ShowTab(form, form.HelpTab);
    ShowTab(form, form.About);
    QVERIFY2(BrowserText(form).contains(QStringLiteral("Вторая версия")), qPrintable(BrowserText(form)));
    QVERIFY(!BrowserText(form).contains(QStringLiteral("Первая версия")));

    // The place scrolled to is left behind: the page shows from its top again.
    QByteArray longPage = "<html><body>";
    for (int i = 0; i < 300; ++i) longPage += "<p>" + QByteArray::number(i) + "</p>";
    program_->WriteTextFile("help.html", longPage + "</body></html>");
    ShowTab(form, form.HelpTab);
    ShowTab(form, form.About);
    QScrollBar* scroll = form.Browser->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum());
    ShowTab(form, form.HelpTab);
    ShowTab(form, form.About);
    QCOMPARE(scroll->value(), 0);
}

void AboutTest::missingManualShowsANotice()
{
    program_->CreateWindows();
    TMainForm& form = program_->Form();
    MessageBoxCloser closer;
    ShowTab(form, form.About);
    QVERIFY2(BrowserText(form).contains(program_->PathOf("help.html")), qPrintable(BrowserText(form)));
    QVERIFY(!closer.Seen());

    // The page that appears later is shown at the next showing.
    program_->WriteTextFile("help.html", Page("Появилась"));
    ShowTab(form, form.DictEdit);
    ShowTab(form, form.About);
    QVERIFY(BrowserText(form).contains(QStringLiteral("Появилась")));
}

void AboutTest::pageIsReadInItsEncoding_data()
{
    QTest::addColumn<QByteArray>("page");
    const QString body = QStringLiteral("<body><h1>Руководство</h1></body></html>");
    const QByteArray windows1251 = QByteArray::fromStdString(Utf8ToCp1251(body.toStdString()));
    const QByteArray utf8 = body.toUtf8();
    QTest::newRow("Windows-1251, undeclared") << "<html>" + windows1251;
    QTest::newRow("UTF-8, undeclared") << "<html>" + utf8;
    QTest::newRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBF<html>" + utf8;
    QTest::newRow("Windows-1251, declared") << "<html><head><meta charset=\"windows-1251\"></head>" + windows1251;
    QTest::newRow("UTF-8, declared") << "<html><head><meta charset=\"utf-8\"></head>" + utf8;
}

// A page without a declaration that is no valid UTF-8 was written in the program's own code page.
void AboutTest::pageIsReadInItsEncoding()
{
    QFETCH(QByteArray, page);
    program_->WriteTextFile("help.html", page);
    program_->CreateWindows();
    TMainForm& form = program_->Form();
    ShowTab(form, form.About);
    QCOMPARE(BrowserText(form), QStringLiteral("Руководство"));
}

// The manual that the build puts beside the executables, as the browser shows it: every topic
// it must explain is there, and every link inside it leads to a place in it.
void AboutTest::shippedManualCoversTheProgram()
{
    QFile shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/help.html"));
    QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(shipped.fileName()));
    const QByteArray html = shipped.readAll();
    program_->WriteTextFile("help.html", html);
    program_->CreateWindows();
    TMainForm& form = program_->Form();
    ShowTab(form, form.About);

    const QString text = BrowserText(form);
    const QStringList topics = {
        QStringLiteral("Доска"), QStringLiteral("Ввод букв"), QStringLiteral("Экранная клавиатура"),
        QStringLiteral("Поиск ходов"), QStringLiteral("Эффективность и глубина"),
        QStringLiteral("Кнопка «Стоп»"), QStringLiteral("Исключения"),
        QStringLiteral("Редактор словаря"), QStringLiteral("snapshot.data")};
    for (const QString& topic : topics) QVERIFY2(text.contains(topic), qPrintable(topic));

    const QString source = QString::fromUtf8(html);
    const QRegularExpression link(QStringLiteral("href=\"#([a-z]+)\""));
    int links = 0;
    for (const QRegularExpressionMatch& match : link.globalMatch(source)) {
        ++links;
        const QString anchor = QStringLiteral("<a name=\"%1\">").arg(match.captured(1));
        QVERIFY2(source.contains(anchor), qPrintable(anchor));
    }
    QVERIFY(links >= 9);
}

// A folder unpacked from a Windows-1251 archive: its name is "Папка" in that code page, no valid
// UTF-8. The program, the manual included, runs from there as from any folder.
void AboutTest::manualIsShownFromAFolderWhoseNameIsNotUtf8()
{
    const std::string folder = QFile::encodeName(program_->Dir()).toStdString() + "\xCF\xE0\xEF\xEA\xE0";
    const std::string dictionary = folder + "/dict.txt";
    const std::string manual = folder + "/help.html";
    // The temporary folder's own clean-up goes through QString names: this one goes by its bytes.
    struct RemovedAtEnd {
        std::vector<std::string> files;
        std::string folder;
        ~RemovedAtEnd()
        {
            for (const std::string& file : files) ::unlink(file.c_str());
            ::rmdir(folder.c_str());
        }
    } removed{{dictionary, manual}, folder};
    QVERIFY(::mkdir(folder.c_str(), 0700) == 0);
    QVERIFY(WriteFileAtomically(dictionary, EncodeBytes(Utf8ToCp1251("КОТ\tзверь"))));
    QVERIFY(WriteFileAtomically(manual, Page("Руководство из папки").toStdString()));
    OverrideExecutableDir(folder);

    program_->CreateWindows();
    TMainForm& form = program_->Form();
    QCOMPARE(form.Descriptions.size(), size_t{1});
    ShowTab(form, form.About);
    QVERIFY2(BrowserText(form).contains(QStringLiteral("Руководство из папки")), qPrintable(BrowserText(form)));

    // Without the page, the notice names the folder as the file system spells it: the bytes
    // are no UTF-8, and read as Windows-1251 they say "Папка".
    ::unlink(manual.c_str());
    ShowTab(form, form.DictEdit);
    ShowTab(form, form.About);
    const QString shownPath = program_->Dir() + QStringLiteral("Папка/help.html");
    QVERIFY2(BrowserText(form).contains(shownPath), qPrintable(BrowserText(form)));
}

void AboutTest::linkOpensItsOwnTextAndShowsItsNormalFontAgain()
{
    program_->CreateWindows();
    TMainForm& form = program_->Form();
    ShowTab(form, form.About);
    QCOMPARE(form.AuthorLabel->text(), QStringLiteral("Сайт программы:"));
    const QString address = form.SiteUrl->text();
    QCOMPARE(address, QString::fromUtf8(ProgramSiteUrl));
    QVERIFY(address.startsWith(QStringLiteral("https://")));

    const QColor normal = form.SiteUrl->palette().color(QPalette::WindowText);
    QCOMPARE(normal, QColor(Qt::blue));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(form.SiteUrl, &enter);
    QVERIFY(form.SiteUrl->palette().color(QPalette::WindowText) != normal);

    QTest::mouseClick(form.SiteUrl, Qt::LeftButton);
    QCOMPARE(recorder_.opened, QList<QUrl>{QUrl(address)});
    QCOMPARE(form.SiteUrl->palette().color(QPalette::WindowText), normal);
    QVERIFY(!form.SiteUrl->font().underline());
}

void AboutTest::linkOpensOnlyOnALeftClickReleasedOverIt()
{
    program_->CreateWindows();
    TMainForm& form = program_->Form();
    ShowTab(form, form.About);
    QLabel* link = form.SiteUrl;
    const QPoint inside = link->rect().center();
    const QPoint outside = inside + QPoint(0, link->height());
    const struct {
        const char* what;
        Qt::MouseButton button;
        QPoint releasedAt;
        bool opens;
    } cases[] = {
        {"right click", Qt::RightButton, inside, false},
        {"middle click", Qt::MiddleButton, inside, false},
        {"left press released elsewhere", Qt::LeftButton, outside, false},
        {"left click", Qt::LeftButton, inside, true},
    };
    for (const auto& c : cases) {
        recorder_.opened.clear();
        QTest::mousePress(link, c.button, Qt::NoModifier, inside);
        QTest::mouseRelease(link, c.button, Qt::NoModifier, c.releasedAt);
        QVERIFY2(recorder_.opened.size() == (c.opens ? 1 : 0), c.what);
    }
}

// Clicks reach the window where the player makes them: beside the link's text they open
// nothing, and a double click on the text opens the site once.
void AboutTest::linkOpensOnceFromItsTextOnly()
{
    program_->CreateWindows();
    TMainForm& form = program_->Form();
    ShowTab(form, form.About);
    const QLabel* link = form.SiteUrl;
    const int textWidth = link->fontMetrics().horizontalAdvance(link->text());
    const auto inWindow = [&](int x) { return link->mapTo(&form, QPoint(x, link->height() / 2)); };

    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow(textWidth + 40));
    QCOMPARE(recorder_.opened.size(), 0);
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow(textWidth / 2));
    QCOMPARE(recorder_.opened.size(), 1);
}

// The events a widget gets from a run of clicks of one button, each click a press and a
// release; every press after the first comes within the double-click time, and the second is
// also a double click.
static void ClickInARow(QWidget* target, int clicks, quint64 startTime, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF at = QRectF(target->rect()).center();
    const auto send = [&](QEvent::Type type, quint64 time) {
        QMouseEvent event(type, at, target->mapToGlobal(at), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(target, &event);
    };
    const quint64 step = static_cast<quint64>(QApplication::doubleClickInterval()) / 4;
    for (int i = 0; i < clicks; ++i) {
        const quint64 time = startTime + i * step;
        send(QEvent::MouseButtonPress, time);
        if (i == 1) send(QEvent::MouseButtonDblClick, time);
        send(QEvent::MouseButtonRelease, time + 1);
    }
}

void AboutTest::linkOpensOncePerRunOfClicks()
{
    program_->CreateWindows();
    TMainForm& form = program_->Form();
    ShowTab(form, form.About);
    const quint64 apart = static_cast<quint64>(QApplication::doubleClickInterval()) * 10;
    quint64 start = 1000000;
    for (const int clicks : {1, 2, 3, 4}) {
        recorder_.opened.clear();
        ClickInARow(form.SiteUrl, clicks, start += apart);
        QVERIFY2(recorder_.opened.size() == 1, qPrintable(QString::number(clicks)));
    }
    // Two clicks further apart than the double-click time are two clicks.
    recorder_.opened.clear();
    ClickInARow(form.SiteUrl, 1, start += apart);
    ClickInARow(form.SiteUrl, 1, start += apart);
    QCOMPARE(recorder_.opened.size(), 2);
    // Only left clicks make a run: a left click within the double-click time after a right
    // click opens the link, and so does one after a left and a right click.
    const quint64 soon = static_cast<quint64>(QApplication::doubleClickInterval()) / 4;
    recorder_.opened.clear();
    ClickInARow(form.SiteUrl, 1, start += apart, Qt::RightButton);
    ClickInARow(form.SiteUrl, 1, start + soon);
    QCOMPARE(recorder_.opened.size(), 1);
    ClickInARow(form.SiteUrl, 1, start += apart);
    ClickInARow(form.SiteUrl, 1, start + soon, Qt::RightButton);
    ClickInARow(form.SiteUrl, 1, start + 2 * soon);
    QCOMPARE(recorder_.opened.size(), 3);
}

void AboutTest::linkIsReachedWithTabAndOpenedByKeysAndAssistiveTechnology()
{
    program_->CreateWindows();
    TMainForm& form = program_->Form();
    ShowTab(form, form.About);
    QLabel* link = form.SiteUrl;
    const QList<QUrl> once{QUrl(link->text())};

    form.Browser->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        recorder_.opened.clear();
        PressKey(key);
        QCOMPARE(recorder_.opened, once);
    }
    // A held key opens it once.
    recorder_.opened.clear();
    QTest::keyPress(link, Qt::Key_Return);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(link, &repeat);
    QTest::keyRelease(link, Qt::Key_Return);
    QCOMPARE(recorder_.opened, once);

    recorder_.opened.clear();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), link->text());
    QVERIFY(accessible->actionInterface() != nullptr);
    QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(recorder_.opened, once);
}

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    AboutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_about.moc"
