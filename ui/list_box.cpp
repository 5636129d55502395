/*
 * Wires list clicks to Click and double clicks to DblClick, emits Click on keyboard row changes,
 * and reads item texts as Windows-1251 bytes.
 */
#include "ui/list_box.h"

#include "ui/qt_text.h"

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QAbstractItemView::clicked, this, &ListBox::Click);
    connect(this, &QAbstractItemView::doubleClicked, this, &ListBox::DblClick);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const int rowBefore = currentRow();
    QListWidget::keyPressEvent(event);
    // The row is compared before and after the base handling, so a key that keeps the row or
    // leaves none current (-1) emits nothing.
    if (currentRow() != rowBefore && currentRow() >= 0) emit Click();
}

std::vector<std::string> ListBoxItems(const QListWidget& list)
{
    std::vector<std::string> items;
    items.reserve(static_cast<size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i) items.push_back(QStringToCp1251(list.item(i)->text()));
    return items;
}
