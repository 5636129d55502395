// The dictionary editor on the real window: the prefix list as the user types, writing,
// removing, and saving the description map to the dictionary file without ever losing it.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>


#include "engine/dictionary_file.h"
#include "platform/cp1251.h"
#include "support/krovena_fixture.h"
#include "ui/application.h"
#include "ui/main_form.h"

namespace {

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->item(i)->text());
    return items;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The stored form of a plain text given in UTF-8.
QByteArray Stored(const char* plainUtf8)
{
    return QByteArray::fromStdString(EncodeBytes(Utf8ToCp1251(plainUtf8)));
}

std::string Cp(const char* utf8)
{
    return Utf8ToCp1251(utf8);
}

}   // namespace

class DictEditorTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        program_ = std::make_unique<KrovenaFixture>();
        program_->WriteDictionary({{"ДОМ", "жилище"}, {"КОТ", "домашний зверь"}, {"КОЛ", "заострённая палка"},
                                   {"КОТЁНОК", "детёныш кошки"}, {"КОЖА", "покров"}, {"кот", "строчными"},
                                   {"КОРА", "кора дерева"}});
        program_->CreateWindows();
        form_ = &program_->Form();
        form_->ShowBestMove->setChecked(false);
        form_->BodyPages->setCurrentWidget(form_->DictEdit);
        form_->DictWord->setFocus();
    }
    void cleanup()
    {
        program_.reset();
        form_ = nullptr;
    }

    void prefixListFollowsEveryKeystrokeInMapOrder();
    void doubleClickTakesTheWordAndListsItFirst();
    void writeAndRemoveReportTheirResult();
    void removedWordClickedInTheOldListShowsNothingAndAddsNothing();
    void wordThatTheFileCannotHoldIsRefused();
    void saveWritesTheStoredFormAndTheNextStartReadsItBack();
    void descriptionKeepsTheBytesItWasReadWith();
    void failedSaveSaysSoAndKeepsTheOldFile();
    void saveIsRefusedWhileTheLookAheadRuns();

private:
    void Write(const QString& word, const QString& description)
    {
        form_->DictWord->setText(word);
        form_->DictDescription->setPlainText(description);
        QTest::mouseClick(form_->WriteToDict, Qt::LeftButton);
    }
    void Remove(const QString& word)
    {
        form_->DictWord->setText(word);
        QTest::mouseClick(form_->RemoveFromDict, Qt::LeftButton);
    }
    QString Info() const { return form_->InfoByAction->text(); }

    std::unique_ptr<KrovenaFixture> program_;
    TMainForm* form_ = nullptr;
};

void DictEditorTest::prefixListFollowsEveryKeystrokeInMapOrder()
{
    TypeText("к");
    QCOMPARE(Items(form_->SearchWords), (QStringList{"КОЖА", "КОЛ", "КОРА", "КОТ", "КОТЁНОК"}));
    TypeText("о");
    QCOMPARE(Items(form_->SearchWords), (QStringList{"КОЖА", "КОЛ", "КОРА", "КОТ", "КОТЁНОК"}));
    TypeText("т");
    QCOMPARE(Items(form_->SearchWords), (QStringList{"КОТ", "КОТЁНОК"}));
    TypeText("ё");
    QCOMPARE(Items(form_->SearchWords), QStringList{"КОТЁНОК"});
    TypeText("x");
    QCOMPARE(form_->SearchWords->count(), 0);

    // Deleting the text again leaves the list of the last prefix in place.
    form_->DictWord->setText("кот");
    PressKey(Qt::Key_Backspace);
    QCOMPARE(Items(form_->SearchWords), (QStringList{"КОЖА", "КОЛ", "КОРА", "КОТ", "КОТЁНОК"}));
    form_->DictWord->setText("кот");
    form_->DictWord->selectAll();
    PressKey(Qt::Key_Backspace);
    QCOMPARE(form_->DictWord->text(), QString());
    QCOMPARE(Items(form_->SearchWords), (QStringList{"КОТ", "КОТЁНОК"}));
}

void DictEditorTest::doubleClickTakesTheWordAndListsItFirst()
{
    TypeText("ко");
    DoubleClickRow(form_->SearchWords, 3);
    QCOMPARE(form_->DictDescription->toPlainText(), QStringLiteral("домашний зверь"));
    QCOMPARE(form_->DictWord->text(), QStringLiteral("КОТ"));
    QCOMPARE(Items(form_->SearchWords), (QStringList{"КОТ", "КОТЁНОК"}));
    QVERIFY(form_->SearchWords->selectedItems().isEmpty());

    ClickRow(form_->SearchWords, 1);
    QCOMPARE(form_->DictDescription->toPlainText(), QStringLiteral("детёныш кошки"));
}

void DictEditorTest::writeAndRemoveReportTheirResult()
{
    QCOMPARE(Info(), QString());
    Write(" дом ", "жилое здание");
    QCOMPARE(Info(), QStringLiteral("Информация записана"));
    QCOMPARE(form_->Descriptions.at(Cp("ДОМ")), Cp("жилое здание"));

    Write("ёж", "");
    QCOMPARE(form_->Descriptions.at(Cp("ЁЖ")), std::string());
    QCOMPARE(form_->Descriptions.size(), size_t{8});

    Remove("Дом");
    QCOMPARE(Info(), QStringLiteral("Информация удалена"));
    QVERIFY(form_->Descriptions.count(Cp("ДОМ")) == 0);
    Remove("дом");
    QCOMPARE(Info(), QStringLiteral("Данного слова нет в словаре"));
    QCOMPARE(form_->Descriptions.size(), size_t{7});

    // A word in small letters in the file can be neither reached nor removed here.
    Remove("кот");
    QCOMPARE(form_->Descriptions.at(Cp("кот")), Cp("строчными"));
}

void DictEditorTest::removedWordClickedInTheOldListShowsNothingAndAddsNothing()
{
    TypeText("кол");
    QCOMPARE(Items(form_->SearchWords), QStringList{"КОЛ"});
    QTest::mouseClick(form_->RemoveFromDict, Qt::LeftButton);
    QCOMPARE(Items(form_->SearchWords), QStringList{"КОЛ"});
    form_->DictDescription->setPlainText("старое");
    ClickRow(form_->SearchWords, 0);
    QCOMPARE(form_->DictDescription->toPlainText(), QString());
    QVERIFY(form_->Descriptions.count(Cp("КОЛ")) == 0);
}

void DictEditorTest::wordThatTheFileCannotHoldIsRefused()
{
    // The message names what the word holds.
    const struct {
        QString word;
        QString refusal;
    } refused[] = {
        {"два слова", "Слово не должно содержать пробелов"},
        {"два\tслова", "Слово не должно содержать знаков табуляции"},
        {"два\nслова", "Слово не должно содержать переносов строк"},
        {"два\r\nслова", "Слово не должно содержать переносов строк"},
        {"два\rслова", "Слово не должно содержать переносов строк"},
        {QStringLiteral("два") + QChar(0x7F), "Слово не должно содержать управляющих символов"},
        {QStringLiteral("два") + QChar(0x98) + "слова", "Слово не должно содержать управляющих символов"},
        {"два\x01слова", "Слово не должно содержать управляющих символов"},
        {"раз два\tтри", "Слово не должно содержать пробелов и знаков табуляции"},
        {"раз два\tтри\nчетыре\x1bпять", "Слово не должно содержать пробелов, знаков табуляции, переносов строк и управляющих символов"},
    };
    for (const auto& [word, refusal] : refused) {
        Write(word, "описание");
        QCOMPARE(Info(), refusal);
    }
    Write("ω", "описание");   // no Windows-1251 code: nothing the file could hold
    QCOMPARE(Info(), QStringLiteral("Текст содержит знаки, которых нет в кодировке Windows-1251"));
    Write("сом", "описание ω");
    QCOMPARE(Info(), QStringLiteral("Текст содержит знаки, которых нет в кодировке Windows-1251"));
    QCOMPARE(form_->Descriptions.size(), size_t{7});

    // A line copied with its line break is one word: the break at the end goes with the blanks.
    Write("сом\r\n", "рыба");
    QCOMPARE(Info(), QStringLiteral("Информация записана"));
    QCOMPARE(form_->Descriptions.at(Cp("СОМ")), Cp("рыба"));
}

// The map is written in its order, one "word<TAB>description" line per entry, joined by CR LF;
// a description typed over several lines is one entry with blanks for its line breaks.
void DictEditorTest::saveWritesTheStoredFormAndTheNextStartReadsItBack()
{
    Write("дом", "жилище\nиз\r\nбрёвен");
    Write("як", "бык");
    Remove("кол");
    QTest::mouseClick(form_->SaveDictionary, Qt::LeftButton);
    QCOMPARE(Info(), QStringLiteral("Информация сохранена"));

    const QByteArray expected = Stored("ДОМ\tжилище из брёвен\r\n"
                                       "КОЖА\tпокров\r\n"
                                       "КОРА\tкора дерева\r\n"
                                       "КОТ\tдомашний зверь\r\n"
                                       "КОТЁНОК\tдетёныш кошки\r\n"
                                       "ЯК\tбык\r\n"
                                       "кот\tстрочными");
    QCOMPARE(ReadFile(program_->PathOf("dict.txt")), expected);

    const DescriptionMap saved = form_->Descriptions;
    program_->CreateWindows();
    form_ = &program_->Form();
    QVERIFY(form_->Descriptions == saved);
    QCOMPARE(ReadFile(program_->PathOf("dict.txt")), expected);
}

// Only a line break typed into the memo changes a description (into one blank): a no-break
// space and a carriage return of its own (which the file reads back as a character of the line)
// stay, shown in the memo as they are and as the sign "␍".
void DictEditorTest::descriptionKeepsTheBytesItWasReadWith()
{
    program_->WriteDictionary({{"ДОМ", "жилище\u00A0из брёвен"}, {"КОТ", "зверь\rдомашний\r"}, {"ЯК", "бык"}});
    program_->CreateWindows();
    form_ = &program_->Form();
    form_->BodyPages->setCurrentWidget(form_->DictEdit);
    const DescriptionMap read = form_->Descriptions;
    QCOMPARE(read.at(Cp("КОТ")), Cp("зверь\rдомашний\r"));

    for (const char* word : {"ДОМ", "КОТ"}) {
        form_->DictWord->setText(word);
        ClickRow(form_->SearchWords, 0);
        QTest::mouseClick(form_->WriteToDict, Qt::LeftButton);
    }
    QVERIFY(form_->Descriptions == read);
    QCOMPARE(form_->DictDescription->toPlainText(), QStringLiteral("зверь␍домашний␍"));

    form_->DictDescription->setFocus();
    form_->DictDescription->moveCursor(QTextCursor::End);
    PressKey(Qt::Key_Return);
    TypeText("кот");
    QTest::mouseClick(form_->WriteToDict, Qt::LeftButton);
    QCOMPARE(form_->Descriptions.at(Cp("КОТ")), Cp("зверь\rдомашний\r кот"));

    QTest::mouseClick(form_->SaveDictionary, Qt::LeftButton);
    const DescriptionMap saved = form_->Descriptions;
    program_->CreateWindows();
    QVERIFY(program_->Form().Descriptions == saved);
}

void DictEditorTest::failedSaveSaysSoAndKeepsTheOldFile()
{
    const QByteArray before = ReadFile(program_->PathOf("dict.txt"));
    Write("як", "бык");
    {
        NoFileGrowth fullDisk;
        QTest::mouseClick(form_->SaveDictionary, Qt::LeftButton);
    }
    QCOMPARE(Info(), QStringLiteral("Не удалось сохранить словарь"));
    QCOMPARE(ReadFile(program_->PathOf("dict.txt")), before);

    // A file that no one may write is left alone, also by root.
    QVERIFY(QFile::setPermissions(program_->PathOf("dict.txt"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    Write("ёж", "зверь");
    QTest::mouseClick(form_->SaveDictionary, Qt::LeftButton);
    QCOMPARE(Info(), QStringLiteral("Не удалось сохранить словарь"));
    QCOMPARE(ReadFile(program_->PathOf("dict.txt")), before);

    // Once the file can be written again, the same save goes through.
    QFile::setPermissions(program_->PathOf("dict.txt"), QFile::ReadOwner | QFile::WriteOwner);
    QTest::mouseClick(form_->SaveDictionary, Qt::LeftButton);
    QCOMPARE(Info(), QStringLiteral("Информация сохранена"));
    QVERIFY(ReadFile(program_->PathOf("dict.txt")) != before);
}

// The look-ahead lets queued events through while it works; a save that reaches the handler
// then is refused, and showing the tab does not enable the button.
void DictEditorTest::saveIsRefusedWhileTheLookAheadRuns()
{
    const QByteArray before = ReadFile(program_->PathOf("dict.txt"));
    Write("як", "бык");
    form_->BodyPages->setCurrentWidget(form_->HelpTab);
    program_->SetBoard({"КО"});
    form_->ShowBestMove->setChecked(true);

    bool ranDuringLookAhead = false;
    bool buttonEnabled = true;
    QTimer::singleShot(0, form_, [&] {
        ranDuringLookAhead = form_->LookAheadRunning();
        form_->BodyPages->setCurrentWidget(form_->DictEdit);
        buttonEnabled = form_->SaveDictionary->isEnabled();
        form_->SaveDictionaryClick(form_->SaveDictionary);
    });
    QTest::mouseClick(form_->Search, Qt::LeftButton);

    QVERIFY(ranDuringLookAhead);
    QVERIFY(!buttonEnabled);
    QCOMPARE(Info(), QStringLiteral("Информация записана"));
    QCOMPARE(ReadFile(program_->PathOf("dict.txt")), before);
    QVERIFY(form_->SaveDictionary->isEnabled());
}

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    DictEditorTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_dict_editor.moc"
