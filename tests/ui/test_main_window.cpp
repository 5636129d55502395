// The main window as the program starts it: controls, sizes, the start-up routine, errors
// shown by the application object, and the fatal missing dictionary in a child process.
#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QScreen>
#include <QWindow>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "engine/game_board.h"
#include "platform/cp1251.h"
#include "platform/file_routines.h"
#include "platform/str_to_int.h"
#include "support/krovena_fixture.h"
#include "ui/application.h"
#include "ui/cell_edit.h"
#include "ui/globals.h"
#include "ui/main_form.h"
#include "ui/qt_text.h"

namespace {

const char* const ChildOption = "--run-program-in";
bool childMode = false;

// In the child the program runs as it is; only its message boxes are answered, from inside,
// and reported on standard output.
void AnswerMessageBoxesInChild()
{
    if (!childMode) return;
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        const bool ownerVisible = MainForm != nullptr && MainForm->isVisible();
        std::cout << "BOX " << (ownerVisible ? "over-visible-window " : "no-window ")
                  << box->text().toStdString() << std::endl;
        box->accept();
    });
    timer->start(20);
}
Q_COREAPP_STARTUP_FUNCTION(AnswerMessageBoxesInChild)

// An event handler that raises the given error.
class FailingReceiver : public QObject {
public:
    explicit FailingReceiver(std::function<void()> raise) : raise_(std::move(raise)) {}

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) raise_();
        return QObject::event(event);
    }

private:
    std::function<void()> raise_;
};

// What the main window held when it was first shown and first painted: the count of
// dictionary words, or -1 while that has not happened.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch() { qApp->installEventFilter(this); }
    ~FirstPaintWatch() override { qApp->removeEventFilter(this); }

    int wordsAtShow = -1;
    int wordsAtPaint = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (MainForm == nullptr || watched != MainForm) return false;
        const int words = static_cast<int>(MainForm->Descriptions.size());
        if (event->type() == QEvent::Show && wordsAtShow < 0) wordsAtShow = words;
        if (event->type() == QEvent::Paint && wordsAtPaint < 0) wordsAtPaint = words;
        return false;
    }
};

// Every window state that the watched window has been told of.
class StateChangeWatch : public QObject {
public:
    explicit StateChangeWatch(QWidget* window) : window_(window) { window_->installEventFilter(this); }
    ~StateChangeWatch() override { window_->removeEventFilter(this); }

    Qt::WindowStates statesSeen;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) statesSeen |= window_->windowState();
        return false;
    }

private:
    QWidget* window_;
};

}   // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithDefaultBoardWithoutStateFile();
    void firstShownAndPaintedWithTheDictionaryLoaded();
    void designedControlsCarryTheirNamesAndTexts();
    void userCannotResizeOrMaximise();
    void onTopKeepsPositionAndSize();
    void forcedFullScreenOrMaximisedStateIsTakenBack();
    void errorDuringStartUpIsShownAndTheProgramGoesOn();
    void errorInAnEventHandlerIsShownAndTheLoopGoesOn();
    void missingDictionaryEndsTheProgramWithExitCode1();
    void missingDictionaryMessageShowsAFolderNameThatIsNotUtf8();
    void editBoxesOfferTheirMenuInRussian();
    void everyMessageBoxCarriesTheProgramsName();
};

void MainWindowTest::startsWithDefaultBoardWithoutStateFile()
{
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", "зверь"}});
    program.CreateWindows();
    TMainForm& form = program.Form();

    QCOMPARE(form.CurrentBoardSize, 5);
    QCOMPARE(form.FullBoardSize, 7);
    QCOMPARE(form.HelperCells.size(), size_t{49});
    QVERIFY(form.GameCells.empty());
    QCOMPARE(form.AppDir, program.Dir().toStdString());
    QCOMPARE(form.DictPath, program.PathOf("dict.txt").toStdString());
    QCOMPARE(form.MembersPath, program.PathOf("members.info").toStdString());
    QCOMPARE(form.Descriptions.size(), size_t{1});
    QVERIFY(!form.SearchRunning);
    QVERIFY(HelperBoard != nullptr);
    QCOMPARE(HelperBoard->boardSize, 5);
    QCOMPARE(HelperBoard->fullBoardSize, 7);
    QVERIFY(GameSheetBoard == nullptr);
    QVERIFY(form.isVisible());

    // The first build keeps the designed size; the cells are 36 pixels, named by row and column.
    QCOMPARE(form.size(), QSize(602, 446));
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            const TEdit* cell = program.Cell(row, col);
            QCOMPARE(cell->objectName(), QStringLiteral("HelpTabedit%1_%2").arg(row).arg(col));
            QCOMPARE(cell->geometry(), QRect(col * 36, row * 36, 36, 36));
            const bool border = row == 0 || col == 0 || row == 6 || col == 6;
            QCOMPARE(cell->isHidden(), border);
            QCOMPARE(cell->text(), border ? QStringLiteral("#") : QString());
        }
    }
    const QFont cellFont = program.Cell(1, 1)->font();
    QVERIFY(cellFont.bold());
    QCOMPARE(cellFont.pointSize(), 23);
    QVERIFY(QFontInfo(cellFont).fixedPitch());

    QCOMPARE(form.windowTitle(), QStringLiteral("Krovena"));
    QCOMPARE(form.BodyPages->currentWidget(), form.HelpTab);
    QCOMPARE(form.BodyPages->indexOf(form.GameSheet), -1);   // the game tab is no tab at all
    QVERIFY(form.GameSheet->isHidden());
    QCOMPARE(form.BodyPages->tabText(form.BodyPages->indexOf(form.About)), QStringLiteral("Справка"));
    QCOMPARE(form.BoardSize->currentText(), QStringLiteral("5x5"));
    QCOMPARE(form.BoardSize->currentIndex(), -1);
    QCOMPARE(form.DeepLevel->currentText(), QStringLiteral("1"));
    QVERIFY(form.DeepLevel->isEnabled());
    QVERIFY(form.ShowBestMove->isChecked());
    QVERIFY(!form.OnTop->isChecked());
    QCOMPARE(form.Progress->value(), 0);
}

void MainWindowTest::designedControlsCarryTheirNamesAndTexts()
{
    KrovenaFixture program;
    program.WriteDictionary({});
    program.CreateWindows();
    TMainForm& form = program.Form();

    const std::vector<std::pair<QWidget*, QString>> named = {
        {form.ShowBestMove, "ShowBestMove"}, {form.Search, "Search"}, {form.OnTop, "OnTop"},
        {form.FindList, "FindList"}, {form.ExcludeList, "ExcludeList"}, {form.ExcludeEdit, "ExcludeEdit"},
        {form.DescriptionText, "DescriptionText"}, {form.ClearGrid, "ClearGrid"},
        {form.ClearFinds, "ClearFinds"}, {form.ClearExclude, "ClearExclude"}, {form.BoardSize, "BoardSize"},
        {form.AddExclude, "AddExclude"}, {form.Progress, "Progress"}, {form.DeepLevel, "DeepLevel"},
        {form.ProcessAbort, "ProcessAbort"}, {form.UnSelect, "UnSelect"}, {form.DictWord, "DictWord"},
        {form.DictDescription, "DictDescription"}, {form.WriteToDict, "WriteToDict"},
        {form.RemoveFromDict, "RemoveFromDict"}, {form.SaveDictionary, "SaveDictionary"},
        {form.SearchWords, "SearchWords"}, {form.InfoByAction, "InfoByAction"},
        {form.LabelAboutComp, "LabelAboutComp"}, {form.sLabel1, "sLabel1"},
        {form.GamerAddButton, "GamerAddButton"}, {form.GamerEditButton, "GamerEditButton"},
        {form.NewGame, "NewGame"}, {form.FindUserList, "FindUserList"},
        {form.FindComputerList, "FindComputerList"}, {form.DescrtiptionMemo, "DescrtiptionMemo"},
        {form.Gamers, "Gamers"}, {form.sEdit1, "sEdit1"}, {form.UserMove, "UserMove"},
        {form.Browser, "Browser"}, {form.AuthorLabel, "AuthorLabel"}, {form.SiteUrl, "SiteUrl"},
    };
    for (const auto& [control, name] : named) {
        QVERIFY2(control != nullptr, qPrintable(name));
        QCOMPARE(control->objectName(), name);
        QCOMPARE(form.findChild<QWidget*>(name), control);
    }

    const std::vector<std::pair<QAbstractButton*, QString>> captions = {
        {form.ShowBestMove, "Показать эффективность"}, {form.Search, "Поиск"}, {form.OnTop, "Поверх окон"},
        {form.ClearGrid, "Очистить доску"}, {form.ClearFinds, "Очистить найденные"},
        {form.ClearExclude, "Очистить исключения"}, {form.AddExclude, "Добавить в исключения"},
        {form.ProcessAbort, "Стоп"}, {form.UnSelect, "Убрать выделение хода"},
        {form.WriteToDict, "Записать в словарь"}, {form.RemoveFromDict, "Удалить из словаря"},
        {form.SaveDictionary, "Сохранить изменения"},
    };
    for (const auto& [button, caption] : captions) QCOMPARE(button->text(), caption);
    QCOMPARE(form.AuthorLabel->text(), QStringLiteral("Сайт программы:"));
    QCOMPARE(form.BoardSize->count(), 14);
    QCOMPARE(form.BoardSize->itemText(0), QStringLiteral("3 x 3"));
    QCOMPARE(form.BoardSize->itemText(13), QStringLiteral("16 x 16"));
    QCOMPARE(form.DeepLevel->count(), 5);
    QCOMPARE(form.FindList->toolTip(), QStringLiteral("Список найденных слов"));

    // Every control of the board tab lies inside its page, and the lists stay clear of the
    // area that the board cells take.
    for (QWidget* control : form.HelpTab->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<TEdit*>(control) != nullptr) continue;
        const QRect inside = form.HelpTab->rect().adjusted(0, -1, 0, 0);
        QVERIFY2(inside.contains(control->geometry()), qPrintable(control->objectName()));
    }
}

void MainWindowTest::userCannotResizeOrMaximise()
{
    KrovenaFixture program;
    program.WriteDictionary({});
    program.CreateWindows();
    TMainForm& form = program.Form();

    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    form.resize(900, 700);
    QCOMPARE(form.size(), QSize(602, 446));
}

void MainWindowTest::onTopKeepsPositionAndSize()
{
    KrovenaFixture program;
    program.WriteDictionary({});
    program.CreateWindows();
    TMainForm& form = program.Form();
    const QRect before = form.geometry();

    QTest::mouseClick(form.OnTop, Qt::LeftButton);
    QVERIFY(form.OnTop->isChecked());
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(form.isVisible());
    QCOMPARE(form.geometry(), before);

    QTest::mouseClick(form.OnTop, Qt::LeftButton);
    QVERIFY(!(form.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(form.isVisible());
    QCOMPARE(form.geometry(), before);
}

// A window manager may still put the fixed-size window into full screen or maximise it: the
// window drops that state and comes back where it was, at its own size.
void MainWindowTest::forcedFullScreenOrMaximisedStateIsTakenBack()
{
    KrovenaFixture program;
    program.WriteDictionary({});
    program.CreateWindows();
    TMainForm& form = program.Form();
    form.BoardSize->setEditText(QStringLiteral("7 x 7"));   // a size the board has set
    const QRect frame = form.frameGeometry();
    const QSize client = form.size();
    const QRect screen = form.screen()->availableGeometry();
    QVERIFY(screen.contains(frame));

    for (const Qt::WindowState forced : {Qt::WindowFullScreen, Qt::WindowMaximized}) {
        StateChangeWatch watch(&form);
        form.windowHandle()->setWindowStates(forced);
        QTRY_VERIFY(watch.statesSeen & forced);   // the platform has told the window
        QTRY_VERIFY(!(form.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)));
        QTRY_COMPARE(form.frameGeometry(), frame);
        QCOMPARE(form.size(), client);
        QCOMPARE(form.minimumSize(), client);
        QCOMPARE(form.maximumSize(), client);
        QVERIFY(form.isVisible());
    }
}

void MainWindowTest::errorDuringStartUpIsShownAndTheProgramGoesOn()
{
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", ""}});
    program.WriteTextFile("members.info", "first.gamer\r\nsecond.gamer\r\n");
    program.WriteTextFile("first.gamer", "(Anna)(3)(7)\r\n");
    program.WriteTextFile("second.gamer", "(Boris)(2)(big)\r\n");
    MessageBoxCloser closer;
    program.CreateWindows();
    TMainForm& form = program.Form();

    QVERIFY(closer.Seen());
    QCOMPARE(closer.Icon(), QMessageBox::Critical);
    QCOMPARE(closer.Text(), QStringLiteral("'big' is not a valid integer value"));
    // What ran before the error stays; the player combo box is not filled.
    QVERIFY(HelperBoard != nullptr);
    QCOMPARE(form.GamerList.gamers.size(), size_t{1});
    QCOMPARE(form.Gamers->count(), 0);
    QVERIFY(GamerFormAdd != nullptr);
    QVERIFY(KeyboardForm != nullptr);
}

// A number that does not parse (a field of a player file, say) is reported in StrToInt's own
// English text, the text it was given read as Windows-1251; an encoding error names in Russian
// the character or the place that is wrong; the C++ library's errors come after a Russian
// sentence (or as one, for lack of memory).
void MainWindowTest::errorInAnEventHandlerIsShownAndTheLoopGoesOn()
{
    const struct {
        std::function<void()> raise;
        QString message;
    } cases[] = {
        {[] { StrToInt("abc"); }, QStringLiteral("'abc' is not a valid integer value")},
        {[] { StrToInt(Utf8ToCp1251("ёж")); }, QStringLiteral("'ёж' is not a valid integer value")},
        {[] { QStringToCp1251(QStringLiteral("кот中")); },
         QStringLiteral("Знак '中' (U+4E2D) не входит в кодировку Windows-1251")},
        {[] { Utf8ToCp1251("к\xD0"); }, QStringLiteral("Искажённый текст UTF-8 (3-й байт)")},
        {[] { throw std::bad_alloc(); }, QStringLiteral("Недостаточно памяти")},
        {[] { throw std::out_of_range("vector index"); }, QStringLiteral("Внутренняя ошибка программы: vector index")},
    };
    for (const auto& raised : cases) {
        FailingReceiver receiver(raised.raise);
        MessageBoxCloser closer;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);
        QVERIFY(closer.Seen());
        QCOMPARE(closer.Icon(), QMessageBox::Critical);
        QCOMPARE(closer.Text(), raised.message);
    }
}

void MainWindowTest::firstShownAndPaintedWithTheDictionaryLoaded()
{
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", "зверь"}, {"ДОМ", "жилище"}});
    FirstPaintWatch watch;
    program.CreateWindows();
    QCOMPARE(watch.wordsAtShow, 2);
    QTRY_VERIFY(watch.wordsAtPaint >= 0);
    QCOMPARE(watch.wordsAtPaint, 2);
}

// The program entry runs in a child process from a folder without dict.txt. The child is this
// test program started again: it runs the same entry as the krovena executable, and answers
// its own message box from a timer, so that nothing waits for a user.
void MainWindowTest::missingDictionaryEndsTheProgramWithExitCode1()
{
    KrovenaFixture folder;
    folder.WriteTextFile("snapshot.data", "[LAST]\r\nBOARD_SIZE=5\r\n");
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {ChildOption, folder.Dir()});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());

    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    QVERIFY2(output.contains("BOX no-window Не могу найти или открыть файл : " + folder.PathOf("dict.txt")),
             qPrintable(output));
    QCOMPARE(output.count("BOX "), 1);
    QVERIFY(QFile::exists(folder.PathOf("snapshot.data")));
}

// The folder's name is "Папка" in Windows-1251 bytes, which are no UTF-8: the message shows it
// so, not as replacement marks. The program ends where the child of the test above exits.
void MainWindowTest::missingDictionaryMessageShowsAFolderNameThatIsNotUtf8()
{
    KrovenaFixture program;
    const std::string folder = QFile::encodeName(program.Dir()).toStdString() + "\xCF\xE0\xEF\xEA\xE0";
    QVERIFY(::mkdir(folder.c_str(), 0700) == 0);
    struct RemovedAtEnd {
        std::string folder;
        ~RemovedAtEnd() { ::rmdir(folder.c_str()); }
    } removed{folder};
    OverrideExecutableDir(folder);

    MessageBoxCloser closer;
    int exitCode = 0;
    try {
        program.CreateWindows();
    } catch (const ProgramExit& request) {
        exitCode = request.ExitCode();
    }
    QCOMPARE(exitCode, 1);
    QCOMPARE(closer.Text(),
             QStringLiteral("Не могу найти или открыть файл : ") + program.Dir() + QStringLiteral("Папка/dict.txt"));
}

// The menu that a right click opens in an edit box comes from Qt, in Russian as the program's
// own texts.
void MainWindowTest::editBoxesOfferTheirMenuInRussian()
{
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", ""}});
    program.CreateWindows();
    for (QWidget* box : std::initializer_list<QWidget*>{program.Form().ExcludeEdit, program.Cell(1, 1)}) {
        std::unique_ptr<QMenu> menu(static_cast<QLineEdit*>(box)->createStandardContextMenu());
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) entries << action->text().remove('&').section('\t', 0, 0);
        }
        QVERIFY2(entries.contains(QStringLiteral("Вставить")), qPrintable(entries.join(", ")));
        QVERIFY2(!entries.contains(QStringLiteral("Paste")), qPrintable(entries.join(", ")));
    }
}

// An error, a plain message and a warning: each box names the program as its main window does.
void MainWindowTest::everyMessageBoxCarriesTheProgramsName()
{
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", ""}});
    program.CreateWindows();
    program.SetBoard({"КО"});   // a move to look ahead from
    TMainForm& form = program.Form();
    const struct {
        const char* what;
        std::function<void()> show;
    } cases[] = {
        {"error in a handler",
         [] {
             FailingReceiver receiver([] { StrToInt("abc"); });
             QEvent event(QEvent::User);
             QCoreApplication::sendEvent(&receiver, &event);
         }},
        {"message", [&form] { QTest::mouseClick(form.NewGame, Qt::LeftButton); }},
        {"bad-depth warning",
         [&form] {
             form.DeepLevel->setEditText("abc");
             QTest::mouseClick(form.Search, Qt::LeftButton);
         }},
    };
    // Also the box of the shortest message ("Выберите игрока") leaves its title bar room for the
    // whole name: the name in a bold title font beside the window icon and three buttons.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int titleBarWidth = title.horizontalAdvance(QStringLiteral("Krovena")) + 10 * title.height();
    for (const auto& box : cases) {
        MessageBoxCloser closer;
        box.show();
        QVERIFY2(closer.Seen(), box.what);
        QCOMPARE(closer.Title(), QStringLiteral("Krovena"));
        QVERIFY2(closer.Width() >= titleBarWidth, qPrintable(QStringLiteral("%1: %2").arg(box.what).arg(closer.Width())));
    }
    QCOMPARE(form.windowTitle(), QStringLiteral("Krovena"));
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], ChildOption) == 0) {
        childMode = true;
        OverrideExecutableDir(argv[2]);
        int childArgc = 1;
        return RunKrovena(childArgc, argv);
    }
    TApplication application(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_main_window.moc"
