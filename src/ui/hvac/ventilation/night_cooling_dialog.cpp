#include "ui/hvac/ventilation/night_cooling_dialog.h"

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
    // The window stays in order as its boxes are left: a lowest above the highest comes down to it, a highest
    // below the lowest goes up to it.
    // Lowest outdoor temperature at which active night cooling is used
    const auto own = [](const float& temp) { return [&temp] { return temp; }; };
    // Lowest outdoor temperature at which active night cooling is used
    outdoor
        .number(Strings(14212),
                ordered(night.MinTempUte, own(night.MinTempUte), own(night.MaxTempUte), true, 27),
                onLeave())
        .named("MinTempUte");  // The lowest outdoor temperature must not be above the highest
    // Highest outdoor temperature at which active night cooling is used
    outdoor
        .number(Strings(14213),
                ordered(night.MaxTempUte, own(night.MaxTempUte), own(night.MinTempUte), false, 24),
                onLeave())
        .named("MaxTempUte");                 // The highest outdoor temperature must not be below the lowest
    addStart(side[0].group(Strings(14214)));  // Start condition indoors

    Form stop = side[0].group(Strings(14215));  // Stop condition indoors
    // Lowest indoor temperature
    const float systemsLowest = control.setPoints.Lv_MinTillatenTemp(DayPart::Day);
    QCheckBox* fromSystem = bindings().check(Strings(14969), night.IndoorTempMinSet);  // Lowest of the system
    fromSystem->setObjectName("IndoorTempMinSet");
    Row lowest =
        stop.number(Strings(14216),
                    {[=, &night] { return night.IndoorTempMinSet ? systemsLowest : night.IndoorTempMin; },
                     [&night](double temp) { night.IndoorTempMin = static_cast<float>(temp); }},
                    celsius)
            .named("IndoorTempMin")
            .append(fromSystem);
    bindings().enableIf(lowest.control(), [&night] { return !night.IndoorTempMinSet; });
    const Options actions{
        {LowTempAction::ReduceToHygieneFlow, Strings(14217)},  // go down to the hygiene flow
        {LowTempAction::HeatWithRadiators, Strings(14218)},    // heat with the radiators
    };
    // Action when it is too cold indoors
    stop.radios(Strings(14219), night.Lowtempaction, actions).named("Lowtempaction");

    side[0].alignGroups();
    addSupplyLimits(side[1].group(Strings(14220)));  // Operating conditions
    side[1].add(boundChart(bindings(), [this] { return chart(); }, {400, 260}), 1);
    setCaptions(Strings(23226), Strings(23227));  // Ok, Avbryt
}

Bound<double> NightCoolingDialog::ordered(float& own, std::function<float()> shown,
                                          std::function<float()> other, bool lower, int message) {
    return {shown, [this, &own, other, lower, message](double temp) {
                own = static_cast<float>(temp);
                if (lower ? own <= other() : own >= other()) return;
                own = other();
                prompts().withoutIcon().warn(Strings(message));
            }};
}

NumberOptions NightCoolingDialog::onLeave() {
    NumberOptions options = celsius;
    options.applyOnLeave = true;
    return options;
}

void NightCoolingDialog::addStart(Form form) {
    ActiveNightCooling& night = draft();
    const auto choose = [&night](int condition) {
        night.IndoorTempStartSet = static_cast<NightCoolingStart>(condition);
    };
    // The conditions on the need for cooling have no temperature of their own: the box shows −999.
    const auto startTemp = [this, &night] {
        const SetPoints& system = control_.setPoints;
        switch (night.IndoorTempStartSet) {
            case AboveOwnTemp: return night.IndoorTempStart;
            case AboveMinTemp: return system.Lv_MinTillatenTemp(DayPart::Day);
            case AtCoolingSetPoint: return system.Lv_MaxTillatenTemp(DayPart::Day);
            default: return notSet;
        }
    };
    form.radios({}, {[&night] { return night.IndoorTempStartSet; }, choose}, startConditions())
        .named("IndoorTempStartSet");
    // Start temperature
    form.number(Strings(14221),
                {startTemp, [&night](double temp) { night.IndoorTempStart = static_cast<float>(temp); }},
                celsius)
        .named("IndoorTempStart")
        .enabledIf([&night] { return night.IndoorTempStartSet == AboveOwnTemp; });
}

float NightCoolingDialog::lowestSupplyTemp() const {
    const ActiveNightCooling& night = draft();
    return night.MinInAirTempSet ? control_.supplyAir.Bv_SupplyAirTemp_low : night.MinInAirTemp;
}

float NightCoolingDialog::highestSupplyTemp() const {
    const ActiveNightCooling& night = draft();
    return night.MaxInAirTempSet ? systemsHighestSupplyTemp() : night.MaxInAirTemp;
}

void NightCoolingDialog::addSupplyLimits(Form form) {
    ActiveNightCooling& night = draft();
    const float systemsLow = control_.supplyAir.Bv_SupplyAirTemp_low;
    // The lowest stays at or below the highest, and each box ticked for the system's value takes it only
    // where it keeps them in order.
    const Bound<bool> lowFromSystem{[&night] { return night.MinInAirTempSet; },
                                    [=, this, &night](bool set) {
                                        if (!set) {
                                            night.MinInAirTempSet = false;
                                            night.MinInAirTemp =
                                                std::min(night.MinInAirTemp, highestSupplyTemp());
                                        } else if (night.MinInAirTemp < systemsLow && night.UseCoolingset) {
                                            night.MinInAirTemp = highestSupplyTemp();
                                            // With the chiller at night the lowest … cannot be the system's
                                            prompts().withoutIcon().warn(Strings(26));
                                        } else {
                                            night.MinInAirTempSet = true;
                                        }
                                    }};
    const auto lowest = [this] { return lowestSupplyTemp(); };
    const auto highest = [this] { return highestSupplyTemp(); };
    // The lowest supply-air temperature must not be above the highest
    const Bound<double> low = ordered(night.MinInAirTemp, lowest, highest, true, 25);
    // Lowest allowed supply-air temperature; value of the climate system
    addTemp(form, Strings(14222), low, lowFromSystem, "MinInAirTemp", Strings(14225));
    // Use the chiller or district cooling at night
    form.check(Strings(14223), night.UseCoolingset).named("UseCoolingset");
    const Bound<bool> highFromSystem{
        [&night] { return night.MaxInAirTempSet; },
        [=, this, &night](bool set) {
            if (!set) {
                night.MaxInAirTempSet = false;
                night.MaxInAirTemp = std::max(night.MaxInAirTemp, lowestSupplyTemp());
            } else if (lowestSupplyTemp() <= control_.supplyAir.Bv_SupplyAirTemp_high) {
                night.MaxInAirTempSet = true;
            } else {
                night.MaxInAirTemp = lowestSupplyTemp();
                prompts().withoutIcon().warn(
                    Strings(23));  // The system's highest supply-air temperature is below …
            }
        }};
    // The highest supply-air temperature must not be below the lowest
    // Ticked, the box shows the system's highest as it stands, −99 °C for none.
    const auto shownHigh = [this, &night] {
        return night.MaxInAirTempSet ? control_.supplyAir.Bv_SupplyAirTemp_high : night.MaxInAirTemp;
    };
    const Bound<double> high = ordered(night.MaxInAirTemp, shownHigh, lowest, false, 22);
    // Highest allowed supply-air temperature; value of the climate system
    addTemp(form, Strings(14224), high, highFromSystem, "MaxInAirTemp", Strings(14225)).visibleIf([&night] {
        return night.UseCoolingset;
    });
}

Row NightCoolingDialog::addTemp(Form form, const QString& label, Bound<double> shown, Bound<bool> fromSystem,
                                const QString& name, const QString& fromSystemCaption) {
    QCheckBox* box = bindings().check(fromSystemCaption, fromSystem);
    box->setObjectName(name + "Set");
    Row row = form.number(label, shown, onLeave()).named(name).append(box);
    bindings().enableIf(row.control(), [fromSystem] { return !fromSystem.get(); });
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
    // Swedish like the rest of the window.
    return {.x = {Strings(32312), automaticScale(from - 2, to + 2)},  // Utetemperatur [°C]
                                                                      // Supply-air temperature
            .y = {Strings(32003) + " [°C]", automaticScale(std::min(supplyTemp(from), supplyTemp(to)) - 2,
                                                           std::max(supplyTemp(from), supplyTemp(to)) + 2)},
            .lines = {sampledLine({}, colours::cooling, from, to, supplyTemp)},
            .legend = false};
}

bool NightCoolingDialog::confirm() {
    // The limits were kept in order as their boxes were left; nothing more is checked here.
    completeNightCooling(draft());
    return true;
}
