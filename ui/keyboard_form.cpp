#include "ui/keyboard_form.h"

TKeyboardForm::TKeyboardForm(QObject* /*owner*/) : QWidget(nullptr)
{
    setObjectName("KeyboardForm");
}

void TKeyboardForm::FormCreate(QObject* /*Sender*/) {}

void TKeyboardForm::SetTargetEdit(TEdit* cell)
{
    TargetEdit = cell;
}
