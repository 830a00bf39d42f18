/*
 * Checks that refilling a grid through setRows repaints no more than the cells whose figures
 * changed, and that a span follows its heading row when the rows are reordered. The rows come from
 * two small builders, and a delegate that counts its paint calls makes the repaints measurable.
 */
#include "ui/results/window/figure_grid.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QStyledItemDelegate>

namespace {

/// Counts the cells it draws.
class CountingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        ++drawn;
        QStyledItemDelegate::paint(painter, option, index);
    }
    // Mutable because paint is const and still has to count.
    mutable int drawn = 0;
};

GridRow figures(const QString& label, const QString& figure, const QString& tip) {
    return {.cells = {label, figure, "7"}, .tips = {"", tip, ""}};
}

GridRow heading(const QString& caption) { return {.cells = {caption}, .style = GridRow::Style::Heading}; }

}  // namespace

TEST(FigureGrid, ANewFigureRedrawsItsOwnCellAndNewTipsRedrawNothing) {
    FigureGrid grid(60);
    auto* delegate = new CountingDelegate(&grid);
    grid.setItemDelegate(delegate);
    const QStringList headings{"", "kWh", "kWh/m²"};
    grid.setRows(headings,
                 {heading("Värme"), figures("Radiatorer", "100", "a"), figures("Luft", "200", "b")});
    grid.resize(400, 300);
    grid.show();
    QApplication::processEvents();

    // Showing the grid has already painted cells, so the count restarts here. The refill changes
    // one figure, 100 to 101, and both tips, so exactly 1 is expected.
    delegate->drawn = 0;
    grid.setRows(headings,
                 {heading("Värme"), figures("Radiatorer", "101", "c"), figures("Luft", "200", "d")});
    QApplication::processEvents();
    EXPECT_EQ(delegate->drawn, 1);
}

TEST(FigureGrid, AHeadingSpansTheFiguresWhereverItMoves) {
    FigureGrid grid(60);
    const QStringList headings{"", "kWh", "kWh/m²"};
    grid.setRows(headings, {heading("Värme"), figures("Radiatorer", "100", "")});
    EXPECT_EQ(grid.columnSpan(0, 0), 3);
    EXPECT_EQ(grid.columnSpan(1, 0), 1);

    // Row 0 turns from heading to figures, so a span left from the first fill would show up as 3
    // instead of 1.
    grid.setRows(headings, {figures("Radiatorer", "100", ""), heading("Värme"), heading("Kyla")});
    EXPECT_EQ(grid.columnSpan(0, 0), 1);
    EXPECT_EQ(grid.columnSpan(1, 0), 3);
    EXPECT_EQ(grid.columnSpan(2, 0), 3);
}
