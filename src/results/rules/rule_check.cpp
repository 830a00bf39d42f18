#include "results/rules/rule_check.h"

Verdict verdictOn(const RuleCheck& check, Requirement requirement) {
    if (requirement == Requirement::Energy)
        return {check.SpecifikEnergi_ÄrVärde, check.SpecifikEnergi_Max, check.Energi_Ok};
    if (requirement == Requirement::Power)
        return {check.Effekt_ÄrVärde, check.Effekt_MaxInstallerad, check.Effekt_MaxInstallerad_Godkänd};
    return {check.UM_Ärvärde, check.UM_Max, check.UM_Godkänd};
}

void judge(RuleCheck& check) {
    check.Energi_Ok = check.SpecifikEnergi_ÄrVärde <= check.SpecifikEnergi_Max;
    check.Effekt_MaxInstallerad_Godkänd = check.Effekt_ÄrVärde <= check.Effekt_MaxInstallerad;
    // A building without an envelope has no mean U-value, and so cannot meet the requirement.
    check.UM_Godkänd = check.UM_Ärvärde >= 0 && check.UM_Ärvärde <= check.UM_Max;
}
