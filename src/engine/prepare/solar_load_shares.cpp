/*
 * Turns a table of percentages by latitude into the shares that hold for one site and building.
 * For each surface, CalcSolarLoadShares sets the utilisation, then interpolates by latitude and
 * weighs the result by heat storage and curtains for each kind of radiation and season. dayShare
 * reads what interpolateLatitude has just written, so their order matters. Lv_SolarLoadShare only
 * reads the outcome, so the calculation must run first, and again when the latitude, storage or
 * curtains change.
 */
#include "engine/prepare/solar_load_shares.h"

#include <cmath>

#include "core/interpolation.h"
#include "engine/prepare/thermal_mass.h"
#include "project/envelope/building.h"
#include "project/envelope/storage_class.h"

namespace {

using enum SolarSurface;

/// The row of the table that serves a surface. The first surface is the roof's.
SolarSurface rowOf(SolarSurface surface, float latitude) {
    if (surface == Unused) return Horizontal;
    if (latitude < 0 && surface == South) return North;  // south of the equator the noon sun is in the north
    if (latitude < 0 && surface == North) return South;
    return surface;
}

void interpolateLatitude(SolarLoadTable& table, Radiation kind, SolarSurface surface, Season season,
                         float latitude) {
    // The columns lie ten degrees apart: latitude 59 gives 5.9, nine tenths of the way from column
    // 5 to column 6. At 90 the lower column is held at 8, so the upper one never passes 9.
    const float column = std::min(std::abs(latitude), 90.0f) / 10;
    const int below = std::min(static_cast<int>(column), 8);
    for (StorageClass storage : StorageClasses{}) {
        const auto percent = [&](int k) {
            return table.Pv_SolLastFlyttningFacLat(kind, rowOf(surface, latitude), season, storage, k);
        };
        table.Pv_SolLastFlyttningFac(kind, surface, season, storage) =
            InterpolClamped(column, below, below + 1, percent(below), percent(below + 1));
    }
}

float dayShare(const SolarLoadTable& table, Radiation kind, SolarSurface surface, Season season,
               const Building& building) {
    const auto share = [&](StorageClass storage) {
        // The table holds percent, while the shares are fractions.
        return table.Pv_SolLastFlyttningFac(kind, surface, season, storage) / 100;
    };
    const float storage = building.Lv_MaxStoreEffekt, curtains = building.windows.Lv_InternalShade;
    const float stored = storage > 4'000'000 ? 0.5f : share(StorageClassOfBuilding(storage));
    // The curtained part counts as if nothing were stored. With curtains 0.25, a stored share of
    // 0.6 and 0.9 for no storage, the result is 0.45 + 0.225 = 0.675.
    return (1 - curtains) * stored + curtains * share(StorageClass::None);
}

float utilisation(SolarSurface surface, const Building& building) {
    struct Line {
        float perShade, bare;
    };
    // clang-format off
    static constexpr Array<Line, Range<StorageClass::Light, StorageClass::Heavy>, SolarSurfaces> lines{
        {0.07f, 0.73f}, {0.08f, 0.75f}, {0.11f, 0.68f}, {0.21f, 0.60f}, {0.07f, 0.65f}, {0.07f, 0.73f},
        {0.13f, 0.67f}, {0.15f, 0.68f}, {0.07f, 0.64f}, {0.26f, 0.55f}, {0.12f, 0.60f}, {0.15f, 0.67f},
        {0.15f, 0.65f}, {0.17f, 0.66f}, {0.03f, 0.60f}, {0.25f, 0.56f}, {0.13f, 0.59f}, {0.15f, 0.65f}};
    // clang-format on
    const float storage = building.Lv_MaxStoreEffekt;
    // The rows follow the storage classes from Light to Heavy, with one column for each surface,
    // so their order must match both enums.
    const Line line = lines(StorageClassOfBuilding(storage), surface);
    const float value = line.bare + line.perShade * building.windows.Lv_InternalShade;
    // A very light building gets an addition that shrinks as storage grows: 50,000 adds 0.05. The
    // sum is capped at 0.9.
    if (storage < 99'000) return std::min(0.9f, value + 0.1f - storage / 100'000 * 0.1f);
    // A very heavy one loses in proportion to its whole storage: 4,000,000 takes off 0.06, but
    // never to below 0.5.
    if (storage > 2'020'000) return std::max(0.5f, value - storage / 2'000'000 * 0.03f);
    return value;
}

}  // namespace

void CalcSolarLoadShares(SolarLoadTable& table, const Building& building, float latitude) {
    for (SolarSurface surface : SolarSurfaces{}) {
        table.Pv_SolLastFlyttning(surface) = utilisation(surface, building);
        for (Radiation kind : radiationKinds) {
            const auto share = [&](int slot) -> float& {
                return table.Pv_SolLastFlyttningFacN(kind, surface, slot);
            };
            for (Season season : seasons) {
                interpolateLatitude(table, kind, surface, season, latitude);
                share(static_cast<int>(season)) = dayShare(table, kind, surface, season, building);
            }
            // Slot 0 holds the difference between the seasons, so it can be set only after the
            // loop has filled both.
            if (surface != Unused) share(0) = share(2) - share(1);  // winter less summer
        }
    }
}

float Lv_SolarLoadShare(const SolarLoadTable& table, Direction direction, Season season, Radiation kind) {
    return table.Pv_SolLastFlyttningFacN(kind, solarSurfaceOf(direction), static_cast<int>(season));
}
