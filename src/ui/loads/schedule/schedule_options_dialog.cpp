#include "ui/loads/schedule/schedule_options_dialog.h"

#include <QApplication>
#include <QComboBox>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "ui/kit/number_field.h"

namespace {

void setTimeGrid(ScheduleOptions& options, ScheduleGrid& grid, const QString& typed) {
    options.gridtid = typed;
    if (!clockMinutes(typed)) QApplication::beep();
    grid.TimeGridStep = static_cast<float>(ParseKlockslag(typed)) / 6;
}

}  // namespace

void openScheduleOptions(const Shema& schedule, ScheduleOptions& options, ScheduleGrid& grid) {
    // A fan's schedule is offered five minutes; a load's its own step.
    setTimeGrid(options, grid, schedule.Vag ? QString("5") : numberText(schedule.UppTVärde));
    grid.LevelGridStep = 10;
    options.onoff = false;
    if (!schedule.Vag) options.offeff = "1";
}

ScheduleOptionsDialog::ScheduleOptionsDialog(Shema& schedule, ScheduleOptions& options, ScheduleGrid& grid,
                                             const LevelQuantity& quantity, Action redraw, QWidget* parent)
    : Dialog(Strings(314), parent), schedule_(schedule), options_(options) {  // Settings
    setCaptions(Strings(596));                                                // &Ok

    Form top = form().group(Strings(16038));  // Maximum power
    const auto typeTop = [this](const QString& typed) {
        options_.maxv = typed;
        // Taken as a number field takes it: a text that is no number turns the box red, and the top is the
        // one from before the typing.
        if (!takeTyped(*maxv_, schedule_.MaxEVärde)) return;
        // Typing a top switches the automatic one off.
        if (options_.MaxVAuto) options_.MaxVAuto = schedule_.MaxEVärdeAuto = false;
    };
    QLineEdit* maxv = maxv_ = bindings().text({[this] { return options_.maxv; }, typeTop});
    maxv->setObjectName("maxv");
    top.cells({}, {maxv}, quantity.unit);
    top.check(Strings(16037), {[this] { return options_.MaxVAuto; },
                               [this](bool on) { options_.MaxVAuto = schedule_.MaxEVärdeAuto = on; }})
        .named("MaxVAuto");  // Automatic setting
    QComboBox* resolutionUnit =
        bindings().choice(options_.MaxVGridInPercent, {{false, "[" + quantity.unit + "]"}, {true, "%"}});
    resolutionUnit->setObjectName("MaxVGridSort");
    top.text(Strings(16039), options_.MaxVGrid).named("MaxVGrid").append(resolutionUnit);  // Resolution

    form()
        .group(Strings(1048))  // Time
        .text(Strings(16035), {[this] { return options_.gridtid; },
                               [this, &grid](const QString& typed) { setTimeGrid(options_, grid, typed); }})
        .named("gridtid");  // Smallest selectable time
    const auto typeOffLevel = [this, redraw](const QString& typed) {
        options_.offeff = typed;
        // A text that is no number, such as an empty box while typing, leaves the off level as it was.
        if (const std::optional<double> level = parseNumber(typed))
            options_.OffLevel = static_cast<float>(*level);
        if (redraw) redraw();
    };
    form()
        .text(Strings(16040), {[this] { return options_.offeff; }, typeOffLevel})
        .named("offeff");  // Power when off
    form()
        .check(Strings(22300), {[this] { return options_.onoff; },
                                [this, redraw](bool on) {
                                    options_.onoff = on;
                                    if (redraw) redraw();
                                }})
        .named("onoff")
        .enabledIf([] { return false; });                  // On/off graph
    form().text(Strings(20710), options_.sl).named("sl");  // Diversity factor
}

bool ScheduleOptionsDialog::confirm() {
    schedule_.MaxEVärdeAuto = options_.MaxVAuto;
    return true;
}
