/*
 * Runs heat supply systems through a small year of cold, mild and warm hours and checks the
 * energy, cost, emissions and shortfall that come out. Each day type in use gets a HeatSupply that
 * shares out the need of each temperature class over the units, in their order, and writes to
 * common results; SumEnergy then weighs the classes by hours and the day types by their share of
 * the week. The fixture keeps the system and the year as members, so a test can change the year
 * before a run, or sum the same results again with another one. Expected figures are worked out by
 * hand or follow from balances that must hold for any system.
 */
#include <random>

#include "supply_fixture.h"

namespace {

using enum EnergyStep;
using enum HeatConsumer;
using enum DayPart;

class SupplyYearTest : public SupplyTest {
protected:
    // Supplies the given units and leaves them in the member system, where the balance checks and
    // later calls of SumEnergy find them. The units and the results therefore have to come from
    // the same latest run.
    SupplyResults run(std::vector<PrimärEnergiUnits> units,
                      std::function<ConsumerPowers(int c, DayType)> need) {
        system.units = std::move(units);
        SupplyResults results;
        for (DayType dayType : dayTypes) {
            // A day type without a share of the week is not calculated, so its class results stay
            // empty and must not be read as a covered need.
            if (year.dayTypeShare(dayType) == 0) continue;
            // Built once per day type, outside the class loop: a new HeatSupply clears what that
            // day type had in the results, so one built for each class would keep the last class
            // alone.
            HeatSupply supply(system, site, dayType, results);
            for (int c : {cold, mild, warm}) supply.AddEnergy(c, need(c, dayType));
        }
        // Summing comes last, when the classes of all day types are in place, since it reads them
        // to form the year.
        SumEnergy(results, system, year);
        return results;
    }

    static auto steady(const ConsumerPowers& need) {
        // Captures the need by value, because the function is called after steady() has returned
        // and its argument is gone.
        return [need](int, DayType) { return need; };
    }

    static ConsumerPowers seasonal(int c, DayType dayType) {
        const float heat =
            c == warm ? 0 : (20 - classTemperature(c)) * (dayType == DayType::Workday ? 1 : 0.6f);
        // On a working day at -10 °C heat is 20 + 10 = 30, which gives 30, 15 and 4 by day and 24,
        // 0 and 0.5 by night. Day and night differ on purpose, so that heat moved between them
        // shows.
        return {heat, heat / 2, 4, heat * 0.8f, 0, 0.5f};
    }

    // Checks that need equals what the units produce plus what is left uncovered, in each class
    // and day type. It takes the need from seasonal(), so it fits runs made with that need alone,
    // with both day types in use.
    void expectBalanced(const SupplyResults& results) const {
        for (DayType dayType : dayTypes) {
            for (int c : {cold, mild, warm}) {
                ConsumerPowers rest = seasonal(c, dayType);
                addScaled(rest, results.uncovered(dayType)(c), -1);
                for (const UnitResults& unit : results.units)
                    addScaled(rest, unit.classes(dayType)(c).produced, -1);
                for (HeatConsumer consumer : heatConsumers) {
                    // The mean over 24 hours has to balance even where a store is at work. Hot
                    // water at 4 over 10 day hours and 0.5 over 14 night hours is 47 / 24, about
                    // 1.96; a tank may deliver that evenly, which leaves a rest in each part but
                    // none in the mean.
                    EXPECT_NEAR(wholeDayMean(rest(Day, consumer), rest(Night, consumer)), 0, 1e-4);
                    if (mayBeEvenedOut(consumer)) continue;
                    EXPECT_NEAR(rest(Day, consumer), 0, 1e-4);
                    EXPECT_NEAR(rest(Night, consumer), 0, 1e-4);
                }
            }
        }
        for (std::size_t i = 0; i < system.units.size(); ++i)
            expectSoundYear(system.units[i], results.units[i]);
    }

    /// Only a heat pump's tank or a collector's store may move a consumer's heat between day and night.
    /// Elsewhere each day part balances by itself.
    bool mayBeEvenedOut(HeatConsumer consumer) const {
        return std::ranges::any_of(system.units, [consumer](const PrimärEnergiUnits& unit) {
            if (unit.isSolarCollector()) return consumer == HotWater && unit.solar.storesItsYield();
            // A heat pump that evens out radiators or ventilation frees all consumers from the
            // check by day part, while one that evens out hot water alone frees just the hot
            // water.
            return unit.Heater_TypeNr == UnitKind::HeatPump &&
                   (unit.DayAcc(Radiators) || unit.DayAcc(Ventilation) || unit.DayAcc(consumer));
        });
    }

    static void expectSoundYear(const PrimärEnergiUnits& unit, const UnitResults& results) {
        for (EnergyStep step : EnergySteps{}) {
            float sum = 0;
            for (const EnergyTable& month : results.EnergyMonth) sum += month(WholeDay, All, step);
            // The tolerance is relative, so a step with nothing in the year must also have months
            // that add up to exactly zero.
            EXPECT_NEAR(sum, results.yearly(step), results.yearly(step) * 1e-5);
        }
        // CO2 is counted per kWh bought, and a heat pump keeps the factor of its own electricity.
        const float emission = results.yearly(Bought) * unit.Energy * unit.FuelCO2;
        EXPECT_NEAR(results.yearly(CO2), emission, emission * 1e-5);
        const float produced = results.yearly(Produced);
        // The heat that the purchase would give at the unit's efficiency: amount × kWh per amount
        // × efficiency. Boilers and district heating must produce just that, while a heat pump
        // produces more.
        const float useful = results.yearly(Bought) * unit.Efficiency * unit.Energy;
        if (unit.Heater_TypeNr == UnitKind::Solar) {
            EXPECT_EQ(results.yearly(Bought), 0);
        } else if (unit.Heater_TypeNr != UnitKind::HeatPump) {
            EXPECT_NEAR(useful, produced, produced * 1e-5);
        } else if (produced > 0) {
            // A pump that has produced nothing is left out, since the division would be by zero.
            // The limits are wide, as the factor varies with pump type and temperature; they catch
            // a missing or doubled factor.
            EXPECT_THAT(produced / useful, testing::AllOf(testing::Gt(1.5), testing::Lt(6)));
            EXPECT_LE(results.MaxPower_Tot(WholeDay, All), unit.compressorPower() * 1.0001f);
        }
    }

    Primärenergi system;
    // Can be made from statistics here because the base class, whose constructor fills the hours,
    // is complete before this member is set up.
    SupplyYear year{statistics, statistics.Kv_ClassHours};
};

}  // namespace

TEST_F(SupplyYearTest, OilIsBoughtByTheCubicMetreAndGroupedInKilowattHours) {
    PrimärEnergiUnits oil = unit(oilBoiler);
    oil.Price.Value = 10'000;
    oil.FuelCO2 = 0.25f;
    // A steady 100 000 / 8760, about 11.4 kW, adds up to 100 000 kWh. At an efficiency of 0.85
    // that takes 117 647 kWh of oil. The unit's own purchase is counted in m³ and priced by it,
    // while the combined groups, the CO2 and the peak power count in kWh or kW.
    const SupplyResults results = run({oil}, steady(allDay(100'000 / 8760.0f, 0, 0)));
    const UnitResults& boiler = results.units[0];
    EXPECT_NEAR(boiler.yearly(Bought), 11.81, 0.005);
    EXPECT_NEAR(boiler.cost(), 118'120, 5);
    EXPECT_NEAR(boiler.yearly(CO2), 117'647 * 0.25, 1);
    EXPECT_NEAR(results.Combined.all(WholeDay, All, Bought), 117'647, 1);
    EXPECT_NEAR(results.MaxPower_Tot(WholeDay, Radiators), 117'647 / 8760.0, 1e-3);
    EXPECT_TRUE(results.OkCalc);
}

// A calculation type that the program does not know, as a file may hold one, gives no heat and buys nothing:
// the 100 000 kWh of radiator heat that an oil boiler of such a type would have taken all go to the electric
// boiler behind it, where an oil boiler of its own type buys 11.81 m³ for them and leaves the electric one
// idle.
TEST_F(SupplyYearTest, AnUnknownCalculationTypeLeavesItsNeedToTheNextUnit) {
    const ConsumerPowers need = allDay(100'000 / 8760.0f, 0, 0);
    for (int type : {-1, 4, 7, 14}) {
        SCOPED_TRACE(type);
        PrimärEnergiUnits oil = unit(oilBoiler);
        oil.Heater_TypeNr = static_cast<UnitKind>(type);
        const SupplyResults results = run({oil, unit(electricBoiler)}, steady(need));
        EXPECT_EQ(results.units[0].yearly(Produced), 0);
        EXPECT_EQ(results.units[0].yearly(Bought), 0);
        EXPECT_EQ(results.units[0].yearly(CO2), 0);
        EXPECT_NEAR(results.units[1].yearly(Produced), 100'000, 1);
        EXPECT_NEAR(results.units[1].yearly(Bought), 100'000 / 0.98, 1);  // at its efficiency of 0.98
        EXPECT_TRUE(results.OkCalc);
    }
    // The same pair with the oil boiler's own type shows that the need went to the second unit
    // because of the type, and not because of the order or the size of the units.
    const SupplyResults known = run({unit(oilBoiler), unit(electricBoiler)}, steady(need));
    EXPECT_NEAR(known.units[0].yearly(Bought), 11.81, 0.005);
    EXPECT_EQ(known.units[1].yearly(Produced), 0);
}

TEST_F(SupplyYearTest, EveryHeaterTypeBalances) {
    year.dayTypeShare = {5 / 7.0f, 2 / 7.0f};
    for (int heater = -1; heater <= 14; ++heater) {
        SCOPED_TRACE(heater);
        const SupplyResults results = run({unit(heater)}, seasonal);
        expectBalanced(results);
        // Number -1 and solar cells give no heat. Their balance still holds, because the whole
        // need is then booked as uncovered.
        EXPECT_EQ(results.units[0].yearly(Produced) > 0, heater != -1 && heater != solarCellHeater);
    }
}

TEST_F(SupplyYearTest, MixedSystemsBalance) {
    year.dayTypeShare = {6 / 7.0f, 1 / 7.0f};
    // The fixed seed repeats the sequence from run to run, so the round number in a failure leads
    // back to the same system.
    std::mt19937 random(5);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        std::vector<PrimärEnergiUnits> units;
        for (int i = 0; i < 4; ++i) {
            // The power limit runs from 0 to 11, so units that can give nothing are among those
            // tried.
            PrimärEnergiUnits& added = units.emplace_back(limited(random() % 15, random() % 12));
            added.Connect = std::array{WorkMode::Separately, WorkMode::RadiatorsWithVentilation,
                                       WorkMode::AllTogether}[random() % 3];
            // Clears the standard priorities first, so that each consumer ends up with the one
            // drawn below and no other.
            added.Prior = {};
            for (HeatConsumer consumer : heatConsumers) {
                // Evaluated from the left: a remainder of 0 to 4 halved to a whole number gives 0,
                // 0, 1, 1 or 2. The priority is thus 1 or 2 in two cases of five each, and 3 in
                // one.
                added.Prior(1 + random() % 5 / 2, consumer) = true;
                added.DayAcc(consumer) = random() % 2;
            }
        }
        // Every second round ends with an electric boiler without a limit, which takes what the
        // others leave. Full cover is required there alone; in the other rounds a shortfall is
        // allowed, but it has to be booked.
        const bool backedUp = round % 2;
        if (backedUp) units.push_back(unit(electricBoiler));
        const SupplyResults results = run(units, seasonal);
        expectBalanced(results);
        EXPECT_TRUE(results.OkCalc || !backedUp);
    }
}

TEST_F(SupplyYearTest, NoUnitInUseIsAShortfall) {
    PrimärEnergiUnits off = unit(districtHeating);
    off.Use = false;
    for (const auto& units :
         {std::vector{off}, std::vector{unit(solarCellHeater)}, std::vector<PrimärEnergiUnits>{}}) {
        // No heat can be given in any of the three systems, so 1 kW of hot water for 8760 hours is
        // left uncovered in full.
        const SupplyResults results = run(units, steady(allDay(0, 0, 1)));
        EXPECT_FALSE(results.OkCalc);
        EXPECT_NEAR(results.uncoveredEnergy(HotWater), 8760, 0.1);
    }
}

// A unit of 3 kW covers 1 kW but not 5. Whichever day type falls short, the year's heat is not covered, and
// that stands whether the short one was calculated first or last.
TEST_F(SupplyYearTest, AShortfallOfEitherDayTypeIsTheYearsShortfall) {
    year.dayTypeShare = {5 / 7.0f, 2 / 7.0f};
    for (DayType short_ : dayTypes) {
        // The day type that falls short needs 5 kW of the unit's 3 and lacks 2, while the other
        // needs 1 kW and is covered.
        const auto need = [short_](int, DayType dayType) { return allDay(dayType == short_ ? 5 : 1, 0, 0); };
        const SupplyResults results = run({limited(districtHeating, 3)}, need);
        EXPECT_FALSE(results.OkCalc) << static_cast<int>(short_);
        EXPECT_GT(results.uncoveredEnergy(Radiators), 0) << static_cast<int>(short_);
    }
    EXPECT_TRUE(run({limited(districtHeating, 3)}, steady(allDay(1, 0, 0))).OkCalc);
}

TEST_F(SupplyYearTest, GroupsCountEachUnitOnce) {
    PrimärEnergiUnits first = limited(electricBoiler, 3), second = limited(electricBoiler, 5);
    // With an efficiency of 1 purchase and production are the same number, which makes the sums
    // below easy to follow.
    first.Efficiency = second.Efficiency = 1;
    // The electric boilers come first and run at their full 3 and 5 kW all year. The collector and
    // the last unit share the remaining 2 kW.
    const SupplyResults results =
        run({first, second, unit(solarCollectorHeater), unit(0)}, steady(allDay(10, 0, 0)));
    const CombinedEnergy& combined = results.Combined;
    const float sun = combined.solarCollectors(WholeDay, All, Produced);
    EXPECT_GT(sun, 0);
    EXPECT_NEAR(combined.all(WholeDay, All, Produced), 87'600, 1);
    // The collector's heat is produced but not bought, so the purchases fall short of the 87 600
    // kWh by what the sun gives.
    EXPECT_NEAR(combined.all(WholeDay, All, Bought), 87'600 - sun, 1);
    EXPECT_NEAR(combined.electricity(Day, Radiators, Bought), 8 * 3650, 1);
    // Both boilers have the same heater number and so share one group, which must equal the
    // electricity group. A unit counted twice would make them differ or exceed 8 kW × 3650 day
    // hours.
    EXPECT_EQ(combined.byHeater.at(electricBoiler), combined.electricity);
    EXPECT_FLOAT_EQ(results.MaxPower_Electric(WholeDay), 3 + 5);

    SupplyResults zones;
    zones.addWeighted(results, 0.25f);
    zones.addWeighted(results, 0.25f);
    // Two additions at a quarter make half of the first boiler's 3 × 8760 kWh, or 13 140. Starting
    // from empty results, the first addition must also create the units.
    EXPECT_NEAR(zones.units.at(0).yearly(Produced), 3 * 8760 / 2, 1);
}

TEST_F(SupplyYearTest, WeekAndOperatingTimesWeighTheYear) {
    year.dayTypeShare = {6 / 7.0f, 1 / 7.0f};
    const auto workdaysOnly = [](int, DayType dayType) {
        return allDay(dayType == DayType::Workday ? 7 : 0, 0, 0);
    };
    SupplyResults results = run({unit(districtHeating)}, workdaysOnly);
    // 7 kW on six days of seven is 6 kW as a mean over the week, and 6 × 8760 kWh over the year.
    EXPECT_NEAR(results.units[0].yearly(Produced), 6 * 8760, 1);
    EXPECT_FLOAT_EQ(results.weekMean(0, cold).produced(Day, Radiators), 6);

    WholeDayClassTable runHours = statistics.Kv_ClassHours;
    // July is one of the four warm months, so closing it takes a quarter of the warm hours. Hours
    // and month shares have to be changed together, or July's energy would be spread over the
    // months still open.
    for (DayPart part : dayPartsAndWhole) runHours(part, warm) *= 0.75f;
    SupplyYear closedInJuly{statistics, runHours, year.dayTypeShare};
    closedInJuly.operatingShare(7) = 0;
    // Sums the results already there with the new year. The yearly figures are replaced and not
    // added to, and the open months keep 6 kW × 730 hours = 4380 kWh.
    SumEnergy(results, system, closedInJuly);
    for (int month : months)
        EXPECT_NEAR(results.units[0].EnergyMonth(month)(WholeDay, All, Produced), month == 7 ? 0 : 6 * 730,
                    0.1);
}

// Working days need 7 kW in the cold class (January to April), weekends 7 kW in the warm one (May to
// August): 20 440 kWh over the week. Where months are partly closed, each day type's classes spread over the
// months by their hours alone, so the eight months get 2555 kWh each; by the shares of the week January would
// get 3650 and May 1460.
TEST_F(SupplyYearTest, PartlyClosedMonthsSpreadEachDayTypeByItsHours) {
    year.dayTypeShare = {5 / 7.0f, 2 / 7.0f};
    year.closesPartOfYear = true;
    // December has no need in either day type, so closing it takes away no energy. The total stays
    // 5 × 2920 + 2 × 2920 = 20 440 kWh, and the check concerns the spread alone.
    year.operatingShare(12) = 0;
    const auto need = [](int c, DayType dayType) {
        return allDay((dayType == DayType::Workday ? c == cold : c == warm) ? 7 : 0, 0, 0);
    };
    const SupplyResults results = run({unit(districtHeating)}, need);
    EXPECT_NEAR(results.units[0].yearly(Produced), 20'440, 0.5);
    for (int month : months)
        EXPECT_NEAR(results.units[0].EnergyMonth(month)(WholeDay, All, Produced), month <= 8 ? 2555 : 0, 0.5)
            << month;
}

TEST_F(SupplyYearTest, TariffChargesTheWeeksPeakAndEachSeason) {
    PrimärEnergiUnits heat = unit(districtHeating);
    heat.Efficiency = 1;
    heat.Price.TaxeSystem = true;
    year.dayTypeShare = {0.75f, 0.25f};
    const auto coldWeekends = [](int c, DayType dayType) {
        return c == cold && dayType == DayType::Weekend ? ConsumerPowers{100, 0, 0, 40, 0, 0}
                                                        : ConsumerPowers{};
    };
    // 100 over 10 day hours and 40 over 14 night hours is a mean of 65 kW. It holds for the 2920
    // cold hours in the quarter of the week that is weekend, which makes 47 450 kWh.
    const float energy = 65 * 2920 * 0.25f;  // half of it in winter, half in spring
    // A fixed 9060, then 960 for each kW of the peak, then the mean of the two seasons' energy
    // prices. The peak is the weekend's full 65 kW; the share of the week lowers the energy but
    // not the power.
    EXPECT_NEAR(run({heat}, coldWeekends).units[0].cost(), 9060 + 960 * 65 + energy * (0.734 + 0.394) / 2,
                0.1);
    heat.Price.Taxa.EffektberäkningsTyp = ChargedPower::HighestDayPart;
    // Charged by the highest day part, the peak is the 100 kW of the day instead of the 65 kW of
    // the whole day.
    EXPECT_FLOAT_EQ(run({heat}, coldWeekends).units[0].tariff->MaxEffekt_Resultat, 100);
    EXPECT_EQ(run({heat}, steady({})).units[0].cost(), 9060);

    // Without hours by month the energy cannot be divided between seasons. The cost then has to
    // match a direct calculation from the peak of 100 kW and the year's energy.
    statistics.Kv_ClassMonthHours = {};
    EXPECT_NEAR(run({heat}, coldWeekends).units[0].cost(Radiators), ManCalc(heat.Price.Taxa, 100, energy),
                0.1)
        << "a climate without months still has an energy charge";
}

TEST_F(SupplyYearTest, TariffBillsWhatAUnitInUseBuys) {
    PrimärEnergiUnits heat = unit(districtHeating), off = heat;
    heat.Efficiency = 1;
    heat.Price.TaxeSystem = off.Price.TaxeSystem = true;
    off.Use = false;
    SupplyResults results = run({off, heat}, steady(allDay(10, 0, 0)));
    // The unit that is off has a tariff in its settings but gets no bill, not even the fixed
    // charge, although it stands first in the system.
    EXPECT_FALSE(results.units[0].tariff);
    EXPECT_EQ(results.units[0].cost(), 0);

    WholeDayClassTable runHours = statistics.Kv_ClassHours;
    for (float& hours : runHours) hours /= 2;
    SumEnergy(results, system, SupplyYear{statistics, runHours, year.dayTypeShare});
    // With half the hours the bill must follow to 10 kW × 4380 hours = 43 800 kWh. One kept from
    // the first summing would still show 87 600.
    EXPECT_NEAR(results.units[1].tariff->EnergiYear_Resultat, 10 * 8760 / 2, 0.1);
}

TEST_F(SupplyYearTest, StoredSunReplacesNoMoreThanWasCollected) {
    PrimärEnergiUnits collector = unit(solarCollectorHeater);
    collector.solar = {};
    collector.solar.SolarOptimation = 1;
    collector.solar.SolarInClin = 0;  // 1 m² gives 144 W in every class
    // The warm class needs 0.1 kW of hot water and the collector gives 0.144, so 0.044 kW over
    // 2920 hours, about 128 kWh, has to be stored and used in the other classes.
    const auto need = [](int c, DayType) { return allDay(2, 0, c == warm ? 0.1f : 1); };
    const SupplyResults results = run({collector, unit(oilBoiler)}, need);
    EXPECT_NEAR(results.units[0].yearly(Produced), 0.144 * 8760, 0.1);
    // Collector and boiler together must cover the need of (1 + 1 + 0.1) × 2920 hours and no more:
    // stored heat takes the place of the boiler's and does not add to it.
    EXPECT_NEAR(results.Combined.all(WholeDay, HotWater, Produced), 2.1 * 2920, 0.1);
    // The store serves hot water alone: the radiators' need is the boiler's, not the collector's.
    EXPECT_EQ(results.units[0].Energy(WholeDay, Radiators, Need), 0);
    EXPECT_EQ(results.units[0].EnergyMonth(1)(WholeDay, Radiators, Need), 0);
    EXPECT_NEAR(results.units[1].Energy(WholeDay, Radiators, Need), 2 * 8760, 0.5);
    expectSoundYear(system.units[1], results.units[1]);
}

TEST_F(SupplyYearTest, SolarCellsAreSummedOverTheWeek) {
    system.units = {unit(solarCellHeater)};
    year.dayTypeShare = {0.75f, 0.25f};
    SupplyResults results;
    // Writes directly to the class results, without a run. The next HeatSupply for the same day
    // type must wipe these 999, or they would dominate the sum.
    HeatSupply(system, site, DayType::Workday, results).unitResult(0, cold).SolCellEnergy = {999, 999};
    HeatSupply(system, site, DayType::Workday, results).unitResult(0, warm).SolCellEnergy = {80, 20};
    HeatSupply(system, site, DayType::Weekend, results).unitResult(0, warm).SolCellEnergy = {40, 20};
    SumEnergy(results, system, year);
    // Day and night are energies and are added as they stand: 0.75 × (80 + 20) + 0.25 × (40 + 20)
    // = 75 + 15 = 90.
    EXPECT_FLOAT_EQ(results.units[0].SolarCellEnergy(WholeDay), 90)
        << "a day type calculated again starts afresh";
    // June belongs to the warm class, and the day alone gives 0.75 × 80 + 0.25 × 40 = 70.
    EXPECT_FLOAT_EQ(SolCellMonthEnergy(results, system, 0, year, Day, 6), 70);
}
