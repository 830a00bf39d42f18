#include "ui/loads/internal/schedule_list_dialog.h"

#include <QTreeWidget>

#include "core/index_names.h"
#include "core/texts.h"
#include "project/loads/load_names.h"
#include "ui/kit/list_view.h"

ScheduleListDialog::ScheduleListDialog(const ShemaGrupp& schedules, QWidget* parent)
    : DraftDialog(Strings(16111), schedules, parent) {  // All schedules
    // Name, Type, Season, Day type, Room type
    const QList<ListColumn> columns{
        {Strings(10051)}, {Strings(16050)}, {Strings(16051)}, {Strings(16112)}, {Strings(16052), true}};
    const auto rows = [this] {
        QList<QStringList> lines;
        for (const auto& [key, schedule] : draft().all()) {
            const bool fan = key.kind == ScheduleKind::Fan;
            lines.append({schedule.Namn, nameOf(key.kind), fan ? QString() : nameOf(key.season),
                          nameOf(key.dayType), fan ? QString() : QString::number(key.roomType)});
        }
        return lines;
    };
    QTreeWidget* list = boundList(bindings(), columns, rows, row_);
    list->setMinimumWidth(520);
    form().add(list, 1).named("Infolist");

    QPushButton* clear = addButton(Strings(16113), [this] {    // Remove all schedules
        if (prompts().askYesNo(Strings(16114))) draft() = {};  // The fan's too. Is that right?
    });
    bindings().enableIf(clear, [this] { return !draft().all().empty(); });
}
