/*
 * Checks the rules behind the measure editor without opening a window: reading typed numbers,
 * merging an edited measure into its package, preview texts, changes of type, and the layout of
 * each type's panel. Most tests build a measure with measureOf, pass it to one rule function and
 * compare the returned value. Previews and present values also need a Project, whose building
 * figures the test sets first. Type and subtype are plain numbers here, and the data values are
 * texts counted from 1, as the rules count them.
 */
#include <gmock/gmock.h>

#include "core/number_format.h"
#include "project/measures/measure_types.h"
#include "project/measures/package_maintenance.h"
#include "project/project.h"
#include "ui/measures/editor/measure_editor_rules.h"

namespace {

using testing::ElementsAre;

// The data is replaced as a whole, so an empty list gives a measure without any values, and the
// rules must cope with places that are not there.
TotalAnalysÅtgärdClass measureOf(int typ, int subtype, std::vector<QString> data) {
    TotalAnalysÅtgärdClass measure;
    measure.typ = static_cast<std::int16_t>(typ);
    measure.UnderTyp = static_cast<std::int16_t>(subtype);
    measure.data = std::move(data);
    return measure;
}

/// The figures of a preview line, with either decimal sign.
QString pointed(const QString& text) { return QString(text).replace(',', '.'); }

// Reading stops at the first character that cannot continue the number. "1.000,5" gives 1 because
// a second decimal sign ends it, while the blank in "1 000,5" is passed over and gives 1000.5. An
// exponent without digits is dropped, so "1e" is 1, and D does not start an exponent, so "2,5D3"
// is 2.5. Text without a leading number is 0.
TEST(MeasureNumbers, ReadTheLeadingNumberWithEitherDecimalSign) {
    const std::pair<const char*, double> cases[] = {
        {"1,5", 1.5},        {"1.5", 1.5},    {"12 kWh", 12}, {"", 0},     {"1.000,5", 1},
        {"  -2e3x", -2000},  {"abc", 0},      {"2,0", 2},     {".5", 0.5}, {"1e", 1},
        {"1 000,5", 1000.5}, {"2,5E3", 2500}, {"2,5D3", 2.5},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(NumValueH(text), value) << text;
    // Converting a double that does not fit to an integer is undefined in C++, so choiceOf has to
    // answer 0 for 1e300 by a rule of its own.
    EXPECT_EQ(choiceOf("2,0"), 2);
    EXPECT_EQ(choiceOf("1e300"), 0) << "a choice that does not fit counts as none";
}

// Dates are doubles that count days, with the time of day as the fraction.
TEST(MeasureEditing, ANewPlaceHoldsAMeasureMadeNow) {
    TotalAnalysClass package;
    package.measures.clear();
    // The clock is read before and after the call, as the exact moment at which the measures are
    // stamped cannot be known.
    const double before = MeasureDate(QDateTime::currentDateTime());
    // Asking for place 2 in an empty package fills both places, not just the last one.
    prepareForEditing(package, 2);
    const double after = MeasureDate(QDateTime::currentDateTime());
    ASSERT_EQ(package.AntalÅtgärder(), 2);
    for (const TotalAnalysÅtgärdClass& measure : package.measures) {
        EXPECT_GE(measure.Datum, before);
        EXPECT_LE(measure.Datum, after);
        EXPECT_EQ(measure.Färg, 0xFF0000) << "a new measure is blue (0xBBGGRR)";
    }
    // 1 January 1900 at noon is two and a half days after 30 December 1899.
    EXPECT_DOUBLE_EQ(MeasureDate(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
}

// The package window stays in use while a measure is edited: what it changed meanwhile is kept.
TEST(MeasureEditing, OkBringsTheMeasureIntoThePackageAsItStandsThen) {
    // Three states take part: the package as it was when the editor opened, the editor's copy of
    // it, and the package as it stands when OK is pressed.
    TotalAnalysClass opened;
    TotalAnalysClass edited = opened;
    // One place past the last makes room for a new measure, here the sixth after the five standard
    // ones.
    prepareForEditing(edited, opened.AntalÅtgärder() + 1);
    edited.Åtgärd(edited.AntalÅtgärder()).Namn = "Tilläggsisolering";
    edited.AntalBrukstider = 4;
    TotalAnalysClass package = opened;
    package.Namn = "Kontor";  // typed in the window meanwhile
    package.Åtgärd(1).Namn = "Fönsterbyte";
    // What differs between opened and edited is brought over, here measure 6 and the count of
    // lifetime classes. The two names changed in package alone must survive, so copying edited
    // over the whole package would break the checks below.
    takeEditedMeasure(package, opened, edited, edited.AntalÅtgärder());
    ASSERT_EQ(package.AntalÅtgärder(), opened.AntalÅtgärder() + 1);
    EXPECT_EQ(package.Åtgärd(package.AntalÅtgärder()).Namn, "Tilläggsisolering");
    EXPECT_EQ(package.AntalBrukstider, 4);
    EXPECT_EQ(package.Namn, "Kontor");
    EXPECT_EQ(package.Åtgärd(1).Namn, "Fönsterbyte");
    EXPECT_EQ(package.groups, opened.groups);
}

// The results fit a cut at the last dot first and at the last backslash after that:
// "C:\Sys.old\System" becomes "C:\Sys" and then "Sys". With a dot in the file name itself the same
// order gives "System 3".
TEST(MeasureNumbers, FileNamesLoseFolderAndExtension) {
    EXPECT_EQ(FileBaseName(""), "");
    EXPECT_EQ(FileBaseName("abc"), "abc");
    EXPECT_EQ(FileBaseName("abc.txt"), "abc");
    EXPECT_EQ(FileBaseName("C:\\Sys\\System 3.qhs"), "System 3");
    EXPECT_EQ(FileBaseName("C:\\Sys.old\\System"), "Sys")
        << "a dot in a folder counts where the file has none";
    EXPECT_EQ(ShortName("C:\\Proj\\Hus.QH5"), "Hus");
    EXPECT_EQ(ShortName("Hus.Qh5"), "Hus.Qh5");
    EXPECT_EQ(ShortName("C:\\Proj\\"), "");
}

// Type 2 is compared with the south wall and type 4 with the roof, so these are the two U-values
// that the project needs.
TEST(MeasurePreview, EnvelopeUValuesFollowTheSubtype) {
    Project project;
    project.building.walls.Bv_Wall(Facade::South).uValue = 0.5F;
    project.building.Bv_Roof.uValue = 0.2F;
    // The expected figures are written with a point and two decimals, as the preview rounds them
    // and pointed shows them.
    struct Case {
        int typ, subtype;
        QString typed;
        QString old, next;
    };
    // Subtype 3 takes the typed value as it is. Subtype 1 multiplies: 0.8 × 0.50 = 0.40. Subtype 4
    // takes off a percentage: 0.20 × (1 − 0.25) = 0.15. Subtype 2 adds a layer in series: 1 /
    // (1/0.2 + 1/0.2) = 0.10, and a layer of 0 has infinite resistance, which makes the whole
    // 0.00.
    const Case cases[] = {
        {2, 3, "0,3", "0.50", "0.30"}, {2, 3, "0.3", "0.50", "0.30"},
        {2, 2, "0", "0.50", "0.00"},                                  // a layer of U-value 0 insulates fully
        {2, 1, "0.8", "0.50", "0.40"}, {4, 4, "25", "0.20", "0.15"},  // a quarter better
        {4, 2, "0.2", "0.20", "0.10"},                                // two equal layers in series
    };
    for (const Case& c : cases) {
        const Preview preview = previewOf(measureOf(c.typ, c.subtype, {c.typed}), project, 0);
        ASSERT_EQ(preview.lines.size(), 1);
        // Each figure is sought together with the word before it, so an old and a new value that
        // changed places would not pass.
        EXPECT_THAT(pointed(preview.lines[0]).toStdString(),
                    testing::AllOf(testing::HasSubstr(("är " + c.old).toStdString()),
                                   testing::HasSubstr(("blir " + c.next).toStdString())))
            << c.typ << "/" << c.subtype << " " << c.typed.toStdString();
    }
    // 100 mm of mineral wool: R = 0.1 / 0.037 = 2.7027 m²K/W, so 1 / (2.7027 + 2) = 0.21.
    const QString wool = pointed(previewOf(measureOf(2, 5, {"100"}), project, 0).lines.value(0));
    // 0.370 is the U-value of the added layer alone, 0.037 / 0.1, and 0.21 that of the wall with
    // the layer on it.
    EXPECT_EQ(wool, "Gammalt uvärde är 0.50 [W/m²·°C] Nytt(addera 0.370 blir 0.21 [W/m²·°C]");
    EXPECT_EQ(pointed(previewOf(measureOf(2, 3, {"0,3"}), project, 0).lines.value(0)),
              "Gammalt uvärde är 0.50 [W/m²·°C] Nytt uvärde blir 0.30 [W/m²·°C]");
}

// Subtype 4 lowers both figures by the typed percentage: 0.5 × 0.8 = 0.40 and 1.0 × 0.8 = 0.80.
// Subtype 2 takes two new values, and a typed 0 is a value like any other, so the second line ends
// in 0.00.
TEST(MeasurePreview, SealingShowsBothLeakages) {
    Project project;
    project.building.leakage = {.Bv_Leaking = 0.5F, .Bv_Leaking2 = 1.0F};
    const Preview percent = previewOf(measureOf(16, 4, {"20"}), project, 0);
    ASSERT_EQ(percent.lines.size(), 2);
    EXPECT_TRUE(pointed(percent.lines[0]).contains("blir 0.40"));
    EXPECT_TRUE(pointed(percent.lines[1]).contains("0.80"));
    const Preview given = previewOf(measureOf(16, 2, {"0.3", "0"}), project, 0);
    EXPECT_TRUE(pointed(given.lines[1]).endsWith("0.00 [oms/tim]")) << given.lines[1].toStdString();
}

TEST(MeasurePreview, DoorsMixTheNewUValueByShare) {
    Project project;
    project.building.doors.Bv_PortUVal = {2, 2, 2, 3};
    TotalAnalysÅtgärdClass doors = measureOf(17, 1, {"1.0"});
    // The shares stand in the same facade order as the U-values. Each result is share × new + (1 −
    // share) × old, so the facade with share 1 gets the new value alone and a facade with share 0
    // keeps its old one.
    doors.fasad = {0.5, 1, 0, 0};
    const Preview preview = previewOf(doors, project, 0);
    ASSERT_EQ(preview.facades.size(), 4);
    EXPECT_EQ(pointed(preview.facades[0]), "Uvärde=1.50");  // 0.5 × 1 + 0.5 × 2
    EXPECT_EQ(pointed(preview.facades[1]), "Uvärde=1.00");
    EXPECT_EQ(pointed(preview.facades[3]), "Uvärde=3.00") << "north keeps its own doors";
    EXPECT_TRUE(previewOf(measureOf(11, 1, {"0.5"}), project, 0).lines.isEmpty())
        << "hot water shows nothing";
}

// Each present value comes with the number of the data value it belongs to. The direct and diffuse
// factors alternate, so the two pairs fill 1 to 4, and the temperatures follow as 5 and 6.
TEST(MeasurePresentValues, SolarShadingIsReadFromTheSurfaceShownLast) {
    Project project;
    MovableShade& east = project.building.shading.facade(Facade::East);
    // Eighths and quarters are exact in binary, so the floats turn into texts without stray
    // decimals.
    east.Bv_ShadeFaktorDir = {0.25F, 0.125F};
    east.Bv_ShadeFaktorDiff = {0.75F, 0.5F};
    east.Bv_ShadeOnTemp = {12, 18};
    project.building.shading.Bv_ShadeFacade = 2;  // east
    const auto values = presentValues(measureOf(12, 1, {}), project);
    ASSERT_EQ(values.size(), 6U);
    QStringList texts;
    for (const auto& [data, text] : values) texts << QString("%1=%2").arg(data).arg(pointed(text));
    EXPECT_EQ(texts.join(' '), "1=0.25 2=0.75 3=0.125 4=0.5 5=12 6=18");
}

// The same measure goes through all the choices, and each step starts from what the one before
// left, so their order matters.
TEST(MeasureType, ChoosingKeepsTheSubtypeInRangeAndSetsDetailedInput) {
    TotalAnalysÅtgärdClass measure = measureOf(2, 3, {});
    // The refusal is told by the return value, and neither type nor subtype may have moved when it
    // is false.
    EXPECT_FALSE(chooseType(measure, 13));
    EXPECT_EQ(measure.typ, 2) << "a type without subtypes leaves the measure as it was";
    ASSERT_TRUE(chooseType(measure, 14));
    // The subtype was 3, and type 14 brings it down to 1.
    EXPECT_EQ(measure.UnderTyp, 1);
    EXPECT_EQ(measure.Detajed_indata_enabled, 0) << "losses have no solar details";
    ASSERT_TRUE(chooseType(measure, 15));
    EXPECT_EQ(measure.Detajed_indata_enabled, 0) << "nor has person heat";
    // Set by hand because none of the choices so far switches it on; without it the next two
    // checks could not tell keeping from clearing.
    measure.Detajed_indata_enabled = 1;  // as a solar measure read from a file has it
    measure.Detajed_indata = 1;
    ASSERT_TRUE(chooseType(measure, 11));
    EXPECT_EQ(measure.Detajed_indata, 1) << "hot water keeps the allowance";
    ASSERT_TRUE(chooseType(measure, 2));
    EXPECT_EQ(measure.Detajed_indata, 0);
    // Outside the range the nearest end is taken: for type 4 a subtype of 9 becomes 5 and one of 0
    // becomes 1.
    measure.UnderTyp = 9;
    ASSERT_TRUE(chooseType(measure, 4));
    EXPECT_EQ(measure.UnderTyp, 5);
    measure.UnderTyp = 0;
    ASSERT_TRUE(chooseType(measure, 4));
    EXPECT_EQ(measure.UnderTyp, 1);
}

// Rooms depend on all three arguments: type 7 has them with 2 as the second argument but not with
// 1, type 9 has them with 1 when the last argument is true, and type 6 has none even with 3 and
// true.
TEST(MeasureType, DayTypesAndSharesGoWithTheType) {
    for (int typ = 1; typ <= 17; ++typ) {
        // The types that can be limited to kinds of days: 6, 7 and 9 to 13.
        const bool dayTypes = typ == 6 || typ == 7 || (typ >= 9 && typ <= 13);
        EXPECT_EQ(scopeOf(measureOf(typ, 1, {}), 1, false).dayTypes, dayTypes) << typ;
        EXPECT_EQ(scopeOf(measureOf(typ, 1, {}), 1, false).share, typ != 8) << typ;
        EXPECT_FALSE(scopeOf(measureOf(typ, 1, {}), 1, false).horizon) << typ << ": no sun to shade";
    }
    EXPECT_TRUE(scopeOf(measureOf(solarCollectorTyp, 1, {}), 1, false).horizon);
    EXPECT_TRUE(scopeOf(measureOf(solarCellTyp, 1, {}), 1, false).horizon);
    EXPECT_TRUE(scopeOf(measureOf(7, 1, {}), 2, false).rooms);
    EXPECT_FALSE(scopeOf(measureOf(7, 1, {}), 1, false).rooms);
    EXPECT_TRUE(scopeOf(measureOf(9, 1, {}), 1, true).rooms) << "a co-run has rooms of its zones";
    EXPECT_FALSE(scopeOf(measureOf(6, 1, {}), 3, true).rooms);
}

TEST(MeasurePanel, EachTypeHoldsTheShareBoxesOfItsPanel) {
    // Facades, roof and base slab, as the panels of the editor carry them; type 13 has no panel to lay out.
    struct Shares {
        int typ;
        bool facades, roof, ground;
    };
    // Type 11 is the one with a box for the ground, and it has none for the facades; where the
    // roof stands with the facades, the type is 3, 12 or 17.
    const Shares panels[] = {{1, false, false, false},  {2, true, false, false},   {3, true, true, false},
                             {4, false, false, false},  {5, false, false, false},  {6, false, false, false},
                             {7, false, false, false},  {8, false, false, false},  {9, false, false, false},
                             {10, false, false, false}, {11, false, true, true},   {12, true, true, false},
                             {14, false, false, false}, {15, false, false, false}, {16, false, false, false},
                             {17, true, true, false}};
    for (const Shares& p : panels) {
        const PanelLayout panel = panelOf(measureOf(p.typ, 1, {}));
        EXPECT_EQ(panel.facades, p.facades) << p.typ;
        EXPECT_EQ(panel.roof, p.roof) << p.typ;
        EXPECT_EQ(panel.ground, p.ground) << p.typ;
    }
}

// The ninth and tenth data values switch how the four rows divide the year. With neither set the
// season is part of the caption and a row has one value, which a second of 0 tells.
TEST(MeasurePanel, GridsFollowTheirSwitches) {
    const PanelLayout plain = panelOf(measureOf(7, 1, {}));
    ASSERT_EQ(plain.rows.size(), 4u);
    EXPECT_EQ(plain.rows[0].caption, "Dagtid sommar");
    EXPECT_EQ(plain.rows[0].second, 0);
    EXPECT_TRUE(plain.columns[0].isEmpty());
    // The ninth value is 1: the rows now tell weekdays from weekends, still with one value each.
    const PanelLayout weekdays = panelOf(measureOf(7, 1, {"0", "0", "0", "0", "0", "0", "0", "0", "1", "0"}));
    EXPECT_EQ(weekdays.rows[3].caption, "Nattid helg");
    EXPECT_EQ(weekdays.rows[3].second, 0);
    // The tenth value is 1: the seasons move from the captions into column headings and each row
    // gets a second value. Four rows of two make eight, so the last row's second box holds data
    // value 8.
    const PanelLayout seasons = panelOf(measureOf(15, 2, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(seasons.rows[0].caption, "Dagtid vardag");
    EXPECT_EQ(seasons.rows[3].second, 8);
    EXPECT_EQ(seasons.columns[0], "Sommar");
    EXPECT_EQ(seasons.description, "Ange ny personförbrukning");
    EXPECT_EQ(panelOf(measureOf(12, 3, {})).rows.size(), 3u);
    EXPECT_EQ(panelOf(measureOf(12, 2, {})).rows.size(), 2u);
    const PanelLayout losses = panelOf(measureOf(14, 1, {}));
    ASSERT_EQ(losses.rows.size(), 2u);
    EXPECT_EQ(losses.rows[0].unit, "[kWh/år.m²]");
    EXPECT_EQ(losses.rows[1].unit, "[%]");
}

// A panel asks for a file, for rows of values, or for both, depending on the subtype and not on
// the type alone.
TEST(MeasurePanel, SystemsShowFilesAndChoices) {
    EXPECT_FALSE(panelOf(measureOf(6, 1, {})).fileCaption.isEmpty());
    EXPECT_TRUE(panelOf(measureOf(6, 1, {})).rows.empty());
    const PanelLayout fans = panelOf(measureOf(6, 4, {}));
    ASSERT_EQ(fans.rows.size(), 2u);
    EXPECT_EQ(fans.rows[1].choices.size(), 4);
    // A row names the data value that stores its chosen entry, here the fourth, and in the same
    // way the value behind its box, where 0 means that there is no box.
    EXPECT_EQ(fans.rows[1].choice, 4);
    // The fan power is typed as a new value or a percentage; a reduction by the flow reduction has no box.
    for (const auto& [position, box] : {std::pair{"0", 2}, {"1", 0}, {"2", 0}, {"3", 2}})
        EXPECT_EQ(panelOf(measureOf(6, 4, {"5", "0,5", "0", position})).rows[1].first, box) << position;
    EXPECT_EQ(panelOf(measureOf(6, 5, {})).rows[1].unit, "[%]");
    const PanelLayout swap = panelOf(measureOf(8, 2, {}));
    ASSERT_EQ(swap.rows.size(), 2u);
    // One entry comes before the 25 places, so an entry's index, counted from 0, equals its place
    // number: the last one has index 25.
    EXPECT_EQ(swap.rows[0].choices.size(), 26);
    EXPECT_EQ(swap.rows[1].choices.last(), "enhet på plats nr 25");
    EXPECT_TRUE(panelOf(measureOf(8, 3, {})).fileCaption.isEmpty());
    EXPECT_EQ(panelOf(measureOf(16, 3, {})).rows.size(), 2u);
    // The third row of the manual panel keeps its unit in data value 7.
    EXPECT_EQ(panelOf(measureOf(1, 1, {})).rows[2].choice, 7);
    EXPECT_THAT(panelOf(measureOf(1, 1, {})).rows[0].choices, ElementsAre("%", "MWh/år", "kWh/m².år"));
    for (const auto& [subtype, unit] :
         {std::pair{1, "[-]"}, {2, "[kWh/år.m²]"}, {3, "[kWh/år.m²]"}, {4, "[%]"}})
        EXPECT_EQ(panelOf(measureOf(11, subtype, {})).rows[0].unit, unit) << subtype;
    // Subtypes start at 1, so 0 has no panel; the layout then carries a text with both numbers
    // instead of rows.
    EXPECT_EQ(panelOf(measureOf(4, 0, {})).error, "Fel i initsiering av meny Typ =4 Undertyp =0");
}

// The list has no place, first and last, and then the places between them counted from either end:
// 3 + 2 × (n − 2) entries, which is 5 for three measures and 3 for two.
TEST(MeasurePackageLists, FixedPlacesAndLifetimes) {
    EXPECT_THAT(fixedPlaces(3), ElementsAre("Ingen fix placering", "Först", "Sist", "Plats 2 från början",
                                            "Plats 2 från slutet"));
    EXPECT_EQ(fixedPlaces(2).size(), 3);
    TotalAnalysClass package;  // 15, 30 and 40 years
    // Thirty years exist already, so nothing is added and the result is empty; otherwise it is the
    // number of the new class.
    EXPECT_FALSE(addLifetime(package, 30, 0));
    EXPECT_EQ(addLifetime(package, 25, 0x00FFFF), 4);
    EXPECT_EQ(package.AntalBrukstider, 4);
    EXPECT_EQ(package.lifetimes(4).BrukstidsTid, 25);
    // One entry more than there are measures, since a measure need not follow another.
    EXPECT_EQ(precedingMeasures(package).size(), package.AntalÅtgärder() + 1);
}

}  // namespace
