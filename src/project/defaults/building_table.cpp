/*
 * Picks the figures that set one built-in building apart, which NewProject then spreads over a new
 * project. Each case names just the fields that differ, and the rest take the initial values in
 * BuildingValues.
 */
#include "project/defaults/building_table.h"

// Loads are listed as summer day, summer night, winter day, winter night. A temperature or hygiene
// flow left out of a case would become 0, as those fields have no initial value of their own.
BuildingValues valuesOf(DefaultBuilding building) {
    switch (building) {
        case DefaultBuilding::Office:
            return {.lighting = {5, 1, 5, 1},
                    .persons = {4, 0, 4, 0},
                    .machines = {3, 1, 3, 1},
                    .minTemp = 21,
                    .maxTemp = 25,
                    .coolingSetPoint = 23,
                    .coolingDimTemp = 23,
                    .system = SystemType::WaterBorneCooling,
                    .hygieneDay = 0.5F,
                    .hygieneNight = 0.25F};
        case DefaultBuilding::Apartments:
            // Exhaust air makes fans() put the whole fan figure at night, and sizedByFlats makes
            // hotWaterRecord() fill in the extra values for flats.
            return {.windowsSouthAndNorth = 20,
                    .windowsEastAndWest = 10,
                    .lighting = {1, 2, 1, 2},
                    .persons = {1, 4, 1, 4},
                    .machines = {1, 2, 1, 2},
                    .minTemp = 21,
                    .maxTemp = 99,
                    .coolingSetPoint = 20,
                    .coolingDimTemp = 99,
                    .system = SystemType::ExhaustAir,
                    .hygieneDay = 0.5F,
                    .hygieneNight = 0.5F,
                    .airing = {.TempHigh = 28, .TempLow = 23, .Öppningsgr = {.atTempHigh = {0.7F, 0.7F}}},
                    .hotWater = {.power = 109.35F, .energy = 30, .sizedByFlats = true}};
        case DefaultBuilding::School:
            // Lighting of 2 in summer against 4 in winter makes roomLoad() mark the load as
            // different over the year.
            return {.lighting = {2, 0, 4, 1},
                    .persons = {3, 0, 5, 1},
                    .machines = {2, 1, 2, 1},
                    .minTemp = 20,
                    .maxTemp = 999,
                    .coolingSetPoint = 21,
                    .coolingDimTemp = 23,
                    .system = SystemType::ConstantAirVolume,
                    .flowChoice = DesignFlowChoice::Max,
                    .maxFlow = 2.5F,
                    .designFlow = 2.5F,
                    .hygieneDay = 0.5F,
                    .hygieneNight = 0.5F,
                    .fansAtNight = false,
                    .chiller = false};
        // Leaves the switch for the values below, which also serve a number that matches no
        // enumerator.
        case DefaultBuilding::General: break;
    }
    // Without a fan curve, fans() leaves Bv_SFP_SV at its initial value.
    return {.lighting = {3, 3, 3, 3},
            .persons = {2, 2, 2, 2},
            .machines = {2, 2, 2, 2},
            .minTemp = 20,
            .maxTemp = 22,
            .coolingSetPoint = 20,
            .coolingDimTemp = 22,
            .system = SystemType::VariableAirVolume,
            .hygieneDay = 0.3F,
            .hygieneNight = 0.3F,
            .hasFanCurve = false};
}
