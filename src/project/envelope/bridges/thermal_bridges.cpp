#include "project/envelope/bridges/thermal_bridges.h"

#include "core/texts.h"

int UmClass::TotalNrBridge() const {
    std::size_t count = 0;
    for (const auto& ofKind : groups) count += ofKind.size();
    return static_cast<int>(count);
}

BridgeGroup& UmClass::addGroup(BridgeKind kind) {
    BridgeGroup& group = groups(kind).emplace_back();
    // A new group is named by its kind's text and its number, written straight after it.
    const QString number = QString::number(groups(kind).size());
    switch (kind) {
        case BridgeKind::Point:
            group.Name = Strings(4157) + number;  // New point bridge no.
            group.Uvalue = 1;
            group.Meas = BridgeMeasure::PerSquareMetre;
            group.Detalj = BridgeSpread::SameOnWalls;
            group.NumberPerDirection.fill(1);
            break;
        case BridgeKind::Linear:
            group.Name = Strings(4142) + number;
            break;  // Thermal transmittance per bridge
        case BridgeKind::Area: group.Name = Strings(4167) + number; break;  // New area bridge no.
    }
    return group;
}

void UmClass::CheckData() {
    if (TotalNrBridge() == 0) BridgesIncluded = true;
}
