#include "ui/results/run_names.h"

#include "core/texts.h"
#include "project/project.h"
#include "ui/kit/dialog.h"
#include "ui/kit/workspace.h"

QString runCaption(const StoredRuns& runs, int slot) { return runs.slot(slot).name; }

Options runOptions(const StoredRuns& runs) {
    Options options;
    for (int slot = 1; slot <= runs.StaplesPropNrOfCol; ++slot)
        options << Option(slot, runCaption(runs, slot));
    return options;
}

void addNameFields(Form form, StoredRuns& runs, const std::function<bool(int slot)>& isNamedByProgram) {
    for (int slot : StoredRunSlots{})
        form.text(Strings(17205).arg(slot), runs.slot(slot).name)  // Bar %1
            .named("name" + QString::number(slot))
            .enabledIf([=] { return !isNamedByProgram || !isNamedByProgram(slot); })
            .visibleIf([&runs, slot] { return slot <= runs.StaplesPropNrOfCol; });
}

void renameRuns(QWidget* parent, Workspace& workspace) {
    Project project = workspace.project();
    DraftDialog<StoredRuns> dialog(Strings(4368), project.storedRuns, parent);  // Bar names
    dialog.setCaptions(Strings(23226), Strings(23222));                         // Ok, Cancel
    addNameFields(dialog.form(), dialog.draft());
    if (dialog.editInto(project.storedRuns)) workspace.amend(project);
}
