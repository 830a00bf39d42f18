#include "ui/rules/commands.h"

#include "project/project.h"
#include "ui/kit/open_once.h"
#include "ui/kit/workspace.h"
#include "ui/rules/report_window.h"
#include "ui/rules/settings_dialog.h"

void showRuleReport(QWidget* parent, Workspace& workspace) { RuleReportWindow(workspace, parent).exec(); }

namespace {

void storeRuleSettings(Workspace& workspace, const RuleSettings& settings, const QString& action) {
    Project project = workspace.project();
    project.rules = settings.rules;
    project.primaryEnergyFactors = settings.factors;
    workspace.commit(project, action);
}

}  // namespace

void editRuleSettings(QWidget* parent, Workspace& workspace) {
    RuleSettingsDialog dialog(workspace, parent);
    if (const std::optional<RuleSettings> settings = dialog.edit())
        storeRuleSettings(workspace, *settings, dialog.windowTitle());
}

void showRuleSettings(QWidget* parent, Workspace& workspace) {
    showOnceBeside<RuleSettingsDialog>(parent, [&] {
        auto* dialog = new RuleSettingsDialog(workspace, parent);
        dialog->setModal(false);
        QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, &workspace] {
            storeRuleSettings(workspace, dialog->draft(), dialog->windowTitle());
        });
        return dialog;
    });
}

void showRulesWebPage(QWidget* parent) { openWithDesktop(parent, rulesWebPage); }
