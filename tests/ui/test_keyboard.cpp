// The on-screen letter keyboard: its buttons, where it opens, what a letter click writes, and
// what becomes of its target when the board is rebuilt.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "support/krovena_fixture.h"
#include "ui/application.h"
#include "ui/cell_edit.h"
#include "ui/globals.h"
#include "ui/keyboard_form.h"
#include "ui/main_form.h"

namespace {

QPushButton* LetterButton(int code)
{
    return KeyboardForm->findChild<QPushButton*>(QStringLiteral("KeyboardFormbutton%1").arg(code));
}

// The cell's lower right corner on the screen: where the keyboard's top left corner goes.
QPoint BesideCell(const TEdit* cell)
{
    return cell->mapToGlobal(QPoint(cell->width(), cell->height()));
}

void DoubleClickCell(TEdit* cell)
{
    QTest::mouseDClick(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center());
}

void ClickLetter(int code)
{
    QPushButton* button = LetterButton(code);
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

}   // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offersTheCapitalsFromAToYaInRowsOf11();
    void staysOnTopAsAToolWindow();
    void letterGoesIntoTheDoubleClickedCellAndFocusStays();
    void letterReplacesTheCellsLetter();
    void secondDoubleClickMovesTheKeyboardAndTheTarget();
    void closeBoxWritesNothing();
    void boardRebuildClosesTheKeyboardAndDropsItsTarget();
    void messageBoxOpensAboveTheKeyboardOverTheMainWindow();

private:
    std::unique_ptr<KrovenaFixture> program_;
};

void KeyboardTest::init()
{
    program_ = std::make_unique<KrovenaFixture>();
    program_->WriteDictionary({{"КОТ", ""}});
    program_->CreateWindows();
}

void KeyboardTest::cleanup()
{
    program_.reset();
}

void KeyboardTest::offersTheCapitalsFromAToYaInRowsOf11()
{
    const QList<QPushButton*> buttons = KeyboardForm->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 32);
    QCOMPARE(KeyboardForm->objectName(), QStringLiteral("KeyboardForm"));
    const QString letters = QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    for (int i = 0; i < 32; ++i) {
        QPushButton* button = LetterButton(192 + i);
        QVERIFY2(button != nullptr, qPrintable(QString::number(192 + i)));
        QCOMPARE(button->text(), QString(letters[i]));
        QCOMPARE(button->geometry(), QRect(20 * (i % 11), 20 * (i / 11), 20, 20));
    }
    QVERIFY(LetterButton(168) == nullptr);   // no Ё
    QVERIFY(!KeyboardForm->isVisible());
    QVERIFY(KeyboardForm->TargetEdit == nullptr);
}

// A tool window of the main window: the window manager keeps it above the main window, also
// when "Поверх окон" lifts that one above the others, and it shows a close box only.
void KeyboardTest::staysOnTopAsAToolWindow()
{
    const Qt::WindowFlags flags = KeyboardForm->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(KeyboardForm->parentWidget(), static_cast<QWidget*>(MainForm));
    QTest::mouseClick(program_->Form().OnTop, Qt::LeftButton);
    DoubleClickCell(program_->Cell(1, 1));
    QVERIFY(KeyboardForm->windowHandle() != nullptr);
    QCOMPARE(KeyboardForm->windowHandle()->transientParent(), MainForm->windowHandle());
    QCOMPARE(KeyboardForm->size(), QSize(223, 59));
    // The title bar shows no title: a blank one, as the platform shows the program's name in
    // place of an empty title.
    QVERIFY(!KeyboardForm->windowTitle().isEmpty());
    QVERIFY(KeyboardForm->windowTitle().trimmed().isEmpty());
}

void KeyboardTest::letterGoesIntoTheDoubleClickedCellAndFocusStays()
{
    TEdit* cell = program_->Cell(2, 3);
    cell->setFocus();
    DoubleClickCell(cell);
    QVERIFY(KeyboardForm->isVisible());
    // Also at its first showing the keyboard stands beside the cell.
    QCOMPARE(KeyboardForm->pos(), BesideCell(cell));

    ClickLetter(198);   // Ж
    QCOMPARE(cell->text(), QStringLiteral("Ж"));
    QVERIFY(!KeyboardForm->isVisible());
    QVERIFY(KeyboardForm->TargetEdit == nullptr);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cell));
    QCOMPARE(program_->Cell(2, 4)->text(), QString());

    // A letter typed next on the real keyboard goes into the focused cell, where it takes the
    // place of the written letter, and the focus moves on: the keystroke is not lost.
    TypeText(QStringLiteral("к"));
    QCOMPARE(cell->text(), QStringLiteral("К"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(program_->Cell(2, 4)));
}

void KeyboardTest::letterReplacesTheCellsLetter()
{
    TEdit* cell = program_->Cell(1, 1);
    program_->SetBoard({QStringLiteral("Т")});
    DoubleClickCell(cell);
    ClickLetter(192);   // А
    QCOMPARE(cell->text(), QStringLiteral("А"));
}

void KeyboardTest::secondDoubleClickMovesTheKeyboardAndTheTarget()
{
    TEdit* first = program_->Cell(1, 1);
    TEdit* second = program_->Cell(4, 5);
    DoubleClickCell(first);
    DoubleClickCell(second);
    QVERIFY(KeyboardForm->isVisible());
    QCOMPARE(KeyboardForm->pos(), BesideCell(second));
    QVERIFY(BesideCell(first) != BesideCell(second));

    ClickLetter(223);   // Я
    QCOMPARE(second->text(), QStringLiteral("Я"));
    QCOMPARE(first->text(), QString());
}

void KeyboardTest::closeBoxWritesNothing()
{
    TEdit* cell = program_->Cell(3, 3);
    DoubleClickCell(cell);
    QVERIFY(KeyboardForm->close());
    QVERIFY(!KeyboardForm->isVisible());
    QCOMPARE(cell->text(), QString());
    // The keyboard is only hidden: a later double click shows it again with its buttons.
    DoubleClickCell(cell);
    QVERIFY(KeyboardForm->isVisible());
    ClickLetter(200);   // И
    QCOMPARE(cell->text(), QStringLiteral("И"));
}

void KeyboardTest::boardRebuildClosesTheKeyboardAndDropsItsTarget()
{
    DoubleClickCell(program_->Cell(2, 2));
    QVERIFY(KeyboardForm->isVisible());
    program_->Form().BoardSize->setEditText(QStringLiteral("7 x 7"));
    QCOMPARE(program_->Form().HelperCells.size(), size_t{81});
    QVERIFY(!KeyboardForm->isVisible());
    QVERIFY(KeyboardForm->TargetEdit == nullptr);

    // A letter clicked now (the window could only be reached by the program) writes nowhere.
    KeyboardForm->LetterButtonClick(LetterButton(192));
    for (TEdit* cell : program_->Form().HelperCells) QVERIFY(cell->text() != QStringLiteral("А"));
}

// With the keyboard shown ("Поверх окон" unticked), the refusal of an exclusion opens a box of
// the keyboard's own, which the window manager stacks above it, still centred over the main
// window; with the keyboard closed the box is the main window's.
void KeyboardTest::messageBoxOpensAboveTheKeyboardOverTheMainWindow()
{
    TMainForm& form = program_->Form();
    DoubleClickCell(program_->Cell(3, 3));
    QVERIFY(KeyboardForm->isVisible());
    for (QWidget* owner : {static_cast<QWidget*>(KeyboardForm), static_cast<QWidget*>(MainForm)}) {
        QWindow* stackedOver = nullptr;
        QPoint boxCentre;
        MessageBoxCloser box([&] {
            QWidget* shown = QApplication::activeModalWidget();
            stackedOver = shown->windowHandle()->transientParent();
            boxCentre = shown->frameGeometry().center();
        });
        form.ExcludeEdit->setText(QStringLiteral("ä"));
        QTest::keyClick(form.ExcludeEdit, Qt::Key_Return);
        QTRY_VERIFY(box.Seen());
        QVERIFY(box.Text().contains(QStringLiteral("Windows-1251")));
        QCOMPARE(stackedOver, owner->windowHandle());
        QVERIFY2((boxCentre - form.frameGeometry().center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(boxCentre.x()).arg(boxCentre.y())));
        KeyboardForm->close();
    }
}

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    KeyboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_keyboard.moc"
