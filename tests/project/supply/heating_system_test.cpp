/*
 * Checks that a heating system and its units come through the binary file unharmed, and that the
 * tables, curves and library files around them give fixed results. The file tests share three
 * helpers: one builds a system from the catalogue, one turns a block into bytes at a chosen
 * version, and one reads bytes back and then fills in what the catalogue holds. Comparing the
 * result with what was saved shows a lost field. The later tests set up their own units, curves or
 * small text files and compare them with expected figures.
 */
#include "project/supply/heating_system.h"

#include <gmock/gmock.h>

#include "core/binary_filing.h"
#include "platform/text_files.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "project/rules/energy_carriers.h"
#include "project/supply/heat_plant/heat_plant_file.h"
#include "project/supply/prices/primary_energy_factors.h"
#include "project/supply/units/key_values.h"
#include "support/common/sandbox.h"

namespace {

// The version chooses the layout: a block written at an older one leaves out what that layout
// lacks.
template <class Block>
QByteArray bytesOf(const Block& block, int version = 201621) {
    BinaryWriter file(version);
    write(file, block);
    return file.bytes();
}

// Restoring works on the units that the file has given, so the reading comes first. The check for
// the end catches a reader that takes too few bytes; it does not stop the test, so the comparisons
// after it still report.
Primärenergi reopened(const QByteArray& bytes, int version) {
    BinaryReader file(bytes, version);
    Primärenergi system;
    read(file, system);
    EXPECT_TRUE(file.atEnd());
    restoreFromCatalogue(system, shippedEnergyCatalogue());
    return system;
}

// One standard unit for each heater in the catalogue, 16 in all. The third is given flags, arrays,
// curves and a tariff of its own, so that a field dropped on the way shows; other tests rely on
// index 2 and on these values.
Primärenergi everyHeater() {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    Primärenergi system;
    for (const auto& entry : catalogue.Heaters.entries)
        system.units.push_back(standardUnit(catalogue, entry.first));
    // Taken after the last push_back, because a growing vector may move its units and leave an
    // earlier reference dangling.
    PrimärEnergiUnits& unit = system.units[2];
    unit.DispName = "Källaren";
    unit.Connect = WorkMode::Separately;
    unit.Prior = {false, false, true, true, false, false, false, true, false};
    unit.DayAcc = {true, false, false};
    unit.Price.TaxeSystem = true;
    unit.Price.Taxa.EnergiAvgift(TariffSeason::Summer, 2) = 0.5f;
    unit.heatPump.EfficencyMode = CopMode::TemperatureAndPower;
    unit.heatPump.AdvancedCOP(6) = 3.3f;
    unit.heatPump.StorageTankVolume(2) = 300;
    unit.solar.UseHorisont = HorizonChoice::Collectors;
    unit.solarCellUse.Solceller_UseForVent(25) = 7;
    unit.curves.NrOfSetPointE = 2;
    unit.curves.TempE(2) = unit.curves.TempER(7) = 12;
    return system;
}

}  // namespace

TEST(HeatingSystemFile, EveryHeaterComesBackWhole) {
    const Primärenergi system = everyHeater();
    EXPECT_TRUE(reopened(bytesOf(system), 201621) == system);
}

// A collector's circulation pump is the catalogue's, before saving and after opening alike.
TEST(HeatingSystemFile, ACollectorKeepsItsCataloguesPumpWhenReopened) {
    PrimEnergyData catalogue = shippedEnergyCatalogue();
    const int set = catalogue.Heaters.Unit(solarCollectorHeater).HeatersCOP;
    for (auto& [slot, parameter] : catalogue.COPs.entries.at(set).parameters) {
        if (parameter.ShortPreText == "SolarCirkPumpCap") parameter.Data = 0.05f;
        if (parameter.ShortPreText == "SolarCirkPumpEff") parameter.Data = 0.5f;
    }
    Primärenergi system;
    system.units.push_back(standardUnit(catalogue, solarCollectorHeater));
    // The loop above changes nothing if no text matches. This stops the test unless the unit has
    // taken the changed figure.
    ASSERT_FLOAT_EQ(system.units[0].solar.SolarCirkPumpCap, 0.05f);
    BinaryReader file(bytesOf(system), 201621);
    Primärenergi opened;
    read(file, opened);
    restoreFromCatalogue(opened, catalogue);
    EXPECT_FLOAT_EQ(opened.units[0].solar.SolarCirkPumpCap, 0.05f);
    EXPECT_FLOAT_EQ(opened.units[0].solar.SolarCirkPumpEff, 0.5f);
}

// The price table keeps every cell that it was read with, and its size; only the first is the price.
TEST(HeatingSystemFile, APriceComesBackWithEveryCellOfItsTable) {
    // The two numbers are the highest row and column, counted from 0: {1, 1} is a table of 2 * 2 =
    // 4 cells and {2, 0} one of 3 * 1 = 3.
    for (const auto& [rows, columns] : {std::pair{1, 1}, {2, 0}}) {
        BinaryWriter file(201621);
        file(std::int16_t{0}, std::int16_t(rows), std::int16_t(columns));
        for (int cell = 0; cell < (rows + 1) * (columns + 1); ++cell) file(0.5f + float(cell));
        file(std::int16_t{0});  // the fixed price applies
        write(file, Taxesystem_Class{});
        const QByteArray written = file.bytes();
        BinaryReader reader(written, 201621);
        PriceAdvanced price;
        read(reader, price);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(price.Value, 0.5f);
        EXPECT_EQ(price.otherValues.size(), (rows + 1) * (columns + 1) - 1);
        // Equal bytes show that the shape is kept too, which the number of cells alone cannot
        // tell.
        EXPECT_EQ(bytesOf(price), written) << rows << columns;
    }
}

TEST(HeatingSystemFile, BlocksHaveTheirSizes) {
    // Without units the block is 14 bytes. 95 13 03 00 is 201621 with its low byte first, and it
    // stands both first and last. Bytes 6 and 7 hold the number of units, here 0.
    EXPECT_EQ(bytesOf(Primärenergi{}), QByteArray::fromHex("95130300 0900 0000 0000 95130300"));
    EXPECT_EQ(bytesOf(Taxesystem_Class{}).size(), 126);
    // 150 is 2 for the kind, 2 + 2 for the table's size, 4 * 4 for its prices, 2 for the choice
    // between fixed price and tariff, and 126 for the tariff. At 201604 the last two are absent,
    // which leaves 22.
    EXPECT_EQ(bytesOf(PriceAdvanced{}).size(), 150);
    EXPECT_EQ(bytesOf(PriceAdvanced{}, 201604).size(), 22);
    EXPECT_EQ(bytesOf(PE_Faktorer_Class{}).size(), 126);
    EXPECT_EQ(bytesOf(PE_Faktorer_Class{}, 201614).size(), 0);

    // A new unit, group by group, with 2 bytes for each character and for the end of each text.
    const PrimärEnergiUnits unit;
    qsizetype labels = 0;
    // Counted from the functions that make the labels, since the lengths follow the unit and the
    // currency. "Max effekt" with "kW" adds 2 * (10 + 2) = 24 bytes.
    for (KeyValue key : KeyValues{}) labels += 2 * (PreText(key).size() + PostText(unit, key, "kr").size());
    const int identityAndTemperatures = 2 + 4 + 4 * (13 + 4 + 9 + 2 + 3 + 6 + 2);
    const int catalogue = 6 + 8 + 8 + 16 + 10 + 16 + 12 + 16 + 6;
    const int powerToPriorities = 36 + 150 + 8 + 42 + 10 + 2 + 2 + 18;
    const int curves = 48 + 4 * (2 + 44) + 2 + 32 + 12 + 28;
    const int texts = 4 + 2 + 4 + 2 + 3 * 14;
    const int fuelAndTanks = 432 + 6 + 6 + (2 + 12 + 12 + 6 + 12 + 2 + 2 + 150) + 52 + 10 + 6;
    const int additions = 2 + 8 + 12 + 180 + 32 + 2;
    // A field added, dropped or widened changes this sum; two fields that change places do not.
    EXPECT_EQ(bytesOf(unit).size(), identityAndTemperatures + catalogue + powerToPriorities + curves + texts +
                                        labels + fuelAndTanks + additions);
}

TEST(HeatingSystemFile, OldVersionsKeepTheirFuelAndGetItsCo2) {
    const Primärenergi system = everyHeater();
    for (int version : {200700, 201010, 201100, 201203, 201605, 201619}) {
        const Primärenergi old = reopened(bytesOf(system, version), version);
        const PrimärEnergiUnits& pump = old.units.at(2);
        EXPECT_TRUE(pump.isElectric()) << version;
        EXPECT_EQ(pump.FuelCO2, system.units[2].FuelCO2) << version;
        // The tariff set in the third unit survives at 201605 and 201619, while the four older
        // layouts give the fixed price. Of the listed versions, 201619 alone brings back the COP
        // of 3.3; the others leave 5.
        EXPECT_EQ(pump.Price.TaxeSystem, version >= 201605) << version;
        EXPECT_EQ(pump.heatPump.AdvancedCOP(6), version >= 201619 ? 3.3f : 5) << version;
        EXPECT_EQ(old.Solceller_Export(), version >= 201201) << version;
    }
    // The first 4 bytes are the version. The reader is told 201010 and still finds the 16 units
    // without them.
    EXPECT_EQ(reopened(bytesOf(system, 201010).mid(4), 201010).UnitNr(), 16) << "without the leading version";
}

// The price kind and the use of the standard factors are 16-bit numbers in the file, 1 for the tariff and for
// the standard: another number is written back as it was read, and counts as neither.
TEST(HeatingSystemFile, APriceKindOrFactorChoiceOtherThanNoughtOrOneIsKeptAndIsNotOne) {
    // Checking for the old number guards the offsets: if the layout shifts, the assertion most
    // likely fails before a wrong place is written. It leaves the lambda alone, not the test,
    // which goes on with unchanged bytes.
    const auto setNumber = [](QByteArray& bytes, int at, std::int16_t number) {
        ASSERT_EQ(qFromLittleEndian<std::int16_t>(bytes.constData() + at), 1);
        qToLittleEndian(number, bytes.data() + at);
    };
    PriceAdvanced tariff;
    tariff.TaxeSystem = true;
    QByteArray price = bytesOf(tariff);
    setNumber(price, 2 + 2 + 2 + 4 + 3 * 4, 2);  // after the kind, the table's size and its four prices
    PriceAdvanced readPrice;
    BinaryReader priceFile(price, 201621);
    read(priceFile, readPrice);
    EXPECT_FALSE(readPrice.TaxeSystem) << "billed by the tariff at 1 only";
    EXPECT_EQ(bytesOf(readPrice), price);

    PE_Faktorer_Class standard;
    standard.TAL(1) = 2.5F;
    QByteArray factors = bytesOf(standard);
    setNumber(factors, 4, 2);  // after the block's version
    PE_Faktorer_Class readFactors;
    BinaryReader factorFile(factors, 201621);
    read(factorFile, readFactors);
    // With 2 stored the block's own 2.5 is used. The untouched block, with 1, gives the standard
    // factor although it holds the same 2.5.
    EXPECT_EQ(Primärenergifaktor(readFactors, 1), 2.5F) << "the standard at 1 only";
    EXPECT_EQ(Primärenergifaktor(standard, 1), standardElectricityFactor);
    EXPECT_EQ(bytesOf(readFactors), factors);
}

TEST(HeatingSystemFile, SeparateFileOf201602HoldsTariffAndSolarCellUse) {
    // The bytes are laid out as in 201606 but the reader is told 201602: a separate file of that
    // version already holds the tariff and the solar-cell use, and is read to its very end.
    BinaryReader file(bytesOf(everyHeater(), 201606), 201602);
    const PrimärEnergiUnits unit = readSeparateHeatingSystem(file).units.at(2);
    EXPECT_TRUE(file.atEnd());
    EXPECT_TRUE(unit.Price.TaxeSystem);
    EXPECT_EQ(unit.solarCellUse.Solceller_UseForVent(25), 7);

    // An older one holds no solar-cell use, and is read as it was written.
    BinaryReader older(bytesOf(everyHeater(), 201500), 201500);
    const Primärenergi system = readSeparateHeatingSystem(older);
    EXPECT_TRUE(older.atEnd());
    EXPECT_EQ(system.UnitNr(), 16);
    EXPECT_EQ(system.units.at(2).solarCellUse.Solceller_UseForVent(25), 2);
}

TEST(HeatingSystemFile, DamageGivesASystemOrAFileError) {
    Primärenergi system = everyHeater();
    system.units.resize(2);
    const QByteArray good = bytesOf(system);
    const auto open = [](const QByteArray& bytes) {
        BinaryReader file(bytes, 201621);
        readSeparateHeatingSystem(file);
    };
    // Byte 6 is the low byte of the number of units, after 4 bytes of version and 2 more. 0x1a
    // makes it 26, which is refused.
    EXPECT_THROW(open(QByteArray(good).replace(6, 1, "\x1a")), FileError) << "26 units";
    for (qsizetype at = 0; at < good.size(); ++at) {
        // A system and a FileError both pass. An exception of another type leaves the loop and
        // fails the test.
        try {
            // Damages a fresh copy in one byte at a time: 0xfe at 0, 3, 6 and so on, 0x7f
            // elsewhere. As the high byte of a signed number the first makes it negative, the
            // second very large.
            open(QByteArray(good).replace(at, 1, at % 3 ? "\x7f" : "\xfe"));
        } catch (const FileError&) {
        }
    }
}

TEST(HeatingSystem, ListOperationsKeepWithinTheList) {
    Primärenergi system;
    const auto named = [](const char* name) {
        PrimärEnergiUnits unit;
        unit.Name = name;
        return unit;
    };
    // Places count from 1, and one past the last appends. The list goes a; a, b; c, a, b; after
    // the switch c, b, a; after the replacement c, b, d; after the removal b, d. A refused step
    // would end the chain at its &&.
    EXPECT_TRUE(system.Add_SpecItem(named("a"), 1) && system.Add_SpecItem(named("b"), 2) &&
                system.Add_SpecItem(named("c"), 1));
    EXPECT_TRUE(system.SwitchUnit(2, 3) && system.Replace_SpecItem(named("d"), 3) &&
                system.Remove_SpecItem(1));
    // With two units left, 3 would still append but 4 is beyond that, and 3 is no unit to remove.
    EXPECT_FALSE(system.Add_SpecItem({}, 0) || system.Add_SpecItem({}, 4) || system.Remove_SpecItem(3) ||
                 system.SwitchUnit(0, 2));
    EXPECT_EQ(system.units.at(0).Name + system.units.at(1).Name, "bd");
    system.units.resize(Primärenergi::maxUnits);
    EXPECT_FALSE(system.Add_SpecItem({}, 1));
}

TEST(HeatingSystem, KindTextsFollowTheirTables) {
    struct Row {
        double index;
        const char *name, *editorName, *fuelUnit;
    };
    // The two name columns number the heaters differently: 1 is "Elpanna" in the first and
    // "Bergvärmepump" in the second, so an index for one list means another heater in the other.
    // Outside -1 to 15, and for a fraction such as 2.5, the text is a marker with the index in it;
    // both name functions use the same marker.
    const Row rows[] = {
        {-1, "15", "15", "15"},
        {0, "Bergvärmepump", "Egen typ", "kWh/kWh"},
        {1, "Elpanna", "Bergvärmepump", "kWh/kWh"},
        {2, "Fjärrvärme", "Elpanna", "kWh/kWh"},
        {3, "Flispanna", "Fjärrvärme", "m³/MWh"},
        {4, "Luftvärmepump", "Flispanna", "kWh/kWh"},
        {5, "Oljepanna", "Gaspanna", "m³/MWh"},
        {6, "Pelletspanna", "Uteluftvärmepump", "m³/MWh"},
        {7, "Solceller", "Oljepanna", "kWh/kWh"},
        {8, "Solfångare", "Pelletspanna", "kWh/kWh"},
        {9, "Vedpanna", "Solcellsdriven-elpanna", "m³/MWh"},
        {10, "Pelletspanna", "Solfångare", "m³/MWh"},
        {11, "Flispanna", "Vedpanna", "m³/MWh"},
        {12, "Solfångare", "Frånluftsvärmepump", "kWh/kWh"},
        {13, "Vedpanna", "Luftluftsvärmepump", "m³/MWh"},
        {14, "Vindkraft", "-", "kWh/kWh"},
        {15, "Egen typ", "-", "Egen typ"},
        {16, "<GetHeatSystemText:16>", "<GetHeatSystemText:16>", "<GetHeatSystemSortText:16>"},
        {-2, "<GetHeatSystemText:-2>", "<GetHeatSystemText:-2>", "<GetHeatSystemSortText:-2>"},
        {2.5, "<GetHeatSystemText:2.5>", "<GetHeatSystemText:2.5>", "<GetHeatSystemSortText:2.5>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(GetHeatSystemText(row.index), QString::fromUtf8(row.name));
        EXPECT_EQ(GetHeatSystemTextX(row.index), QString::fromUtf8(row.editorName));
        EXPECT_EQ(GetHeatSystemSortText(row.index), QString::fromUtf8(row.fuelUnit));
    }
}

// A new unit's fuel carries the price, sort and energy content that the unit is given, as its sheet prints
// them.
TEST(SupplyUnit, ANewUnitsFuelHasThePriceAndEnergyOfTheUnit) {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    for (const auto& entry : catalogue.Heaters.entries) {
        const PrimärEnergiUnits unit = standardUnit(catalogue, entry.first);
        EXPECT_EQ(unit.Fuel.PriceA.Value, unit.Price.Value) << entry.first;
        EXPECT_EQ(unit.Fuel.Energi, unit.Energy) << entry.first;
        EXPECT_EQ(unit.Fuel.SortNr, unit.SortNr) << entry.first;
    }
}

TEST(SupplyUnit, SolarUnitsHaveNoKeyValues) {
    PrimärEnergiUnits unit;
    // Set while the unit is not yet solar, so that there is a 2 to keep. Once it is solar, setting
    // 3 changes nothing, and asking for the value gives none although the 2 is still stored.
    setValueOf(unit, KeyValue::Price, 2);
    unit.TypeNr = ProductionType::Solar;
    setValueOf(unit, KeyValue::Price, 3);
    EXPECT_EQ(unit.Price.Value, 2);
    EXPECT_EQ(ValueOf(unit, KeyValue::Price), std::nullopt);
}

/// The power limit is a power, and the energy content and the price follow the unit's fuel unit.
TEST(SupplyUnit, KeyValuesAreLabelledWithTheirUnits) {
    PrimärEnergiUnits oil;
    oil.sort = "m³";
    const std::vector<std::pair<QString, QString>> labels{
        {"Max effekt", "kW"},   {"Kapitalkostnad", "kr"},     {"Livslängd", "år"},
        {"Verkningsgrad", "-"}, {"Energiinnehåll", "kWh/m³"}, {"Energipris", "kr/m³"}};
    for (const KeyValue key : KeyValues{}) {
        // Keys count from 1 and the list from 0. at() throws if there is a key beyond these six.
        const auto& [before, after] = labels.at(static_cast<std::size_t>(key) - 1);
        EXPECT_EQ(PreText(key), before);
        EXPECT_EQ(PostText(oil, key, "kr"), after) << before.toStdString();
    }
}

/// The compressor's limit: the power itself, or the heat power over the heat factor; none for an unlimited
/// unit.
TEST(SupplyUnit, CompressorPowerFollowsHowTheLimitIsGiven) {
    // The limit is 12 in each case. As compressor power it is returned undivided; as heat power it
    // gives 12 / 3 = 4. A factor of 0 gives 12e12, the same as dividing by 1e-12, and -2 gives 0.
    const struct {
        bool limited;
        PowerRating type;
        float factor;
        float compressor;
    } cases[]{
        {true, PowerRating::Compressor, 3, 12},
        {true, PowerRating::HeatAtCop, 3, 4},
        {true, PowerRating::HeatAtCop, 0, 12e12f},
        {true, PowerRating::HeatAtCop, -2, 0},
        {false, PowerRating::HeatAtCop, 3, unlimitedPower},
    };
    for (const auto& [limited, type, factor, compressor] : cases) {
        PrimärEnergiUnits pump;
        pump.Limited = limited;
        pump.LimitedPower = 12;
        pump.LimitedPowerType = type;
        pump.LimitedPowerTypeData = factor;
        EXPECT_FLOAT_EQ(pump.compressorPower(), compressor) << limited << ' ' << factor;
    }
}

TEST(HeatPlantFile, NeedsItsHeader) {
    const QString path = freshFolder() + "/plant.qh5heatp";
    EXPECT_FALSE(LoadName(path));
    writeLines(path, {"QH5 HEATPLANT FILE", "Id=4", "Name=Panna"});
    EXPECT_EQ(LoadName(path).value().Name, "Panna");
    EXPECT_EQ(LoadName(path).value().ID, 4);
    writeLines(path, {"Id=4", "Name=Panna"});
    EXPECT_FALSE(LoadName(path));
}

// The library reads "Id" and "Name" alone: a number under another key, too large for the unit's number,
// leaves the entry as it is; the unit's own reader of "Nr" finds the file unreadable.
TEST(HeatPlantFile, TheLibraryReadsItsIdAndNameAlone) {
    const QString path = freshFolder() + "/plant.qh5heatp";
    writeLines(path, {"QH5 HEATPLANT FILE", "Id 3", "Nr 70000", "Name Pump 1"});
    ASSERT_TRUE(LoadName(path));
    EXPECT_EQ(LoadName(path)->ID, 3);
    EXPECT_EQ(LoadName(path)->Name, "Pump 1");
    EXPECT_FALSE(LoadLong(path));
    writeLines(path, {"QH5 HEATPLANT FILE", "Nr 7", "Name Pump 1"});
    EXPECT_EQ(LoadLong(path), 7);
}

/// Each key is looked for after the one before, then from the top; a key without a line reads as "0".
TEST(HeatPlantFile, FindsKeysInTurnAndReadsDecimalCommas) {
    const QString path = freshFolder() + "/plant.qh5heatp";
    // In the first case Name stands before Id, so it is found on starting again from the top.
    // "12,6" is 12.6 and rounds to 13. A Name line with nothing after the sign gives an empty
    // name, unlike a missing line. "1,234.5" gives 1, not a number above a thousand.
    const struct {
        QStringList lines;
        int id;
        QString name;
    } cases[]{
        {{"Name=Pump 1", "Id=3"}, 3, "Pump 1"},
        {{"Id=4"}, 4, "0"},
        {{"Id=12,6", "Name="}, 13, ""},
        {{"Id=1,234.5", "Name=Panna", "Id=7", "Name=Pump"}, 1, "Panna"},
    };
    for (const auto& [lines, id, name] : cases) {
        writeLines(path, QStringList{"QH5 HEATPLANT FILE"} + lines);
        const auto entry = LoadName(path);
        ASSERT_TRUE(entry) << lines.join('|').toStdString();
        EXPECT_EQ(entry->ID, id) << lines.join('|').toStdString();
        EXPECT_EQ(entry->Name, name) << lines.join('|').toStdString();
    }
}

TEST(FlowCurve, FollowsItsPointsAndEnds) {
    FlowCurve curve;
    EXPECT_EQ(curve.at(1), (CircuitPoint{1, 45, 40}));
    EXPECT_NEAR(curve.at(-28).Fram, 83.2, 0.05);
    EXPECT_NEAR(curve.at(25).Retur, 14.7, 0.05);
    curve.LowConst = true;
    curve.breakPoints = {{-5, 50, 45}, {5, 35, 32}, {5, 30, 33}};
    // Halfway between the points at -5 and 5: (50 + 35) / 2 = 42.5 and (45 + 32) / 2 = 38.5.
    EXPECT_EQ(curve.at(0), (CircuitPoint{0, 42.5f, 38.5f}));
    // Two points share 5 °C. The result has the higher of each temperature, 35 from the first and
    // 33 from the second.
    EXPECT_EQ(curve.at(5), (CircuitPoint{5, 35, 33}));
    EXPECT_EQ(curve.chartPoints().front(), (CircuitPoint{-23, 70, 60}));

    // A last break point at the warm end's own temperature leaves no slope to extend beyond it: the curve
    // goes on level there, between the two points' temperatures, and never reads -999 °C.
    curve.LowConst = false;
    curve.breakPoints = {{-5, 50, 45}, {20, 30, 28}};
    const CircuitPoint beyond = curve.at(25);
    EXPECT_TRUE(beyond.Fram >= 20 && beyond.Fram <= 30) << beyond.Fram;
    EXPECT_TRUE(beyond.Retur >= 20 && beyond.Retur <= 28) << beyond.Retur;
}

TEST(UnitCurves, GiveNoPowerBeyondTheirEnds) {
    UnitCurves curves;
    curves.MinTempE = 0, curves.MinPower = 10, curves.MaxTempE = 40, curves.MaxPower = 2;
    // On the line from 10 at 0 °C to 2 at 40 °C: 10 - 8 * 10 / 40 = 8. One degree past the end the
    // power is 0, not the end's 2.
    EXPECT_FLOAT_EQ(FindTemp(curves, 10).Effekt, 8);
    EXPECT_EQ(FindTemp(curves, 41).Effekt, 0);
    curves.MaxTempE = UnitCurves::notSet;
    EXPECT_EQ(FindTemp(curves, 41).Effekt, 10);
    // The line now runs from 10 at 0 to the set point's 20 at 50, and PowerType tells what it is
    // read against. Type 2 takes the flow, 45 °C at an outdoor 1 °C: 10 + 10 * 45 / 50 = 19. Type
    // 1 takes the outdoor temperature: 10 + 10 * 1 / 50 = 10.2.
    curves.NrOfSetPointE = 1, curves.TempE(1) = 50, curves.POwer(1) = 20, curves.PowerType = 2;
    EXPECT_FLOAT_EQ(FindTempP(curves, {}, HeatConsumer::Radiators, 1)->Effekt, 19)
        << "read at a flow of 45 °C";
    EXPECT_FALSE(FindTempP(curves, {}, HeatConsumer::All, 1)) << "no circuit for all consumers";
    curves.PowerType = 1;
    EXPECT_FLOAT_EQ(FindTempP(curves, {}, HeatConsumer::Radiators, 1)->Effekt, 10.2f)
        << "read at the outdoor 1 °C";
    curves.PowerType = 3;
    EXPECT_FALSE(FindTempP(curves, {}, HeatConsumer::Radiators, 1)) << "a unit read against nothing known";
}
