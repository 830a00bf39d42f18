#include "engine/calculate.h"

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "engine/day_type_pass.h"
#include "engine/day_type_run.h"
#include "engine/prepare/class_hours.h"
#include "engine/prepare/derived_inputs.h"
#include "engine/prepare/hot_water.h"
#include "engine/prepare/operating_times.h"
#include "engine/prepare/set_points.h"
#include "engine/prepare/solar_gains.h"
#include "engine/prepare/surroundings.h"
#include "engine/prepare/thermal_mass.h"
#include "engine/rules/building_rules.h"
#include "engine/supply/solar_cells.h"
#include "engine/totals/bought_energy.h"
#include "engine/totals/finite_results.h"
#include "engine/totals/year_totals.h"
#include "project/project.h"

namespace {

void setUpDayTypes(const Project& project, Run& run) {
    run.Pl_DayTypeSplit = project.Pl_DayTypeSplit();
    if (!run.Pl_DayTypeSplit) return;
    run.dayTypeTables.resize(2);
    for (DayType dayType : dayTypes) run.dayTypeShare(dayType) = project.BV_TimePart(dayType) / 7;
}

/// All that the day types have in common.
void prepare(Project& project, const ClimateClass& climate, Run& run, RunStep& step) {
    if (!(project.building.Bv_Totalyta > 0)) throw Error(Strings(12505));  // There is no floor area
    deriveInputs(project, climate);
    setUpDayTypes(project, run);
    run.Lv_ShiftShare = 1 - ValueByHeaviness(project.building, 0.72f, 0.70f, 0.67f);

    step = RunStep::ClimateStatistics;
    ClimateClassStatistics(project, climate, run);
    run.operation = operatedClassHours(project.operatingPeriods, run.statistics);
    run.base = SetBaseTemperatures(project.building, run.statistics);

    step = RunStep::SolarGains;
    SolarPerClass(project, climate, run);

    step = RunStep::DayNightLoads;
    PrepareHotWaterPerClass(project, climate, run);
}

/// The year is gone through twice: from the set-points as entered, and from the temperatures that this gave.
/// Between the two, the set-points of every day type take in what the working day gave.
void runYear(Project& project, const ClimateClass& climate, const RunOptions& options, Run& run,
             RunStep& step) {
    step = RunStep::SetUp;
    for (DayType dayType : run.calculatedDayTypes())
        run.day(dayType).setPoints = SetClassSetPoints(project.control(dayType).setPoints);
    for (const bool first : {true, false}) {
        if (!first) AdjustClassSetPoints(project, run, DayType::Workday);
        for (DayType dayType : run.calculatedDayTypes()) {
            DayTypePass pass{project, climate, options, dayType, run};
            pass.booksResults = !first;
            pass.freshTables = first;
            pass.freshMonths = !first;  // the first pass books nothing
            runDayType(pass, step);
        }
    }
}

/// How a failed run's message names the step, the same in every language but for the decimal sign.
QString stepNumber(RunStep step) {
    switch (step) {
        case RunStep::SetUp: return {};
        case RunStep::DayTypeSetUp: return numberText(1);
        case RunStep::DirectionUA: return numberText(2);
        case RunStep::ClimateStatistics: return numberText(4);
        case RunStep::SolarGains: return numberText(5);
        case RunStep::InternalLoads: return numberText(5.5);
        case RunStep::AirFlow: return numberText(5.6);
        case RunStep::DayNightLoads: return numberText(5.7);
        case RunStep::ClassBalance: return numberText(6);
        case RunStep::PowerSet: return numberText(7);
        case RunStep::ClassGains: return numberText(8);
        case RunStep::ClimateControl: return numberText(9);
        case RunStep::DesignFlowDay: return numberText(11);
        case RunStep::DesignFlowNight: return numberText(11.1);
        case RunStep::DesignFlowsTaken: return numberText(11.2);
        case RunStep::HeatBalance: return numberText(0.950531);
    }
    return {};
}

}  // namespace

Run calculate(const Project& project, const ClimateClass& climate, const RunOptions& options) {
    const auto inputs = std::make_shared<Project>(project);
    Run run;
    run.inputs = inputs;
    RunStep step = RunStep::SetUp;
    try {
        prepare(*inputs, climate, run, step);
        runYear(*inputs, climate, options, run, step);
        step = RunStep::HeatBalance;
        sumYear(*inputs, options.mode, run);
        // Every run that ends has its solar cells followed through the year, whatever its closing.
        run.solarCells = solarCellYear(*inputs, climate, run, false);
        // The demand's calendar is that of 2016; any other year is told, once however many days it has.
        if (run.solarCells && run.solarCells->ThisYear != 2016)
            run.warn("ÅR " + QString::number(run.solarCells->ThisYear));
        if (options.mode == RunMode::Full) {
            takeTheHourlyYear(run);
            applyBuildingRules(*inputs, climate, run);
            if (run.ruleCheck) requireFiniteRuleFigures(*run.ruleCheck);
            // The bought heat per use and area comes after the rules' report record.
            CalcPrimaryEnergy(run.RunResult, run.supply.Combined, inputs->building.Bv_Totalyta);
            requireFiniteRun(run);
        }
    } catch (const RunCancelled&) {
        throw;
    } catch (const Error& error) {  // An error has occurred
        throw Error(Strings(2715) + " : " + error.message() + "\n  Step = " + stepNumber(step));
    }
    return run;
}
