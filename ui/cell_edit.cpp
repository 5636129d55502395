#include "ui/cell_edit.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QValidator>

#include "platform/text_routines.h"
#include "ui/qt_text.h"

namespace {

// Upper case as the rest of the program makes it (Windows-1251 letters included); the text must
// fit the code page.
QString UpperCp1251(const QString& text)
{
    return Cp1251ToQString(AnsiUpperCase(QStringToCp1251(text)));
}

// A character outside the code page makes the whole input invalid, so it never enters the cell.
class UpperCp1251Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*pos*/) const override
    {
        if (!FitsCp1251(input)) return Invalid;
        input = UpperCp1251(input);
        return Acceptable;
    }
};

}   // namespace

QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

std::vector<BoardCell*> BoardCellsOf(const std::vector<TEdit*>& cells)
{
    return std::vector<BoardCell*>(cells.begin(), cells.end());
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new UpperCp1251Validator(this));
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    connect(this, &QLineEdit::textChanged, this, &TEdit::TextChanged);
    ApplyColors();
}

std::string TEdit::CellText() const
{
    return QStringToCp1251(text());
}

void TEdit::SetCellText(const std::string& bytes)
{
    const QString newText = Cp1251ToQString(bytes);
    if (newText != text()) setText(newText);
}

// The validator sees what is typed, pasted, dropped or composed, but not a text set whole
// (setText, which is also how assistive technology writes into a line edit): a text that
// Windows-1251 cannot hold is taken back here, before anyone reads it.
void TEdit::TextChanged(const QString& newText)
{
    if (!FitsCp1251(newText)) {
        setText(heldText_);
        return;
    }
    if (newText == heldText_) return;   // the text taken back
    heldText_ = newText;
    if (OnChange) OnChange(this);
}

void TEdit::SetFontColor(TColor color)
{
    if (fontColor_ == color) return;
    fontColor_ = color;
    ApplyColors();
}

void TEdit::SetColor(TColor color)
{
    if (color_ == color) return;
    color_ = color;
    ApplyColors();
}

void TEdit::ApplyColors()
{
    QPalette colors = palette();
    colors.setColor(QPalette::Text, ToQColor(fontColor_));
    colors.setColor(QPalette::Base, ToQColor(color_));
    setPalette(colors);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    // A character that Windows-1251 cannot hold is refused: it neither enters nor moves on.
    if (!FitsCp1251(event->text())) {
        event->accept();
        return;
    }
    if (OnKeyDown) {
        // Moving the focus away drops the selection; the key still acts on what was selected.
        const int selectionStart = this->selectionStart();
        const int selectionLength = static_cast<int>(selectedText().size());
        VirtualKey key = VirtualKeyOf(*event);
        OnKeyDown(this, key, event->modifiers());
        if (selectionStart >= 0 && !hasSelectedText()) setSelection(selectionStart, selectionLength);
    }
    QLineEdit::keyPressEvent(event);
}

// A character composed by an input method (a dead key, say) moves on as a typed one does.
void TEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    QLineEdit::inputMethodEvent(event);
    if (committed.isEmpty() || !FitsCp1251(committed) || !OnKeyDown) return;
    VirtualKey key = 0;
    OnKeyDown(this, key, Qt::NoModifier);
}

// A text the cell would refuse makes it no drop target, so the drop never reaches it and the
// drag ends as ignored: a source that moves text keeps it. (The line edit itself takes every
// text at the drop and reports it moved, before its validator refuses it.)
void TEdit::dragEnterEvent(QDragEnterEvent* event)
{
    if (!FitsCp1251(event->mimeData()->text())) return event->ignore();
    QLineEdit::dragEnterEvent(event);
}

// A move is reported only where the cell took the whole text: a source that moves text deletes
// it then. Where the cell stayed as it was, or kept only a part (one letter, without blanks),
// the drop is reported as ignored and the source keeps its text.
void TEdit::dropEvent(QDropEvent* event)
{
    const QString before = text();
    const QString dropped = event->mimeData()->text();
    QLineEdit::dropEvent(event);
    if (!event->isAccepted() || event->dropAction() != Qt::MoveAction) return;
    const bool tookItWhole = text() != before && text() == UpperCp1251(dropped);
    if (!tookItWhole) event->ignore();
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (OnDblClick) OnDblClick(this);
}
