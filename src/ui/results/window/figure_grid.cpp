/*
 * Fills a table of labels and figures, sizes it to its contents and shows a text box beside the
 * figure under the pointer. setRows stores the rows, which the later steps read back, fills each
 * cell through setCell and ends in fitColumns, whose width sizeHint reports. The table has one
 * column more than there are headings, so the index headings_.size() marks the "?" column. Tips
 * travel as item data from setCell to showTip, which pointer moves reach through viewportEvent;
 * clicks on a "?" go to showHelp.
 */
#include "ui/results/window/figure_grid.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QWhatsThis>
#include <array>

#include "printing/canvas/style.h"
#include "ui/kit/widgets.h"

namespace {

using Style = GridRow::Style;

constexpr int helpWidth = 22;
constexpr int padding = 14;
constexpr int frameEdge = 4;  ///< px: a group's frame above its first row, where it has no caption
// These bounds limit only the width that the table asks for. The label column stretches, so on
// screen it can be wider than 260.
constexpr int narrowestLabel = 160;
constexpr int widestLabel = 260;

QFont fontOf(Style style, QFont font) {
    font.setBold(style == Style::Heading || style == Style::Total);
    font.setItalic(style == Style::Aside);
    return font;
}

/// Where a cell keeps the text of its box.
constexpr int tipRole = Qt::UserRole;

}  // namespace

FigureGrid::FigureGrid(int leastWidth) : leastWidth_(leastWidth) {
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setVerticalScrollMode(ScrollPerPixel);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    verticalHeader()->hide();
    // Permits rows as low as frameEdge, 4 px; the default minimum follows the font and the style.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(false);
    // The box of a figure stands on the ground of its cell, in the cell's colour of text.
    tip_ = new QLabel(viewport());
    tip_->setObjectName("Full_text_box");
    tip_->setTextFormat(Qt::PlainText);
    // The box lies on the viewport, so it lets pointer events through. Otherwise entering it would
    // count as leaving the viewport, which hides the box.
    tip_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tip_->hide();
    // Without tracking, moves arrive only while a button is held, and no box would follow a free
    // pointer.
    viewport()->setMouseTracking(true);
    // Activation opens the help from any column of the row, a click only from the "?" column.
    connect(this, &QTableWidget::cellActivated, this, [this](int row) { showHelp(row); });
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == headings_.size()) showHelp(row);
    });
}

// Needs at least one heading, as fitColumns measures the label column by headings_[0]. A row of
// exactly one cell spans all columns but the "?"; in other rows, missing cells are shown empty.
void FigureGrid::setRows(const QStringList& headings, const QList<GridRow>& rows) {
    headings_ = headings;
    rows_ = rows;
    const auto helpColumn = static_cast<int>(headings.size());
    setColumnCount(helpColumn + 1);
    setRowCount(static_cast<int>(rows.size()));
    setHorizontalHeaderLabels(headings + QStringList{""});
    for (int column = 0; column < helpColumn; ++column)
        horizontalHeaderItem(column)->setTextAlignment((column ? Qt::AlignRight : Qt::AlignLeft) |
                                                       Qt::AlignVCenter);

    // A change of the spans redraws the whole table, so they are set again only when another row spans.
    const auto spans = [&](int row) { return rows[row].cells.size() == 1; };
    // With three headings, a row of one cell must span 3 columns and any other row 1. The first
    // mismatch clears all spans, and the loop below sets them again.
    bool sameSpans = true;
    for (int row = 0; row < rows.size() && sameSpans; ++row)
        sameSpans = columnSpan(row, 0) == (spans(row) ? helpColumn : 1);
    if (!sameSpans) clearSpans();
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < helpColumn; ++column)
            setCell(row, column, rows[row], rows[row].cells.value(column));
        setCell(row, helpColumn, rows[row], rows[row].help.isEmpty() ? "" : "?");
        if (!sameSpans && spans(row)) setSpan(row, 0, 1, helpColumn);
        // A heading without words is only its frame's top edge, above the group's first row.
        const bool edge = rows[row].style == GridRow::Style::Heading && rows[row].cells.join("").isEmpty();
        const int height = edge ? frameEdge : verticalHeader()->defaultSectionSize();
        if (rowHeight(row) != height) setRowHeight(row, height);
    }
    // Must come before fitColumns, which counts a hidden column as 0 wide. An empty list of rows
    // hides the column too.
    setColumnHidden(helpColumn, std::ranges::all_of(rows, &QString::isEmpty, &GridRow::help));
    fitColumns();
}

void FigureGrid::setCell(int row, int column, const GridRow& contents, const QString& text) {
    const bool help = column == headings_.size();
    // The cells of the last figures are kept, and only what changed is set: each change redraws.
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    // A "?" keeps the plain font and the highlight colour whatever its row's style; only the
    // ground is the row's.
    if (cell->text() != text) cell->setText(text);
    if (const QFont font = fontOf(help ? Style::Plain : contents.style, this->font()); cell->font() != font)
        cell->setFont(font);
    if (cell->background() != contents.ground) cell->setBackground(contents.ground);
    const QColor textColour = contents.ink.isValid() ? contents.ink : colours::text;
    if (const QBrush ink = help ? palette().highlight() : QBrush(textColour); cell->foreground() != ink)
        cell->setForeground(ink);
    const Qt::Alignment alignment = (help     ? Qt::AlignHCenter
                                     : column ? Qt::AlignRight
                                              : Qt::AlignLeft) |
                                    Qt::AlignVCenter;
    if (cell->textAlignment() != static_cast<int>(alignment.toInt())) cell->setTextAlignment(alignment);
    // Tips are matched to cells by column, so the label's place in the list must be filled, if
    // only with an empty text. Past the list's end the tip is empty.
    if (const QString tip = contents.tips.value(column); cell->data(tipRole).toString() != tip)
        cell->setData(tipRole, tip);
}

void FigureGrid::fitColumns() {
    // In the order of Style's enumerators, since widthOf uses the style as an index; a new style
    // needs its entry here.
    const std::array<QFontMetrics, 4> metrics{
        QFontMetrics(fontOf(Style::Plain, font())), QFontMetrics(fontOf(Style::Heading, font())),
        QFontMetrics(fontOf(Style::Total, font())), QFontMetrics(fontOf(Style::Aside, font()))};
    const auto widthOf = [&](int column) {
        int width = fontMetrics().horizontalAdvance(headings_[column]);
        // Rows of one cell are left out: they span the columns, and a long heading would otherwise
        // widen the label column.
        for (const GridRow& row : rows_)
            if (row.cells.size() > 1)
                width = std::max(width, metrics[static_cast<std::size_t>(row.style)].horizontalAdvance(
                                            row.cells.value(column)));
        return width + padding;
    };
    const auto helpColumn = static_cast<int>(headings_.size());
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    setColumnWidth(helpColumn, helpWidth);
    // A label 290 px wide makes 304 with padding, is cut to 260 and gives 282 with the "?" column,
    // or 260 when that is hidden.
    neededWidth_ = std::clamp(widthOf(0), narrowestLabel, widestLabel) + columnWidth(helpColumn);
    for (int column = 1; column < helpColumn; ++column) {
        setColumnWidth(column, std::max(leastWidth_, widthOf(column)));
        neededWidth_ += columnWidth(column);
    }
    updateGeometry();
}

void FigureGrid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& roles) {
    // A new tip changes nothing that is drawn, and the figures' tips change with every calculation.
    if (roles == QList<int>{tipRole}) return;
    // Skipping this for tips loses nothing, as showTip reads them from the cell at the next
    // pointer move.
    QTableWidget::dataChanged(topLeft, bottomRight, roles);
}

QSize FigureGrid::sizeHint() const {
    const int whole = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    return {neededWidth_ + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
            whole_ ? whole + verticalHeader()->length() + 2 * frameWidth() : 300};
}

// As wide as the hint, so that a layout does not squeeze the columns below the width fitColumns
// found.
QSize FigureGrid::minimumSizeHint() const { return {sizeHint().width(), whole_ ? sizeHint().height() : 120}; }

void FigureGrid::showWhole() {
    whole_ = true;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed holds the height to sizeHint, now the sum of all rows; the horizontal policy stays as
    // the caller set it.
    setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    updateGeometry();
}

bool FigureGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::MouseMove) showTip(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (event->type() == QEvent::Leave) tip_->hide();
    return QTableWidget::viewportEvent(event);
}

void FigureGrid::showTip(QPoint position) {
    // Captions, headings, the help and the ground between the cells have no box.
    const QTableWidgetItem* cell = itemAt(position);
    // No cell counts as column 0, the labels' column, and so hides the box. A spanning heading
    // also lies in column 0.
    const int column = cell ? cell->column() : 0;
    const QString text = cell && column > 0 ? cell->data(tipRole).toString() : QString();
    if (text.isEmpty()) return tip_->hide();
    const GridRow& row = rows_[cell->row()];
    const QColor ink = row.ink.isValid() ? row.ink : colours::text;
    tip_->setStyleSheet(
        QString("#Full_text_box { background: %1; color: %2; border: 1px solid %2; padding: 2px 4px; }")
            .arg(row.ground.name(), ink.name()));
    // The day's box stands to the right of its cell, its lines to the left; the night's and the whole day's
    // to the left of theirs, their lines to the right.
    const bool day = column == 1;
    tip_->setAlignment((day ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    tip_->setText(text);
    // Comes before the move, because a box on the left is placed by its own width: a cell starting
    // at 200 and a box 80 wide give 120.
    tip_->adjustSize();
    const QRect place = visualItemRect(cell);
    tip_->move(day ? place.right() + 1 : place.left() - tip_->width(), place.top());
    tip_->raise();
    tip_->show();
}

void FigureGrid::showHelp(int row) {
    if (!helpOffered || rows_[row].help.isEmpty()) return;
    // The handler receives a reference into rows_, which holds only until the next setRows.
    if (onHelp) return onHelp(rows_[row]);
    const QRect cell = visualItemRect(item(row, columnCount() - 1));
    QWhatsThis::showText(viewport()->mapToGlobal(cell.bottomLeft()), popUpText(rows_[row].help));
}
