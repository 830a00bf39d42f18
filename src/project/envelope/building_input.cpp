/*
 * Keeps a building's size, orientation and heat storage in agreement with the values they follow
 * from. prepareBuildingInput puts stored values in order for editing and finishBuildingInput
 * derives the leakage factor and heat storage afterwards; the other functions serve single changes
 * in between. They share no state but the Building passed in.
 */
#include "project/envelope/building_input.h"

#include <algorithm>
#include <cmath>

#include "core/rounding.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/envelope/leakage/leakage.h"
#include "project/envelope/storage_class.h"

namespace {

constexpr float storagePerHour = 36000;  ///< heat storage figure for each hour of time constant

/// The facade a quarter turn on, in the sense that takes south to east.
Facade quarterTurned(Facade facade) {
    // The facades are numbered south, east, west, north, not round the compass, so a turn needs
    // this table: west goes to south and north to west.
    constexpr PerFacade<Facade> next{Facade::East, Facade::North, Facade::South, Facade::West};
    return next(facade);
}

template <class T>
void turnQuarter(PerFacade<T>& values) {
    // Without the copy, a facade would be overwritten before its own value had been moved on.
    const PerFacade<T> before = values;
    for (Facade facade : facades) values(quarterTurned(facade)) = before(facade);
}

float areaOfStoreys(const Storeys& storeys) { return storeys.aboveGround * storeys.areaPerStorey; }

}  // namespace

std::optional<double> roomHeightOf(const Building& building) {
    if (building.Bv_Totalyta == 0) return {};
    return std::floor(1000.0 * building.Bv_VOLYM / building.Bv_Totalyta + 0.5) / 1000;
}

void deriveSize(Building& building, double& roomHeight) {
    // The floor area comes first, since both branches below use it: 3 storeys of 200 m² give 600
    // m², and at 2.7 m a volume of 1620 m³.
    if (building.Bv_NrFloor) building.Bv_Totalyta = areaOfStoreys(building.Bv_Floor);
    if (building.Bl_VolChange)
        roomHeight = roomHeightOf(building).value_or(roomHeight);
    else  // Narrowing first keeps 2.55 × 100 from being cut to 254.
        building.Bv_VOLYM = std::floor(static_cast<float>(building.Bv_Totalyta * roomHeight));
}

std::optional<float> angleWithinQuarter(double degrees) {
    // The remainder lies within ±180, so 350 becomes -10 and 315 becomes -45, which still passes;
    // 60 does not.
    const double angle = std::remainder(degrees, 360);
    if (std::abs(angle) > 45) return {};
    return static_cast<float>(angle);
}

void turnFacadesTo(Building& building, Facade newDirection) {
    // South needs no turn, east one, north two and west three. Bl_Avskuggning is left out, so the
    // choice of movable protection stays with the compass point.
    for (Facade front = Facade::South; front != newDirection; front = quarterTurned(front)) {
        turnQuarter(building.walls.Bv_Wall);
        turnQuarter(building.windows.Bv_Window);
        turnQuarter(building.doors.Bv_PortArea);
        turnQuarter(building.doors.Bv_PortUVal);
    }
}

IndoorHeaviness indoorHeavinessOf(const Building& building) {
    if (building.Bv_HeavySelect == IndoorHeaviness::OwnValue) return IndoorHeaviness::OwnValue;
    switch (StorageClassOfBuilding(building.Lv_MaxStoreEffekt)) {
        case StorageClass::Light: return IndoorHeaviness::Light;
        case StorageClass::Heavy: return IndoorHeaviness::Heavy;
        default: return IndoorHeaviness::Medium;
    }
}

void chooseIndoorHeaviness(Building& building, IndoorHeaviness heaviness) {
    building.Bv_HeavySelect = heaviness;
    switch (heaviness) {
        case IndoorHeaviness::Heavy: building.Lv_MaxStoreEffekt = 2'000'000; break;
        case IndoorHeaviness::Medium: building.Lv_MaxStoreEffekt = 500'000; break;
        case IndoorHeaviness::Light: building.Lv_MaxStoreEffekt = 100'000; break;
        case IndoorHeaviness::OwnValue:
            // An own value already given is kept. Otherwise it starts from the present storage:
            // 500000 / 36000 + 0.99 = 14.88 gives 14 h.
            if (building.Bv_HeavySelectValue == 0)
                building.Bv_HeavySelectValue =
                    roundToInt16(std::floor(building.Lv_MaxStoreEffekt / storagePerHour + 0.99));
    }
}

float standardHeaviness(int heavinessClass) {
    constexpr Array<float, Range<0, 2>> factors{0.05F, 0.02F, 0.0075F};
    return factors(heavinessClass);
}

float enclosingArea(const Building& building) {
    // The base's area has the basement walls in it already.
    return roofAndFacadeArea(building) + (building.Bl_FloorInEnvelope ? building.Bv_Base.area : 0);
}

bool hasOversizedOpenings(const Building& building) {
    // Bridges with area are not subtracted here, and openings that fill their surface exactly
    // still pass.
    return std::ranges::any_of(surfacePartsOf(building),
                               [](const SurfaceParts& parts) { return parts.opaqueArea() < 0; });
}

void prepareBuildingInput(Building& building) {
    Storeys& storeys = building.Bv_Floor;
    if (storeys.aboveGround <= 0.5F) storeys.aboveGround = 1;
    storeys.belowGround = std::max(storeys.belowGround, 0.0F);

    // A turn of 315° or more is shown as the turn back to it, 350° as -10°; other angles as they are.
    float& angle = building.Omgivning.ByggnadsVinkel;
    if (angle >= 315) angle -= 360;

    // Each facade's shading choice is taken without its sign, and so written back: a stored −1 becomes 1.
    for (StoredFlag& shaded : building.windows.Bl_Avskuggning)
        shaded.setStored(static_cast<std::int16_t>(std::abs(shaded.stored())));

    if (building.Bv_NrFloor && std::abs(areaOfStoreys(storeys) - building.Bv_Totalyta) > 0.01) {
        // The height is taken from the old area before deriveSize replaces it. If 600 m² and 1620
        // m³ become 750 m², the height of 2.7 m is kept and the volume grows to 2025 m³, unless
        // the volume is typed.
        double roomHeight = roomHeightOf(building).value_or(0);
        deriveSize(building, roomHeight);
    }
}

void finishBuildingInput(Building& building) {
    building.leakage.Bv_Leakfakt = leakageFactor(building.leakage);
    if (building.Bv_HeavySelect == IndoorHeaviness::OwnValue)
        building.Lv_MaxStoreEffekt = building.Bv_HeavySelectValue * storagePerHour;
    // Must follow the own value, since a time constant of 0 h would leave the storage at 0.
    building.Lv_MaxStoreEffekt = std::max(building.Lv_MaxStoreEffekt, 1.0F);
}

bool differsNoticeably(float before, float after) { return std::abs(after - before) > 0.001; }
