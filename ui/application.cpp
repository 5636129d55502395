#include "ui/application.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTranslator>

#include "platform/cp1251.h"
#include "platform/file_routines.h"
#include "platform/str_to_int.h"
#include "ui/gamer_form_add.h"
#include "ui/globals.h"
#include "ui/keyboard_form.h"
#include "ui/main_form.h"
#include "ui/qt_text.h"

namespace {

// The window a box opens over: the one the player works in.
QWidget* MessageBoxOwner()
{
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr) return active;
    if (MainForm != nullptr && MainForm->isVisible()) return MainForm;
    return nullptr;
}

// Room beside a title on a title bar (the window icon, three buttons and their margins), in
// lines of the title font.
constexpr int TitleBarRoomInLines = 10;

// A box with a short message would be so narrow that the title bar cuts the program's name:
// the box is at least as wide as the title in a bold title font and the rest of a title bar.
void KeepTitleReadable(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int width = title.horizontalAdvance(box.windowTitle()) + TitleBarRoomInLines * title.height();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// A box with an OK button, centred over the window the player works in. While the letter
// keyboard is shown, the box belongs to the keyboard: the keyboard stays above the main window
// and its dialogs, so a box of theirs would open under it, whereas the window manager stacks a
// window's own box above the window.
class ProgramMessageBox : public QMessageBox {
public:
    ProgramMessageBox(Icon icon, const QString& message, QWidget* over)
        : QMessageBox(icon, QString::fromUtf8(ProgramTitle), message, Ok, StackedAbove(over)), over_(over)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);   // centres the box over its owner
        if (!event->spontaneous() && parentWidget() != over_) adjustPosition(over_);
    }

private:
    static QWidget* StackedAbove(QWidget* over)
    {
        return KeyboardForm != nullptr && KeyboardForm->isVisible() ? KeyboardForm : over;
    }

    QWidget* over_;
};

void ShowBox(QMessageBox::Icon icon, const QString& message)
{
    ProgramMessageBox box(icon, message, MessageBoxOwner());
    KeepTitleReadable(box);
    box.exec();
}

// Qt's own texts that a player meets (the edit boxes' and scroll bars' context menus, the
// buttons of the message boxes) in Russian, as the rest of the program. Without the
// translation files they stay as Qt has them.
void InstallRussianQtTexts(QApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        application.installTranslator(translator);
    } else {
        delete translator;
    }
}

}   // namespace

void ShowException(const QString& message)
{
    ShowBox(QMessageBox::Critical, message);
}

void ShowMessage(const QString& message)
{
    ShowBox(QMessageBox::NoIcon, message);
}

void ShowWarning(const QString& message)
{
    ShowBox(QMessageBox::Warning, message);
}

// The program's errors carry Russian text; an encoding error names a character that
// Windows-1251 cannot hold, so its text is UTF-8. An error of the C++ library carries an
// English text of its own, which is shown after a Russian sentence.
QString ExceptionMessage(const std::exception& error)
{
    if (dynamic_cast<const EncodingError*>(&error) != nullptr) return QString::fromUtf8(error.what());
    if (dynamic_cast<const EConvertError*>(&error) != nullptr) return Cp1251ToQString(error.what());
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return QStringLiteral("Недостаточно памяти");
    return QStringLiteral("Внутренняя ошибка программы: ") + QString::fromUtf8(error.what());
}

void RunFormCreate(const std::function<void()>& formCreate)
{
    try {
        formCreate();
    } catch (const ProgramExit&) {
        throw;
    } catch (const std::exception& error) {
        ShowException(ExceptionMessage(error));
    } catch (...) {
        ShowException(QString());
    }
}

void FormRegistry::DestroyForms()
{
    while (!destroyers_.empty()) {
        destroyers_.back()();
        destroyers_.pop_back();
    }
}

// A save that meets the file-size limit then fails like one on a full disk and says so, instead
// of the signal ending the program with every unsaved edit.
TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    IgnoreFileSizeLimitSignal();
    InstallRussianQtTexts(*this);
}

TApplication::~TApplication()
{
    forms_.DestroyForms();
}

void TApplication::Initialize()
{
    setQuitOnLastWindowClosed(true);
}

int TApplication::Run()
{
    if (MainForm != nullptr && !MainForm->isVisible()) MainForm->show();
    return exec();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProgramExit& request) {
        exit(request.ExitCode());
    } catch (const std::exception& error) {
        ShowException(ExceptionMessage(error));
    } catch (...) {
        ShowException(QString());
    }
    return false;
}

int RunKrovena(int argc, char** argv)
{
    TApplication application(argc, argv);
    try {
        application.Initialize();
        application.CreateForm(MainForm);
        application.CreateForm(GamerFormAdd);
        application.CreateForm(KeyboardForm);
        return application.Run();
    } catch (const ProgramExit& request) {
        return request.ExitCode();
    } catch (const std::exception& error) {
        ShowException(ExceptionMessage(error));
    } catch (...) {
        ShowException(QString());
    }
    return 0;
}
