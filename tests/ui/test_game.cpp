// The hidden game tab: the players read at start-up, the player dialog that adds and changes
// them, and the empty read-only game board prepared for the chosen player.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include "engine/game_board.h"
#include "support/krovena_fixture.h"
#include "ui/application.h"
#include "ui/cell_edit.h"
#include "ui/gamer_form_add.h"
#include "ui/globals.h"
#include "ui/keyboard_form.h"
#include "ui/main_form.h"
#include "ui/qt_text.h"

namespace {

const QString ChoosePlayer = QStringLiteral("Выберите игрока");
const QString SizeOutOfRange = QStringLiteral("Размер доски должен быть от 3 до 16");

QStringList ComboItems(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// The names of every accessible object under the interface, the interface's own included.
void CollectAccessibleNames(QAccessibleInterface* node, QStringList& names, int depth = 0)
{
    if (node == nullptr || depth > 30) return;
    names << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i) CollectAccessibleNames(node->child(i), names, depth + 1);
}

QStringList GamerNames(const TMainForm& form)
{
    QStringList names;
    for (const Gamer& gamer : form.GamerList.gamers) names << Cp1251ToQString(gamer.name);
    return names;
}

void Click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Presses "Новая игра" for the name and returns the message it showed ("" for none).
QString NewGameFor(TMainForm& form, const QString& name)
{
    form.Gamers->setEditText(name);
    MessageBoxCloser closer;
    Click(form.NewGame);
    return closer.Seen() ? closer.Text() : QString();
}

struct DialogFields {
    QString name;
    QString level;
    QString size;
};

DialogFields Fields()
{
    return {GamerFormAdd->GamerName->text(), GamerFormAdd->GameLevel->currentText(),
            GamerFormAdd->BoardSize->currentText()};
}

void FillDialog(const QString& name, const QString& level, const QString& size)
{
    GamerFormAdd->GamerName->setText(name);
    GamerFormAdd->GameLevel->setEditText(level);
    GamerFormAdd->BoardSize->setEditText(size);
}

}   // namespace

class GameTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void dialogIsAStayOnTopFormWithItsDesignedFields();
    void addButtonOpensTheDialogWithTheDefaultPlayer();
    void editButtonShowsTheChosenPlayer();
    void dialogFieldsTakeTextAsTypedInWindows1251();
    void pastedLinesBecomeOneLineInEachField();
    void savingAnExistingNameChangesItInPlace();
    void savingANewNameAppendsIt();
    void saveConvertsLevelAndSize_data();
    void saveConvertsLevelAndSize();
    void newGameWithoutAKnownPlayerAsksForOne();
    void newGameBuildsClearsAndRebuildsTheReadOnlyBoard();
    void windowSizeFollowsTheLargerOfTheTwoBoards();
    void newGameRefusesSizesTheBoardIsNotMadeFor();
    void gameCellsIgnoreKeysButTakeTheKeyboardsLetter();
    void hiddenTabIsHiddenToAssistiveTechnologyToo();
    void hiddenPageOffersNoControlToAssistiveTechnology();

private:
    // Players as the start-up reads them: (name)(level)(size) in one player file each, in
    // Windows-1251.
    TMainForm& Start(const QStringList& headers = {});

    std::unique_ptr<KrovenaFixture> program_;
};

TMainForm& GameTest::Start(const QStringList& headers)
{
    program_ = std::make_unique<KrovenaFixture>();
    program_->WriteDictionary({{"КОТ", ""}});
    QByteArray list;
    for (int i = 0; i < headers.size(); ++i) {
        const QByteArray file = "player" + QByteArray::number(i) + ".txt";
        const QByteArray header = QByteArray::fromStdString(QStringToCp1251(headers[i]));
        program_->WriteTextFile(QString::fromLatin1(file), header + "\r\n(1)(0)(3)(4)(5)(6)\r\n");
        list += file + "\r\n";
    }
    program_->WriteTextFile("members.info", list);
    program_->CreateWindows();
    return program_->Form();
}

void GameTest::cleanup()
{
    program_.reset();
}

void GameTest::dialogIsAStayOnTopFormWithItsDesignedFields()
{
    Start();
    QCOMPARE(GamerFormAdd->windowTitle(), QStringLiteral("Добавление игрока"));
    // A dialog of the main window, fixed in size, with a close box only.
    const Qt::WindowFlags flags = GamerFormAdd->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(GamerFormAdd->parentWidget(), static_cast<QWidget*>(MainForm));
    QCOMPARE(GamerFormAdd->size(), QSize(286, 164));
    QCOMPARE(GamerFormAdd->minimumSize(), GamerFormAdd->maximumSize());
    QVERIFY(!GamerFormAdd->isVisible());

    // Each label ends before the field beside it.
    const std::pair<const char*, QWidget*> labelled[] = {
        {"GamerNameLabel", GamerFormAdd->GamerName},
        {"GamerLevelLabel", GamerFormAdd->GameLevel},
        {"BoardSizeLabel", GamerFormAdd->BoardSize},
    };
    for (const auto& [name, field] : labelled) {
        const auto* label = GamerFormAdd->findChild<QLabel*>(name);
        QVERIFY2(label->width() >= label->sizeHint().width(), name);
        QVERIFY2(label->geometry().right() < field->x(), name);
    }

    QStringList levels;
    for (int level = 0; level <= 10; ++level) levels << QString::number(level);
    QCOMPARE(ComboItems(GamerFormAdd->GameLevel), levels);
    const QStringList sizes = ComboItems(GamerFormAdd->BoardSize);
    QCOMPARE(sizes.size(), 14);
    QCOMPARE(sizes.first(), QStringLiteral("3 x 3"));
    QCOMPARE(sizes.last(), QStringLiteral("16 x 16"));
    QCOMPARE(GamerFormAdd->SaveGamerButton->text(), QStringLiteral("Сохранить игрока"));
    QCOMPARE(GamerFormAdd->findChild<QLabel*>("BoardSizeLabel")->text(),
             QStringLiteral("Размер доски по умолчанию"));
}

void GameTest::addButtonOpensTheDialogWithTheDefaultPlayer()
{
    TMainForm& form = Start();
    Click(form.GamerAddButton);
    QVERIFY(GamerFormAdd->isVisible());
    QCOMPARE(Fields().name, QString());
    QCOMPARE(Fields().level, QStringLiteral("0"));
    QCOMPARE(Fields().size, QStringLiteral("5 x 5"));
    QCOMPARE(GamerFormAdd->GameLevel->currentIndex(), -1);
    // The main window stays usable: the dialog is not modal. It opens centred over it, and
    // the window manager keeps it with the main window.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(GamerFormAdd->windowHandle()->transientParent(), form.windowHandle());
    const QPoint offset = GamerFormAdd->frameGeometry().center() - form.frameGeometry().center();
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

void GameTest::editButtonShowsTheChosenPlayer()
{
    TMainForm& form = Start({"(Гость)(2)(8)", "(Минус)(-1)(4)"});
    QCOMPARE(ComboItems(form.Gamers), (QStringList{QStringLiteral("Гость"), QStringLiteral("Минус")}));
    QCOMPARE(form.Gamers->currentText(), QString());

    form.Gamers->setEditText(QStringLiteral("Гость"));
    Click(form.GamerEditButton);
    QCOMPARE(Fields().name, QStringLiteral("Гость"));
    QCOMPARE(Fields().level, QStringLiteral("2"));
    QCOMPARE(Fields().size, QStringLiteral("8 x 8"));

    // Open already: filled again for the next name; the 32 bits of -1 read as unsigned.
    form.Gamers->setEditText(QStringLiteral("Минус"));
    Click(form.GamerEditButton);
    QCOMPARE(Fields().level, QStringLiteral("4294967295"));
    QCOMPARE(Fields().size, QStringLiteral("4 x 4"));

    // A name no player has: that name with the default level and size. Also a name that
    // Windows-1251 cannot hold, which no player can have.
    for (const QString& name : {QStringLiteral("гость"), QStringLiteral("Гость☺")}) {
        form.Gamers->setEditText(name);
        Click(form.GamerEditButton);
        QCOMPARE(Fields().name, name);
        QCOMPARE(Fields().level, QStringLiteral("0"));
        QCOMPARE(Fields().size, QStringLiteral("5 x 5"));
    }
}

void GameTest::dialogFieldsTakeTextAsTypedInWindows1251()
{
    Start();
    Click(MainForm->GamerAddButton);
    // A dialog of the active main window counts as active at once (it shares the activation):
    // the wait is for the application's active window.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(GamerFormAdd));
    GamerFormAdd->GamerName->setFocus();
    TypeText(QStringLiteral("Ян☺а"));
    QCOMPARE(GamerFormAdd->GamerName->text(), QStringLiteral("Яна"));

    // A typed level or size is taken as typed, not completed to an item ("1" is not "10").
    GamerFormAdd->GameLevel->lineEdit()->clear();
    GamerFormAdd->GameLevel->setFocus();
    TypeText(QStringLiteral("1"));
    GamerFormAdd->BoardSize->lineEdit()->clear();
    GamerFormAdd->BoardSize->setFocus();
    TypeText(QStringLiteral("1"));
    Click(GamerFormAdd->SaveGamerButton);
    const Gamer yana = FindGamer(MainForm->GamerList, QStringLiteral("Яна"));
    QCOMPARE(yana.level, 1u);
    QCOMPARE(yana.boardSize, 1u);
}

// A line copied with its line break, or a name pasted over two lines, leaves no line break in
// a field: the breaks at either end go, one inside becomes a blank.
void GameTest::pastedLinesBecomeOneLineInEachField()
{
    TMainForm& form = Start();
    Click(form.GamerAddButton);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(GamerFormAdd));
    PasteText(GamerFormAdd->GamerName, QStringLiteral("Иван\r\nПетров\r\n"));
    GamerFormAdd->GameLevel->lineEdit()->clear();
    PasteText(GamerFormAdd->GameLevel, QStringLiteral("\n3\n"));
    GamerFormAdd->BoardSize->lineEdit()->clear();
    PasteText(GamerFormAdd->BoardSize, QStringLiteral("8\r\n"));
    QCOMPARE(Fields().name, QStringLiteral("Иван Петров"));
    QCOMPARE(Fields().level, QStringLiteral("3"));
    QCOMPARE(Fields().size, QStringLiteral("8"));

    Click(GamerFormAdd->SaveGamerButton);
    QCOMPARE(GamerNames(form), QStringList{QStringLiteral("Иван Петров")});
    QCOMPARE(form.GamerList.gamers[0].level, 3u);
    QCOMPARE(form.GamerList.gamers[0].boardSize, 8u);
}

void GameTest::savingAnExistingNameChangesItInPlace()
{
    TMainForm& form = Start({"(Анна)(1)(4)", "(Борис)(3)(9)"});
    form.Gamers->setEditText(QStringLiteral("Анна"));
    Click(form.GamerEditButton);
    FillDialog(QStringLiteral("Анна"), QStringLiteral("7"), QStringLiteral("12 x 12"));
    Click(GamerFormAdd->SaveGamerButton);

    QCOMPARE(GamerNames(form).size(), 2);
    const Gamer& anna = form.GamerList.gamers[0];
    QCOMPARE(anna.level, 7u);
    QCOMPARE(anna.boardSize, 12u);
    QCOMPARE(anna.stats.size(), size_t{1});   // its statistics stay
    QCOMPARE(form.GamerList.gamers[1].level, 3u);
    QVERIFY(!GamerFormAdd->isVisible());
    QCOMPARE(form.Gamers->count(), 2);
    QCOMPARE(form.Gamers->currentText(), QString());

    // The save emptied the combo box's text, so no player is chosen.
    QCOMPARE(NewGameFor(form, form.Gamers->currentText()), ChoosePlayer);
    QVERIFY(form.GameCells.empty());
}

void GameTest::savingANewNameAppendsIt()
{
    TMainForm& form = Start({"(Анна)(1)(4)"});
    Click(form.GamerAddButton);
    FillDialog(QStringLiteral("Вера"), QStringLiteral("3"), QStringLiteral("6 x 6"));
    Click(GamerFormAdd->SaveGamerButton);

    QCOMPARE(GamerNames(form), (QStringList{QStringLiteral("Анна"), QStringLiteral("Вера")}));
    QCOMPARE(ComboItems(form.Gamers), GamerNames(form));
    QCOMPARE(form.GamerList.gamers[1].level, 3u);
    QCOMPARE(form.GamerList.gamers[1].boardSize, 6u);
    QVERIFY(form.GamerList.gamers[1].stats.empty());
}

void GameTest::saveConvertsLevelAndSize_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("expectedLevel");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<QString>("error");

    QTest::newRow("size item") << "2" << "10 x 10" << 2 << 10 << "";
    QTest::newRow("typed size") << "2" << "7" << 2 << 7 << "";
    QTest::newRow("leading blank in level") << " 2" << "5 x 5" << 2 << 5 << "";
    QTest::newRow("size out of the offered range is stored") << "11" << "99" << 11 << 99 << "";
    QTest::newRow("trailing blank in level") << "2 " << "5 x 5" << 0 << 0 << "'2 ' is not a valid integer value";
    QTest::newRow("empty level") << "" << "5 x 5" << 0 << 0 << "'' is not a valid integer value";
    QTest::newRow("size is no number") << "1" << "ab" << 0 << 0 << "'ab' is not a valid integer value";
    QTest::newRow("empty size") << "1" << "" << 0 << 0 << "'' is not a valid integer value";
}

void GameTest::saveConvertsLevelAndSize()
{
    QFETCH(QString, level);
    QFETCH(QString, size);
    QFETCH(int, expectedLevel);
    QFETCH(int, expectedSize);
    QFETCH(QString, error);

    TMainForm& form = Start({"(Анна)(1)(4)"});
    form.Gamers->setEditText(QStringLiteral("Анна"));
    Click(form.GamerEditButton);
    FillDialog(QStringLiteral("Анна"), level, size);
    MessageBoxCloser closer;
    Click(GamerFormAdd->SaveGamerButton);

    const Gamer& anna = form.GamerList.gamers[0];
    if (error.isEmpty()) {
        QVERIFY(!closer.Seen());
        QCOMPARE(anna.level, static_cast<std::uint32_t>(expectedLevel));
        QCOMPARE(anna.boardSize, static_cast<std::uint32_t>(expectedSize));
        QVERIFY(!GamerFormAdd->isVisible());
        return;
    }
    // The conversion error is shown; the list, the combo box and the open dialog stay.
    QCOMPARE(closer.Text(), error);
    QCOMPARE(anna.level, 1u);
    QCOMPARE(anna.boardSize, 4u);
    QCOMPARE(form.Gamers->currentText(), QStringLiteral("Анна"));
    QVERIFY(GamerFormAdd->isVisible());
    QCOMPARE(Fields().level, level);
}

void GameTest::newGameWithoutAKnownPlayerAsksForOne()
{
    TMainForm& form = Start({"(Анна)(1)(4)"});
    for (const QString& text : {QString(), QStringLiteral("Некто"), QStringLiteral("анна"), QStringLiteral("Анна☺")})
        QCOMPARE(NewGameFor(form, text), ChoosePlayer);
    QVERIFY(form.GameCells.empty());
    QVERIFY(GameSheetBoard == nullptr);
}

void GameTest::newGameBuildsClearsAndRebuildsTheReadOnlyBoard()
{
    TMainForm& form = Start({"(Восемь)(0)(8)", "(Шесть)(0)(6)"});
    QCOMPARE(NewGameFor(form, QStringLiteral("Восемь")), QString());
    QCOMPARE(form.GameCells.size(), size_t{100});
    QVERIFY(GameSheetBoard != nullptr);
    QCOMPARE(GameSheetBoard->boardSize, 8);
    QCOMPARE(GameSheetBoard->fullBoardSize, 10);
    for (TEdit* cell : form.GameCells) {
        QVERIFY(cell->isReadOnly());
        QCOMPARE(cell->parentWidget(), form.GameSheet);
    }
    QCOMPARE(form.GameCells[1 * 10 + 2]->objectName(), QStringLiteral("GameSheetedit1_2"));
    QCOMPARE(form.GameCells[0]->text(), QStringLiteral("#"));
    QCOMPARE(form.HelperCells.size(), size_t{49});   // the board tab keeps its board

    // The same size again: the same cells, emptied, and the same board object.
    const std::vector<TEdit*> cells = form.GameCells;
    GameBoard* board = GameSheetBoard;
    cells[11]->setText(QStringLiteral("Я"));
    cells[11]->SetColor(clSkyBlue);
    cells[0]->setText(QString());
    Click(form.NewGame);
    QCOMPARE(form.GameCells, cells);
    QCOMPARE(GameSheetBoard, board);
    QCOMPARE(cells[11]->text(), QString());
    QCOMPARE(cells[11]->Color(), clWhite);
    QCOMPARE(cells[0]->text(), QStringLiteral("#"));

    form.Gamers->setEditText(QStringLiteral("Шесть"));
    Click(form.NewGame);
    QCOMPARE(form.GameCells.size(), size_t{64});
    QCOMPARE(GameSheetBoard->boardSize, 6);
    QCOMPARE(GameSheetBoard->cells.size(), size_t{64});
}

// The window follows the board being built unless the other tab's board is the larger one.
void GameTest::windowSizeFollowsTheLargerOfTheTwoBoards()
{
    TMainForm& form = Start({"(Восемь)(0)(8)", "(Шесть)(0)(6)"});
    const auto outerSize = [&form] { return form.frameGeometry().size(); };
    // At 3 x 3 the window keeps its designed width.
    const QSize outerSizeAt3 = QSize(602 + outerSize().width() - form.width(), 450);
    NewGameFor(form, QStringLiteral("Восемь"));   // the board tab's 5 x 5 is smaller
    QCOMPARE(outerSize(), QSize(655, 525));
    NewGameFor(form, QStringLiteral("Шесть"));    // the old game board was the larger
    QCOMPARE(outerSize(), QSize(625, 495));

    form.BoardSize->setCurrentIndex(13);   // 16 x 16: the game board is smaller
    QCOMPARE(outerSize(), QSize(775, 645));
    form.BoardSize->setCurrentIndex(0);    // 3 x 3: the old board tab's board was the larger
    QCOMPARE(outerSize(), outerSizeAt3);
    form.BoardSize->setCurrentIndex(-1);
    form.BoardSize->setCurrentIndex(0);    // 3 x 3 again: the 6 x 6 game board is larger
    QCOMPARE(outerSize(), outerSizeAt3);
    form.BoardSize->setCurrentIndex(1);    // 4 x 4: still smaller than the game board
    QCOMPARE(outerSize(), outerSizeAt3);
    NewGameFor(form, QStringLiteral("Восемь"));
    QCOMPARE(outerSize(), QSize(655, 525));
}

void GameTest::newGameRefusesSizesTheBoardIsNotMadeFor()
{
    TMainForm& form = Start({"(Большой)(0)(17)", "(Малый)(0)(2)", "(Минус)(0)(-3)", "(Три)(0)(3)"});
    for (const QString& name : {QStringLiteral("Большой"), QStringLiteral("Малый"), QStringLiteral("Минус")}) {
        QCOMPARE(NewGameFor(form, name), SizeOutOfRange);
        QVERIFY(form.GameCells.empty());
        QVERIFY(GameSheetBoard == nullptr);
    }
    QCOMPARE(NewGameFor(form, QStringLiteral("Три")), QString());
    QCOMPARE(form.GameCells.size(), size_t{25});
}

void GameTest::gameCellsIgnoreKeysButTakeTheKeyboardsLetter()
{
    TMainForm& form = Start({"(Гость)(0)(5)"});
    form.Gamers->setEditText(QStringLiteral("Гость"));
    Click(form.NewGame);
    TEdit* cell = form.GameCells[2 * 7 + 3];

    // The game tab is hidden, so keys reach its cells only from the program itself.
    MessageBoxCloser closer;
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Backspace}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(cell, &press);
    }
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("к"));
    QApplication::sendEvent(cell, &letter);
    QVERIFY(!closer.Seen());
    QCOMPARE(cell->text(), QString());

    form.CellDblClick(cell);
    QVERIFY(KeyboardForm->isVisible());
    KeyboardForm->LetterButtonClick(KeyboardForm->findChild<QPushButton*>("KeyboardFormbutton202"));
    QCOMPARE(cell->text(), QStringLiteral("К"));

    // Rebuilding the game board drops a target that lies on it.
    form.CellDblClick(form.GameCells[8]);
    form.GamerList.gamers[0].boardSize = 4;
    form.Gamers->setEditText(QStringLiteral("Гость"));
    Click(form.NewGame);
    QCOMPARE(form.GameCells.size(), size_t{36});
    QVERIFY(!KeyboardForm->isVisible());
    QVERIFY(KeyboardForm->TargetEdit == nullptr);
}

// A screen reader is offered the tabs a sighted user sees, and pressing any of them never opens
// the game tab.
void GameTest::hiddenTabIsHiddenToAssistiveTechnologyToo()
{
    TMainForm& form = Start();
    QAccessibleInterface* tabBar = QAccessible::queryAccessibleInterface(form.BodyPages->findChild<QTabBar*>());
    QVERIFY(tabBar != nullptr);
    QStringList shownTabs;
    for (int i = 0; i < tabBar->childCount(); ++i) {
        QAccessibleInterface* tab = tabBar->child(i);
        if (tab->role() != QAccessible::PageTab) continue;
        if (!tab->state().invisible) shownTabs << tab->text(QAccessible::Name);
        if (QAccessibleActionInterface* actions = tab->actionInterface()) {
            actions->doAction(QAccessibleActionInterface::pressAction());
            QVERIFY2(form.BodyPages->currentWidget() != form.GameSheet, qPrintable(tab->text(QAccessible::Name)));
        }
    }
    QCOMPARE(shownTabs, QStringList({"Помощник", "Словарь", "Справка"}));
    QVERIFY(QAccessible::queryAccessibleInterface(form.GameSheet)->state().invisible);

    // Outside the tabs, the game page still grows with the window as the pages do.
    form.BoardSize->setEditText("16");
    QCOMPARE(form.GameSheet->size(), form.HelpTab->size());
}

// What a screen reader reaches from the application: the shown pages' controls, and none of
// the hidden page's, whose buttons would open the player dialog or show "Выберите игрока".
void GameTest::hiddenPageOffersNoControlToAssistiveTechnology()
{
    TMainForm& form = Start({"(Гость)(0)(5)"});
    QStringList names;
    CollectAccessibleNames(QAccessible::queryAccessibleInterface(qApp), names);
    QVERIFY(names.contains(QStringLiteral("Поиск")));
    QVERIFY(names.contains(QStringLiteral("Сохранить изменения")));   // also on a page not in front
    for (const char* control : {"Добавить игрока", "Изменить игрока", "Новая игра", "Слова компьютера"})
        QVERIFY2(!names.contains(QString::fromUtf8(control)), control);

    // The page keeps its place in the program: the main window's font, the size of the pages,
    // and buttons that still work when the program presses them.
    QCOMPARE(form.NewGame->font(), form.ClearGrid->font());
    QCOMPARE(form.GameSheet->size(), form.HelpTab->size());
    QVERIFY(!form.GameSheet->isVisible());
    QCOMPARE(NewGameFor(form, QStringLiteral("Гость")), QString());
    QCOMPARE(form.GameCells.size(), size_t{49});
}

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    GameTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_game.moc"
