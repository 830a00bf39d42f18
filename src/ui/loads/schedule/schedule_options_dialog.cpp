#include "ui/loads/schedule/schedule_options_dialog.h"

#include "core/texts.h"
#include "project/hvac/schedule_editing.h"

ScheduleOptionsDialog::ScheduleOptionsDialog(const Shema& schedule, const LevelQuantity& quantity,
                                             QWidget* parent)
    : DraftDialog(Strings(314), schedule, parent), offLevel_(schedule.Mat.front().level) {  // Settings
    if (!schedule.Vag) addLevelOptions(quantity);
    form()
        .number(Strings(16035), draft().UppTVärde,
                {.unit = "min", .min = 1, .max = 240})  // Smallest time step
        .help(Strings(16036))
        .named("gridtid");
}

void ScheduleOptionsDialog::addLevelOptions(const LevelQuantity& quantity) {
    draft().SetMax();
    bindings().afterEdit([this] { draft().SetMax(); });
    form()
        .check(Strings(16037), draft().MaxEVärdeAuto)
        .named("MaxVAuto");  // Set the top of the axis automatically
    const auto setTop = [this](double top) {
        draft().MaxEVärde = static_cast<float>(top);
        draft().MaxEVärdeAuto = false;
    };
    form()
        .number(Strings(16038), {[this] { return draft().MaxEVärde; }, setTop},  // Top of the axis
                {.unit = quantity.unit, .min = 0.001, .applyOnLeave = true})
        .named("maxv");
    const auto shownPerLevel = [this] { return stepInPercent_ ? divideOr(100.0, draft().MaxEVärde) : 1; };
    form()
        .number(Strings(16039), scaled(draft().UppEVärde, shownPerLevel), {.min = 0.001})  // Resolution
        .named("MaxVGrid")
        .append(bindings().choice(stepInPercent_, {{false, quantity.unit}, {true, "%"}}));
    form()
        .number(Strings(16040), offLevel_, {.unit = quantity.unit, .min = 0})  // Level when off
        .help(Strings(16041))
        .named("offeff");
}

bool ScheduleOptionsDialog::confirm() {
    if (offLevel_ != draft().Mat.front().level) setOffLevel(draft(), offLevel_);
    return true;
}
