#include "results/rules/rule_check.h"

#include <cmath>

Verdict verdictOn(const RuleCheck& check, Requirement requirement) {
    if (requirement == Requirement::Energy)
        return {check.SpecifikEnergi_ÄrVärde, check.SpecifikEnergi_Max, check.Energi_Ok};
    if (requirement == Requirement::Power)
        return {check.Effekt_ÄrVärde, check.Effekt_MaxInstallerad, check.Effekt_MaxInstallerad_Godkänd};
    return {check.UM_Ärvärde, check.UM_Max, check.UM_Godkänd};
}

namespace {

/// A figure that is no number, or an endless one, meets no limit.
bool within(float figure, float limit) {
    return std::isfinite(figure) && std::isfinite(limit) && figure <= limit;
}

}  // namespace

void judge(RuleCheck& check) {
    check.Energi_Ok = check.heatCovered && within(check.SpecifikEnergi_ÄrVärde, check.SpecifikEnergi_Max);
    check.Effekt_MaxInstallerad_Godkänd = within(check.Effekt_ÄrVärde, check.Effekt_MaxInstallerad);
    // A building without an envelope has no mean U-value, and so cannot meet the requirement.
    check.UM_Godkänd = check.UM_Ärvärde >= 0 && within(check.UM_Ärvärde, check.UM_Max);
}
