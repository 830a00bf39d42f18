#include "project/envelope/bridges/thermal_bridges.h"

#include "core/texts.h"

int UmClass::TotalNrBridge() const {
    std::size_t count = 0;
    for (const auto& ofKind : groups) count += ofKind.size();
    return static_cast<int>(count);
}

BridgeGroup& UmClass::addGroup(BridgeKind kind) {
    BridgeGroup& group = groups(kind).emplace_back();
    const QString number = QString::number(groups(kind).size());
    switch (kind) {
        case BridgeKind::Point:
            group.Name = Strings(4157).trimmed() + ' ' + number;  // New point bridge no.
            group.Uvalue = 1;
            group.Meas = BridgeMeasure::PerSquareMetre;
            group.Detalj = BridgeSpread::SameOnWalls;
            group.NumberPerDirection.fill(1);
            break;
        case BridgeKind::Linear: group.Name = Strings(11001).arg(number); break;  // New linear group no. %1
        case BridgeKind::Area:
            group.Name = Strings(4167).trimmed() + ' ' + number;
            break;  // New area bridge no.
    }
    return group;
}

void UmClass::CheckData() {
    if (TotalNrBridge() == 0) BridgesIncluded = true;
}
