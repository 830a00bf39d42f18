#pragma once

#include <functional>
#include <optional>

/// How far a run is taken after the heat balance.
enum class RunMode {
    Full,
    Reduced,    ///< closed balance but no bought energy or rule check, for results that the caller combines
    Automatic,  ///< energies as the balance left them
};

/// What a series of runs may set. The defaults give an ordinary calculation.
struct RunOptions {
    RunMode mode = RunMode::Full;
    bool quick = false;  ///< compute each class once instead of iterating it
    /// Book the heat of persons and sun when the building gives it off, not when it arrives.
    bool Pl_ShowStoredHeat = true;

    float ParamStudySolarFactor = 1;     ///< on the solar gain
    float ParamStudyIntLoadFactor = 1;   ///< on the sum of all gains
    std::optional<float> Lv_FlowFactor;  ///< on the ventilation flows
    float Bv_UAFactor = 1;               ///< a parametric study's, on the UA of walls and roof
    float Bv_UAFactor2 = 1;              ///< a scenario's, on the same

    /// Asked between the passes. When it answers true, the run ends with RunCancelled.
    std::function<bool()> cancelled;
};
