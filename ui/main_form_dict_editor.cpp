// The dictionary tab: the description map's editor and the dictionary file's writer. The editor
// changes only the map; the letter tree that the search walks is built from the saved file at
// the next start.
#include "ui/main_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

#include "platform/control_chars.h"
#include "ui/memo_description.h"
#include "ui/qt_text.h"
#include "ui/typed_word.h"

namespace {

const char* const InfoWrittenText = "Информация записана";
const char* const InfoRemovedText = "Информация удалена";
const char* const WordNotInDictText = "Данного слова нет в словаре";
const char* const InfoSavedText = "Информация сохранена";
const char* const SaveFailedText = "Не удалось сохранить словарь";
const char* const NotCp1251Text = "Текст содержит знаки, которых нет в кодировке Windows-1251";

// The dictionary file holds one entry per line and splits it at the first blank or tab, so a
// word with a blank, a tab, a line break or another control character inside would not come
// back as itself. The message names each kind that the word holds, in this order.
QString RefusedCharactersText(const std::string& word)
{
    const struct {
        bool (*holds)(char);
        const char* name;   // in the genitive plural, after "содержать"
    } kinds[] = {
        {[](char c) { return c == ' '; }, "пробелов"},
        {[](char c) { return c == '\t'; }, "знаков табуляции"},
        {[](char c) { return c == '\r' || c == '\n'; }, "переносов строк"},
        {[](char c) { return IsControlChar(c) && c != '\t' && c != '\r' && c != '\n'; }, "управляющих символов"},
    };
    QStringList held;
    for (const auto& kind : kinds) {
        if (std::any_of(word.begin(), word.end(), kind.holds)) held << QString::fromUtf8(kind.name);
    }
    if (held.isEmpty()) return {};
    const QString last = held.takeLast();
    const QString named = held.isEmpty() ? last : held.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last;
    return QStringLiteral("Слово не должно содержать ") + named;
}

void ShowInfo(QLabel* label, const char* text)
{
    label->setText(QString::fromUtf8(text));
}

}   // namespace

// Lists the words of the map that start with the typed prefix, in map order. The prefix's
// words stand together in the ordered map, from its lower bound on, so nothing else is visited.
void TMainForm::DictWordChange(QObject* /*Sender*/)
{
    std::string prefix;
    const bool fits = TypedWordKey(DictWord->text(), prefix);
    if (fits && prefix.empty()) return;

    QStringList words;
    if (fits) {
        for (auto entry = Descriptions.lower_bound(prefix);
             entry != Descriptions.end() && entry->first.compare(0, prefix.size(), prefix) == 0; ++entry) {
            words.append(Cp1251ToQString(entry->first));
        }
    }
    SearchWords->setUpdatesEnabled(false);
    SearchWords->clear();
    SearchWords->addItems(words);
    SearchWords->setUpdatesEnabled(true);
}

void TMainForm::DictWordClick(QObject* Sender)
{
    DictWordChange(Sender);
}

void TMainForm::DictWordKeyUp(QObject* Sender, VirtualKey& /*Key*/, Qt::KeyboardModifiers /*Shift*/)
{
    DictWordChange(Sender);
}

void TMainForm::SearchWordsClick(QObject* /*Sender*/)
{
    const QListWidgetItem* selected = SearchWords->currentItem();
    if (selected == nullptr) return;
    DictDescription->setPlainText(MemoTextOfDescription(DescriptionForWord(Descriptions, selected->text())));
}

// Shows the description and takes the word into the box; a changed box lists the words that
// start with it, the word itself first.
void TMainForm::SearchWordsDblClick(QObject* Sender)
{
    const QListWidgetItem* selected = SearchWords->currentItem();
    if (selected == nullptr) return;
    const QString word = selected->text();
    SearchWordsClick(Sender);
    if (DictWord->text() != word) DictWord->setText(word);
}

void TMainForm::WriteToDictClick(QObject* /*Sender*/)
{
    std::string word;
    const QString description = DescriptionOfMemo(*DictDescription);
    if (!TypedWordKey(DictWord->text(), word) || !FitsCp1251(description)) {
        ShowInfo(InfoByAction, NotCp1251Text);
        return;
    }
    const QString refused = RefusedCharactersText(word);
    if (!refused.isEmpty()) {
        InfoByAction->setText(refused);
        return;
    }
    Descriptions[word] = QStringToCp1251(description);
    ShowInfo(InfoByAction, InfoWrittenText);
}

void TMainForm::RemoveFromDictClick(QObject* /*Sender*/)
{
    std::string word;
    if (TypedWordKey(DictWord->text(), word) && Descriptions.erase(word) > 0) {
        ShowInfo(InfoByAction, InfoRemovedText);
    } else {
        ShowInfo(InfoByAction, WordNotInDictText);
    }
}

// Refused while the look-ahead runs: the file is not rewritten under a running calculation.
void TMainForm::SaveDictionaryClick(QObject* /*Sender*/)
{
    if (LookAheadRunning()) return;
    ShowInfo(InfoByAction, StoreDictionary() ? InfoSavedText : SaveFailedText);
}

void TMainForm::DictEditShow(QObject* /*Sender*/)
{
    SaveDictionary->setEnabled(!LookAheadRunning());
}

// The file is replaced atomically: a failed save leaves its previous content.
bool TMainForm::StoreDictionary()
{
    return StoreDictionaryFile(DictPath, Descriptions);
}
