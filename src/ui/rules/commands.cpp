/*
 * Opens the windows of the building-rule check and puts what they return into the project. The
 * rule settings can be edited in a dialog that is waited for or in a window beside the others;
 * both write through the same helper, so the same fields change either way.
 */
#include "ui/rules/commands.h"

#include "project/project.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"
#include "ui/rules/report_window.h"
#include "ui/rules/settings_dialog.h"

void showRuleReport(QWidget* parent, Workspace& workspace) {
    showBeside<RuleReportWindow>(parent, [&] { return new RuleReportWindow(workspace, parent); });
}

namespace {

void writeRuleSettings(Project& project, const RuleSettings& settings) {
    project.rules.CopyOf(settings.rules);
    project.primaryEnergyFactors = settings.factors;
}

void storeRuleSettings(Workspace& workspace, const RuleSettings& settings, const QString& action) {
    // The change is made in a copy and handed over whole, under one action name.
    Project project = workspace.project();
    writeRuleSettings(project, settings);
    workspace.commit(project, action);
}

/// The weighting factors, stored by the OK of their own window.
void storeFactorsOf(RuleSettingsDialog& dialog, Workspace& workspace) {
    // Only the factors are committed here; rules edited in the dialog but not yet confirmed stay
    // out of it.
    dialog.storeFactorsBy([&workspace](const PE_Faktorer_Class& factors) {
        Project project = workspace.project();
        project.primaryEnergyFactors = factors;
        workspace.commit(project, "PE tal");
    });
}

}  // namespace

void editRuleSettings(QWidget* parent, Workspace& workspace) {
    RuleSettingsDialog dialog(workspace, parent);
    storeFactorsOf(dialog, workspace);
    // An empty answer leaves the project untouched.
    if (const std::optional<RuleSettings> settings = dialog.edit())
        storeRuleSettings(workspace, *settings, dialog.windowTitle());
}

void showRuleSettings(QWidget* parent, Workspace& workspace) {
    editProjectBeside<RuleSettingsDialog>(
        parent, workspace,
        [&] {
            auto* dialog = new RuleSettingsDialog(workspace, parent);
            storeFactorsOf(*dialog, workspace);
            return dialog;
        },
        [](Project& project, const RuleSettingsDialog& dialog) {
            writeRuleSettings(project, dialog.draft());
        },
        {}, Taking::Commit);  // the change is named after the window
}

void showRulesWebPage(QWidget* parent) { openWithDesktop(parent, rulesWebPage); }
