#pragma once

#include "ui/kit/dialog.h"

class QScrollArea;
class Workspace;
struct RuleCheck;

/// The report of the project's building-rule check. It follows the settings that are changed from it.
/// It stands beside the other windows and is filled again each time it is activated.
class RuleReportWindow : public Dialog {
public:
    RuleReportWindow(Workspace& workspace, QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    const RuleCheck* check() const;
    void FillData();

    Workspace& workspace_;
    QScrollArea* scroll_;
};
