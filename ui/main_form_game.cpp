// The hidden game tab: the player list, the player dialog and the game board.
#include <QComboBox>

#include "engine/game_board.h"
#include "ui/application.h"
#include "ui/cell_edit.h"
#include "ui/gamer_form_add.h"
#include "ui/globals.h"
#include "ui/main_form.h"
#include "ui/qt_text.h"

namespace {

// The sizes the cell builder is made for.
constexpr std::uint32_t MinGameBoardSize = 3;
constexpr std::uint32_t MaxGameBoardSize = 16;

// Does nothing while the player dialog does not exist. The add button passes an empty name, the
// edit button the name shown in the box.
void OpenGamerDialog(const QString& name)
{
    if (GamerFormAdd == nullptr) return;
    GamerFormAdd->LoadGamer(name);
    ShowGamerDialog(GamerFormAdd);
}

}   // namespace

void TMainForm::GamerAddButtonClick(QObject* /*Sender*/)
{
    OpenGamerDialog(QString());
}

void TMainForm::GamerEditButtonClick(QObject* /*Sender*/)
{
    OpenGamerDialog(Gamers->currentText());
}

void TMainForm::NewGameClick(QObject* /*Sender*/)
{
    const Gamer gamer = FindGamer(GamerList, Gamers->currentText());
    // A player with an empty name counts as no player chosen.
    if (gamer.name.empty()) {
        ShowMessage(QStringLiteral("Выберите игрока"));
        return;
    }
    // The range matches the message below and the sizes the cell builder is made for.
    if (gamer.boardSize < MinGameBoardSize || gamer.boardSize > MaxGameBoardSize) {
        ShowMessage(QStringLiteral("Размер доски должен быть от 3 до 16"));
        return;
    }
    const int n = static_cast<int>(gamer.boardSize);
    // The board has a border ring of one cell on each side, so a size of 5 gives 7 × 7 = 49 cells.
    const std::size_t full = static_cast<std::size_t>(n) + 2;
    // A cell count that matches means the board was built for this size already: it is only
    // cleared, and the board object over it is kept.
    if (GameCells.size() == full * full) {
        ClearGameBoard(n);
        return;
    }
    CreateGameBoard(n);
    delete GameSheetBoard;
    // Nulled before the new board is made, so a throwing constructor leaves no dangling pointer
    // behind.
    GameSheetBoard = nullptr;
    GameSheetBoard = new GameBoard(BoardCellsOf(GameCells), n, &Dict);
}

void TMainForm::CreateGameBoard(int n)
{
    CreateBoard(n, GameSheet, true, GameCells);
    for (TEdit* cell : GameCells) cell->setReadOnly(true);
}

void TMainForm::ClearGameBoard(int n)
{
    ClearBoardCells(GameCells, n + 2);
}

void ClearBoardCells(const std::vector<TEdit*>& cells, int full)
{
    for (int row = 0; row < full; ++row) {
        for (int col = 0; col < full; ++col) {
            // Row-major index; the walk stops at the first index beyond the cells it was given.
            const std::size_t index = static_cast<std::size_t>(row) * full + col;
            if (index >= cells.size()) return;
            TEdit* cell = cells[index];
            cell->SetCellText("");
            cell->SetFontColor(clBlack);
            cell->SetColor(clWhite);
            // Only the border ring gets "#". With full = 7, that is rows 0 and 6 and columns 0 and
            // 6.
            if (row == 0 || col == 0 || row == full - 1 || col == full - 1) cell->SetCellText("#");
        }
    }
}

void RefreshGamersList()
{
    QComboBox* gamers = MainForm->Gamers;
    gamers->clear();
    for (const Gamer& gamer : MainForm->GamerList.gamers) gamers->addItem(Cp1251ToQString(gamer.name));
    // The first item added becomes the current one; the box shows no name until one is chosen.
    gamers->setCurrentIndex(-1);
    // Also empties the box's edit text, so no stale name stays typed in it.
    gamers->clearEditText();
}
