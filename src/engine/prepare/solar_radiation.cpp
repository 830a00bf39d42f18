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
    if (!project.freeHeat.SOLBELASTNING) return 0;
    const auto reflection = project.building.windows.Kl_ReflectionKind;
    const double power =
        climate.Kv_SolarCurve(reflection, kind, direction).at(t - climate.temperatureShift() / 2) *
        perEffectiveHour;
    const float factor = storageFactor(*this, direction);
    const float distance = t - statistics.middleTemp();
    return static_cast<float>(factor <= 0.0001f ? power : power * (1 - distance * distance * factor / 1000));
}

QString SolarRadiation::storageFactorWarning() const {
    const float reach = statistics.Kv_HighTemp(DayPart::WholeDay) - statistics.middleTemp();
    for (Direction direction : directions)
        if (reach * reach * storageFactor(*this, direction) > 1000)  // Too large value on MOVINGFACTOR
            return Strings(12503).arg(formatFixed(1000 / (reach * reach), 1));
    return {};
}

float RampBetweenTemps(const ClassStatistics& statistics, float t, float winter, float summer) {
    const float cold = statistics.Kv_Fik20Temp(DayPart::Day), warm = statistics.Kv_Fik80Temp(DayPart::Day);
    if (t > warm || std::abs(cold - warm) < 0.1f) return summer;
    if (t < cold) return winter;
    return winter + (t - cold) * (summer - winter) / (warm - cold);
}
