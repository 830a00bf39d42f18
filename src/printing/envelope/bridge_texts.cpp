#include "printing/envelope/bridge_texts.h"

#include "core/texts.h"

BridgeTexts textsOf(BridgeKind kind) {
    switch (kind) {
        case BridgeKind::Point:  // Point bridges; coefficient per bridge
            return {Strings(4134), Strings(4142), "Chi", "W/°C", {}, {}, {}};
        case BridgeKind::Linear:  // Linear bridges; coefficient per metre; length per bridge in metres
            return {Strings(4135), Strings(4144), "Psi", "W/m·°C", Strings(4145), "m", Strings(4195)};
        case BridgeKind::Area: break;
    }
    // Bridges with area; coefficient per m²; area per bridge
    return {Strings(4136), Strings(4168), "U", "W/m²·°C", Strings(4169), "m²", Strings(4196)};
}

QString unitOf(BridgeMeasure measure) {
    return Strings(measure == BridgeMeasure::PerSquareMetre ? 4166 : 4147);  // pcs/m², pcs
}
