#include "ui/loads/schedule/copy_schedule_dialog.h"

#include <QTreeWidget>

#include "core/index_names.h"
#include "core/texts.h"
#include "project/loads/load_names.h"
#include "ui/kit/list_view.h"
#include "ui/loads/schedule/schedule_fields.h"

CopyScheduleDialog::CopyScheduleDialog(const ShemaGrupp& schedules, DayType dayType, QWidget* parent)
    : Dialog(Strings(2265).remove("…"), parent) {  // Copy a schedule of this project
    QList<QStringList> rows;
    for (const auto& [key, schedule] : schedules.all()) {
        if (key.dayType != dayType) continue;
        const bool allYear = key.season == Season::Summer &&
                             !schedules.ExistShema({dayType, key.kind, Season::Winter, key.roomType});
        offered_.push_back(schedule);
        rows.append({schedule.Namn, nameOf(key.kind),
                     allYear ? Strings(16068) : nameOf(key.season),  // Same all year
                     key.kind == ScheduleKind::Fan ? QString() : QString::number(key.roomType)});
    }
    // Name, Type, Season, Room type
    const QList<ListColumn> columns{
        {Strings(10051)}, {Strings(16050)}, {Strings(16051)}, {Strings(16052), true}};
    QTreeWidget* list = boundList(bindings(), columns, rows, row_, [this] { accept(); });
    list->setMinimumWidth(360);
    QList<Form> side = form().columns({1, 1});
    side[0].add(list, 1).named("schedules");
    side[1].add(schedulePreview(
                    bindings(), [this] { return picked(); }, Strings(16053)),
                1);  // None is stored
    buttonBox()->button(QDialogButtonBox::Ok)->setEnabled(picked() != nullptr);
}
