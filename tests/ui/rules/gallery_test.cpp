/*
 * Prepares the rule check's windows and printouts for the gallery, each from a project first put
 * into the state that the picture should show. The helpers that change the project hand the same
 * workspace back, so a registration can nest them inside the call that builds the window. A sheet
 * is read from the workspace's run, so the project has to be changed before the sheet is made.
 */
#include "support/gui/gallery.h"

#include <QApplication>
#include <QLabel>

#include "printing/rules/rule_report.h"
#include "results/run.h"
#include "solar_office.h"
#include "ui/rules/factors_dialog.h"
#include "ui/rules/report_window.h"
#include "ui/rules/requirements_window.h"
#include "ui/rules/rule_panel.h"
#include "ui/rules/settings_dialog.h"

namespace {

Printout sheetOf(TestWorkspace& workspace) {
    // The report is built here and captured by value; the lambda keeps no reference to the
    // workspace and can draw later.
    return
        [report = ruleReport(*workspace.run()->ruleCheck)](PrintJob& job) { printRuleReport(job, report); };
}

QWidget* settingsOf(TestWorkspace& workspace) { return new RuleSettingsDialog(workspace, nullptr); }

/// As premises in the mildest zone, the default office uses too much energy.
TestWorkspace& failingOffice(TestWorkspace& workspace) {
    // Assigns a whole new rules record: fields not named here fall back to their defaults,
    // whatever the project had before.
    workspace.change(
        [](Project& project) { project.rules = {.Zon = 4, .Zon_Auto = false, .Byggnads_Index = 2}; });
    return workspace;
}

/// Property electricity as shares, and a size that the area decides.
QWidget* sharesOf(TestWorkspace& workspace) {
    // Sets single fields, so the other rules of the project stay as they are.
    workspace.change([](Project& project) {
        project.rules.Fastighetsel_Sort = PropertyElectricityEntry::Shares;
        project.rules.NormalStorlek_Auto = false;
        project.building.Bv_Totalyta = 40;
    });
    return settingsOf(workspace);
}

/// A block of flats under BBR 25, whose flats the hot water counts.
TestWorkspace& flats(TestWorkspace& workspace) {
    workspace.change([](Project& project) {
        project.rules.Version = 25;
        project.rules.Byggnads_Index = 1;
        project.hotWaterRecord.Lägenh = 9;
    });
    return workspace;
}

QWidget* popUpOf(TestWorkspace& workspace) {
    // The panel lives only inside this function and is never shown, so no mouse can enter it. The
    // event is sent directly, and sendEvent returns after it has been handled, so the help's text
    // is ready on the next line. That text goes into a label of its own, which outlives the panel.
    // Both object names have to match those in the panel.
    RulePanel panel(workspace);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(panel.findChild<QWidget*>("BBR_Simulated0"), &enter);
    return new QLabel(panel.findChild<QLabel*>("BBRShowHelp")->text());
}

}  // namespace

// The name workspace in these expressions comes from the macro. A printout's title parts stand in
// parentheses so that their comma does not split the macro's arguments.
GALLERY_WINDOW(RulePanel24, new RulePanel(failingOffice(workspace)))
GALLERY_WINDOW(RulePopUp, popUpOf(failingOffice(workspace)))
GALLERY_WINDOW(RulePanel25, new RulePanel(solarOffice(workspace, 25)))
GALLERY_WINDOW(RuleReport24, new RuleReportWindow(failingOffice(workspace), nullptr))
GALLERY_WINDOW(RuleReport25, new RuleReportWindow(solarOffice(workspace, 25), nullptr))
GALLERY_WINDOW(RuleSettings24, settingsOf(workspace))
GALLERY_WINDOW(RuleSettings25, settingsOf(solarOffice(workspace, 25)))
GALLERY_WINDOW(RuleSettingsShares, sharesOf(workspace))
GALLERY_WINDOW(RuleSettingsFlats, settingsOf(flats(workspace)))
GALLERY_PRINTOUT(RuleSheetFlats, (Strings(7450), workspace.run()->ruleCheck->MyClimate_Name),
                 sheetOf(flats(workspace)))
GALLERY_WINDOW(RuleFactors, new PE_Faktor_Form({}, nullptr))
GALLERY_WINDOW(RuleRequirements, new RequirementsWindow(*workspace.run()->ruleCheck, 0.5f, nullptr))
GALLERY_PRINTOUT(RuleSheet24, (Strings(7450), workspace.run()->ruleCheck->MyClimate_Name),
                 sheetOf(solarOffice(workspace, 24)))
GALLERY_PRINTOUT(RuleSheet25, (Strings(7450), workspace.run()->ruleCheck->MyClimate_Name),
                 sheetOf(solarOffice(workspace, 25)))
GALLERY_WINDOW(RuleReportFlats, new RuleReportWindow(flats(workspace), nullptr))
