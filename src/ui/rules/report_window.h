#pragma once

#include "ui/kit/dialog.h"
#include "ui/kit/run_view.h"

class QScrollArea;
class Workspace;
struct RuleCheck;

/// The report of the project's building-rule check. It follows the settings that are changed from it.
/// It stands beside the other windows and is filled again at every change of the project, another project
/// in its place too.
class RuleReportWindow : public Dialog, public RunView {
public:
    RuleReportWindow(Workspace& workspace, QWidget* parent);
    void showRun(ProjectChange) override { FillData(); }

private:
    const RuleCheck* check() const;
    void FillData();

    Workspace& workspace_;
    QScrollArea* scroll_;
};
