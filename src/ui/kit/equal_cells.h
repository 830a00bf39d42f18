#pragma once

#include <QLayout>
#include <QList>

/// A line of equally wide cells. A hidden cell keeps its place, so that lines above each other form columns.
class EqualCells : public QLayout {
public:
    explicit EqualCells(int spacing);
    ~EqualCells() override;

    void addItem(QLayoutItem* item) override { items_ << item; }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override { return itemAt(index) ? items_.takeAt(index) : nullptr; }
    Qt::Orientations expandingDirections() const override { return {}; }
    QSize sizeHint() const override { return sizeOf(&QLayoutItem::sizeHint); }
    QSize minimumSize() const override { return sizeOf(&QLayoutItem::minimumSize); }
    void setGeometry(const QRect& area) override;

private:
    QSize sizeOf(QSize (QLayoutItem::*measure)() const) const;

    QList<QLayoutItem*> items_;
};
