#include "ui/keyboard_form.h"

#include <QPushButton>

#include <string>

#include "ui/cell_edit.h"
#include "ui/globals.h"
#include "ui/main_form.h"
#include "ui/qt_text.h"

namespace {

constexpr int FirstLetterCode = 192;   // А
constexpr int LastLetterCode = 223;    // Я
constexpr int ButtonsPerRow = 11;
constexpr int ButtonSide = 20;

}   // namespace

// A tool window of the main window: the window manager keeps it above the main window (also
// when "Поверх окон" puts that one above the others) and gives it no minimise or maximise box.
TKeyboardForm::TKeyboardForm(QObject* /*owner*/)
    : QWidget(MainForm, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::WindowDoesNotAcceptFocus)
{
    setObjectName("KeyboardForm");
    // No title: an empty one would have the platform put the program's name on the title bar,
    // so the title is a blank, which shows nothing.
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(223, 59);
    // Clicking a letter must leave the board's window active and its focused cell focused.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // A forgotten open keyboard must not keep the program alive once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void TKeyboardForm::FormCreate(QObject* /*Sender*/)
{
    for (int code = FirstLetterCode; code <= LastLetterCode; ++code) {
        const int i = code - FirstLetterCode;
        auto* button = new QPushButton(this);
        connect(button, &QPushButton::clicked, this, [this, button] { LetterButtonClick(button); });
        button->setObjectName(objectName() + "button" + QString::number(code));
        button->setGeometry(ButtonSide * (i % ButtonsPerRow), ButtonSide * (i / ButtonsPerRow),
                            ButtonSide, ButtonSide);
        button->setText(Cp1251ToQString(std::string(1, static_cast<char>(code))));
        button->setFocusPolicy(Qt::NoFocus);
    }
}

void TKeyboardForm::SetTargetEdit(TEdit* cell)
{
    TargetEdit = cell;
    if (cell != nullptr) move(cell->mapToGlobal(QPoint(cell->width(), cell->height())));
}

void TKeyboardForm::LetterButtonClick(QObject* Sender)
{
    const auto* button = qobject_cast<QPushButton*>(Sender);
    if (button != nullptr && TargetEdit != nullptr) {
        TargetEdit->setText(button->text().left(1));
        // The caret goes before the letter, as in an edit box whose text the program sets: a
        // letter typed next into the focused cell comes first, and the cell keeps it.
        TargetEdit->setCursorPosition(0);
    }
    TargetEdit = nullptr;
    close();
}

void TKeyboardForm::DropTarget()
{
    TargetEdit = nullptr;
    close();
}
