// The dictionary tab: the description map's editor and the dictionary file's writer.
#include "ui/main_form.h"

void TMainForm::DictWordChange(QObject* /*Sender*/) {}

void TMainForm::DictWordClick(QObject* /*Sender*/) {}

void TMainForm::DictWordKeyUp(QObject* /*Sender*/, VirtualKey& /*Key*/, Qt::KeyboardModifiers /*Shift*/) {}

void TMainForm::SearchWordsClick(QObject* /*Sender*/) {}

void TMainForm::SearchWordsDblClick(QObject* /*Sender*/) {}

void TMainForm::WriteToDictClick(QObject* /*Sender*/) {}

void TMainForm::RemoveFromDictClick(QObject* /*Sender*/) {}

void TMainForm::SaveDictionaryClick(QObject* /*Sender*/) {}

void TMainForm::DictEditShow(QObject* /*Sender*/) {}

void TMainForm::StoreDictionary() {}
