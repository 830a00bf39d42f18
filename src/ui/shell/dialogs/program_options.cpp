/*
 * Gathers the values the options dialog edits into one ProgramOptions, writes the project's share
 * of them back, and merges a finished edit with changes made meanwhile. withOptions works on its
 * own copy of the project and touches just the free heat, the guide lines and the split of the
 * week. optionsEditedSince compares three states, the current one, the one the dialog opened with
 * and the edited one, and hands the settings to a helper with the same rule.
 */
#include "ui/shell/dialogs/program_options.h"

#include "ui/kit/workspace.h"

ProgramOptions optionsOf(Workspace& workspace) {
    const Project& project = workspace.project();
    // The values are matched to the members of ProgramOptions by position, so a member added or
    // moved there must be added or moved here too.
    return {workspace.settings(),
            currentLanguage(),
            webAddresses(),
            viewTextCodes(),
            project.BV_TimePart(DayType::Workday),
            project.freeHeat,
            project.Partdesk(DiagramSettings::auxiliaryLines)};
}

Project withOptions(Project project, const ProgramOptions& options) {
    project.freeHeat = options.freeHeat;
    project.Partdesk(DiagramSettings::auxiliaryLines) = options.guideLines;
    // The split is rewritten only when the number of workdays differs; 5 workdays give 5 and 2, 6
    // give 6 and 1.
    if (options.workdays != project.BV_TimePart(DayType::Workday))
        project.BV_TimePart = {options.workdays, 7 - options.workdays};
    return project;
}

namespace {

/// Takes over into `now` each of `members` that differs between `opened` and `edited`.
template <class Whole, class... Member>
void takeChanged(Whole& now, const Whole& opened, const Whole& edited, Member Whole::*... members) {
    ((opened.*members != edited.*members ? void(now.*members = edited.*members) : void()), ...);
}

ProgramSettings settingsEditedSince(ProgramSettings now, const ProgramSettings& opened,
                                    const ProgramSettings& edited) {
    // With nothing changed meanwhile the edited settings are taken whole, including members not
    // listed below.
    if (now == opened) return edited;
    using S = ProgramSettings;
    // From here on a member missing in this list keeps its current value, and an edit of it is
    // lost, so a new setting the dialog edits must be added.
    takeChanged(now, opened, edited, &S::DefinedLanguage, &S::FirstDate, &S::LatestDate, &S::DontUseReg,
                &S::folders, &S::recent, &S::window, &S::bars, &S::costs, &S::diagrams, &S::duration,
                &S::prints, &S::header, &S::standardPrint, &S::coRun, &S::balanceView, &S::favourites, &S::GS,
                &S::Count_Form_Max, &S::NewStart, &S::WorkingMode, &S::Precentation_Mode_Select,
                &S::Indata_Mode, &S::toolbar, &S::AutoCalc, &S::AutoView, &S::CheckChange,
                &S::SelectedPrinter, &S::GetBBRZone, &S::ClimatInputMode, &S::OptionTap, &S::EkonomiMode,
                &S::EkonomiFärg, &S::CheckVersionStatus, &S::ExcelExportVersion, &S::ExcelExportToClipboard,
                &S::printerName, &S::Pl_AdvancedInput, &S::ShowNoClimateSystem, &S::Pl_VentEdition,
                &S::ClimateSystemForm, &S::CustomCimate_Source, &S::CustomCimate_Dir,
                &S::CustomCimate_fileName, &S::UvalBase, &S::DebugFlag, &S::ShowPrimHeatTemp, &S::DebugFlags);
    // The results' groups are changed elsewhere too; the dialog has only the information menu of them.
    takeChanged(now.results, opened.results, edited.results, &ResultSettings::Pl_ShowInfoMenu);
    return now;
}

}  // namespace

ProgramOptions optionsEditedSince(ProgramOptions now, const ProgramOptions& opened,
                                  const ProgramOptions& edited) {
    now.settings = settingsEditedSince(now.settings, opened.settings, edited.settings);
    using O = ProgramOptions;
    // If the dialog opened with 5 workdays and left them at 5 while they became 6 elsewhere, 6
    // stays; had the dialog set 4, 4 would win.
    takeChanged(now, opened, edited, &O::language, &O::addresses, &O::Pl_ViewTextCodes, &O::workdays,
                &O::freeHeat, &O::guideLines);
    return now;
}
