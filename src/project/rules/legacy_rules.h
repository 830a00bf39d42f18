#pragma once

#include <cstdint>

#include "core/array.h"
#include "core/stored_flag.h"

/// The choices of the report for BBR 15 to BBR 24. Files hold every one of them as a real number.
struct LegacyRuleValues {
    float lightingShare = 0;           ///< stored 1: lighting counted as property electricity, %
    float machineShare = 0;            ///< stored 2: the same of machines, %
    int buildingCode = 0;              ///< stored 3: 0 premises, 1 dwelling, or the building type 0..5
    float installedElectricPower = 0;  ///< stored 4: for heating, kW
    int version = 6;                   ///< stored 5: 0 BBR 15, 1 BBR 16, 2..5 BBR 19..22, 6 BBR 24, 7 Estonia
    int zone = 0;                      ///< stored 6: counted from the southernmost, 0
    int airFlowChoice = 0;             ///< stored 7: which mean air flow counts, 0..3
    RealNumberFlag electricHeating = false;  ///< stored 8
    RealNumberFlag showRequirements = true;  ///< stored 9
    RealNumberFlag useHeatingUnits = true;   ///< stored 10
    float designAirFlow = 0;                 ///< stored 11: at the design winter temperature, l/s·m²
    float ownMeanAirFlow = 0;                ///< stored 12: l/s·m²
    float ownFreeCooling = 0;                ///< stored 13: kWh/m²
    bool operator==(const LegacyRuleValues&) const = default;
};

struct LegacyRuleOptions {
    std::int16_t buildingCode = 0;   ///< stored 0
    std::int16_t zone = 0;           ///< stored 1
    std::int16_t airFlowChoice = 0;  ///< stored 2
    bool operator==(const LegacyRuleOptions&) const = default;
};

/// The settings of the older building rules.
struct LegacyRules {
    LegacyRuleValues BBRMinne;
    Array<float, Range<0, 1>> BBR_Part;  ///< only carried
    LegacyRuleOptions BBR_Text;          ///< also known as Bl_BBRLegacy
    bool operator==(const LegacyRules&) const = default;
};

struct BBR_Class;

/// Carries the older settings over into `rules`. A Sveby site above 0 gives the zone of the newer versions.
void SetFromLegacy(BBR_Class& rules, const LegacyRules& legacy, int SVEBY16);
