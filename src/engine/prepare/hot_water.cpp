#include "engine/prepare/hot_water.h"

#include <cmath>

#include "climate/climate.h"
#include "core/rounding.h"
#include "project/loads/hot_water/hot_water_preset.h"
#include "project/project.h"
#include "results/run.h"

namespace {

float TruncateDecimals(float value) {
    const double scale = value < 10 ? 1000 : 100;
    return static_cast<float>(std::floor(value * scale) / scale);
}

void setSeasonLimits(HotWater_Class& model, const ClassStatistics& statistics) {
    if (model.SommerTemp == HotWater_Class::notSet)
        model.SommerTemp = TruncateDecimals(statistics.Kv_LightFik80Temp(DayPart::WholeDay));
    if (model.WinterTemp == HotWater_Class::notSet)
        model.WinterTemp = TruncateDecimals(statistics.Kv_LightFik20Temp(DayPart::WholeDay));
}

/// Each class weighs with the share of its hours that falls in the month.
PerMonth<float> MonthlyMeanOutdoorTemps(const ClimateClass& climate, const ClassStatistics& statistics) {
    PerMonth<float> means;
    for (int month : months) {
        double sum = 0, weights = 0;
        for (int c : statistics.classes()) {
            const double weight = divideOr(climate.Kl_MonthClassHours(month, c),
                                           statistics.Kv_ClassHours(DayPart::WholeDay, c));
            sum += weight * classTemperature(c);
            weights += weight;
        }
        // A climate without monthly statistics leaves every month without weight; the year's mean stands in,
        // so that the run goes on and a cold-water line is still drawn.
        means(month) = static_cast<float>(divideOr(sum, weights, climate.AverageTemperature));
    }
    return means;
}

/// The least-squares line through the twelve months; level where they are all equally warm.
HotWaterTables::ColdWaterLine FitColdWaterLine(const PerMonth<float>& outdoor,
                                               const WrappedMonthProfile& water) {
    double meanOutdoor = 0, meanWater = 0, spread = 0, covariance = 0;
    for (int month : months) {
        meanOutdoor += outdoor(month) / 12.0;
        meanWater += water(month) / 12.0;
    }
    for (int month : months) {
        spread += (outdoor(month) - meanOutdoor) * (outdoor(month) - meanOutdoor);
        covariance += (outdoor(month) - meanOutdoor) * (water(month) - meanWater);
    }
    const double slope = spread > 1e-6 ? covariance / spread : 0;
    const auto [low, high] = std::ranges::minmax(outdoor);
    return {static_cast<float>(meanWater - slope * meanOutdoor), static_cast<float>(slope), low, high};
}

/// What the detailed model's pre-set reads of the run, before the rooms' temperatures are known.
HotWaterRunTables presetTables(const Project& project, const Run& run) {
    const ClassStatistics& statistics = run.statistics;
    HotWaterRunTables tables;
    tables.Lv_ClassIndoorTemp.fill(20);
    for (int c : tempClasses) {
        for (DayPart part : dayPartsAndWhole) {
            tables.Kv_ClassRunHours(part, c) = run.operation.Kv_ClassRunHours(part, c);
            tables.Kv_FikPartOfYear(part, c) = statistics.Kv_FikPartOfYear(part, c);
        }
        for (DayPart part : dayParts) tables.Kv_ClassTemp(part, c) = statistics.Kv_ClassTemp(part, c);
        for (int month : months)
            tables.classMonthHours(month, c) =
                statistics.Kv_ClassMonthHours(month, c) * statistics.Kv_ClassHours(DayPart::WholeDay, c);
    }
    const OperatingPeriods& periods = project.operatingPeriods;
    if (periods.MonthDistrub_Control.inUse)
        for (int month : months)
            tables.Lv_MonthOperatingShare(month) =
                periods.MonthDistrub_Factors(OperatingRow::HotWater, month);
    return tables;
}

}  // namespace

void PrepareHotWaterPerClass(Project& project, const ClimateClass& climate, Run& run) {
    const ClassStatistics& statistics = run.statistics;
    HotWaterTables& tables = run.hotWater;
    setSeasonLimits(project.hotWaterModel, statistics);
    // The detailed model's own pre-set, once for each day type. A run takes its hot water from the record, so
    // the model is not in use here (its menu is 0) and the pre-set would leave it as it is.
    if (project.hotWaterModel.Menu != 0)
        for ([[maybe_unused]] DayType dayType : run.calculatedDayTypes())
            PreSet(project.hotWaterModel, presetTables(project, run), project.building.Bv_Totalyta);
    tables.Kv_MonthMeanTemp = MonthlyMeanOutdoorTemps(climate, statistics);
    // Fitted at every run, so that the balance never reads a line left by another project or climate.
    tables.Kv_ColdWaterFit = FitColdWaterLine(tables.Kv_MonthMeanTemp, project.hotWaterRecord.Profile_Temp);

    constexpr DayPartValues thousandsOfHours{8.765f, 3.65f, 5.115f};
    const bool followsYear = project.hotWaterOptions.DedoVEVU_Aktiv && climate.Kl_StaFileRead;
    // Nothing sets the record's switch that would spread its day and its night energy apart, so a year that
    // follows the climate's months spreads the whole day's energy evenly over all hours of a class, and the
    // ordinary year each day part's own energy over that part's hours.
    const auto powerOf = [&](DayPart part, int c) {
        const auto& energy = project.hotWaterRecord.Ene;
        if (followsYear)
            return statistics.Kv_ClassHours(DayPart::WholeDay, c) > 0 ? energy(DayPart::WholeDay) / 8.76f : 0;
        return statistics.Kv_FikPartOfYear(part, c) > 0 ? energy(part) / thousandsOfHours(part) : 0;
    };
    for (DayPart part : dayPartsAndWhole)
        for (int c : tempClasses) {
            tables.Lv_HotWaterPower(part, c) = powerOf(part, c);
            tables.Lv_HotWaterToHouse(part, c) = project.hotWaterModel.HeatBalance * powerOf(part, c) / 100;
        }
}

float LinearOfClampedTemp(const HotWaterTables& tables, int c) {
    const auto& line = tables.Kv_ColdWaterFit;
    return line.intercept + line.slope * std::clamp(classTemperature(c), line.lowOutdoor, line.highOutdoor);
}
