#pragma once
// A push button whose caption wraps onto a second line when it is wider than the button, as
// the narrow buttons of the board tab need. Enter and the keypad's Enter press it as Space
// does: down while the key is held, clicked when it is released.
#include <QPushButton>

class PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
