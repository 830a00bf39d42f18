#pragma once

#include <QString>
#include <cstdint>

#include "core/indices.h"
#include "core/stored_flag.h"
#include "core/units.h"

/// Every reader of a project or system file keeps a stored value outside these three out, so no other reaches
/// a window or a run.
enum class DesignFlowChoice : std::int16_t { Computed = -1, ComputedUpToMax = 0, Max = 1 };

/// The air-flow fields of the ventilation dialog. Support flows are the hygiene flows of natural draught.
enum class FlowInput {
    Reference = 0,  ///< the flow that 100 % stands for, always in l/s·m²
    Max,
    Min,
    HygieneDay,
    HygieneNight,
    SupportDay,
    SupportNight,
    Last = 12,
};
using FlowInputs = Range<FlowInput::Reference, FlowInput::Last>;

/// The flow runs from its minimum to its full value between two temperatures, °C. The higher one first means
/// more air in winter.
struct ControlledFlow {
    StoredFlag inUse = false;
    float tempAtMinFlow = 0;
    float tempAtFullFlow = 0;
    bool operator==(const ControlledFlow&) const = default;
};

/// Air flows are in l/s per m² of heated floor area.
struct AirFlowSettings {
    DesignFlowChoice Bl_UserFlowSel = DesignFlowChoice::Computed;
    float Bv_SupplyAirFlow_Max = 4;               ///< largest supply flow
    float Bv_SupplyAirFlow_Dim = 5;               ///< design supply flow; a run derives it
    float Bv_MinFlow = 100;                       ///< stored 0: lowest flow, or the low step
    float olderMinFlow = 2;                       ///< stored 1 of Bv_MinFlow: its form in older dialogs
    PerDayPart<float> Bv_HygienFlow{0.3F, 0.3F};  ///< flow that hygiene demands
    bool Bv_HygienExist = false;  ///< natural draught has support ventilation; not in the file

    StoredFlag Bl_TwoFlow = false;           ///< the flow has a low and a high step
    float Bv_DFlowBreak = 0;                 ///< stored 1: outdoor temperature at which it switches, °C
    float olderFlowBreak = 0;                ///< stored 0 of Bv_DFlowBreak: its form in older dialogs
    StoredFlag Bv_NightOnlyLowFlow = false;  ///< the night runs on the low step only
    std::int16_t Pv_BrytPunkt = 1;           ///< break-point choice; only carried

    ControlledFlow byOutdoorTemp;  ///< stored 2 of Bv_SpecialInairI, 4 and 5 of Bv_SpecialInairV
    ControlledFlow byIndoorTemp;   ///< stored 3 of Bv_SpecialInairI, 8 and 9 of Bv_SpecialInairV

    /// The flows as they were typed. Opening a file works the numbers above out from them again, so whoever
    /// changes a flow changes its text too, or empties it.
    Array<QString, FlowInputs> Bv_FlowExcData;
    Array<AirFlowUnit, FlowInputs> Bv_FlowExcSort;  ///< their units
    bool operator==(const AirFlowSettings&) const = default;
};
