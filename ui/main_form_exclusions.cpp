// The exclusion list: words that the search does not offer again, as a rule the words already
// played on the board.
#include "ui/main_form.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <vector>

#include "ui/application.h"
#include "ui/qt_text.h"
#include "ui/typed_word.h"

namespace {

const char* const NotCp1251Text =
    "Слово содержит знаки, которых нет в кодировке Windows-1251; оно не добавлено в исключения.";

}   // namespace

// A pasted text of several lines adds one item per line, so no item holds a line break.
void TMainForm::AddExcludeClick(QObject* /*Sender*/)
{
    std::vector<std::string> words;
    if (!TypedWordKeys(ExcludeEdit->text(), words)) {
        ShowMessage(QString::fromUtf8(NotCp1251Text));
        return;
    }
    if (words.empty()) return;
    for (const std::string& word : words) ExcludeList->addItem(Cp1251ToQString(word));
    ExcludeEdit->clear();
}

void TMainForm::ClearExcludeClick(QObject* /*Sender*/)
{
    ExcludeList->clear();
}

void TMainForm::ExcludeEditKeyDown(QObject* Sender, VirtualKey& Key, Qt::KeyboardModifiers /*Shift*/)
{
    if (Key == Vk::Return) AddExcludeClick(Sender);
}

// Deletes the selected item, if any, and leaves none selected. The selected rows are taken
// before anything is deleted: a single-selection list hands the selection on to a neighbour
// when its selected item goes, and that neighbour must stay.
void TMainForm::ExcludeListKeyDown(QObject* /*Sender*/, VirtualKey& Key, Qt::KeyboardModifiers /*Shift*/)
{
    if (Key != Vk::Delete) return;
    std::vector<int> selectedRows;
    for (int i = ExcludeList->count() - 1; i >= 0; --i) {
        if (ExcludeList->item(i)->isSelected()) selectedRows.push_back(i);
    }
    for (const int row : selectedRows) delete ExcludeList->takeItem(row);
    ExcludeList->clearSelection();
}

void TMainForm::ExcludeListClick(QObject* /*Sender*/)
{
    const QListWidgetItem* selected = ExcludeList->currentItem();
    if (selected == nullptr) return;
    DescriptionText->setPlainText(DescriptionForWord(Descriptions, selected->text()));
}
