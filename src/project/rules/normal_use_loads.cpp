#include "project/rules/normal_use_loads.h"

#include "project/project.h"

void SetBen(Project& project) {
    // The normal use is asked for the rules' own building type, with the record's area shares.
    BEN_Class use = project.rules.BEN;
    use.ByggnadsIndex = static_cast<NormalUseType>(project.rules.Byggnads_Index);
    // As many room types as the type has user parts: none for a type without normal use.
    project.loads.roomTypes.resize(static_cast<std::size_t>(use.building().AntalRumsTyper));
    project.loads.Lv_PersonAntal = true;
    // That of user part 0: the parts weighted by their areas where the type has several.
    const float indoor = use.mean().Innetemperatur;
    for (ClimateControl& control : project.control)
        for (DayPart part : dayParts) {
            control.setPoints.Lv_MinTillatenTemp(part) = indoor;
            control.setPoints.Lv_MaxTillatenTemp(part) = indoor;
        }
}
