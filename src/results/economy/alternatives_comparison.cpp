/*
 * Prices the energy of the alternatives, discounts their yearly costs and sets them against the
 * chosen reference. The model is changed on the way: same-value options are applied to it and
 * calculated costs are written back. The comparison runs in a second loop because the reference
 * can be any alternative and must be complete first.
 */
#include "results/economy/alternatives_comparison.h"

#include "results/economy/life_cycle_cost.h"

AlternativeResults Calc(MultiCalkyl& model) {
    // These come before the loop, which reads the rates, periods and prices that they may change.
    if (model.EqualRänta != 0) model.SetSameEqualRänta(0);
    if (model.EqualPeriod != 0) model.SetSameEqualPeriod(0);
    if (model.EqualEnergyprice != 0) model.SetSameEnergyCost(0);
    if (model.EqualRealPriceAlternation != 0) model.SetSameEqualRealPriceAlternation(0);

    AlternativeResults results;
    for (int i = 0; i < alternativeCount; ++i) {
        Alternative& a = model.alternatives(i);
        AlternativeResult& r = results(i);
        const auto present = [&a](float cost, float change) {
            return presentValue(cost, change, a.Kalkylränta, a.Kalkylperiod);
        };
        // A heat price of 0 in EnergyCostHPrim falls back on EnergyCostH times 1000, so 0.8
        // becomes 800; a negative one gives 1, which makes the cost equal to the energy figure.
        const float heatPrice = a.EnergyCostHPrim == 0  ? a.EnergyCostH * 1000
                                : a.EnergyCostHPrim < 0 ? 1
                                                        : a.EnergyCostHPrim;
        // An energy equal to typedCost marks a cost entered directly, which is kept as it stands.
        if (a.energivh != typedCost) a.kostnadh = heatPrice * a.energivh;
        r.nuvärdeh = present(a.kostnadh, a.EnergiprisökningH);
        if (a.energivE != typedCost) a.kostnadE = a.EnergyCostE * a.energivE * 1000;
        r.nuvärdeE = present(a.kostnadE, a.EnergiprisökningE);
        if (a.energivC != typedCost) a.kostnadC = a.EnergyCostC * a.energivC * 1000;
        r.nuvärdeC = present(a.kostnadC, a.EnergiprisökningC);
        r.nuvärdet = present(a.kostnadt, a.EnergiprisökningF);
        r.summakostnad = a.kostnadE + a.kostnadh + a.kostnadC + a.kostnadt;
        r.nuvärde = r.nuvärdeE + r.nuvärdeh + r.nuvärdeC + r.nuvärdet;
        r.NuvärdeTotalt = a.InvestCost + r.nuvärde;
    }
    const AlternativeResult reference = results(model.Reference);
    const float referenceInvestment = model.alternatives(model.Reference).InvestCost;
    for (int i = 0; i < alternativeCount; ++i) {
        AlternativeResult& r = results(i);
        r.RefkostnadDrift = r.summakostnad - reference.summakostnad;
        r.RefkostnadNuDrift = r.nuvärde - reference.nuvärde;
        r.RefkostnadInvest = model.alternatives(i).InvestCost - referenceInvestment;
        r.Refkostnad = r.NuvärdeTotalt - reference.NuvärdeTotalt;
        // Building for 10000 more and running for 2000 less gives -10000 / -2000 = 5 years.
        // Running costs within 0.001 of the reference's give 0 instead of a division by almost
        // nothing, as for the reference itself.
        r.PayOff = r.RefkostnadDrift > 0.001f || r.RefkostnadDrift < -0.001f
                       ? -r.RefkostnadInvest / r.RefkostnadDrift
                       : 0;
    }
    results(5) = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // never shown
    return results;
}
