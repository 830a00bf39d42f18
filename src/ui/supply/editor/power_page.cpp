#include "core/texts.h"
#include "project/library/energy_catalogue.h"
#include "project/project.h"
#include "project/supply/units/unit_editing.h"
#include "project/supply/units/unit_texts.h"
#include "ui/kit/workspace.h"
#include "ui/supply/editor/fluid_power_dialog.h"
#include "ui/supply/editor/pages.h"

namespace {

using Unit = PrimärEnergiUnits;

bool isLimitedPump(const Unit& unit) { return unit.Limited && unit.Heater_TypeNr == UnitKind::HeatPump; }

void addLimit(Form group, EnergiTillforsel& editor) {
    addProductionChoice(group, editor, false);
    // Gives all the heat asked for; gives at most the power below
    group.note([&editor] { return Strings(editor.unit().Limited ? 5500 : 5429); }).named("LimetedPowerLabel");
    group
        .number(Strings(8009), editor.field(&Unit::LimitedPower), {.unit = "kW", .min = 0})  // Maximum power
        .named("LimitedPower")
        .visibleIf([&editor] { return editor.unit().Limited; });

    const auto limitedPump = [&editor] { return isLimitedPump(editor.unit()); };
    // The way the power is given is taken at once and not marked as an edit.
    unmarked(group
                 .radios({}, editor.field(&Unit::LimitedPowerType),
                         {{PowerRating::Compressor, Strings(5336)}, {PowerRating::HeatAtCop, Strings(5337)}})
                 .named("rating")
                 .visibleIf(limitedPump)
                 .control());
    group
        .number(Strings(20073), editor.field(&Unit::LimitedPowerTypeData), {.min = 0.1})  // Heat factor
        .named("ratedCop")
        .visibleIf(limitedPump);  // also the first guess of the best heat factor, whichever power is given
}

void addPlainEfficiency(Form group, EnergiTillforsel& editor) {
    const auto hasRange = [&editor] {
        return efficiencyModelOf(editor.unit()) == EfficiencyModel::WithinRange;
    };
    // These rows go into the unit as they are typed and are never marked as edits.
    unmarked(
        group
            .number(Strings(5472), editor.field(&Unit::Efficiency), {.unit = "0 - 1", .min = 0.01, .max = 10})
            .named("Efficiency")  // Efficiency
            .control());
    unmarked(group.number(Strings(5420), editor.field(&Unit::OutdoorTempMin), {.unit = "[°C]"})
                 .named("LowestOutdoor")
                 .visibleIf(hasRange)
                 .control());  // Lowest
    unmarked(group.number(Strings(5415), editor.field(&Unit::OutdoorTempMax), {.unit = "[°C]"})
                 .named("HighestOutdoor")
                 .visibleIf(hasRange)
                 .control());  // Highest
}

/// The calculator of a source's power keeps what was typed into it for as long as the program runs.
CalculateMaxPFF_Class& fluidCalculator() {
    static CalculateMaxPFF_Class fluid;
    return fluid;
}

void calculateSourcePower(EnergiTillforsel& editor) {
    const double floorArea = editor.workspace().project().building.Bv_Totalyta;
    CalculateMaxPFF_Class& fluid = fluidCalculator();
    FluidPowerDialog dialog(fluid, floorArea, editor.workspace().settings(), &editor);
    if (const std::optional<SourceSeasons> seasons = dialog.edit()) {
        const float power = static_cast<float>(std::round(fluid.kilowatts(floorArea) * 100) / 100);
        if (seasons->winter) editor.unit().heatPump.LimetedSourcePowerValue_v = power;
        if (seasons->summer) editor.unit().heatPump.LimetedSourcePowerValue_s = power;
    }
}

/// One of the two ways to describe the source. Choosing it drops the other.
template <class Chosen, class Other>
Bound<bool> sourceChoice(EnergiTillforsel& editor, Chosen HeatPumpData::*chosen, Other HeatPumpData::*other) {
    return {[&editor, chosen] { return editor.unit().heatPump.*chosen; },
            [&editor, chosen, other](bool on) {
                editor.unit().heatPump.*chosen = on;
                if (on) editor.unit().heatPump.*other = false;
            }};
}

void addSource(Form group, EnergiTillforsel& editor) {
    using Pump = HeatPumpData;
    const Condition byPower = editor.field(&Pump::LimetedSourcePower);
    const Condition byAir = editor.field(&Pump::LimetedPowerOfAir);
    const NumberOptions power{.unit = "kW", .min = 0};

    group.check(Strings(8005), sourceChoice(editor, &Pump::LimetedSourcePower, &Pump::LimetedPowerOfAir))
        .named("limitSource");  // Limit the power from the source
    QPushButton* calculator =
        group.bindings().button(Strings(8008), [&editor] { calculateSourcePower(editor); });
    calculator->setObjectName("calculator");
    // The values of a limited source show only with their box ticked, and those of the exhaust air with
    // theirs. The exhaust air's captions are the page's own, the same in every language.
    group
        .number(Strings(8006), editor.field(&Pump::LimetedSourcePowerValue_v), power)  // Winter
        .named("sourceWinter")
        .append(calculator)
        .visibleIf(byPower);
    group
        .number(Strings(8007), editor.field(&Pump::LimetedSourcePowerValue_s), power)  // Summer
        .named("sourceSummer")
        .visibleIf(byPower);

    group
        .check(QString("Använd max energiinnehåll i frånluft"),
               sourceChoice(editor, &Pump::LimetedPowerOfAir, &Pump::LimetedSourcePower))
        .named("exhaustAir");
    // The exhaust air's share and temperature go into the unit as they are typed, unmarked.
    const auto airValue = [&](const QString& caption, float Pump::*member, const QString& unit,
                              const QString& name) {
        unmarked(group.number(caption, editor.field(member), {.unit = unit})
                     .named(name)
                     .visibleIf(byAir)
                     .control());
    };
    airValue(QString("Luftflöde"), &Pump::LimetedSourcePower_AirFlowPart, "% av flöde", "airFlowShare");
    airValue(QString("Avlufttemperatur"), &Pump::LimetedSourcePower_ExhaustTemp, "°C", "exhaustTemperature");
}

}  // namespace

void addProductionChoice(Form group, EnergiTillforsel& editor, bool solar) {
    const auto option = [&](ProductionType type) {
        return Option(type, entryName(editor.catalogue().Types, static_cast<int>(type)));
    };
    const auto setType = [&editor](int type) {
        setProductionType(editor.unit(), editor.catalogue(), static_cast<ProductionType>(type));
    };
    Options options{option(ProductionType::Unlimited), option(ProductionType::LimitedPower)};
    if (solar) options << Option(ProductionType::Solar, Strings(5440));  // Solar collector
    group.radios({}, {[&editor] { return editor.unit().TypeNr; }, setType}, options, Qt::Horizontal)
        .named(solar ? "solarProduction" : "production");
}

void fillPowerPage(Form page, EnergiTillforsel& editor) {
    page.visibleIf([&editor] { return editor.unit().TypeNr != ProductionType::Solar; });
    addLimit(page.group(), editor);

    // A limit that is in force shows whatever the type, since it goes into the calculation.
    const auto hasSource = [&editor] {
        const Unit& unit = editor.unit();
        const bool inForce = unit.Heater_TypeNr == UnitKind::HeatPump && unit.heatPump.LimetedSourcePower;
        return inForce || (unit.Limited && hasSourceInputs(unit));
    };
    addSource(page.group().visibleIf(hasSource), editor);

    // The description goes with the source: it shows while either way of describing it is ticked.
    page.group()
        .visibleIf([&editor] {
            const HeatPumpData& pump = editor.unit().heatPump;
            return isLimitedPump(editor.unit()) && (pump.LimetedSourcePower || pump.LimetedPowerOfAir);
        })
        .note([&editor] { return DescribePower(editor.unit()); })
        .named("description");
    page.alignGroups();
}

void fillEfficiencyPage(Form page, EnergiTillforsel& editor) {
    page.visibleIf([&editor] {
        const EfficiencyModel model = efficiencyModelOf(editor.unit());
        return model == EfficiencyModel::Constant || model == EfficiencyModel::WithinRange;
    });
    addPlainEfficiency(page.group(Strings(5472)), editor);  // Efficiency
}
