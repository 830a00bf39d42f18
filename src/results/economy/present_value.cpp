#include "results/economy/present_value.h"

#include <cmath>

double annuityPresentValueFactor(double ratio, double years) {
    if (ratio == 1) return years;
    return (1 - std::pow(ratio, -years)) / (ratio - 1);
}

double presentValueOfInvestment(double period, double investment, double lifetime, double rate,
                                bool residualValue, Reinvestments reinvestments) {
    const auto discounted = [rate](double value, double years) { return value / std::pow(1 + rate, years); };
    const double T = period;
    const double I = investment;
    if (lifetime <= 0) {
        const double life = -lifetime;
        if (T > 0 && life > T && residualValue) return I - discounted(I * (life - T) / life, T);
        return I;
    }
    const double L = lifetime;
    if (T <= 0) return 0;
    const double more = T / L - 1;  // reinvestments, as a real number
    if (more <= 0) {
        if (residualValue && L > T) return I - discounted(I * (L - T) / L, T);
        return I;
    }
    const bool partLife = more != std::floor(more);
    const int count = static_cast<int>(std::floor(more)) + (partLife ? 1 : 0);
    double sum = I;
    for (int k = 1; k <= count; ++k)
        sum += discounted(I, reinvestments == Reinvestments::EachToItsYear ? k * L : L);
    if (partLife && residualValue) sum -= discounted((count - more) * I, T);
    return sum;
}

HalvingResult halvingSearch(const std::function<double(double x)>& value, double target,
                            const HalvingSearch& search) {
    HalvingResult result{.x = search.start};
    double step = search.step;
    const double scale = search.relative ? std::abs(target) : 1;
    for (int move = 0;; ++move) {
        const double v = value(result.x);
        if (!std::isfinite(v)) {
            result.finite = false;
            return result;
        }
        const bool within =
            (move > 0 || !search.moveFirst) && std::abs(v - target) < search.tolerance * scale;
        if (within && !search.testAfterMove) {
            result.settled = true;
            return result;
        }
        if (move >= search.mostMoves) return result;
        if (search.halveFirst) step /= 2;
        const bool rising = search.risingAt ? search.risingAt(result.x, v) : search.rising;
        result.x += (v > target) == rising ? -step : step;
        if (!search.halveFirst) step /= 2;
        if (within || step < search.smallestStep) {
            result.settled = true;
            return result;
        }
    }
}

namespace {

/// The search in numbers of type `Number`: the rate, its step and both present values are held, and
/// compared, as such numbers.
template <class Number>
InternalRateResult searchInternalRateIn(const InternalRateSearch& s) {
    Number rate = 10;  // 1000 %
    Number step = 5;
    bool growing = true;
    const auto guarded = [](Number investment) {
        return std::abs(investment) < Number(1e-12) ? Number(1e-9) : investment;
    };
    // Settled where the two present values meet to 0.01 % of the investment's, divided by the investment
    // itself, so that a negative one settles at once.
    const auto settled = [](Number investment, Number saving) {
        return std::abs(investment - saving) / investment < Number(1e-4);
    };
    for (int pass = 1;; ++pass) {
        const Number reinvestmentRate = s.reinvestmentRate ? Number(*s.reinvestmentRate) : rate;
        const auto investment = Number(presentValueOfInvestment(
            s.period, s.investment, s.lifetime, reinvestmentRate, s.residualValue, s.reinvestments));
        const auto saving = s.period <= 0 ? Number(s.saving)
                                          : Number(s.saving * annuityPresentValueFactor(1 + rate, s.period));
        const bool unbounded = saving > Number(1e19);
        if (unbounded) {
            rate /= 10;
            step = rate / 2;
        } else {
            // A vanishing investment counts as 1e-9 in both tests, so that nothing saved for nothing spent
            // moves the rate down to none.
            if (settled(guarded(investment), saving)) return {.rate = rate};
            if (saving < guarded(investment)) {
                rate -= step;
                growing = false;
                step /= 2;
            } else if (growing) {
                rate *= 2;
            } else {
                rate += step;
                step /= 2;
            }
        }
        if (rate < Number(1e-8)) return {.kind = InternalRateResult::Kind::NoPositiveRate};
        if (pass > 100) return {.kind = InternalRateResult::Kind::NotSettled};
        // Once more with this pass's present values, after the move: only savings without a finite worth can
        // settle here, against an investment as large or a negative one.
        if (unbounded && settled(s.guardAgain ? guarded(investment) : investment, saving))
            return {.rate = rate};
    }
}

}  // namespace

InternalRateResult searchInternalRate(const InternalRateSearch& search) {
    return search.inSingles ? searchInternalRateIn<float>(search) : searchInternalRateIn<double>(search);
}
