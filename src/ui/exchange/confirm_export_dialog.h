#pragma once

#include "ui/kit/dialog.h"

class ExchangeSession;
struct ExcelResults_Class;

/// While a series of runs is collected in a workbook: adds the run that stands as the next, or switches the
/// series off.
class ConfirmExportDialog : public Dialog {
public:
    ConfirmExportDialog(ExchangeSession& session, QWidget* parent);

protected:
    bool confirm() override;

private:
    ExchangeSession& session_;
    bool stop_ = false;
    QString comment_;
};

/// Adds the current run to the template's result workbook; what goes wrong is told.
void addRunToWorkbook(ExchangeSession& session, ExcelResults_Class& layout, QWidget* parent);
/// Starts the template's result workbook with the current run.
void startRunWorkbook(ExchangeSession& session, ExcelResults_Class& layout, QWidget* parent);
