/*
 * Checks the solar cell electricity of an office hour by hour against the yearly results of the
 * run it belongs to. calculate() turns a project and a climate into a run that keeps sums alone;
 * the hours are then worked out again from the run's inputs, the climate and the run itself, and
 * compared with the demand, the day part totals, the rule check and the total electricity. The
 * fixture's tests read one run, calculated on first use and shared, so a test that needs other
 * settings copies the inputs before changing them. Further tests read consumer loads directly from
 * changed projects, write the summary file and copy hours between tables.
 */
#include <gtest/gtest.h>

#include "climate/hourly_year.h"
#include "engine/calculate.h"
#include "engine/supply/solar_cell_summary.h"
#include "engine/supply/solar_cells.h"
#include "engine/supply/solar_cells_demand.h"
#include "platform/text_files.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "results/run.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"
#include "support/common/sandbox.h"

namespace {

using namespace SolarConsumer;

/// An office in Göteborg with an electric boiler for its heat and, where asked, 120 m² of solar cells: enough
/// to sell what sunny hours make beyond its use.
Project officeWithCells(bool cells, bool weekendSplit = false) {
    // Read once and shared by later calls. The project gets copies of its units, so a test may
    // change a unit without disturbing the next test.
    static const PrimEnergyData catalogue = shippedEnergyCatalogue();
    Project project = ventilatedOffice(SystemType::VariableAirVolume, weekendSplit);
    // Replaces the office's own heaters. The boiler lies at index 0 and the cells, when added, at
    // index 1. Consumer columns count units from one, so the boiler's are RadiatorsOf + 1,
    // VentilationOf + 1 and HotWaterOf + 1, and the cells would have + 2.
    project.HeatingSystem.units = {standardUnit(catalogue, 2)};
    if (cells) {
        PrimärEnergiUnits field = standardUnit(catalogue, solarCellHeater);
        field.solar.SolarArea = 120;
        field.solar.SolarDirection = 0;
        field.solar.SolarInClin = 30;
        field.solar.SolarEfficiencyDirect = field.solar.SolarEfficiencyDiffuse = 0.18f;
        project.HeatingSystem.units.push_back(field);
    }
    return project;
}

const ClimateClass& göteborg() { return shippedClimate("Göteborg"); }

/// The year with its hours, as the detail window works it out: a run keeps only the sums.
std::shared_ptr<const SolarCellYear> hoursOf(const ::Run& run) {
    // The climate has to be the one the run was calculated with, or the hours would not match its
    // sums. Callers keep the returned pointer in a variable, because the references they take into
    // the year live no longer than their owner.
    return solarCellYear(*run.inputs, göteborg(), run);
}

TEST(SolarCellYear, ARunWithoutCellsDoesNotWalkTheHours) {
    const ::Run run = calculate(officeWithCells(false), göteborg(), {});
    // The hours are held by a pointer that stays empty when no cells were calculated. The rule
    // check exists all the same and reads zero, so its figure can be read without asking for the
    // cells first.
    EXPECT_FALSE(run.solarCells);
    EXPECT_EQ(run.ruleCheck->Solceller_ÄrVärde, 0);
}

TEST(SolarCellYear, AFieldSwitchedOffMakesNothing) {
    // The run passes a switched-off unit over; its hours would hand out electricity the building never gets.
    Project project = officeWithCells(true);
    project.HeatingSystem.units[1].Use = false;
    // Switching the unit off must leave its kind as it was. Otherwise the empty result below could
    // come from a unit that no longer counts as solar cells, and would say nothing about Use.
    ASSERT_TRUE(project.HeatingSystem.units[1].isSolarCells());
    const ::Run run = calculate(project, göteborg(), {});
    EXPECT_FALSE(run.solarCells);
    EXPECT_EQ(run.ruleCheck->Solceller_ÄrVärde, 0);
}

// Calculated at the first call and then handed out by reference, which spares each test of the
// fixture a calculation of its own. It is const because a change made by one test would reach the
// others.
const ::Run& officeRun() {
    static const ::Run run = calculate(officeWithCells(true), göteborg(), {});
    return run;
}

TEST(SolarCellYear, EveryClosingOfARunFollowsTheCells) {
    for (RunMode mode : {RunMode::Reduced, RunMode::Automatic}) {
        const ::Run run = calculate(officeWithCells(true), göteborg(), {.mode = mode});
        ASSERT_TRUE(run.solarCells) << static_cast<int>(mode);
        // What the field makes depends on sun, area and efficiency, not on how the run is closed,
        // so the modes must agree to the last bit with the default run and no tolerance is given.
        EXPECT_EQ(run.solarCells->produced(), officeRun().solarCells->produced());
    }
}

class OfficeWithCells : public testing::Test {
protected:
    // googletest builds a new fixture object for each test, but they all point at the same run.
    const ::Run* run = &officeRun();
};

// Balances every hour of the year: what the consumers get plus what is exported equals what the
// field makes, and no consumer gets more than it asks for. With 10 Wh/m² made and 6 asked for, 6
// would be delivered and 4 exported.
TEST_F(OfficeWithCells, EveryHourHandsOutWhatTheFieldMakes) {
    ASSERT_TRUE(run->solarCells);
    const auto hours = hoursOf(*run);
    const SolarCellYear& year = *hours;
    ASSERT_EQ(year.units.size(), 1u);
    const SolarCellUnitYear& field = year.units[0];
    EXPECT_EQ(field.position, 2);
    // COLLECTED_Pos counts for the whole field, while demand and delivery are per square metre of
    // floor. Dividing by the floor area brings them to one scale.
    const float area = run->inputs->building.Bv_Totalyta;
    int sunnyHours = 0;
    for (int month : months)
        for (int day = 1; day <= SolarCalendar::NrOfDays(month, 2017); ++day)
            for (int h : hoursOfDay) {
                const float made = field.COLLECTED_Pos(month, day, h) / area;
                float delivered = 0;
                // The range holds the consumers proper. Export and AllCollected lie outside it and
                // are read by themselves below; within it they would be counted twice and break
                // the balance.
                for (int c = PropertyLighting; c <= HotWaterOf + 25; ++c) {
                    const float got = field.delivered.hours(month, day, h, c);
                    EXPECT_LE(got, year.demand.hours(month, day, h, c) + 1e-5f);
                    delivered += got;
                }
                const float exported = field.delivered.hours(month, day, h, Export);
                // The tolerance has a fixed part for dark hours, where nothing is made and a
                // relative one would be zero, and a part that grows with production. ASSERT stops
                // at the first bad hour instead of reporting thousands.
                ASSERT_NEAR(delivered + exported, made, 1e-4f * (1 + made))
                    << month << "-" << day << " " << h;
                EXPECT_NEAR(field.delivered.hours(month, day, h, AllCollected), made, 1e-4f * (1 + made));
                if (made > 0) ++sunnyHours;
            }
    // A field that made nothing would pass the balance above with zeros on both sides, so the year
    // must also hold a fair number of hours with sun.
    EXPECT_GT(sunnyHours, 1500);
    // The building takes some and sells the rest.
    EXPECT_GT(year.yearly(OwnUse), 0);
    EXPECT_GT(year.yearly(Export), 0);
}

TEST_F(OfficeWithCells, TheDemandRowAddsUpAndTheElectricBoilerAsks) {
    const auto hours = hoursOf(*run);
    const SolarCellYear& year = *hours;
    // A winter and a summer month, each with a night hour and a noon hour, so that heating,
    // cooling, lighting and their absence all get into the sums.
    for (int month : {1, 7})
        for (int h : {3, 12}) {
            float sum = 0;
            for (int c = 1; c <= HotWaterOf + 25; ++c) sum += year.demand.hours(month, 10, h, c);
            EXPECT_NEAR(year.demand.hours(month, 10, h, Total), sum, 1e-4f);
        }
    EXPECT_GT(year.demand.MonthSum(1, RadiatorsOf + 1), 0);  // the boiler heats in January
    EXPECT_EQ(year.demand.YearSum(RadiatorsOf + 2), 0);      // the cells are no heater
    EXPECT_GT(year.demand.YearSum(PropertyLighting) + year.demand.YearSum(TenantLighting), 0);
    // The day's temperatures come from the hourly year, in tenths of a degree.
    const float expected = [&] {
        // The 24 hours are in tenths of a degree, so the mean in whole degrees is the sum over 24
        // × 10. A day at a steady 5 °C adds up to 24 × 50 = 1200, and 1200 / 240 = 5.
        float sum = 0;
        for (int h : hoursOfDay) sum += static_cast<float>(göteborg().SVEBYFIL->Temp(1, 10, h));
        return sum / 240;
    }();
    EXPECT_NEAR(year.Temp(DayPart::WholeDay, 1, 10), expected, 1e-4);
}

TEST_F(OfficeWithCells, TheHoursAskWhatTheRunGivesEachConsumer) {
    // The hours run at the hourly year's own temperatures, the classes at those the building damps, so the
    // hours would ask the cooling machines for 10 970 Wh/m² where the run's machines use 6 186.
    const auto hours = hoursOf(*run);
    const SolarCellYear& year = *hours;
    const ResultatClass& result = run->RunResult;
    // Adds one consumer's demand over the hours of the year that fall in the given day part. The
    // sum is a double, since adding thousands of small floats in single precision could eat into
    // the tolerance of 0.5 Wh/m².
    const auto asked = [&](int consumer, DayPart part) {
        double sum = 0;
        for (int month : months)
            for (int day = 1; day <= SolarCalendar::NrOfDays(month, 2017); ++day)
                for (int h : hoursOfDay)
                    if (SolarCalendar::HourDayPart(h) == part)
                        sum += year.demand.hours(month, day, h, consumer);
        return sum;
    };
    const float area = run->inputs->building.Bv_Totalyta;
    const UnitResults& boiler = run->supply.units[0];
    for (DayPart part : dayParts) {
        // The two kinds of cooling machine are compared as a sum, so a shift of electricity
        // between air and water cooling would pass here.
        EXPECT_NEAR(asked(AirCooling, part) + asked(WaterCooling, part),
                    result[Term::CoolMachEl].Ene(part) + result[Term::CoolMachWaterEl].Ene(part), 0.5);
        EXPECT_NEAR(asked(Fans, part), result[Term::FanPart].Ene(part), 0.5);
        // The supply counts kWh for the whole building and the hours count Wh per square metre: 5
        // 000 kWh bought for 2 000 m² is 5 000 × 1000 / 2 000 = 2 500 Wh/m².
        EXPECT_NEAR(asked(RadiatorsOf + 1, part),
                    boiler.Energy(part, HeatConsumer::Radiators, EnergyStep::Bought) * 1000 / area, 0.5);
        EXPECT_NEAR(asked(HotWaterOf + 1, part),
                    boiler.Energy(part, HeatConsumer::HotWater, EnergyStep::Bought) * 1000 / area, 0.5);
    }
    // Without this, a building that needs no cooling would pass the comparison above with zero
    // against zero.
    EXPECT_GT(result[Term::CoolMachEl].Ene(DayPart::Day) + result[Term::CoolMachWaterEl].Ene(DayPart::Day),
              0);
    // Every hour's total is still the sum of its consumers.
    for (int month : {1, 7})
        for (int h : {3, 12}) {
            float sum = 0;
            for (int c = 1; c <= HotWaterOf + 25; ++c) sum += year.demand.hours(month, 10, h, c);
            EXPECT_NEAR(year.demand.hours(month, 10, h, Total), sum, 1e-3f);
        }
}

TEST(SolarCellYear, AnElectricBoilerAsksForTheKilowattHoursItBuysWhateverItsUnitOfQuantity) {
    // Counted in MWh of 1 000 kWh, the boiler buys a thousandth of the amount and the same electricity.
    const auto asked = [](const QString& sort, float kwhPerAmount) {
        Project project = officeWithCells(true);
        project.HeatingSystem.units[0].sort = sort;
        // Name and energy content have to change together. For 50 000 kWh the boiler buys 50 000
        // at 1 kWh each or 50 at 1 000 kWh each, and the hours must multiply the amount by Energy
        // to ask for the same electricity.
        project.HeatingSystem.units[0].Energy = kwhPerAmount;
        const ::Run run = calculate(project, göteborg());
        return run.solarCells->demand.YearSum(RadiatorsOf + 1);
    };
    const float inKilowattHours = asked("kWh", 1);
    // The tolerance below is a share of this figure, so a zero here would let two empty years
    // agree.
    EXPECT_GT(inKilowattHours, 0);
    EXPECT_NEAR(asked("MWh", 1000), inKilowattHours, inKilowattHours * 1e-5);
}

TEST_F(OfficeWithCells, TheRuleCheckCountsWhatTheHoursGave) {
    const auto hours = hoursOf(*run);
    const SolarCellYear& year = *hours;
    const RuleCheck& check = *run->ruleCheck;
    EXPECT_NEAR(check.Solceller_ÄrVärde, year.produced(), 1e-4);
    EXPECT_NEAR(check.Fastighetsel_Solceller_ÄrVärde_Bel, year.yearly(PropertyLighting), 1e-5);
    EXPECT_NEAR(check.Brukarel_Solceller_ÄrVärde_Aux, year.yearly(TenantEquipment), 1e-5);
    // Heat from the cells reaches the building through the electric boiler, unit 1, and is spread
    // over its columns for radiators, ventilation and hot water. The rule check holds them as one
    // figure, so they are added first.
    EXPECT_NEAR(check.Värme_FrånSolceller_ÄrVärde,
                year.yearly(RadiatorsOf + 1) + year.yearly(VentilationOf + 1) + year.yearly(HotWaterOf + 1),
                1e-5);
    EXPECT_NEAR(check.Solceller_Export_ÄrVärde, year.yearly(Export), 1e-3);
}

/// The hours of `field` summed by day part, Wh/m².
PerDayPart<double> sumByDayPart(const SolarCellUnitYear& field, int consumer) {
    PerDayPart<double> sum;
    for (int month : months)
        for (int day = 1; day <= SolarCalendar::NrOfDays(month, 2017); ++day)
            for (int h : hoursOfDay)
                sum(SolarCalendar::HourDayPart(h)) += field.delivered.hours(month, day, h, consumer);
    return sum;
}

/// The electricity users before the cells are taken off, Wh/m².
float grossElectricity(const ResultatClass& set, DayPart part) {
    float sum = 0;
    for (Term term : {Term::LightPart, Term::FanPart, Term::AuxPart, Term::ExtraEl, Term::CoolMachEl,
                      Term::CoolMachWaterEl})
        sum += set[term].Ene(part);
    return sum;
}

// Follows the hours into three places: the year's result term, the unit's own results and the rule
// check. All are compared per day part or for the whole day, so a sum that is right in total but
// split wrongly between day and night is caught.
TEST_F(OfficeWithCells, TheTotalsTakeWhatTheHoursGave) {
    const auto hours = hoursOf(*run);
    const SolarCellUnitYear& field = hours->units.at(0);
    ASSERT_TRUE(run->inputs->HeatingSystem.Solceller_Export());  // the whole production counts
    const PerDayPart<double> made = sumByDayPart(field, AllCollected);
    const PerDayPart<double> used = sumByDayPart(field, OwnUse);
    const ResultatClass& year = run->RunResult;
    const UnitResults& cells = run->supply.units.at(1);
    for (DayPart part : dayParts) {
        EXPECT_NEAR(year[Term::SolCellPart].Ene(part), made(part), 1e-3 * made(part));
        EXPECT_NEAR(cells.SolarCellEnergy(part), made(part), 1e-3 * made(part));
        // This figure covers what the building uses itself, without the export, and is therefore
        // set against OwnUse where the line before is set against AllCollected.
        EXPECT_NEAR(cells.SolarCellEnergysVärme(part), used(part), 1e-3 * used(part));
    }
    const float whole = year[Term::SolCellPart].Ene(DayPart::WholeDay);
    EXPECT_NEAR(whole, made(DayPart::Day) + made(DayPart::Night), 1e-3 * whole);
    EXPECT_NEAR(cells.SolarCellEnergy(DayPart::WholeDay), whole, 1e-3 * whole);
    // The rule check and the results read one figure, and the total electricity loses just that.
    EXPECT_NEAR(run->ruleCheck->Solceller_ÄrVärde, whole / 1000, 1e-3);
    // The whole day is checked along with its parts. With 50 000 Wh/m² used and 20 000 made, the
    // total must read 30 000; export is deducted as well, since the whole production counts.
    for (DayPart part : dayPartsAndWhole)
        EXPECT_NEAR(year[Term::ElTotal].Ene(part),
                    grossElectricity(year, part) - year[Term::SolCellPart].Ene(part), 0.5);
}

TEST(SolarCellYear, WithoutAnHourlyYearTheClassesGiveTheCellsAndDayTypesAddUpToTheWeek) {
    const Project project = officeWithCells(true, true);
    const ::Run hourly = calculate(project, göteborg(), {});
    ClimateClass withoutHours = göteborg();
    // Works on a copy, because göteborg() hands out the climate that the other tests share.
    // Without the hourly year the run has no hours to walk, yet it still works out the cells from
    // its temperature classes.
    withoutHours.SVEBYFIL.reset();
    const ::Run classes = calculate(project, withoutHours, {});
    ASSERT_TRUE(hourly.solarCells);
    ASSERT_FALSE(classes.solarCells);
    for (const ::Run* run : {&hourly, &classes}) {
        const float week = run->RunResult[Term::SolCellPart].Ene(DayPart::WholeDay);
        EXPECT_GT(week, 0);
        float days = 0;
        // Each day type is a full year of such days and counts by its share of the week. With
        // shares of 5/7 and 2/7, day types of 70 and 35 give 50 + 10 = 60 for the week.
        for (DayType dayType : run->calculatedDayTypes())
            days += run->dayTypeShare(dayType) *
                    run->day(dayType).RunResult[Term::SolCellPart].Ene(DayPart::WholeDay);
        EXPECT_NEAR(days, week, 1e-3 * week);
        EXPECT_NEAR(run->ruleCheck->Solceller_ÄrVärde, week / 1000, 1e-3);
    }
    // The hours change what the cells give, not what the building uses.
    EXPECT_NE(hourly.RunResult[Term::SolCellPart].Ene(DayPart::WholeDay),
              classes.RunResult[Term::SolCellPart].Ene(DayPart::WholeDay));
    // Adding the cells back to the total gives the use before the deduction, which must be the
    // same in both runs.
    for (DayPart part : dayPartsAndWhole)
        EXPECT_NEAR(
            hourly.RunResult[Term::ElTotal].Ene(part) + hourly.RunResult[Term::SolCellPart].Ene(part),
            classes.RunResult[Term::ElTotal].Ene(part) + classes.RunResult[Term::SolCellPart].Ene(part), 0.5);
}

TEST_F(OfficeWithCells, MonthlyOperatingTimesSwitchWholeDaysOff) {
    Project project = *run->inputs;
    OperatingPeriods& periods = project.operatingPeriods;
    SetDefaultOperatingPeriods(periods);  // full operation, as the window's reset gives
    // The factors below take effect once this switch is on.
    periods.MonthDistrub_Control.inUse = true;
    // A factor keeps the first part of a month open. Half of January's 31 days is 15.5, so the
    // 15th has light and the 16th, which is not covered in full, has none. February has no factor
    // and is open to its last day.
    periods.MonthDistrub_Factors(OperatingRow::Total, 1) = 0.5f;
    periods.MonthDistrub_Factors(OperatingRow::Lighting, 3) = 0.5f;
    periods.MonthDistrub_Factors(OperatingRow::Total, 3) = 0.5f;
    // Reads the loads from the changed project beside the results of the unchanged run. Nothing is
    // calculated again, so the run itself knows nothing of the factors.
    const InternalUser_Class users(project, *run);
    const auto lighting = [&](int month, int day, int days) {
        return users.GetPowerValue({.month = month, .day = day, .daysInMonth = days, .part = DayPart::Day},
                                   PropertyLighting) +
               users.GetPowerValue({.month = month, .day = day, .daysInMonth = days, .part = DayPart::Day},
                                   TenantLighting);
    };
    EXPECT_GT(lighting(1, 15, 31), 0);
    EXPECT_EQ(lighting(1, 16, 31), 0);
    EXPECT_GT(lighting(2, 28, 28), 0);
    // Shares multiply: 0.25 of 30 days is 7.5.
    EXPECT_GT(lighting(3, 7, 30), 0);
    EXPECT_EQ(lighting(3, 8, 30), 0);
    // A number past the last consumer answers -1, which tells it apart from a known consumer
    // without any load, such as 11 below, which answers 0.
    EXPECT_EQ(users.GetPowerValue({}, 87), -1);
    const RoomLoad& entered = project.loads.roomType(1).load(DayType::Workday, LoadKind::Lighting);
    // Hour 9 reads the day load and hour 18 the night load, both exactly as entered. Season and
    // day type are given directly, and without a month no operating factor comes in.
    EXPECT_EQ(users.GetPowerValueIndex(1, DayType::Workday, Season::Winter, 9),
              entered.Lv_Load(DayPart::Day, Season::Winter));
    EXPECT_EQ(users.GetPowerValueIndex(1, DayType::Workday, Season::Summer, 18),
              entered.Lv_Load(DayPart::Night, Season::Summer));
    EXPECT_EQ(users.GetPowerValue({}, 11), 0);
}

TEST_F(OfficeWithCells, TheExtraElectricityUsersDrawTheirYearEvenlyOverItsHours) {
    // A user of 1 kW per 100 m² all year: 10 W/m² in every hour, day and night, in winter as in summer.
    Project project = *run->inputs;
    ExtraElUser user;
    // Effekt is in kW: 2 000 m² gives 20 kW, and 20 000 W over 2 000 m² is 10 W/m², whatever the
    // size of the office.
    user.Effekt = project.building.Bv_Totalyta / 100;
    user.Drifttid = 8760;
    // Replaces the list, so that users the office already has cannot add to the expected 10 W/m².
    project.Bv_ExtraEl = {user};
    const InternalUser_Class users(project, *run);
    for (DayPart part : dayParts)
        for (int month : {1, 7}) {
            const SolarHour hour{
                .summer = month == 7 ? 1.0f : 0, .month = month, .day = 10, .daysInMonth = 31, .part = part};
            // The power is divided between property and tenant by a share in the project. The test
            // adds the two and so holds for any division.
            EXPECT_NEAR(users.GetPowerValue(hour, PropertyExtra) + users.GetPowerValue(hour, TenantExtra), 10,
                        1e-3)
                << month;
        }
}

TEST(SolarCellYear, AYearOtherThan2016IsToldOnceByTheRun) {
    // The test year 2016 runs on the calendar of 2016, so nothing is told of it.
    for (auto [generation, told] : {std::pair{SvebyGeneration::NormalYear, false},
                                    {SvebyGeneration::TestYear2015, true},
                                    {SvebyGeneration::TestYear2016, false}}) {
        Project project = officeWithCells(true);
        project.site.climate.SVEBY16_Generation = generation;
        const ::Run run = calculate(project, göteborg(), {});
        ASSERT_TRUE(run.solarCells);
        // Counting, rather than asking whether the warning is there, also catches one that is
        // repeated for each day type or month.
        EXPECT_EQ(run.warnings.count("ÅR 2015"), told ? 1 : 0);
        EXPECT_FALSE(run.warnings.contains("ÅR 2016"));
        // The normal year runs on the calendar of 2016 as well, so 2015 appears for its own test
        // year alone.
        EXPECT_EQ(run.solarCells->ThisYear, told ? 2015 : 2016) << static_cast<int>(generation);
    }
}

/// Each field's summary goes into the file over the one before, so that the file holds the last field's
/// alone. Each field serves the whole demand on its own, so a second field alike but for its area, 60 m²
/// beside the first's 120 m², collects half of what the first collects alone.
TEST(SolarCellYear, TheSummaryFileHoldsTheLastFieldWrittenOverTheOneBefore) {
    const auto collectedInFile = [](const Project& project) {
        const ::Run run = calculate(project, göteborg(), {});
        EXPECT_TRUE(run.solarCells);
        // A lambda that returns a value cannot use ASSERT, which returns nothing. The failure is
        // recorded above and an empty list is handed back, which the size checks further down then
        // stop at.
        if (!run.solarCells) return QList<double>();
        const QString path = freshFolder() + "/qh5_collectedsol.txt";
        writeSolarCellSummary(path, *run.solarCells, *run.inputs);
        const QStringList lines = readLines(path);
        QList<double> collected;  // each block's yearly total, on the line after its header and the empty one
        for (qsizetype line = 0; line + 2 < lines.size(); ++line)
            if (lines[line].startsWith("Förbrukare\t"))
                collected << lines[line + 2].section('\t', 1, 1).replace(',', '.').toDouble();
        return collected;
    };
    Project project = officeWithCells(true);
    const QList<double> alone = collectedInFile(project);
    PrimärEnergiUnits second = project.HeatingSystem.units[1];
    second.solar.SolarArea = 60;
    project.HeatingSystem.units.push_back(second);
    const QList<double> both = collectedInFile(project);
    ASSERT_EQ(alone.size(), 1);
    ASSERT_EQ(both.size(), 1);
    EXPECT_GT(alone[0], 0);
    // 60 m² against 120 m² gives 0.5. Had the first field been left in the file the ratio would be
    // 1, and had the two been added it would be 1.5.
    EXPECT_NEAR(both[0] / alone[0], 0.5, 1e-3);
}

TEST(SolarCellYear, ARowCopiedFromTheOneBeforeTakesACommonYearsHours) {
    SolarCellYear year(3, true);
    year.units.resize(1, SolarCellUnitYear(3, true));
    year.demand.hours(3, 5, 10, PropertyLighting) = 1.5f;
    // The table has room for 29 February, so the value can be stored in the source and be seen to
    // be left behind by the copy.
    year.demand.hours(2, 29, 10, PropertyLighting) = 2;
    year.demand.hours(3, 5, 10, Total) = 7;
    // Takes the unit's number counted from one, so 1 fills units[0]. The demand is copied into
    // what the unit delivers, for the days of a common year and for consumers from 1 on, which
    // leaves out Total.
    year.SetED_Hr_ThisUnit(1);
    const SolarHourTable& copied = year.units[0].delivered.hours;
    EXPECT_EQ(copied(3, 5, 10, PropertyLighting), 1.5f);
    EXPECT_EQ(copied(2, 29, 10, PropertyLighting), 0) << "no leap day";
    EXPECT_EQ(copied(3, 5, 10, Total), 0) << "consumers from 1";
    // LocalProd answers 0 for the same hour that now holds 1.5 in the delivered table, so the
    // copied hours do not show through it.
    EXPECT_EQ(year.LocalProd(1, 3, 5, 10, PropertyLighting), 0);
}

TEST(SolarCellYear, WeekendsReadTheirOwnLoadsOnlyWhenTheyAreCalculatedApart) {
    for (bool split : {false, true}) {
        const Project project = officeWithCells(true, split);
        const ::Run run = calculate(project, göteborg(), {});
        const InternalUser_Class users(project, run);
        // Weekday 1 falls on the weekend and 2 is a working day. Property and tenant lighting are
        // added, so the share between them does not matter.
        const auto lighting = [&](int weekday) {
            return users.GetPowerValue({.weekday = weekday, .month = 1, .part = DayPart::Day},
                                       TenantLighting) +
                   users.GetPowerValue({.weekday = weekday, .month = 1, .part = DayPart::Day},
                                       PropertyLighting);
        };
        EXPECT_GT(lighting(2), 0);
        // Calculated apart, the weekend has its own lower lighting. Otherwise both days must read
        // the working day's load, even if the project holds other values for weekends.
        if (split)
            EXPECT_LT(lighting(1), lighting(2));
        else
            EXPECT_FLOAT_EQ(lighting(1), lighting(2));
    }
}

}  // namespace
