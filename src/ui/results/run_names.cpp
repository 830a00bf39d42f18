/*
 * Offers a project's stored runs for choice and lets the user rename them, either as fields within
 * another form or in a dialog with a list. Slots are numbered from 1, whereas list rows start at
 * 0. The fields write directly into the runs they are given; the dialog works on a draft and
 * amends the project on acceptance.
 */
#include "ui/results/run_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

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

// Fields are made for all slots and hidden beyond the count, so raising the count reveals them
// without rebuilding the form. The runs are held by reference and must outlive the form. An empty
// function leaves every name editable.
void addNameFields(Form form, StoredRuns& runs, const std::function<bool(int slot)>& isNamedByProgram) {
    for (int slot : StoredRunSlots{})
        form.text(Strings(17205).arg(slot), runs.slot(slot).name)  // Bar %1
            .named("name" + QString::number(slot))
            .enabledIf([=] { return !isNamedByProgram || !isNamedByProgram(slot); })
            .visibleIf([&runs, slot] { return slot <= runs.StaplesPropNrOfCol; });
}

void renameRuns(QWidget* parent, Workspace& workspace, int chosen) {
    Project project = workspace.project();
    DraftDialog<StoredRuns> dialog(Strings(4368), project.storedRuns, parent);  // Bar names
    dialog.setCaptions(Strings(23226), Strings(23222));                         // Ok, Cancel
    StoredRuns& runs = dialog.draft();
    auto* list = new QListWidget;
    list->setObjectName("EditName_List");
    for (int slot = 1; slot <= runs.StaplesPropNrOfCol; ++slot) list->addItem(runs.slot(slot).name);
    auto* caption = new QLabel;
    caption->setObjectName("EditName_Desc");
    auto* name = new QLineEdit;
    name->setObjectName("EditName_Text");
    // Choosing an entry only shows it; what the user types goes into the entry chosen.
    QObject::connect(list, &QListWidget::currentRowChanged, &dialog, [&runs, caption, name](int row) {
        caption->setText("Ändra namn på stapel nr " + QString::number(row + 1));
        name->setText(row >= 0 ? runs.slot(row + 1).name : QString());
    });
    // textEdited reports only typing, so the setText above does not write back into a run.
    QObject::connect(name, &QLineEdit::textEdited, &dialog, [&runs, list](const QString& text) {
        const int row = list->currentRow();
        if (row < 0) return;
        runs.slot(row + 1).name = text;
        list->item(row)->setText(text);
    });
    dialog.form().add(list, 1);
    dialog.form().add(caption);
    dialog.form().add(name);
    // Selected after the connections are made, so that the first entry fills the caption and name.
    // With 5 bars, a chosen 0 gives row 0 and 9 gives row 4.
    list->setCurrentRow(std::clamp<int>(chosen, 1, std::max<int>(1, runs.StaplesPropNrOfCol)) - 1);
    if (dialog.editInto(project.storedRuns)) workspace.amend(project);
}
