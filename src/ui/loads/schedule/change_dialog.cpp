#include "ui/loads/schedule/change_dialog.h"

#include "core/texts.h"
#include "project/hvac/schedule_editing.h"

ChangeDialog::ChangeDialog(const Shema& schedule, const LevelQuantity& quantity, QWidget* parent)
    : DraftDialog(Strings(16010), schedule, parent),  // Add a change
      change_{12 * 60, allowedLevel(schedule, 2)},
      afterMidnight_(schedule.Mat.front().level) {
    form().cells(Strings(16011), {clockField(bindings(), change_.time)}).named("AdFoTime");  // Time of day
    // %1 after that time, %1 after midnight
    addLevelRow(form(), Strings(16012).arg(quantity.name), schedule, quantity, change_.level)
        .named("AdFoEff");
    addLevelRow(form(), Strings(16013).arg(quantity.name), schedule, quantity,
                {[this] { return levelAfterMidnight(); }, Bound<double>(afterMidnight_).set})
        .enabledIf([this] { return !sameAsBeforeMidnight_; })
        .named("AdFoEff_0_");
    form().check(Strings(16014), sameAsBeforeMidnight_).named("AdFo_samma");  // Same as before midnight
}

float ChangeDialog::levelAfterMidnight() const {
    if (!sameAsBeforeMidnight_) return afterMidnight_;
    const SchedulePoint& last = draft().Mat[draft().Ntal()];
    return change_.time >= last.time ? change_.level : last.level;
}

bool ChangeDialog::confirm() {
    if (change_.time > minutesPerDay) throw Error(Strings(16015));  // The time must be between 0 and 24.
    const float atMidnight = levelAfterMidnight();
    if (insertChange(draft(), change_) > 0) setLevel(draft(), 0, atMidnight);
    return true;
}
