// Start-up and shut-down of the main window: the dictionary, the board, the board object and the
// player list, in this order.
#include "ui/main_form.h"

#include "engine/game_board.h"
#include "platform/file_routines.h"
#include "ui/application.h"
#include "ui/cell_edit.h"
#include "ui/globals.h"
#include "ui/qt_text.h"

namespace {

constexpr int DefaultBoardSize = 5;

}   // namespace

// The dictionary is read before the board is built, since building the board shows the window:
// its first paint then shows the program ready, and a missing dictionary ends the program before
// any window has appeared.
void TMainForm::FormCreate(QObject* /*Sender*/)
{
    AppDir = ExecutableDir();
    DictPath = AppDir + "dict.txt";
    LoadDictionary();
    if (!LoadSnapshot()) {
        CurrentBoardSize = DefaultBoardSize;
        FullBoardSize = DefaultBoardSize + 2;
        CreateHelperBoard();
    }
    delete HelperBoard;
    HelperBoard = nullptr;
    HelperBoard = new GameBoard(BoardCellsOf(HelperCells), CurrentBoardSize, &Dict);
    MembersPath = AppDir + "members.info";
    GamerList.LoadFromFile(MembersPath);
    RefreshGamersList();
}

void TMainForm::FormClose(QObject* /*Sender*/)
{
    // A look-ahead still running is told to stop, so that the program ends at once.
    if (lookAheadRunning_) SearchRunning = false;
    DeleteSnapshot();
}

// A dictionary that cannot be read ends the program after the message, with exit code 1.
// A save killed halfway left its temporary file beside the dictionary: it goes first.
void TMainForm::LoadDictionary()
{
    RemoveLeftoverTempFiles(DictPath);
    try {
        LoadDictionaryFile(DictPath, Dict, Descriptions);
    } catch (const DictionaryFileError& error) {
        ShowMessage(QStringLiteral("Не могу найти или открыть файл : ") + PathText(error.path()));
        throw ProgramExit(1);
    }
}
