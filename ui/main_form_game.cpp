// The hidden game tab: the player list, the player dialog and the game board.
#include "ui/main_form.h"

void TMainForm::GamerAddButtonClick(QObject* /*Sender*/) {}

void TMainForm::GamerEditButtonClick(QObject* /*Sender*/) {}

void TMainForm::NewGameClick(QObject* /*Sender*/) {}

void TMainForm::CreateGameBoard(int /*n*/) {}

void TMainForm::ClearGameBoard(int /*n*/) {}

void RefreshGamersList() {}
