/*
 * Turns a rule for outdoor air into a flow per m² of floor for each day type, day part and season.
 * Every room type adds its persons present and its part of the floor at the rates of the rule, and
 * the sum is then spread over the whole floor area.
 */
#include "project/loads/hygiene_flows.h"

#include "core/rounding.h"
#include "project/project.h"

HygieneRate rateOf(HygieneRule rule) {
    switch (rule) {
        case HygieneRule::AreaAndPersons: return {7, 0.35F};
        case HygieneRule::Persons8: return {8, 0};
        case HygieneRule::Persons10: return {10, 0};
        case HygieneRule::Persons12: return {12, 0};
        case HygieneRule::Persons15: break;
    }
    return {15, 0};
}

HygieneFlows hygieneFlows(const Project& project, HygieneRule rule) {
    const InternalLoads& loads = project.loads;
    const double area = project.building.Bv_Totalyta;
    const HygieneRate rate = rateOf(rule);
    HygieneFlows flows;
    for (DayType dayType : dayTypes)
        for (DayPart part : dayParts)
            for (Season season : seasons) {
                double flow = 0;
                for (const RoomType& room : loads.roomTypes) {
                    // The persons present: their number times the share of them that is there.
                    const double persons = double(room.day(dayType).persons(part, season)) *
                                           room.load(dayType, LoadKind::Persons).Lv_SamEne(part, season);
                    // A single room type is the whole floor, whatever share it was given.
                    const double share = loads.Ll_Max_rumstyper() == 1 ? 1 : room.Lv_diff_area / 100.0;
                    // In l/s for the whole building: 5 persons present on 100 m² under
                    // AreaAndPersons give 5 · 7 + 100 · 0.35 = 70, which the division below turns
                    // into 0.7 l/s·m².
                    flow += persons * rate.perPerson + area * share * rate.perArea;
                }
                flows(dayType, part, season) = static_cast<float>(divideOr(flow, area, 0.0));
            }
    return flows;
}
