#include "ui/loads/person_heat_dialog.h"

#include <QPushButton>
#include <QTreeWidget>

#include "core/number_input.h"
#include "core/texts.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "ui/kit/list_view.h"
#include "ui/kit/workspace.h"

namespace {

constexpr int mostEntries = 100;

}  // namespace

PersonHeatDialog::PersonHeatDialog(const QList<PeopleEntry>& people, QWidget* parent)
    : Dialog(Strings(2169), parent), people_(people.mid(0, mostEntries)) {  // Heat given off by persons
    form().note(Strings(30552));  // People give off different amounts of heat …
    QList<QStringList> rows;
    for (const PeopleEntry& entry : people_) rows << QStringList{entry.Name, entry.HeatText};
    // Activity; Approximate heat given off
    QTreeWidget* list =
        boundList(bindings(), {{Strings(2174)}, {Strings(2175) + " [W]", true}}, rows, chosen_);
    list->setObjectName("List");
    form().add(list, 1);
    form().note(Strings(30551));  // This counts only where the heat from persons is given as their number …
    QPushButton* ok = buttonBox()->button(QDialogButtonBox::Ok);
    ok->setText(Strings(30550));  // Use the value
    bindings().enableIf(ok, [this] { return chosen_ >= 0; });
}

bool PersonHeatDialog::confirm() {
    heat_ =
        chosen_ >= 0 ? static_cast<float>(std::clamp(TextToValue(people_[chosen_].HeatText), -1e9, 1e9)) : 0;
    if (heat_ > 0) return true;
    prompts().warn(Strings(30553));  // The value 0 cannot be used
    return false;
}

void choosePersonHeat(QWidget* parent, Workspace& workspace) {
    const QList<PeopleEntry>& people = workspace.libraries().PeopleList;
    if (people.isEmpty()) return;  // nothing to choose from
    PersonHeatDialog dialog(people, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    Project project = workspace.project();
    project.loads.Lv_PersonVärmeValue = dialog.heat();
    workspace.commit(project, Strings(23040));  // List of heat from persons
}
