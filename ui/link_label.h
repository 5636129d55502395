#pragma once
// A label that acts as a link. It opens (Click) once per click of the left button, pressed on it
// and released over it, however many left clicks the player makes in a row (a double or triple
// click opens it once; a click of another button in between starts a new run); with Enter, the
// keypad's Enter or Space while it has the focus (Tab reaches it); and through the press action
// of assistive technology, to which it is a link.
#include <QLabel>

#include <optional>

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;                  // a left press on the label waits for its release
    std::optional<quint64> lastLeftPressTime_;  // of the last press when it was a left one
};
