/*
 * Exercises the edits that a user makes to heating units: work mode, priority levels, daily tanks,
 * heater type, fuel, and solar electricity shared out among heaters. The tests start from standard
 * units of the shipped catalogue, apply the editing functions and look at the state that they
 * leave, often step after step on the same unit, so the order of the calls is part of the test.
 * The last ones save units and systems to files, damage some of them and check what loading gives
 * back.
 */
#include "project/supply/units/unit_editing.h"

#include <gmock/gmock.h>

#include "core/binary_filing.h"
#include "core/stored_string.h"
#include "platform/error.h"
#include "platform/files.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "project/project.h"
#include "project/supply/units/fluid_power.h"
#include "project/supply/units/priorities.h"
#include "project/supply/units/unit_files.h"
#include "project/supply/units/unit_order.h"
#include "project/supply/units/unit_texts.h"
#include "support/common/sandbox.h"

namespace {

using enum HeatConsumer;

class UnitEditing : public testing::Test {
protected:
    PrimärEnergiUnits unit(int heater) const { return standardUnit(catalogue, heater); }
    // In the order radiators, ventilation, hot water, the same as in DayAcc. 0 means that the unit
    // does not serve the consumer.
    static std::array<int, 3> levels(const PrimärEnergiUnits& unit) {
        return {priorityLevel(unit, Radiators), priorityLevel(unit, Ventilation),
                priorityLevel(unit, HotWater)};
    }
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
};

TEST_F(UnitEditing, LevelsHaveNoGapsAndFollowTheWorkMode) {
    PrimärEnergiUnits pump = unit(1);
    setWorkMode(pump, WorkMode::Separately);
    // The three start on level 1, so level 3 is closed while level 2 is empty. Moving radiators to
    // 2 opens it for ventilation, which gives 2, 3, 1. Taking hot water away empties level 1, and
    // the others move up to 1, 2, 0.
    EXPECT_FALSE(isLevelOpen(pump, Radiators, 3));
    setPriorityLevel(pump, Radiators, 2);
    setPriorityLevel(pump, Ventilation, 3);
    EXPECT_EQ(levels(pump), (std::array{2, 3, 1}));
    setPriorityLevel(pump, HotWater, notServed);
    EXPECT_EQ(levels(pump), (std::array{1, 2, 0}));

    // The steps run on the same unit, each from the state the one before has left. Hot water stays
    // unserved when the pair is formed, and after Off the levels start again at 1 instead of
    // returning to earlier ones.
    const std::pair<WorkMode, std::array<int, 3>> steps[]{{WorkMode::RadiatorsWithVentilation, {1, 1, 0}},
                                                          {WorkMode::AllTogether, {1, 1, 1}},
                                                          {WorkMode::Off, {0, 0, 0}},
                                                          {WorkMode::Separately, {1, 1, 1}}};
    for (const auto& [mode, expected] : steps) {
        setWorkMode(pump, mode);
        EXPECT_EQ(levels(pump), expected) << static_cast<int>(mode);
    }
}

TEST_F(UnitEditing, ThePairsTankIsBothOfTheirsAsTheCalculationCountsIt) {
    PrimärEnergiUnits pump = unit(1);
    setWorkMode(pump, WorkMode::RadiatorsWithVentilation);
    pump.DayAcc = {false, true, false};  // ventilation's own, from a file or an earlier mode
    EXPECT_TRUE(accumulatesDaily(pump, Radiators)) << "the pair has a tank";
    setDailyAccumulation(pump, Radiators, false);
    EXPECT_EQ(pump.DayAcc, (PerConsumer<StoredFlag>{false, false, false})) << "cleared, it is gone for both";
    // Setting the tank through radiators sets ventilation's flag as well, and hot water's stays as
    // it was.
    setDailyAccumulation(pump, Radiators, true);
    EXPECT_EQ(pump.DayAcc, (PerConsumer<StoredFlag>{true, true, false}));
}

TEST_F(UnitEditing, TheLevelFramesOpenOneAfterAnother) {
    PrimärEnergiUnits pump = unit(1);
    // Sets the mode, empties the levels and then fills them in the order listed. A lower level has
    // to come first in the list, since the next one is open only once that is taken.
    const auto only = [&](WorkMode mode, std::initializer_list<std::pair<HeatConsumer, int>> levels) {
        setWorkMode(pump, mode);
        for (HeatConsumer consumer : heatConsumers) setPriorityLevel(pump, consumer, notServed);
        for (const auto& [consumer, level] : levels) setPriorityLevel(pump, consumer, level);
        return priorityFrames(pump);
    };
    using Frames = std::array<bool, 3>;
    // Hot water alone first: its boxes of levels 1 and 2 are locked, and the second level opens.
    PriorityFrames shown = only(WorkMode::Separately, {{HotWater, 1}});
    EXPECT_EQ(shown.frame, (Frames{true, true, true}));
    // The first index is the level and the second the consumer, both from 0, so [0][2] is hot
    // water's box on level 1.
    EXPECT_FALSE(shown.free[0][2] || shown.free[1][2]);
    EXPECT_TRUE(shown.free[1][0] && shown.free[1][1]);
    EXPECT_EQ(shown.split, (std::array{true, false}));
    EXPECT_EQ(shown.noSplit, (Frames{false, true, false}));
    // Radiators on the second level: the third is there for ventilation only.
    shown = only(WorkMode::Separately, {{HotWater, 1}, {Radiators, 2}});
    EXPECT_EQ(shown.frame, (Frames{true, true, true}));
    EXPECT_EQ(shown.free[2], (Frames{false, true, false}));
    EXPECT_EQ(shown.split, (std::array{true, true}));
    EXPECT_EQ(shown.noSplit, (Frames{false, false, true}));
    // Both others on the second level leave nothing for a third.
    shown = only(WorkMode::Separately, {{HotWater, 1}, {Radiators, 2}, {Ventilation, 2}});
    EXPECT_EQ(shown.frame, (Frames{true, true, false}));
    // Two first: the second level is for the third consumer alone.
    shown = only(WorkMode::Separately, {{HotWater, 1}, {Radiators, 1}});
    EXPECT_EQ(shown.frame, (Frames{true, true, false}));
    EXPECT_EQ(shown.free[1], (Frames{false, true, false}));
    // Radiators with ventilation and hot water first: the pair's box of level 2 is free, no third level.
    shown = only(WorkMode::RadiatorsWithVentilation, {{HotWater, 1}});
    EXPECT_EQ(shown.frame, (Frames{true, true, false}));
    EXPECT_FALSE(shown.free[0][2] || shown.free[1][2]);
    // The pair is operated through the radiators' box, index 0, and ventilation has no box of its
    // own.
    EXPECT_TRUE(shown.free[1][0]);
    EXPECT_FALSE(shown.ventilationBox);
    EXPECT_EQ(std::pair(shown.entryCaption, shown.tankCaption),
              std::pair(5432, std::array{5368, 5369, 5366}));
    // Off shows no level and no tank; all together one tank and no level.
    shown = only(WorkMode::Off, {});
    EXPECT_TRUE(shown.off);
    EXPECT_EQ(std::pair(shown.frame, shown.tank), std::pair(Frames{}, Frames{}));
    shown = only(WorkMode::AllTogether, {});
    EXPECT_EQ(std::pair(shown.frame, shown.tank), std::pair(Frames{}, Frames{true, false, false}));
    EXPECT_EQ(shown.tankCaption[0], 5502);
}

TEST_F(UnitEditing, ANewTypeIsNotBoundByTheOldOne) {
    PrimärEnergiUnits heater = unit(1);
    heater.heatPump.EfficencyMode = CopMode::Power;
    heater.heatPump.LimetedSourcePower = true;
    changeHeater(heater, catalogue, 13);
    // Heater 13 serves radiators alone, and the COP mode and source limit set above do not follow.
    // Heater 2 then serves all three again, so the narrower choice has not stuck either.
    EXPECT_EQ(levels(heater), (std::array{1, 0, 0}));
    EXPECT_EQ(heater.heatPump.EfficencyMode, CopMode::Temperature);
    EXPECT_FALSE(heater.heatPump.LimetedSourcePower);
    changeHeater(heater, catalogue, 2);
    EXPECT_EQ(levels(heater), (std::array{1, 1, 1}));
    heater.Price.TaxeSystem = true;
    changeHeater(heater, catalogue, solarCollectorHeater);
    EXPECT_FALSE(heater.Price.TaxeSystem);
}

TEST_F(UnitEditing, SolarElectricityForAllHeatersIsEveryHeatersOwnOnceStored) {
    SolarCellUse use;
    // Place 2 gets its own 7 for hot water. Place 0 stands for all heaters, and the last argument
    // of takeHeaterChoice is the number of heaters.
    setHeaterPriority(use, HotWater, 2, 7);
    takeHeaterChoice(use, 2, 3);
    EXPECT_EQ(use.Solceller_UseAllHeater, 0);
    setHeaterPriority(use, Radiators, 0, 5);  // Shown for all heaters, but not yet stored as theirs.
    EXPECT_EQ(std::pair(heaterPriority(use, HotWater, 2), heaterPriority(use, Radiators, 3)),
              (std::pair<short, short>(7, 2)));

    // The next change stores what is shown for all heaters as the priorities of each of the three.
    takeHeaterChoice(use, 0, 3);
    // Choosing 0 again copies what place 0 shows, 2 for hot water and 5 for radiators, to places 1
    // to 3. The 7 that place 2 had is overwritten; place 4 is past the three heaters and keeps its
    // 2.
    EXPECT_EQ(use.Solceller_UseAllHeater, 1);
    for (int place : {0, 1, 2, 3})
        EXPECT_EQ(std::pair(heaterPriority(use, HotWater, place), heaterPriority(use, Radiators, place)),
                  (std::pair<short, short>(2, 5)))
            << place;
    EXPECT_EQ(heaterPriority(use, Radiators, 4), 2);  // No such heater.
}

TEST_F(UnitEditing, SolarElectricityFollowsAHeaterThatMoves) {
    Primärenergi system{.units = {unit(solarCellHeater), unit(1), unit(2)}};
    setHeaterPriority(system.units[0].solarCellUse, HotWater, 2, 7);
    // Looks the unit up anew at each call, because inserting may move the units in memory. The
    // solar cells stay first throughout.
    const auto at = [&](int place) { return heaterPriority(system.units[0].solarCellUse, HotWater, place); };
    // Places count from 1. The 7 belongs to unit(1) at place 2 and goes with it: the swap takes it
    // to 3, the insertion at 2 pushes it to 4, and removing place 3 brings it back to 3. The
    // inserted unit starts at 2.
    swapUnits(system, 2, 3);
    EXPECT_EQ(std::pair(at(2), at(3)), (std::pair<short, short>(2, 7)));
    insertUnit(system, unit(3), 2);
    EXPECT_EQ(std::pair(at(3), at(4)), (std::pair<short, short>(2, 7)));
    removeUnit(system, 3);
    EXPECT_EQ(std::pair(at(2), at(3)), (std::pair<short, short>(2, 7)));
}

TEST_F(UnitEditing, AnotherFuelLeavesWhetherTheUnitBuysAny) {
    constexpr int noFuel = -1, oil = 2;
    PrimärEnergiUnits boiler = unit(7), collector = unit(solarCollectorHeater);
    ASSERT_EQ(std::pair(boiler.FuelsMenyNr, collector.FuelsMenyNr), (std::pair<short, short>(1, 0)));
    setFuel(boiler, catalogue, noFuel);
    setFuel(collector, catalogue, oil);
    // FuelsMenyNr stays at 1 for the boiler without a fuel and at 0 for the collector with one.
    // The energy content does follow the fuel: 0 without, 9960 for oil.
    EXPECT_EQ(std::tuple(boiler.FuelNr, boiler.FuelsMenyNr, boiler.Energy), std::tuple(noFuel, 1, 0.0f));
    EXPECT_EQ(std::tuple(collector.FuelNr, collector.FuelsMenyNr, collector.Energy),
              std::tuple(oil, 0, 9960.0f));
}

TEST_F(UnitEditing, ASortChangesNoContentAndAUnitOfEnergyIsKnownByItsName) {
    PrimärEnergiUnits heating = unit(3);  // district heating, in kWh
    for (const auto& [sort, kwh] : std::vector<std::pair<QString, float>>{
             {"MWh", 1000}, {"mwh", 1000}, {"GWh", 1'000'000}, {"Wh", 0.001f}, {"kWh", 1}}) {
        setFuelSort(heating, catalogue, sort);
        // The sort is a label kept as it was typed; the content stays at 1 even for "MWh". The
        // factor is found without regard to case, and "MW" has none, as it is a unit of power.
        EXPECT_EQ(std::pair(heating.sort, heating.Energy), std::pair(sort, 1.0f)) << sort.toStdString();
        EXPECT_EQ(kwhPerEnergyUnit(sort), kwh) << sort.toStdString();
    }
    PrimärEnergiUnits boiler = unit(7);  // oil, 9 960 kWh/m³
    setFuelSort(boiler, catalogue, "MWh");
    EXPECT_EQ(boiler.Energy, 9960);
    EXPECT_EQ(kwhPerEnergyUnit("MW"), std::nullopt);
}

TEST_F(UnitEditing, PowerIsDescribedAtTheBestCop) {
    PrimärEnergiUnits pump = unit(1);
    pump.LimitedPowerType = PowerRating::Compressor;
    pump.LimitedPower = 10;
    pump.heatPump.COPBrineHighHeatCircLow = 4;
    pump.heatPump.LimetedSourcePower = true;
    pump.heatPump.LimetedSourcePowerValue_v = 15;
    pump.heatPump.LimetedSourcePowerValue_s = 30;  // Just enough.
    // Compressor power times COP gives 10 * 4 = 40 kW of heat. The source has to supply 3/4 of the
    // heat, so its 15 kW in winter allows 15 * 4 / 3 = 20 kW, which is reported. The other limit,
    // 30, allows the full 40 and gets no line. The replacement makes the check independent of the
    // decimal sign.
    EXPECT_EQ(DescribePower(pump).replace('.', ','),
              "Högsta värmeeffekt: 40,0 kW\nKompressoreffekt: 10,0 kW vid värmefaktor 4,0\n"
              "Vintertid räcker värmekällan till 20,0 kW värme vid värmefaktor 4,0");
}

TEST(FluidPower, IsTheSensibleHeatLessDefrosting) {
    using Fluid = CalculateMaxPFF_Class;
    EXPECT_NEAR(Fluid{}.Calculate(1000), 15.99, 0.005);
    EXPECT_NEAR(Fluid{.ResultSort = Fluid::ResultUnit::WattsPerArea}.Calculate(500), 15.99, 0.005);
    EXPECT_EQ(Fluid{.Defrosting = 61}.Calculate(1000), 0);
    const Fluid water{.Media = Fluid::Medium::Water,
                      .Flowsort = Fluid::FlowUnit::CubicMetresPerHour,
                      .Flow = 1,
                      .High_temp = 5,
                      .Low_temp = 0,
                      .Defrosting = -1};
    // Close to 1000 kg * 4.18 kJ/(kg K) * 5 K / 3600 s, about 5.8 kW.
    EXPECT_NEAR(water.Calculate(0), 5.80, 0.005);
}

TEST_F(UnitEditing, FilesAreReadInTheirOwnVersionAndRefusedWhenDamaged) {
    const QString path = freshFolder() + "/plant";
    const Primärenergi system{.units = {unit(13), unit(7)}};
    // 201621 with its low byte first. The length is given because the last byte is zero, and a
    // plain literal would end there.
    const QByteArray version("\x95\x13\x03\x00", 4);

    saveUnitFile(path, UnitFile::Part, system.units[0]);
    EXPECT_EQ(loadUnitFile(path, UnitFile::Part, catalogue), system.units[0]);
    saveSystemFile(path, SystemFile::Combination, system);
    // Two versions in a row: the combination file's own and the one that the system's block begins
    // with.
    EXPECT_TRUE(readFile(path).startsWith(version + version));
    EXPECT_THROW(loadSystemFile(path, SystemFile::HeatingSystem, catalogue), FileError);
    writeFile(path, readFile(path).chopped(1));
    EXPECT_THROW(loadSystemFile(path, SystemFile::Combination, catalogue), FileError);

    // A heating-system file keeps the extended COP figures, being written in the current layout.
    Primärenergi extended = system;
    extended.units[0].heatPump.AdvancedCOP(6) = 3.3f;
    saveSystemFile(path, SystemFile::HeatingSystem, extended);
    EXPECT_EQ(loadSystemFile(path, SystemFile::HeatingSystem, catalogue), extended);
    // A trailing version other than the leading one shows a reading out of step.
    saveSystemFile(path, SystemFile::Combination, system);
    QByteArray outOfStep = readFile(path);
    // The file ends in the version 95 13 03 00, so this changes the 03 and leaves the length as it
    // was.
    outOfStep[outOfStep.size() - 2] = 0x7f;
    writeFile(path, outOfStep);
    EXPECT_THROW(loadSystemFile(path, SystemFile::Combination, catalogue), FileError);

    // Bare blocks without a wrapper: loading takes the layout from the version that the block
    // itself begins with. The number of units is asserted before they are indexed.
    for (int older : {200700, 200800, 201206, 201621}) {
        BinaryWriter file(older);
        write(file, system);
        writeFile(path, file.bytes());
        const Primärenergi loaded = loadSystemFile(path, SystemFile::HeatingSystem, catalogue);
        ASSERT_EQ(loaded.UnitNr(), 2) << older;
        EXPECT_FALSE(loaded.units[0].DoWater);
        EXPECT_EQ(loaded.units[1].Price.Value, 15000);
    }
}

TEST_F(UnitEditing, TheHeatPlantRecordStartsWithTheNameAndCountsOneTwoThreeBeforeTheDayPartFlags) {
    const QString path = freshFolder() + "/unit.qh5heatp";
    PrimärEnergiUnits pump = unit(13);
    pump.Name = "Pump";
    pump.ID = 7;
    // The low-power COPs and the fuel's CO2 factor come back too.
    pump.heatPump.AdvancedCOP(4) = 3;
    pump.heatPump.AdvancedCOP(6) = 4;
    pump.Fuel.Co2 = 0.123f;
    saveUnitFile(path, UnitFile::HeatPlant, pump);
    const QByteArray bytes = readFile(path);
    // Name, ID and type from the first byte: no header, no version.
    BinaryReader record(bytes, currentFileVersion);
    // The reader moves on with each call, so name, ID and type have to be read in this order.
    EXPECT_EQ(ReadCodedString(record), "Pump");
    EXPECT_EQ(record.next<std::int16_t>(), 7);
    EXPECT_EQ(record.next<std::int16_t>(), static_cast<std::int16_t>(pump.TypeNr));
    // The numbers 1, 2 and 3 as 16-bit values with the low byte first. Finding the run once shows
    // that it is there and not repeated.
    EXPECT_EQ(bytes.count(QByteArray("\x01\x00\x02\x00\x03\x00", 6)), 1);
    EXPECT_EQ(loadUnitFile(path, UnitFile::HeatPlant, catalogue), pump);
    // A unit stored by earlier versions of this program, with its version code, still loads.
    saveUnitFile(path, UnitFile::Unit, pump);
    EXPECT_EQ(loadUnitFile(path, UnitFile::HeatPlant, catalogue), pump);
}

}  // namespace
