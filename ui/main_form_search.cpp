// The search: the position read from the cells, every move found and listed, with or without
// its efficiency; a click on a listed move shows its description and colours it on the board.
#include "ui/main_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <set>

#include "engine/game_board.h"
#include "platform/text_routines.h"
#include "ui/cell_edit.h"
#include "ui/globals.h"
#include "ui/list_box.h"
#include "ui/qt_text.h"
#include "ui/typed_word.h"

namespace {

// Holds the list's redrawing off from the first opening to the last closing of the bracket,
// and always closes what it opened.
class ListUpdateBracket {
public:
    ListUpdateBracket(QListWidget& list, int& depth) : list_(list), depth_(depth)
    {
        if (depth_++ == 0) list_.setUpdatesEnabled(false);
    }
    ~ListUpdateBracket()
    {
        if (--depth_ == 0) list_.setUpdatesEnabled(true);
    }
    ListUpdateBracket(const ListUpdateBracket&) = delete;
    ListUpdateBracket& operator=(const ListUpdateBracket&) = delete;

private:
    QListWidget& list_;
    int& depth_;
};

void PaintPlain(TEdit* cell)
{
    cell->SetFontColor(clBlack);
    cell->SetColor(clWhite);
}

}   // namespace

std::string FirstWord(const std::string& row)
{
    return row.substr(0, row.find_first_of(" \t"));
}

void HighlightCourse(const Course* course, int fullBoardSize, std::vector<TEdit*>* cells)
{
    for (TEdit* cell : *cells) {
        if (cell->FontColor() == clRed) cell->SetCellText("");
        PaintPlain(cell);
    }
    for (const PathCell& point : course->path) {
        const size_t index = static_cast<size_t>(point.first) * fullBoardSize + point.second;
        if (point.first < 0 || point.second < 0 || index >= cells->size()) continue;
        TEdit* cell = (*cells)[index];
        cell->SetColor(clSkyBlue);
        if (point.first == course->row && point.second == course->col) {
            cell->SetFontColor(clRed);
            cell->SetCellText(std::string(1, course->letter));
        } else {
            cell->SetFontColor(clGreen);
        }
    }
}

void TMainForm::SearchClick(QObject* /*Sender*/)
{
    if (LookAheadRunning() || HelperBoard == nullptr) return;
    SearchRunning = true;
    SaveSnapshot();
    // The rows of the last search are no answer to this one: they leave the screen now, not
    // when the search and its look-ahead (or a message it shows) are over.
    FindList->clear();
    FindList->viewport()->repaint();
    for (TEdit* cell : HelperCells) PaintPlain(cell);
    HelperBoard->Reset();
    FoundCourses.clear();
    HelperBoard->ReadCells();
    const std::vector<std::string> items = ListBoxItems(*ExcludeList);
    HelperBoard->SetExcluded(std::set<std::string>(items.begin(), items.end()));
    HelperBoard->FindMoves(&FoundCourses);

    SortCourses(FoundCourses);
    if (ShowBestMove->isChecked()) {
        CalcEfficiency();
    } else if (!FoundCourses.empty()) {
        ListUpdateBracket bracket(*FindList, findListUpdateDepth_);
        for (const Course& course : FoundCourses)
            FindList->addItem(Cp1251ToQString(CourseWord(course, HelperBoard->grid)));
        FindList->addItem(QString());
    }
    // A new list starts at its top, whatever offset the last one was scrolled to.
    FindList->scrollToTop();
}

void TMainForm::ShowFoundWithEfficiency()
{
    SortCourses(FoundCourses);
    ListUpdateBracket bracket(*FindList, findListUpdateDepth_);
    FindList->clear();
    for (const Course& course : FoundCourses) {
        const std::string row = CourseWord(course, HelperBoard->grid) + " " + FloatToStr(course.efficiency);
        FindList->addItem(Cp1251ToQString(row));
    }
    FindList->addItem(QString());
}

void TMainForm::FindListClick(QObject* /*Sender*/)
{
    const int index = FindList->currentRow();
    if (index < 0) return;
    const std::string word = FirstWord(QStringToCp1251(FindList->item(index)->text()));
    DescriptionText->setPlainText(Cp1251ToQString(DescriptionOf(Descriptions, word)));
    if (static_cast<size_t>(index) < FoundCourses.size()) {
        const Course course = FoundCourses[static_cast<size_t>(index)];
        HighlightCourse(&course, FullBoardSize, &HelperCells);
        ExcludeEdit->setText(Cp1251ToQString(word));
    } else {
        const Course noMove;
        HighlightCourse(&noMove, FullBoardSize, &HelperCells);
    }
}

void TMainForm::FindListDblClick(QObject* Sender)
{
    FindListClick(Sender);
    AddExcludeClick(Sender);
}

void TMainForm::UnSelectClick(QObject* /*Sender*/)
{
    const Course noMove;
    HighlightCourse(&noMove, FullBoardSize, &HelperCells);
}

void TMainForm::ProcessAbortClick(QObject* /*Sender*/)
{
    SearchRunning = false;
    Progress->setValue(0);
}

void TMainForm::ShowBestMoveClick(QObject* /*Sender*/)
{
    DeepLevel->setEnabled(ShowBestMove->isChecked());
}

void TMainForm::ClearFindsClick(QObject* /*Sender*/)
{
    FindList->clear();
}
