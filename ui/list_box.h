#pragma once
// A list box that reports a click the way the original platform does: a mouse click on an
// item, or a change of the selected row from the keyboard; and a double click on an item.
#include <QListWidget>

#include <string>
#include <vector>

class ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent);

signals:
    void Click();
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The items of a list as Windows-1251 byte strings, in list order.
std::vector<std::string> ListBoxItems(const QListWidget& list);
