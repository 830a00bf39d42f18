/*
 * Pins down how a heating and ventilation system travels from one project to another: through the
 * bytes of systemFileOf and dialogSystemFileOf, each with its own reader, and straight from
 * project to project through withSystemOf. A reader takes the open project and the bytes and
 * returns a new project, so the tests write from one project, read into another and compare. What
 * must stay with the open project is checked as closely as what comes along. Later tests then look
 * at byte positions, cut or shifted files, an older dialog file, and a file handed to the wrong
 * reader.
 */
#include "project/hvac/system_file.h"

#include <gmock/gmock.h>

#include "core/binary_filing.h"
#include "core/stored_string.h"
#include "core/texts.h"
#include "project/hvac/climate_control_draft.h"
#include "project/project.h"

namespace {

using enum DayType;

// The weekend gets most of the values and the working day its system type alone, so a reader that
// swaps the two day types or reads one of them twice gives a project that no longer compares
// equal.
Project variedSystem(SystemType workdayType) {
    Project project;
    project.HVACDAY = true;
    // Two unequal air changes. For an exhaust-air system the file must leave them behind; for
    // natural draught the growth of the leakage is worked out from them.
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
    weekend.fans.Bl_DetaljFan.IsSet = 1;  // the fan details, which the file carries but does not bring along
    weekend.fans.Bl_DetaljFan.nr = 3;
    weekend.setPoints.Lv_MinTillatenTemp = {17, 15};
    project.schedules.Tilldela_PShema(fanScheduleKey(Weekend), {.Namn = "Helg", .Vag = true});
    for (ClimateControl& control : project.control) matchFlowTexts(control, {600, 1620});
    return project;
}

// Goes through the three ways a system arrives: a file with an ordinary system, a file with
// natural draught, and a project taken over directly. Each keeps a different part of the receiving
// project, so the expected control is built from the source and then corrected field by field.
TEST(SystemFile, CarriesTheSystemToAnotherProject) {
    const Project source = variedSystem(SystemType::ExhaustAir);
    Project open;
    // Number 5 here and number 3 in the source's weekend: after loading, the working day must
    // still have 5, and the weekend must have this project's own details, not the 3.
    open.control(Workday).fans.Bl_DetaljFan = {.IsSet = 1, .nr = 5};
    const Project loaded = withSystemFile(open, systemFileOf(source));
    EXPECT_TRUE(loaded.HVACDAY);
    for (DayType dayType : dayTypes) {
        ClimateControl expected = source.control(dayType);
        expected.fans.Bl_DetaljFan = open.control(dayType).fans.Bl_DetaljFan;
        EXPECT_EQ(loaded.control(dayType), expected);
    }
    EXPECT_EQ(loaded.schedules, source.schedules);
    // The open project has default leakage, so a default result shows that the source's 0.5 and
    // 0.7 did not come with the exhaust-air system.
    EXPECT_EQ(loaded.building.leakage, Leakage());

    // The file holds the number of room types of its project; the open project keeps its own room types.
    Project threeRooms = source;
    threeRooms.loads.roomTypes.resize(3);
    EXPECT_EQ(withSystemFile(open, systemFileOf(threeRooms)).loads, open.loads);

    // variedSystem sets only the two air changes, never the growth, so 8.944 must have been worked
    // out on the way through the file.
    const Project natural = withSystemFile({}, systemFileOf(variedSystem(SystemType::NaturalDraught)));
    EXPECT_NEAR(natural.building.leakage.Bv_Leakfakt, 8.944, 0.001);

    Project earlier;
    // Set so that the import has something to clear: the weekend must come out with the flag
    // false, not with what the receiving project had before.
    earlier.Hvac2012Project(Weekend).DiffDayAndNight = true;
    Project other = source;
    // The working day's curve does come over, unlike the weekend's, so it needs values that can be
    // told from those of the receiving project.
    other.control(Workday).fans.Bv_SFP_SV = {0, 2, 1.5};
    // As the building's window works it out from the two air changes: (0.7 / 0.5 - 1) / √20 = 8.944 % per √K.
    other.building.leakage.Bv_Leakfakt = 8.944F;
    const Project imported = withSystemOf(earlier, other);
    // The kinds of fan curve and the weekend's curve lie beyond what a project is read for, and no project
    // file holds the comfort-cooling power.
    for (DayType dayType : dayTypes) {
        ClimateControl expected = other.control(dayType);
        expected.fans.Bv_SFP_SI = earlier.control(dayType).fans.Bv_SFP_SI;
        if (dayType == Weekend) expected.fans.Bv_SFP_SV = earlier.control(Weekend).fans.Bv_SFP_SV;
        expected.cooling.Bv_KomCool = 0;
        EXPECT_EQ(imported.control(dayType), expected);
    }
    EXPECT_EQ(imported.Hvac2012Project(Workday).Fantype, FanSpeeds::Single);
    EXPECT_FALSE(imported.Hvac2012Project(Weekend).DiffDayAndNight);
    // Unlike the system file, the direct import leaves the source's weekend fan schedule behind.
    EXPECT_EQ(imported.schedules, ShemaGrupp());
    EXPECT_EQ(imported.building.leakage.Bv_Leaking, 0.5);
    EXPECT_EQ(imported.building.leakage.Bv_Leakfakt, 8.944F)
        << "the growth in the cold goes with its air changes";
}

TEST(SystemFile, TakenFromAnotherProjectKeepsItsSupportVentilation) {
    // A natural-draught system with support fans on working days alone, its flag as reading sets it.
    Project other = variedSystem(SystemType::NaturalDraught);
    other.control(Weekend).Bv_Systemval = SystemType::NaturalDraught;
    other.control(Workday).flows.Bv_HygienFlow = {0.35F, 0.1F};
    other.control(Workday).flows.Bv_HygienExist = true;
    other.control(Weekend).flows.Bv_HygienFlow = {};
    other.control(Weekend).flows.Bv_HygienExist = false;
    Project open;
    // Both flags start as true, so the weekend's false can only come from the import. A flag
    // merely left standing would pass for the working day and fail for the weekend.
    for (ClimateControl& control : open.control) control.flows.Bv_HygienExist = true;
    const Project imported = withSystemOf(open, other);
    for (auto [dayType, supported] : {std::pair{Workday, true}, std::pair{Weekend, false}}) {
        SCOPED_TRACE(static_cast<int>(dayType));
        EXPECT_EQ(imported.control(dayType).flows.Bv_HygienExist, supported);
        EXPECT_EQ(imported.control(dayType).flows.Bv_HygienFlow, other.control(dayType).flows.Bv_HygienFlow);
    }
}

TEST(SystemFile, HasItsValuesInPlaceWithACheckWordAfterEach) {
    const QByteArray bytes = systemFileOf(variedSystem(SystemType::ExhaustAir));
    // Whole numbers lie low byte first: a four-byte 1, then a two-byte 4 and a two-byte 1, each
    // followed by e703, the check word 999. That makes 6 + 4 + 4 = 14 bytes.
    EXPECT_EQ(bytes.left(14).toHex(), "01000000e7030400e7030100e703");
    BinaryReader file(bytes);
    // A Long, then 8 + 12 + 12 + 12 + 8 bytes, then the 60 real numbers of the exchanger.
    file.seek(6 + 52 + 59 * 6);
    // The offset is 6 + 52 + 354 = 412: each real number takes four bytes and its check word two,
    // so 59 of them are passed and the sixtieth is read, the exhaustDuctFixedTemp of 7 that
    // variedSystem gives the weekend.
    EXPECT_EQ(file.next<float>(), 7);
    file.seek(bytes.size() - 30);
    // This place is counted from the end of the file, so a value added behind the kind of fan
    // curve moves it and changes the 30.
    EXPECT_EQ(file.next<FanCurveKind>(), FanCurveKind::Linear);
}

TEST(SystemFile, IsRefusedAsAWholeWhenCutShortOrOutOfStep) {
    const QByteArray bytes = systemFileOf(variedSystem(SystemType::ExhaustAir));
    // Cuts at 0, 97, 194 and so on, always below the full length. The odd step makes the breaks
    // fall at varying places, within values as well as between them.
    for (qsizetype size = 0; size < bytes.size(); size += 97)
        EXPECT_THROW(withSystemFile({}, bytes.left(size)), FileError);
    try {
        // With two bytes gone from the middle, what follows sits two bytes early and a check word
        // is no longer found where it is due. The copy is needed because remove changes the array
        // it is called on.
        withSystemFile({}, QByteArray(bytes).remove(500, 2));
        ADD_FAILURE() << "a file out of step was read";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(), "Unsynk in file!");
    }
    // The reader stops after its last value, so surplus bytes behind it are no error.
    EXPECT_NO_THROW(withSystemFile({}, bytes + "the tail of an older, longer file"));
}

/// Takes over what the dialogs' layout does not hold.
void outsideTheDialogLayout(const ClimateControl& from, ClimateControl& to) {
    // Evens out the fields that the dialog layout cannot bring back, so that whole controls can
    // then be compared with one test. A new field that this layout leaves out has to be added
    // here, or the comparison fails.
    to.recovery.Bv_VerkningsgradVariUse.duct = from.recovery.Bv_VerkningsgradVariUse.duct;
    HeatRecoveryValues& values = to.recovery.Bv_VerkningsgradVariabel;
    const HeatRecoveryValues& source = from.recovery.Bv_VerkningsgradVariabel;
    values.ductUA = source.ductUA;
    values.exhaustDuctFixedTemp = source.exhaustDuctFixedTemp;
    to.fans.Bv_SFP_SI = from.fans.Bv_SFP_SI;
    to.setPoints.Lv_BörTemp2 = from.setPoints.Lv_BörTemp2;
}

TEST(DialogSystemFile, CarriesEveryValueOfBothDayTypesThroughTheFile) {
    Project source = variedSystem(SystemType::ExhaustAir);
    ClimateControl& weekend = source.control(Weekend);
    // Lowest, highest and wanted temperature, each as day and night. All six differ, so an
    // exchange of any two would show.
    weekend.setPoints = {{19, 16}, {25, 27}, {24, 26}};
    weekend.cooling.Bl_ForcedNightCool = true;
    weekend.recovery.Bv_VerkningsgradVariUse.noHeatAfter = true;
    weekend.supplyAir.Bv_DiffrentInAirTemp.NoSupplyCooling = true;
    weekend.fans.Bv_SFP_Exponent = 3;
    const QByteArray bytes = dialogSystemFileOf(source, "Kontor");
    Project loaded = withDialogSystemFile({}, bytes);
    EXPECT_TRUE(loaded.HVACDAY);
    EXPECT_EQ(loaded.building.leakage, Leakage());
    for (DayType dayType : dayTypes) outsideTheDialogLayout(source.control(dayType), loaded.control(dayType));
    EXPECT_EQ(loaded.control, source.control);
    EXPECT_EQ(loaded.schedules, source.schedules);

    // The name, the split twice, a fan schedule for the weekend only, then the first marker.
    BinaryReader file(bytes);
    EXPECT_EQ(ReadCodedString(file), "Kontor");
    EXPECT_EQ(file.next<std::int16_t>(), 1);
    EXPECT_EQ(file.next<std::int16_t>(), 1);
    EXPECT_EQ(file.next<std::int16_t>(), 0);
    EXPECT_EQ(file.next<std::int16_t>(), 1);

    // Without the split the file holds the working day twice, and the weekend takes it.
    source.HVACDAY = false;
    // The source's weekend still has its own values, constant air volume among them, but they do
    // not reach the loaded project: its weekend equals the exhaust-air working day.
    const Project single = withDialogSystemFile({}, dialogSystemFileOf(source, "Kontor"));
    EXPECT_FALSE(single.HVACDAY);
    EXPECT_EQ(single.control(Weekend), source.control(Workday));
}

// A fan-exponent choice beyond the four, which the project file keeps, goes out and comes back as it was; the
// fan-law window shows the nearest option.
TEST(DialogSystemFile, CarriesAnExponentChoiceBeyondTheOptionsAsItIs) {
    // One value above the options and one below, so that a limit at either end would be noticed.
    for (const int stored : {5, -1}) {
        Project source = variedSystem(SystemType::ExhaustAir);
        source.control(Weekend).fans.Bv_SFP_ExponentType = static_cast<FanExponentKind>(stored);
        const Project loaded = withDialogSystemFile({}, dialogSystemFileOf(source, "Kontor"));
        EXPECT_EQ(static_cast<int>(loaded.control(Weekend).fans.Bv_SFP_ExponentType), stored);
    }
}

TEST(DialogSystemFile, LeavesTheSitesTemperatureCorrectionWithTheSite) {
    Project source = variedSystem(SystemType::ExhaustAir);
    source.site.temperatureCorrection = 2.5;
    Project open;
    open.site.temperatureCorrection = -1;
    const QByteArray dialogs = dialogSystemFileOf(source, "Kontor");
    const QByteArray menus = systemFileOf(source);
    // Both layouts hold the correction of the site they were saved at; the project keeps its own.
    const float stored = 2.5F;
    // The four bytes of the float as they lie in memory. Finding them in both files first shows
    // that 2.5 was on offer, so the -1 afterwards is a choice of the readers and not a lack of
    // data.
    const QByteArray correction(reinterpret_cast<const char*>(&stored), sizeof stored);
    EXPECT_TRUE(dialogs.contains(correction));
    EXPECT_TRUE(menus.contains(correction));
    EXPECT_EQ(withDialogSystemFile(open, dialogs).site.temperatureCorrection, -1);
    EXPECT_EQ(withSystemFile(open, menus).site.temperatureCorrection, -1);
}

TEST(DialogSystemFile, ReadsAnOlderFileWithOneSetOfTemperaturesAndNoTail) {
    Project source = variedSystem(SystemType::ExhaustAir);
    ClimateControl& weekend = source.control(Weekend);
    weekend.setPoints = {{19, 16}, {25, 27}, {24, 26}};
    weekend.recovery.Bv_VerkningsgradVariUse.noHeatAfter = true;
    weekend.recovery.Bv_VerkningsgradFull = true;
    QByteArray bytes = dialogSystemFileOf(source, "Kontor");
    // Version 1.1 in every marker, and the file ends after the second block.
    bytes.replace(QByteArray::fromHex("3333b33f"), QByteArray::fromHex("cdcc8c3f"));
    // Takes 44 bytes off the end. The version patterns exchanged above are both four bytes long,
    // so the values between the markers keep their places.
    bytes.chop(12 + 24 + 4 + 4);
    Project earlier;
    // A curve in the receiving project, to show that what the older file lacks falls back to the
    // default and neither to this curve nor to the source's.
    earlier.control(Weekend).fans.Bv_SFP_SV = {1, 2, 3};
    const Project loaded = withDialogSystemFile(earlier, bytes);
    const ClimateControl& older = loaded.control(Weekend);
    // The day's value serves for both parts of the day: 19 twice, without the source's 16 for the
    // night. The same holds for 25 and 24 below.
    EXPECT_EQ(older.setPoints.Lv_MinTillatenTemp, (PerDayPart<float>{19, 19}));
    EXPECT_EQ(older.setPoints.Lv_MaxTillatenTemp, (PerDayPart<float>{25, 25}));
    EXPECT_EQ(older.setPoints.Lv_BörTemp, (PerDayPart<float>{24, 24}));
    EXPECT_EQ(older.fans.Bv_SFP_SV, FanCurve());
    // Both switches were true in the source, so false here means that a file of this age gives the
    // default for them.
    EXPECT_FALSE(older.recovery.Bv_VerkningsgradVariUse.noHeatAfter);
    EXPECT_FALSE(older.recovery.Bv_VerkningsgradFull);
    EXPECT_EQ(older.Bv_Systemval, SystemType::ConstantAirVolume);
}

TEST(DialogSystemFile, TellsTheOtherLayoutsApart) {
    const Project source = variedSystem(SystemType::ExhaustAir);
    const QByteArray dialogs = dialogSystemFileOf(source, "Kontor");
    const QByteArray menus = systemFileOf(source);
    // Runs one read and gives back the message of its FileError, or an empty text if the read goes
    // through. An exception of another type is not caught and fails the test by itself.
    const auto refusal = [](auto read) {
        try {
            read();
        } catch (const FileError& error) {
            return error.message();
        }
        return QString();
    };
    EXPECT_EQ(refusal([&] { withDialogSystemFile({}, menus); }), Strings(30580));
    EXPECT_EQ(refusal([&] { withSystemFile({}, dialogs); }), Strings(30581));
    // Bytes that are no system file at all get the same message as the menus' file, so 30580 means
    // only that this is not a dialog file.
    EXPECT_EQ(refusal([&] { withDialogSystemFile({}, "not a system"); }), Strings(30580));
    for (qsizetype size = 0; size < dialogs.size(); size += 97)
        EXPECT_THROW(withDialogSystemFile({}, dialogs.left(size)), FileError);
}

}  // namespace
