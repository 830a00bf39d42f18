/*
 * Picks one figure out of a class's electricity by category number, after settling which day type
 * counts and splitting the load by the property's percentages. Separately, it clears the
 * priorities that steer the cells' electricity.
 */
#include "engine/supply/solar_cell_demand.h"

#include "core/rounding.h"

int Energy_Demand(int category, const ClassElectricity& load, bool dayTypesApart, int dayType,
                  const SolarCellUse& use, const BBR_Class& rules) {
    const auto ofTheDay = [&](const PerDayType<float>& values) {
        const float working = values(DayType::Workday), weekend = values(DayType::Weekend);
        if (!dayTypesApart) return working;
        if (dayType == 1) return working;
        if (dayType == 2) return weekend;
        // Five working days and two weekend days: 10 and 3 W/m² give (50 + 6) / 7 = 8. Any dayType
        // other than 1 and 2 ends here.
        return (5 * working + 2 * weekend) / 7;
    };
    const float L = ofTheDay(load.lighting), M = ofTheDay(load.equipment);
    // The record keeps the property's shares in %.
    const float BL = rules.Fastighetsel_Belysning_Andel / 100;
    const float BM = rules.Fastighetsel_Maskiner_Andel / 100;
    const float BX = rules.Fastighetsel_Extra_Andel / 100;
    // The return type is spelled out because the branches mix int and float.
    const auto value = [&]() -> float {
        switch (category) {
            case 0: return use.Solceller_Export ? 1 : 0;
            case 1: return use.Solceller_YearAcumulate ? 1 : 0;
            // Each part is rounded by itself, so a pair can miss the rounded whole: 4.8 at a 30 %
            // share gives 3.36 and 1.44, thus 3 and 1, not 5.
            case 2: return (1 - BL) * L;
            case 3: return BL * L;
            case 4: return (1 - BM) * M;
            case 5: return BM * M;
            case 6: return (1 - BX) * M;
            case 7: return BX * M;
            case 8:
            case 9:
            case 10: return M;
            default: return category >= 87 ? -1 : 0;
        }
    };
    return roundToInt(value());
}

// SetPriorytilevels puts a priority of 0 on level 0, and solarCellYear serves from level 1 up, so
// no consumer is served after this.
void Calc_SolarCellDistrub(SolarCellUse& use) {
    for (std::int16_t* priority :
         {&use.Solceller_UseForLight_U, &use.Solceller_UseForLight_B, &use.Solceller_UseForAux_U,
          &use.Solceller_UseForAux_B, &use.Solceller_UseForExtra_U, &use.Solceller_UseForExtra_B,
          &use.Solceller_UseForCool_A, &use.Solceller_UseForCool_W, &use.Solceller_UseForFan,
          &use.Solceller_UseAllHeater})
        *priority = 0;
    use.Solceller_UseForRad = {};
    use.Solceller_UseForVent = {};
    use.Solceller_UseForHotWater = {};
}

float GetSolarEl_OfUser(int /*category*/) { return 0; }
