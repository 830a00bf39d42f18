/*
 * Forms a check with its settled settings, air flows, installed power and limits. `ruleBasis`
 * gathers floor area, flats, flows and power from the project and the run, and `ruleLimits` works
 * on a copy of the settings, so that the caller's stay as entered. The version is capped first,
 * since the edition it gives decides zones, building types and formulas. `settleSite` and
 * `settleBuilding` then put found values in place of automatic ones, and `setLimits` reads what
 * both have settled, so it has to come last.
 */
#include "engine/rules/rule_limits.h"

#include <cmath>

#include "climate/sites.h"
#include "engine/rules/limit_tables.h"
#include "project/project.h"
#include "results/run.h"

namespace {

/// A building is electrically heated when its installed power exceeds this, kW/m².
constexpr float electricHeatingPower = 0.01f;

float GetLuftflöde(const BBR_Class& settings, const RuleBasis& basis) {
    switch (settings.Luftflöde_Typ) {
        case RuleAirFlow::HeatingSeason: return basis.meanFlows(FlowAverage::HeatingSeason);
        case RuleAirFlow::WhileHeatIsAdded: return basis.meanFlows(FlowAverage::ActiveHeating);
        case RuleAirFlow::WhileHeatIsNeeded: return basis.meanFlows(FlowAverage::HeatingNeed);
        case RuleAirFlow::Own: return settings.Luftflöde_Eget;
    }
    // Reached only when the stored type matches none of the four cases.
    return 0;
}

void settleSite(BBR_Class& settings, int site) {
    const RuleEdition edition = editionOf(settings.Version);
    if (edition < RuleEdition::BBR22) settings.Zon_Auto = false;  // the sites know only the four zones
    const int zone = settings.Zon_Auto && site > 0 ? svebySite(site).BBR : settings.Zon;
    // Capping the zone by the edition's own count keeps a setting made for an edition with more
    // zones usable: zone 4 becomes 3 where there are three.
    settings.Zon = static_cast<std::int16_t>(std::clamp(zone, 1, ZonNr(edition)));

    float& factor = settings.Primärenergifaktor_Ort;
    if (factor == geographicFactorOfSite && site > 0) factor = geographicFactor(site);
    // The bounds are applied after the site's factor has been filled in, so they hold for found
    // and entered factors alike.
    factor = std::clamp(factor, 0.5f, 2.0f);
}

// The order matters: size and heating go into the building code, and from BBR 22 on the heating
// test needs the installed power that is set just before it.
void settleBuilding(RuleCheck& check, const RuleBasis& basis) {
    BBR_Class& settings = check.settings;
    settings.Byggnads_Index =
        static_cast<std::int16_t>(std::clamp<int>(settings.Byggnads_Index, 0, BuildNr(check.edition()) - 1));
    // An area exactly at the limit still counts as small.
    if (settings.NormalStorlek_Auto) settings.NormalStorlek = basis.area > smallBuildingArea;

    check.Effekt_ÄrVärde =
        settings.Effekt_MaxInstallerad_Auto ? basis.electricPower : settings.Effekt_MaxInstallerad_Eget;
    if (settings.ElUppvärmt_Auto) {
        // Before BBR 22 the test looks at the run's power even when the user has entered a figure.
        // Over 150 m², 2 kW gives 0.013 kW/m² and counts as electrically heated, while 1 kW gives
        // 0.007 and does not.
        const float power = check.edition() < RuleEdition::BBR22 ? basis.electricPower : check.Effekt_ÄrVärde;
        settings.ElUppvärmt = basis.area > 0 && power / basis.area > electricHeatingPower;
    }
    check.Byggnads_Kod = buildingCode(settings.Byggnads_Index, settings.NormalStorlek, settings.ElUppvärmt);
    check.KylUppräkning = settings.ElUppvärmt ? 1 : check.isPrimaryEnergy() ? 1.875f : 3;

    // Without flats in the hot-water input the area stays as it was, at first the record's 30 m².
    check.Lägenheter = basis.flats >= 1 ? std::round(basis.flats) : 0;
    // The rounded number of flats is used: 2.5 flats become 3, so 240 m² gives 80 m² a flat.
    if (settings.Atemp_LägenhetMax_Auto && check.Lägenheter > 0)
        settings.Atemp_LägenhetMax = basis.area / check.Lägenheter;
}

FlowAdditionObstacles obstacles(const BuildingClass& building, double rate, double excess, float area,
                                float flatArea) {
    // A zero rate means that this type of building has no addition to lose, so the other reasons
    // are left unset.
    if (rate == 0) return {.Hustyp = true};
    const bool flats = building.category == BuildingCategory::Flats;
    return {.Atemp = flats && area <= smallBuildingArea,
            .Flöde = excess <= 0,
            .Lägenhet = flats && flatArea >= smallFlatArea};
}

void setLimits(RuleCheck& check) {
    const BBR_Class& settings = check.settings;
    const BuildingClass building{categoryOf(check.edition(), settings.Byggnads_Index), settings.NormalStorlek,
                                 settings.ElUppvärmt, settings.Zon, settings.Primärenergifaktor_Ort};
    const LimitRates rates = limitRates(check.edition(), building);
    const float area = check.TotalArea;
    const double meanExcess = Get_ÖverLuftflöde(check.Luftflöde_ÄrVärde, true);
    const double designExcess = Get_ÖverLuftflöde(check.Luftflöde_DVUT_ÄrVärde, false);
    check.Luftflöde_Övergräns = meanExcess;
    check.Luftflöde_DVUT_Övergräns = designExcess;
    check.A_Temp_ÖverGräns = Get_OverArea(area);

    double energyForFlow = rates.TilläggFörHögtLuftflöde * meanExcess;
    // The power addition is for the whole building and so grows with the area, unlike the energy
    // addition, which stays per m².
    double powerForFlow = rates.TilläggFörHögtLuftflöde_DVUT * designExcess * area;
    const double powerForArea = rates.TilläggFörStorArea * check.A_Temp_ÖverGräns;
    if (check.isPrimaryEnergy()) {
        const float flatArea = settings.Atemp_LägenhetMax;
        check.Begräns_Flöde_Energi =
            obstacles(building, rates.TilläggFörHögtLuftflöde, meanExcess, area, flatArea);
        check.Begräns_Flöde_Effekt =
            obstacles(building, rates.TilläggFörHögtLuftflöde_DVUT, designExcess, area, flatArea);
        // One obstacle is enough to cancel the whole addition. Energy and power are judged apart,
        // as their rates and excess flows differ.
        if (check.Begräns_Flöde_Energi.any()) energyForFlow = 0;
        if (check.Begräns_Flöde_Effekt.any()) powerForFlow = 0;
        check.TillLägg_Flöde_Energi = energyForFlow;
        check.TillLägg_Flöde_Effekt = powerForFlow;
    } else {
        check.Luftflöde_Tillskott = energyForFlow;
        check.Luftflöde_DVUT_tillskott = powerForFlow;
    }
    check.TillLägg_Area_Effekt = powerForArea;

    check.SpecifikEnergi_Max_UtanTillägg = rates.MaxSpecifikaEnergianvändning;
    check.SpecifikEnergi_Max = rates.MaxSpecifikaEnergianvändning + energyForFlow;
    check.Effekt_MaxInstallerad_UtanTillägg = rates.MaxInstalleradEffekt;
    check.Effekt_MaxInstallerad = rates.MaxInstalleradEffekt + powerForArea + powerForFlow;
    check.UM_Max = rates.U_medel;
    check.Luftläckage_Max = rates.Luftläckage;
}

}  // namespace

RuleBasis ruleBasis(const Project& project, int site, const Run* run) {
    RuleBasis basis{
        .area = project.building.Bv_Totalyta, .flats = project.hotWaterRecord.Lägenh, .site = site};
    if (!run) return basis;

    const ClassTable& flows = run->day(DayType::Workday).system.Lv_ClassAirFlow;
    const int coldest = run->statistics.Kl_LowClass(DayPart::WholeDay);
    // The higher of day and night is taken, so ventilation that is reduced at night still counts
    // with its daytime flow.
    basis.designFlow = std::max(flows(DayPart::Day, coldest), flows(DayPart::Night, coldest));
    basis.meanFlows = run->Lv_BBRFlows;
    basis.electricPower = run->supply.MaxPower_Electric(DayPart::WholeDay);
    return basis;
}

RuleCheck ruleLimits(const BBR_Class& settings, const RuleBasis& basis) {
    RuleCheck check;
    check.settings = settings;
    check.settings.lastCheck = {};
    check.settings.Version = std::min(settings.Version, ruleVersions.back());
    check.TotalArea = basis.area;
    check.Luftflöde_ÄrVärde = GetLuftflöde(settings, basis);
    check.Luftflöde_DVUT_ÄrVärde =
        settings.Luftflöde_DVUT_Auto ? basis.designFlow : settings.Luftflöde_DVUT_Eget;
    settleSite(check.settings, basis.site);
    settleBuilding(check, basis);
    setLimits(check);
    return check;
}
