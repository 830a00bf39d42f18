#include "measures/packages/interest.h"

#include <cmath>
#include <functional>
#include <limits>

#include "core/messages.h"
#include "core/texts.h"
#include "measures/analysis_state.h"
#include "results/economy/present_value.h"

namespace {

constexpr float nothingToPayBack = 99999;
constexpr float noRate = -9999;

float at(const std::vector<float>& values, int i) {
    return i >= 0 && i < static_cast<int>(values.size()) ? values[i] : 0;
}

/// Yearly cost of `investment` over `years` at `rate`; at no rate the whole investment.
double annualCost(double investment, double years, double rate) {
    if (std::abs(rate) < 0.00001) return investment;
    return investment / annuityPresentValueFactor(1 + rate, years);
}

/// Present value of `saving` a year over `years` at `rate`; at no rate one year's saving.
double presentValue(double saving, double years, double rate) {
    if (std::abs(rate) < 0.00001) return saving;
    return saving * annuityPresentValueFactor(1 + rate, years);
}

/// A yearly cost rises with the rate, a present value falls.
enum class Kind { Annuity, PresentValue };

/// Halves its step from 1000 % until the sum of the terms meets `target`; the test comes after each move.
float search(Kind kind, double target, const std::function<double(double rate)>& sum, double rate = 10,
             double step = 5) {
    const HalvingResult found = halvingSearch(sum, target,
                                              {.start = rate,
                                               .step = step,
                                               .rising = kind == Kind::Annuity,
                                               .tolerance = 0.0001,
                                               .relative = true,
                                               .smallestStep = 0.00001,
                                               .mostMoves = std::numeric_limits<int>::max(),
                                               .testAfterMove = true});
    const double result = found.x * 100;
    return found.finite && std::isfinite(result) ? static_cast<float>(result) : noRate;
}

double sumOver(int from, int to, const std::function<double(int)>& term) {
    double sum = 0;
    for (int i = from; i <= to; ++i) sum += term(i);
    return sum;
}

}  // namespace

float CalculateFactor(float rate, float years) {
    const float a = 1 + rate;
    float p = std::pow(a, years);
    if (a < 0 && p > 0) p = -p;
    if (rate == 0) return years;
    const float q = p * rate;
    if (q == 0) return -1;
    if (a > 0) return static_cast<float>(annuityPresentValueFactor(a, years));
    return 1 / rate - 1 / q;
}

float GetRent(float profitability, float years, Messages* messages) {
    if (profitability <= 0.005F) return 0;
    // No rate pays back over less than a year, and a negative investment marks a measure that failed: the
    // search would run to its top of 4000 % and pass for the best measure of all.
    if (!(years >= 1) || profitability == marker::failedInvestment) {
        if (messages) messages->informPlainly(Strings(32575));  // Error in the rate calculation
        return 0;
    }
    if (profitability == 1.0F) return 100;
    // A saving that does not pay the investment back within the lifetime has no rate above 0 %, the lowest
    // that the search gives; it would only close in on 0 from above and pass for a measure that pays.
    if (years > 0 && profitability * years <= 1) return 0;
    // The capital recovery factor, which rises with the rate.
    const auto recovery = [years](double rate) {
        const auto factor = static_cast<float>(annuityPresentValueFactor(1 + rate, years));
        const auto d = static_cast<float>(rate) * factor;  // 1 - (1 + rate)^-years
        return std::abs(d) <= 1e-10F ? d : 1 / factor;
    };
    const HalvingResult found = halvingSearch(
        recovery, profitability, {.start = 20, .step = 10, .tolerance = 0.001, .mostMoves = 101});
    if (!found.finite) {
        if (messages) messages->informPlainly(Strings(32575));
        return 0;
    }
    return static_cast<float>(found.x * 100);
}

float KalcylRäntaAccA(const StepFigures& steps, int n) {
    const double saving = sumOver(1, n, [&](int i) { return at(steps.Besparing, i); });
    const double investment = sumOver(1, n, [&](int i) { return at(steps.kostnad, i); });
    const double weighted =
        sumOver(1, n, [&](int i) { return at(steps.Besparing, i) * at(steps.Brukstid, i); });
    const double meanYears = sumOver(1, n, [&](int i) { return at(steps.Brukstid, i); }) / (n + 1);
    if (weighted == 0) return 0;
    double start = 10;
    double step = 5;
    if (investment / weighted > 1) {
        // Not paid back within the lifetimes even without interest: the rate is negative.
        const double payback = investment / saving;
        start = -100;
        step = 50;
        for (double r = 0.0999; r >= -100; r -= 0.1)
            if (annuityPresentValueFactor(1 + r, meanYears) > payback) {
                start = r;
                step = 5;
                break;
            }
    }
    if (saving < 0.001) return nothingToPayBack;
    return search(
        Kind::Annuity, saving,
        [&](double rate) {
            return sumOver(1, n, [&](int i) {
                return at(steps.Brukstid, i) < 1
                           ? 0
                           : annualCost(at(steps.kostnad, i), at(steps.Brukstid, i), rate);
            });
        },
        start, step);
}

float KalcylRäntaTotN(const StepFigures& steps, int n) {
    const double savings = sumOver(1, n, [&](int i) { return at(steps.BesparingTot, i); });
    const double target = sumOver(1, n, [&](int i) { return at(steps.KostnadTot, i); });
    if (savings < 0.001 || target < 0.001) return nothingToPayBack;
    return search(Kind::PresentValue, target, [&](double rate) {
        return sumOver(1, n, [&](int i) {
            return presentValue(at(steps.BesparingTot, i), at(steps.BruksTidTot, i), rate);
        });
    });
}

float KalcylRäntaTotNx(const StepFigures& steps, int n) {
    const int m = std::max(1, std::min(n, steps.AntalÅtgärderValda));
    const double target = sumOver(1, m, [&](int i) { return at(steps.kostnad, i); });
    return search(Kind::PresentValue, target, [&](double rate) {
        return sumOver(1, m, [&](int i) {
            return presentValue(at(steps.Besparing, i), at(steps.measureYears, i), rate);
        });
    });
}

float KalcylRäntaTotA(const StepFigures& steps, int n) {
    const double target = sumOver(1, n, [&](int i) { return at(steps.BesparingTot, i); });
    if (target < 0.0001) return nothingToPayBack;
    return search(Kind::Annuity, target, [&](double rate) {
        return sumOver(1, n, [&](int i) {
            return at(steps.Brukstid, i) < 1 ? 0
                                             : annualCost(at(steps.kostnad, i), at(steps.Brukstid, i), rate);
        });
    });
}

float KalcylRäntaTotAx(const StepFigures& steps, int n) {
    const double target = sumOver(1, n, [&](int i) { return at(steps.Besparing, i); });
    return search(Kind::Annuity, target, [&](double rate) {
        return sumOver(1, n, [&](int i) {
            const float years = at(steps.measureYears, i);
            return years <= 0 ? 0 : annualCost(at(steps.kostnad, i), years, rate);
        });
    });
}

float CalculRent_Acc_N_17(const StepFigures& steps, int n) {
    const double investment = sumOver(1, n, [&](int i) { return at(steps.kostnad, i); });
    const double weighted =
        sumOver(1, n, [&](int i) { return at(steps.Besparing, i) * at(steps.Brukstid, i); });
    const auto meanYears =
        static_cast<float>(sumOver(1, n, [&](int i) { return at(steps.Brukstid, i); }) / (n + 1));
    if (weighted <= 0) return noRate;
    const auto q = static_cast<float>(investment / weighted);
    if (q <= 1) return noRate;
    float factor = q - 1;
    int decade = 4;
    float rate = 0;
    for (int iteration = 0; factor < q && iteration < 100; ++iteration) {
        --decade;
        rate = std::pow(10.0F, static_cast<float>(decade));
        factor = CalculateFactor(rate, meanYears);
    }
    ++decade;
    rate = std::pow(10.0F, static_cast<float>(decade));
    factor = CalculateFactor(rate, meanYears);
    // The factor falls as the rate rises.
    const HalvingResult found =
        halvingSearch([meanYears](double r) { return CalculateFactor(static_cast<float>(r), meanYears); }, q,
                      {.start = rate,
                       .step = rate,
                       .rising = false,
                       .tolerance = 0.001,
                       .relative = true,
                       .mostMoves = 100,
                       .halveFirst = true,
                       .moveFirst = true});
    return static_cast<float>(found.x * 100);
}
