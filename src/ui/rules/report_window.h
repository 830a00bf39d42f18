#pragma once

#include "ui/kit/dialog.h"

class Workspace;
struct RuleCheck;

/// The report of the project's building-rule check. It follows the settings that are changed from it.
class RuleReportWindow : public Dialog {
public:
    RuleReportWindow(Workspace& workspace, QWidget* parent);

private:
    const RuleCheck* check() const;
    void FillData();

    Workspace& workspace_;
    QWidget* report_ = nullptr;
    QVBoxLayout* place_;
};
