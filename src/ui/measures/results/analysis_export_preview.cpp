/*
 * Lists the rows of an analysis's workbook in two read-only tables and writes the workbook on
 * request. The export is worked out once, when the preview is constructed, and both tables and the
 * written workbook come from that one result. exportAnalysisWorkbook takes the direct way, working
 * out the export and writing it without a preview.
 */
#include "ui/measures/results/analysis_export_preview.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/kit/workbook_command.h"

namespace {

/// A heading broken at blanks into lines of about `width` characters, so that the column can stay narrow.
QString wrapped(const QString& heading, int width = 14) {
    QString text, line;
    // A line is ended when the next word and its blank would pass the width. At 14, "Energy saving
    // per year" becomes "Energy saving" (13 characters) and "per year". A single word longer than
    // the width is never split, and repeated blanks shrink to one.
    for (const QString& word : heading.split(' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            text += line + '\n';
            line.clear();
        }
        line += (line.isEmpty() ? "" : " ") + word;
    }
    return text + line;
}

QTableWidget* tableOf(const QString& name, const AnalysisExport& rows, const std::vector<ExportRow>& order) {
    auto* table = new QTableWidget(static_cast<int>(order.size()), 21);
    table->setObjectName(name);
    QStringList headings;
    // The headings are counted from 1, as the sheet's columns are, and the table's columns from 0.
    for (int c = 1; c <= 21; ++c) headings << wrapped(rows.headings[0][c]);
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int p = 0; p < table->rowCount(); ++p) {
        const ExportRow& row = order[p];
        table->setItem(p, 0, new QTableWidgetItem(row.number));
        table->setItem(p, 1, new QTableWidgetItem(row.name));
        // Columns 1 and 2 are the number and name set above, so the figures start at 3, and
        // energy[3] lands in table column 2.
        for (int c = 3; c <= 21; ++c) {
            const float value = row.energy[c];
            // A figure that is infinite or not a number gives a blank cell. The item is still
            // made, so the cell can be looked up like the others.
            auto* item = new QTableWidgetItem(std::isfinite(value) ? numberText(value) : QString());
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(p, c - 1, item);
        }
    }
    table->horizontalHeader()->setDefaultSectionSize(110);
    table->setColumnWidth(0, 70);
    table->setColumnWidth(1, 200);
    return table;
}

}  // namespace

AnalysisExportPreview::AnalysisExportPreview(Workspace& workspace, const TotalAnalysClass& package,
                                             const AnalysisState& state, QWidget* parent)
    : QDialog(parent), rows_(analysisExport(package, state)) {
    setObjectName("PreView_Excel");
    setWindowTitle(Strings(32119));  // Export preview
    auto* layout = new QVBoxLayout(this);
    QTableWidget* byAnalysis = byAnalysis_ = tableOf("AnalysisOrder", rows_, rows_.analysisOrder);
    QTableWidget* byNumber = byNumber_ = tableOf("MeasureOrder", rows_, rows_.measureOrder);
    layout->addWidget(byAnalysis);
    layout->addWidget(byNumber);
    // Besides its Cancel, a click closes the preview on its own ground, on the lower table's headings, on the
    // seventh row of the upper table and on the first and third rows of the lower one.
    connect(byAnalysis, &QTableWidget::cellClicked, this, [this](int row) {
        if (row == 6) reject();
    });
    connect(byNumber, &QTableWidget::cellClicked, this, [this](int row) {
        if (row == 0 || row == 2) reject();
    });
    connect(byNumber->horizontalHeader(), &QHeaderView::sectionClicked, this, &QDialog::reject);
    auto* buttons = new QDialogButtonBox;
    // The button has the accept role, but the box's accepted signal is connected to nothing, so a
    // click runs only the handler below. That handler holds the workspace by reference, so the
    // workspace must outlive the preview.
    auto* toWorkbook =
        buttons->addButton(Strings(32120), QDialogButtonBox::AcceptRole);  // Export to a workbook
    toWorkbook->setObjectName("ToExcel");
    buttons->addButton(Strings(32121), QDialogButtonBox::RejectRole)->setObjectName("hideprewie");  // Cancel
    // The preview stays while the workbook is written.
    connect(toWorkbook, &QPushButton::clicked, this,
            [this, &workspace] { exportWorkbook(this, workspace, analysisWorkbook(rows_)); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(1300, 700);
}

namespace {

// Rows and columns are counted from 1 here and from 0 in the table. Rows past 10 give null even
// where the table has more, and for a row within 1..10 that the table lacks, item() itself returns
// null.
QTableWidgetItem* cellOf(const QTableWidget& table, int row, int column) {
    const bool shown = row >= 1 && row <= 10 && column >= 1 && column <= table.columnCount();
    return shown ? table.item(row - 1, column - 1) : nullptr;
}

}  // namespace

QTableWidgetItem* AnalysisExportPreview::analysisOrderCell(int row, int column) const {
    return cellOf(*byAnalysis_, row, column);
}

QTableWidgetItem* AnalysisExportPreview::measureOrderCell(int row, int column) const {
    return cellOf(*byNumber_, row, column);
}

void exportAnalysisWorkbook(QWidget* parent, Workspace& workspace, const TotalAnalysClass& package,
                            const AnalysisState& state) {
    exportWorkbook(parent, workspace, analysisWorkbook(analysisExport(package, state)));
}

// Only presses that no child widget has accepted arrive here, which makes them clicks on the
// dialog's own ground. Any mouse button closes it, with the same result as Cancel.
void AnalysisExportPreview::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    reject();
}
