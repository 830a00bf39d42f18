/*
 * Weighs up how heavy a building is, as a mean over its surfaces and as a choice between three
 * given values. The two functions are independent: the first works from areas and heaviness, the
 * second from Lv_MaxStoreEffekt, which must be set beforehand.
 */
#include "engine/prepare/thermal_mass.h"

#include "core/arithmetic.h"
#include "core/interpolation.h"
#include "core/rounding.h"
#include "project/envelope/building.h"
#include "project/envelope/storage_class.h"

float thermalMassFactor(const Building& building) {
    constexpr double ofOpenings = 0.069;
    const Roof& roof = building.Bv_Roof;
    double area = roof.area;
    double sum = double{roof.heaviness} * (roof.area - roof.windows.area) + ofOpenings * roof.windows.area;
    for (Facade facade : facades) {
        const Wall& wall = building.walls.Bv_Wall(facade);
        const double openings = building.windows.Bv_Window(facade).area + building.doors.Bv_PortArea(facade);
        area += wall.area;
        // Openings leave the wall's own part but stay in the total area. A 100 m² wall of
        // heaviness 0.5 with 20 m² of openings adds 40 + 1.38 = 41.38.
        sum += wall.heaviness * (wall.area - openings) + ofOpenings * openings;
    }
    return static_cast<float>(divideOr(sum, area, ofOpenings));
}

float ValueByHeaviness(const Building& building, float light, float medium, float heavy) {
    const float storage = building.Lv_MaxStoreEffekt;
    if (storage == 0) return 1;
    // A chosen heaviness takes its class's value as it is; only a storage entered as an own value
    // is interpolated.
    if (building.Bv_HeavySelect != IndoorHeaviness::OwnValue) {
        const StorageClass storageClass = StorageClassOfBuilding(storage);
        return storageClass == StorageClass::Light    ? light
               : storageClass == StorageClass::Normal ? medium
                                                      : heavy;
    }
    // Each value is met inside its storage class; past the heavy building's point the gains spread evenly.
    constexpr float atLight = 150'000, atMedium = 775'000, atHeavy = 2'000'000;
    // Starts from 1 at no storage: with `light` 0.8, a storage of 75,000 gives 0.9.
    if (storage <= atLight) return InterpolClamped(storage, 0, atLight, 1, light);
    if (storage <= atMedium) return InterpolClamped(storage, atLight, atMedium, light, medium);
    if (storage <= atHeavy) return InterpolClamped(storage, atMedium, atHeavy, medium, heavy);
    return ClampBetween(0.5f, heavy - (heavy - 0.5f) * storage / atHeavy, heavy);
}
