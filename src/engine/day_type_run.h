#pragma once

struct DayTypePass;

/// Where a run has got to. A failed run's message shows it as a number.
enum class RunStep {
    SetUp,  ///< before anything of the day types; shows no number
    DayTypeSetUp,
    DirectionUA,
    ClimateStatistics,  ///< and the rest of a day type's set-up
    SolarGains,
    InternalLoads,
    AirFlow,
    DayNightLoads,  ///< and the hot water
    ClassBalance,
    PowerSet,
    ClassGains,  ///< and the building's design flows
    ClimateControl,
    DesignFlowDay,
    DesignFlowNight,
    DesignFlowsTaken,
    HeatBalance,  ///< and all that follows it
};

/// Takes one day type from its loads through the climate-control model and the heat balance, as many times as
/// its fan heat and supply-air temperature call for. Keeps `step` at the step in progress.
void runDayType(DayTypePass& pass, RunStep& step);
