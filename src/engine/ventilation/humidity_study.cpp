/*
 * Sorts a year's hours by temperature and moisture content, then works out what a cooling coil
 * does to the air in those states. The table from the first step is the input of the second, which
 * finds the largest load that occurs before anything is expressed as a share of it. The yearly
 * ratio and the single state looked at both build on that share.
 */
#include "engine/ventilation/humidity_study.h"

#include <algorithm>
#include <cmath>

#include "climate/hourly_year.h"
#include "core/rounding.h"

namespace {

constexpr float totalPressure = 1013;  // hPa

using Table = Array<double, Range<-50, 50>, Range<0, 100>>;

}  // namespace

float saturationPressure(float temp) {
    // An empirical formula for vapour over water: 6.1 hPa at 0 °C and about 18.2 hPa at 16 °C.
    return static_cast<float>(6.1 * std::pow(10.0, 7.45 * temp / (temp + 235)));
}

float saturationContent(float temp) {
    const float pressure = saturationPressure(temp);
    return 1000 * 0.622F * pressure / (totalPressure - pressure);
}

double enthalpy(float temp, float content) {
    // Zero is dry air at 0 °C. Air at 30 °C with 18 g/kg holds about 46 kJ/kg in its vapour and 30
    // in the dry air, 76 together.
    return (1.86 * temp + 2500) * (content / 1000.0) + 1.006 * temp;
}

MoistureHours moistureHours(const SVEBY16_ClimateClass* year) {
    MoistureHours hours;
    if (!year) return hours;
    // Classes are half degrees, so −100 stands for −50 °C. Flooring sends class −1, −0.5 °C, to
    // degree −1, where truncation would put it in degree 0.
    for (int c = -100; c <= 100; ++c) {
        // Both half-degree classes of a whole degree count for it, at their own temperature.
        const int degree = std::clamp(static_cast<int>(std::floor(c / 2.0)), -50, 50);
        // Divided by 100 here so that multiplying by the humidity in % gives the vapour pressure.
        const float vapour = saturationPressure(c / 2.F) / 100;
        for (int humidity = 0; humidity <= 100; ++humidity) {
            const int count = year->Humidity_Freq(c, humidity);
            if (count == 0) continue;
            const float pressure = vapour * humidity;
            const float content = 1000 * 0.622F * pressure / (totalPressure - pressure);
            hours(degree, std::clamp(static_cast<int>(std::floor(content)), 0, 100)) += count;
        }
    }
    return hours;
}

HumidityStudy studyHumidity(const MoistureHours& hours, HumidityInputs in) {
    HumidityStudy study{};
    const float supply = in.supplyTemp;
    study.coilTemp = (in.coolantIn + in.coolantOut) / 2;
    study.coilContent = saturationContent(study.coilTemp);
    study.supplyContent = saturationContent(supply);

    // The coil's load in every state warmer than the supply air: cooling it to saturated supply air, or at
    // least cooling it at the supply air's moisture content.
    Table load;
    const double supplied = enthalpy(supply, study.supplyContent);
    for (int t = std::max(-50, roundToInt(supply + 1)); t <= 50; ++t)
        for (int x = 0; x <= 100; ++x) {
            load(t, x) = std::max(enthalpy(t, x) - supplied, enthalpy(t, study.supplyContent) - supplied);
            if (hours(t, x) > 0) study.designLoad = std::max(study.designLoad, load(t, x));
        }
    const auto shareOf = [&](int t, int x) {
        // Without any load in the year the share is 0 rather than a division by zero.
        return study.designLoad > 0 ? load(t, x) / study.designLoad : 0;
    };
    // No load leaves the air at the supply temperature and full load at the coil's: with 16 and 6
    // °C, a share of 0.5 gives 11 °C.
    const auto leaving = [&](double share) {
        return static_cast<float>(supply - (supply - study.coilTemp) * share);
    };

    // Over the year: the coil works at the share of its power that each state needs.
    double weighted = 0, counted = 0;
    for (int t = -50; t <= 50; ++t) {
        if (t <= supply) continue;
        for (int x = 0; x <= 100; ++x) {
            const int n = hours(t, x);
            if (n <= 0) continue;
            const float temp = leaving(shareOf(t, x));
            // The coil only takes water out, so air drier than saturation at the leaving
            // temperature keeps its own content.
            const float content = std::min(saturationContent(temp), static_cast<float>(x));
            const double total = enthalpy(t, x) - enthalpy(supply, content);
            const double sensible = enthalpy(t, content) - enthalpy(supply, content);
            if (sensible <= 0) continue;
            counted += n;
            // Total cooling counts as at least the sensible part, so the mean quotient never falls
            // below 1.
            weighted += n * std::max(total, sensible) / sensible;
        }
    }
    const double returnAir = std::clamp<double>(in.returnAir, 0, 100);
    // A mean quotient of 1.5 with 20 % return air gives (80 · 0.5 − 20) / 100 = 0.2.
    study.ratio = counted > 0 ? ((100 - returnAir) * (weighted / counted - 1) - returnAir) / 100 : -9999;

    // The state looked at, within the tables.
    study.lookTemp = std::clamp(static_cast<int>(std::floor(in.lookTemp)), -50, 50);
    study.lookContent = std::clamp(static_cast<int>(std::floor(in.lookContent)), 0, 100);
    const int ti = study.lookTemp, xi = study.lookContent;
    study.lookShare = shareOf(ti, xi);
    study.leavingTemp = leaving(study.lookShare);
    study.leavingContent = saturationContent(study.leavingTemp);
    study.lookHours = hours(ti, xi);
    for (int t = ti; t <= 49; ++t)
        for (int x = xi; x <= 29; ++x) study.worseHours += hours(t, x);
    study.lookEnthalpy = enthalpy(ti, xi);
    const float tl = study.leavingTemp, xl = study.leavingContent;
    // Reads the line between the state looked at and the leaving state at the supply temperature.
    // From 30 °C and 18 g/kg to 6 °C and 5.8 g/kg, it gives about 10.9 g/kg at 16 °C. Equal
    // temperatures would divide by zero.
    const double onLine = tl != ti ? xl + (supply - tl) / (ti - tl) * (xi - xl) : xl;
    study.cooledContent = std::min(onLine, static_cast<double>(xi));
    study.cooledEnthalpy = enthalpy(supply, static_cast<float>(study.cooledContent));
    return study;
}
