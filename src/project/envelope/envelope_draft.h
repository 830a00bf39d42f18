#pragma once

#include <QString>

#include "project/envelope/bridges/thermal_bridges.h"
#include "project/envelope/building.h"
#include "project/envelope/ground/ground_constructions.h"
#include "project/envelope/layers/layer_materials.h"

struct Project;

/// What the building dialog and the dialogs opened from it edit. It reaches the project whole or not at all.
struct EnvelopeDraft {
    Building building;
    UmClass thermalBridges;
    BuildingSheild_Class groundConstructions;
    LayerMaterials layerMaterials;  ///< the U-value calculator's construction
    bool operator==(const EnvelopeDraft&) const = default;
};

EnvelopeDraft envelopeOf(const Project& project);

/// `project` with the draft as its envelope. Air flows that were typed for the whole building keep their
/// typed size when the floor area or the volume changes.
Project withEnvelope(Project project, const EnvelopeDraft& draft);
