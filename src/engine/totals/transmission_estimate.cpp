/*
 * Sums hours × temperature difference × coefficient over the outdoor-temperature classes and both
 * day parts to estimate a year's losses per m². Two routes share the same summing: one takes its
 * coefficients and a single indoor temperature from the caller, the other the project's
 * coefficients and the indoor temperatures found by the run. Both read the class statistics of a
 * run that must already be calculated, and neither changes the run or the project.
 */
#include "engine/totals/transmission_estimate.h"

#include "core/rounding.h"
#include "engine/ventilation/leakage.h"
#include "project/envelope/bridges/integrated_u_value.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/project.h"
#include "results/run.h"

namespace {

/// The temperature differences that a class's day part gives each part, K.
struct Differences {
    float damped = 0;    ///< indoor less the damped class temperature
    float undamped = 0;  ///< indoor less the mean outdoor temperature of the class's hours
    float base = 0;      ///< indoor less the temperature under the base
};

void add(TransmissionTable& table, DayPart part, float hours, const Differences& difference,
         const TransmissionInputs& ua) {
    const auto term = [&](EstimatedLoss row, float delta, float coefficient) {
        // A warm class adds nothing instead of offsetting a cold one: 100 h at 5 K and 0.5 W/m²K
        // add 250 Wh/m², while 100 h at −5 K add 0, not −250.
        if (delta > 0) table(row, part) += hours * delta * coefficient;
    };
    term(EstimatedLoss::Opaque, difference.damped, ua.opaque);
    term(EstimatedLoss::Openings, difference.undamped, ua.openings);
    term(EstimatedLoss::Base, difference.base, ua.base);
    term(EstimatedLoss::Leakage, difference.undamped, ua.leakage);
}

// Needs every class added first, since the whole day is assigned from the two finished parts.
void sumDayParts(TransmissionTable& table) {
    for (EstimatedLoss row : EstimatedLosses{})
        table(row, DayPart::WholeDay) = table(row, DayPart::Day) + table(row, DayPart::Night);
}

float heatedArea(const Project& project) { return project.building.Bv_Totalyta; }

}  // namespace

// The indoor temperature, the temperature under the base and the leakage keep their defaults (20,
// 8 and 8) here; a caller that uses them has to set them.
TransmissionInputs projectCoefficients(const Project& project) {
    const Building& building = project.building;
    const float area = heatedArea(project);
    const IntegratedUValues values = IntegratedCalc(project.thermalBridges, surfacePartsOf(building));
    TransmissionInputs ua;
    for (EnvelopeSurface surface : Range<EnvelopeSurface::Roof, EnvelopeSurface::North>{})
        ua.opaque += divideOr(values.Net_Direction_UA(surface), area);
    for (Facade facade : facades) {
        const Window& windows = building.windows.Bv_Window(facade);
        ua.openings += divideOr(windows.uValue * windows.area, area);
    }
    ua.openings += divideOr(building.Bv_Roof.windows.uValue * building.Bv_Roof.windows.area, area);
    for (Facade facade : facades)
        ua.openings +=
            divideOr(building.doors.Bv_PortUVal(facade) * building.doors.Bv_PortArea(facade), area);
    // Kept apart from the opaque sum because it meets the temperature under the base, not the
    // outdoor air.
    ua.base = divideOr(values.Net_Direction_UA(EnvelopeSurface::Base), area);
    return ua;
}

// `indoor` stays at its default of 20 °C, even though the leakage is taken at the run's own indoor
// temperature.
TransmissionInputs transmissionInputsOf(const Project& project, const Run& run) {
    TransmissionInputs inputs = projectCoefficients(project);
    inputs.baseTemp = run.base.Lv_BaseTemp(DayPart::Day, 0);
    // Outside the input windows no day type stays chosen: the working day's indoor temperature stands.
    const float indoor = run.day(DayType::Workday).system.Lv_ClassIndoorTemp(DayPart::Day, 0);
    inputs.leakage =
        divideOr(LeakageLossFactor(project, DayType::Workday, DayPart::Day, indoor, 0), heatedArea(project));
    return inputs;
}

TransmissionTable typedTransmission(const Run& run, const TransmissionInputs& typed) {
    const ClassStatistics& statistics = run.statistics;
    TransmissionTable table;
    for (int c : tempClasses) {
        const float damped = classTemperature(c);
        for (DayPart part : dayParts) {
            // The order follows the fields of Differences. The damped temperature is the class's
            // own and the same day and night, while the mean outdoor temperature differs by part.
            const Differences difference{typed.indoor - damped,
                                         typed.indoor - statistics.Kv_ClassTemp(part, c),
                                         typed.indoor - typed.baseTemp};
            add(table, part, statistics.Kv_ClassHours(part, c), difference, typed);
        }
    }
    sumDayParts(table);
    return table;
}

TransmissionTable runTransmission(const Project& project, const Run& run) {
    const ClassStatistics& statistics = run.statistics;
    // With a split week, 21 °C on workdays and 18 °C at weekends weigh to (5·21 + 2·18) / 7 ≈ 20.1
    // °C. Without it the weekend value is still read and multiplied by 0, so it has to be finite.
    const PerDayType<float> weight = run.Pl_DayTypeSplit ? PerDayType<float>{5, 2} : PerDayType<float>{7, 0};
    const auto weighted = [&](const auto& value) {
        return (weight(DayType::Workday) * value(DayType::Workday) +
                weight(DayType::Weekend) * value(DayType::Weekend)) /
               7;
    };
    TransmissionInputs ua = projectCoefficients(project);
    TransmissionTable table;
    for (int c : tempClasses) {
        const auto indoor = [&](DayType type, DayPart part) {
            return run.day(type).system.Lv_ClassIndoorTemp(part, c);
        };
        // Leakage depends on the indoor and outdoor temperatures, so each class replaces the value
        // of the one before. The workday's day value serves both day parts.
        ua.leakage = divideOr(
            LeakageLossFactor(project, DayType::Workday, DayPart::Day, indoor(DayType::Workday, DayPart::Day),
                              statistics.Kv_ClassTemp(DayPart::Day, c)),
            heatedArea(project));
        for (DayPart part : dayParts) {
            const float outdoor = statistics.Kv_ClassTemp(part, c);
            const float under = run.base.Lv_BaseTemp(part, c);
            // The week is averaged before add() drops differences that are not above 0: 2 K on
            // workdays and −5 K at weekends give (10 − 10) / 7 = 0, so nothing is added.
            const Differences difference{
                weighted([&](DayType type) { return indoor(type, part) - classTemperature(c); }),
                weighted([&](DayType type) { return indoor(type, part) - outdoor; }),
                weighted([&](DayType type) { return indoor(type, part) - under; })};
            add(table, part, statistics.Kv_ClassHours(part, c), difference, ua);
        }
    }
    sumDayParts(table);
    return table;
}
