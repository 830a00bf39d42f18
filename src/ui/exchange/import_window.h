#pragma once

#include "ui/kit/dialog.h"

class ExchangeSession;
class QTableWidget;

/// Brings a building variant's main envelope data from the sheet "BYGGNAD" of a workbook into the project,
/// takes the site that the sheet names, and recalculates. Below it, the definitions of further inputs.
class ImportWindow : public Dialog {
public:
    ImportWindow(ExchangeSession& session, QWidget* parent);

private:
    void import();
    void addDefinitionGrid();
    void loadTemplate();

    ExchangeSession& session_;
    QString workbook_;
    int variant_ = 0;
    int definitions_ = 20;
};
