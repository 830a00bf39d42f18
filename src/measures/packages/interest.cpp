#include "measures/packages/interest.h"

#include <cmath>
#include <functional>

#include "core/messages.h"

namespace {

constexpr float nothingToPayBack = 99999;
constexpr float noRate = -9999;

float at(const std::vector<float>& values, int i) {
    return i >= 0 && i < static_cast<int>(values.size()) ? values[i] : 0;
}

/// Yearly cost of `investment` over `years` at `rate`.
double annualCost(double investment, double years, double rate) {
    if (std::abs(rate) < 0.00001) return investment;
    return investment / ((1 - std::pow(1 + rate, -years)) / rate);
}

/// Present value of `saving` a year over `years` at `rate`.
double presentValue(double saving, double years, double rate) {
    if (std::abs(rate) < 0.00001) return saving;
    return saving * (1 - std::pow(1 + rate, -years)) / rate;
}

enum class Kind { Annuity, PresentValue };

/// Halves its step until the sum of the terms meets `target`.
float search(Kind kind, double target, const std::function<double(double rate)>& sum, double rate = 10,
             double step = 5) {
    while (true) {
        const double s = sum(rate);
        const bool above = s > target;
        rate += (kind == Kind::Annuity) == above ? -step : step;
        step /= 2;
        if (step < 0.00001 || std::abs(s - target) / target < 0.0001) break;
    }
    const double result = rate * 100;
    return std::isfinite(result) ? static_cast<float>(result) : noRate;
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
    return 1 / rate - 1 / q;
}

float GetRent(float profitability, float years, Messages* messages) {
    if (profitability <= 0.005F) return 0;
    if (profitability == 1.0F) return 100;
    float rate = 20;
    float step = 10;
    for (int iteration = 0; iteration < 101; ++iteration) {
        const float d = 1 - std::pow(1 + rate, -years);
        const float recovery = std::abs(d) <= 1e-10F ? d : rate / d;
        if (!std::isfinite(recovery)) {
            if (messages) messages->inform("Fel i Ränteberäkning");
            return 0;
        }
        if (std::abs(recovery - profitability) < 0.001F) break;
        rate += recovery > profitability ? -step : step;
        step /= 2;
    }
    return rate * 100;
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
            if ((1 - std::pow(1 + r, -meanYears)) / r > payback) {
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
    float step = rate;
    float difference = 1000;
    for (int iteration = 0; difference > 0.001F && iteration < 100; ++iteration) {
        step /= 2;
        rate += factor < q ? -step : step;
        factor = CalculateFactor(rate, meanYears);
        difference = std::abs(factor - q) / q;
    }
    return rate * 100;
}
