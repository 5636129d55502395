// The state file "snapshot.data": the board and the exclusion list as they stood at the start
// of the last search, written at every search, read at start-up, deleted at a normal close.
// A run that ends any other way leaves it behind, and the next start shows that board again.
#include "ui/main_form.h"

#include <QListWidget>

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>

#include "platform/control_chars.h"
#include "platform/file_routines.h"
#include "platform/ini_file.h"
#include "ui/cell_edit.h"
#include "ui/list_box.h"
#include "ui/qt_text.h"
#include "ui/snapshot_text.h"

namespace {

constexpr std::string_view SnapshotSection = "LAST";
constexpr int DefaultBoardSize = 5;
// The sizes the board builder accepts; a file holding any other size gives the default board.
constexpr int MinBoardSize = 1;
constexpr int MaxBoardSize = 16;

// The stored exclusion words, one item per blank-separated piece as they were written. A
// hand-edited file may hold tabs or other control characters: they part words as a blank does,
// since no list item may hold one.
std::vector<std::string> StoredExclusions(std::string_view value)
{
    std::vector<std::string> items;
    for (std::string& item : LinesToItems(SpacesToLines(value))) {
        if (std::none_of(item.begin(), item.end(), IsControlChar)) {
            items.push_back(std::move(item));
            continue;
        }
        for (std::string& piece : SplitAtControls(item)) items.push_back(std::move(piece));
    }
    return items;
}

// The board size the file states, when the board allows it; nothing for a size it refuses (not
// a whole number, "8 " with a blank after it, out of range). A file without the key gets the
// default size, as a file without any key does.
std::optional<int> StoredBoardSize(TIniFile& ini)
{
    if (!ini.ValueExists(SnapshotSection, "BOARD_SIZE")) return DefaultBoardSize;
    const int n = ini.ReadInteger(SnapshotSection, "BOARD_SIZE", 0);
    if (n < MinBoardSize || n > MaxBoardSize) return std::nullopt;
    return n;
}

std::string SnapshotPath()
{
    return ExecutableDir() + "snapshot.data";
}

std::string SymbolKey(size_t index)
{
    return "SYMBOL" + std::to_string(index);
}

bool IsBorderCell(size_t index, int fullBoardSize)
{
    const size_t full = static_cast<size_t>(fullBoardSize);
    const size_t row = index / full;
    const size_t col = index % full;
    return row == 0 || col == 0 || row == full - 1 || col == full - 1;
}

// A border cell shows "#" or nothing; whatever else a foreign file holds there counts as "#".
std::string BorderCellText(const std::string& stored)
{
    return stored.empty() ? std::string() : std::string("#");
}

}   // namespace

// The whole file is replaced once, at the end, so that a crash during the search finds either
// the previous state or this one. Nothing is reported: the search goes on either way.
bool TMainForm::SaveSnapshot()
{
    try {
        TIniFile ini(SnapshotPath());
        ini.WriteInteger(SnapshotSection, "BOARD_SIZE", CurrentBoardSize);
        ini.WriteInteger(SnapshotSection, "FULL_BOARD_SIZE", FullBoardSize);
        ini.WriteString(SnapshotSection, "EXCLUDE_WORDS", ListToSpaces(ListBoxItems(*ExcludeList)));
        for (size_t i = 0; i < HelperCells.size(); ++i) {
            ini.WriteString(SnapshotSection, SymbolKey(i), HelperCells[i]->CellText());
        }
        return ini.UpdateFile();
    } catch (const std::exception&) {
        return false;
    }
}

// The full size always follows the inner size: whatever FULL_BOARD_SIZE says, every reach of
// a cell by row and column stays inside the cells just built. Cells stored for a size that the
// board refuses cannot be placed in any board: the board is then the default empty one, and
// only the exclusions come back. A save killed halfway left its temporary file beside the state
// file: it goes first. Anything but a regular file under the name counts as no file.
bool TMainForm::LoadSnapshot()
{
    const std::string path = SnapshotPath();
    RemoveLeftoverTempFiles(path);
    if (!FileExists(path)) return false;
    TIniFile ini(path);

    const std::optional<int> storedSize = StoredBoardSize(ini);
    CurrentBoardSize = storedSize.value_or(DefaultBoardSize);
    FullBoardSize = CurrentBoardSize + 2;

    const std::string excluded = ini.ReadString(SnapshotSection, "EXCLUDE_WORDS", "");
    ExcludeList->clear();
    for (const std::string& item : StoredExclusions(excluded)) ExcludeList->addItem(Cp1251ToQString(item));

    if (!storedSize) {
        CreateHelperBoard();
        return true;
    }
    // Sized as a size change sizes it, before the first build shows the window.
    FitWindowToBoard(CurrentBoardSize);
    CreateHelperBoard();
    for (size_t i = 0; i < HelperCells.size(); ++i) {
        const std::string stored = ini.ReadString(SnapshotSection, SymbolKey(i), "");
        HelperCells[i]->SetCellText(IsBorderCell(i, FullBoardSize) ? BorderCellText(stored) : stored);
    }
    return true;
}

bool DeleteSnapshot()
{
    const std::string path = SnapshotPath();
    if (!FileExists(path)) return false;
    DeleteFile(path);
    return true;
}
