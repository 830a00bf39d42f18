#include "results/rules/rule_zones.h"

#include <algorithm>

#include "core/rounding.h"
#include "core/texts.h"
#include "platform/error.h"

namespace {

using R = RuleCheck;
// clang-format off
constexpr float R::*combinedFigures[] = {
    &R::Värme_Radiator_ÄrVärde, &R::Värme_Ventilation_ÄrVärde, &R::Värme_Varmvatten_ÄrVärde,
    &R::Solfångare_ÄrVärde, &R::Värme_FrånSolceller_ÄrVärde, &R::Värme_FrånSolceller_Varmvatten, &R::Värme_ÄrVärde,
    &R::Värme_ÄrVärde_PE, &R::Värme_ÄrVärde_Korr,
    &R::Fjärrkyla_ÄrVärde, &R::Frikyla_ÄrVärde, &R::Kyla_Kylmask_Water_ÄrVärde, &R::Kyla_Kylmask_Air_ÄrVärde,
    &R::Kyla_Kylmask_Water_ÄrVärde_Komp, &R::Kyla_Kylmask_Air_ÄrVärde_Komp, &R::Kyla_Solceller_ÄrVärde,
    &R::Kyla_Solceller_ÄrVärde_Komp, &R::Kylenergi_ÄrVärde, &R::Kylenergi_ÄrVärde_Komp,
    &R::Kylenergi_ÄrVärde_Korr, &R::Primärenergifaktor_Kyla,
    &R::Fastighetsel_Belysning_ÄrVärde, &R::Fastighetsel_Maskiner_ÄrVärde, &R::Fastighetsel_Fläktar_ÄrVärde,
    &R::Fastighetsel_Extra_ÄrVärde, &R::Fastighetsel_Solceller_ÄrVärde_Tot, &R::Fastighetsel_ÄrVärde,
    &R::Fastighetsel_ÄrVärde_Korr,
    &R::Brukarel_Maskiner_ÄrVärde, &R::Brukarel_Belysning_ÄrVärde, &R::Brukarel_Extra_ÄrVärde,
    &R::Brukarel_Solceller_ÄrVärde_Tot, &R::Brukarel_ÄrVärde,
    &R::Solceller_ÄrVärde, &R::Solceller_Export_ÄrVärde,
    &R::Byggnadens_primärenergital, &R::SpecifikEnergi_ÄrVärde, &R::SpecifikEnergi_Max,
    &R::UM_Ärvärde, &R::UM_Max, &R::Effekt_ÄrVärde, &R::Effekt_MaxInstallerad,
};
// clang-format on

float areaOf(const RulePeriod& period) {
    float area = 0;
    for (const RuleCheck& zone : period.zones) area += zone.TotalArea;
    if (!(area > 0)) throw Error(Strings(12505));  // There is no floor area
    return area;
}

RuleCheck emptyLike(const RuleCheck& zone, float area) {
    RuleCheck total;
    total.settings = zone.settings;
    total.settings.BenVersion = static_cast<float>(roundToInt(zone.settings.BenVersion));
    total.ownFactors = zone.ownFactors;
    total.KylUppräkning = zone.KylUppräkning;
    total.Primärenergifaktor_FastEl = zone.Primärenergifaktor_FastEl;
    total.TotalArea = area;
    total.zonesCombined = true;
    total.Primärenergifaktor_Kyla = total.settings.Primärenergifaktor_Ort = 0;
    return total;
}

}  // namespace

RuleCheck Distrubute(const std::vector<RulePeriod>& periods) {
    const float firstArea = areaOf(periods.at(0));
    // The settings are those that the co-run leaves behind: the last zone's, which it checked last.
    const RulePeriod& last = periods.back();
    RuleCheck total = emptyLike(last.zones.empty() ? periods[0].zones.at(0) : last.zones.back(), firstArea);
    float& geographic = total.settings.Primärenergifaktor_Ort;
    // The electric heating is weighted like the figures; the whole reads as electrically heated unless that
    // share is nothing.
    float electric = 0;
    for (const RulePeriod& period : periods) {
        const float weightPerArea = (periods.size() == 1 ? 1 : period.TimePart) / areaOf(period);
        for (const RuleCheck& zone : period.zones) {
            const float weight = weightPerArea * zone.TotalArea;
            for (const auto figure : combinedFigures) total.*figure += weight * zone.*figure;
            geographic += weight * zone.settings.Primärenergifaktor_Ort;
            electric += weight * (zone.settings.ElUppvärmt ? 1.0f : 0.0f);
        }
    }
    total.settings.ElUppvärmt = electric != 0;
    // Heat that one zone went without is missing from the whole building's figure too.
    total.heatCovered = std::ranges::all_of(periods, [](const RulePeriod& period) {
        return std::ranges::all_of(period.zones, [](const RuleCheck& zone) { return zone.heatCovered; });
    });
    // The report names the building's climate; zones that lie in climates of their own leave it unnamed.
    const RuleCheck& first = periods[0].zones.at(0);
    const bool oneClimate = std::ranges::all_of(periods, [&](const RulePeriod& period) {
        return std::ranges::all_of(
            period.zones, [&](const RuleCheck& zone) { return zone.MyClimate_Name == first.MyClimate_Name; });
    });
    if (oneClimate) total.MyClimate_Name = first.MyClimate_Name;
    // A mean of the zones' factors would take in the mark of a zone that buys no heat. The combination has
    // one factor of heat, whatever the use.
    const float heatFactor = divideOr(total.Värme_ÄrVärde_Korr, total.Värme_ÄrVärde, noFactor);
    const float weightedFactor = divideOr(total.Värme_ÄrVärde_PE, total.Värme_ÄrVärde, noFactor);
    for (Värmetyp use : Värmetyper{}) {
        total.Primärenergifaktor_Värme_TOT(use) = heatFactor;
        total.Primärenergifaktor_Värme_PE(use) = weightedFactor;
    }
    judge(total);
    return total;
}
