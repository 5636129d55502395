#pragma once
// A label that acts as a link: one click is a left press on it released over it. The second
// press of a double click starts no click, so a double click opens the link once.
#include <QLabel>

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

private:
    bool pressed_ = false;   // a left press on the label waits for its release
};
