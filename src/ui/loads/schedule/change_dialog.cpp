#include "ui/loads/schedule/change_dialog.h"

#include <QLabel>
#include <array>

#include "core/texts.h"
#include "project/hvac/schedule_editing.h"

ChangeDialog::ChangeDialog(const Shema& schedule, const LevelQuantity& quantity, QWidget* parent,
                           ChangeInputs* kept)
    : DraftDialog(Strings(2239), schedule, parent),  // Add a change
      in_(kept ? *kept : own_),
      afterMidnight_(schedule.Mat.front().level) {
    setCaptions(Strings(596));  // &Ok
    in_.change.level = allowedLevel(schedule, in_.change.level);
    form()
        .cells(Strings(2232), {clockField(bindings(), in_.change.time, true)})  // time of day
        .named("AdFoTime")
        .append(refusals_.note(6, Strings(2226)));  // The time must be between 0 and 24
    if (schedule.Vag) {
        // A fan's state after the time; the level after midnight stays as it is.
        Form fan = form().group(Strings(2227));  // Fan state
        const Bound<int> state{[this] { return static_cast<int>(2 * in_.change.level); },
                               [this](int code) { in_.change.level = code / 2.0F; }};
        // Hygiene flow, half speed, full speed: the frame names full speed so for a one-speed fan too. Half
        // speed is offered only to a fan that has it.
        constexpr std::array<std::pair<float, int>, 3> speeds{
            {{fanHygieneFlow, 909}, {fanHalfSpeed, 2229}, {fanFullSpeed, 2228}}};
        int index = 0;
        for (auto [speed, name] : speeds) {
            if (allowedLevel(schedule, speed) == speed)
                fan.add(bindings().radio({static_cast<int>(2 * speed), Strings(name)}, state))
                    .named("AdFo_fan" + QString::number(index));
            ++index;
        }
        fan.check(Strings(3446), in_.sameAsBeforeMidnight).named("AdFo_samma");  // Same as before midnight
        return;
    }
    // Power after that time, Power after midnight is
    // Negative levels can be typed here, and OK refuses them with a note beside the field.
    Form level = form().group(Strings(2230));
    level.cells({}, {bindings().number(in_.change.level)}, quantity.unit)
        .named("AdFoEff")
        .append(refusals_.note(0, Strings(2211)));  // MUST NOT BE NEGATIVE
    level
        .cells(Strings(2231),
               {bindings().number(
                   {[this] { return levelAfterMidnight(draft()); }, Bound<double>(afterMidnight_).set})},
               quantity.unit)
        .named("AdFoEff_0_")
        .append(refusals_.note(1, Strings(2211)));
    level.check(Strings(3446), in_.sameAsBeforeMidnight).named("AdFo_samma");  // Same as before midnight
}

float ChangeDialog::levelAfterMidnight(const Shema& schedule) const {
    if (!in_.sameAsBeforeMidnight) return afterMidnight_;
    // Only a change later than every one inside the day is the last before midnight.
    const SchedulePoint& last = schedule.Mat[schedule.Ntal()];
    return schedule.Ntal() > 0 && in_.change.time > last.time ? in_.change.level : afterMidnight_;
}

void ChangeDialog::applyTo(Shema& schedule) const {
    const float atMidnight = levelAfterMidnight(schedule);
    if (insertChange(schedule, in_.change) > 0 && !schedule.Vag) setLevel(schedule, 0, atMidnight);
}

bool ChangeDialog::confirm() {
    if (!draft().Vag && in_.change.level < 0) return refusals_.refuse(0);
    if (!draft().Vag && levelAfterMidnight(draft()) < 0) return refusals_.refuse(1);
    if (in_.change.time < 0 || in_.change.time > minutesPerDay) return refusals_.refuse(6);
    applyTo(draft());
    return true;
}
