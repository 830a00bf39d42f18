#pragma once

// How the fans' electric power follows the air flow.

#include <cstdint>

/// The kinds of SFP curve, as the project file stores them.
enum class FanCurve : std::int16_t {
    Standard = 0,             ///< constant SFP, but a power law in a variable-flow system
    Linear = 1,               ///< straight from the break point to the design point
    SpeedControlled = 2,      ///< power 1.5 from the break point
    GuideVanes = 3,           ///< power 1 from the break point
    TypicalSpeedControl = 4,  ///< with the poor efficiency of a real fan at low flow
    TypicalGuideVanes = 5,
    Constant = 6
};

/// An air-handling unit's fans. Flows are l/s·m², specific fan powers (SFP) kW per m³/s.
struct FanLaw {
    FanCurve curve = FanCurve::Standard;
    float designFlow = 0;
    float designSfp = 0;
    float breakFlow = 0;  ///< below it the SFP is breakSfp (curves 1 to 3)
    float breakSfp = 0;
    float highestSfp = 0;       ///< cap of the two typical curves
    bool variableFlow = false;  ///< the standard curve follows the two values below
    float exponent = 1;         ///< power of the flow ratio
    float baseFlow = 0;         ///< the fans draw as for this flow when they move no air
};

/// The flow that would draw the same power at the design SFP: fan power in W/m² is this times designSfp.
/// Needs a flow and a design flow above 0.
float CalcFanFlowEquivalent(const FanLaw& fans, float flow);

/// The SFP at `flow`. Without a flow or a design flow it is the design SFP.
float GetSFP_foraflow(const FanLaw& fans, float flow);
