/*
 * Splits the transmission into elements, groups and a total per m² of floor area. The constructor
 * divides the UA values by the floor area once, so it must not be 0, and each call then only
 * multiplies by the temperature differences.
 */
#include "engine/balance/transmission.h"

ElementConductances::ElementConductances(const EnvelopeUA& ua, double floorArea)
    : opaqueRoof(ua.opaqueRoof / floorArea),
      roofWindows(ua.roofWindows / floorArea),
      base(ua.base / floorArea) {
    for (Facade facade : facades) {
        wall(facade) = ua.wall(facade) / floorArea;
        windows(facade) = ua.windows(facade) / floorArea;
        doors(facade) = ua.doors(facade) / floorArea;
    }
}

Array<LossAndGain, Elements> TransmissionByElement(const ElementConductances& conductance,
                                                   TempDifferences difference) {
    using enum Element;
    constexpr auto through = &LossAndGain::through;
    Array<LossAndGain, Elements> flow;
    // Returns the part it was given, not the running group sum, so the nested calls below add up
    // one facade alone.
    const auto addToGroup = [&](Element group, Facade facade, LossAndGain part) {
        flow(elementOf(group, facade)) = part;
        flow(group) = flow(group) + part;
        return part;
    };

    // Losses and gains are summed apart: a wall losing 1 W/m² beside windows gaining 0.2 leaves
    // the facade with both, not a net 0.8.
    for (Facade facade : facades)
        addToGroup(
            AllFacades, facade,
            addToGroup(Walls, facade, through(conductance.wall(facade), difference.toClass)) +
                addToGroup(Windows, facade, through(conductance.windows(facade), difference.toOpenings)) +
                addToGroup(Doors, facade, through(conductance.doors(facade), difference.toOpenings)));
    flow(OpaqueRoof) = through(conductance.opaqueRoof, difference.toClass);
    flow(RoofWindows) = through(conductance.roofWindows, difference.toOpenings);
    flow(Roof) = flow(RoofWindows) + flow(OpaqueRoof);
    flow(Base) = through(conductance.base, difference.toGround);
    flow(Total) = flow(Roof) + flow(AllFacades) + flow(Base);
    return flow;
}
