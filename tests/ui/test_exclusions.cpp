// The exclusion list on the real window: adding with Enter and the button, removing with the
// Delete key, emptying, descriptions, and what the search leaves out.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "platform/cp1251.h"
#include "support/krovena_fixture.h"
#include "ui/main_form.h"

namespace {

// Collects the rows' texts from top to bottom, so a QCOMPARE against a QStringList checks the
// order and any repeated items as well as the words.
QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->item(i)->text());
    return items;
}

void TypeIntoExcludeEdit(TMainForm& form, const QString& text)
{
    // TypeText takes no widget, so the focus decides where the keys land; focusing the exclusion
    // edit first keeps the text from going to whichever widget had it before.
    form.ExcludeEdit->setFocus();
    TypeText(text);
}

// Each word typed and added with Enter.
void AddWords(TMainForm& form, const QStringList& words)
{
    for (const QString& word : words) {
        TypeIntoExcludeEdit(form, word);
        PressKey(Qt::Key_Return);
    }
}

}   // namespace

// Each slot gets a fresh fixture and window from init(), and cleanup() drops them, so no exclusion
// list, selection or description carries over from one test to the next.
class ExclusionsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        program_ = std::make_unique<KrovenaFixture>();
        // The two dictionary words share the prefix КО, which the board tests use, and their
        // descriptions are what the click tests expect to see.
        program_->WriteDictionary({{"КОТ", "домашний зверь"}, {"КОЛ", "заострённая палка"}});
        program_->CreateWindows();
        form_ = &program_->Form();
        // With the look-ahead off, Search lists bare words; only
        // excludedWordIsNeverOfferedAndRepeatsCountOnce turns it back on.
        form_->ShowBestMove->setChecked(false);
    }
    void cleanup()
    {
        program_.reset();
        // form_ points into the window the fixture owns, so it is cleared together with the
        // fixture.
        form_ = nullptr;
    }

    void enterAndButtonAddTheTrimmedWordInUpperCase();
    void blankEntryAddsNothingAndKeepsTheBlanks();
    void textOutsideTheCodePageIsRefusedWithAMessage();
    void pastedLinesBecomeOneItemEach_data();
    void pastedLinesBecomeOneItemEach();
    void pastedWordsAreExcludedAndStayOneLineOfTheStateFile();
    void excludedWordIsNeverOfferedAndRepeatsCountOnce();
    void deleteRemovesOnlyTheSelectedItem();
    void gameTabListActsOnTheExclusionList();
    void clickShowsTheDescriptionWithoutAddingToTheMap();
    void clearEmptiesTheListAndKeepsTheDescription();

private:
    std::unique_ptr<KrovenaFixture> program_;
    TMainForm* form_ = nullptr;
};

void ExclusionsTest::enterAndButtonAddTheTrimmedWordInUpperCase()
{
    // The blanks on either side must go and the letters must come out in upper case: " дом " is
    // added as "ДОМ", and the edit is emptied for the next word.
    TypeIntoExcludeEdit(*form_, " дом ");
    PressKey(Qt::Key_Return);
    QCOMPARE(Items(form_->ExcludeList), QStringList{"ДОМ"});
    QCOMPARE(form_->ExcludeEdit->text(), QString());

    // Inner blanks stay and Latin letters are raised too, so the whole line becomes one item, "ЁЖ
    // И LATIN".
    TypeIntoExcludeEdit(*form_, "ёж и latin ");
    QTest::mouseClick(form_->AddExclude, Qt::LeftButton);
    QCOMPARE(Items(form_->ExcludeList), (QStringList{"ДОМ", "ЁЖ И LATIN"}));
    QCOMPARE(form_->ExcludeEdit->text(), QString());

    // No test against the list or the dictionary: the same word again is a second item.
    TypeIntoExcludeEdit(*form_, "дом");
    // Key_Enter, the keypad key, adds just as Key_Return does.
    PressKey(Qt::Key_Enter);
    QCOMPARE(Items(form_->ExcludeList), (QStringList{"ДОМ", "ЁЖ И LATIN", "ДОМ"}));
}

void ExclusionsTest::blankEntryAddsNothingAndKeepsTheBlanks()
{
    // A line of blanks trims to nothing, so neither Enter nor the button adds an item, and the
    // edit keeps the blanks as typed.
    TypeIntoExcludeEdit(*form_, "   ");
    PressKey(Qt::Key_Return);
    QTest::mouseClick(form_->AddExclude, Qt::LeftButton);
    QCOMPARE(form_->ExcludeList->count(), 0);
    QCOMPARE(form_->ExcludeEdit->text(), QStringLiteral("   "));
}

void ExclusionsTest::textOutsideTheCodePageIsRefusedWithAMessage()
{
    TypeIntoExcludeEdit(*form_, QStringLiteral("кот€ω"));   // € is in Windows-1251, ω is not
    // The closer is set up before the key press so that it is waiting when the refusal message
    // appears; QTRY_VERIFY then polls until it has seen the box.
    MessageBoxCloser box;
    PressKey(Qt::Key_Return);
    QTRY_VERIFY(box.Seen());
    QVERIFY(box.Text().contains(QStringLiteral("Windows-1251")));
    QCOMPARE(form_->ExcludeList->count(), 0);
    // The refused text stays in the edit unchanged.
    QCOMPARE(form_->ExcludeEdit->text(), QStringLiteral("кот€ω"));
}

void ExclusionsTest::pastedLinesBecomeOneItemEach_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("LF") << "кот\nкол" << QStringList{"КОТ", "КОЛ"};
    QTest::newRow("CR LF, blanks and empty lines") << " кот \r\n\r\n  кол\r\n" << QStringList{"КОТ", "КОЛ"};
    QTest::newRow("lone CR") << "кот\rкол" << QStringList{"КОТ", "КОЛ"};
    // A tab, \x01 and DEL split lines like a line break: "кот\tкол\x01дом\x7f" gives three items,
    // and nothing is left after the final DEL.
    QTest::newRow("tab and other controls") << "кот\tкол\x01дом\x7f" << QStringList{"КОТ", "КОЛ", "ДОМ"};
    QTest::newRow("inner blank stays in its line") << "кот кол\nдом" << QStringList{"КОТ КОЛ", "ДОМ"};
}

void ExclusionsTest::pastedLinesBecomeOneItemEach()
{
    QFETCH(QString, pasted);
    QFETCH(QStringList, items);
    // The edit holds the pasted text with its breaks intact, as the next line checks, so the
    // splitting into items happens only when Enter is pressed.
    PasteText(form_->ExcludeEdit, pasted);
    QCOMPARE(form_->ExcludeEdit->text(), pasted);
    PressKey(Qt::Key_Return);
    QCOMPARE(Items(form_->ExcludeList), items);
    QCOMPARE(form_->ExcludeEdit->text(), QString());
}

// Neither pasted word is offered, and the list goes into the state file as one line.
void ExclusionsTest::pastedWordsAreExcludedAndStayOneLineOfTheStateFile()
{
    program_->SetBoard({"КО"});
    // The third line looks like a state-file entry of its own; the file checks below show that it
    // stays inside the EXCLUDE_WORDS line.
    PasteText(form_->ExcludeEdit, QStringLiteral("кот\r\nкол\r\nSYMBOL8=Ж"));
    QTest::mouseClick(form_->AddExclude, Qt::LeftButton);
    QTest::mouseClick(form_->Search, Qt::LeftButton);
    QCOMPARE(form_->FindList->count(), 0);

    QFile state(program_->PathOf("snapshot.data"));
    QVERIFY(state.open(QIODevice::ReadOnly));
    const QByteArray written = state.readAll();
    QVERIFY(written.contains(QByteArray::fromStdString(Utf8ToCp1251("\r\nEXCLUDE_WORDS=КОТ КОЛ SYMBOL8=Ж\r\n"))));
    // This SYMBOL8 line is the board's own entry, which the excluded text must not imitate.
    QVERIFY(written.contains(QByteArray::fromStdString(Utf8ToCp1251("\r\nSYMBOL8=К\r\n"))));
    QCOMPARE(written.count("\r\n"), 1 + 3 + 7 * 7);   // the section, three sizes and lists, the cells
    // Every line feed must belong to a CR LF pair, so no bare LF from the paste reaches the file.
    QCOMPARE(written.count('\n'), written.count("\r\n"));
}

// The board holds К and О: КОТ and КОЛ can each be made along two paths.
void ExclusionsTest::excludedWordIsNeverOfferedAndRepeatsCountOnce()
{
    program_->SetBoard({"КО"});
    QTest::mouseClick(form_->Search, Qt::LeftButton);
    QStringList found = Items(form_->FindList);
    std::sort(found.begin(), found.end());   // equal lengths keep the walk's order
    // Each word appears twice because the board gives it two paths.
    QCOMPARE(found, (QStringList{"", "КОЛ", "КОЛ", "КОТ", "КОТ"}));

    // The repeated "кот" and the word "ничто", which the board cannot make, must not change what
    // remains: КОЛ is still offered along both of its paths.
    AddWords(*form_, {"кот", "кот", "ничто"});
    QTest::mouseClick(form_->Search, Qt::LeftButton);
    QCOMPARE(Items(form_->FindList), (QStringList{"КОЛ", "КОЛ", ""}));

    form_->ShowBestMove->setChecked(true);   // the look-ahead leaves it out as well
    QTest::mouseClick(form_->Search, Qt::LeftButton);
    // With the look-ahead on there are still three rows, and each КОЛ row has more text after the
    // word.
    QCOMPARE(form_->FindList->count(), 3);
    QVERIFY(form_->FindList->item(0)->text().startsWith(QStringLiteral("КОЛ ")));
    QVERIFY(form_->FindList->item(1)->text().startsWith(QStringLiteral("КОЛ ")));
}

void ExclusionsTest::deleteRemovesOnlyTheSelectedItem()
{
    AddWords(*form_, {"а", "б", "в"});
    form_->ExcludeList->setFocus();
    // Nothing is selected yet, so Delete removes nothing.
    PressKey(Qt::Key_Delete);
    QCOMPARE(Items(form_->ExcludeList), (QStringList{"А", "Б", "В"}));

    ClickRow(form_->ExcludeList, 1);
    QVERIFY(form_->ExcludeList->item(1)->isSelected());
    form_->ExcludeList->setFocus();
    PressKey(Qt::Key_Delete);
    QCOMPARE(Items(form_->ExcludeList), (QStringList{"А", "В"}));
    // After a removal no item is left selected, so the second Delete below is a no-op.
    QVERIFY(form_->ExcludeList->selectedItems().isEmpty());
    PressKey(Qt::Key_Delete);
    QCOMPARE(Items(form_->ExcludeList), (QStringList{"А", "В"}));

    // The last item: removing it must not hand the selection to the item before it and
    // remove that one too.
    AddWords(*form_, {"г"});
    ClickRow(form_->ExcludeList, 2);
    form_->ExcludeList->setFocus();
    PressKey(Qt::Key_Delete);
    QCOMPARE(Items(form_->ExcludeList), (QStringList{"А", "В"}));
    QVERIFY(form_->ExcludeList->selectedItems().isEmpty());
}

// The hidden game tab's list shares the handlers, which act on ExcludeList.
void ExclusionsTest::gameTabListActsOnTheExclusionList()
{
    AddWords(*form_, {"кот", "кол"});
    form_->FindUserList->addItem("ИГРОК");
    ClickRow(form_->ExcludeList, 1);
    form_->FindUserList->setFocus();
    // The focus is on FindUserList, yet the row selected in ExcludeList (КОЛ) is the one removed,
    // and the game list keeps its own item.
    PressKey(Qt::Key_Delete);
    QCOMPARE(Items(form_->ExcludeList), (QStringList{"КОТ"}));
    QCOMPARE(Items(form_->FindUserList), (QStringList{"ИГРОК"}));

    ClickRow(form_->ExcludeList, 0);
    form_->DescriptionText->clear();
    ClickRow(form_->FindUserList, 0);
    // The text shown is КОТ's description, the word selected in the exclusion list, not anything
    // for ИГРОК.
    QCOMPARE(form_->DescriptionText->toPlainText(), QStringLiteral("домашний зверь"));
}

void ExclusionsTest::clickShowsTheDescriptionWithoutAddingToTheMap()
{
    AddWords(*form_, {"кот", "ничто"});
    ClickRow(form_->ExcludeList, 0);
    QCOMPARE(form_->DescriptionText->toPlainText(), QStringLiteral("домашний зверь"));
    ClickRow(form_->ExcludeList, 1);
    // "ничто" has no dictionary entry, so the description is empty.
    QCOMPARE(form_->DescriptionText->toPlainText(), QString());
    // The map still holds only the two dictionary words, so looking up a missing word does not
    // insert it.
    QCOMPARE(form_->Descriptions.size(), size_t{2});
}

void ExclusionsTest::clearEmptiesTheListAndKeepsTheDescription()
{
    TypeIntoExcludeEdit(*form_, "кот");
    PressKey(Qt::Key_Return);
    ClickRow(form_->ExcludeList, 0);
    QTest::mouseClick(form_->ClearExclude, Qt::LeftButton);
    QCOMPARE(form_->ExcludeList->count(), 0);
    // Clearing the list leaves the description of the word that was selected on screen.
    QCOMPARE(form_->DescriptionText->toPlainText(), QStringLiteral("домашний зверь"));
}

QTEST_MAIN(ExclusionsTest)
#include "test_exclusions.moc"
