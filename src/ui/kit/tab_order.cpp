/*
 * Makes the Tab key follow the layout instead of the order in which widgets were created. The two
 * controlsOf functions call each other down through layouts and widgets to a flat list, which
 * orderTabsByLayout then links pair by pair.
 */
#include "ui/kit/tab_order.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <map>

namespace {

// Sorts by row, then column. Outside a grid the row stays 0 and the index serves as column, which
// keeps the layout's own order.
QList<QLayoutItem*> itemsInReadingOrder(QLayout& layout) {
    const auto* grid = qobject_cast<QGridLayout*>(&layout);
    std::multimap<std::pair<int, int>, QLayoutItem*> places;
    for (int index = 0; index < layout.count(); ++index) {
        int row = 0, column = index, rowSpan = 0, columnSpan = 0;
        if (grid) grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        places.insert({{row, column}, layout.itemAt(index)});
    }
    QList<QLayoutItem*> items;
    for (const auto& [place, item] : places) items << item;
    return items;
}

QList<QWidget*> controlsOf(QWidget& widget);

QList<QWidget*> controlsOf(QLayout& layout) {
    QList<QWidget*> controls;
    for (QLayoutItem* item : itemsInReadingOrder(layout)) {
        if (item->widget()) controls << controlsOf(*item->widget());
        if (item->layout()) controls << controlsOf(*item->layout());
    }
    return controls;
}

QList<QWidget*> controlsOf(QWidget& widget) {
    if (const auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
        // The tab bar comes before its pages, and pages not in front are included.
        QList<QWidget*> controls{tabs->tabBar()};
        for (int page = 0; page < tabs->count(); ++page) controls << controlsOf(*tabs->widget(page));
        return controls;
    }
    if (const auto* area = qobject_cast<QScrollArea*>(&widget); area && area->widget())
        return controlsOf(*area->widget());
    if (widget.layout()) return controlsOf(*widget.layout());
    // Reached by widgets without a layout; those that take no focus, such as plain labels, drop
    // out.
    return widget.focusPolicy() == Qt::NoFocus ? QList<QWidget*>{} : QList{&widget};
}

}  // namespace

void orderTabsByLayout(QWidget& window) {
    const QList<QWidget*> controls = controlsOf(window);
    for (int index = 1; index < controls.size(); ++index)
        QWidget::setTabOrder(controls[index - 1], controls[index]);
}
