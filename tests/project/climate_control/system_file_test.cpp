/*
 * Checks how a project's climate control is written to bytes and taken into another project, from
 * those bytes or straight from the source. variedSystem builds the source, and systemFileOf and
 * withSystemFile make the round trip. The later tests look at the byte layout and at how damaged
 * bytes are refused.
 */
#include "project/hvac/system_file.h"

#include <gmock/gmock.h>

#include "core/binary_filing.h"
#include "project/hvac/climate_control_draft.h"
#include "project/project.h"

namespace {

using enum DayType;

// Only the workday's system type follows the argument; the weekend stays ConstantAirVolume and
// holds most of the other settings, so mixed-up day types show in a comparison.
Project variedSystem(SystemType workdayType) {
    Project project;
    project.HVACDAY = true;
    project.building.leakage = {0.5, 0.7F};
    project.control(Workday).Bv_Systemval = workdayType;
    ClimateControl& weekend = project.control(Weekend);
    weekend.Bv_Systemval = SystemType::ConstantAirVolume;
    weekend.recovery.Bv_Verkningsgrad = 55;
    weekend.recovery.Bv_VerkningsgradVariUse.duct(DuctLoss::ExhaustToFixedTemp) = true;
    weekend.recovery.Bv_VerkningsgradVariabel.exhaustDuctFixedTemp = 7;
    weekend.flows.Bv_MinFlow = 1.5;
    weekend.flows.byOutdoorTemp = {true, -5, 12};
    weekend.fans.Bv_Details.exhaustFan.motorPlace = MotorPlace::UnheatedSpace;
    weekend.fans.Bv_SFP_SI = FanCurveKind::Linear;
    weekend.fans.Bv_SFP_SV = {1, 0.5, 1};
    weekend.setPoints.Lv_MinTillatenTemp = {17, 15};
    project.schedules.Tilldela_PShema(fanScheduleKey(Weekend), {.Namn = "Helg", .Vag = true});
    for (ClimateControl& control : project.control) matchFlowTexts(control, {600, 1620});
    return project;
}

TEST(SystemFile, CarriesTheSystemToAnotherProject) {
    const Project source = variedSystem(SystemType::ExhaustAir);
    const Project loaded = withSystemFile({}, systemFileOf(source));
    EXPECT_TRUE(loaded.HVACDAY);
    EXPECT_EQ(loaded.control, source.control);
    EXPECT_EQ(loaded.schedules, source.schedules);
    // The source's leakage does not come along here; with NaturalDraught on workdays, below, the
    // loaded project gets a factor of 8.944.
    EXPECT_EQ(loaded.building.leakage, Leakage());

    const Project natural = withSystemFile({}, systemFileOf(variedSystem(SystemType::NaturalDraught)));
    EXPECT_NEAR(natural.building.leakage.Bv_Leakfakt, 8.944, 0.001);

    Project earlier;
    earlier.Hvac2012Project(Weekend).DiffDayAndNight = true;
    // Straight from a project, the controls and the leakage come along but the schedules do not,
    // and the weekend's earlier DiffDayAndNight is cleared.
    const Project imported = withSystemOf(earlier, source);
    EXPECT_EQ(imported.control, source.control);
    EXPECT_EQ(imported.Hvac2012Project(Workday).Fantype, FanSpeeds::Single);
    EXPECT_FALSE(imported.Hvac2012Project(Weekend).DiffDayAndNight);
    EXPECT_EQ(imported.schedules, ShemaGrupp());
    EXPECT_EQ(imported.building.leakage.Bv_Leaking, 0.5);
}

TEST(SystemFile, HasItsValuesInPlaceWithACheckWordAfterEach) {
    const QByteArray bytes = systemFileOf(variedSystem(SystemType::ExhaustAir));
    // Low byte first: a four-byte 1, then two-byte 4 and 1, each followed by the check word e703,
    // which is 999.
    EXPECT_EQ(bytes.left(14).toHex(), "01000000e7030400e7030100e703");
    BinaryReader file(bytes);
    // A Long, then 8 + 12 + 12 + 12 + 8 bytes, then the 60 real numbers of the exchanger.
    file.seek(6 + 52 + 59 * 6);
    EXPECT_EQ(file.next<float>(), 7);
    file.seek(bytes.size() - 30);
    EXPECT_EQ(file.next<FanCurveKind>(), FanCurveKind::Linear);
}

TEST(SystemFile, IsRefusedAsAWholeWhenCutShortOrOutOfStep) {
    const QByteArray bytes = systemFileOf(variedSystem(SystemType::ExhaustAir));
    for (qsizetype size = 0; size < bytes.size(); size += 97)
        EXPECT_THROW(withSystemFile({}, bytes.left(size)), FileError);
    try {
        // Two missing bytes shift all that follows, so a check word is no longer found where it is
        // expected.
        withSystemFile({}, QByteArray(bytes).remove(500, 2));
        ADD_FAILURE() << "a file out of step was read";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(), "Unsynk in file!");
    }
    EXPECT_NO_THROW(withSystemFile({}, bytes + "the tail of an older, longer file"));
}

}  // namespace
