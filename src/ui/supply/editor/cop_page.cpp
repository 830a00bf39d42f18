#include "core/number_format.h"
#include "core/texts.h"
#include "engine/supply/carnot_model.h"
#include "printing/supply/heat_pump_sheet.h"
#include "project/library/energy_catalogue.h"
#include "project/supply/unit_editing.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/supply/editor/cycling_test_dialog.h"
#include "ui/supply/editor/heat_pump_trial_dialog.h"
#include "ui/supply/editor/pages.h"

namespace {

using Pump = HeatPumpData;

bool followsPowerAlone(const Pump& pump) { return pump.EfficencyMode == CopMode::Power; }
QString rowQuantity(const Pump& pump) {
    return Strings(followsPowerAlone(pump) ? 8000 : 5485);  // Heat power, Heat carrier
}
QString rowUnit(const Pump& pump) {
    if (pump.EfficencyMode == CopMode::TemperatureAndPower) return "°C, kW";
    return followsPowerAlone(pump) ? "kW" : "°C";
}

/// Whether the heat factor follows the temperatures, the power or both. One of the two always stays ticked.
void addDependence(Form group, EnergiTillforsel& editor) {
    const auto pump = editor.field(&PrimärEnergiUnits::heatPump);
    const auto dependsOn = [pump](CopMode other) {
        return Bound<bool>{[pump, other] { return pump().EfficencyMode != other; },
                           [pump, other](bool on) {
                               CopMode& mode = pump().EfficencyMode;
                               if (!on)
                                   mode = other;
                               else if (mode == other)
                                   mode = CopMode::TemperatureAndPower;
                           }};
    };
    // The boxes' captions are the page's own, the same in every language.
    QCheckBox* temperature = group.bindings().check(QString("Temp depending"), dependsOn(CopMode::Power));
    QCheckBox* power = group.bindings().check(QString("Power depending"), dependsOn(CopMode::Temperature));
    temperature->setObjectName("copTemperature");
    power->setObjectName("copPower");
    group.line({temperature});
    group.line({power});
}

void addCopTable(Form table, EnergiTillforsel& editor) {
    Bindings& bindings = table.bindings();
    const auto pump = editor.field(&PrimärEnergiUnits::heatPump);
    const auto extended = [pump] { return pump().EfficencyMode == CopMode::TemperatureAndPower; };
    const auto cell = [&](float Pump::*member) { return bindings.number(editor.field(member)); };
    const auto advanced = [&](int slot) {
        NumberField* field = bindings.number([pump, slot]() -> float& { return pump().AdvancedCOP(slot); });
        bindings.showIf(field, extended);
        return field;
    };

    table
        .headings({[pump] { return rowQuantity(pump()) + "\n" + rowUnit(pump()); },
                   Strings(20108) + "\n" + withinSentence(Strings(5401)),            // Cold brine
                   Strings(20109) + "\n" + withinSentence(Strings(5401)),            // Warm brine
                   [extended] { return extended() ? Strings(20114) : QString(); }})  // Not used
        .help(Strings(20115));
    table.cells(Strings(5401) + ", °C", {nullptr, cell(&Pump::BrineLow), cell(&Pump::BrineHigh), nullptr})
        .named("brine");
    table
        .cells(Strings(20110), {cell(&Pump::HeatCircHigh), cell(&Pump::COPBrineLowHeatCircHigh),  // High
                                cell(&Pump::COPBrineHighHeatCircHigh), advanced(7)})
        .named("high");
    table
        .cells(Strings(20112), {nullptr, advanced(1), advanced(3), advanced(2)})  // High, cool carrier
        .named("highCool")
        .visibleIf(extended);
    table
        .cells(Strings(20111), {cell(&Pump::HeatCircLow), cell(&Pump::COPBrineLowHeatCircLow),  // Low
                                cell(&Pump::COPBrineHighHeatCircLow), advanced(8)})
        .named("low");
    table
        .cells(Strings(20113), {nullptr, advanced(4), advanced(6), advanced(5)})  // Low, cool carrier
        .named("lowCool")
        .visibleIf(extended);
}

void addLimits(Form group, EnergiTillforsel& editor) {
    const auto pump = editor.field(&PrimärEnergiUnits::heatPump);
    group.headings({Strings(20117), Strings(20118)});  // Min, Max
    group.numbers([pump] { return rowQuantity(pump()); },
                  {editor.field(&Pump::HeatCircLowLimit), editor.field(&Pump::HeatCircHighLimit)},
                  {.unit = [pump] { return rowUnit(pump()); }});
    group.numbers(Strings(5401), {editor.field(&Pump::BrineLowLimit), editor.field(&Pump::BrineHighLimit)},
                  {.unit = "°C"});  // Brine
    group.cells(Strings(7548), {group.bindings().number(editor.field(&Pump::UMinDt)), nullptr},
                "°C");  // Lift
}

Chart copChart(const Pump& pump) {
    const auto line = [&](float row, float atLow, float atHigh, const QColor& colour) {
        return LineSeries{.name = numberText(row) + " " + rowUnit(pump),
                          .points = {{pump.BrineLow, atLow}, {pump.BrineHigh, atHigh}},
                          .stroke = {colour, 2},
                          .markers = true};
    };
    return {.x = {.title = Strings(5401) + " [°C]"},  // Brine
            .y = {.title = "COP", .fromZero = true},
            .lines = {line(pump.HeatCircHigh, pump.COPBrineLowHeatCircHigh, pump.COPBrineHighHeatCircHigh,
                           colours::heat),
                      line(pump.HeatCircLow, pump.COPBrineLowHeatCircLow, pump.COPBrineHighHeatCircLow,
                           colours::cooling)}};
}

QString describe(const CarnotModel& model) {
    QStringList lines{Strings(20122).arg(numberText(model.GetHeatPumpDft()))};  // Share of the Carnot factor
    const float rated = model.rating.outdoor;
    for (float outdoor : {rated + 10, rated, rated - 10, model.other.outdoor, model.other.outdoor + 10})
        lines << Strings(5509).arg(numberText(outdoor), formatFixed(model.GetHeatPumpVF(outdoor), 2));
    return lines.join('\n');
}

void addTestButtons(Form form, EnergiTillforsel& editor) {
    Bindings& bindings = form.bindings();
    QPushButton* onBuilding = bindings.button(Strings(20119), [&editor] {  // Test on the building
        if (!editor.bindings().confirmFields()) return;
        const Run* run = editor.workspace().run();
        HeatPumpTrialDialog(run ? tryHeatPump(editor.unit(), *run) : tryHeatPump(editor.unit()), &editor)
            .exec();
    });
    onBuilding->setObjectName("tryOnBuilding");
    // A heat factor that follows the power alone has no test on the building.
    bindings.showIf(onBuilding, [&editor] { return !followsPowerAlone(editor.unit().heatPump); });

    // The test of operation, under the name that the unit's data call it by.
    QPushButton* operation = bindings.button(QString("TestHp"), [&editor] {
        if (editor.bindings().confirmFields())
            HeatPumpTest(editor.unit(), editor.workspace().run(), &editor).exec();
    });
    operation->setObjectName("TestHP");
    bindings.showIf(operation, [&editor] { return editor.unit().TypeNr == ProductionType::LimitedPower; });

    // Only units from old files have such a model.
    QPushButton* carnot = bindings.button(Strings(20121), [&editor] {
        showInformation(&editor, Strings(5352), describe(CarnotModel::of(editor.unit().curves)));
    });
    bindings.showIf(carnot, [&editor] { return editor.unit().curves.SEffi > 0; });
    QPushButton* sheet = bindings.button(Strings(38), [&editor] {  // Print
        if (!editor.bindings().confirmFields()) return;
        print(&editor, editor.workspace(), [&editor](PrintJob& job) {
            printHeatPump(job, Strings(5291), editor.unit(), editor.place());  // Heat pump
        });
    });
    sheet->setObjectName("printHeatPump");
    form.line({onBuilding, operation, carnot, sheet});
}

}  // namespace

void fillCopPage(Form page, EnergiTillforsel& editor) {
    page.visibleIf([&editor] { return efficiencyModelOf(editor.unit()) == EfficiencyModel::CopTable; });
    const auto pump = editor.field(&PrimärEnergiUnits::heatPump);

    Form table = page.group([&editor] {  // Heat factor (COP)
        return Strings(5489) + ": " + entryName(editor.catalogue().COPs, editor.unit().COPMenyNr);
    });
    const QList<Form> sides = table.columns({0, 1});
    Form figures = sides[0];
    Form dependence = figures.group().visibleIf([&editor, pump] {
        return hasSourceInputs(editor.unit()) || pump().EfficencyMode != CopMode::Temperature;
    });
    addDependence(dependence, editor);
    addCopTable(figures.group(), editor);
    Form(sides[1]).add(boundChart(page.bindings(), [pump] { return copChart(pump()); }, {240, 190}), 1);

    const QList<Form> below = page.columns({0, 1}, 0);
    Form left = below[0];
    addLimits(left.group(Strings(20116)), editor);  // Limits of operation
    addTestButtons(left, editor);
    addHeatPumpReadouts(below[1], editor, ReadoutPanel::HeatPump);
}
