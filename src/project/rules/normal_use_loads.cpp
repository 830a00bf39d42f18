#include "project/rules/normal_use_loads.h"

#include <algorithm>

#include "project/project.h"

void SetBen(Project& project) {
    // The normal use is that of the type the record's normal-use object holds: the rules' building type
    // counts another list (0 house, 1 flats, 2 premises), in which a block of flats would take the house's
    // values.
    const BEN_Class& use = project.rules.BEN;
    project.loads.roomTypes.resize(static_cast<std::size_t>(std::max(use.building().AntalRumsTyper, 1)));
    project.loads.Lv_PersonAntal = true;
    // The whole building's indoor temperature, its parts weighted by area.
    const float indoor = use.mean().Innetemperatur;
    for (ClimateControl& control : project.control)
        for (DayPart part : dayParts) {
            control.setPoints.Lv_MinTillatenTemp(part) = indoor;
            control.setPoints.Lv_MaxTillatenTemp(part) = indoor;
        }
}
