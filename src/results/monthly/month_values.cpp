#include "results/monthly/month_values.h"

#include <cmath>

#include "core/rounding.h"
#include "project/project.h"
#include "results/run.h"

namespace {

constexpr std::array<HeatConsumer, 4> productionConsumers{HeatConsumer::Radiators, HeatConsumer::Ventilation,
                                                          HeatConsumer::HotWater, HeatConsumer::All};

/// What a step outside the heating system's steps gives.
constexpr float noSuchStep = -9999999;

float unitEnergy(const Run& run, int unit, HeatConsumer consumer, int step, int month, DayPart part) {
    // The step is looked at first: a unit that the system lacks has no energy at a step that it knows.
    if (!EnergySteps::contains(static_cast<EnergyStep>(step))) return noSuchStep;
    // Carbon dioxide is counted for the year; by the month it comes from the calendar months' figures.
    if (month != 0 && static_cast<EnergyStep>(step) == EnergyStep::CO2) return noSuchStep;
    if (unit < 1 || unit > static_cast<int>(run.supply.units.size())) return 0;
    const UnitResults& results = run.supply.units[unit - 1];
    const EnergyTable& table = month == 0 ? results.Energy : results.EnergyMonth(month);
    float energy = table(part, consumer, static_cast<EnergyStep>(step));
    // A unit buys its fuel in the fuel's own measure; in the table all is kWh, so that units can be added.
    if (static_cast<EnergyStep>(step) == EnergyStep::Bought &&
        unit <= static_cast<int>(run.inputs->HeatingSystem.units.size()))
        energy = run.inputs->HeatingSystem.units[unit - 1].boughtKwh(energy);
    return energy;
}

}  // namespace

bool isTermRow(int row) {
    return (row >= MonthRow::HeatRad && row <= MonthRow::CoolHX) || row == MonthRow::PersonPart ||
           row == MonthRow::SolarPart;
}

Term termOfRow(int row) {
    using enum Term;
    static constexpr std::array<Term, 16> first{
        HeatRad, HeatBatt, HotWater, TotalHeat, HeatHX,        CoolMachWaterEl, CoolMachEl, LightPart,
        AuxPart, FanPart,  ExtraEl,  ElTotal,   CoolMachWater, CoolBatt,        CoolTotal,  CoolHX};
    if (row == MonthRow::PersonPart) return PersonPart;
    if (row == MonthRow::SolarPart) return SolarPart;
    return first.at(static_cast<std::size_t>(row));
}

float EVal_Spec(const Run& run, int unit, HeatConsumer consumer, int step, int month, DayPart part,
                int unitCode) {
    float energy = 0;
    if (unit != 0) {
        energy = unitEnergy(run, unit, consumer, step, month, part);
    } else {
        for (int each = 1; each <= static_cast<int>(run.supply.units.size()); ++each)
            energy += unitEnergy(run, each, consumer, step, month, part);
    }
    if (unitCode < 1 || unitCode > 3) return 0;
    // A project without area has no figures per m².
    return divideOr(energy, run.inputs->building.Bv_Totalyta) * 1000;
}

void MonthValueToShow_Class::start(const Run& run) {
    RawValues = {};
    ShownValues = {};
    TypeVal = 1;
    for (DayPart part : dayPartsAndWhole) SetYEARdata(run, part);
    for (int month : months)
        for (DayPart part : dayPartsAndWhole) SetMONTHdata(run, part, month);
    SumAllMonths();
}

void MonthValueToShow_Class::SetYEARdata(const Run& run, DayPart part) {
    for (int row : MonthRows{})
        if (isTermRow(row)) RawValues(row, 0, part) = run.RunResult[termOfRow(row)].Ene(part);
    for (int i = 0; i < 4; ++i) {
        RawValues(MonthRow::FirstProduction + i, 0, part) =
            EVal_Spec(run, 1, productionConsumers[i], 2, 0, part, 1);
        RawValues(MonthRow::FirstProduction + 4 + i, 0, part) =
            EVal_Spec(run, 2, productionConsumers[i], TypeVal, 0, part, 1);
    }
}

void MonthValueToShow_Class::SetMONTHdata(const Run& run, DayPart part, int month) {
    // The run's month sets are those of the whole week: the working days and, when they are calculated on
    // their own, the weekends, each by its share.
    const ResultatClass& set = run.MonthResults(month);
    for (int row : MonthRows{})
        if (isTermRow(row)) RawValues(row, month, part) = set[termOfRow(row)].Ene(part);
    for (int i = 0; i < 4; ++i) {
        RawValues(MonthRow::FirstProduction + i, month, part) =
            EVal_Spec(run, 1, productionConsumers[i], 2, month, part, 1);
        RawValues(MonthRow::FirstProduction + 4 + i, month, part) =
            EVal_Spec(run, 2, productionConsumers[i], TypeVal, month, part, 1);
    }
}

void MonthValueToShow_Class::SumAllMonths() {
    for (DayPart part : dayPartsAndWhole) {
        for (int row : MonthRows{}) {
            float sum = 0;
            for (int month : months) sum += RawValues(row, month, part);
            RawValues(row, 13, part) = sum;
            // Months that add up to nearly nothing cannot be scaled; each gets a twelfth of the year instead.
            const bool scaled = std::abs(sum) > 0.00001f;
            const float q = scaled ? RawValues(row, 0, part) / sum : RawValues(row, 0, part) / 12;
            RawValues(row, 14, part) = scaled ? 1 : 0;
            RawValues(row, 15, part) = q;
            for (int month : months) {
                ShownValues(row, month, part) =
                    scaled ? RawValues(row, month, part) * q : RawValues(row, month, part) + q;
                if (row == MonthRow::TotalHeat)
                    ShownValues(row, month, part) = ShownValues(MonthRow::HeatRad, month, part) +
                                                    ShownValues(MonthRow::HeatBatt, month, part) +
                                                    ShownValues(MonthRow::HotWater, month, part);
            }
            ShownValues(row, 0, part) = RawValues(row, 0, part);
            if (row == MonthRow::TotalHeat)
                ShownValues(row, 0, part) = ShownValues(MonthRow::HeatRad, 0, part) +
                                            ShownValues(MonthRow::HeatBatt, 0, part) +
                                            ShownValues(MonthRow::HotWater, 0, part);
        }
    }
}
