#include "results/settlement.h"

namespace {

using enum Term;

void scale(FysikalClass& term, const PerDayPart<float>& factor) {
    for (DayPart part : dayParts) term.Ene(part) *= factor(part);
}

}  // namespace

void Sum1(ResultatClass& set) {
    for (Term term : {BuildingHeat, HeatBatt, HeatHX, SecHeat, FanPart, CoolHX, CoolMachEl, CoolMachDi,
                      CoolMach, CoolBatt, CoolMachWaterEl, CoolMachWaterDi, CoolMachWater})
        for (DayPart part : dayParts) set[term].MaxEff(part) = set[term].Eff(part);
}

void Sum2(ResultatClass& set, const ClassStatistics& statistics, bool treatsSupplyAir) {
    const PerDayPart<float>& building = statistics.Kv_PartHourFactor;
    const PerDayPart<float>& light = statistics.Kv_LightPartHourFactor;

    for (Term term : {SecHeat, LightPart, AuxPart}) scale(set[term], light);
    for (Term term : {PersonPart, FanPart, BuildingHeat, HeatWaterWaist}) scale(set[term], building);
    if (treatsSupplyAir) scale(set[CoolCh], light);
    for (Term term :
         {CoolMachEl, CoolMachWaterEl, CoolMachDi, CoolMachWaterDi, CoolHX, CoolBatt, HeatHX, HeatBatt}) {
        if (treatsSupplyAir)
            scale(set[term], light);
        else
            set[term].Zero();
    }
    for (HeatFlow flow : heatFlows) {
        for (Element element : elements) scale(set.Transmission(flow, element), building);
        scale(set.Vent(flow), building);
        scale(set.OfriVent(flow), building);
    }
    set.SetSumEne_Transmission();
}
