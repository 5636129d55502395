#pragma once
// The player dialog of the game tab: adds a player to the main window's player list or
// changes a player's level and default board size, in memory only.
#include <QString>
#include <QWidget>

#include "ui/gamers_data.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TGamerFormAdd : public QWidget {
    Q_OBJECT

public:
    explicit TGamerFormAdd(QObject* owner = nullptr);

    // Fills the three fields for the player of that name; a name that no player has keeps
    // the default player's level 0 and board size 5.
    void LoadGamer(const QString& name);
    // Changes or appends the player of the dialog, refills the player combo box and hides
    // the dialog. A level or size that does not convert raises EConvertError before anything
    // changes.
    void SaveGamerButtonClick(QObject* Sender);

    QLabel* GamerNameLabel = nullptr;
    QLineEdit* GamerName = nullptr;
    QLabel* GamerLevelLabel = nullptr;
    QComboBox* GameLevel = nullptr;
    QLabel* BoardSizeLabel = nullptr;
    QComboBox* BoardSize = nullptr;
    QPushButton* SaveGamerButton = nullptr;
};

// The first player of the list with this name, or the default player; a name that
// Windows-1251 cannot hold is no player's name.
Gamer FindGamer(const GamersData& list, const QString& name);

// Shows the dialog, centred over the main window when it was hidden, and brings it to the front.
void ShowGamerDialog(TGamerFormAdd* dialog);
