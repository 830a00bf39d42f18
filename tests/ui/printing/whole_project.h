#pragma once

#include "ui/kit/workspace.h"
#include "ui/printing/print_choices.h"

/// Every sheet and every diagram that the project offers, as "Print all" gives them.
inline QList<SheetChoice> everySheet(const Project& project) {
    PrintChoices choices = freshChoices();
    for (int box : PrintChoices::Sheets{}) choices.Qption(box) = true;
    for (int box : PrintChoices::Diagrams{}) choices.DurationCheck(box) = true;
    return chosenSheets(choices, project);
}

inline SheetSources sourcesOf(Workspace& workspace) {
    return {workspace.project(), workspace.run(), workspace.climate(), workspace.settings(),
            &workspace.libraries()};
}
