#include "measures/rates.h"

#include <cmath>

#include "measures/analysis_state.h"

float CalculateFactor_TV(float Rent, float EconomicalLifetime) {
    const double r = Rent;
    const double n = EconomicalLifetime;
    if (r < -1) return static_cast<float>((1 - std::exp(-n)) / r);
    if (std::abs(r) <= 1E-20) return 9999;
    // At a rate of -100 % the saving is worth nothing after the first year: the factor has no end.
    if (1 + r == 0) return 1E+20F;
    const double power = std::pow(10, -n * std::log(std::abs(1 + r)) / std::log(10));
    return static_cast<float>((1 - power) / r);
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
    const float ratio = static_cast<float>(investment / saving);
    if (std::abs(lifetime) < 1E-22F || lifetime < 0.001F) return marker::noRate;
    if (std::abs(ratio) < 0.001F) return marker::freeSaving;

    auto factor = [&](float rate) { return CalculateFactorHole_TV(rate, steps) / saving; };
    float f = factor(-0.000001F);
    float r = 0;
    float step = 0;
    int tries = 0;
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
        f = ratio - 1;
        r = 1E4F;
        int g = 4;
        while (f < ratio && g > -8 && tries < 100) {
            --g;
            r = static_cast<float>(std::pow(10, g));
            f = factor(r);
            ++tries;
        }
        ++g;
        r = static_cast<float>(std::pow(10, g));
        f = factor(r);
        step = r;
    }
    float error = 1000;
    for (tries = 0; error > 0.0005F && tries < 100; ++tries) {
        step /= 2;
        r = f < ratio ? r - step : r + step;
        f = factor(r);
        error = std::abs((f - ratio) / ratio);
    }
    return r * 100;
}
