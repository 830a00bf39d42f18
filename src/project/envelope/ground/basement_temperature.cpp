/*
 * Works out, for a day type, a day part and an outdoor temperature class, how warm the
 * floor-heating medium must be, and the indoor temperature at which heat gains and losses balance.
 * Areas, U-values and air flows are first turned into conductances in W/K, which the medium
 * temperature is then solved from. Results that differ by class go into a BasementClassValues
 * handed from call to call. Its FloorTemp_High carries over from one class to the next, so a walk
 * over the classes must keep the same object throughout.
 */
#include "project/envelope/ground/basement_temperature.h"

#include <cmath>

#include "core/number_format.h"

namespace {

constexpr float airHeat = 1215.6F;      ///< J/m³K: what a cubic metre of air takes up per kelvin
// Also the limit below which the sum of conductances counts as zero and is not divided by.
constexpr float smallestShare = 1e-6F;  ///< the floor heating's share of the heating is never taken as 0

}  // namespace

BasementConductances basementConductances(const BaseOfBuilding_Class& base, DayType day, DayPart part) {
    const Basement_Class& basement = base.Basement;
    const FloorheatClass& floorHeat = base.FloorHeat;
    const Basement_Value_Class& entry = basement.Value(day, part);
    const bool ownSlab = basement.GroundSlabAuto;
    const float area = ownSlab ? basement.GroundSlab.Area : base.GroundSlab.Area;
    const float uValue = ownSlab ? basement.GroundSlab.Uval : base.GroundSlab.Uval;

    // Each surface's conductance is worked out from its area and U-value, which the dialogs may have changed
    // since its UA was last set.
    const auto ua = [](const Area_Class& surface) { return surface.Area * surface.Uval; };
    // Flows are per square metre of slab, and the 1000 turns litres into cubic metres: 0.5 l/s on
    // 100 m² gives 0.5 · 1.2156 · 100 = 60.8 W/K.
    const float outdoorAir = entry.FromOutAir_Flow * airHeat / 1000 * area;
    const float zoneAir = entry.FromZone_Flow * airHeat / 1000 * area;
    float heated = 0;
    float ground = uValue * area + ua(basement.Ground);
    // The heated part of the slab leaves the ground loss and is returned on its own, outside the
    // sum. With 100 m² and a part of 0.6, 60 m² count with UpperUVAL and 40 m² with the slab's
    // U-value.
    if (floorHeat.Enabled == 1) {
        heated = floorHeat.PartOfGround * area * floorHeat.UpperUVAL;
        ground = (1 - floorHeat.PartOfGround) * area * uValue + ua(basement.Ground);
    }
    const float sum = outdoorAir + zoneAir + ua(basement.Outdoor) + ua(basement.BuildingZon) + ground;
    return {.slabArea = area, .floorHeat = heated, .sum = sum};
}

float TempOfBasement(const BaseOfBuilding_Class& base, DayType day, DayPart part, int c,
                     BasementClassValues& values) {
    return base.FloorHeat.Enabled == 1 ? TempOfBasement_FloorHeat(base, day, part, c, values)
                                       : TempOfBasement_NoFloorHeat(base, day, part, c, values);
}

float TempOfBasement_FloorHeat(const BaseOfBuilding_Class& base, DayType day, DayPart part, int c,
                               BasementClassValues& values) {
    const Floorheat_Value_Class& heating = base.FloorHeat.Value(day, part);
    const BasementConductances g = basementConductances(base, day, part);
    float share = base.FloorHeat.PartOfHeating;
    if (std::abs(share) < smallestShare) share = smallestShare;

    // The medium must lift the floor to its lowest temperature against all that the basement loses, of which
    // the floor heating carries its share. Without a heated floor there is no medium to speak of.
    if (std::abs(g.sum) >= smallestShare && share > 0 && heating.FloorTemp_HighAuto && g.floorHeat != 0) {
        const float low = heating.FloorTemp_Low;
        const float floorSide = low * g.floorHeat / g.sum / share;
        // Equals low · (sum · share / floorHeat − 1). With low 20, floorHeat 50, sum 200 and share
        // 1, floorSide is 5 and the medium (20 − 5) / 50 · 200 = 60 °C.
        float medium = (low - floorSide) / g.floorHeat * g.sum * share;
        if (medium < low) medium = low;
        values.MediaTemp(c) = medium;
        // The limit is only ever raised here, so it ends as the highest medium temperature of the
        // classes walked.
        if (values.FloorTemp_High < medium) values.FloorTemp_High = medium;
    }
    values.HeatingPower(c) = 0;
    values.basementHeatingPower(c) = 0;
    return base.Basement.Value(day, part).BasementTemp_Low;
}

float TempOfBasement_NoFloorHeat(const BaseOfBuilding_Class&, DayType, DayPart, int, BasementClassValues&) {
    return 0;
}

float TempOfBasementa(const BaseOfBuilding_Class& base, DayType day, DayPart part, int c,
                      BasementClassValues& values) {
    if (!base.Basement.Enabled) return 0;
    const Floorheat_Value_Class& heating = base.FloorHeat.Value(day, part);
    // The medium follows the floor temperatures' own line over the outdoor temperature, within their band.
    float medium = heating.MediaTemp(c);
    if (medium > values.FloorTemp_High) medium = values.FloorTemp_High;
    // Tested last, so the lowest floor temperature wins if the upper limit lies below it.
    if (medium < heating.FloorTemp_Low) medium = heating.FloorTemp_Low;
    values.MediaTemp(c) = medium;
    return 0;
}

float CoolingEffectByGroundSlab(DayType, DayPart, int, float) { return 0; }

// Steady heat balance: conductances times their temperatures, plus the load, over the sum of
// conductances. Supply air of 100 W/K at 18 °C, 50 W/K to outdoors at 0 °C and a load of 500 W
// give 2300 / 150 = 15.3 °C. Without conductances there is no balance, and no value.
std::optional<float> DD_IndoorTemp(int c, const IndoorTempInputs& in) {
    const float outdoorClass = classTemperature(c);
    const float flow = in.flow * airHeat / 1000 * in.floorArea;
    const float sum = flow + in.leakage + in.uaToOutdoors + in.uaToAdjacent;
    if (std::abs(sum) < 0.0001F) return std::nullopt;
    return (flow * in.supplyTemp + in.leakage * in.outdoorTemp + in.uaToOutdoors * outdoorClass +
            in.uaToAdjacent * in.adjacentTemp + in.floorArea * in.classLoad) /
           sum;
}

// The base is taken by value, so the changes to its floor temperatures stay in this copy.
FloorHeatWalk walkFloorHeat(BaseOfBuilding_Class base, DayType day, DayPart part, int low, int high) {
    Floorheat_Value_Class& heating = base.FloorHeat.Value(day, part);
    FloorHeatWalk walk;
    BasementClassValues& values = walk.values;
    // An automatic limit starts from 0, so that a stored one cannot hide the maximum found in this
    // walk.
    if (heating.FloorTemp_HighAuto) heating.FloorTemp_High = 0;
    values.FloorTemp_High = heating.FloorTemp_High;
    for (int c = low; c <= high; ++c) {
        values.indoortemp(c) = TempOfBasement(base, day, part, c, values);
        heating.FloorTemp_High = values.FloorTemp_High;
        walk.basement.take(values.indoortemp(c));
        walk.medium.take(values.MediaTemp(c));
        walk.power.take(values.HeatingPower(c));
    }
    return walk;
}

// The bounds are exclusive: 10 000 still gets one decimal and k, while 12 300 becomes 12k.
// Negative values fall through to the last line, without a suffix.
QString FKM_Format(double value) {
    if (value > 10'000'000) return formatFixed(value / 1'000'000, 0) + "M";
    if (value > 1'000'000) return formatFixed(value / 1'000'000, 1) + "M";
    if (value > 10'000) return formatFixed(value / 1000, 0) + "k";
    if (value > 1000) return formatFixed(value / 1000, 1) + "k";
    if (value > 100) return formatFixed(value, 0);
    return formatFixed(value, 1);
}

void SetTempCurve(const Basement_Value_Class& entry, PerClass<float>& SetTemp, float& SetTemp_Max,
                  float& SetTemp_Min) {
    for (int c : tempClasses) SetTemp(c) = entry.SetTemp(c);
    SetTemp_Max = entry.SetTemp_Max();
    SetTemp_Min = entry.SetTemp_Min();
}
