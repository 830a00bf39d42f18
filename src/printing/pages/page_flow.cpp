/*
 * Stacks content down the body of a page and carries on to a new page when the next piece does not
 * fit. The state shared by all steps is the current page and y_, the height in cm at which the
 * next piece starts. makeRoom decides whether a new page is due, take then hands out a full-width
 * strip and moves y_ below it, and the caller draws in that strip. There is no page before the
 * first makeRoom or after breakPage, so text can be measured through page_ only once makeRoom has
 * run.
 */
#include "printing/pages/page_flow.h"

#include <QTextDocument>
#include <memory>

namespace {

constexpr double cellMargin = 0.12;  ///< cm
constexpr double gap = 0.3;          ///< cm between a table or picture and what follows
constexpr double boxedSize = 12;     ///< points, of a cell that stands out

/// The left edges of the columns, and the right edge of the last.
QList<double> columnEdges(const QList<TableColumn>& columns, const QRectF& body) {
    // Widths are shares of their sum: 1, 1 and 2 over a body 16 cm wide that starts at 2 give the
    // edges 2, 6, 10 and 18.
    double total = 0;
    for (const TableColumn& column : columns) total += column.width;
    QList<double> edges{body.left()};
    for (const TableColumn& column : columns) edges << edges.last() + body.width() * column.width / total;
    return edges;
}

}  // namespace

bool PageFlow::makeRoom(double height) {
    // At the top of a page any height is accepted, since a piece taller than the body would fit no
    // better on the next page and would leave this one blank.
    if (page_ && (y_ + height <= page_->body().bottom() || y_ == page_->body().top())) return false;
    page_ = job_.newPage(head_);
    y_ = page_->body().top();
    return true;
}

QRectF PageFlow::take(double height) {
    makeRoom(height);
    const QRectF place(page_->body().left(), y_, page_->body().width(), height);
    y_ += height;
    return place;
}

void PageFlow::heading(const QString& text) {
    // Asks for more than the heading's own 0.7 cm: the 1.5 cm left over is what table() wants
    // before its first row, so the two are not parted.
    makeRoom(2.2);
    const QRectF place = take(0.7);
    page_->canvas().paragraph(place, text, {.size = 11, .bold = true});
}

void PageFlow::paragraph(const QString& text, const TextStyle& style) {
    // Makes sure of a page, because the loop measures each line on page_ before take is called.
    makeRoom(0);
    for (const QString& line : text.split('\n')) {
        const QRectF place = take(page_->canvas().textSize(line, style, page_->body().width()).height());
        page_->canvas().paragraph(place, line, style);
    }
    // This only moves y_; if it ends up below the body, the next makeRoom starts a page.
    space(gap / 2);
}

double PageFlow::rowHeight(const QList<TableColumn>& columns, const TableRow& row, double fontSize) const {
    const QList<double> edges = columnEdges(columns, page_->body());
    double height = 0;
    for (int index = 0; index < columns.size(); ++index) {
        // The same inset as drawRow gives its texts, so that they wrap here as they will in print:
        // a column of 4 cm wraps at 3.76.
        const double width = edges[index + 1] - edges[index] - 2 * cellMargin;
        const bool boxed = index == row.boxed;
        const TextStyle style{.size = boxed ? boxedSize : fontSize, .bold = row.bold || boxed};
        // The tallest cell sets the height; value() gives an empty text for a row with fewer cells
        // than columns.
        height = std::max(height, page_->canvas().textSize(row.cells.value(index), style, width).height());
    }
    return height + cellMargin;
}

void PageFlow::drawRow(const QList<TableColumn>& columns, const TableRow& row, double fontSize,
                       const QColor& ground) {
    const QRectF place = take(rowHeight(columns, row, fontSize));
    const QList<double> edges = columnEdges(columns, place);
    const Canvas& canvas = page_->canvas();
    canvas.box(place, {ground});
    // The ground has covered half of the line above.
    canvas.line(place.topLeft(), place.topRight(), {Qt::gray, hairline});
    canvas.line(place.bottomLeft(), place.bottomRight(), {Qt::gray, hairline});
    for (int index = 0; index < columns.size(); ++index) {
        const QRectF cell(edges[index], place.top(), edges[index + 1] - edges[index], place.height());
        const bool boxed = index == row.boxed;
        TextStyle style{.size = boxed ? boxedSize : fontSize,
                        .bold = row.bold || boxed,
                        .align = columns[index].align | Qt::AlignVCenter};
        if (index < row.inks.size()) style.colour = row.inks[index];
        if (boxed)
            canvas.box(cell.adjusted(cellMargin / 2, cellMargin / 2, -cellMargin / 2, -cellMargin / 2), {},
                       {Qt::black, hairline});
        canvas.paragraph(cell.adjusted(cellMargin, 0, -cellMargin, 0), row.cells.value(index), style);
    }
}

void PageFlow::table(const QList<TableColumn>& columns, const QList<TableRow>& rows, double fontSize) {
    TableRow titles{.bold = true};
    for (const TableColumn& column : columns) titles.cells << column.title;
    const auto drawTitles = [&] {
        // Columns without any title get no title row, here or on later pages.
        if (!titles.cells.join("").isEmpty()) drawRow(columns, titles, fontSize, QColor(232, 235, 239));
    };
    makeRoom(1.5);
    drawTitles();
    for (const TableRow& row : rows) {
        // Asked before drawRow takes its strip, so that the titles can go in above the row on a
        // new page.
        if (makeRoom(rowHeight(columns, row, fontSize))) drawTitles();
        drawRow(columns, row, fontSize, row.ground);
    }
    space(gap);
}

void PageFlow::drawing(const Drawing& drawing, double height) {
    const QRectF place = take(height);
    drawing(page_->canvas().part(place));
    space(gap);
}

void PageFlow::PrintRichText(const QTextDocument& text) {
    if (text.isEmpty()) return;
    makeRoom(3);
    // Setting the page size lays the document out anew, so it is done on a copy and the caller's
    // text stays as it was.
    const std::unique_ptr<QTextDocument> pages(text.clone());
    // What is left of the first page sets the height of all slices: with 10 of 25 cm used, later
    // pages also carry 15 cm each.
    const double height = page_->body().bottom() - y_;
    const QSizeF size = page_->canvas().mapping().toPixels({0, 0, page_->body().width(), height}).size();
    pages->setPageSize(size);
    for (int index = 0; index < pages->pageCount(); ++index) {
        if (index > 0) breakPage();
        const QRectF place = take(height);
        const auto draw = [&](const Canvas& canvas) {
            // Shifts the document up so that slice `index` starts at the origin: with slices 800
            // pixels high, slice 2 moves up 1600 and shows 1600 to 2400. PrintPictureBox restores
            // the painter afterwards, so the shifts do not add up.
            canvas.painter().translate(0, -index * size.height());
            pages->drawContents(&canvas.painter(), {QPointF(0, index * size.height()), size});
        };
        page_->PrintPictureBox(draw, size, place);
    }
}
