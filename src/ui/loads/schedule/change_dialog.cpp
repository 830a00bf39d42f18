#include "ui/loads/schedule/change_dialog.h"

#include <QLabel>
#include <algorithm>
#include <array>
#include <span>

#include "core/texts.h"
#include "project/hvac/schedule_editing.h"

ChangeDialog::ChangeDialog(const Shema& schedule, const LevelQuantity& quantity, QWidget* parent,
                           ChangeInputs* kept)
    : DraftDialog(Strings(2239), schedule, parent),  // Add a change
      in_(kept ? *kept : own_),
      afterMidnight_(schedule.Mat.front().level) {
    setCaptions(Strings(596));  // &Ok
    // The time and the level stay as they were typed last, a level that OK refused or a fan's state not
    // chosen yet too.
    const Bound<double> time{[this] { return in_.change.time; },
                             [this](double minutes) {
                                 in_.change.time = static_cast<float>(minutes);
                                 copyIfLastOfTheDay();
                             }};
    form()
        .cells(Strings(2232), {clockField(bindings(), time, true)})  // time of day
        .named("AdFoTime")
        .append(refusals_.note(6, Strings(2226)));  // The time must be between 0 and 24
    if (schedule.Vag) {
        // A fan's state after the time; the level after midnight stays as it is.
        Form fan = form().group(Strings(2227));  // Fan state
        const Bound<int> state{[this] { return static_cast<int>(2 * in_.change.level); },
                               [this](int code) { in_.change.level = code / 2.0F; }};
        // Hygiene flow, half speed, full speed: the three states of every fan, a one-speed fan too.
        constexpr std::array<std::pair<float, int>, 3> speeds{
            {{fanHygieneFlow, 909}, {fanHalfSpeed, 2229}, {fanFullSpeed, 2228}}};
        int index = 0;
        for (auto [speed, name] : speeds)
            fan.add(bindings().radio({static_cast<int>(2 * speed), Strings(name)}, state))
                .named("AdFo_fan" + QString::number(index++));
        fan.check(Strings(3446), in_.sameAsBeforeMidnight).named("AdFo_samma");  // Same as before midnight
        return;
    }
    // Power after that time, Power after midnight is
    // Negative levels can be typed here, and OK refuses them with a note beside the field.
    Form level = form().group(Strings(2230));
    const Bound<double> typed{[this] { return in_.change.level; },
                              [this](double power) {
                                  in_.change.level = static_cast<float>(power);
                                  copyIfLastOfTheDay();
                              }};
    level.cells({}, {bindings().number(typed)}, quantity.unit)
        .named("AdFoEff")
        .append(refusals_.note(0, Strings(2211)));  // MUST NOT BE NEGATIVE
    level.cells(Strings(2231), {bindings().number(afterMidnight_)}, quantity.unit)
        .named("AdFoEff_0_")
        .append(refusals_.note(1, Strings(2211)));
    level.check(Strings(3446), in_.sameAsBeforeMidnight).named("AdFo_samma");  // Same as before midnight
}

void ChangeDialog::copyIfLastOfTheDay() {
    if (!in_.sameAsBeforeMidnight || draft().Ntal() < 1) return;
    // Only a change later than every one inside the day is the last before midnight.
    const auto switches = std::span(draft().Mat).subspan(1, draft().Ntal());
    if (std::ranges::all_of(switches,
                            [this](const SchedulePoint& point) { return in_.change.time > point.time; }))
        afterMidnight_ = in_.change.level;
}

void ChangeDialog::applyTo(Shema& schedule) const {
    SchedulePoint change = in_.change;
    // A fan whose state is not chosen gets the hygiene flow.
    if (schedule.Vag && change.level != fanHalfSpeed && change.level != fanFullSpeed)
        change.level = fanHygieneFlow;
    if (insertChange(schedule, change) > 0 && !schedule.Vag) setLevel(schedule, 0, afterMidnight_);
}

bool ChangeDialog::confirm() {
    if (!draft().Vag && in_.change.level < 0) return refusals_.refuse(0);
    if (!draft().Vag && afterMidnight_ < 0) return refusals_.refuse(1);
    if (in_.change.time < 0 || in_.change.time > minutesPerDay) return refusals_.refuse(6);
    applyTo(draft());
    return true;
}
