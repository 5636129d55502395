// The exclusion list: words that the search does not offer again.
#include "ui/main_form.h"

void TMainForm::AddExcludeClick(QObject* /*Sender*/) {}

void TMainForm::ClearExcludeClick(QObject* /*Sender*/) {}

void TMainForm::ExcludeEditKeyDown(QObject* /*Sender*/, VirtualKey& /*Key*/, Qt::KeyboardModifiers /*Shift*/) {}

void TMainForm::ExcludeListKeyDown(QObject* /*Sender*/, VirtualKey& /*Key*/, Qt::KeyboardModifiers /*Shift*/) {}

void TMainForm::ExcludeListClick(QObject* /*Sender*/) {}
