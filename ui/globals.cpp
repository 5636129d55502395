/*
 * Defines the program's window and board globals, each starting as null.
 */
#include "ui/globals.h"

TMainForm* MainForm = nullptr;
TGamerFormAdd* GamerFormAdd = nullptr;
TKeyboardForm* KeyboardForm = nullptr;
GameBoard* HelperBoard = nullptr;
GameBoard* GameSheetBoard = nullptr;
