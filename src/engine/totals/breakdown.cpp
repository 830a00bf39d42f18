/*
 * Fits the parts of the transmission to their group totals, in place in the result set. One route
 * scales the outgoing flow alone and leaves the totals as they are. The other takes each flow,
 * fits the parts first and then builds the facades and the envelope from them, so its order
 * matters.
 */
#include "engine/totals/breakdown.h"

#include <array>
#include <cmath>

#include "project/envelope/bridges/integrated_u_value.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/project.h"
#include "results/result_set.h"

namespace {

/// The transmission of one flow and day part, Wh/m².
struct Energies {
    FysikalClass* elements;  ///< the flow's elements, from Element::Total on
    DayPart part;

    Energies(ResultatClass& set, HeatFlow flow, DayPart part)
        : elements(&set.Transmission(flow, Element::Total)), part(part) {}
    // The enum's value is the offset from Total, so the set must hold its elements in the enum's
    // order. The reference writes straight into the set.
    float& operator()(Element element) const { return elements[static_cast<int>(element)].Ene(part); }
};

// The sum is taken before a part changes, so one factor serves them all: 10, 20, 30 and 40 with a
// total of 50 become 5, 10, 15 and 20. Where the sum is nearly 0 the parts are overwritten, with
// `spread` by equal shares (a total of 8 gives four parts 2 each), otherwise by 0.
template <std::size_t count>
void fitPartsToTotal(const Energies& energy, const std::array<Element, count>& parts, float total,
                     bool spread) {
    float sum = 0;
    for (Element part : parts) sum += energy(part);
    for (Element part : parts) {
        if (std::abs(sum) > 0.001f)
            energy(part) *= total / sum;
        else
            energy(part) = spread ? total / static_cast<float>(parts.size()) : 0;
    }
}

void breakDown(const Energies& energy, bool hasFacades) {
    using enum Element;
    fitPartsToTotal(energy, std::array{WallSouth, WallEast, WallWest, WallNorth}, energy(Walls), hasFacades);
    fitPartsToTotal(energy, std::array{WindowSouth, WindowEast, WindowWest, WindowNorth}, energy(Windows),
                    hasFacades);
    fitPartsToTotal(energy, std::array{DoorSouth, DoorEast, DoorWest, DoorNorth}, energy(Doors), hasFacades);
    // The roof has no need of facades, so its total can be split evenly whatever `hasFacades`
    // says.
    fitPartsToTotal(energy, std::array{OpaqueRoof, RoofWindows}, energy(Roof), true);

    // Added up anew from the fitted parts, hence after the fits above.
    energy(AllFacades) = 0;
    for (Facade facade : facades) {
        float& whole = energy(elementOf(AllFacades, facade));
        whole = energy(elementOf(Walls, facade)) + energy(elementOf(Windows, facade)) +
                energy(elementOf(Doors, facade));
        energy(AllFacades) += whole;
    }
    // Base has no parts here and enters as it stands.
    energy(Total) = energy(AllFacades) + energy(Roof) + energy(Base);
}

}  // namespace

void SplitTransmissionParts(ResultatClass& set) {
    using enum Element;
    const auto fit = [&](DayPart part, std::initializer_list<Element> parts, Element total) {
        const Energies energy(set, HeatFlow::Out, part);
        float sum = 0;
        for (Element element : parts) sum += energy(element);
        // Keeps the division below from a sum near 0.
        if (std::abs(sum) <= 0.0001f) return;
        for (Element element : parts) energy(element) *= energy(total) / sum;
    };
    for (DayPart part : dayPartsAndWhole) {
        fit(part, {WallSouth, WallEast, WallWest, WallNorth}, Walls);
        fit(part, {WindowSouth, WindowEast, WindowWest, WindowNorth}, Windows);
        fit(part, {DoorSouth, DoorEast, DoorWest, DoorNorth}, Doors);
        // The facades get a factor of their own, apart from those of their walls, windows and
        // doors.
        fit(part, {FacadeSouth, FacadeEast, FacadeWest, FacadeNorth}, AllFacades);
        fit(part, {OpaqueRoof, RoofWindows}, Roof);
    }
}

bool facadesLoseThroughTheirWalls(const Project& project) {
    const IntegratedUValues values = IntegratedCalc(project.thermalBridges, surfacePartsOf(project.building));
    float ua = 0;
    for (Facade facade : facades) ua += values.NetArea_UA(surfaceOf(facade));
    return ua != 0;
}

void TransmissionPerWall(ResultatClass& set, bool hasFacades) {
    for (HeatFlow flow : heatFlows)
        for (DayPart part : dayPartsAndWhole) breakDown({set, flow, part}, hasFacades);
    set.SetSumEne_Transmission();
}
