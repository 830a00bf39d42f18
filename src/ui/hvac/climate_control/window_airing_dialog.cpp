#include "ui/hvac/climate_control/window_airing_dialog.h"

#include "core/texts.h"
#include "ui/hvac/shared_fields.h"
#include "ui/kit/workspace.h"

WindowAiringDialog::WindowAiringDialog(WindowAiring airing, float lowestAllowed, QWidget* parent,
                                       Workspace* workspace)
    : DraftDialog(Strings(14054), airing, parent),
      workspace_(workspace) {                   // Window opening at different outdoor temperatures
    form().note(Strings(14055));                // Enter the opening degree of the windows from 0 to 1. …
    Form table = form().group(Strings(14056));  // Opening degree
    OpeningDegrees& degrees = draft().Öppningsgr;
    table.headings({Strings(14057), Strings(14058)});  // Low temperature; High temperature
    table.numbers({}, {draft().TempLow, draft().TempHigh}, {.unit = "[°C]"})
        .named("Temp")
        .help(Strings(1156));  // At and below the low indoor temperature the first …
    // By day. OK checks the degrees, all four at once.
    const NumberOptions degree{};
    table.numbers(Strings(30469), {degrees.atTempLow(DayPart::Day), degrees.atTempHigh(DayPart::Day)}, degree)
        .named("day")
        .help(Strings(1157));  // Day is from 8 to 18, night the rest of the time.
    // At night
    table
        .numbers(Strings(30470), {degrees.atTempLow(DayPart::Night), degrees.atTempHigh(DayPart::Night)},
                 degree)
        .named("night");

    Form limit = form().group();
    // Airing must not take the temperature below the lowest allowed by the climate-control system
    limit.add(bindings().radio({AiringLimit::SystemMinTemp, Strings(14063)}, draft().typ)).named("tmode0");
    QRadioButton* own = bindings().radio({AiringLimit::TempLow, {}}, draft().typ);
    bindings().watch(own, [=, this] {
        if (draft().TempLow > lowestAllowed)
            // as above, but not below
            own->setText(Strings(1161) + fieldText(draft().TempLow) + "°C");
        else
            own->setText(Strings(1163));  // as above, but not below the low temperature
    });
    limit.add(own).named("tmode1");
}

bool WindowAiringDialog::confirm() {
    Prompts error(this, Strings(1159));  // Error in the input
    if (draft().TempHigh < draft().TempLow) {
        error.withoutIcon().warn(Strings(1158));  // The high temperature must not be below the low one.
        return false;
    }
    for (const PerDayPart<float>& degrees : {draft().Öppningsgr.atTempLow, draft().Öppningsgr.atTempHigh})
        if (std::ranges::min(degrees) < 0 || std::ranges::max(degrees) > 1) {
            error.withoutIcon().warn(Strings(1160));  // The opening degree must lie between 0 and 1.
            return false;
        }
    // The limit is set back to the system's before it is taken from the choice, so the own limit counts as
    // a change on every OK.
    if (workspace_ && draft().typ == AiringLimit::TempLow) workspace_->markChanged(Strings(14054));
    return true;
}
