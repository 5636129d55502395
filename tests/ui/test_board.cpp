// The board cells: typing across cells, the key table at the board's edges, one upper-case
// Windows-1251 character per cell, clearing, and the size change with the window's size.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/game_board.h"
#include "support/krovena_fixture.h"
#include "ui/cell_edit.h"
#include "ui/globals.h"
#include "ui/main_form.h"

namespace {

// Opens the size box's list and clicks the item, as the user chooses a size.
void ChooseSize(QComboBox* box, int item)
{
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    const QRect itemRect = view->visualRect(view->model()->index(item, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, itemRect.center());
    QTRY_VERIFY(!view->isVisible());
}

// One notch of the mouse wheel, downwards, with the pointer over the middle of target, handed
// on as the window system's events are: to the control under the pointer and its parents, the
// focus following their focus policy. (sendEvent would take the event as the program's own.)
void TurnWheelOver(QWidget* target)
{
    const QPointF at = QRectF(target->rect()).center();
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
}

struct PlacedControl {
    QString name;
    QRect rect;   // in the window's client coordinates
};

// The board tab's visible controls, its cells included.
std::vector<PlacedControl> VisibleControls(const TMainForm& form)
{
    std::vector<PlacedControl> controls;
    for (QWidget* control : form.HelpTab->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible())
            controls.push_back({control->objectName(), QRect(control->mapTo(&form, QPoint()), control->size())});
    }
    return controls;
}

// How many pixels each pair of controls shares, for the pairs that share any.
using Overlaps = std::map<std::pair<QString, QString>, int>;

Overlaps OverlapsOf(const std::vector<PlacedControl>& controls)
{
    Overlaps overlaps;
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const QRect shared = controls[i].rect.intersected(controls[j].rect);
            if (!shared.isEmpty())
                overlaps[std::minmax(controls[i].name, controls[j].name)] = shared.width() * shared.height();
        }
    }
    return overlaps;
}

// Empty when every control of the board tab lies inside the window and none covers another
// more than it does in the designed window (whose edges touch by a pixel here and there);
// otherwise the first fault found.
QString LayoutFault(const TMainForm& form, const Overlaps& designed)
{
    const std::vector<PlacedControl> controls = VisibleControls(form);
    for (const PlacedControl& control : controls) {
        if (!form.rect().contains(control.rect)) return control.name + " reaches outside the window";
    }
    for (const auto& [pair, area] : OverlapsOf(controls)) {
        const auto allowed = designed.find(pair);
        if (allowed == designed.end() || area > allowed->second) return pair.first + " covers " + pair.second;
    }
    return {};
}

}   // namespace

Q_DECLARE_METATYPE(Qt::Key)

class BoardTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedWordLandsAcrossCellsInUpperCase();
    void keyMovesTheFocus_data();
    void keyMovesTheFocus();
    void backspaceMovesBackAndNextLetterReplaces();
    void cellKeepsOneCharacter();
    void cellRefusesCharactersOutsideWindows1251();
    void assistiveTechnologyWritesOnlyWhatACellHolds();
    void refusedDropIsIgnored();
    void composedCharacterMovesOnAsATypedOne();
    void clearGridEmptiesCellsAndColours();
    void sizeChangeRebuildsBoardAndWindow();
    void sizeTypedDigitByDigitAndBadSizes();
    void everyBoardSizeLeavesTheControlsInsideAndApart();
    void wheelTurnsTheSizeAndDepthBoxesOnlyWithTheFocus();

private:
    TEdit* Focused() const { return qobject_cast<TEdit*>(QApplication::focusWidget()); }
    void FocusCell(int row, int col) const;

    std::unique_ptr<KrovenaFixture> program_;
};

void BoardTest::init()
{
    program_ = std::make_unique<KrovenaFixture>();
    program_->WriteDictionary({{"КОТ", "зверь"}});
    program_->CreateWindows();
}

void BoardTest::cleanup()
{
    program_.reset();
}

void BoardTest::FocusCell(int row, int col) const
{
    program_->Cell(row, col)->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), program_->Cell(row, col));
}

void BoardTest::typedWordLandsAcrossCellsInUpperCase()
{
    FocusCell(1, 4);
    TypeText("кот");
    QCOMPARE(program_->Cell(1, 4)->text(), QStringLiteral("К"));
    QCOMPARE(program_->Cell(1, 5)->text(), QStringLiteral("О"));
    QCOMPARE(program_->Cell(2, 1)->text(), QStringLiteral("Т"));   // the row wraps to the next one
    QCOMPARE(Focused(), program_->Cell(2, 2));

    // The last cell keeps the focus and takes the letter.
    FocusCell(5, 5);
    TypeText("ы");
    QCOMPARE(program_->Cell(5, 5)->text(), QStringLiteral("Ы"));
    QCOMPARE(Focused(), program_->Cell(5, 5));

    // A blank empties a cell reached by a step, and moves on.
    FocusCell(1, 3);
    PressKey(Qt::Key_Right);
    QCOMPARE(program_->Cell(1, 4)->selectedText(), QStringLiteral("К"));
    TypeText(" ");
    QCOMPARE(program_->Cell(1, 4)->text(), QString());
    QCOMPARE(Focused(), program_->Cell(1, 5));
    QCOMPARE(program_->Cell(1, 5)->selectedText(), QStringLiteral("О"));
}

void BoardTest::keyMovesTheFocus_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toCol");

    QTest::newRow("down") << 2 << 3 << Qt::Key_Down << 3 << 3;
    QTest::newRow("up") << 3 << 3 << Qt::Key_Up << 2 << 3;
    QTest::newRow("down in the last row") << 5 << 2 << Qt::Key_Down << 5 << 2;
    QTest::newRow("up in the first row") << 1 << 2 << Qt::Key_Up << 1 << 2;
    QTest::newRow("right at a row's end") << 2 << 5 << Qt::Key_Right << 3 << 1;
    QTest::newRow("left at a row's start") << 3 << 1 << Qt::Key_Left << 2 << 5;
    QTest::newRow("left in the first cell") << 1 << 1 << Qt::Key_Left << 1 << 1;
    QTest::newRow("backspace in the first cell") << 1 << 1 << Qt::Key_Backspace << 1 << 1;
    QTest::newRow("right in the last cell") << 5 << 5 << Qt::Key_Right << 5 << 5;
    QTest::newRow("enter") << 4 << 4 << Qt::Key_Return << 4 << 5;
    QTest::newRow("delete stays") << 4 << 4 << Qt::Key_Delete << 4 << 4;
    QTest::newRow("escape stays") << 4 << 4 << Qt::Key_Escape << 4 << 4;
    QTest::newRow("shift stays") << 4 << 4 << Qt::Key_Shift << 4 << 4;
    QTest::newRow("tab") << 2 << 2 << Qt::Key_Tab << 2 << 3;
    QTest::newRow("backtab") << 2 << 2 << Qt::Key_Backtab << 2 << 1;
}

void BoardTest::keyMovesTheFocus()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(Qt::Key, key);
    QFETCH(int, toRow);
    QFETCH(int, toCol);

    FocusCell(row, col);
    PressKey(key);
    QCOMPARE(Focused(), program_->Cell(toRow, toCol));
}

void BoardTest::backspaceMovesBackAndNextLetterReplaces()
{
    program_->SetBoard({"АБВ.."});
    FocusCell(1, 3);
    PressKey(Qt::Key_Backspace);
    QCOMPARE(Focused(), program_->Cell(1, 2));
    QCOMPARE(program_->Cell(1, 2)->selectedText(), QStringLiteral("Б"));
    TypeText("я");
    QCOMPARE(program_->Cell(1, 2)->text(), QStringLiteral("Я"));
    QCOMPARE(program_->Cell(1, 1)->text(), QStringLiteral("А"));
    QCOMPARE(Focused(), program_->Cell(1, 3));
}

void BoardTest::cellKeepsOneCharacter()
{
    TEdit* cell = program_->Cell(2, 2);
    FocusCell(2, 2);
    QApplication::clipboard()->setText("ab");
    cell->paste();
    QCOMPARE(cell->text(), QStringLiteral("A"));

    cell->clear();
    QApplication::clipboard()->setText(" x");
    cell->paste();
    QCOMPARE(cell->text(), QString());

    // A second character typed behind a letter leaves the first.
    cell->setText("Д");
    cell->setCursorPosition(1);
    cell->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "е");
    QApplication::sendEvent(cell, &press);
    QCOMPARE(cell->text(), QStringLiteral("Д"));

    // Digits and punctuation stay as typed.
    FocusCell(3, 3);
    TypeText("7.");
    QCOMPARE(program_->Cell(3, 3)->text(), QStringLiteral("7"));
    QCOMPARE(program_->Cell(3, 4)->text(), QStringLiteral("."));
    QCOMPARE(program_->Cell(3, 3)->CellText(), std::string("7"));
}

void BoardTest::cellRefusesCharactersOutsideWindows1251()
{
    FocusCell(2, 2);
    TypeText("中");
    QCOMPARE(program_->Cell(2, 2)->text(), QString());
    QCOMPARE(Focused(), program_->Cell(2, 2));
    QApplication::clipboard()->setText("Ωж");
    program_->Cell(4, 4)->paste();
    QCOMPARE(program_->Cell(4, 4)->text(), QString());
    // A letter of another layout composed by an input method (a dead key, say): the cell keeps
    // what it held.
    program_->Cell(4, 4)->setText("К");
    FocusCell(4, 4);
    for (const QString& composed : {QStringLiteral("ä"), QStringLiteral("😀")}) {
        QInputMethodEvent commit;
        commit.setCommitString(composed);
        QApplication::sendEvent(program_->Cell(4, 4), &commit);
        QCOMPARE(program_->Cell(4, 4)->text(), QStringLiteral("К"));
    }
    // Windows-1251 holds the euro sign, and the cell takes it.
    FocusCell(2, 2);
    TypeText("€");
    QCOMPARE(program_->Cell(2, 2)->text(), QStringLiteral("€"));
    QCOMPARE(program_->Cell(2, 2)->CellText(), std::string("\x88"));
}

// A screen reader or an automation tool writes into a cell through the cell's editable text:
// the text is set whole there, past the checks of typing, and the cell still holds one
// upper-case Windows-1251 character or what it held.
void BoardTest::assistiveTechnologyWritesOnlyWhatACellHolds()
{
    const struct {
        const char* what;
        QString held;
        bool replace;   // replaces the whole text; otherwise inserts before it
        QString written;
        QString result;
    } cases[] = {
        {"a-umlaut inserted into an empty cell", "", false, "ä", ""},
        {"a Chinese character inserted into an empty cell", "", false, "中", ""},
        {"a Chinese character replacing a letter", "К", true, "中", "К"},
        {"a letter and a-umlaut replacing a letter", "К", true, "кä", "К"},
        {"a small letter inserted into an empty cell", "", false, "к", "К"},
        {"a small letter replacing a letter", "К", true, "д", "Д"},
    };
    TEdit* cell = program_->Cell(2, 2);
    for (const auto& c : cases) {
        cell->setText(c.held);
        QAccessibleEditableTextInterface* editable = QAccessible::queryAccessibleInterface(cell)->editableTextInterface();
        QVERIFY(editable != nullptr);
        if (c.replace)
            editable->replaceText(0, static_cast<int>(cell->text().size()), c.written);
        else
            editable->insertText(0, c.written);
        QVERIFY2(cell->text() == c.result, qPrintable(QString(c.what) + ": " + cell->text()));
    }

    // The hidden border ring is offered to assistive technology as neither editable nor focusable.
    const QAccessible::State border = QAccessible::queryAccessibleInterface(program_->Cell(0, 2))->state();
    QVERIFY(border.readOnly);
    QVERIFY(!border.focusable);
}

// A drop from a program that moves text is reported back as moved only where the cell took the
// whole text (the window system hands the source the drop's action only when the drop is
// accepted): a text the cell refuses, leaves as it was or takes only a part of is reported as
// not dropped, so the program keeps its text.
void BoardTest::refusedDropIsIgnored()
{
    TEdit* cell = program_->Cell(3, 3);
    const QPoint at = cell->rect().center();
    const struct {
        QString held;
        QString dragged;
        QString result;
        Qt::DropAction reported;
    } cases[] = {{"", "ä", "", Qt::IgnoreAction},
                 {"", "中", "", Qt::IgnoreAction},
                 {"", "кä", "", Qt::IgnoreAction},
                 {"", " ", "", Qt::IgnoreAction},
                 {"", "\t", "", Qt::IgnoreAction},
                 {"", "кот", "К", Qt::IgnoreAction},
                 {"", "к", "К", Qt::MoveAction}};
    for (const auto& c : cases) {
        cell->setText(c.held);
        QMimeData dragged;
        dragged.setText(c.dragged);
        QDragEnterEvent enter(at, Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &move);
        QDropEvent drop(at, Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &drop);
        QVERIFY2((drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction) == c.reported,
                 qPrintable(c.dragged));
        QCOMPARE(cell->text(), c.result);
    }
}

// A character composed by an input method (a dead key, say) enters the cell and moves on to the
// next cell as a typed one does; one the cell refuses leaves the focus where it is.
void BoardTest::composedCharacterMovesOnAsATypedOne()
{
    FocusCell(2, 2);
    QInputMethodEvent composing(QStringLiteral("ё"), {});
    QApplication::sendEvent(program_->Cell(2, 2), &composing);
    QCOMPARE(Focused(), program_->Cell(2, 2));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("ё"));
    QApplication::sendEvent(program_->Cell(2, 2), &commit);
    QCOMPARE(program_->Cell(2, 2)->text(), QStringLiteral("Ё"));
    QCOMPARE(Focused(), program_->Cell(2, 3));

    QInputMethodEvent refused;
    refused.setCommitString(QStringLiteral("ä"));
    QApplication::sendEvent(program_->Cell(2, 3), &refused);
    QCOMPARE(program_->Cell(2, 3)->text(), QString());
    QCOMPARE(Focused(), program_->Cell(2, 3));

    // In the last cell the character stays and so does the focus.
    FocusCell(5, 5);
    QApplication::sendEvent(program_->Cell(5, 5), &commit);
    QCOMPARE(program_->Cell(5, 5)->text(), QStringLiteral("Ё"));
    QCOMPARE(Focused(), program_->Cell(5, 5));
}

void BoardTest::clearGridEmptiesCellsAndColours()
{
    program_->SetBoard({"КОТ..", ".....", ".....", ".....", "....Я"});
    program_->Cell(1, 2)->SetFontColor(clGreen);
    program_->Cell(1, 2)->SetColor(clSkyBlue);
    program_->Form().FindList->addItem("КОТ");
    QTest::mouseClick(program_->Form().ClearGrid, Qt::LeftButton);

    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            const TEdit* cell = program_->Cell(row, col);
            const bool border = row == 0 || col == 0 || row == 6 || col == 6;
            QCOMPARE(cell->text(), border ? QStringLiteral("#") : QString());
            QCOMPARE(cell->FontColor(), clBlack);
            QCOMPARE(cell->Color(), clWhite);
        }
    }
    QCOMPARE(program_->Cell(1, 2)->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(program_->Form().FindList->count(), 1);
}

void BoardTest::sizeChangeRebuildsBoardAndWindow()
{
    TMainForm& form = program_->Form();
    const auto outerSize = [&form] { return form.frameGeometry().size(); };
    program_->SetBoard({"К"});
    form.ExcludeList->addItem("КОТ");
    form.FindList->addItem("КОТ");

    form.BoardSize->setCurrentIndex(13);   // "16 x 16"
    QCOMPARE(form.CurrentBoardSize, 16);
    QCOMPARE(form.FullBoardSize, 18);
    QCOMPARE(form.HelperCells.size(), size_t{324});
    QCOMPARE(outerSize(), QSize(775, 645));
    QCOMPARE(program_->Cell(1, 1)->geometry(), QRect(24, 24, 24, 24));
    QCOMPARE(program_->Cell(16, 16)->geometry().bottomRight(), QPoint(407, 407));
    QCOMPARE(program_->Cell(1, 1)->font().pointSize(), 15);
    QCOMPARE(program_->Cell(1, 1)->text(), QString());
    QCOMPARE(HelperBoard->boardSize, 16);
    QCOMPARE(HelperBoard->cells.size(), size_t{324});
    QCOMPARE(form.FindList->count(), 0);
    QCOMPARE(form.ExcludeList->count(), 1);
    QCOMPARE(form.BoardSize->currentText(), QStringLiteral("16 x 16"));

    // The lists and the buttons along the bottom keep to the page's edges.
    QCOMPARE(form.HelpTab->width() - form.ExcludeList->geometry().right(), 594 - (443 + 150) + 1);
    QCOMPARE(form.HelpTab->height() - form.Search->geometry().bottom(), 418 - (318 + 91) + 1);
    QVERIFY(form.FindList->geometry().left() > program_->Cell(17, 17)->geometry().right());

    form.BoardSize->setCurrentIndex(2);   // "5 x 5"
    QCOMPARE(outerSize(), QSize(610, 480));
    QCOMPARE(program_->Cell(1, 1)->geometry(), QRect(36, 36, 36, 36));
    form.BoardSize->setCurrentIndex(0);   // "3 x 3": 580 wide would be narrower than designed
    QCOMPARE(outerSize(), QSize(602 + outerSize().width() - form.width(), 450));
    QCOMPARE(form.width(), 602);
    QCOMPARE(form.HelperCells.size(), size_t{25});

    // Choosing the size the board has rebuilds it all the same, also from the box's list,
    // where the text does not change.
    program_->SetBoard({"Ж"});
    form.BoardSize->setCurrentIndex(-1);
    form.BoardSize->setCurrentIndex(0);
    QCOMPARE(program_->Cell(1, 1)->text(), QString());

    ChooseSize(form.BoardSize, 1);   // "4 x 4"
    QCOMPARE(form.CurrentBoardSize, 4);
    // What the user sees of the rebuild: the letter, the highlight and the results are gone.
    program_->SetBoard({"Ж"});
    program_->Cell(1, 1)->SetColor(clSkyBlue);
    form.FindList->addItem("КОТ");
    ChooseSize(form.BoardSize, 1);
    QCOMPARE(program_->Cell(1, 1)->text(), QString());
    QCOMPARE(program_->Cell(1, 1)->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(form.FindList->count(), 0);
    QCOMPARE(form.HelperCells.size(), size_t{36});

    // Enter in the box chooses nothing: the letters stay. An arrow key chooses the item
    // above, and at the top of the list there is none.
    program_->SetBoard({"Ж"});
    form.BoardSize->setFocus();
    QTest::keyClick(form.BoardSize->lineEdit(), Qt::Key_Return);
    QCOMPARE(program_->Cell(1, 1)->text(), QStringLiteral("Ж"));
    QTest::keyClick(form.BoardSize->lineEdit(), Qt::Key_Up);
    QCOMPARE(form.CurrentBoardSize, 3);
    program_->SetBoard({"Ж"});
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Return}) {
        QTest::keyClick(form.BoardSize->lineEdit(), key);
        QCOMPARE(program_->Cell(1, 1)->text(), QStringLiteral("Ж"));
    }
    QCOMPARE(form.HelperCells.size(), size_t{25});
}

void BoardTest::sizeTypedDigitByDigitAndBadSizes()
{
    TMainForm& form = program_->Form();
    QLineEdit* sizeText = form.BoardSize->lineEdit();
    sizeText->setFocus();
    sizeText->clear();   // deleting the whole text changes nothing
    QCOMPARE(form.CurrentBoardSize, 5);

    QTest::keyClick(sizeText, Qt::Key_1);
    QCOMPARE(form.CurrentBoardSize, 1);
    QCOMPARE(form.HelperCells.size(), size_t{9});
    QTest::keyClick(sizeText, Qt::Key_2);
    QCOMPARE(form.CurrentBoardSize, 12);
    QCOMPARE(form.HelperCells.size(), size_t{196});
    QCOMPARE(HelperBoard->boardSize, 12);

    // Sizes below 1 or above 16, and texts that are no number, change nothing.
    for (const char* text : {"0", "-3", "17", "99", "ab", "$", ""}) {
        form.BoardSize->setEditText(text);
        QCOMPARE(form.CurrentBoardSize, 12);
        QCOMPARE(form.HelperCells.size(), size_t{196});
    }
    // Typed 7x7 rebuilds once, for its first character; then its first two characters are no
    // number.
    sizeText->clear();
    QTest::keyClicks(sizeText, "7x7");
    QCOMPARE(form.CurrentBoardSize, 7);
    QCOMPARE(form.HelperCells.size(), size_t{81});
}

// Built by a size change and restored from the state file alike, every board from 1 x 1 to
// 16 x 16 sizes the window so that the controls stay inside it and apart.
void BoardTest::everyBoardSizeLeavesTheControlsInsideAndApart()
{
    TMainForm& form = program_->Form();
    const Overlaps designed = OverlapsOf(VisibleControls(form));
    for (int n = 1; n <= 16; ++n) {
        const QString size = QString::number(n);
        form.BoardSize->setEditText(size);
        QCOMPARE(form.CurrentBoardSize, n);
        QVERIFY2(LayoutFault(form, designed).isEmpty(), qPrintable(size + ": " + LayoutFault(form, designed)));
        const QSize changedSize = form.frameGeometry().size();

        KrovenaFixture restart;
        restart.WriteDictionary({{"КОТ", "зверь"}});
        restart.WriteTextFile("snapshot.data", QStringLiteral("[LAST]\nBOARD_SIZE=%1\n").arg(n).toLatin1());
        restart.CreateWindows();
        TMainForm& restored = restart.Form();
        QCOMPARE(restored.CurrentBoardSize, n);
        QVERIFY2(LayoutFault(restored, designed).isEmpty(), qPrintable(size + ": " + LayoutFault(restored, designed)));
        QCOMPARE(restored.frameGeometry().size(), changedSize);
    }
}

// A wheel notch over a box without the focus, over its text or its arrow, changes nothing and
// leaves the focus where it was; over the box that has the focus it picks the next item.
void BoardTest::wheelTurnsTheSizeAndDepthBoxesOnlyWithTheFocus()
{
    TMainForm& form = program_->Form();
    form.BoardSize->setCurrentIndex(2);   // "5 x 5"
    form.DeepLevel->setCurrentIndex(2);   // "3"
    program_->SetBoard({"К"});
    FocusCell(1, 1);
    for (QComboBox* box : {form.BoardSize, form.DeepLevel}) {
        for (QWidget* part : {static_cast<QWidget*>(box->lineEdit()), static_cast<QWidget*>(box)}) {
            TurnWheelOver(part);
            QCOMPARE(form.BoardSize->currentText(), QStringLiteral("5 x 5"));
            QCOMPARE(form.DeepLevel->currentText(), QStringLiteral("3"));
            QCOMPARE(program_->Cell(1, 1)->text(), QStringLiteral("К"));
            QCOMPARE(QApplication::focusWidget(), program_->Cell(1, 1));
        }
    }

    form.DeepLevel->setFocus();
    TurnWheelOver(form.DeepLevel->lineEdit());
    QCOMPARE(form.DeepLevel->currentText(), QStringLiteral("4"));
    form.BoardSize->setFocus();
    TurnWheelOver(form.BoardSize->lineEdit());
    QCOMPARE(form.BoardSize->currentText(), QStringLiteral("6 x 6"));
    QCOMPARE(form.CurrentBoardSize, 6);
}

QTEST_MAIN(BoardTest)
#include "test_board.moc"
