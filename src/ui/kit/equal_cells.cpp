#include "ui/kit/equal_cells.h"

EqualCells::EqualCells(int spacing) {
    setSpacing(spacing);
    setContentsMargins({});
}

EqualCells::~EqualCells() { qDeleteAll(items_); }

QSize EqualCells::sizeOf(QSize (QLayoutItem::*measure)() const) const {
    QSize cell(0, 0);
    for (const QLayoutItem* item : items_) cell = cell.expandedTo((item->*measure)());
    return {std::max(0, count() * (cell.width() + spacing()) - spacing()), cell.height()};
}

void EqualCells::setGeometry(const QRect& area) {
    QLayout::setGeometry(area);
    for (int index = 0; index < count(); ++index) {
        const int pitch = (area.width() + spacing()) / count();
        QRect cell(area.left() + index * pitch, area.top(), pitch - spacing(), area.height());
        // Figures and their headings line up at the right.
        cell.setLeft(std::max(cell.left(), cell.right() + 1 - items_[index]->maximumSize().width()));
        items_[index]->setGeometry(cell);
    }
}
