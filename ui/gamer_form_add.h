#pragma once
// The player dialog of the game tab: adds a player or changes a player's level and board size.
#include <QWidget>

class TGamerFormAdd : public QWidget {
    Q_OBJECT

public:
    explicit TGamerFormAdd(QObject* owner = nullptr);
};
