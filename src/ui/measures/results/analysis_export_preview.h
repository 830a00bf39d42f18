#pragma once

// The workbook of an analysis before it is written: the energy sheet in the analysis's order above, in the
// measures' order below.

#include <QDialog>

class QTableWidget;
class QTableWidgetItem;

#include "exchange/measures_workbook.h"

class Workspace;

class AnalysisExportPreview : public QDialog {
public:
    AnalysisExportPreview(Workspace& workspace, const TotalAnalysClass& package, const AnalysisState& state,
                          QWidget* parent);

    const AnalysisExport& rows() const { return rows_; }

    /// The cell of row 1..10 and column 1..21 (number, name, then the sheet's columns C on) of the upper
    /// table, in the analysis's order, or of the lower one, in the measures' order; null for any other row
    /// or column, and for a row the table does not reach.
    QTableWidgetItem* analysisOrderCell(int row, int column) const;
    QTableWidgetItem* measureOrderCell(int row, int column) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    AnalysisExport rows_;
    QTableWidget* byAnalysis_ = nullptr;
    QTableWidget* byNumber_ = nullptr;
};

/// Asks for a file, writes the analysis's workbook and opens it.
void exportAnalysisWorkbook(QWidget* parent, Workspace& workspace, const TotalAnalysClass& package,
                            const AnalysisState& state);
