#pragma once

#include "engine/run_options.h"
#include "results/run.h"

struct ClimateClass;

/// What the steps that calculate one day type work on.
struct DayTypePass {
    Project& project;  ///< the run's working copy; steps store derived inputs in it
    const ClimateClass& climate;
    const RunOptions& options;
    const DayType dayType;
    Run& run;
    DayTypeTables& tables = run.day(dayType);
    const ClassStatistics& statistics = run.statistics;

    /// The day type is being calculated again, because its supply-air temperature depends on the first
    /// result.
    bool Pl_SecondCycle = false;
    /// Whether the classes book their energies and powers in the day type's year and months, and hand their
    /// needs to the heat supply. The first pass through the year only finds the room temperatures that the
    /// second starts from; what it would book is cleared before anything reads it.
    bool booksResults = true;
    /// The day type's tables are as the run made them: no cycle has been through them yet.
    bool freshTables = false;
    /// The day type's months are as the run made them: no pass has booked into them yet.
    bool freshMonths = false;
    float Lv_FanHeatShare = 0;  ///< share of the fans' power that warms the room air
    /// The room temperatures that a class's losses are reckoned with, °C. They start at the heating
    /// set-points.
    PerDayPart<float> Lv_HeatSetPointRef{};
    /// The heat that the envelope of the class balanced last gains by conduction, W/m²; 0 where it loses
    /// heat.
    float Lv_ConductionGain = 0;
    float Lv_ConductionGainMax = 0;  ///< the largest Lv_ConductionGain of the day type so far, W/m²

    void warn(const QString& text) const { run.warn(text); }
};
