#pragma once

// How the fans' electric power follows the air flow.

#include "project/hvac/fan_settings.h"
#include "project/hvac/system_type.h"

/// An air-handling unit's fans. Flows are l/s·m², specific fan powers (SFP) kW per m³/s.
struct FanLaw {
    FanCurveKind curve = FanCurveKind::Standard;
    float designFlow = 0;
    float designSfp = 0;
    float breakFlow = 0;  ///< below it the SFP is breakSfp
    float breakSfp = 0;
    float highestSfp = 0;       ///< cap of the two typical curves
    bool variableFlow = false;  ///< the standard curve follows the two values below
    float exponent = 1;         ///< power of the flow ratio
    float baseFlow = 0;         ///< the fans draw as for this flow when they move no air
};

/// The law that the settings give for a system with that design flow.
FanLaw fanLawOf(const FanSettings& settings, SystemType type, float designFlow);

/// The flow that would draw the same power at the design SFP: fan power in W/m² is this times designSfp.
/// Needs a flow and a design flow above 0.
float CalcFanFlowEquivalent(const FanLaw& fans, float flow);

/// The SFP at `flow`. Without a flow or a design flow it is the design SFP.
float GetSFP_foraflow(const FanLaw& fans, float flow);
