#pragma once
// The on-screen letter keyboard: a small tool window of the main window that stays on top and
// writes a capital letter into the board cell it was opened for.
#include <QPointer>
#include <QWidget>

class TEdit;

class TKeyboardForm : public QWidget {
    Q_OBJECT

public:
    explicit TKeyboardForm(QObject* owner = nullptr);

    // Builds the 32 letter buttons, А to Я (Windows-1251 codes 192 to 223, no Ё).
    void FormCreate(QObject* Sender);
    // The next letter goes into this cell; the window moves to the cell's lower right corner.
    void SetTargetEdit(TEdit* cell);
    // Writes the clicked button's letter into the target cell, forgets the target and hides.
    void LetterButtonClick(QObject* Sender);
    // The board is being rebuilt: its cells are about to go, so the keyboard closes and
    // forgets its target.
    void DropTarget();

    // Not owned; null until the first double click and after every letter written. Guarded,
    // so a deleted cell is never written even without DropTarget.
    QPointer<TEdit> TargetEdit;
};
