// Natural draught and window airing in the ventilation dialog.

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/envelope/leakage_chart.h"
#include "ui/hvac/shared_fields.h"
#include "ui/hvac/ventilation/ventilation_charts.h"
#include "ui/hvac/ventilation/ventilation_dialog.h"
#include "ui/kit/canvas_view.h"

using enum DayPart;

void VentilationDialog::addNaturalDraughtPage(Form page) {
    NaturalAiring& table = control().fans.Bv_Details.naturalAiring;
    QList<Form> side = page.group(Strings(7534), 1).columns({0, 1});  // Air change in the building
    const NumberOptions airChange{.unit = Strings(14077)};            // changes/h
    // The own curve's panel takes the place of the two air changes while it is shown.
    side[0]
        .button(Strings(7537),
                [&table] { table.inUse = true; })  // Enter a curve of your own for day and night
        .named("Details6Set")
        .visibleIf([&table] { return !table.inUse; });

    Form plain = side[0].group().visibleIf([&table] { return !table.inUse; });
    const auto addAirChange = [&](const QString& label, float& value) {
        QLabel* flow = bindings().label([this, &value] {
            return "(= " +
                   formatFixed(
                       AirFlowFromUnit(value, AirFlowUnit::AirChanges, flowBasis(control(), draft().size)),
                       2) +
                   " l/s,m²)";
        });
        flow->setStyleSheet("color: rgb(128, 128, 128)");  // grey, as a read-out beside its box
        return plain.number(label, value).append(flow);    // the caption names its unit
    };
    // As warm outdoors as indoors
    addAirChange(Strings(7535), draft().leakage.Bv_Leaking).named("leaking").help(Strings(387));
    addAirChange(Strings(7536), draft().leakage.Bv_Leaking2).named("leakfakt");  // 20 degrees colder outdoors

    Form own = side[0].group().visibleIf([&table] { return table.inUse; });
    own.headings({Strings(14078), Strings(14079)});  // Point 1; Point 2
    // Indoor less outdoor temperature
    own.numbers(Strings(14008), {table.difference1, table.difference2}, {.unit = "°C"}).named("difference");
    // By day
    own.numbers(Strings(14060), {table.airChange1(Day), table.airChange2(Day)}, airChange).named("dayChange");
    // At night
    own.numbers(Strings(14061), {table.airChange1(Night), table.airChange2(Night)}, airChange)
        .named("nightChange");
    own.button(Strings(1079), [&table] { table.inUse = false; }).named("Details6Noset");  // Remove
    const auto chart = [this, &table] {
        return table.inUse ? naturalAiringChart(table) : leakageChart(draft().leakage);
    };
    side[1].add(boundChart(bindings(), chart, {380, 220}), 1);
    addOutdoorSupplyAir(page);

    bool& supported = control().flows.Bv_HygienExist;
    Form support = page.group(Strings(7539));  // Support ventilation
    // Support ventilation (toilet, bathroom, kitchen)
    support.check(Strings(7538), supported).named("HygienExist");
    support
        .note(Strings(7540))  // This choice means that the building has no …
        .visibleIf([&supported] { return !supported; });
    addHygieneFlows(support);
    // Specific fan power, SFP
    support.number(Strings(3262), control().fans.Bv_Fantal, {.unit = sfpUnit, .min = 0})
        .named("fantal")
        .help(Strings(5567))  // The electric power of the support fans divided by …
        .visibleIf([&supported] { return supported; });
    addLockedNightOperation(page.group(Strings(14071)));  // Operation
    addAiringWarning(page);
}

void VentilationDialog::addOutdoorSupplyAir(Form form) {
    form.note(Strings(3285)).named("airtemptext3");  // No supply-air fan: the outdoor air comes in unheated …
}

void VentilationDialog::addAiringWarning(Form form) {
    const WindowAiring& airing = draft().Fönsteröppningar;
    if (!isAiring(airing)) return;
    const auto line = [](const QString& text, float temp, const PerDayPart<float>& degrees) {
        return "\n" +
               text.arg(numberText(temp), fieldText(100 * degrees(Day)), fieldText(100 * degrees(Night)));
    };
    form.note(Strings(5557) +  // Note that window airing is in use.
                               // Above %1 °C indoors the opening degree is %2 % by …
              line(Strings(5558), airing.TempHigh, airing.Öppningsgr.atTempHigh) +
              // Below %1 °C indoors the opening degree is %2 % by …
              line(Strings(5563), airing.TempLow, airing.Öppningsgr.atTempLow));
}
