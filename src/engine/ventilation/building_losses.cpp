/*
 * Reduces the building to one loss coefficient per class and day part, stored with its inverse,
 * and derives balance temperatures from it. The UA-values of the envelope come first; the
 * coefficients add leakage to them and spread the sum over the floor area. PreTemp then gives each
 * class its first room and balance temperatures as if it had no ventilation, and
 * StoreClassBalanceTemps sets the balance anew from what a system's operation found. When leakage
 * is steady, the model keeps one shared coefficient and remembers which class last received it.
 */
#include "engine/ventilation/building_losses.h"

#include <cmath>

#include "engine/ventilation/climate_control.h"
#include "engine/ventilation/leakage.h"
#include "engine/ventilation/system_model.h"
#include "project/envelope/bridges/integrated_u_value.h"
#include "project/envelope/bridges/surface_parts.h"

namespace {

// Below this the walls and roof take the base's UA instead; an envelope that does not exceed it
// counts as losing nothing to the outdoor air.
constexpr float smallestUA = 0.1f;           // W/K
constexpr float noLossCoefficient = 1e-15f;  // W/m²K; stands for 0, so that it has an inverse

/// The room and balance temperature of a building without ventilation, held between its limits.
void setPassiveTemperatures(SystemModel& model, DayPart part, int c, double baseFactor) {
    SystemTables& system = model.system;
    const double outdoor = classTemperature(c);
    const double lowest = model.setPoints.Lv_InDoorTemp_Min(part, c);
    const double highest = model.setPoints.Lv_InDoorTemp_Max(part, c);
    const double underBase = model.baseTemp(part, c);
    // Uses the inverse loss coefficient, which must already be set for this class and part: gains
    // of 10 W/m² at 0.5 m²K/W lift the room 5 K.
    const double rise = system.Lv_GainTempRise(part, c) =
        model.gains.total(part, c) * system.Lv_InvLossCoeff(part, c);
    float& room = system.Lv_ClassIndoorTemp(part, c);
    float& balance = system.Lv_BalansTemp(part, c);

    const double heatingStops = lowest - rise + baseFactor * (lowest - model.building.Bv_Base.groundTemp);
    // By day this reads the room temperature left from before the call, so it has to be worked out
    // before the branches below overwrite `room`.
    const double coolingStarts =
        highest - rise + baseFactor * ((part == DayPart::Day ? room : highest) - underBase);
    // With no base loss, limits of 20 and 26 °C and a rise of 5 K, heating stops at 15 °C and
    // cooling starts at 21 °C. Outdoors 10 °C gives balance 15 and room 20; 18 °C gives 18 and a
    // floating 23; 25 °C gives 21 and 26.
    if (outdoor < heatingStops) {
        balance = heatingStops;
        room = lowest;
    } else if (outdoor < coolingStarts) {
        balance = outdoor;
        room = outdoor + rise - baseFactor * (outdoor + rise - underBase);
    } else {
        balance = highest - rise + baseFactor * (highest - underBase);
        room = highest;
    }
}

}  // namespace

EnvelopeUA envelopeUAOf(const Project& project, const RunOptions& options) {
    const IntegratedUValues values = IntegratedCalc(project.thermalBridges, surfacePartsOf(project.building));
    EnvelopeUA ua{.opaqueRoof = values.Net_Direction_UA(EnvelopeSurface::Roof),
                  .roofWindows = values.Window_UA(EnvelopeSurface::Roof),
                  .base = values.Total_UA(EnvelopeSurface::Base),
                  .adjacentArea = project.adjacentArea.UA(AdjacentSide::Partition),
                  .wallsAndRoof = values.Total_UA(EnvelopeSurface::Roof)};
    for (Facade facade : facades) {
        ua.wall(facade) = values.Net_Direction_UA(surfaceOf(facade));
        ua.windows(facade) = values.Window_UA(surfaceOf(facade));
        ua.doors(facade) = values.Port_UA(surfaceOf(facade));
        ua.wallsAndRoof += ua.wall(facade);
        // Only the facades' windows and doors are summed here; roof windows stay in their own
        // field.
        ua.openings += ua.windows(facade) + ua.doors(facade);
    }
    ua.wallsAndRoof *= options.Bv_UAFactor;
    // The order matters: the check sees the UA after the first factor, and the second factor also
    // scales the base's value when that has been put in. A first factor of 0 therefore selects the
    // base.
    if (ua.wallsAndRoof < smallestUA) ua.wallsAndRoof = ua.base;
    ua.wallsAndRoof *= options.Bv_UAFactor2;
    return ua;
}

void CalcDirectionUA(DayTypePass& pass) {
    pass.tables.system.Rv_UAvalue = envelopeUAOf(pass.project, pass.options);
}

namespace {

/// `leakage` gives the loss with the leaking air, W/K; a building that loses nothing to the outdoor air has
/// none either.
template <class Leakage>
LossCoefficient lossCoefficientWith(const EnvelopeUA& ua, double area, Leakage leakage) {
    LossCoefficient loss;
    if (ua.toOutdoorAir() > smallestUA) {
        // Called only inside this branch, so no leakage is calculated for an envelope without
        // losses. With 150 W/K of envelope, 50 W/K of leakage and 100 m², the coefficient is 2
        // W/m²K and its inverse 0.5.
        const double leaking = leakage();
        loss.withLeakage = true;
        loss.leakage = leaking;
        loss.coefficient = (ua.toOutdoorAir() + leaking) / area;
    }
    if (loss.coefficient == 0) loss.coefficient = noLossCoefficient;
    loss.inverse = 1 / loss.coefficient;
    return loss;
}

LossCoefficient lossCoefficient(const SystemModel& model, DayPart part, int c, double roomTemp) {
    return lossCoefficientWith(model.ua, model.area, [&] { return leakageUA(model, part, c, roomTemp); });
}

/// Where the leakage does not depend on the temperatures, neither does the coefficient, nor on the class.
const LossCoefficient& lossCoefficientAt(SystemModel& model, DayPart part, int c, double roomTemp,
                                         LossCoefficient& found) {
    // The result lands in the caller's `found`, which must outlive the returned reference. A
    // temperature difference that is not finite is calculated anew and never enters the shared
    // coefficient.
    if (!model.steadyLeakage || !std::isfinite(roomTemp - classTemperature(c)))
        return found = lossCoefficient(model, part, c, roomTemp);
    // The first class and part to come here fill this; later ones reuse it, whatever their
    // temperatures.
    if (!model.steadyLoss) model.steadyLoss = lossCoefficient(model, part, c, roomTemp);
    return *model.steadyLoss;
}

}  // namespace

void setLossCoeffs(SystemModel& model, int c, const PerDayPart<float>& roomTemp, bool steady) {
    // Only one class is remembered. ClassLossCoeffs skips that class while it stays steady, so
    // setting it with unsteady leakage has to clear the mark, or its old coefficients would later
    // pass for steady ones.
    if (steady)
        model.steadyLossClass = c;
    else if (model.steadyLossClass == c)
        model.steadyLossClass.reset();

    SystemTables& system = model.system;
    for (DayPart part : dayParts) {
        LossCoefficient found;
        const LossCoefficient& loss = lossCoefficientAt(model, part, c, roomTemp(part), found);
        // The leakage table has one value per class, taken from the day part. Without leakage the
        // earlier value is left as it was.
        if (loss.withLeakage && part == DayPart::Day) system.Lv_LeakUA(c) = loss.leakage;
        system.Lv_LossCoeff(part, c) = loss.coefficient;
        system.Lv_InvLossCoeff(part, c) = loss.inverse;
    }
}

PerDayPart<float> designRoomTemps(const ClassSetPoints& setPoints, int c) {
    // Without an upper limit by day the class is sized at its lower limits, by night too.
    const bool unlimited = setPoints.Lv_InDoorTemp_Max(DayPart::Day, c) >= 100;
    const ClassTable& temps = unlimited ? setPoints.Lv_InDoorTemp_Min : setPoints.Lv_InDoorTemp_Max;
    PerDayPart<float> room;
    // The lower limit is applied last and wins over the 50 °C cap: a lowest allowed temperature of
    // 55 °C gives 55.
    for (DayPart part : dayParts)
        room(part) = std::max(std::min(temps(part, c), 50.f), setPoints.Lv_InDoorTemp_Min(part, c));
    return room;
}

void setDesignLossCoeffs(const Project& project, DayType dayType, const EnvelopeUA& ua, DayTypeTables& tables,
                         int c) {
    const PerDayPart<float> room = designRoomTemps(tables.setPoints, c);
    SystemTables& system = tables.system;
    for (DayPart part : dayParts) {
        // Leakage is calculated for each part at its design temperature, without the model's
        // shared steady coefficient.
        const LossCoefficient loss = lossCoefficientWith(ua, project.building.Bv_Totalyta, [&] {
            return LeakageLossFactor(project, dayType, part, room(part), classTemperature(c));
        });
        if (loss.withLeakage && part == DayPart::Day) system.Lv_LeakUA(c) = loss.leakage;
        system.Lv_LossCoeff(part, c) = loss.coefficient;
        system.Lv_InvLossCoeff(part, c) = loss.inverse;
    }
}

void StoreClassBalanceTemps(SystemModel& model, int c, const BalanceBasis& basis) {
    SystemTables& system = model.system;
    for (DayPart part : dayParts) {
        const double room = basis.room(part);
        const double baseLoss = model.baseLossCoeff * (room - model.baseTemp(part, c));
        // The gains' rise less what the base takes away. With a rise of 5 K, a base loss of 2 W/m²
        // and an inverse of 0.5, the net rise is 4 K; a system temperature of 20 °C then balances
        // at 16 °C.
        const double netRise = system.Lv_GainTempRise(part, c) - baseLoss * basis.invLossCoeff(part);
        const double balance = system.Lv_BalansTemp(part, c) = basis.systemTemp(part) - netRise;
        system.Lv_BalansTempRoom(part, c) = room - netRise;
        system.Lv_BalansPower(part, c) =
            (balance - classTemperature(c)) * basis.lossCoeff(part) + model.gains.total(part, c);
    }
}

void PreTemp(DayTypePass& pass) {
    SystemModel model{pass};
    SystemTables& system = model.system;
    const double envelope = model.ua.toOutdoorAir();
    // An envelope of practically 0 cannot be divided by, so the area takes the place of its
    // inverse.
    const double baseFactor = model.baseLossCoeff * (envelope < 1e-20 ? model.area : 1 / envelope);

    const ClassRange classes = model.statistics.classes();
    for (int c : classes) {
        // Must precede setPassiveTemperatures, which multiplies the gains by the inverse
        // coefficient set here.
        SetClassLossCoeffs(model, c);
        for (DayPart part : dayParts) {
            // From percent to a share: 80 becomes 0.8.
            system.Lv_HXEffective(part, c) = model.control.recovery.Bv_Verkningsgrad / 100;
            setPassiveTemperatures(model, part, c, baseFactor);
        }
        // Starting values: the day's temperature is taken as the highest and the night's as the
        // lowest, without comparing the two.
        system.highestIndoorTemp(c) = system.Lv_ClassIndoorTemp(DayPart::Day, c);
        system.lowestIndoorTemp(c) = system.Lv_ClassIndoorTemp(DayPart::Night, c);
    }
    repeatEdgeClasses(system.Lv_GainTempRise, classes);
}
