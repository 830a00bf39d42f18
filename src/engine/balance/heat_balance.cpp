#include "engine/balance/heat_balance.h"

#include <optional>

#include "engine/balance/air_handling.h"
#include "engine/balance/class_air_flows.h"
#include "engine/balance/class_breakdown.h"
#include "engine/balance/class_means.h"
#include "engine/balance/cooling.h"
#include "engine/balance/free_gains.h"
#include "engine/balance/room_heating.h"
#include "engine/balance/supply_hand_over.h"
#include "engine/prepare/internal_loads.h"
#include "engine/ventilation/design_flow.h"
#include "engine/ventilation/flow_rules.h"
#include "results/settlement.h"

namespace {

using enum DayPart;

/// Makes the design flow fit to divide by.
void InitSupplyAirRun(DayTypeBalance& day) {
    AirFlowSettings& flows = day.control.flows;
    float& design = flows.Bv_SupplyAirFlow_Dim;
    if (day.type == SystemType::VariableAirVolume)
        design = std::clamp(design * day.pass.options.Lv_FlowFactor.value_or(1), 1e-12f, 1e12f);
    if (day.type == SystemType::WaterBorneCooling) designWaterCooling(day.pass);
    design = std::max(design, flows.Bv_HygienFlow(Day));
    if (design <= 0) design = 0.001f;
    // The classes divide by it; a flow too small to be meant is taken as the least they can.
    design = std::max(design, 1e-12f);
}

void setDesignFlows(DayTypeBalance& day) {
    const float design = day.control.flows.Bv_SupplyAirFlow_Dim;
    PerDayPart<float>& share = day.design.FanShare = {1, 1};
    if (day.fanSchedule && day.type != SystemType::WaterBorneCooling) {
        const PerDayPart<float> mean = scheduleAtDesignFlow(*day.fanSchedule, day.control.flows, design);
        share = {mean(Day) / design, mean(Night) / design};
    }
    day.PartDesignFlow = {design * share(Day), design};
    day.fanLaw = fanLawOf(day.control.fans, day.type, design);
}

/// The mean hot-water power of a day part, with its extra losses, kW.
float hotWaterPower(const DayTypeBalance& day, DayPart part) {
    const QVV_Class& record = day.project.hotWaterRecord;
    const double share = (part == Day ? record.ford : 100 - record.ford) / 100.0;
    const double power =
        share * (record.Ene(WholeDay) + day.extraUse.hotWaterLoss(part)) * day.area / hoursPerYear(part);
    return power + day.extraUse.ExtraLossRelative(LossTarget::HotWater, part, power);
}

void clearResults(DayTypeBalance& day) {
    day.year.SetNew();
    // The balance books only the loads' energies; their powers are those of the room types, which would
    // otherwise read 0 beside a year's use of lighting and machines.
    setLoadPowers(day.year);
    // A pass that books nothing leaves the months unread, for the next pass that books to clear; months as
    // the run made them are clear already.
    if (day.pass.booksResults && !day.pass.freshMonths) day.pass.tables.MonthResults.fill({});
    day.pass.freshMonths = false;
    BalanceTables& tables = day.tables;
    tables.Lv_AverageFlow = {};
    tables.Lv_MonthMeans = {};
    tables.Lv_ClassHXCoolPower = tables.Lv_ClassCoolBattPower = tables.Lv_ClassCoolMachPower = {};
    tables.Lv_SupplyHeatPower = tables.Lv_SupplyCoolPower = {};
    tables.Lv_MotorHeatToRoom = {};
    tables.coolingElectricity = {};
    tables.uncooledNeed = 0;
}

void setUp(DayTypeBalance& day) {
    InitSupplyAirRun(day);
    setDesignFlows(day);
    for (DayPart part : dayParts) day.HotWaterPower(part) = hotWaterPower(day, part);
    clearResults(day);
}

void storeClassTables(const PartBalance& balance) {
    BalanceTables& tables = balance.day.tables;
    const DayPart part = balance.part;
    const int c = balance.c;
    tables.Lv_ClassAirTemps(part, c) = balance.air;
    tables.Lv_ClassPowerRecord(part, c) = balance.heating;
    tables.Lv_ClassCoolTable(part, c) = balance.cooling;
    tables.Lv_ClassFanPower(part, c) = balance.gains.FanPower;

    const double toKilowatts = balance.day.area / 1000;
    tables.Lv_ClassRadNeed(part, c) = (balance.heating.building + balance.heating.secondary) * toKilowatts;
    if (tables.Lv_ClassRadNeed(part, c) < -0.001f) balance.day.pass.run.negativeRadiatorNeed = true;
    tables.Lv_ClassVentNeed(part, c) = balance.heating.battery * toKilowatts;
    tables.Lv_ClassHotWaterNeed(part, c) = balance.day.HotWaterPower(part);
}

void balanceClass(DayTypeBalance& day, int c) {
    const ClassAir air = setClassAirFlows(day, c);
    for (DayPart part : dayParts) {
        PartBalance balance{day, part, c, air.IntakeTemp(part), air.Bl_AboveBalanceTemp(part)};
        treatAir(balance);
        addExtraCoolingLoss(balance);
        heatRooms(balance);
        coolWithWater(balance);
        // The free gains, the losses by element, the balance rows (and their whole days below), the heating
        // peaks and the means are read only once the year is done.
        if (day.pass.booksResults) {
            bookFreeGains(balance);
            bookLossesAndRows(balance);
            noteHeatingPeaks(balance);
        }
        noteCoolingPeaks(balance);  // also the conduction gain, which the next class reads
        storeClassTables(balance);
        if (day.pass.booksResults) addToMeans(balance);
    }
    if (day.pass.booksResults) sumWholeDayRows(day.tables.Lv_ClassBalanceTerms, c);
}

void closeResults(DayTypeBalance& day) {
    for (ClassTable* need :
         {&day.tables.Lv_ClassRadNeed, &day.tables.Lv_ClassVentNeed, &day.tables.Lv_ClassHotWaterNeed})
        repeatEdgeClasses(*need, day.statistics.classes());
    closeMeans(day);

    // The building-rule figures are made once, from the finished year: figures made at the close of a day
    // type would give way to those of the year before anything shows them.
    ResultatClass& year = day.year;
    for (DayPart part : dayParts)
        year[Term::HeatRad].setEne(part, year[Term::BuildingHeat].Ene(part) + year[Term::SecHeat].Ene(part));
    year[Term::SolCellPart].SumEne();
    Sum1(year, day.project.economy.Pv_ElPrice);
    for (DayPart part : dayParts)
        for (ClassTableWithYear* supplied : {&day.tables.Lv_SupplyHeatPower, &day.tables.Lv_SupplyCoolPower})
            (*supplied)(part, yearEntry) *= day.statistics.Kv_PartHourFactor(part);
    Sum2(year, day.statistics, !drawsOutdoorAir(day.type));

    const auto sumUp = [](ResultatClass& set) {
        set.SetSumEne_Transmission();
        set.SetSumSolar();
    };
    if (day.pass.booksResults)  // the months of a pass that books nothing are cleared before they are read
        for (int month : months) sumUp(day.pass.tables.MonthResults(month));
    sumUp(year);
    closePersonAndSolarGains(day);
}

}  // namespace

void Df_MainFlowCalc(DayTypePass& pass) {
    DayTypeBalance day{{pass}};
    setUp(day);
    // Only a pass that books hands the classes to the heat supply; making one clears what the supply held of
    // the day type, which a pass that books nothing need not do.
    std::optional<HeatSupply> supply;
    if (pass.booksResults) {
        const ClassRange classes = day.statistics.classes();
        day.breakdown.reserve(static_cast<std::size_t>(std::max(classes.high - classes.low + 1, 0)));
        supply.emplace(pass.project.HeatingSystem, supplySite(pass.project, pass.climate, pass.statistics),
                       pass.dayType, pass.run.supply);
    }
    for (int c : day.statistics.classes()) {
        balanceClass(day, c);
        if (supply) supplyClass(pass, *supply, c);
    }
    day.breakdown.bookInto(day.year, pass.tables.MonthResults);
    closeResults(day);
}
