#include "ui/application.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "platform/cp1251.h"
#include "platform/file_routines.h"
#include "ui/gamer_form_add.h"
#include "ui/globals.h"
#include "ui/keyboard_form.h"
#include "ui/main_form.h"
#include "ui/qt_text.h"

namespace {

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

void ShowBox(QMessageBox::Icon icon, const QString& message)
{
    QMessageBox box(icon, QString::fromUtf8(ProgramTitle), message,
                    QMessageBox::Ok, MessageBoxOwner());
    KeepTitleReadable(box);
    box.exec();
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

// An encoding error names a character that Windows-1251 cannot hold, so its text is UTF-8.
QString ExceptionMessage(const std::exception& error)
{
    if (dynamic_cast<const EncodingError*>(&error) != nullptr) return QString::fromUtf8(error.what());
    return Cp1251ToQString(error.what());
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
