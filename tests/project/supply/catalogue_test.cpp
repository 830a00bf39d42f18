/*
 * Tests the reader of the energy catalogue, a text file of comma-separated lines, and the plant
 * units built from its entries. A header line such as FUEL- opens a block, lines such as FUEL*
 * fill its numbered entries, and heaters refer to fuels and to sets of parameters by number. Lines
 * go through readEnergyCatalogue, either on their own or on top of a catalogue already loaded, and
 * standardUnit or StndValue then turns a heater into a unit. Damaged input must end in a FileError
 * that names the line, never in a half-filled catalogue.
 */
#include <gmock/gmock.h>

#include "core/texts.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "support/common/sandbox.h"

namespace {

QString shippedFile(const QString& language) {
    return programFolder() + "/HeatPlants/Data [" + language + "].QH5HPData";
}

}  // namespace

TEST(EnergyCatalogue, HasTheNumbersThatTheProgramReliesOn) {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    const Primärenergi system = standardHeatingSystem(catalogue);
    ASSERT_EQ(system.UnitNr(), 1);
    EXPECT_EQ(system.units[0].Name, "Fjärrvärme");
    EXPECT_GT(system.units[0].FuelCO2, 0);

    // The heater numbers are fixed points for the program, so a renumbered catalogue file fails
    // here. Heat pumps are 1, 6, 12 and 13; these and heater 2 are electric; the solar heaters and
    // -1 have no fuel sort.
    for (int heater = -1; heater <= 14; ++heater) {
        const PrimärEnergiUnits unit = standardUnit(catalogue, heater);
        const bool heatPump = heater == 1 || heater == 6 || heater == 12 || heater == 13;
        const bool solar = heater == 9 || heater == solarCollectorHeater || heater == solarCellHeater;
        EXPECT_EQ(unit.Heater_TypeNr == UnitKind::HeatPump, heatPump) << heater;
        EXPECT_EQ(unit.Heater_TypeNr == UnitKind::Solar, solar) << heater;
        EXPECT_EQ(unit.isElectric(), heatPump || heater == 2) << heater;
        EXPECT_EQ(unit.SortNr == noFuelSort, solar || heater == -1) << heater;
    }
    // Fuel 15 is left out of the list unless the argument is true, while fuel 3 is there without
    // it.
    EXPECT_THAT(catalogue.Lista_Fuel(false),
                testing::AllOf(testing::Contains(3), testing::Not(testing::Contains(15))));
    EXPECT_THAT(catalogue.Lista_Fuel(true), testing::Contains(15));
}

TEST(EnergyCatalogue, LanguagesDifferInNamesOnly) {
    const PrimEnergyData swedish = loadEnergyCatalogue(shippedFile("Svenska"));
    const PrimEnergyData english = loadEnergyCatalogue(shippedFile("English"));
    EXPECT_EQ(english.Heaters.Unit(7).Name, "Oil boiler");
    EXPECT_EQ(swedish.Sorts.Unit(2).Name, "m³");
    for (const auto& entry : swedish.Heaters.entries) {
        const PrimärEnergiUnits expected = standardUnit(swedish, entry.first);
        PrimärEnergiUnits unit = standardUnit(english, entry.first);
        // The three names are overwritten with the Swedish ones so that the units can be compared
        // as wholes. Any number that differs between the two language files then fails, including
        // fields added later.
        unit.Name = expected.Name;
        unit.Fuel.Name = expected.Fuel.Name;
        unit.Fuel.NameShort = expected.Fuel.NameShort;
        EXPECT_TRUE(unit == expected) << entry.first;
    }
}

TEST(EnergyCatalogue, ReadsLooseSpellingAndKeepsBlocksThatAreNotNamed) {
    const PrimEnergyData shipped = shippedEnergyCatalogue();
    // In the header the later of two defaults wins, and case and spaces do not matter. In the
    // entry lines the first number tells what is filled: 0 the name, 4 the keys, 2 the values and
    // 9 the disabled mark, with the range 1 to 2 naming the parameters. Quotes protect a comma,
    // and text after the closing quote is dropped.
    const PrimEnergyData catalogue = readEnergyCatalogue(
        {"Title", "** a comment, with a comma", "  ", "HEATER+, anything",
         "  options- , 0, 0, default = 4, DEFAULT=2", "OPTIONS*, 0, 0, 1, 2, \"One, two\" dropped, 7, v1",
         "OPTIONS*, 4, 0, 1, 2, Key, Key", "OPTIONS*, 2, 0, 1, 2, \"1,5\", 2.5",
         "OPTIONS*, 9, 0, 2, 2, Avaktivera"},
        "file", shipped);
    // No HEATER- line opens that block, so the heaters of the catalogue passed as the base stay as
    // they were.
    EXPECT_TRUE(catalogue.Heaters == shipped.Heaters);
    EXPECT_EQ(catalogue.Options.StandardNr, 2);
    const ParameterSet& set = catalogue.Options.Unit(0);
    EXPECT_EQ(set.Name, "One, two");
    // Both parameters have the key Key, and the first one answers. Its quoted 1,5 is read with a
    // decimal comma, beside a 2.5 with a point.
    EXPECT_EQ(set.ReadParam("Key"), 1.5f);
    EXPECT_TRUE(set.parameters.at(2).Disabled);
    // Unlike the keywords of the file, parameter keys are matched with their case.
    EXPECT_THROW(set.ReadParam("key"), Error);

    ParameterSet seven{.Name = "Sju"};
    for (int slot = 1; slot <= 7; ++slot)
        seven.parameters[slot] = {.ShortPreText = QString("k%1").arg(slot), .Data = float(slot)};
    seven.parameters[3].Data = 1;  // the first of two equal keys counts
    seven.parameters[4].ShortPreText = "k3";
    EXPECT_EQ(seven.ReadParam("k3"), 1);
    try {
        seven.ReadParam("k8");
        // Reached only when ReadParam does not throw; without it the test would pass in that case.
        ADD_FAILURE();
    } catch (const Error& error) {
        // The keys are listed in slot order, five to a line, with the repeated k3 shown twice
        // because slot 4 was renamed.
        EXPECT_TRUE(error.message().endsWith("\nk1, k2, k3, k3, k5, \nk6, k7, "))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains("k8")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(":Sju\nYou can select by following words.\nk1, "))
            << error.message().toStdString();
    }
}

TEST(EnergyCatalogue, DamageIsReportedWithItsLine) {
    const QStringList good = readLines(shippedFile("English"));
    // Gives the index from 0, whereas the messages count lines from 1, hence the + 1 further down.
    // A start that matches no line gives good.size(), which is no valid index, so the texts used
    // here must occur in the shipped file.
    const auto rowOf = [&good](const QString& start) {
        return std::ranges::find_if(good, [&](const QString& line) { return line.startsWith(start); }) -
               good.begin();
    };
    struct Case {
        // The line blamed is not always the one damaged. Oil without energy content is noticed
        // only when heater 7 refers to that fuel, and a lost fuel line is reported at the FUEL-
        // header of its block.
        QString line, from, to, blamed;
    };
    for (const Case& damage : std::vector<Case>{
             {"FUEL*, 2,", "9960", "99x0", "FUEL*, 2,"},         // not a number
             {"FUEL*, 2,", "FUEL*", "FULE*", "FUEL*, 2,"},       // unknown keyword
             {"FUEL*, 2,", "*, 2,", "*, 22,", "FUEL*, 2,"},      // outside its block
             {"FUEL*, 2,", "FUEL*", "**", "FUEL-"},              // a lost line
             {"FUEL*, 2,", "9960", "0", "HEATER*, 7,"},          // no energy in the oil
             {"HEATER*, 7,", "0.85", "85", "HEATER*, 7,"},       // per cent for a fraction
             {"HEATER*, 7,", "1, 1, 1, 0", "1", "HEATER*, 7,"},  // cut short
             {"COPS*, 2, 4, 9,", "COPS*", "**", "HEATER*, 6,"},  // keys without values
             {"COPS*, 2, 4, 9,", "*, 2,", "*, 7,", "COPS*, 2, 4, 9,"},
         }) {
        // A fresh copy for each case keeps one damage from hiding the next.
        QStringList lines = good;
        lines[rowOf(damage.line)].replace(damage.from, damage.to);
        // Under the reader's own words, which are the same in every language, the place in Swedish.
        const QString place = QString("Error when loading data about prim energy\nfile, rad %1:\n")
                                  .arg(rowOf(damage.blamed) + 1);
        EXPECT_THAT([&] { readEnergyCatalogue(lines, "file"); },
                    testing::ThrowsMessage<FileError>(testing::HasSubstr(place.toStdString())))
            << damage.to.toStdString();
    }
    // The file is cut at every length that still leaves out the SYSTEMP line, from no lines at all
    // upwards. Each of these beginnings must be refused, however many complete blocks it has.
    for (int kept = 0; kept <= rowOf("SYSTEMP*, 2, 6, 7,"); ++kept)
        EXPECT_THROW(readEnergyCatalogue(good.first(kept), "file"), FileError) << kept;
}

// An entry line whose number came before fills that entry again, and two heat sources of one name both stand:
// the file is read without a word.
TEST(EnergyCatalogue, AnEntryGivenTwiceIsFilledAgainAndTwoOfOneNameBothStand) {
    const QStringList good = readLines(shippedFile("English"));
    // Here the result is one past the line found: it serves directly as the place to insert after
    // that line, and takes - 1 to reach the line itself.
    const auto rowOf = [&good](const QString& start) {
        return std::ranges::find_if(good, [&](const QString& line) { return line.startsWith(start); }) -
               good.begin() + 1;
    };

    // Eleven's line again as twelve, after twelve's own: the later line applies.
    QStringList lines = good;
    lines.insert(rowOf("HEATER*, 12,"),
                 QString(good[rowOf("HEATER*, 11,") - 1]).replace("HEATER*, 11,", "HEATER*, 12,"));
    PrimEnergyData catalogue = readEnergyCatalogue(lines, "file");
    EXPECT_EQ(catalogue.Heaters.Unit(12).Name, "Firewood boiler");
    EXPECT_EQ(catalogue.Heaters.Unit(12).HeatersEfficiency, catalogue.Heaters.Unit(11).HeatersEfficiency);

    lines = good;
    lines[rowOf("HEATER*, 12,") - 1].replace("Exhaust-air heat pump", "Firewood boiler");
    catalogue = readEnergyCatalogue(lines, "file");
    EXPECT_EQ(catalogue.Heaters.Unit(11).Name, "Firewood boiler");
    EXPECT_EQ(catalogue.Heaters.Unit(12).Name, "Firewood boiler");
}

TEST(EnergyCatalogue, EntriesAnswerForTheirNumbersListLevelAndUseEnergy) {
    const PrimEnergyData catalogue = readEnergyCatalogue(
        {"Title", "FUEL-, 1, 1, DEFAULT=1", "FUEL*, 1, \"Olja\", \"olja\", 1, 2, 0.5, 9960, 15000, 0.267",
         "HEATER-, 1, 1, DEFAULT=1", "HEATER*, 1, \"Bergvärme\", 1, 2, 3, 2, 0, 1, 0, 0, 1, 1, 1, 0"},
        "file", shippedEnergyCatalogue());
    const CatalogueFuel& fuel = catalogue.Fuels.Unit(1);
    EXPECT_EQ(fuel.FuelsEnergiLog, 0.5f);
    // The id is 0 although the entry is filed under 1, so code must identify an entry by its key
    // in the map and not by this method.
    EXPECT_EQ(fuel.FuelsId(), 0);
    const CatalogueHeater& heater = catalogue.Heaters.Unit(1);
    EXPECT_EQ(heater.HeatersMenyNr(), 2);
    EXPECT_EQ(heater.HeatersMenyNr(), static_cast<int>(heater.HeatersChoise));
    EXPECT_EQ(heater.HeatersId(), 0);
    EXPECT_EQ(catalogue.Sorts.Unit(catalogue.Sorts.entries.begin()->first).SortsId(), 0);
    EXPECT_EQ(CatalogueName{}.TypesId(), 0);

    ParameterSet set = catalogue.COPs.Unit(catalogue.COPs.entries.begin()->first);
    // Resetting does not leave the set empty: one parameter remains in slot 1, with placeholder
    // texts and the value 0, and can be read by its key.
    set.SetNew();
    EXPECT_EQ(set.Name, "UNSET COP NAME");
    EXPECT_EQ(set.VTypeNr, 0);
    ASSERT_EQ(set.parameters.size(), 1u);
    const CatalogueParameter& only = set.parameters.at(1);
    EXPECT_EQ(only.PreText, "Variable name");
    EXPECT_EQ(only.ShortPreText, "name");
    EXPECT_EQ(only.sort, "-");
    EXPECT_EQ(set.ReadParam("name"), 0);
}

TEST(EnergyCatalogue, ACatalogueNeverReadOffersNoPlaceholder) {
    const PrimEnergyData never;
    EXPECT_TRUE(never.Heaters.entries.empty());
    EXPECT_TRUE(never.Fuels.entries.empty());
    EXPECT_TRUE(never.Sorts.entries.empty());
    EXPECT_TRUE(never.Lista_Fuel(true).empty());
    // Looking up an unknown number throws and does not add an empty entry, so callers need not
    // test for a blank heater.
    EXPECT_THROW(never.Heaters.Unit(0), Error);
}

TEST(EnergyCatalogue, AStandardUnitIsNamedWithItsNumberAndHeater) {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    PrimärEnergiUnits unit;
    // Set before StndValue is called, because the number goes into the display name: 2 gives
    // "Standard enhet nr 2" followed by the heater's name.
    unit.ID = 2;
    StndValue(catalogue, 3, unit);
    EXPECT_EQ(unit.DispName, "Standard enhet nr 2 " + catalogue.Heaters.Unit(3).Name);
    EXPECT_THROW(StndValue(catalogue, 99, unit), Error);
}
