#pragma once

// The highest indoor temperature that a given cooling power holds. The calculation gives the building all the
// cooling it needs to stay under the highest allowed temperature; this asks the reverse, by raising or
// lowering that temperature, run by run, until what the cooling machine needs meets what it has.

#include <functional>
#include <optional>

#include "project/project.h"

struct ClimateClass;
struct Run;

/// The power that the cooling machine of a day type needs in the run, kW: the larger of day and night.
float neededCoolingPower(const Run& run, DayType dayType, float floorArea);

/// Why a search ended before it found the temperature.
enum class SearchStop {
    Above50,        ///< the highest allowed temperature would pass 50 °C
    Below0,         ///< or go below 0 °C
    NoCooling,      ///< no cooling is needed any more, however low
    IndoorReached,  ///< the building is as warm as that by itself in the warmest class
    Abandoned,      ///< the user stopped it
};

struct CoolingSearch {
    Project project;     ///< with the highest allowed temperature by day of the day type last tried
    float neededKw = 0;  ///< what the cooling machine needs at that temperature
    std::optional<SearchStop> stop;
    /// The stop leaves nothing to take or to search again from: a bound passed while warming in whole
    /// kelvins, or the building's own temperature reached.
    bool closesSearch = false;
    float temperature() const;
    DayType dayType = DayType::Workday;
};

/// Searches in steps of 1 K and then 0.1 K back, for the coolest tenth at which the power suffices. Each step
/// is a calculation of the year; `step` hears of it, and may stop the search by returning false. The cooling
/// set-point and the lowest allowed temperature are kept at or below the highest. The design flow is the
/// calculated one throughout, since a fixed full flow would cap the cooling that the flow brings.
CoolingSearch searchHighestTemperature(Project project, const ClimateClass& climate, DayType dayType,
                                       float availableKw,
                                       const std::function<bool(const CoolingSearch&)>& step = {});

/// What one calculation of the year tells the search.
struct CoolingOutcome {
    float neededKw;         ///< the power that the cooling machine needs
    float indoorAtWarmest;  ///< the indoor temperature in the warmest class, the higher of day and night, °C
};
using CoolingCalculation = std::function<CoolingOutcome(const Project&)>;
CoolingOutcome coolingOutcome(const Run& run, DayType dayType, float floorArea);

/// The same search with a calculation of one's own.
CoolingSearch searchHighestTemperature(Project project, const CoolingCalculation& calculation,
                                       DayType dayType, float availableKw,
                                       const std::function<bool(const CoolingSearch&)>& step = {});
