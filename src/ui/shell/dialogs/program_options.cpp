#include "ui/shell/dialogs/program_options.h"

#include "ui/kit/workspace.h"

ProgramOptions optionsOf(Workspace& workspace) {
    const Project& project = workspace.project();
    return {workspace.settings(),
            currentLanguage(),
            webAddresses(),
            viewTextCodes(),
            project.BV_TimePart(DayType::Workday),
            project.freeHeat,
            project.Partdesk(DiagramSettings::auxiliaryLines),
            project.economy.Pv_ElPrice};
}

Project withOptions(Project project, const ProgramOptions& options) {
    project.freeHeat = options.freeHeat;
    project.economy.Pv_ElPrice = options.electricityPrices;
    project.Partdesk(DiagramSettings::auxiliaryLines) = options.guideLines;
    if (options.workdays != project.BV_TimePart(DayType::Workday))
        project.BV_TimePart = {options.workdays, 7 - options.workdays};
    return project;
}
