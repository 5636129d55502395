#pragma once
// A push button whose caption wraps onto a second line when it is wider than the button, as
// the narrow buttons of the board tab need.
#include <QPushButton>

class PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
