/*
 * Turns entered measure costs into kronor, finds the treated areas behind them, and carries out
 * facade and window measures on a building. A cost is a number plus a basis index; the tests set
 * both and compare the amount with areas worked out by hand from the building in a MeasureScene.
 * The facade and window tests instead change a Building directly and check what changed and what
 * stayed. Messages go to a Recorder, so that a message that should come and one that should not
 * can both be tested.
 */
#include "project/measures/measure_costs.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "core/texts.h"
#include "project/measures/facade_window_measures.h"
#include "project/measures/measure_package.h"
#include "project/measures/measure_types.h"

namespace {

// Stands in for the user: it answers questions at once with yes or choice 0, so no test waits for
// input. Both inform and warn go to told, which keeps their order but not which of the two was
// used; questions leave no trace.
class Recorder : public Messages {
public:
    void inform(const QString& text) override { told << text; }
    void warn(const QString& text) override { told << text; }
    bool askYesNo(const QString&) override { return true; }
    Answer askYesNoCancel(const QString&) override { return Answer::Yes; }
    std::optional<int> choose(const QString&, const QStringList&, int) override { return 0; }
    QStringList told;
};

/// Facades of 195, 108, 108 and 195 m² with windows of 33, 5, 5 and 33 m².
Building facadeBuilding() {
    Building building;
    const float walls[] = {195, 108, 108, 195};
    const float windows[] = {33, 5, 5, 33};
    for (const Facade f : facades) {
        // The facade's enum value is the array index, so both arrays follow the order of the enum.
        // The sums used below are 606 m² of walls, 76 m² of windows and 530 m² of wall without
        // windows.
        building.walls.Bv_Wall(f).area = walls[static_cast<int>(f)];
        building.windows.Bv_Window(f).area = windows[static_cast<int>(f)];
    }
    return building;
}

// What is not passed stays as in a new measure, among it cost, basis and treated shares, and the
// expected values count on those.
TotalAnalysÅtgärdClass measureOf(int typ, int subtype, std::vector<QString> data = {}) {
    TotalAnalysÅtgärdClass measure;
    measure.typ = static_cast<std::int16_t>(typ);
    measure.UnderTyp = static_cast<std::int16_t>(subtype);
    measure.data = std::move(data);
    return measure;
}

}  // namespace

TEST(MeasureCosts, TurnEnteredAmountsIntoKronor) {
    const Building building = facadeBuilding();
    const MeasureScene scene{.building = building};
    TotalAnalysÅtgärdClass measure = measureOf(2, 1);
    // A new measure costs 10 on the basis kkr, hence 10 × 1000 kr.
    EXPECT_EQ(TotalKostnad(measure, scene), 10'000);
    EXPECT_EQ(KostnadsLabelI(measure.KostnadSort), "kkr");

    measure.kostnad = 200;
    measure.KostnadSort = 4;  // per m² of facade without windows
    // 606 m² of walls less 76 m² of windows; at 200 kr each this makes the 106 000 kr below.
    EXPECT_EQ(NormAreaI(measure, scene, 4), 530);
    EXPECT_EQ(TotalKostnad(measure, scene), 106'000);

    EXPECT_EQ(NormKostnadsFaktorI(measure, scene, 9), 1);
    // Basis 9 keeps a factor of 1 and puts the whole conversion in the area, the floor area
    // divided by 75.
    EXPECT_EQ(NormAreaI(measure, scene, 9), building.Bv_Totalyta / 75);
    EXPECT_EQ(KostnadsLabelI(12), "Ej tillgänlig index (12)");
    // An index without a basis does not throw: the label names the index and the factor is -1 as a
    // mark.
    EXPECT_EQ(NormKostnadsFaktorI(measure, scene, 12), -1);

    measure.DriftKostnad = -5;
    measure.DriftKostnadSort = 3;
    // Basis 3 is per month, so -5 becomes -5 × 12 = -60 kr a year. The minus sign stays, as a
    // negative running cost is a saving.
    EXPECT_EQ(NormDriftKostnad(measure, scene), -60);

    // Per m² a month of the treated facades: half of each.
    measure.fasad = PerFacade<float>::filledWith(0.5F);
    EXPECT_EQ(DriftKostnadsLabelI(17), Strings(31792).arg(Strings(31747)));  // per m² of facade a month
    // Half of the 530 m² is 265 m², times 12 months.
    EXPECT_EQ(NormDriftKostnadsFaktorI(measure, scene, 17), 12 * 265);
    EXPECT_EQ(DriftKostnadsLabelI(25), "Ej tillgänlig index (25)");
}

TEST(MeasureAreas, TreatedAreaFollowsWhatEachTypeOfTheCatalogueTreats) {
    Building building = facadeBuilding();  // 606 m² of facade, windows included
    building.Bv_Roof.area = 237;
    // The slab gets an area of its own so that it would show if it were counted: sealing expects
    // 606 + 237 = 843, not 993.
    building.Bv_Base.area = 150;
    building.Bv_Totalyta = 1000;
    const MeasureScene scene{.building = building};
    struct Case {
        int typ;
        float share;  ///< of the building
        float area;   ///< m², by hand
    };
    // A new measure covers every facade and the roof, not the slab.
    const Case cases[] = {
        {16, 1, 606 + 237},  // sealing: the whole envelope by its shares
        {16, 0.5F, 421.5F},  // ... and by the share of the building
        {11, 0.5F, 500},     // hot water: the floor area
        {14, 1, 1000},       // losses: the floor area
        {15, 1, 1000},       // heat from persons: the floor area
        {13, 1, 0},          // not in use
        {17, 1, 0},          // doors: none
    };
    for (const Case& c : cases) {
        TotalAnalysÅtgärdClass measure = measureOf(c.typ, 1);
        // The share of the building works on top of the shares of facades and roof: 0.5 × 843 =
        // 421.5.
        measure.Andel = c.share;
        measure.kostnad = 10;
        measure.KostnadSort = 8;  // kr per m² treated
        EXPECT_FLOAT_EQ(NormAreaI(measure, scene, 8), c.area) << c.typ;
        // A treated area of 0 takes the whole cost with it, as for types 13 and 17.
        EXPECT_FLOAT_EQ(TotalKostnad(measure, scene), 10 * c.area) << c.typ;
    }
}

TEST(MeasureAreas, FollowTheTreatedShares) {
    Building building = facadeBuilding();
    building.Bv_Roof.windows.area = 10;
    const MeasureScene scene{.building = building};
    TotalAnalysÅtgärdClass facade = measureOf(2, 1);
    EXPECT_EQ(CalcArea(facade, scene), 530);
    // One facade by itself: 108 m² less 5 m² of windows. There is no facade 5, which the next
    // check expects as -999 and not as an area.
    EXPECT_EQ(FacadeAreaMeasured(facade, building, 2), 103);
    EXPECT_EQ(FacadeAreaMeasured(facade, building, 5), -999);
    facade.fasad = PerFacade<float>::filledWith(0);
    EXPECT_EQ(CalcArea(facade, scene), 0);

    TotalAnalysÅtgärdClass window = measureOf(3, 1);
    window.ROOF = 0.5F;
    // All 76 m² of facade windows plus the treated half of the 10 m² in the roof.
    EXPECT_EQ(CalcArea(window, scene), 76 + 5);
    EXPECT_EQ(WindowAreaMeasured(window, building, 5), 5);
    // No measure is passed here, so treated shares play no part: 76 + 10.
    EXPECT_EQ(WindowAreaTotal(building, 0), 86);
    EXPECT_EQ(CalcArea(measureOf(6, 1), scene), building.Bv_Totalyta);
    Recorder quiet;
    for (const int solar : {solarCollectorTyp, solarCellTyp})  // reported on the floor area, like every type
        EXPECT_EQ(CalcArea(measureOf(solar, 1), {.building = building, .messages = &quiet}),
                  building.Bv_Totalyta);
    EXPECT_TRUE(quiet.told.isEmpty());

    Recorder messages;
    TotalAnalysÅtgärdClass unknown = measureOf(0, 1);
    unknown.nr = 3;
    // An unknown type gives -999 and a message that names the measure by its number, which is why
    // nr is set above.
    EXPECT_EQ(CalcArea(unknown, {.building = building, .messages = &messages}), -999);
    EXPECT_TRUE(messages.told.value(0).contains("åtgärd nr 3 variabeln MySort=0"))
        << messages.told.join("|").toStdString();
    EXPECT_EQ(PackageCalcArea(2, scene), 530);
    // Here a type without an area gives 0 together with a message, not the -999 of CalcArea.
    EXPECT_EQ(PackageCalcArea(8, {.building = building, .messages = &messages}), 0);
    EXPECT_EQ(messages.told.last(), "This is jet still tio come!");
}

TEST(MeasureAreas, OfSolarMeasuresComeFromTheLastRun) {
    Building building;
    building.Bv_Totalyta = 1000;
    const MeasureScene scene{.building = building,
                             .energies = {.hotWaterDay = 10'000, .hotWaterNight = 5'000}};
    // 15 000 kWh of hot water; half of it at 500 kWh per m².
    EXPECT_EQ(treatedSolarArea(measureOf(solarCollectorTyp, 2, {"50"}), scene), 15);
    // In subtype 1 the value is the area itself, while in subtype 2 above it is a per cent of the
    // hot water: 15 000 × 0.50 / 500 = 15 m².
    EXPECT_EQ(treatedSolarArea(measureOf(solarCollectorTyp, 1, {"25,5"}), scene), 25.5);
    TotalAnalysÅtgärdClass cells = measureOf(solarCellTyp, 7);
    // For solar cells the area comes from this field; the measure has no data values at all.
    cells.ÅtgärdadArea = 12;
    EXPECT_EQ(treatedSolarArea(cells, scene), 12);
    EXPECT_EQ(treatedSolarArea(measureOf(6, 1), scene), 0);
}

TEST(MeasureGroups, CostsTurnIntoKronorAndBack) {
    const Building building = facadeBuilding();
    const MeasureScene scene{.building = building};
    TotalAnalysClass package;
    // A reference into the package, so what SetGruppKostnadNorm writes is seen through group.
    MeasureGroup& group = package.groups(MeasureGroupKind::Combination, 2);
    group.GruppKostnad = 2.5F;
    EXPECT_EQ(GruppKostnadNorm(package, scene, 2, 2), 2500);
    group.GruppKostnadsSort = 3;  // per m² of the envelope: 606 of facades, 237 of roof and 237 of slab
    // Works backwards from kronor to the entered figure: 2160 / (606 + 237 + 237) = 2 kr per m².
    SetGruppKostnadNorm(package, scene, 2, 2, 2160);
    EXPECT_EQ(group.GruppKostnad, 2);
    group.GruppKostnadsSort = 4;  // no area
    // For a measure, basis 4 is per m² of facade without windows, and 1060 / 530 would give 2. A
    // group has no area on this basis, so the cost becomes 0 instead of being divided by nothing.
    SetGruppKostnadNorm(package, scene, 2, 2, 1060);
    EXPECT_EQ(group.GruppKostnad, 0);
}

TEST(FacadeMeasure, ChangesTheTreatedShareOfEachUValue) {
    // The value d1 is text, as a user enters it. With a share below 1, uAfter is the mean of
    // treated and untreated wall: 0.3 × (0.5 × 0.5 + 0.5) = 0.225.
    struct Case {
        int subtype;
        QString d1;
        float share;
        float uBefore;
        float uAfter;
    };
    // Subtype 1 multiplies the U-value, 3 replaces it and 4 lowers it by a per cent (0.5 × 0.6 =
    // 0.3). Subtype 5 adds resistance: with 74, 1/U goes from 2 to 4, hence 0.25. Subtype 2 adds a
    // layer, and one with U-value 0 must end close to 0. Decimal comma and point are both read.
    for (const Case& c :
         {Case{1, "0,5", 1, 0.3F, 0.15F}, Case{1, "0.5", 0.5F, 0.3F, 0.225F}, Case{4, "40", 1, 0.5F, 0.3F},
          Case{5, "74", 1, 0.5F, 0.25F}, Case{5, "74", 0.5F, 0.5F, 0.375F}, Case{2, "0", 1, 0.5F, 1e-10F},
          Case{3, "0.13", 1, 0.5F, 0.13F}}) {
        Building building;
        for (const Facade f : facades) building.walls.Bv_Wall(f).uValue = c.uBefore;
        // The second value is the sealing in per cent; at 0 the leakage must still equal that of a
        // new building.
        TotalAnalysÅtgärdClass measure = measureOf(2, c.subtype, {c.d1, "0"});
        measure.fasad(Facade::East) = c.share;
        Recorder messages;
        ImplementFacadeMeasure(measure, building, messages);
        EXPECT_NEAR(building.walls.Bv_Wall(Facade::East).uValue, c.uAfter, 1e-6)
            << c.subtype << " " << c.d1.toStdString();
        // The walls are treated facade by facade and may now differ, so the input mode has to be
        // per facade.
        EXPECT_EQ(building.walls.Bl_Wall.uValue, FacadeInputMode::PerFacade);
        EXPECT_EQ(building.leakage, Leakage{});
        EXPECT_TRUE(messages.told.isEmpty());
    }
}

TEST(FacadeMeasure, SealsTheTreatedShareOfTheEnvelope) {
    Building building;
    // Without a roof, the four facades of 100 m² count as a quarter of the envelope each. Sealing
    // by 20 % on a quarter takes off 5 %, and the four steps multiply: 0.2 × 0.95⁴ ≈ 0.163.
    building.Bv_Roof.area = 0;
    for (const Facade f : facades) building.walls.Bv_Wall(f).area = 100;
    building.leakage = {.Bv_Leaking = 0.2F, .Bv_Leaking2 = 0.4F};
    Recorder messages;
    ImplementFacadeMeasure(measureOf(2, 6, {"0.13", "20"}), building, messages);
    // A fifth less on each quarter of the envelope.
    EXPECT_NEAR(building.leakage.Bv_Leaking, 0.2 * std::pow(0.95, 4), 1e-6);
    // Rests on the ratio between the two leakages, 0.4 / 0.2 = 2, and comes to about 22.36.
    EXPECT_NEAR(building.leakage.Bv_Leakfakt, (2 - 1) / std::sqrt(20.0) * 100, 1e-3);
    // An unknown subtype stops only the change of U-value: the sealing above is still carried out.
    EXPECT_EQ(messages.told, QStringList{"Kan inte tolka. undetyp nr 6 ej implementerad!"});
    EXPECT_EQ(building.walls.Bv_Wall(Facade::South).uValue, Building{}.walls.Bv_Wall(Facade::South).uValue);
}

TEST(WindowMeasure, ReplacesTheWindowsOfTheTreatedShare) {
    Building building;
    Recorder messages;
    TotalAnalysÅtgärdClass measure = measureOf(3, 1, {"0,45", "1", "80"});
    measure.ROOF = 0;
    ImplementWindowMeasure(measure, building, messages);
    Building expected;
    // The windows and their input modes are copied from the result, so the comparison covers all
    // the rest of the building; the loop below then checks the windows by value.
    expected.windows.Bv_Window = building.windows.Bv_Window;
    expected.windows.Bl_Window = building.windows.Bl_Window;
    EXPECT_EQ(building, expected);
    for (const Facade f : facades)
        EXPECT_EQ(building.windows.Bv_Window(f), (Window{.area = building.windows.Bv_Window(f).area,
                                                         .solarFactor = 0.45F,
                                                         .uValue = 1,
                                                         .glassShare = 80}));
    // A share of 0 for the roof must leave its windows alone.
    EXPECT_EQ(building.Bv_Roof.windows, Building{}.Bv_Roof.windows);

    Building other;
    // Type 3 has a single subtype, so 2 is unknown: the windows stay as they were, though the
    // input mode is still switched to per facade.
    ImplementWindowMeasure(measureOf(3, 2, {"0,45", "1", "80"}), other, messages);
    EXPECT_EQ(other.windows.Bv_Window, Building{}.windows.Bv_Window);
    EXPECT_EQ(other.windows.Bl_Window.uValue, FacadeInputMode::PerFacade);
    // One message in all, so the valid replacement above gave none.
    EXPECT_EQ(messages.told.size(), 1);
}
