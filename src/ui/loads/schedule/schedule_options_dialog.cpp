#include "ui/loads/schedule/schedule_options_dialog.h"

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"

namespace {

void setTimeGrid(ScheduleOptions& options, ScheduleGrid& grid, const QString& typed) {
    options.gridtid = typed;
    grid.TimeGridStep = static_cast<float>(ParseKlockslag(typed)) / 6;
}

}  // namespace

void openScheduleOptions(const Shema& schedule, ScheduleOptions& options, ScheduleGrid& grid) {
    setTimeGrid(options, grid, numberText(schedule.UppTVärde));
    grid.LevelGridStep = 10;
    options.onoff = false;
    if (!schedule.Vag) options.offeff = "1";
}

ScheduleOptionsDialog::ScheduleOptionsDialog(Shema& schedule, ScheduleOptions& options, ScheduleGrid& grid,
                                             const LevelQuantity& quantity, Action redraw, QWidget* parent)
    : Dialog(Strings(314), parent), schedule_(schedule), options_(options) {  // Settings
    bindings().afterEdit(std::move(redraw));

    Form top = form().group();
    const auto typeTop = [this](const QString& typed) {
        options_.maxv = typed;
        schedule_.MaxEVärde = static_cast<float>(TextToValue(typed));
        // Typing a top switches the automatic one off.
        if (options_.MaxVAuto) options_.MaxVAuto = schedule_.MaxEVärdeAuto = false;
    };
    QLineEdit* maxv = bindings().text({[this] { return options_.maxv; }, typeTop});
    maxv->setObjectName("maxv");
    top.cells(Strings(16038), {maxv}, quantity.unit);  // Maximum power
    top.check(Strings(16037), {[this] { return options_.MaxVAuto; },
                               [this](bool on) { options_.MaxVAuto = schedule_.MaxEVärdeAuto = on; }})
        .named("MaxVAuto");  // Automatic setting
    const auto shownPerLevel = [this] { return stepInPercent_ ? divideOr(100.0, schedule_.MaxEVärde) : 1; };
    top.number(Strings(16039), scaled(schedule_.UppEVärde, shownPerLevel), {.min = 0.001})  // Resolution
        .named("MaxVGrid")
        .append(bindings().choice(stepInPercent_, {{false, "[" + quantity.unit + "]"}, {true, "%"}}));

    form()
        .group()
        .text(Strings(16035), {[this] { return options_.gridtid; },
                               [this, &grid](const QString& typed) { setTimeGrid(options_, grid, typed); }})
        .help(Strings(16036))
        .named("gridtid");  // Smallest selectable time
    const auto typeOffLevel = [this](const QString& typed) {
        options_.offeff = typed;
        // A text that is no number, such as an empty box while typing, leaves the off level as it was.
        if (const std::optional<double> level = parseNumber(typed))
            options_.OffLevel = static_cast<float>(*level);
    };
    form()
        .text(Strings(16040), {[this] { return options_.offeff; }, typeOffLevel})
        .named("offeff");  // Power when off
    form().check(Strings(22300), options_.onoff).named("onoff").enabledIf([] {
        return false;
    });  // On/off graph
}

bool ScheduleOptionsDialog::confirm() {
    schedule_.MaxEVärdeAuto = options_.MaxVAuto;
    return true;
}
