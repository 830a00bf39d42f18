#include "ui/loads/schedule/remove_change_dialog.h"

#include <QScrollBar>
#include <QTreeWidget>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/hvac/schedule_editing.h"
#include "ui/kit/list_view.h"

RemoveChangeDialog::RemoveChangeDialog(const Shema& schedule, const LevelQuantity& /*quantity*/,
                                       QWidget* parent)
    : DraftDialog(Strings(2238), schedule, parent) {  // Remove a change
    setCaptions(Strings(596));                        // &Ok
    // The start of the day shows "0.00", the changes "00.00", bare numbers of a fan's speed too.
    const auto level = [&](int point) {
        return formatNumber(schedule.Mat[point].level, point == 0 ? u"0.00" : u"00.00");
    };
    QList<QStringList> rows{{Strings(2363) + level(0)}};  // The day begins with
    for (int point = 1; point <= schedule.Ntal(); ++point)
        rows.append(QStringList{Strings(2364) + Klockslag(schedule.Mat[point].time) + Strings(2365) +
                                level(point)});  // At …, changes to …

    form().note(Strings(2225));  // The schedule consists of the following changes
    form().note(Strings(2224));  // Choose the one to be removed
    QTreeWidget* list = boundList(bindings(), {ListColumn{}}, rows, point_, [this] { accept(); });
    form().add(list, 1).named("RPo_List");
    // As wide as its longest change, which is longer in some languages.
    bindings().watch(list, [list] {
        const QAbstractItemView& view = *list;
        list->setMinimumWidth(view.sizeHintForColumn(0) + 2 * list->frameWidth() +
                              list->verticalScrollBar()->sizeHint().width());
    });
    bindings().enableIf(buttonBox()->button(QDialogButtonBox::Ok), [this] { return point_ > 0; });
}

bool RemoveChangeDialog::confirm() {
    removeChange(draft(), point_);
    return point_ > 0;
}
