#pragma once

// The workbook of an analysis before it is written: the energy sheet in the analysis's order above, in the
// measures' order below.

#include <QDialog>

#include "exchange/measures_workbook.h"

class Workspace;

class AnalysisExportPreview : public QDialog {
public:
    AnalysisExportPreview(Workspace& workspace, const TotalAnalysClass& package, const AnalysisState& state,
                          QWidget* parent);

    const AnalysisExport& rows() const { return rows_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    AnalysisExport rows_;
};

/// Asks for a file, writes the analysis's workbook and opens it.
void exportAnalysisWorkbook(QWidget* parent, Workspace& workspace, const TotalAnalysClass& package,
                            const AnalysisState& state);
