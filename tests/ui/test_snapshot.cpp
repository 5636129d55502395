// The state file "snapshot.data" on the real window: written at the start of every search,
// read when the window is created, deleted at a normal close. "Killing" the program is a new
// set of windows created in the same folder while the old ones are destroyed without a close.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/cp1251.h"
#include "support/krovena_fixture.h"
#include "ui/cell_edit.h"
#include "ui/main_form.h"

namespace {

QByteArray Cp1251(const char* utf8)
{
    return QByteArray::fromStdString(Utf8ToCp1251(utf8));
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->item(i)->text());
    return items;
}

// The board's inner rows as text, '.' for an empty cell.
QStringList InnerRows(const KrovenaFixture& program)
{
    const int n = program.Form().CurrentBoardSize;
    QStringList rows;
    for (int r = 1; r <= n; ++r) {
        QString row;
        for (int c = 1; c <= n; ++c) {
            const QString text = program.Cell(r, c)->text();
            row += text.isEmpty() ? QStringLiteral(".") : text;
        }
        rows.append(row);
    }
    return rows;
}

// The texts of the border ring, row-major.
QStringList BorderTexts(const KrovenaFixture& program)
{
    const int full = program.Form().FullBoardSize;
    QStringList texts;
    for (int r = 0; r < full; ++r) {
        for (int c = 0; c < full; ++c) {
            if (r == 0 || c == 0 || r == full - 1 || c == full - 1) texts.append(program.Cell(r, c)->text());
        }
    }
    return texts;
}

// The keys of a board as a save writes them, of any size: "#" around, the letters of the inner
// rows in the first of them ('.' an empty cell), the rest empty.
QByteArray StoredCells(int n, const QStringList& rows)
{
    const int full = n + 2;
    QByteArray keys;
    for (int i = 0; i < full * full; ++i) {
        const int r = i / full, c = i % full;
        QByteArray value;
        if (r == 0 || c == 0 || r == full - 1 || c == full - 1) {
            value = "#";
        } else if (r - 1 < rows.size() && c - 1 < rows[r - 1].size() && rows[r - 1][c - 1] != u'.') {
            value = Cp1251(rows[r - 1].mid(c - 1, 1).toUtf8().constData());
        }
        keys += "SYMBOL" + QByteArray::number(i) + "=" + value + "\r\n";
    }
    return keys;
}

void ChooseBoardSize(TMainForm& form, const QString& size)
{
    const int index = form.BoardSize->findText(size);
    QVERIFY2(index >= 0, qPrintable(size));
    form.BoardSize->setCurrentIndex(index);
}

void AddExclusion(TMainForm& form, const QString& word)
{
    form.ExcludeEdit->setFocus();
    TypeText(word);
    PressKey(Qt::Key_Return);
}

void StartProgram(KrovenaFixture& program)
{
    program.CreateWindows();
    program.Form().ShowBestMove->setChecked(false);
}

void ClickSearch(TMainForm& form)
{
    QTest::mouseClick(form.Search, Qt::LeftButton);
}

}   // namespace

class SnapshotTest : public QObject {
    Q_OBJECT

private slots:
    void searchWritesWorkedExampleByteForByte();
    void killedProgramRestartsWithBoardAndExclusions();
    void largerBoardKeysStayAndSmallerBoardIsRestored();
    void foreignFilesGiveABoardInsideItsCells_data();
    void foreignFilesGiveABoardInsideItsCells();
    void exclusionBlanksAcrossARestart();
    void longExclusionListComesBackWhole();
    void unwritableFileLetsEverySearchRunWithoutMessage();
    void normalCloseDeletesTheFile();
    void closeKeepsALinkedFileALink();
};

// A 3 x 3 board with КОТ in its middle row and the exclusions КОТ, ТОК: 28 keys in write order.
void SnapshotTest::searchWritesWorkedExampleByteForByte()
{
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", "зверь"}});
    StartProgram(program);
    TMainForm& form = program.Form();
    ChooseBoardSize(form, "3 x 3");
    program.SetBoard({"...", "КОТ", "..."});
    AddExclusion(form, "кот");
    AddExclusion(form, "ток");
    QVERIFY(!QFileInfo::exists(program.PathOf("snapshot.data")));

    ClickSearch(form);

    const QByteArray expected = Cp1251(
        "[LAST]\r\n"
        "BOARD_SIZE=3\r\n"
        "FULL_BOARD_SIZE=5\r\n"
        "EXCLUDE_WORDS=КОТ ТОК\r\n"
        "SYMBOL0=#\r\nSYMBOL1=#\r\nSYMBOL2=#\r\nSYMBOL3=#\r\nSYMBOL4=#\r\n"
        "SYMBOL5=#\r\nSYMBOL6=\r\nSYMBOL7=\r\nSYMBOL8=\r\nSYMBOL9=#\r\n"
        "SYMBOL10=#\r\nSYMBOL11=К\r\nSYMBOL12=О\r\nSYMBOL13=Т\r\nSYMBOL14=#\r\n"
        "SYMBOL15=#\r\nSYMBOL16=\r\nSYMBOL17=\r\nSYMBOL18=\r\nSYMBOL19=#\r\n"
        "SYMBOL20=#\r\nSYMBOL21=#\r\nSYMBOL22=#\r\nSYMBOL23=#\r\nSYMBOL24=#\r\n");
    QCOMPARE(ReadFile(program.PathOf("snapshot.data")), expected);

    // A second search writes the same keys again in place, with the board as it is then.
    program.Cell(1, 1)->setText(QStringLiteral("Д"));
    ClickSearch(form);
    QByteArray changed = expected;
    changed.replace(Cp1251("SYMBOL6=\r\n"), Cp1251("SYMBOL6=Д\r\n"));
    QCOMPARE(ReadFile(program.PathOf("snapshot.data")), changed);
}

void SnapshotTest::killedProgramRestartsWithBoardAndExclusions()
{
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", "зверь"}, {"ТОК", "ток"}, {"КОЛ", "кол"}});
    StartProgram(program);
    ChooseBoardSize(program.Form(), "10 x 10");
    const QSize windowFor10 = program.Form().size();
    program.SetBoard({"КО........", ".О........", "..Т.......", "", "", "", "", "", "", ".........Я"});
    AddExclusion(program.Form(), "кот");
    AddExclusion(program.Form(), "ток");
    ClickSearch(program.Form());
    program.Cell(5, 5)->setText(QStringLiteral("Ж"));   // typed after the search: not in the file
    AddExclusion(program.Form(), "дом");

    StartProgram(program);   // the old windows go without a close: the file stays
    const TMainForm& form = program.Form();
    QCOMPARE(form.CurrentBoardSize, 10);
    QCOMPARE(form.FullBoardSize, 12);
    QCOMPARE(form.HelperCells.size(), size_t{144});
    QCOMPARE(form.size(), windowFor10);   // the window takes the restored board's size
    QCOMPARE(InnerRows(program), (QStringList{"КО........", ".О........", "..Т.......", "..........",
                                              "..........", "..........", "..........", "..........",
                                              "..........", ".........Я"}));
    QCOMPARE(BorderTexts(program), QStringList(44, QStringLiteral("#")));
    QCOMPARE(Items(form.ExcludeList), (QStringList{"КОТ", "ТОК"}));
    QVERIFY(QFileInfo::exists(program.PathOf("snapshot.data")));   // reading does not delete it

    // The restored board and exclusions are what the search works on.
    ClickSearch(program.Form());
    QCOMPARE(Items(form.FindList), (QStringList{"КОЛ", ""}));

    // The size box keeps its designed text; choosing a size, the restored one included,
    // builds an empty board.
    QCOMPARE(form.BoardSize->currentText(), QStringLiteral("5x5"));
    ChooseBoardSize(program.Form(), "10 x 10");
    QCOMPARE(InnerRows(program), QStringList(10, QString(10, u'.')));
}

// After a search on 10 x 10 and one on 5 x 5 the file still holds the 144 cell keys of the
// larger board; the restart reads the first 49 alone.
void SnapshotTest::largerBoardKeysStayAndSmallerBoardIsRestored()
{
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", "зверь"}});
    StartProgram(program);
    ChooseBoardSize(program.Form(), "10 x 10");
    program.SetBoard({"", "", "", "", "", "", "", "", "", ".........Я"});
    ClickSearch(program.Form());
    ChooseBoardSize(program.Form(), "5 x 5");
    program.SetBoard({"", "", "..Ш"});
    ClickSearch(program.Form());

    const QByteArray file = ReadFile(program.PathOf("snapshot.data"));
    QVERIFY(file.startsWith("[LAST]\r\nBOARD_SIZE=5\r\nFULL_BOARD_SIZE=7\r\nEXCLUDE_WORDS=\r\n"));
    QVERIFY(file.contains("\r\nSYMBOL143=#\r\n"));
    QVERIFY(!file.contains("SYMBOL144"));
    QVERIFY(file.contains(Cp1251("\r\nSYMBOL130=Я\r\n")));   // row 10, column 10 of the old board
    QCOMPARE(file.count("\r\n"), 1 + 3 + 144);

    StartProgram(program);
    QCOMPARE(program.Form().CurrentBoardSize, 5);
    QCOMPARE(program.Form().FullBoardSize, 7);
    QCOMPARE(InnerRows(program), (QStringList{".....", ".....", "..Ш..", ".....", "....."}));
    QCOMPARE(BorderTexts(program), QStringList(24, QStringLiteral("#")));
}

void SnapshotTest::foreignFilesGiveABoardInsideItsCells_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("boardSize");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("border");   // the text of every border cell
    QTest::addColumn<QStringList>("exclusions");

    const QStringList empty5(5, QStringLiteral("....."));
    QTest::newRow("no section") << QByteArray("[OTHER]\nBOARD_SIZE=3\n") << 5 << empty5 << QString()
                                << QStringList{};
    QTest::newRow("empty file") << QByteArray() << 5 << empty5 << QString() << QStringList{};

    // A size the board refuses: its cells cannot be placed either, and the board is the default
    // empty one; the exclusions still come back.
    const struct {
        const char* name;
        QByteArray size;
        int storedSize;   // the size the stored cells were written for
    } refused[] = {{"size 20", "20", 20}, {"size 8 and a blank", "8 ", 8}, {"size 17", "17", 17},
                   {"size 0", "0", 1}, {"negative size", "-3", 3}, {"size not a number", Cp1251("три"), 3},
                   {"size empty", "", 5}};
    for (const auto& size : refused) {
        const QByteArray file = "[LAST]\r\nBOARD_SIZE=" + size.size + "\r\nFULL_BOARD_SIZE=" +
                                QByteArray::number(size.storedSize + 2) + "\r\nEXCLUDE_WORDS=" + Cp1251("ДОМ") +
                                "\r\n" + StoredCells(size.storedSize, {"..КОТ", "Я"});
        QTest::newRow(size.name) << file << 5 << empty5 << QStringLiteral("#") << QStringList{"ДОМ"};
    }

    // A file without the size: the default size, and the cells are read for it.
    QTest::newRow("size missing") << "[LAST]\r\n" + StoredCells(5, {"", "КОТ"}) << 5
                                  << QStringList{".....", "КОТ..", ".....", ".....", "....."}
                                  << QStringLiteral("#") << QStringList{};

    // The full size always follows the inner size; what FULL_BOARD_SIZE says does not count.
    // An inner cell keeps the first character of its value, and a blank one stays empty.
    QByteArray wrongFull("[LAST]\nBOARD_SIZE=3\nFULL_BOARD_SIZE=9\nEXCLUDE_WORDS=  " + Cp1251("ДОМ   КОТ  ") +
                         "\n");
    for (int i = 0; i < 25; ++i) {
        const QByteArray value = i == 6 ? Cp1251("КО") : i == 8 ? Cp1251("Т") : i == 18 ? Cp1251(" Ш") :
                                 (i % 5 == 0 || i % 5 == 4 || i < 5 || i >= 20) ? QByteArray("#") : QByteArray();
        wrongFull += "SYMBOL" + QByteArray::number(i) + "=" + value + "\n";
    }
    QTest::newRow("full size wrong") << wrongFull << 3 << QStringList{"К.Т", "...", "..."} << QStringLiteral("#")
                                     << QStringList{"ДОМ", "", "", "КОТ"};

    // A hand-edited file: a tab or another control character parts words as a blank does, and
    // no item keeps one.
    QByteArray controls("[LAST]\nBOARD_SIZE=1\nEXCLUDE_WORDS=" + Cp1251("КОТ\tДОМ\x01") + " " + Cp1251("\x1fСАД") + "\n");
    QTest::newRow("control characters in exclusions") << controls << 1 << QStringList{"."} << QString()
                                                      << QStringList{"КОТ", "ДОМ", "САД"};

    // Any border value but "#" or nothing is taken as "#".
    QByteArray strangeBorder("[LAST]\nBOARD_SIZE=1\n");
    strangeBorder += Cp1251("SYMBOL0=Ж\nSYMBOL1=##\nSYMBOL2=*\nSYMBOL3= \nSYMBOL4=Я\nSYMBOL5=x\n");
    strangeBorder += "SYMBOL6=#\nSYMBOL7=#\nSYMBOL8=#\n";
    QTest::newRow("strange border") << strangeBorder << 1 << QStringList{"Я"} << QStringLiteral("#")
                                    << QStringList{};

    // A cell shows capitals whatever the file holds, as it does for typed letters.
    QByteArray smallLetter("[LAST]\nBOARD_SIZE=1\n");
    smallLetter += Cp1251("SYMBOL4=ж\n");
    QTest::newRow("small letter") << smallLetter << 1 << QStringList{"Ж"} << QString() << QStringList{};
}

void SnapshotTest::foreignFilesGiveABoardInsideItsCells()
{
    QFETCH(QByteArray, file);
    QFETCH(int, boardSize);
    QFETCH(QStringList, rows);
    QFETCH(QString, border);
    QFETCH(QStringList, exclusions);

    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", "зверь"}});
    program.WriteTextFile("snapshot.data", file);
    StartProgram(program);
    const TMainForm& form = program.Form();

    QCOMPARE(form.CurrentBoardSize, boardSize);
    QCOMPARE(form.FullBoardSize, boardSize + 2);
    QCOMPARE(form.HelperCells.size(), size_t((boardSize + 2) * (boardSize + 2)));
    QCOMPARE(InnerRows(program), rows);
    QCOMPARE(BorderTexts(program), QStringList(4 * (boardSize + 1), border));
    QCOMPARE(Items(form.ExcludeList), exclusions);

    // The search and the highlight of its moves reach every cell by row and column.
    ClickSearch(program.Form());
    if (form.FindList->count() > 0) ClickRow(form.FindList, 0);
}

// Items with inner blanks come back split at the blanks; the list read back is written as the
// same value again.
void SnapshotTest::exclusionBlanksAcrossARestart()
{
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", "зверь"}});
    StartProgram(program);
    AddExclusion(program.Form(), "кот");
    AddExclusion(program.Form(), "дом и сад");
    AddExclusion(program.Form(), "а  б");
    ClickSearch(program.Form());
    const QByteArray written = ReadFile(program.PathOf("snapshot.data"));
    QVERIFY(written.contains(Cp1251("\r\nEXCLUDE_WORDS=КОТ ДОМ И САД А  Б\r\n")));

    StartProgram(program);
    QCOMPARE(Items(program.Form().ExcludeList), (QStringList{"КОТ", "ДОМ", "И", "САД", "А", "", "Б"}));
    ClickSearch(program.Form());
    QCOMPARE(ReadFile(program.PathOf("snapshot.data")), written);

    // An empty list is an empty value and comes back empty.
    QTest::mouseClick(program.Form().ClearExclude, Qt::LeftButton);
    ClickSearch(program.Form());
    QVERIFY(ReadFile(program.PathOf("snapshot.data")).contains("\r\nEXCLUDE_WORDS=\r\n"));
    StartProgram(program);
    QCOMPARE(program.Form().ExcludeList->count(), 0);
}

// 602 words, 3,609 characters in the file: every one comes back, the last included, and the
// search does not offer it.
void SnapshotTest::longExclusionListComesBackWhole()
{
    const QString letters = QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЫЭЮЯ");
    QStringList words;
    for (int i = 0; i < 600; ++i) {
        words.append(QStringLiteral("В") + letters[i / 29 % 29] + letters[i % 29] + QStringLiteral("НА"));
    }
    words.append(QStringLiteral("ВЕНА"));
    words.append(QStringLiteral("ЕЛКА"));

    KrovenaFixture program;
    program.WriteDictionary({{"ЕЛКА", "дерево"}});
    StartProgram(program);
    program.SetBoard({"ЕЛК"});
    PasteText(program.Form().ExcludeEdit, words.join(u'\n'));
    PressKey(Qt::Key_Return);
    QCOMPARE(program.Form().ExcludeList->count(), 602);
    ClickSearch(program.Form());
    QCOMPARE(program.Form().FindList->count(), 0);
    const QByteArray file = ReadFile(program.PathOf("snapshot.data"));
    QVERIFY(file.contains("\r\nEXCLUDE_WORDS=" + Cp1251(words.join(u' ').toUtf8().constData()) + "\r\n"));
    QCOMPARE(words.join(u' ').size(), 3609);

    StartProgram(program);
    QCOMPARE(Items(program.Form().ExcludeList), words);
    ClickSearch(program.Form());
    QCOMPARE(program.Form().FindList->count(), 0);
}

// A folder entry named "snapshot.data" stands in for a read-only folder: no one can write the
// file there, not even a test run by root, for whom the file's mode bits do not count.
void SnapshotTest::unwritableFileLetsEverySearchRunWithoutMessage()
{
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", "зверь"}});
    QVERIFY(QDir(program.Dir()).mkdir("snapshot.data"));
    StartProgram(program);
    TMainForm& form = program.Form();
    QCOMPARE(form.CurrentBoardSize, 5);   // not a file: nothing to restore
    program.SetBoard({"КО"});

    MessageBoxCloser boxes;
    QVERIFY(!form.SaveSnapshot());
    ClickSearch(form);
    QCOMPARE(Items(form.FindList), (QStringList{"КОТ", "КОТ", ""}));   // two paths
    ClickSearch(form);
    QCOMPARE(Items(form.FindList), (QStringList{"КОТ", "КОТ", ""}));
    QTest::qWait(60);
    QVERIFY(!boxes.Seen());
    QVERIFY(QFileInfo(program.PathOf("snapshot.data")).isDir());
    QCOMPARE(QDir(program.Dir()).entryList(QDir::Files | QDir::Hidden).size(), 1);   // dict.txt alone
}

void SnapshotTest::normalCloseDeletesTheFile()
{
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", "зверь"}});
    StartProgram(program);
    ClickSearch(program.Form());
    QVERIFY(QFileInfo::exists(program.PathOf("snapshot.data")));
    QVERIFY(program.Form().close());
    QVERIFY(!QFileInfo::exists(program.PathOf("snapshot.data")));

    // A file left by an earlier run goes at the first close, also without a search.
    program.WriteTextFile("snapshot.data", "[LAST]\nBOARD_SIZE=4\n");
    StartProgram(program);
    QCOMPARE(program.Form().CurrentBoardSize, 4);
    QVERIFY(program.Form().close());
    QVERIFY(!QFileInfo::exists(program.PathOf("snapshot.data")));
    QVERIFY(!DeleteSnapshot());
}

// The user's redirection of the state file survives a close: the file at the link's end goes, the
// link stays, and the next search writes there again.
void SnapshotTest::closeKeepsALinkedFileALink()
{
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", "зверь"}});
    QVERIFY(QDir(program.Dir()).mkdir("state"));
    QVERIFY(QFile::link("state/saved.ini", program.PathOf("snapshot.data")));
    const QString target = program.PathOf("state/saved.ini");
    StartProgram(program);
    ClickSearch(program.Form());
    QVERIFY(QFileInfo(target).isFile());
    QVERIFY(program.Form().close());

    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(QFileInfo(program.PathOf("snapshot.data")).isSymLink());
    StartProgram(program);
    ClickSearch(program.Form());
    QVERIFY(QFileInfo(target).isFile());
    QVERIFY(QFileInfo(program.PathOf("snapshot.data")).isSymLink());
}

QTEST_MAIN(SnapshotTest)
#include "test_snapshot.moc"
