#pragma once

#include "printing/diagrams/class_walk.h"

/// A run and the one before it, as the building's diagrams read them.
struct ComparedRuns {
    ClassWalk now;
    std::optional<ClassWalk> previous;          ///< for the balance curve
    std::optional<ClassWalk> previousRoom;      ///< for the room temperature
    std::optional<ClassWalk> previousFreeHeat;  ///< for the free heat and the outdoor temperature
};

/// The heating or cooling that the building needs, above its room temperature.
DiagramContent powerDiagram(const ComparedRuns& runs, bool guideLines, const DiagramSettings& settings);

/// Room, outdoor and balance temperatures. The room's is red where it passes `highestAllowed`, °C.
DiagramContent temperatureDiagram(const ComparedRuns& runs, float highestAllowed, bool operatingModes,
                                  const DiagramSettings& settings);

/// Mean, extreme and sorted room temperatures.
DiagramContent indoorDiagram(const ComparedRuns& runs, const DiagramSettings& settings);
