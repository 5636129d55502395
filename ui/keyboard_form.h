#pragma once
// The on-screen letter keyboard: writes a capital letter into the board cell it was opened for.
#include <QWidget>

class TEdit;

class TKeyboardForm : public QWidget {
    Q_OBJECT

public:
    explicit TKeyboardForm(QObject* owner = nullptr);

    void FormCreate(QObject* Sender);
    void SetTargetEdit(TEdit* cell);

    TEdit* TargetEdit = nullptr;
};
