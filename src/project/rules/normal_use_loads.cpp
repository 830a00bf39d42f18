#include "project/rules/normal_use_loads.h"

#include <algorithm>

#include "project/project.h"

void SetBen(Project& project) {
    // The normal use is asked for the rules' own building type, with the record's area shares.
    BEN_Class use = project.rules.BEN;
    use.ByggnadsIndex = static_cast<NormalUseType>(project.rules.Byggnads_Index);
    // A type without user parts has none, but a project keeps at least one room type: without one every
    // run would stop at the first room type it reads.
    project.loads.roomTypes.resize(static_cast<std::size_t>(std::max(use.building().AntalRumsTyper, 1)));
    project.loads.Lv_PersonAntal = true;
    // Of the user parts, weighted by their areas where the type has several.
    const float indoor = use.mean().Innetemperatur;
    for (ClimateControl& control : project.control)
        for (DayPart part : dayParts) {
            control.setPoints.Lv_MinTillatenTemp(part) = indoor;
            control.setPoints.Lv_MaxTillatenTemp(part) = indoor;
        }
}
