#include "ui/rules/commands.h"

#include "project/project.h"
#include "ui/kit/workspace.h"
#include "ui/rules/report_window.h"
#include "ui/rules/settings_dialog.h"

void showRuleReport(QWidget* parent, Workspace& workspace) { RuleReportWindow(workspace, parent).exec(); }

void editRuleSettings(QWidget* parent, Workspace& workspace) {
    RuleSettingsDialog dialog(workspace, parent);
    const std::optional<RuleSettings> settings = dialog.edit();
    if (!settings) return;
    Project project = workspace.project();
    project.rules = settings->rules;
    project.primaryEnergyFactors = settings->factors;
    workspace.commit(project, dialog.windowTitle());
}

void showRulesWebPage(QWidget* parent) { openWithDesktop(parent, rulesWebPage); }
