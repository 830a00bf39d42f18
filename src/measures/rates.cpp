/*
 * Finds the rate at which the yearly savings of several steps repay their investments. Each step's
 * present-value factor is weighted by its saving, and the sum over the total saving is compared
 * with investment over saving. A coarse pass over powers of ten finds where to start, and
 * halvingSearch refines the rate from there.
 */
#include "measures/rates.h"

#include <cmath>

#include "measures/analysis_state.h"
#include "results/economy/present_value.h"

float CalculateFactor_TV(float Rent, float EconomicalLifetime) {
    const double r = Rent;
    const double n = EconomicalLifetime;
    if (r < -1) return static_cast<float>((1 - std::exp(-n)) / r);
    if (std::abs(r) <= 1E-20) return 9999;
    // At a rate of -100 % the saving is worth nothing after the first year: the factor has no end.
    if (1 + r == 0) return 1E+20F;
    return static_cast<float>(annuityPresentValueFactor(1 + r, n));
}

float CalculateFactorHole_TV(float TestRent, std::span<const SlotResults> steps) {
    float sum = 0;
    for (const SlotResults& step : steps)
        sum += CalculateFactor_TV(TestRent, step.Brukstid) * step.Besparing(0);
    return sum;
}

float CalculateRent_Acc_TV(std::span<const SlotResults> steps) {
    float saving = 0;
    double investment = 0;
    float weighted = 0;
    for (const SlotResults& step : steps) {
        saving += step.Besparing(0);
        investment += step.kostnad;
        weighted += step.Besparing(0) * step.Brukstid;
    }
    if (saving <= 0) return marker::noRate;
    const float lifetime = weighted / saving;
    // The simple payback time in years: 100000 invested to save 8000 a year gives 12.5.
    const float ratio = static_cast<float>(investment / saving);
    if (std::abs(lifetime) < 1E-22F || lifetime < 0.001F) return marker::noRate;
    if (std::abs(ratio) < 0.001F) return marker::freeSaving;

    auto factor = [&](float rate) { return CalculateFactorHole_TV(rate, steps) / saving; };
    // Just below 0, because CalculateFactor_TV returns the fixed 9999 at 0 itself.
    float f = factor(-0.000001F);
    float r = 0;
    float step = 0;
    int tries = 0;
    // The savings do not repay even without interest, so the rate is negative. With positive
    // savings, -1000, -100 and -10 give negative factors and -1 gives 1E+20, which ends the loop
    // with a step of 1.
    if (ratio > f) {
        r = -1E4F;
        int g = 4;
        while (-0.000001F > r && f < ratio && tries < 100) {
            --g;
            r = -static_cast<float>(std::pow(10, g));
            f = factor(r);
            ++tries;
        }
        step = -r;
    } else {
        // Below the ratio, so that the loop makes its first pass.
        f = ratio - 1;
        r = 1E4F;
        int g = 4;
        while (f < ratio && g > -8 && tries < 100) {
            --g;
            r = static_cast<float>(std::pow(10, g));
            f = factor(r);
            ++tries;
        }
        // Goes back up one power of ten. With a ratio of 5 and a lifetime of 10 years, the factor
        // is about 1 at rate 1 and 6.1 at 0.1, so the search starts from 1.
        ++g;
        r = static_cast<float>(std::pow(10, g));
        f = factor(r);
        step = r;
    }
    // The factor falls as the rate rises.
    const HalvingResult found = halvingSearch(factor, ratio,
                                              {.start = r,
                                               .step = step,
                                               .rising = false,
                                               .tolerance = 0.0005,
                                               .relative = true,
                                               .mostMoves = 100,
                                               .halveFirst = true,
                                               .moveFirst = true});
    return static_cast<float>(found.x * 100);
}
