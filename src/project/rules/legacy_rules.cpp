/*
 * Translates the choices of the older building rules into the current rules record. The version is
 * settled before the zone and building type, because it decides how many zones there are and which
 * of the two older building codes counts.
 */
#include "project/rules/legacy_rules.h"

#include <algorithm>

#include "climate/sites.h"
#include "project/rules/rule_record.h"

namespace {

// Code 3 gives 20, and 6 gives 24.
std::int16_t ruleVersionOf(int code) {
    constexpr Array<std::int16_t, Range<1, 5>> versions{16, 19, 20, 21, 22};
    return Range<1, 5>::contains(code) ? versions(code) : 24;
}

/// The older settings count the zones from the south, the rules from the north.
std::int16_t zoneOf(int fromSouth, int zoneCount) {
    // Of three zones, 0 becomes 3 and 2 becomes 1. Clamping keeps a stray number within 1 to
    // zoneCount.
    return static_cast<std::int16_t>(zoneCount - std::clamp(fromSouth, 0, zoneCount - 1));
}

}  // namespace

void SetFromLegacy(BBR_Class& rules, const LegacyRules& legacy, int SVEBY16) {
    const LegacyRuleValues& values = legacy.BBRMinne;
    rules.Fastighetsel_Sort = PropertyElectricityEntry::Shares;
    rules.Fastighetsel_Belysning_Andel = values.lightingShare;
    rules.Fastighetsel_Maskiner_Andel = values.machineShare;
    rules.Fastighetsel_Extra_Andel = 100;
    rules.ElUppvärmt_Auto = false;
    rules.ElUppvärmt = values.electricHeating;
    rules.carried.ElUppvärmt_Effekt = values.installedElectricPower;
    rules.lastCheck.Effekt_MaxInstallerad = values.installedElectricPower;
    rules.Luftflöde_DVUT_Auto = false;
    rules.Luftflöde_DVUT_Eget = values.designAirFlow;
    rules.Luftflöde_Typ = static_cast<RuleAirFlow>(std::clamp(values.airFlowChoice, 0, 3));
    rules.Luftflöde_Eget = values.ownMeanAirFlow;
    rules.Frikyla_ÄrVärde = values.ownFreeCooling;
    rules.Version = ruleVersionOf(values.version);

    // Versions before 22 know three zones and no size classes, so NormalStorlek keeps its value,
    // as does Byggnads_Index for codes other than 0 and 1.
    if (rules.Version < 22) {
        rules.Zon = zoneOf(values.zone, 3);
        if (values.buildingCode == 0 || values.buildingCode == 1)
            rules.Byggnads_Index = static_cast<std::int16_t>(values.buildingCode);
        return;
    }
    rules.Zon = SvebySites::contains(SVEBY16) ? static_cast<std::int16_t>(svebySite(SVEBY16).BBR)
                                              : zoneOf(values.zone, 4);
    // Each building type has two codes, of which the second is for the smallest buildings.
    const int code = Range<0, 5>::contains(legacy.BBR_Text.buildingCode) ? legacy.BBR_Text.buildingCode : 3;
    // Code 4 gives type 2 at normal size, code 5 the same type as smallest; the fallback 3 gives
    // type 1, smallest.
    rules.Byggnads_Index = static_cast<std::int16_t>(code / 2);
    rules.NormalStorlek = code % 2 == 0;
}
