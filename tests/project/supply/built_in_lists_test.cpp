/*
 * Pins down the lists of sorts, fuels and heaters that are built into the program, and the
 * standard unit derived from the energy catalogue. The Set functions return filled maps keyed by
 * number, and the ReSet functions return placeholders or bare spans for a given range of numbers.
 * A heater record can be emptied with SetNew or copied into a plant unit with SendValueTo.
 * Set_Standard takes a loaded catalogue instead and needs its standard heater to be present.
 */
#include <gtest/gtest.h>

#include "platform/error.h"
#include "project/library/built_in_lists.h"
#include "project/library/energy_catalogue_file.h"

TEST(BuiltInLists, NameTheUnitsKindsAndSorts) {
    EXPECT_EQ(builtInUnitsOfQuantity(), QStringList({"egen sort", "kWh", "m³", "ton", "kg", "cuft"}));
    EXPECT_EQ(builtInKinds(), QStringList({"Enkelt system", "Värmepump", "Solfångare"}));
    const auto sorts = SetSort();
    ASSERT_EQ(sorts.size(), 3u);
    // Sorts are keyed from -1, so they are looked up by key: position 0 in the map is NoFuel,
    // while key 0 is StdFuel.
    EXPECT_EQ(sorts.at(-1).Name, "NoFuel");
    EXPECT_EQ(sorts.at(0).Name, "StdFuel");
    EXPECT_EQ(sorts.at(1).Name, "MyFuel");
}

TEST(BuiltInLists, FuelsCarryTheirContentAtAFixedPriceOfNothing) {
    struct Case {
        int nr;
        const char* name;
        const char* shortName;
        int sort;
        float energy;
    };
    const Case cases[] = {
        {-1, "NoFuel", "no fuel", 0, 0},
        {0, "Eget namn", "eget namn", 0, 1},
        {2, "EldningsOlja (E1)", "olja", 2, 9960},
        {5, "Pellets (Lufttorkad, 1ton=1.5m³)", "pellets", 3, 4800},
        {7, "StadsGas", "gas", 2, 4.64f},
        {9, "Flis, Stjälpt mått Färsk (50%)", "flis", 2, 790},
        {11, "Kärnbränsle", "kärnbränsle", 4, 660000},
        {16, "Koks", "koks", 3, 7800},
    };
    const auto fuels = SetFuel();
    // Counting starts at -1, so eighteen entries without a gap end at 16, the last number checked
    // above.
    ASSERT_EQ(fuels.size(), 18u);
    EXPECT_EQ(fuels.begin()->first, -1);
    for (const Case& c : cases) {
        const PrimEnergyDataFuel& fuel = fuels.at(c.nr);
        EXPECT_EQ(fuel.nr, c.nr);
        EXPECT_EQ(fuel.Name, QString::fromUtf8(c.name)) << c.nr;
        EXPECT_EQ(fuel.NameShort, QString::fromUtf8(c.shortName)) << c.nr;
        EXPECT_EQ(fuel.SortNr, c.sort) << c.nr;
        EXPECT_FLOAT_EQ(fuel.Energi, c.energy) << c.nr;
    }
    // Runs over the whole map and not just the sampled rows, so a price or use given to a further
    // fuel would show here.
    for (const auto& [nr, fuel] : fuels) {
        EXPECT_EQ(fuel.MenyNr, 0) << nr;
        EXPECT_EQ(fuel.UseEnergy, 0) << nr;
        EXPECT_EQ(fuel.PriceA.Value, 0) << nr;
        EXPECT_FALSE(fuel.PriceA.TaxeSystem) << nr;
    }
}

TEST(BuiltInLists, HeatersKeepOnlyTheirFuelAndEfficiency) {
    const auto heaters = SetHeater();
    ASSERT_EQ(heaters.size(), 14u);
    EXPECT_EQ(heaters.begin()->first, 0);
    // Indexed directly by heater number, which works only while the fourteen keys run from 0 to
    // 13. The efficiencies are not on the catalogue file's scale: heater 7 has 85 here and 0.85
    // there.
    const std::pair<int, float> fuelAndEfficiency[] = {{0, 100},   {3, 3},   {3, 98},  {1, 98}, {8, 80},
                                                       {4, 85},    {3, 2.5}, {2, 85},  {5, 80}, {-1, 1000},
                                                       {-1, 1000}, {3, 98},  {3, 2.5}, {3, 2.5}};
    for (const auto& [nr, heater] : heaters) {
        EXPECT_EQ(heater.FuelNr, fuelAndEfficiency[nr].first) << nr;
        EXPECT_FLOAT_EQ(heater.Efficiency, fuelAndEfficiency[nr].second) << nr;
        EXPECT_EQ(heater.Name, "-PrimEnergyDataHeater-name-") << nr;  // the name is not kept
        EXPECT_EQ(heater.HeaterChoise, 1) << nr;                      // nor the choice
        EXPECT_EQ(heater.Limited, 0) << nr;
        EXPECT_FLOAT_EQ(heater.LimitedPower, 1e20f) << nr;
    }
}

TEST(BuiltInLists, AHeaterRecordIsResetAndHandedToAUnit) {
    PrimEnergyDataHeater heater;
    EXPECT_EQ(heater.Name, "UNSET HEATER NAME");
    // Assigning a whole record replaces every field, so nothing of the default one is left. DoVent
    // alone among the four Do flags is 0, which would reveal it if it were exchanged with a
    // neighbour.
    heater = {.TypeNr = 2,
              .ID = 6,
              .Name = "Luftvärmepump",
              .FuelNr = 3,
              .HeaterChoise = 2,
              .COPNr = 4,
              .SysTemp = 3,
              .Efficiency = 2.5,
              .Limited = 1,
              .LimitedPower = 12,
              .DoRad = 1,
              .DoVent = 0,
              .DoWater = 1,
              .DoEl = 1};

    PrimärEnergiUnits unit;
    // Several fields change name or type on the way: TypeNr 2 becomes UnitKind::HeatPump, ID
    // becomes Heater_Nr, FuelNr lands in the retained part, and the 0 and 1 flags become booleans.
    heater.SendValueTo(unit);
    EXPECT_EQ(unit.Heater_TypeNr, UnitKind::HeatPump);
    EXPECT_EQ(unit.Heater_Nr, 6);
    EXPECT_EQ(unit.Name, "Luftvärmepump");
    EXPECT_EQ(unit.retained.Heater_FuelNr, 3);
    EXPECT_EQ(unit.COPMenyNr, 4);
    EXPECT_EQ(unit.SysTempMenyNr, 3);
    EXPECT_FLOAT_EQ(unit.Efficiency, 2.5);
    EXPECT_TRUE(unit.Limited);
    EXPECT_FLOAT_EQ(unit.LimitedPower, 12);
    EXPECT_TRUE(unit.DoRad);
    EXPECT_FALSE(unit.DoVent);
    EXPECT_TRUE(unit.DoWater);
    EXPECT_TRUE(unit.DoEl);

    heater.SetNew();
    PrimEnergyDataHeater fresh;
    // A record that has been reset differs from a newly constructed one in its name alone. The
    // name is therefore set by hand before the two are compared as wholes.
    fresh.Name = "-PrimEnergyDataHeater-name-";
    EXPECT_EQ(heater, fresh);
}

TEST(BuiltInLists, FreshAndEmptyListsSpanTheirNumbers) {
    // Both ends belong to the range: -1 to 2 makes four entries, 3 to 3 makes one, and 5 to 4
    // makes none.
    const auto sorts = ReSetSort(-1, 2);
    ASSERT_EQ(sorts.size(), 4u);
    EXPECT_EQ(sorts.begin()->first, -1);
    EXPECT_EQ(sorts.at(2).Name, "UNSET SORT NAME");
    EXPECT_EQ(ReSetFuel(0, 16).at(16).Name, "UNSET FUEL NAME");
    EXPECT_EQ(ReSetHeater(0, 13).at(13).Name, "-PrimEnergyDataHeater-name-");
    EXPECT_EQ(ReSetHeaterTexts(3, 3).size(), 1u);
    EXPECT_TRUE(ReSetFuel(5, 4).empty());

    EXPECT_EQ(ReSetCOP(1, 7), (EmptyList{1, 7}));
    EXPECT_EQ(ReSetSysTemp(0, 3), (EmptyList{0, 3}));
    // The bounds are handed back as given, even when the first is greater than the second; they
    // are neither swapped nor rejected.
    EXPECT_EQ(ReSetOption(2, 1), (EmptyList{2, 1}));
    for (const EmptyList& list : Seta()) EXPECT_EQ(list, (EmptyList{-1, 12}));
}

TEST(BuiltInLists, HeaderTextsAreReadAsNumbersAndKeptNowhere) {
    EXPECT_NO_THROW(ReadDataHeaterTexts(CatalogueLine("HEATERTEXTS, 0, 13")));
    // Both numbers are parsed even though neither is stored, so text in either place raises an
    // Error.
    EXPECT_THROW(ReadDataHeaterTexts(CatalogueLine("HEATERTEXTS, 0, many")), Error);
    EXPECT_THROW(ReadDataHeaterTexts(CatalogueLine("HEATERTEXTS, x, 1")), Error);
}

TEST(BuiltInLists, TheStandardUnitComesFromTheStandardHeater) {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    const CatalogueHeater& heater = catalogue.Heaters.Unit(catalogue.Heaters.StandardNr);

    const PrimärEnergiUnits unit = Set_Standard(catalogue);
    EXPECT_EQ(unit.Heater_TypeNr, UnitKind::Plain);  // the file's entries carry no type number
    EXPECT_EQ(unit.TypeNr, ProductionType::NotChosen);
    EXPECT_FLOAT_EQ(unit.LimitedPower, 1e20f);
    EXPECT_EQ(unit.CapitalCost, 0);
    EXPECT_EQ(unit.LifeTime, 20);
    EXPECT_EQ(unit.COPMenyNr, heater.HeatersCOP);
    EXPECT_FLOAT_EQ(unit.Efficiency, heater.HeatersEfficiency);
    // A standard unit starts without any priority: no consumer is ticked at any of the three
    // levels, and the caller has to assign them.
    for (int level = 1; level <= 3; ++level)
        for (HeatConsumer consumer : heatConsumers) EXPECT_FALSE(unit.Prior(level, consumer));
    EXPECT_EQ(unit.solar, PrimärEnergiUnits{}.solar);

    // The second argument selects the kind of unit. Kind 2 gets its power limited to 20, while
    // kind 3 keeps the practically unlimited 1e20 and has its solar direction, inclination and
    // area filled in.
    EXPECT_FLOAT_EQ(Set_Standard(catalogue, 2).LimitedPower, 20);
    const PrimärEnergiUnits collector = Set_Standard(catalogue, 3);
    EXPECT_FLOAT_EQ(collector.LimitedPower, 1e20f);
    EXPECT_EQ(collector.solar.SolarDirection, 10);
    EXPECT_EQ(collector.solar.SolarInClin, 45);
    EXPECT_FLOAT_EQ(collector.solar.SolarArea, 10);

    // Works on a copy, where StandardNr still names the heater just erased. Set_Standard must then
    // throw and not fall back on some other heater.
    PrimEnergyData noStandard = catalogue;
    noStandard.Heaters.entries.erase(noStandard.Heaters.StandardNr);
    EXPECT_THROW(Set_Standard(noStandard), Error);
}
