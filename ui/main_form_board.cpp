// The board cells: building them, one upper-case character per cell, moving the focus as the
// user types, clearing the board and changing its size.
#include "ui/main_form.h"

#include <QComboBox>
#include <QFont>
#include <QListWidget>

#include <cstdlib>

#include "engine/game_board.h"
#include "platform/cp1251.h"
#include "platform/str_to_int.h"
#include "platform/text_routines.h"
#include "ui/cell_edit.h"
#include "ui/globals.h"
#include "ui/keyboard_form.h"
#include "ui/qt_text.h"

namespace {

constexpr int MinBoardSize = 1;
constexpr int MaxBoardSize = 16;
constexpr int SmallBoardLimit = 5;   // boards up to this size get the large cells
constexpr int LargeCellSide = 36;
constexpr int SmallCellSide = 24;

int CellSide(int n)
{
    return n <= SmallBoardLimit ? LargeCellSide : SmallCellSide;
}

QFont CellFont(int side)
{
    // Courier New where it is installed; otherwise a metric-compatible monospace face.
    static const bool substitutesSet = [] {
        QFont::insertSubstitutions("Courier New", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"});
        return true;
    }();
    (void)substitutesSet;
    QFont font("Courier New");
    font.setStyleHint(QFont::Monospace);
    font.setBold(true);
    font.setPointSize(side * 66 / 100);
    return font;
}

QString CellName(const QWidget* page, int row, int col)
{
    return page->objectName() + QStringLiteral("edit%1_%2").arg(row).arg(col);
}

// The window grows with the board: 15 pixels per cell of side on both axes.
int OuterWidthFor(int n) { return 15 * n + 535; }
int OuterHeightFor(int n) { return 15 * n + 405; }

struct CellPosition {
    int row;
    int col;
};

// Row and column from a board tab cell's name ("HelpTabedit3_4"); false for any other cell.
bool ReadCellPosition(const TEdit& cell, const QWidget& page, CellPosition& position)
{
    const QString prefix = page.objectName() + QStringLiteral("edit");
    const QString name = cell.objectName();
    if (cell.parentWidget() != &page || !name.startsWith(prefix)) return false;
    const QStringList parts = name.mid(prefix.size()).split(u'_');
    if (parts.size() != 2) return false;
    position.row = StrToInt(parts[0].toStdString());
    position.col = StrToInt(parts[1].toStdString());
    return true;
}

}   // namespace

void TMainForm::CreateBoard(int n, QWidget* parent, bool hideForm, std::vector<TEdit*>& cells)
{
    // The cells are about to go: the letter keyboard must not keep one as its target.
    if (KeyboardForm != nullptr) KeyboardForm->DropTarget();
    // The rebuild is not painted cell by cell: painting is held until the board stands.
    if (hideForm) setUpdatesEnabled(false);
    const int full = n + 2;

    // The window follows the new board unless the other tab's board is the larger one; the
    // very first build (both boards empty) keeps the size it has: the designed one, or the
    // one that a board restored from the state file has set.
    const std::vector<TEdit*>& other = (&cells == &HelperCells) ? GameCells : HelperCells;
    const size_t newCellCount = static_cast<size_t>(full) * full;
    if ((cells != other && other.size() <= newCellCount) || cells.size() > other.size())
        FitWindowToBoard(n);

    for (TEdit* cell : cells) delete cell;
    cells.clear();

    const int side = CellSide(n);
    const QFont font = CellFont(side);
    for (int row = 0; row < full; ++row) {
        for (int col = 0; col < full; ++col) {
            auto* cell = new TEdit(parent);
            cell->setObjectName(CellName(parent, row, col));
            cell->setGeometry(col * side, row * side, side, side);
            cell->setFont(font);
            if (row == 0 || col == 0 || row == full - 1 || col == full - 1) {
                // Hidden, but still seen by assistive technology: offered there as read-only.
                cell->setText(QStringLiteral("#"));
                cell->setReadOnly(true);
                cell->setFocusPolicy(Qt::NoFocus);
                cell->hide();
            } else {
                cell->setText(QString());
                cell->OnChange = [this](TEdit* sender) { CellChange(sender); };
                cell->OnKeyDown = [this](TEdit* sender, VirtualKey& key, Qt::KeyboardModifiers shift) {
                    GridBodyKeyDown(sender, key, shift);
                };
                cell->OnDblClick = [this](TEdit* sender) { CellDblClick(sender); };
                cell->show();
            }
            cells.push_back(cell);
        }
    }

    if (hideForm) {
        setUpdatesEnabled(true);
        show();
        raise();
        activateWindow();
    }
}

void TMainForm::FitWindowToBoard(int n)
{
    SetOuterSize(OuterWidthFor(n), OuterHeightFor(n));
}

void TMainForm::CreateHelperBoard()
{
    CreateBoard(CurrentBoardSize, HelpTab, true, HelperCells);
}

// Keeps the first character, without blanks or control characters around it.
void TMainForm::CellChange(QObject* Sender)
{
    auto* cell = static_cast<TEdit*>(Sender);
    const QString text = cell->text();
    const std::string first = QStringToCp1251(text.left(1));
    cell->SetCellText(Trim(first));
}

void TMainForm::GridBodyKeyDown(QObject* Sender, VirtualKey& Key, Qt::KeyboardModifiers /*Shift*/)
{
    CellPosition at{};
    if (!ReadCellPosition(*static_cast<TEdit*>(Sender), *HelpTab, at)) return;
    const int n = CurrentBoardSize;
    int steps = 0;
    switch (Key) {
    case Vk::Control:
    case Vk::Menu:
    case Vk::Shift:
    case Vk::Clear:
    case Vk::Capital:
    case Vk::Escape:
    case Vk::Delete:
        break;
    case Vk::Back:
    case Vk::Left:
        if (!(at.row == 1 && at.col == 1)) steps = -1;
        break;
    case Vk::Down:
        if (at.row < n) steps = n;
        break;
    case Vk::Up:
        if (at.row > 1) steps = -n;
        break;
    default:
        if (!(at.row == n && at.col == n)) steps = 1;
        break;
    }
    const bool forward = steps > 0;
    for (int i = 0; i < std::abs(steps); ++i) focusNextPrevChild(forward);
    if (steps != 0) {
        if (auto* reached = qobject_cast<TEdit*>(focusWidget())) reached->selectAll();
    }
}

void TMainForm::CellDblClick(QObject* Sender)
{
    if (KeyboardForm == nullptr) return;
    KeyboardForm->SetTargetEdit(static_cast<TEdit*>(Sender));
    // Also a keyboard already shown comes to the front: it may lie under another window.
    KeyboardForm->show();
    KeyboardForm->raise();
}

void TMainForm::ClearGridClick(QObject* /*Sender*/)
{
    ClearBoardCells(HelperCells, FullBoardSize);
}

void TMainForm::BoardSizeChange(QObject* /*Sender*/)
{
    if (LookAheadRunning()) return;
    int n = 0;
    try {
        n = StrToInt(Trim(QStringToCp1251(BoardSize->currentText().left(2))));
    } catch (const EConvertError&) {
        return;
    } catch (const EncodingError&) {
        return;
    }
    // No board without cells, and no board of thousands of controls.
    if (n < MinBoardSize || n > MaxBoardSize) return;
    CurrentBoardSize = n;
    FullBoardSize = n + 2;
    CreateHelperBoard();
    delete HelperBoard;
    HelperBoard = nullptr;
    HelperBoard = new GameBoard(BoardCellsOf(HelperCells), CurrentBoardSize, &Dict);
    FindList->clear();
}
