#pragma once

#include <QString>
#include <cstdint>

#include "core/stored_flag.h"
#include "project/hvac/system_details.h"

/// How the specific fan power (SFP) varies with the air flow.
enum class FanCurveKind : std::int16_t {
    Standard = 0,
    Linear = 1,
    SpeedControlledWithFloor = 2,
    GuideVaneWithFloor = 3,
    SpeedControlledTypical = 4,
    GuideVaneTypical = 5,
    Constant = 6,
};

constexpr bool hasBreakPoint(FanCurveKind kind) {
    return kind >= FanCurveKind::Linear && kind <= FanCurveKind::GuideVaneWithFloor;
}

constexpr bool hasHighestSfp(FanCurveKind kind) {
    return kind == FanCurveKind::SpeedControlledTypical || kind == FanCurveKind::GuideVaneTypical;
}

struct FanCurve {
    float spare = 0;      ///< stored 0: only carried
    float breakFlow = 0;  ///< stored 1: l/s·m²; for the typical kinds a run reads it as the highest SFP
    float breakSfp = 0;   ///< stored 2: kW/(m³/s)
    bool operator==(const FanCurve&) const = default;
};

enum class FanExponentKind : std::int16_t { Own = 0, Two = 1, TwoAndAHalf = 2, Three = 3 };

/// The detailed fan operation chosen for a day type. Files carry it; nothing is calculated from it.
struct fanDetalj_Class {
    std::int16_t IsSet = 0;  ///< not 0 when one is chosen
    std::int16_t nr = 0;     ///< its number
    QString Text;            ///< its text; the built-in buildings give it none
    bool operator==(const fanDetalj_Class&) const = default;
};

struct FanSettings {
    float Bv_Fantal = 2.5F;           ///< specific fan power at the design flow, kW/(m³/s)
    StoredFlag Bv_FreqContr = true;   ///< the fans are speed-controlled; also stored 1 of Bv_SFP_SI
    StoredFlag Bv_NightFan = true;    ///< they run at night
    StoredFlag Bl_CavChoice = false;  ///< no air flow in the day part
    FanCurveKind Bv_SFP_SI = FanCurveKind::Standard;  ///< stored 0
    FanCurve Bv_SFP_SV;

    StoredFlag Bv_UseAdvancedSystem = false;  ///< the fan law below is used
    float Bv_SFP_ZeroFlow = 0.3F;             ///< base flow of that law, % of the design flow
    FanExponentKind Bv_SFP_ExponentType = FanExponentKind::Two;
    float Bv_SFP_Exponent = 2;         ///< the fan power follows the flow ratio raised to this
    float Bv_Sfp_HygDay = 1.25F;       ///< SFP at the hygiene flow by day, kW/(m³/s); -999 not given
    float Bv_SFP_HygNight = 1.25F;     ///< the same at night
    float Bv_HeatingPart_In = 0;       ///< share of the fan heat that goes to the supply air, 0..1
    float Bv_HeatingPart_Exhaust = 0;  ///< the same to the exhaust air
    SystemDetails Bv_Details;
    fanDetalj_Class Bl_DetaljFan;
    bool operator==(const FanSettings&) const = default;
};
