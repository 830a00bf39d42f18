/*
 * Works out the heat that one class and day part exchanges through the envelope, by leakage and by
 * ventilation, and spreads the same figures over three places. The loss and gain of each flow go
 * to the breakdown ledger, the losses alone to the class's loss table, and the net gains to the
 * balance rows. A separate last step merges the day and night rows into whole-day rows.
 */
#include "engine/balance/class_breakdown.h"

#include "engine/balance/transmission.h"
#include "engine/ventilation/leakage.h"

namespace {

struct HeatExchange {
    Array<LossAndGain, Elements> transmission;
    LossAndGain leakage;
    LossAndGain ventilation;
};

HeatExchange heatExchangeOf(const PartBalance& balance) {
    const DayTypeBalance& day = balance.day;
    const float room = balance.roomTemp;
    // Windows, doors and roof windows are booked against the day part's intake air, as the leakage is;
    // walls and roof against the class's temperature.
    const float toIntakeAir = room - balance.intakeTemp;
    const TempDifferences difference{.toOpenings = toIntakeAir,
                                     .toClass = room - balance.OutdoorTemp,
                                     .toGround = room - day.baseTemp(balance.part, balance.c)};
    // Holds for the whole building, hence the division by the area below, which brings it to W/m²
    // like the other flows.
    const float leakage =
        LeakageLossFactor(day.project, day.pass.dayType, balance.part, room, balance.intakeTemp);
    LossAndGain ventilation =
        LossAndGain::through(airConductance(balance.flow), balance.air.ReturnTemp_3 - balance.intakeTemp);
    // Neither of these two heats shows in the temperature difference above. Left out here, they
    // would end up in the Storage row, which takes whatever the other rows leave over.
    ventilation.loss += balance.unfollowedFanHeat;
    ventilation.gain += balance.moistureHeat;
    return {TransmissionByElement(day.conductances, difference),
            LossAndGain::through(leakage / day.area, toIntakeAir), ventilation};
}

void book(PartBalance& balance, const HeatExchange& exchange) {
    ClassLosses& losses = balance.day.tables.losses(balance.part, balance.c);
    // The breakdown is booked once every class is balanced.
    balance.day.breakdown.keep(balance.ledger, exchange.transmission, exchange.leakage, exchange.ventilation);
    // These are written even where the ledger books nothing and keep() returns at once.
    for (Element element : elements) losses.transmission(element) = exchange.transmission(element).loss;
    losses.leakage = exchange.leakage.loss;
    losses.ventilation = exchange.ventilation.loss;
}

void writeRows(const PartBalance& balance, const HeatExchange& exchange) {
    using Row = BalanceRow;
    const DayTypeBalance& day = balance.day;
    const auto row = [&](Row which) -> float& {
        return day.tables.Lv_ClassBalanceTerms(balance.part, which, balance.c);
    };
    // Rows count heat to the class as positive, so the cooling powers below change sign and the
    // exchange enters as net gain.
    row(Row::Radiators) = balance.heating.building + balance.heating.secondary;
    row(Row::HeatingBattery) = balance.heating.battery;
    row(Row::Sun) = balance.gains.SolarGain;
    row(Row::Persons) = balance.gains.PersonGain;
    row(Row::Fans) = balance.gains.FanPower;
    row(Row::Equipment) = balance.gains.AuxGain;
    row(Row::Lighting) = balance.gains.LightGain;
    row(Row::CoolingBattery) = -balance.cooling.battery;
    row(Row::WaterCooling) = -balance.cooling.water;
    row(Row::FreeCooling) = -balance.WaterFreeCool;
    row(Row::Walls) = exchange.transmission(Element::Walls).netGain();
    row(Row::Windows) = exchange.transmission(Element::Windows).netGain();
    row(Row::Doors) = exchange.transmission(Element::Doors).netGain();
    row(Row::Roof) = exchange.transmission(Element::Roof).netGain();
    row(Row::Base) = exchange.transmission(Element::Base).netGain();
    row(Row::Ventilation) = exchange.ventilation.netGain();
    row(Row::Leakage) = exchange.leakage.netGain();
    // Storage closes the balance: if the rows from Radiators to Leakage add up to 3 W/m², it
    // becomes -3. Each row in that range must be written before this sum.
    float sum = 0;
    for (Row which : Range<Row::Radiators, Row::Leakage>{}) sum += row(which);
    row(Row::Storage) = -sum;

    // The hot water rows come after the sum and so leave Storage alone. HeatBalance is a
    // percentage: of 4 W/m² at 25, TapWater gets 1, DrainedWater 3 and DrainLosses -3.
    const float hotWater = day.pass.run.hotWater.Lv_HotWaterPower(balance.part, balance.c);
    row(Row::TapWater) = hotWater * day.project.hotWaterModel.HeatBalance / 100;
    row(Row::DrainedWater) = hotWater - row(Row::TapWater);
    row(Row::DrainLosses) = -row(Row::DrainedWater);
}

}  // namespace

// Reads the air path, heating, cooling and gains as they stand, so the steps that set them must
// have run.
void bookLossesAndRows(PartBalance& balance) {
    const HeatExchange exchange = heatExchangeOf(balance);
    book(balance, exchange);
    writeRows(balance, exchange);
}

void sumWholeDayRows(ClassBalanceTable& rows, int c) {
    for (BalanceRow row : BalanceRows{})
        rows(DayPart::WholeDay, row, c) =
            wholeDayMean(rows(DayPart::Day, row, c), rows(DayPart::Night, row, c));
}
