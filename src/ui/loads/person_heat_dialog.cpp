#include "ui/loads/person_heat_dialog.h"

#include <QFrame>
#include <QHeaderView>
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

PersonHeatDialog::PersonHeatDialog(const QList<PeopleEntry>& people, QWidget* parent, bool schedulesAssigned)
    : Dialog(Strings(2169), parent), people_(people.mid(0, mostEntries)) {  // Heat given off by persons
    form().note(Strings(30552));  // People give off different amounts of heat …
    QList<QStringList> rows;
    for (const PeopleEntry& entry : people_) rows << QStringList{entry.Name, entry.HeatText};
    // Activity; Approximate heat given off
    QTreeWidget* list =
        boundList(bindings(), {{Strings(2174)}, {Strings(2175) + " [W]", true}}, rows, chosen_);
    list->setObjectName("List");
    // Eight rows at a time, once the list holds its rows
    bindings().watch(list, [list] {
        if (const int row = list->sizeHintForRow(0); row > 0)
            list->setFixedHeight(list->header()->sizeHint().height() + 8 * row + 2 * list->frameWidth());
    });
    form().add(list);
    QWidget* dash = form().note("-").control();
    // This counts only where the heat from persons is given as their number …
    QWidget* note = form().note(Strings(30551)).control();
    auto* schedulesBox = new QFrame;
    schedulesBox->setObjectName("Shema");
    schedulesBox->setFrameShape(QFrame::Box);
    form().add(schedulesBox);
    // The box holds nothing; where it is shown, it takes the place of the dash and the note.
    dash->setVisible(!schedulesAssigned);
    note->setVisible(!schedulesAssigned);
    schedulesBox->setVisible(schedulesAssigned);
    schedulesBox->setMinimumHeight(schedulesAssigned ? note->sizeHint().height() : 0);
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
    // Any schedule of the fan or a load kind on the day type in force
    bool schedulesAssigned = false;
    for (const auto& [key, schedule] : workspace.project().schedules.all())
        schedulesAssigned |= key.dayType == DayType::Workday && key.kind != ScheduleKind::ExtraLoad;
    PersonHeatDialog dialog(people, parent, schedulesAssigned);
    if (dialog.exec() != QDialog::Accepted) return;
    Project project = workspace.project();
    project.loads.Lv_PersonVärmeValue = dialog.heat();
    // The results window asks which bar the run goes into.
    workspace.requestStapleChoice();
    workspace.commit(project, Strings(23040));  // List of heat from persons
}
