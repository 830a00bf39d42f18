/*
 * Gives the mean sun on a surface at an outdoor temperature, and blends winter values into summer
 * ones. SunOnSurface and TempRamp do their lookups on construction, so one object can answer many
 * calls cheaply; SolarAtTemp and RampBetweenTemps build one for a single answer.
 */
#include "engine/prepare/solar_radiation.h"

#include <cmath>

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/class_statistics.h"

namespace {

float storageFactor(const SolarRadiation& sun, Direction direction) {
    return sun.project.solarLoad.Kv_SolarStorageFactor(sun.statistics.Kl_StorageClass,
                                                       solarSurfaceOf(direction));
}

}  // namespace

float SolarRadiation::SolarAtTemp(Direction direction, Radiation kind, float t) const {
    return SunOnSurface(*this, direction, kind).at(t);
}

SunOnSurface::SunOnSurface(const SolarRadiation& sun, Direction direction, Radiation kind) {
    // The curve stays null, which makes `at` return 0.
    if (!sun.project.freeHeat.SOLBELASTNING) return;
    curve_ = &sun.climate.Kv_SolarCurve(sun.project.building.windows.Kl_ReflectionKind, kind, direction);
    shift_ = sun.climate.temperatureShift();
    factor_ = storageFactor(sun, direction);
    middle_ = sun.statistics.middleTemp();
}

QString SolarRadiation::storageFactorWarning() const {
    const float reach = statistics.Kv_HighTemp(DayPart::WholeDay) - statistics.middleTemp();
    for (Direction direction : directions)
        if (reach * reach * storageFactor(*this, direction) > 1000)  // Too large value on MOVINGFACTOR
            return Strings(12503).arg(formatFixed(1000 / (reach * reach), 1));
    return {};
}

TempRamp::TempRamp(const ClassStatistics& statistics, float t) {
    const float cold = statistics.Kv_Fik20Temp(DayPart::Day), warm = statistics.Kv_Fik80Temp(DayPart::Day);
    // Place starts as Summer, so returning here selects it. Ends that nearly coincide also stop
    // here, which keeps `between` from dividing by a span near zero.
    if (t > warm || std::abs(cold - warm) < 0.1f) return;
    if (t < cold) {
        place_ = Place::Winter;
        return;
    }
    place_ = Place::Between;
    fromCold_ = t - cold;
    span_ = warm - cold;
}

float RampBetweenTemps(const ClassStatistics& statistics, float t, float winter, float summer) {
    return TempRamp(statistics, t).between(winter, summer);
}
