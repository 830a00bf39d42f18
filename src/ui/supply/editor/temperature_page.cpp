#include "core/number_format.h"
#include "core/texts.h"
#include "engine/supply/heat_pump_readout.h"
#include "project/library/energy_catalogue.h"
#include "project/supply/unit_editing.h"
#include "project/supply/unit_texts.h"
#include "ui/kit/canvas_view.h"
#include "ui/supply/editor/pages.h"

namespace {

using Pump = HeatPumpData;

QString nameOf(OutOfRange reason) {
    switch (reason) {
        case OutOfRange::NoNumber: return Strings(5349);
        case OutOfRange::OutdoorTooCold: return Strings(5347);
        case OutOfRange::OutdoorTooWarm: return Strings(5344);
        case OutOfRange::OutsideRange: return Strings(5348);
        case OutOfRange::CarrierTooWarm: return Strings(5345);
        case OutOfRange::BrineTooCold: return Strings(5346);
        case OutOfRange::BrineTooWarm: return Strings(5343);
        case OutOfRange::NoCop: return Strings(5350);
    }
    return {};
}

/// A figure with two decimals, or why there is none.
QString readingText(const Reading& reading) {
    const float* value = std::get_if<float>(&reading);
    return value ? formatFixed(*value, 2) : nameOf(std::get<OutOfRange>(reading));
}

Chart temperatureChart(const PrimärEnergiUnits& unit) {
    const Pump& pump = unit.heatPump;
    Chart chart{.x = {.title = Strings(5466) + " [°C]"},   // Outdoor temperature
                .y = {.title = Strings(5417) + " [°C]"}};  // Temperature of the medium
    const auto addLine = [&](const QString& name, float atLow, float atHigh, const Stroke& stroke) {
        chart.lines << LineSeries{.name = name,
                                  .points = {{pump.OutdoorTempLow, atLow}, {pump.OutdoorTempHigh, atHigh}},
                                  .stroke = stroke,
                                  .markers = true};
    };
    // The ventilation's line often lies on the radiators'.
    const PerConsumer<Stroke> strokes{Stroke{colours::heat, 2}, Stroke{colours::electricity, 2, Qt::DashLine},
                                      Stroke{colours::sun, 2}};
    for (HeatConsumer consumer : heatConsumers)
        if (unit.canServe(consumer))
            addLine(nameOf(consumer), pump.SysTempHeatCircLow(consumer), pump.SysTempHeatCircHigh(consumer),
                    strokes(consumer));
    addLine(Strings(5401), pump.SysTempBrineLow, pump.SysTempBrineHigh, {colours::cooling, 2});  // Brine
    return chart;
}

void addCurves(Form table, EnergiTillforsel& editor) {
    const auto pump = editor.field(&PrimärEnergiUnits::heatPump);
    const NumberOptions celsius{.unit = "°C"};
    table.headings({Strings(20123), Strings(20124)});  // Cold weather, Warm weather
    table.numbers(Strings(5466), {editor.field(&Pump::OutdoorTempLow), editor.field(&Pump::OutdoorTempHigh)},
                  celsius);  // Outdoor temperature
    for (HeatConsumer consumer : heatConsumers)
        table
            .numbers(nameOf(consumer),
                     {[=]() -> float& { return pump().SysTempHeatCircLow(consumer); },
                      [=]() -> float& { return pump().SysTempHeatCircHigh(consumer); }},
                     celsius)
            .named(QString("carrier%1_").arg(static_cast<int>(consumer)))
            .visibleIf([&editor, consumer] { return editor.unit().canServe(consumer); });
    table.numbers(Strings(5401),
                  {editor.field(&Pump::SysTempBrineLow), editor.field(&Pump::SysTempBrineHigh)},
                  celsius);                            // Brine
    table.headings({Strings(20117), Strings(20118)});  // Min, Max
    table.numbers(
        Strings(20125),  // Runs at outdoor temperatures
        {editor.field(&PrimärEnergiUnits::OutdoorTempMin), editor.field(&PrimärEnergiUnits::OutdoorTempMax)},
        celsius);
}

}  // namespace

void addHeatPumpReadouts(Form form, EnergiTillforsel& editor, ReadoutPanel panel) {
    // One test mode for both panels: the buttons of both say "Stop test" while it is on.
    bool& on = editor.scratch.testMode;
    const QString panelName = panel == ReadoutPanel::HeatPump ? "pump" : "system";
    form =
        form.group().visibleIf([&editor] { return editor.unit().heatPump.EfficencyMode != CopMode::Power; });
    form.button([&on] { return on ? QString("Stop test") : Strings(5453); }, [&on] { on = !on; })  // Test
        .named(panelName + "Test");
    Form group = form.group();
    group.visibleIf([&editor] { return editor.scratch.testMode; });
    QPushButton* cancel = group.bindings().button(Strings(5020), [&on] { on = false; });  // Cancel
    cancel->setObjectName(panelName + "Cancel");
    group
        .number(Strings(5466), editor.scratch.testTemperature)  // Outdoor temperature
        .named(panelName + "Temperature")
        .append(cancel);

    const auto readout = [&editor] { return readHeatPump(editor.unit(), editor.scratch.testTemperature); };
    const auto rows = [&](const QString& name, PerConsumer<Reading> HeatPumpReadout::*step,
                          const QString& unit) {
        for (HeatConsumer consumer : heatConsumers)
            group.figures(nameOf(consumer), {[=] { return readingText((readout().*step)(consumer)); }}, unit)
                .named(panelName + name + QString::number(static_cast<int>(consumer)))
                .visibleIf([&editor, consumer] { return editor.unit().canServe(consumer); });
    };
    const auto brine = [&](int caption) {
        group.figures(Strings(caption), {[=] { return readingText(readout().brine); }}, "°C")
            .named(panelName + "Brine");
    };
    if (panel == ReadoutPanel::SystemTemperatures) {
        group.heading(Strings(5334));  // Current heat-carrier temperatures
        rows("Carrier", &HeatPumpReadout::carrier, "°C");
        brine(7550);  // Current brine temperature
        return;
    }
    brine(22751);                   // Current brine temperature
    group.heading(Strings(22750));  // Current heat-carrier temperature
    rows("Carrier", &HeatPumpReadout::carrier, "°C");
    group.note(Strings(7549));     // See the system-temperature tab
    group.heading(Strings(7552));  // Current heat factors
    rows("Cop", &HeatPumpReadout::cop, {});
}

void fillTemperaturePage(Form page, EnergiTillforsel& editor) {
    page.visibleIf([&editor] { return hasSystemTemperatures(editor.unit()); });
    const QList<Form> sides = page.columns({0, 1});
    Form left = sides[0];
    addCurves(
        left.group([&editor] { return entryName(editor.catalogue().SysTemps, editor.unit().SysTempMenyNr); }),
        editor);
    addHeatPumpReadouts(left, editor, ReadoutPanel::SystemTemperatures);
    left.alignGroups();
    Form(sides[1]).add(
        boundChart(page.bindings(), [&editor] { return temperatureChart(editor.unit()); }, {340, 300}), 1);
}
