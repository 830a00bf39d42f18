#include "ui/hvac/night_cooling_dialog.h"

#include "core/texts.h"
#include "engine/ventilation/supply_air_rules.h"
#include "printing/charts/lines.h"
#include "project/hvac/set_point_rules.h"
#include "project/hvac/ventilation_rules.h"
#include "ui/hvac/shared_fields.h"
#include "ui/kit/canvas_view.h"

namespace {

using enum NightCoolingStart;

Options startConditions() {
    return {
        {OutdoorOnly, Strings(14204)},         // On the outdoor temperature alone
        {CoolingNeedByDay, Strings(14205)},    // When cooling is needed by day
        {CoolingNeedAtNight, Strings(14206)},  // When cooling is needed at night
        {AboveMinTemp, Strings(14207)},        // When the indoor temperature is above the lowest …
        {AtCoolingSetPoint, Strings(14208)},   // When the indoor temperature is at or above the set-point …
        {AboveOwnTemp, Strings(14209)},        // When the indoor temperature is above
    };
}

}  // namespace

NightCoolingDialog::NightCoolingDialog(ActiveNightCooling settings, const ClimateControl& control,
                                       QWidget* parent)
    // Parameters of active night cooling
    : DraftDialog(Strings(14210), settings, parent), control_(control) {
    ActiveNightCooling& night = draft();
    QList<Form> side = form().columns({0, 1});
    Form outdoor = side[0].group(Strings(14211));  // Start condition outdoors
    // Lowest outdoor temperature at which active night cooling is used
    outdoor.number(Strings(14212), night.MinTempUte, celsius).named("MinTempUte");
    // Highest outdoor temperature at which active night cooling is used
    outdoor.number(Strings(14213), night.MaxTempUte, celsius).named("MaxTempUte");
    addStart(side[0].group(Strings(14214)));  // Start condition indoors

    Form stop = side[0].group(Strings(14215));  // Stop condition indoors
    // Lowest indoor temperature
    addTemp(stop, Strings(14216), night.IndoorTempMin, night.IndoorTempMinSet,
            control.setPoints.Lv_MinTillatenTemp(DayPart::Day), "IndoorTempMin",
            Strings(14969));  // Lowest temperature of the climate system
    const Options actions{
        {LowTempAction::ReduceToHygieneFlow, Strings(14217)},  // go down to the hygiene flow
        {LowTempAction::HeatWithRadiators, Strings(14218)},    // heat with the radiators
    };
    // Action when it is too cold indoors
    stop.radios(Strings(14219), night.Lowtempaction, actions).named("Lowtempaction");

    side[0].alignGroups();
    addSupplyLimits(side[1].group(Strings(14220)));  // Operating conditions
    side[1].add(boundChart(bindings(), [this] { return chart(); }, {400, 260}), 1);
}

void NightCoolingDialog::addStart(Form form) {
    ActiveNightCooling& night = draft();
    const auto choose = [this, &night](int condition) {
        night.IndoorTempStartSet = static_cast<NightCoolingStart>(condition);
        if (night.IndoorTempStart == notSet)
            night.IndoorTempStart = control_.setPoints.Lv_MinTillatenTemp(DayPart::Day);
    };
    const auto startTemp = [this, &night] {
        if (night.IndoorTempStartSet == AboveOwnTemp) return night.IndoorTempStart;
        const SetPoints& system = control_.setPoints;
        return (night.IndoorTempStartSet == AtCoolingSetPoint ? system.Lv_MaxTillatenTemp
                                                              : system.Lv_MinTillatenTemp)(DayPart::Day);
    };
    form.radios({}, {[&night] { return night.IndoorTempStartSet; }, choose}, startConditions())
        .named("IndoorTempStartSet");
    // Start temperature
    form.number(Strings(14221),
                {startTemp, [&night](double temp) { night.IndoorTempStart = static_cast<float>(temp); }},
                celsius)
        .named("IndoorTempStart")
        .enabledIf([&night] { return night.IndoorTempStartSet == AboveOwnTemp; })
        .visibleIf(
            [=, &night] { return night.IndoorTempStartSet >= AboveMinTemp && startTemp() != noUpperLimit; });
}

void NightCoolingDialog::addSupplyLimits(Form form) {
    ActiveNightCooling& night = draft();
    // Lowest allowed supply-air temperature; value of the climate system
    addTemp(form, Strings(14222), night.MinInAirTemp, night.MinInAirTempSet,
            control_.supplyAir.Bv_SupplyAirTemp_low, "MinInAirTemp", Strings(14225));
    // Use the chiller or district cooling at night
    form.check(Strings(14223), night.UseCoolingset).named("UseCoolingset");
    // Highest allowed supply-air temperature; value of the climate system
    addTemp(form, Strings(14224), night.MaxInAirTemp, night.MaxInAirTempSet, systemsHighestSupplyTemp(),
            "MaxInAirTemp", Strings(14225))
        .visibleIf([&night] { return night.UseCoolingset; });
}

Row NightCoolingDialog::addTemp(Form form, const QString& label, float& own, bool& fromSystem,
                                float systemValue, const QString& name, const QString& fromSystemCaption) {
    if (own == notSet) own = systemValue;
    QCheckBox* box = bindings().check(fromSystemCaption, fromSystem);
    box->setObjectName(name + "Set");
    const Bound<double> shown{[=, &own, &fromSystem] { return fromSystem ? systemValue : own; },
                              [&own](double temp) { own = static_cast<float>(temp); }};
    Row row = form.number(label, shown, celsius).named(name).append(box);
    bindings().enableIf(row.control(), [&fromSystem] { return !fromSystem; });
    return row;
}

float NightCoolingDialog::systemsHighestSupplyTemp() const {
    const SupplyAirSettings& air = control_.supplyAir;
    return hasSupplyTempRange(air) ? air.Bv_SupplyAirTemp_high : air.Bv_SupplyAirTemp_low;
}

Chart NightCoolingDialog::chart() const {
    const ActiveNightCooling& night = draft();
    SupplyAirSettings air = control_.supplyAir;
    air.Bv_SupplyAirTemp_high = systemsHighestSupplyTemp();
    const auto [from, to] = std::minmax(night.MinTempUte, night.MaxTempUte);
    // The fan warms the night air by about a degree.
    const auto supplyTemp = [&](float outdoor) { return limitedForNightCooling(air, night, outdoor + 1); };
    return {.x = outdoorTempAxis(from - 2, to + 2),
            // Supply-air temperature
            .y = {Strings(32003) + " [°C]", automaticScale(std::min(supplyTemp(from), supplyTemp(to)) - 2,
                                                           std::max(supplyTemp(from), supplyTemp(to)) + 2)},
            .lines = {sampledLine({}, colours::cooling, from, to, supplyTemp)},
            .legend = false};
}

bool NightCoolingDialog::confirm() {
    ActiveNightCooling& night = draft();
    if (night.MinTempUte > night.MaxTempUte) {
        night.MinTempUte = night.MaxTempUte;
        prompts().warn(Strings(27));  // The lowest outdoor temperature must not be above …
        return false;
    }
    const float lowest = lowestNightCoolingTemp(control_.supplyAir, night);
    const float highest = night.MaxInAirTempSet ? systemsHighestSupplyTemp() : night.MaxInAirTemp;
    if (night.UseCoolingset && lowest > highest && night.MinInAirTempSet) {
        night.MaxInAirTempSet = false;
        night.MaxInAirTemp = lowest;
        prompts().warn(Strings(22));  // The highest supply-air temperature must not be …
        return false;
    }
    if (night.UseCoolingset && lowest > highest) {
        night.MinInAirTemp = highest;
        prompts().warn(Strings(25));  // The lowest supply-air temperature must not be above …
        return false;
    }
    completeNightCooling(night);
    return true;
}
