#include "results/measures/comparison_rates.h"

#include <cmath>

#include "results/economy/life_cycle_cost.h"

namespace {

/// `value` discounted over `years` at the yearly rate `i` (a fraction).
float discounted(float value, float i, float years) {
    return static_cast<float>(value / std::pow(1.0 + i, static_cast<double>(years)));
}

}  // namespace

float InvestmentPresentValue(float N, float K, float L, float p, int restValue, float d) {
    const float i = (p - d) / 100;
    if (L <= 0) {
        const float life = -L;
        if (N <= 0 || life <= N || restValue != 1) return K;
        return K - discounted((life - N) * K / life, i, N);
    }
    if (N <= 0) return 0;
    const float m = N / L - 1;  // reinvestments, as a real number
    if (m <= 0) {
        if (restValue == 1 && L > N) return K - discounted((L - N) / L * K, i, N);
        return K;
    }
    const bool partLife = m != std::floor(m);
    const int count = static_cast<int>(std::floor(m)) + (partLife ? 1 : 0);
    float sum = K;
    for (int k = 1; k <= count; ++k) sum += discounted(K, i, static_cast<float>(k) * L);
    const float residual = partLife ? discounted((static_cast<float>(count) - m) * K, i, N) : 0;
    return restValue == 1 ? sum - residual : sum;
}

float SavingsPresentValue(float N, float S, float p, float e, float d) {
    if (N <= 0 || p - d <= 0) return S;
    const float i = (p - d) / 100;
    const double b = (1 + e / 100.0) / (1 + static_cast<double>(i));
    if (e == 0) {
        if (std::pow(1 + static_cast<double>(i), -static_cast<double>(N)) > 1e50)
            return unboundedPresentValue;
    } else if (std::abs(b - 1) < 1e-8) {
        return unboundedPresentValue;
    }
    // The discount over the price change is 1 / b.
    return static_cast<float>(presentValueOf(S, 1 / b, N));
}

float InternalRateOfReturn(float Cost, float Saving, float CalcylTime, float LifeTime, float ReinvestRent,
                           int UseReinvestRent, int UseReinvest, int UseRestvalue) {
    const float life = UseReinvest != 0 ? LifeTime : -LifeTime;
    float reinvestRate = UseReinvestRent == 1 ? ReinvestRent : 0;
    float R = 1000;
    float D = 500;
    bool growing = true;
    const auto settled = [](float X, float Y) {
        if (std::abs(X) < 1e-12F) X = 1e-9F;
        return std::abs(X - Y) / X < 0.0001F;
    };
    for (int iteration = 1;; ++iteration) {
        if (UseReinvestRent == 0) reinvestRate = R;
        const float X = InvestmentPresentValue(CalcylTime, Cost, life, reinvestRate, UseRestvalue, 0);
        const float Y = SavingsPresentValue(CalcylTime, Saving, R, 0, 0);
        if (Y > unboundedAbove) {
            R /= 10;
            D = R / 2;
        } else {
            if (settled(X, Y)) return R;
            if (Y < X) {
                R -= D;
                growing = false;
                D /= 2;
            } else if (growing) {
                R *= 2;
            } else {
                R += D;
                D /= 2;
            }
        }
        if (R < 1e-6F) return 0;
        if (iteration > 100) return rateNotFound;
        if (settled(X, Y)) return R;
    }
}
