// The search on the real window: the result rows with and without efficiency, the highlight,
// clicks on rows, the stop button, a bad depth, and closing during the look-ahead.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "engine/course.h"
#include "support/krovena_fixture.h"
#include "ui/cell_edit.h"
#include "ui/globals.h"
#include "ui/main_form.h"

namespace {

// С К О in row 3 and two empty cells after them; every other cell holds Ъ, which no word
// uses. Т in (3, 4) makes СКОТ, КОТ and ОТ; after any of them КОТЫ is the best reply.
const QStringList Position = {"ЪЪЪЪЪ", "ЪЪЪЪЪ", "СКО..", "ЪЪЪЪЪ", "ЪЪЪЪЪ"};

const std::vector<DictionaryEntry> Words = {
    {"СКОТ", "домашние животные"}, {"КОТ", "зверь"}, {"ОТ", "предлог"}, {"КОТЫ", "много котов"},
};

// The number of rows the list showed when it was last painted.
class PaintedRows : public QObject {
public:
    explicit PaintedRows(QListWidget* list) : list_(list) { list->viewport()->installEventFilter(this); }
    int Last() const { return last_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) last_ = list_->count();
        return false;
    }

private:
    QListWidget* list_;
    int last_ = -1;
};

QStringList Rows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
}

}   // namespace

class SearchTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutEfficiencyListsLongestFirst();
    void withEfficiencyListsBestFirst();
    void nothingFound();
    void excludedWordsAreNotOffered();
    void clickHighlightsTheMoveAndShowsItsDescription();
    void trailingRowRemovesHighlightAndAddsNoDescription();
    void doubleClickAddsTheWordToExclusions();
    void searchKeepsTheHighlightedLetterAsPartOfThePosition();
    void progressBarFollowsTheDeepMoves();
    void stopDuringDeepLookAheadListsNothing();
    void stopInsideAMovesTreeKeepsTheEarlierScores();
    void stopAtTheStartOfAMoveEmptiesTheBar();
    void focusReturnsToSearchWhenTheLookAheadEnds();
    void keyPressedDuringTheLookAheadStopsIt_data();
    void keyPressedDuringTheLookAheadStopsIt();
    void depthOutsideZeroToFiveIsRefusedWithAMessage();
    void depthBoxFollowsTheCheckBoxHoweverItIsToggled();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void oldRowsVanishFromTheScreenWhenTheSearchStarts();
    void newListStartsAtItsTop_data();
    void newListStartsAtItsTop();
    void closingDuringLookAheadStopsItAndDeletesTheStateFile();

private:
    TMainForm& Form() const { return program_->Form(); }
    TEdit* Cell(int row, int col) const { return program_->Cell(row, col); }
    void Search() const { QTest::mouseClick(Form().Search, Qt::LeftButton); }
    void SetEfficiency(bool on) const;
    void VerifyPlain(int row, int col) const;
    void VerifyHighlight(int row, int col, TColor font) const;

    std::unique_ptr<KrovenaFixture> program_;
};

void SearchTest::init()
{
    program_ = std::make_unique<KrovenaFixture>();
    program_->WriteDictionary(Words);
    program_->CreateWindows();
    program_->SetBoard(Position);
}

void SearchTest::cleanup()
{
    program_.reset();
}

void SearchTest::SetEfficiency(bool on) const
{
    if (Form().ShowBestMove->isChecked() != on) QTest::mouseClick(Form().ShowBestMove, Qt::LeftButton);
    QCOMPARE(Form().ShowBestMove->isChecked(), on);
    QCOMPARE(Form().DeepLevel->isEnabled(), on);
}

void SearchTest::VerifyPlain(int row, int col) const
{
    QCOMPARE(Cell(row, col)->FontColor(), clBlack);
    QCOMPARE(Cell(row, col)->Color(), clWhite);
}

void SearchTest::VerifyHighlight(int row, int col, TColor font) const
{
    const TEdit* cell = Cell(row, col);
    QCOMPARE(cell->FontColor(), font);
    QCOMPARE(cell->Color(), clSkyBlue);
    QCOMPARE(cell->palette().color(QPalette::Base), QColor(166, 202, 240));
    QCOMPARE(cell->palette().color(QPalette::Text), font == clRed ? QColor(255, 0, 0) : QColor(0, 128, 0));
}

void SearchTest::withoutEfficiencyListsLongestFirst()
{
    SetEfficiency(false);
    Search();
    QCOMPARE(Rows(Form().FindList), QStringList({"СКОТ", "КОТ", "ОТ", ""}));
    QCOMPARE(Form().FoundCourses.size(), size_t{3});
    QVERIFY(Form().SearchRunning);
    QVERIFY(Form().FindList->updatesEnabled());

    // The list can be emptied while the moves stay; the next search fills it again.
    QTest::mouseClick(Form().ClearFinds, Qt::LeftButton);
    QCOMPARE(Form().FindList->count(), 0);
    QCOMPARE(Form().FoundCourses.size(), size_t{3});
    Search();
    QCOMPARE(Form().FindList->count(), 4);
}

void SearchTest::withEfficiencyListsBestFirst()
{
    SetEfficiency(true);
    Search();
    QCOMPARE(Rows(Form().FindList), QStringList({"СКОТ 0", "КОТ -1", "ОТ -2", ""}));
    QCOMPARE(Form().Progress->value(), 0);
    QVERIFY(Form().Search->isEnabled());
    QVERIFY(Form().BoardSize->isEnabled());
    QVERIFY(!Form().LookAheadRunning());

    // A depth of 0 scores every move by its own length.
    Form().DeepLevel->setEditText("0");
    Search();
    QCOMPARE(Rows(Form().FindList), QStringList({"СКОТ 4", "КОТ 3", "ОТ 2", ""}));
}

void SearchTest::nothingFound()
{
    QTest::mouseClick(Form().ClearGrid, Qt::LeftButton);
    SetEfficiency(false);
    Search();
    QCOMPARE(Form().FindList->count(), 0);
    SetEfficiency(true);
    Search();
    QCOMPARE(Rows(Form().FindList), QStringList({""}));
    // An empty range shows an empty bar, not a busy indicator.
    QCOMPARE(Form().Progress->value(), 0);
    QVERIFY(Form().Progress->maximum() > Form().Progress->minimum());
}

void SearchTest::excludedWordsAreNotOffered()
{
    Form().ExcludeList->addItem("КОТ");
    SetEfficiency(false);
    Search();
    QCOMPARE(Rows(Form().FindList), QStringList({"СКОТ", "ОТ", ""}));
}

void SearchTest::clickHighlightsTheMoveAndShowsItsDescription()
{
    Search();
    ClickRow(Form().FindList, 0);
    QCOMPARE(Form().DescriptionText->toPlainText(), QStringLiteral("домашние животные"));
    QCOMPARE(Form().ExcludeEdit->text(), QStringLiteral("СКОТ"));
    VerifyHighlight(3, 1, clGreen);
    VerifyHighlight(3, 2, clGreen);
    VerifyHighlight(3, 3, clGreen);
    VerifyHighlight(3, 4, clRed);
    QCOMPARE(Cell(3, 4)->text(), QStringLiteral("Т"));
    VerifyPlain(3, 5);

    // The next row: the earlier highlight goes, path letters stay, the added letter is shown again.
    ClickRow(Form().FindList, 2);
    QCOMPARE(Form().DescriptionText->toPlainText(), QStringLiteral("предлог"));
    QCOMPARE(Form().ExcludeEdit->text(), QStringLiteral("ОТ"));
    VerifyPlain(3, 1);
    VerifyPlain(3, 2);
    QCOMPARE(Cell(3, 1)->text(), QStringLiteral("С"));
    VerifyHighlight(3, 3, clGreen);
    VerifyHighlight(3, 4, clRed);
    QCOMPARE(Cell(3, 4)->text(), QStringLiteral("Т"));

    // Keyboard selection in the list acts as a click.
    PressKey(Qt::Key_Up);
    QCOMPARE(Form().ExcludeEdit->text(), QStringLiteral("КОТ"));

    QTest::mouseClick(Form().UnSelect, Qt::LeftButton);
    QCOMPARE(Cell(3, 4)->text(), QString());
    for (int col = 1; col <= 5; ++col) VerifyPlain(3, col);
    QCOMPARE(Cell(3, 3)->text(), QStringLiteral("О"));
}

void SearchTest::trailingRowRemovesHighlightAndAddsNoDescription()
{
    Search();
    ClickRow(Form().FindList, 1);
    const size_t descriptionCount = Form().Descriptions.size();
    ClickRow(Form().FindList, 3);
    QCOMPARE(Cell(3, 4)->text(), QString());
    for (int col = 1; col <= 5; ++col) VerifyPlain(3, col);
    QCOMPARE(Form().DescriptionText->toPlainText(), QString());
    QCOMPARE(Form().ExcludeEdit->text(), QStringLiteral("КОТ"));
    QCOMPARE(Form().Descriptions.size(), descriptionCount);
    QVERIFY(Form().Descriptions.find("") == Form().Descriptions.end());
}

void SearchTest::doubleClickAddsTheWordToExclusions()
{
    Search();
    DoubleClickRow(Form().FindList, 1);
    QCOMPARE(Rows(Form().ExcludeList), QStringList({"КОТ"}));
    QCOMPARE(Form().ExcludeEdit->text(), QString());
    VerifyHighlight(3, 4, clRed);

    // On the trailing row the edit box's own text is added.
    Form().ExcludeEdit->setText(" скот ");
    DoubleClickRow(Form().FindList, 3);
    QCOMPARE(Rows(Form().ExcludeList), QStringList({"КОТ", "СКОТ"}));
    QCOMPARE(Cell(3, 4)->text(), QString());
}

void SearchTest::searchKeepsTheHighlightedLetterAsPartOfThePosition()
{
    SetEfficiency(false);
    Search();
    ClickRow(Form().FindList, 1);
    Search();
    QCOMPARE(Cell(3, 4)->text(), QStringLiteral("Т"));
    for (int col = 1; col <= 5; ++col) VerifyPlain(3, col);
    // Т now stands in (3, 4): КОТЫ, and ОТ with О in (3, 5).
    QCOMPARE(Rows(Form().FindList), QStringList({"КОТЫ", "ОТ", ""}));
}

// А alone in the middle and four two-letter words: 16 moves. At depth 3 the bar measures the
// 12 moves searched deep and stays full for the others.
void SearchTest::progressBarFollowsTheDeepMoves()
{
    program_.reset();
    program_ = std::make_unique<KrovenaFixture>();
    program_->WriteDictionary({{"АБ", ""}, {"АВ", ""}, {"АГ", ""}, {"АД", ""}});
    program_->CreateWindows();
    program_->SetBoard({".....", ".....", "..А..", ".....", "....."});
    TMainForm& form = Form();
    form.LookAheadPumpInterval = std::chrono::milliseconds(0);
    form.DeepLevel->setEditText("3");

    QList<int> positions;
    bool withinRange = true;
    QTimer everyPass;
    connect(&everyPass, &QTimer::timeout, [&] {
        const QProgressBar* bar = form.Progress;
        withinRange = withinRange && bar->value() >= bar->minimum() && bar->value() <= bar->maximum();
        if (bar->maximum() == 12 && (positions.isEmpty() || positions.last() != bar->value()))
            positions << bar->value();
    });
    everyPass.start(0);
    Search();
    everyPass.stop();

    QCOMPARE(form.FoundCourses.size(), size_t{16});
    QCOMPARE(form.FindList->count(), 17);
    QVERIFY(withinRange);
    QCOMPARE(positions, QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    QCOMPARE(form.Progress->value(), 0);
}

void SearchTest::stopDuringDeepLookAheadListsNothing()
{
    TMainForm& form = Form();
    form.DeepLevel->setEditText("5");
    bool checked = false;
    QTimer::singleShot(0, [&] {
        checked = true;
        QVERIFY(form.LookAheadRunning());
        QVERIFY(!form.Search->isEnabled());
        QVERIFY(!form.BoardSize->isEnabled());
        QVERIFY(!form.SaveDictionary->isEnabled());
        QVERIFY(form.ProcessAbort->isEnabled());
        // A second search and a size change are refused; the cells still take letters.
        form.SearchClick(form.Search);
        QCOMPARE(form.FoundCourses.size(), size_t{3});
        form.BoardSize->setEditText("7 x 7");
        QCOMPARE(form.CurrentBoardSize, 5);
        Cell(1, 1)->setFocus();
        Cell(1, 1)->selectAll();
        TypeText("я");
        QCOMPARE(Cell(1, 1)->text(), QStringLiteral("Я"));
        QTest::mouseClick(form.ProcessAbort, Qt::LeftButton);
    });
    Search();

    QVERIFY(checked);
    QVERIFY(!form.SearchRunning);
    QCOMPARE(form.FindList->count(), 0);
    QVERIFY(form.FindList->updatesEnabled());
    QCOMPARE(form.Progress->value(), 0);
    QCOMPARE(form.FoundCourses.size(), size_t{3});
    QCOMPARE(form.FoundCourses[1].efficiency, NoEfficiency);
    QVERIFY(form.Search->isEnabled());
    QVERIFY(form.BoardSize->isEnabled());
    QVERIFY(form.SaveDictionary->isEnabled());

    // A new search starts afresh.
    Cell(1, 1)->setText("Ъ");
    form.DeepLevel->setEditText("1");
    Search();
    QCOMPARE(Rows(form.FindList), QStringList({"СКОТ 0", "КОТ -1", "ОТ -2", ""}));
}

// Unthrottled, the look-ahead lets queued events through once per move and once in every node:
// СКОТ takes four passes (its move, its node, the replies КОТЫ and ОТ); the stop pressed in the
// sixth, inside the node of КОТ, leaves that node empty.
void SearchTest::stopInsideAMovesTreeKeepsTheEarlierScores()
{
    TMainForm& form = Form();
    form.LookAheadPumpInterval = std::chrono::milliseconds(0);
    form.DeepLevel->setEditText("5");
    int passes = 0;
    QTimer everyPass;
    connect(&everyPass, &QTimer::timeout, [&] {
        if (++passes == 6) QTest::mouseClick(form.ProcessAbort, Qt::LeftButton);
    });
    everyPass.start(0);
    Search();
    everyPass.stop();

    QCOMPARE(passes, 6);
    QCOMPARE(form.FindList->count(), 0);
    QCOMPARE(form.FoundCourses.size(), size_t{3});
    QCOMPARE(form.FoundCourses[0].efficiency, 0.0);   // СКОТ, scored whole: 4 - 4
    QCOMPARE(form.FoundCourses[1].efficiency, 0.0);   // КОТ, its node left empty
    QCOMPARE(form.FoundCourses[2].efficiency, NoEfficiency);
}

// The first pass of the queue that finds the bar at 2 is the one at the start of the third
// move; from depth 3 the look-ahead sets the bar's maximum again right after it.
void SearchTest::stopAtTheStartOfAMoveEmptiesTheBar()
{
    TMainForm& form = Form();
    form.LookAheadPumpInterval = std::chrono::milliseconds(0);
    for (const char* depth : {"3", "5"}) {
        form.DeepLevel->setEditText(depth);
        bool stopped = false;
        QTimer everyPass;
        connect(&everyPass, &QTimer::timeout, [&] {
            if (stopped || form.Progress->value() != 2) return;
            stopped = true;
            QTest::mouseClick(form.ProcessAbort, Qt::LeftButton);
        });
        everyPass.start(0);
        Search();
        everyPass.stop();

        QVERIFY2(stopped, depth);
        QCOMPARE(form.FindList->count(), 0);
        QCOMPARE(form.Progress->value(), 0);
    }
}

// Поиск is held off while the look-ahead runs, which moves the focus on; it comes back to
// Поиск at the end, unless the user has put it somewhere else meanwhile.
void SearchTest::focusReturnsToSearchWhenTheLookAheadEnds()
{
    TMainForm& form = Form();
    SetEfficiency(true);
    Search();
    QCOMPARE(Rows(form.FindList).size(), 4);
    QCOMPARE(QApplication::focusWidget(), form.Search);

    QTimer::singleShot(0, [&] { QTest::mouseClick(Cell(1, 1), Qt::LeftButton); });
    Search();
    QCOMPARE(QApplication::focusWidget(), Cell(1, 1));
}

void SearchTest::keyPressedDuringTheLookAheadStopsIt_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
}

// The search started from the keyboard, as the player does after a search: the next key goes
// to Стоп, the one control that acts during the run, and to nothing behind it.
void SearchTest::keyPressedDuringTheLookAheadStopsIt()
{
    QFETCH(int, key);
    TMainForm& form = Form();
    form.DeepLevel->setEditText("5");
    form.Search->setFocus(Qt::MouseFocusReason);
    QWidget* focusDuringRun = nullptr;
    QTimer::singleShot(0, [&] {
        focusDuringRun = QApplication::focusWidget();
        PressKey(static_cast<Qt::Key>(key));
    });
    QTest::keyClick(form.Search, Qt::Key_Space);

    QCOMPARE(focusDuringRun, form.ProcessAbort);
    QVERIFY(!form.SearchRunning);
    QCOMPARE(form.FindList->count(), 0);
    QVERIFY(!form.OnTop->isChecked());
    QVERIFY(form.ShowBestMove->isChecked());
    QCOMPARE(QApplication::focusWidget(), form.Search);
}

void SearchTest::depthOutsideZeroToFiveIsRefusedWithAMessage()
{
    // The last one has no Windows-1251 code at all.
    for (const QString& depth : {QStringLiteral("abc"), QStringLiteral("6"), QStringLiteral("-1"), QString(),
                                 QStringLiteral("中")}) {
        Form().DeepLevel->setEditText(depth);
        MessageBoxCloser closer;
        Search();
        QVERIFY2(closer.Seen(), qPrintable(depth));
        QCOMPARE(closer.Text(), QStringLiteral("Глубина расчета должна быть целым числом от 0 до 5"));
        QCOMPARE(Form().FindList->count(), 0);
        QVERIFY(Form().FindList->updatesEnabled());
        QVERIFY(Form().Search->isEnabled());
        QVERIFY(!Form().LookAheadRunning());
    }
}

// A screen reader toggles the check box through its accessibility action, which clicks
// nothing; the depth box follows all the same, as it does a click and the Space key.
void SearchTest::depthBoxFollowsTheCheckBoxHoweverItIsToggled()
{
    QCheckBox* box = Form().ShowBestMove;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
    const std::function<void()> toggle = [&] {
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    const std::function<void()> pressSpace = [&] {
        box->setFocus(Qt::TabFocusReason);
        PressKey(Qt::Key_Space);
    };
    const std::function<void()> click = [&] { QTest::mouseClick(box, Qt::LeftButton); };
    for (const auto& change : {toggle, toggle, pressSpace, toggle, click, pressSpace}) {
        const bool wasTicked = box->isChecked();
        change();
        QCOMPARE(box->isChecked(), !wasTicked);
        QCOMPARE(Form().DeepLevel->isEnabled(), box->isChecked());
    }
}

void SearchTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
}

// A player who moves through the window with Tab presses the focused button with Enter.
void SearchTest::enterPressesTheFocusedButton()
{
    QFETCH(int, key);
    TMainForm& form = Form();
    SetEfficiency(false);
    const auto pressEnterOn = [&](QPushButton* button) {
        button->setFocus(Qt::TabFocusReason);
        PressKey(static_cast<Qt::Key>(key));
    };
    pressEnterOn(form.Search);
    QCOMPARE(Rows(form.FindList), QStringList({"СКОТ", "КОТ", "ОТ", ""}));
    ClickRow(form.FindList, 0);
    QCOMPARE(Cell(3, 4)->FontColor(), clRed);
    pressEnterOn(form.UnSelect);
    QCOMPARE(Cell(3, 4)->text(), QString());
    pressEnterOn(form.ClearFinds);
    QCOMPARE(form.FindList->count(), 0);
    pressEnterOn(form.ClearGrid);
    QCOMPARE(Cell(3, 1)->text(), QString());
}

// The rows of the last search are no answer to the new one: the list is shown empty from the
// start, while the look-ahead runs and behind the bad-depth message.
void SearchTest::oldRowsVanishFromTheScreenWhenTheSearchStarts()
{
    TMainForm& form = Form();
    const PaintedRows painted(form.FindList);
    const auto searchShowingRows = [&] {
        form.DeepLevel->setEditText("1");
        Search();
        QTRY_COMPARE(painted.Last(), 4);
    };

    searchShowingRows();
    form.DeepLevel->setEditText("5");
    int rowsOnScreenDuringRun = -1;
    QTimer::singleShot(0, [&] {
        QCoreApplication::processEvents();
        rowsOnScreenDuringRun = painted.Last();
        QTest::mouseClick(form.ProcessAbort, Qt::LeftButton);
    });
    Search();
    QCOMPARE(rowsOnScreenDuringRun, 0);

    searchShowingRows();
    form.DeepLevel->setEditText("abc");
    int rowsOnScreenBehindMessage = -1;
    MessageBoxCloser closer([&] { rowsOnScreenBehindMessage = painted.Last(); });
    Search();
    QVERIFY(closer.Seen());
    QCOMPARE(rowsOnScreenBehindMessage, 0);
}

void SearchTest::newListStartsAtItsTop_data()
{
    QTest::addColumn<bool>("efficiency");
    QTest::newRow("longest first") << false;
    QTest::newRow("best first") << true;
}

// Every two-letter word with А: a lone А on the board gives a few hundred moves, far more rows
// than the list shows at once. After the list was scrolled down, the next search's list shows
// its first rows. With efficiency, events let through during the look-ahead lay out the emptied
// list, and that alone would bring the scroll bar back to the top; the look-ahead here lets
// none through, so that it is the search that shows the new list from its top.
void SearchTest::newListStartsAtItsTop()
{
    QFETCH(bool, efficiency);
    std::vector<DictionaryEntry> words;
    for (const QChar letter : QStringLiteral("БВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЭЮЯ")) {
        words.push_back({QStringLiteral("А") + letter, QString()});
        words.push_back({letter + QStringLiteral("А"), QString()});
    }
    program_.reset();
    program_ = std::make_unique<KrovenaFixture>();
    program_->WriteDictionary(words);
    program_->CreateWindows();
    SetEfficiency(efficiency);
    Form().LookAheadPumpInterval = std::chrono::hours(24 * 365 * 100);   // longer than the clock has run: never due
    QListWidget* list = Form().FindList;
    QScrollBar* scroll = list->verticalScrollBar();

    program_->SetBoard({".....", ".....", "..А..", ".....", "....."});
    Search();
    QVERIFY(list->count() > 100);
    list->scrollToBottom();
    QVERIFY(scroll->value() > 0);

    program_->SetBoard({".....", ".....", "...А.", ".....", "....."});
    Search();
    QVERIFY(list->count() > 100);
    QCOMPARE(scroll->value(), 0);
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(0))));
}

void SearchTest::closingDuringLookAheadStopsItAndDeletesTheStateFile()
{
    QApplication::setQuitOnLastWindowClosed(false);
    TMainForm& form = Form();
    form.DeepLevel->setEditText("5");
    bool stateFileWritten = false;
    QTimer::singleShot(0, [&] {
        stateFileWritten = QFile::exists(program_->PathOf("snapshot.data"));
        form.close();
    });
    Search();

    QVERIFY(stateFileWritten);
    QVERIFY(!QFile::exists(program_->PathOf("snapshot.data")));
    QVERIFY(!form.isVisible());
    QVERIFY(!form.SearchRunning);
    QCOMPARE(form.FindList->count(), 0);
    QVERIFY(!form.LookAheadRunning());
}

QTEST_MAIN(SearchTest)
#include "test_search.moc"
