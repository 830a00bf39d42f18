#include "results/settlement.h"

namespace {

using enum Term;

/// Scales the day and night energies; the whole day is formed later.
void scale(FysikalClass& term, const PerDayPart<float>& factor) {
    for (DayPart part : dayParts) term.setEne(part, factor(part) * term.Ene(part));
}

/// Clears what a system without the equipment would have booked by day and by night.
void clearParts(FysikalClass& term) {
    for (DayPart part : dayParts) term.Eff(part) = term.Ene(part) = 0;
}

}  // namespace

void Sum1(ResultatClass& set, const Array<float, DayParts, TariffSeasons>& electricityPrices) {
    for (DayPart part : dayParts) {
        for (Term term : {BuildingHeat, HeatBatt, HeatHX, SecHeat, FanPart, CoolHX, CoolMachEl, CoolMachDi,
                          CoolMach, CoolBatt, CoolMachWaterEl, CoolMachWaterDi, CoolMachWater})
            set[term].MaxEff(part) = set[term].Eff(part);
        // Cooling runs in summer, so its power is priced at the summer tariff.
        for (Term term : {CoolMachEl, CoolMachDi, CoolMachWaterEl, CoolMachWaterDi})
            set[term].KostEff(part) = electricityPrices(part, TariffSeason::Summer) * set[term].Eff(part);
    }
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
            clearParts(set[term]);
    }
    for (HeatFlow flow : heatFlows) {
        for (Element element : elements) scale(set.Transmission(flow, element), building);
        scale(set.Vent(flow), building);
        scale(set.OfriVent(flow), building);
    }
    set.SetSumEne_Transmission();
}
