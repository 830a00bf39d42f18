/*
 * Applies single measures to a freshly built office project and checks which inputs change, by how
 * much, and what the result reports through its applied flag, notes and failure text. A test
 * builds the project, often overwrites the input under test with a round figure, builds a measure
 * and passes both to the apply helper, which changes the project in place. Several tests apply a
 * row of measures to the same project, so their later expectations rest on the earlier steps and
 * the order matters. Data values are texts, written with either a decimal comma or a decimal
 * point.
 */
#include <gmock/gmock.h>

#include "core/number_format.h"
#include "measures/measure_application.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"
#include "project/project.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"

namespace {

// Read at the first call and kept for the rest of the run, so the address handed on by apply stays
// valid between calls.
const PrimEnergyData& catalogue() {
    static const PrimEnergyData shipped = shippedEnergyCatalogue();
    return shipped;
}

// Returned by value, so a test can change its project without touching that of another test.
Project office() { return NewProject(DefaultBuilding::Office, catalogue()); }

// The fields not set here keep their defaults. Tests that need facade shares or a day restriction
// set them on the returned measure before applying it.
TotalAnalysÅtgärdClass measureOf(int typ, int UnderTyp, std::vector<QString> data, float share = 1) {
    TotalAnalysÅtgärdClass measure;
    measure.typ = static_cast<std::int16_t>(typ);
    measure.UnderTyp = static_cast<std::int16_t>(UnderTyp);
    measure.data = std::move(data);
    measure.Andel = share;
    return measure;
}

// The 1 is the measure's number and comes back in the message texts as "nr 1". The building is
// changed through the reference, so a caller reads the effect from its own project and the outcome
// from the return value.
MeasureApplication apply(Project& building, const TotalAnalysÅtgärdClass& measure) {
    return SetTotalAnalysFaktorer(building, measure, 1, {.catalogue = &catalogue()});
}

// The U-value is set to before, the measure is applied to the given share of the surface, and
// after is what must come out.
struct UCase {
    int typ, UnderTyp;
    QString data;
    float share, before, after;
};

TEST(MeasureApplication, RoofAndBaseUValues) {
    // 74 mm of mineral wool adds R = 0.074 / 0.037 = 2 m²K/W: 1 / (1 / 0.5 + 2) = 0.25.
    const UCase cases[] = {
        {4, 5, "74", 1, 0.5F, 0.25F},     {4, 5, "74", 0.5F, 0.5F, 0.375F}, {5, 5, "74", 1, 0.5F, 0.25F},
        {4, 1, "0,6", 0.5F, 0.2F, 0.16F}, {4, 3, "0", 1, 0.3F, 1e-10F},     {4, 2, "0", 1, 0.3F, 0.3F},
        {4, 4, "20", 1, 0.5F, 0.4F},      {5, 2, "0.5", 1, 0.5F, 0.25F},    {5, 1, "0.5", 1, 0.4F, 0.2F},
    };
    for (const UCase& c : cases) {
        Project building = office();
        // The reference points into this round's project, so it must be bound after the project is
        // made. It then serves both to set the start value and to read the result.
        float& u = c.typ == 4 ? building.building.Bv_Roof.uValue : building.building.Bv_Base.uValue;
        u = c.before;
        EXPECT_TRUE(apply(building, measureOf(c.typ, c.UnderTyp, {c.data}, c.share)).applied);
        // The tolerance absorbs float rounding. It also means that the 1e-10 case cannot be told
        // from an exact zero here.
        EXPECT_NEAR(u, c.after, 1e-6) << c.typ << "/" << c.UnderTyp << " " << c.data.toStdString();
    }
}

TEST(MeasureApplication, ReadsAnExponentWrittenWithDOrE) {
    // 7,4D1 and 7.4e1 are 74 mm: 1 / (1 / 0.5 + 0.074 / 0.037) = 0.25; read as 7.4 mm it would be 0.4545.
    for (const QString& data : {QString("7,4D1"), QString("7.4d+1"), QString("7,4E1")}) {
        Project building = office();
        building.building.Bv_Base.uValue = 0.5F;
        EXPECT_TRUE(apply(building, measureOf(5, 5, {data})).applied);
        EXPECT_NEAR(building.building.Bv_Base.uValue, 0.25F, 1e-6) << data.toStdString();
    }
    // The reader takes D as an exponent sign, skips blanks inside the number, stops at the unit
    // text and gives 0 for a text without a number. A typing error therefore reaches a measure as
    // 0.
    EXPECT_DOUBLE_EQ(appliedValue("2D3"), 2000);
    EXPECT_DOUBLE_EQ(appliedValue(" 1 000,5 kWh"), 1000.5);
    EXPECT_DOUBLE_EQ(appliedValue("abc"), 0);
}

// Both texts read as 0, a value this subtype cannot use. The two rounds share one project, which
// works because a failed measure must leave it untouched.
TEST(MeasureApplication, AFaultInABaseMeasureLeavesTheStepFailed) {
    Project building = office();
    const float before = building.building.Bv_Base.uValue;
    for (const QString& data : {QString("0"), QString("abc")}) {
        const MeasureApplication result = apply(building, measureOf(5, 2, {data}));
        EXPECT_FALSE(result.applied) << data.toStdString();
        // An assertion and not an expectation, since the next line indexes the first note and must
        // not run on an empty list.
        ASSERT_EQ(result.notes.size(), 1U);
        EXPECT_EQ(result.notes[0].kind, MeasureNote::Kind::Failure);
        // Compared exactly: the value must be the one from before, not one worked out again to
        // nearly the same figure.
        EXPECT_EQ(building.building.Bv_Base.uValue, before);
    }
}

TEST(MeasureApplication, TightnessAndDoors) {
    struct Case {
        int UnderTyp;
        std::vector<QString> data;
        float leaking, leaking2;
    };
    // In the subtype 2 case the amount 0.5 is first cut to the 0.3 that the first leakage holds,
    // and that same 0.3 is taken from both: 0.3 - 0.3 = 0 and 0.5 - 0.3 = 0.2. Subtype 3 gives the
    // two new values directly. Subtype 4 is a percentage, and 120 stops at 0 instead of going
    // negative.
    const Case cases[] = {
        {1, {"1,5"}, 0.3F, 0.5F},    // a factor above 1 changes nothing
        {1, {"0.5"}, 0.15F, 0.25F},  //
        {2, {"0.5"}, 0, 0.2F},       // no more than the leakage is taken away
        {3, {"0.1", "0.2"}, 0.1F, 0.2F}, {4, {"120"}, 0, 0},
    };
    for (const Case& c : cases) {
        Project building = office();
        building.building.leakage.Bv_Leaking = 0.3F;
        building.building.leakage.Bv_Leaking2 = 0.5F;
        apply(building, measureOf(16, c.UnderTyp, c.data));
        EXPECT_NEAR(building.building.leakage.Bv_Leaking, c.leaking, 1e-6) << c.UnderTyp;
        EXPECT_NEAR(building.building.leakage.Bv_Leaking2, c.leaking2, 1e-6) << c.UnderTyp;
    }
    Project building = office();
    building.building.doors.Bv_PortUVal = {2, 2, 2, 2};
    TotalAnalysÅtgärdClass doors = measureOf(17, 1, {"1"});
    // The shares weigh each facade's doors by themselves. With a new value of 1 against the old 2,
    // a share of 1 gives 1, a share of 0 keeps 2, and 0.5 gives 0.5 × 1 + 0.5 × 2 = 1.5.
    doors.fasad = {1, 0, 0, 0.5F};
    apply(building, doors);
    EXPECT_THAT(building.building.doors.Bv_PortUVal, testing::ElementsAre(1, 2, 2, 1.5F));
}

// One project is carried through all the steps, so the fan values left by one measure are the
// start values of the next.
TEST(MeasureApplication, ClimateControl) {
    Project building = office();
    building.HVACDAY = true;
    // The two day types start from different values, so the test shows that the percentage is
    // applied to each day's own figure: 2 × 0.8 = 1.6 and 1 × 0.8 = 0.8.
    building.control(DayType::Workday).fans.Bv_Fantal = 2;
    building.control(DayType::Weekend).fans.Bv_Fantal = 1;
    apply(building, measureOf(6, 2, {"85", "-20"}));
    // The expected figure also picks the day type: 1.6 is above 1 and belongs to the workday, 0.8
    // to the weekend.
    for (const float expected : {1.6F, 0.8F})
        EXPECT_FLOAT_EQ(building.control(expected > 1 ? DayType::Workday : DayType::Weekend).fans.Bv_Fantal,
                        expected);
    EXPECT_EQ(building.control(DayType::Weekend).recovery.Bv_Verkningsgrad, 85);
    // A star in place of the second value leaves the fans alone, so the workday keeps its 1.6 from
    // the step before.
    apply(building, measureOf(6, 2, {"70", "*"}));
    EXPECT_FLOAT_EQ(building.control(DayType::Workday).fans.Bv_Fantal, 1.6F);
    apply(building, measureOf(6, 4, {"5"}));
    // The weekend stood at 0.8, far less than the 5 given. The result is a tiny positive number,
    // neither zero nor negative.
    EXPECT_FLOAT_EQ(building.control(DayType::Weekend).fans.Bv_Fantal, 0.00001F);
    apply(building, measureOf(6, 6, {}));
    EXPECT_EQ(building.control(DayType::Weekend).cooling.Bv_CoolFactor, 1);

    // Copied by value before the flow measures, because the last line of the test compares against
    // it after both of them have run.
    const float weekendFlow = building.control(DayType::Weekend).flows.Bv_HygienFlow(DayPart::Day);
    building.control(DayType::Workday).Bv_Systemval = SystemType::ExhaustAir;
    building.control(DayType::Weekend).Bv_Systemval = SystemType::NaturalDraught;
    const MeasureApplication flows = apply(building, measureOf(6, 3, {"0,7"}));
    // A reference, so the checks after the second flow measure see the new values without fetching
    // the settings again.
    const AirFlowSettings& work = building.control(DayType::Workday).flows;
    EXPECT_THAT(work.Bv_HygienFlow, testing::ElementsAre(0.7F, 0.7F));
    // The flow is held both as a number and as the text of its input field, and a measure must
    // keep the two in step.
    EXPECT_EQ(work.Bv_FlowExcData(FlowInput::HygieneNight), numberText(0.7F));
    ASSERT_EQ(flows.notes.size(), 1U);  // the weekend's natural draught has no flow to set

    // A supply-air system gets the flow as its design flow, typed, so that the run does not work out its own.
    building.control(DayType::Workday).Bv_Systemval = SystemType::ConstantAirVolume;
    apply(building, measureOf(6, 3, {"1,5"}));
    EXPECT_EQ(work.Bl_UserFlowSel, DesignFlowChoice::Max);
    EXPECT_EQ(work.Bv_SupplyAirFlow_Max, 1.5F);
    EXPECT_EQ(work.Bv_FlowExcData(FlowInput::Max), numberText(1.5F));
    // Neither flow measure may reach the weekend, which has had natural draught since before the
    // first of them.
    EXPECT_EQ(building.control(DayType::Weekend).flows.Bv_HygienFlow(DayPart::Day), weekendFlow);
}

TEST(MeasureApplication, InternalLoads) {
    Project building = office();
    building.loads.USERDAY = false;
    RoomType& room = building.loads.roomType(1);
    // All four values, one for each day part and season, start equal, so an even change must leave
    // them equal and the flag for differences within the year unset.
    for (const DayType d : dayTypes) room.load(d, LoadKind::Lighting).Lv_Load = {10, 10, 10, 10};
    room.load(DayType::Workday, LoadKind::Machines).Lv_Load = {5, 5, 5, 5};
    // A full copy, used both to start over further down and as the reference for loads that must
    // not move.
    const Project before = building;

    TotalAnalysÅtgärdClass halve = measureOf(7, 1, {"0.5", "0.5", "0.5", "0.5"});
    // Limits the measure to workdays: workday lighting is halved from 10 to 5 while the weekend
    // stays at 10.
    halve.WorkDayAction = 1;
    apply(building, halve);
    EXPECT_THAT(room.load(DayType::Workday, LoadKind::Lighting).Lv_Load, testing::Each(5.0F));
    EXPECT_THAT(room.load(DayType::Weekend, LoadKind::Lighting).Lv_Load, testing::Each(10.0F));
    EXPECT_FALSE(room.load(DayType::Workday, LoadKind::Lighting).LI_Different_in_Year);
    EXPECT_FALSE(building.loads.USERDAY);

    apply(building, measureOf(9, 3, {"8", "8", "8", "8"}));  // more removed than there is
    // 5 less 8 stops at 0, since a load must not turn into a negative one.
    EXPECT_THAT(room.load(DayType::Workday, LoadKind::Machines).Lv_Load, testing::Each(0.0F));

    building = before;
    apply(building, measureOf(15, 2, {"10", "10", "5", "5", "0", "0", "0", "0", "1"}));
    // The room is fetched anew after the whole project was assigned, so the checks do not depend
    // on whether the assignment reused the old room's storage.
    const RoomType& persons = building.loads.roomType(1);
    EXPECT_EQ(persons.load(DayType::Workday, LoadKind::Persons).Lv_Load(DayPart::Day, Season::Winter), 10);
    EXPECT_EQ(persons.load(DayType::Weekend, LoadKind::Persons).Lv_Load(DayPart::Night, Season::Summer), 5);
    // Unlike the lighting measure above, which left this flag off, this one turns it on.
    EXPECT_TRUE(building.loads.USERDAY);
    EXPECT_EQ(persons.load(DayType::Workday, LoadKind::Lighting).Lv_Load,
              before.loads.roomType(1).load(DayType::Workday, LoadKind::Lighting).Lv_Load);
}

TEST(MeasureApplication, HeatingUnitsThatCannotBeFound) {
    Project building = office();
    const Primärenergi before = building.HeatingSystem;
    // Makes sure that unit 1, which the next measure names, exists. Otherwise the test would not
    // reach the case of the missing file.
    ASSERT_GE(before.UnitNr(), 1);
    // Replacing a unit by a file that is not there keeps the old unit, and says so.
    const MeasureApplication replace =
        apply(building, measureOf(8, 2, {freshFolder() + "/none.qhp", "", "", "", "1", "1"}));
    EXPECT_FALSE(replace.applied);
    EXPECT_FALSE(replace.notes.empty());
    EXPECT_EQ(building.HeatingSystem, before);

    const MeasureApplication system = apply(building, measureOf(8, 1, {"nowhere.qhh", "", "", "", "0", "0"}));
    EXPECT_FALSE(system.applied);
    // The failure text must name the file that was asked for, so that the user can tell which one
    // is missing.
    EXPECT_THAT(system.failure.toStdString(), testing::HasSubstr("nowhere.qhh"));

    // Naming unit 7 for removal counts as applied even though the heating system stays as it was,
    // unlike the missing files above.
    const MeasureApplication remove = apply(building, measureOf(8, 3, {"", "", "", "", "0", "7"}));
    EXPECT_TRUE(remove.applied);
    EXPECT_EQ(building.HeatingSystem, before);

    const MeasureApplication add = apply(building, measureOf(8, 4, {"", "", "", "", "0", "0"}));
    ASSERT_EQ(add.notes.size(), 1U);
    EXPECT_EQ(add.notes[0].inputError, 3);
}

// What a measure says of itself reads in the analysis's own Swedish whatever the language.
TEST(MeasureApplication, ItsMessagesAreSwedishInEveryLanguage) {
    // The language holds for as long as this object lives, so it has to be made before the
    // measures that write the messages.
    const InEnglish english;
    Project building = office();
    const MeasureApplication add = apply(building, measureOf(8, 4, {"", "", "", "", "0", "0"}));
    ASSERT_EQ(add.notes.size(), 1U);
    EXPECT_EQ(add.notes[0].text, "Åtgärd nr 1: Ingen information om indatafil för enhet!");
    const MeasureApplication unknown = apply(building, measureOf(4, 9, {}));
    EXPECT_FALSE(unknown.applied);
    // Compared as a whole text, which pins the measure's number, type and subtype to their places
    // in the sentence.
    EXPECT_EQ(
        unknown.failure,
        "För åtgärd nr 1 är angiven som typ nr 4 med under klass nr 9 Denna finns ej implementerad ännu!");
}

TEST(MeasureApplication, IndoorTemperaturesAndHotWater) {
    Project building = office();
    building.control(DayType::Workday).setPoints.Lv_MinTillatenTemp = {20, 20};
    building.control(DayType::Weekend).setPoints.Lv_MinTillatenTemp = {16, 16};
    // Both day types end at 21, one above the workday's 20. The weekend does not go from its own
    // 16 to 17.
    apply(building, measureOf(10, 1, {"0", "0", "0", "0", "1", "0", "0"}));
    for (const DayType d : dayTypes)
        EXPECT_THAT(building.control(d).setPoints.Lv_MinTillatenTemp, testing::Each(21.0F));

    QVV_Class& record = building.hotWaterRecord;
    record.Ene = {100, 30, 70};
    building.building.Bv_Totalyta = 1000;
    apply(building, measureOf(11, 2, {"10"}));  // 10 MWh off 1000 m²: 10 kWh/m²
    // The parts shrink in the same proportion as the total: 100 to 90 is a factor of 0.9, so 30
    // becomes 27 and 70 becomes 63.
    EXPECT_THAT(record.Ene, testing::ElementsAre(90, 27, 63));
    apply(building, measureOf(11, 3, {"24"}));
    // The new total of 24 is split 10 and 14, not by the earlier 30 to 70, which would give 7.2
    // and 16.8. The parts still add up to the total.
    EXPECT_THAT(record.Ene, testing::ElementsAre(24, 10, 14));
    EXPECT_FALSE(record.Tvvenergic);
}

TEST(MeasureApplication, SolarProtectionAndExtraLosses) {
    Project building = office();
    // Starting from 1 on every facade lets the results be read directly as what the measure took
    // away.
    for (MovableShade& shade : building.building.shading.facade) shade.Bv_ShadeFaktorDir.winter = 1;
    TotalAnalysÅtgärdClass better = measureOf(12, 1, {"0.3", "0", "0", "0"});
    // Full share on the south takes off all of the 0.3 and leaves 0.7, half share on the east
    // takes off 0.15 and leaves 0.85, and a share of 0 on the west leaves 1.
    better.fasad = {1, 0.5F, 0, 0};
    apply(building, better);
    EXPECT_FLOAT_EQ(building.building.shading.facade(Facade::South).Bv_ShadeFaktorDir.winter, 0.7F);
    EXPECT_FLOAT_EQ(building.building.shading.facade(Facade::East).Bv_ShadeFaktorDir.winter, 0.85F);
    EXPECT_FLOAT_EQ(building.building.shading.facade(Facade::West).Bv_ShadeFaktorDir.winter, 1);

    // The text -9999 marks a loss that the measure leaves as it is, so the one entry replaced
    // below is the one that may change.
    std::vector<QString> losses(16, "-9999");
    losses[5] = "4";  // Data(6): the night's absolute extra ventilation heat
    const ExtraLosses before = building.extraLosses;
    apply(building, measureOf(14, 1, losses));
    EXPECT_TRUE(building.extraLosses.Bl_LossActive);
    EXPECT_EQ(building.extraLosses.Lv_EnergyLoss(DayType::Workday, DayPart::Night, LossTarget::Ventilation)
                  .absolute,
              4);
    // Undoing the one value and the active flag must give back the earlier losses in full, which
    // shows that the fifteen marked entries had no effect.
    building.extraLosses.Lv_EnergyLoss(DayType::Workday, DayPart::Night, LossTarget::Ventilation).absolute =
        0;
    building.extraLosses.Bl_LossActive = before.Bl_LossActive;
    EXPECT_EQ(building.extraLosses, before);
}

/// Each measure alone changes only the inputs it is about: put those back and the building is as before.
TEST(MeasureApplication, EachMeasureChangesOnlyItsOwnInputs) {
    // Pairs a measure with a function that copies back, from the original, just the inputs the
    // measure may change. Anything else it touched then shows up in the comparison.
    struct Case {
        TotalAnalysÅtgärdClass measure;
        std::function<void(Project&, const Project&)> putBack;
    };
    const std::vector<Case> cases = {
        {measureOf(4, 2, {"0.3"}),
         [](Project& p, const Project& o) { p.building.Bv_Roof.uValue = o.building.Bv_Roof.uValue; }},
        {measureOf(5, 3, {"0.1"}),
         [](Project& p, const Project& o) { p.building.Bv_Base.uValue = o.building.Bv_Base.uValue; }},
        {measureOf(16, 1, {"0.5"}),
         [](Project& p, const Project& o) { p.building.leakage = o.building.leakage; }},
        {measureOf(17, 1, {"0.9"}),
         [](Project& p, const Project& o) { p.building.doors = o.building.doors; }},
        {measureOf(6, 5, {"1.2"}),
         [](Project& p, const Project& o) {
             // Puts back the fans and no other part of the control settings, so a change to the
             // flows, recovery or set points would be caught.
             for (const DayType d : dayTypes) p.control(d).fans = o.control(d).fans;
         }},
        {measureOf(7, 4, {"20", "20", "20", "20"}), [](Project& p, const Project& o) { p.loads = o.loads; }},
        {measureOf(10, 2, {"24", "0", "24", "0", "20", "0", "0"}),
         [](Project& p, const Project& o) {
             for (const DayType d : dayTypes) p.control(d).setPoints = o.control(d).setPoints;
         }},
        {measureOf(11, 4, {"30"}), [](Project& p, const Project& o) { p.hotWaterRecord = o.hotWaterRecord; }},
        {measureOf(12, 3, {"0.2", "0.5", "0.2", "0.5", "12", "17"}),
         [](Project& p, const Project& o) { p.building.shading = o.building.shading; }},
        {measureOf(14, 1, {"5", "5"}), [](Project& p, const Project& o) { p.extraLosses = o.extraLosses; }},
        {measureOf(9, 4, {"20", "20", "20", "20"}), [](Project& p, const Project& o) { p.loads = o.loads; }},
        {measureOf(15, 4, {"20", "20", "20", "20"}), [](Project& p, const Project& o) { p.loads = o.loads; }},
        {measureOf(2, 1, {"0.8", "20"}),
         [](Project& p, const Project& o) {
             // A wall measure may change the leakage as well as the walls, so both are put back.
             p.building.walls = o.building.walls;
             p.building.leakage = o.building.leakage;
         }},
        {measureOf(3, 1, {"0.45", "1", "80"}),
         [](Project& p, const Project& o) {
             // Windows sit both in the facades and in the roof, and a window measure may change
             // either.
             p.building.windows = o.building.windows;
             p.building.Bv_Roof.windows = o.building.Bv_Roof.windows;
         }},
        {measureOf(8, 3, {"", "", "", "", "0", "1"}),
         [](Project& p, const Project& o) { p.HeatingSystem = o.HeatingSystem; }},
        {measureOf(1, 1, {"10"}), [](Project&, const Project&) {}},
    };
    const Project original = office();
    for (const Case& c : cases) {
        Project building = original;
        EXPECT_TRUE(apply(building, c.measure).applied);
        // Type 1 must leave the project equal and the other types must change it. Without this
        // check a measure that did nothing would pass the comparison below.
        EXPECT_NE(building == original, c.measure.typ != 1) << c.measure.typ;
        c.putBack(building, original);
        EXPECT_EQ(building, original) << c.measure.typ << "/" << c.measure.UnderTyp;
    }
}

TEST(MeasureApplication, TypesWithAChange) {
    // For types 6 and 14 even subtypes such as 777 and 9 count as having a change, while type 4 is
    // judged by its subtype and type 20 has none.
    EXPECT_TRUE(hasChange(6, 777));
    EXPECT_FALSE(hasChange(4, 6));
    EXPECT_FALSE(hasChange(20, 1));
    EXPECT_TRUE(hasChange(14, 9));
    Project building = office();
    const Project before = building;
    // A type without a change is reported as not applied and must leave every input as it was.
    EXPECT_FALSE(apply(building, measureOf(20, 1, {})).applied);
    EXPECT_EQ(building, before);
}

}  // namespace
