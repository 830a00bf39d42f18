#include "engine/balance/transmission.h"

Array<LossAndGain, Elements> TransmissionByElement(const EnvelopeUA& ua, double floorArea,
                                                   TempDifferences difference) {
    using enum Element;
    Array<LossAndGain, Elements> flow;
    const auto through = [&](float elementUA, float kelvin) {
        return LossAndGain::through(elementUA / floorArea, kelvin);
    };
    const auto addToGroup = [&](Element group, Facade facade, LossAndGain part) {
        flow(elementOf(group, facade)) = part;
        flow(group) = flow(group) + part;
        return part;
    };

    for (Facade facade : facades)
        addToGroup(AllFacades, facade,
                   addToGroup(Walls, facade, through(ua.wall(facade), difference.toClass)) +
                       addToGroup(Windows, facade, through(ua.windows(facade), difference.toOpenings)) +
                       addToGroup(Doors, facade, through(ua.doors(facade), difference.toOpenings)));
    flow(OpaqueRoof) = through(ua.opaqueRoof, difference.toClass);
    flow(RoofWindows) = through(ua.roofWindows, difference.toOpenings);
    flow(Roof) = flow(RoofWindows) + flow(OpaqueRoof);
    flow(Base) = through(ua.base, difference.toGround);
    flow(Total) = flow(Roof) + flow(AllFacades) + flow(Base);
    return flow;
}
