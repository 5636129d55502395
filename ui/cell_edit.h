#pragma once
// A board cell: a one-line edit box that turns what is typed into upper case and refuses
// characters that Windows-1251 cannot hold, whichever way the text comes (keys, input methods,
// pastes, drops, assistive technology). The engine reads its text through BoardCell.
#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/game_board.h"
#include "ui/virtual_key.h"

// Colours as the platform's colour values: blue in the high byte, red in the low (0x00BBGGRR).
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clSkyBlue = 0xF0CAA6;

class TEdit : public QLineEdit, public BoardCell {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent);

    std::string CellText() const override;
    void SetCellText(const std::string& bytes);

    TColor FontColor() const { return fontColor_; }
    TColor Color() const { return color_; }
    void SetFontColor(TColor color);
    void SetColor(TColor color);

    // Runs before the cell handles a key press itself (the key may already have moved the
    // focus on; the character still lands in this cell), and after a character composed by an
    // input method has entered the cell, with key 0 as for a letter without a key code.
    std::function<void(TEdit*, VirtualKey&, Qt::KeyboardModifiers)> OnKeyDown;
    std::function<void(TEdit*)> OnChange;
    std::function<void(TEdit*)> OnDblClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void TextChanged(const QString& newText);
    void ApplyColors();

    QString heldText_;   // the text as the cell last accepted it

    TColor fontColor_ = clBlack;
    TColor color_ = clWhite;
};

QColor ToQColor(TColor color);

// The cells as the engine's board reads them.
std::vector<BoardCell*> BoardCellsOf(const std::vector<TEdit*>& cells);
