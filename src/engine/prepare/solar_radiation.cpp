#include "engine/prepare/solar_radiation.h"

#include <cmath>

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "engine/prepare/kept_results.h"
#include "project/project.h"
#include "results/class_statistics.h"

namespace {

float storageFactor(const SolarRadiation& sun, Direction direction) {
    return sun.project.solarLoad.Kv_SolarStorageFactor(sun.statistics.Kl_StorageClass,
                                                       solarSurfaceOf(direction));
}

/// All that the sun under a free sky is made from.
struct FreeSkySource {
    bool counted = false;                                  ///< the project counts the sun
    Array<SolarCurve, RadiationKinds, Directions> curves;  ///< of the windows' kind of glass
    float shift = 0;                                       ///< the climate's temperature shift, K
    Array<float, Directions> storageFactor;
    float middle = 0;      ///< the middle of the site's temperatures, °C
    float correction = 0;  ///< the site's temperature correction, K
};

FreeSkySource freeSkySourceOf(const SolarRadiation& sun) {
    FreeSkySource source{.counted = sun.project.freeHeat.SOLBELASTNING != 0,
                         .shift = sun.climate.temperatureShift(),
                         .middle = sun.statistics.middleTemp(),
                         .correction = sun.project.site.temperatureCorrection};
    if (!source.counted) return source;
    for (Direction direction : directions) {
        for (Radiation kind : radiationKinds)
            source.curves(kind, direction) =
                sun.climate.Kv_SolarCurve(sun.project.building.windows.Kl_ReflectionKind, kind, direction);
        source.storageFactor(direction) = storageFactor(sun, direction);
    }
    return source;
}

using ::sameBits;

bool sameBits(const FreeSkySource& a, const FreeSkySource& b) {
    return a.counted == b.counted && sameBits(a.curves, b.curves) && sameBits(a.shift, b.shift) &&
           sameBits(a.storageFactor, b.storageFactor) && sameBits(a.middle, b.middle) &&
           sameBits(a.correction, b.correction);
}

struct MadeFreeSky {
    FreeSkySource source;
    FreeSkyPerClass radiation;
};

}  // namespace

float SolarRadiation::SolarAtTemp(Direction direction, Radiation kind, float t) const {
    return SunOnSurface(*this, direction, kind).at(t);
}

SunOnSurface::SunOnSurface(const SolarRadiation& sun, Direction direction, Radiation kind) {
    if (!sun.project.freeHeat.SOLBELASTNING) return;
    curve_ = &sun.climate.Kv_SolarCurve(sun.project.building.windows.Kl_ReflectionKind, kind, direction);
    shift_ = sun.climate.temperatureShift();
    factor_ = storageFactor(sun, direction);
    middle_ = sun.statistics.middleTemp();
}

float sunTemperature(const Project& project, int c) {
    return std::clamp(classTemperature(c) - project.site.temperatureCorrection, -50.0f, 50.0f);
}

std::shared_ptr<const FreeSkyPerClass> freeSkyPerClass(const SolarRadiation& sun) {
    static KeptResults<MadeFreeSky> kept;
    FreeSkySource source = freeSkySourceOf(sun);
    auto made = kept.find([&](const MadeFreeSky& made) { return sameBits(made.source, source); });
    if (!made) {
        auto fresh = std::make_shared<MadeFreeSky>(MadeFreeSky{.source = std::move(source)});
        for (Direction direction : directions)
            for (Radiation kind : radiationKinds) {
                const SunOnSurface surface(sun, direction, kind);
                for (int c : tempClasses)
                    fresh->radiation(direction, kind, c) = surface.at(sunTemperature(sun.project, c));
            }
        made = fresh;
        kept.keep(made);
    }
    return {made, &made->radiation};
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
