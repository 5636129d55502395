#pragma once
// The globals through which the program reaches its three windows and two board objects.
// All are null until set.
class GameBoard;
class TGamerFormAdd;
class TKeyboardForm;
class TMainForm;

extern TMainForm* MainForm;           // set before the main window's constructor runs
extern TGamerFormAdd* GamerFormAdd;   // set after the main window is complete
extern TKeyboardForm* KeyboardForm;   // set after the player dialog
extern GameBoard* HelperBoard;        // the board tab's board object; owned by the main window
extern GameBoard* GameSheetBoard;     // the game tab's board object; owned by the main window
