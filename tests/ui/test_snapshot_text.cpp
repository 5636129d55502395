// The text routines that carry the exclusion list through the state file's one-line value.
#include <QtTest>

#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "ui/snapshot_text.h"

namespace {

// Copies each byte string into a QByteArray unchanged, so CP1251 bytes stay as they are and
// QCOMPARE can match results against the tables' QByteArrayList columns.
QByteArrayList ToList(const std::vector<std::string>& items) {
    QByteArrayList list;
    for (const std::string& item : items) list.append(QByteArray::fromStdString(item));
    return list;
}

// Turns a table's QByteArrayList into the std::vector<std::string> that ListToSpaces takes, byte
// for byte.
std::vector<std::string> FromList(const QByteArrayList& list) {
    std::vector<std::string> items;
    for (const QByteArray& item : list) items.push_back(item.toStdString());
    return items;
}

// What the exclusion list holds after its value has been read back at start-up.
std::vector<std::string> RestoredItems(const std::string& value) {
    // Runs the two start-up steps in this order, SpacesToLines first and then LinesToItems, so
    // restoredItems and listRoundTrip check their combined result rather than each step alone.
    return LinesToItems(SpacesToLines(value));
}

}  // namespace

// Each slot checks one routine from snapshot_text.h against fixed inputs; the *_data slots feed
// table rows to the slot of the same name.
class SnapshotTextTest : public QObject {
    Q_OBJECT

private slots:
    // The rows fix the edge rule: an empty first piece and an empty last piece are dropped, and
    // inner empties stay. For example, "  " splits into "", "", "" and keeps only the middle "",
    // while " " splits into "", "" and leaves nothing.
    void splitString_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("separator");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::newRow("empty text") << QByteArray("") << QByteArray(" ") << false << QByteArrayList{};
        QTest::newRow("no separator") << QByteArray("AB") << QByteArray(" ") << false << QByteArrayList{"AB"};
        QTest::newRow("one blank") << QByteArray(" ") << QByteArray(" ") << false << QByteArrayList{};
        QTest::newRow("two blanks") << QByteArray("  ") << QByteArray(" ") << false << QByteArrayList{""};
        QTest::newRow("leading blank") << QByteArray(" A") << QByteArray(" ") << false << QByteArrayList{"A"};
        QTest::newRow("trailing blank") << QByteArray("A ") << QByteArray(" ") << false << QByteArrayList{"A"};
        QTest::newRow("two trailing") << QByteArray("A  ") << QByteArray(" ") << false << QByteArrayList{"A", ""};
        QTest::newRow("inner run") << QByteArray("A  B C") << QByteArray(" ") << false
                                   << QByteArrayList{"A", "", "B", "C"};
        QTest::newRow("pair separator") << QByteArray("xabyab") << QByteArray("ab") << false
                                        << QByteArrayList{"x", "y"};
        QTest::newRow("pair halves do not split") << QByteArray("xbaya") << QByteArray("ab") << false
                                                  << QByteArrayList{"xbaya"};
        // The match at 0 consumes "aa", so the next search starts at the third "a" and finds none;
        // the pieces "" and "a" lose the empty first one.
        QTest::newRow("no overlap") << QByteArray("aaa") << QByteArray("aa") << false << QByteArrayList{"a"};
        // Trimming happens after the edge rule: the last piece "  " is not empty when checked, so
        // it stays and is then trimmed to "".
        QTest::newRow("trimmed pieces") << QByteArray("a ,\tb ,  ") << QByteArray(",") << true
                                        << QByteArrayList{"a", "b", ""};
        QTest::newRow("untrimmed pieces") << QByteArray("a , b") << QByteArray(",") << false
                                          << QByteArrayList{"a ", " b"};
    }
    void splitString() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, separator);
        QFETCH(bool, trim);
        QFETCH(QByteArrayList, pieces);
        QCOMPARE(ToList(SplitString(text.toStdString(), separator.toStdString(), trim)), pieces);
    }

    // Blanks go from both ends only, so the inner blank of "A B" survives, and input that is all
    // blanks or empty gives an empty string.
    void trimString() {
        QCOMPARE(TrimString(" \t\r\nA B\n\r\t "), std::string("A B"));
        QCOMPARE(TrimString(" \t\r\n"), std::string());
        QCOMPARE(TrimString(""), std::string());
        QCOMPARE(TrimString("\vA\v"), std::string("\vA\v"));   // only the four blank characters go
    }

    // Items are joined with one blank each, except that an empty first item adds no leading blank
    // ("" and "A" give "A"). An empty middle item gives a double blank, and an empty last item
    // gives a trailing blank.
    void listToSpaces_data() {
        QTest::addColumn<QByteArrayList>("items");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("empty list") << QByteArrayList{} << QByteArray("");
        QTest::newRow("two words") << QByteArrayList{"KOT", "TOK"} << QByteArray("KOT TOK");
        QTest::newRow("empty first item") << QByteArrayList{"", "A"} << QByteArray("A");
        QTest::newRow("empty middle item") << QByteArrayList{"A", "", "B"} << QByteArray("A  B");
        QTest::newRow("empty last item") << QByteArrayList{"A", ""} << QByteArray("A ");
        QTest::newRow("inner blank") << QByteArrayList{"A B"} << QByteArray("A B");
    }
    void listToSpaces() {
        QFETCH(QByteArrayList, items);
        QFETCH(QByteArray, value);
        QCOMPARE(QByteArray::fromStdString(ListToSpaces(FromList(items))), value);
    }

    // Leading blanks vanish, and trailing blanks only make empty items from the third one on: "A
    // " gives just A, "A   " gives A and "", and "A    " gives A, "" and "".
    void restoredItems_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArrayList>("items");
        QTest::newRow("empty") << QByteArray("") << QByteArrayList{};
        QTest::newRow("blanks only") << QByteArray("   ") << QByteArrayList{};
        QTest::newRow("two words") << QByteArray("KOT TOK") << QByteArrayList{"KOT", "TOK"};
        QTest::newRow("run of three") << QByteArray("A   B") << QByteArrayList{"A", "", "", "B"};
        QTest::newRow("leading blanks") << QByteArray("  A") << QByteArrayList{"A"};
        QTest::newRow("one at the end") << QByteArray("A ") << QByteArrayList{"A"};
        QTest::newRow("two at the end") << QByteArray("A  ") << QByteArrayList{"A"};
        QTest::newRow("three at the end") << QByteArray("A   ") << QByteArrayList{"A", ""};
        QTest::newRow("four at the end") << QByteArray("A    ") << QByteArrayList{"A", "", ""};
    }
    void restoredItems() {
        QFETCH(QByteArray, value);
        QFETCH(QByteArrayList, items);
        QCOMPARE(ToList(RestoredItems(value.toStdString())), items);
    }

    // Both words go through as raw CP1251 bytes, so the round trip is exact for items without
    // blanks; "A B" comes back as two items.
    void listRoundTrip() {
        const std::string kot = Utf8ToCp1251("КОТ");
        const std::string tok = Utf8ToCp1251("ТОК");
        QCOMPARE(RestoredItems(ListToSpaces({kot, tok})), (std::vector<std::string>{kot, tok}));
        QCOMPARE(RestoredItems(ListToSpaces({})), std::vector<std::string>{});
        QCOMPARE(RestoredItems(ListToSpaces({"A B"})), (std::vector<std::string>{"A", "B"}));

        // An item with two inner blanks comes back as two items around an empty one, and that
        // list is written as the same value again: it no longer changes.
        const std::vector<std::string> once = RestoredItems(ListToSpaces({"A  B"}));
        QCOMPARE(once, (std::vector<std::string>{"A", "", "B"}));
        QCOMPARE(ListToSpaces(once), std::string("A  B"));
        QCOMPARE(RestoredItems(ListToSpaces(once)), once);
    }

    // Each of \n, \r\n and \r ends a line. A final line end adds no item, yet "\n" alone still
    // gives one empty item, while empty input gives none.
    void linesToItems() {
        QCOMPARE(LinesToItems("a\nb"), (std::vector<std::string>{"a", "b"}));
        QCOMPARE(LinesToItems("a\r\nb\rc\n"), (std::vector<std::string>{"a", "b", "c"}));
        QCOMPARE(LinesToItems("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
        QCOMPARE(LinesToItems("\n"), (std::vector<std::string>{""}));
        QCOMPARE(LinesToItems(""), std::vector<std::string>{});
    }
};

// Creates a QCoreApplication rather than a QApplication, since these routines need no window.
QTEST_GUILESS_MAIN(SnapshotTextTest)
#include "test_snapshot_text.moc"
