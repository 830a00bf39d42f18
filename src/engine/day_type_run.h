#pragma once

struct DayTypePass;

/// The steps of a run, by the numbers of the texts that name them in an error message.
enum class RunStep {
    SetUp = 12510,
    ClimateStatistics,
    SolarGains,
    HotWater,
    InternalLoads,
    DesignFlow,
    ClimateControl,
    HeatBalance,
    Totals,
};

/// Takes one day type from its loads through the climate-control model and the heat balance, as many times as
/// its fan heat and supply-air temperature call for. Keeps `step` at the step in progress.
void runDayType(DayTypePass& pass, RunStep& step);
