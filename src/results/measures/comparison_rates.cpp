/*
 * Wraps the shared present-value and rate-search routines for a single measure: rates in per cent
 * become fractions, number switches become typed arguments, and results return in single
 * precision. Outcomes without a usable number come back as marker values, so a caller has to test
 * for them before calculating further.
 */
#include "results/measures/comparison_rates.h"

#include <cmath>

#include "results/economy/present_value.h"

float InvestmentPresentValue(float N, float K, float L, float p, int restValue, float d) {
    const float i = (p - d) / 100;
    return static_cast<float>(
        presentValueOfInvestment(N, K, L, i, restValue == 1, Reinvestments::EachToItsYear));
}

float SavingsPresentValue(float N, float S, float p, float e, float d) {
    if (N <= 0 || p - d <= 0) return S;
    const float i = (p - d) / 100;
    const double b = (1 + e / 100.0) / (1 + static_cast<double>(i));
    if (e == 0) {
        if (std::pow(1 + static_cast<double>(i), -static_cast<double>(N)) > 1e50)
            return unboundedPresentValue;
    } else if (std::abs(b - 1) < 1e-8) {
        // i is held in single precision, so matching rates need not give exactly 1: p 5, d 2 and e
        // 3 leave b less than 1e-9 off, which the tolerance still catches.
        return unboundedPresentValue;
    }
    // The discount over the price change is 1 / b.
    return static_cast<float>(S * annuityPresentValueFactor(1 / b, N));
}

float InternalRateOfReturn(float Cost, float Saving, float CalcylTime, float LifeTime, float ReinvestRent,
                           int UseReinvestRent, int UseReinvest, int UseRestvalue) {
    // The sign of the lifetime carries UseReinvest: 15 years without reinvestment go in as -15.
    const InternalRateResult found = searchInternalRate({
        .investment = Cost,
        .saving = Saving,
        .period = CalcylTime,
        .lifetime = UseReinvest != 0 ? LifeTime : -LifeTime,
        .reinvestmentRate = UseReinvestRent == 1 ? std::optional<double>(ReinvestRent / 100.0) : std::nullopt,
        .residualValue = UseRestvalue == 1,
        .reinvestments = Reinvestments::EachToItsYear,
        .inSingles = true,
    });
    switch (found.kind) {
        case InternalRateResult::Kind::Found: return static_cast<float>(found.rate * 100);
        case InternalRateResult::Kind::NoPositiveRate: return 0;
        case InternalRateResult::Kind::NotSettled: break;
    }
    return rateNotFound;
}
