// Files of 1996 and 1997, put together byte by byte from the description of their layout.

#include <gmock/gmock.h>

#include <QtEndian>
#include <cmath>

#include "engine/calculate.h"
#include "laid_out_file.h"
#include "platform/files.h"
#include "project/file/project_document.h"
#include "project/file/project_file.h"
#include "project/hvac/set_point_rules.h"
#include "support/climates/climates.h"
#include "support/common/old_project_file.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"

namespace {

using enum DayPart;
using enum Season;
using enum LoadKind;
using enum DayType;

// Reads project files of the oldest layouts from bytes built in memory and compares the resulting
// Project with the numbers put into them. Most tests take oldFile with one or a few options
// changed, pass it through opened and look at fields or expect a FileError. The later ones write
// the bytes to disk and go through ProjectDocument, where the recorded messages count as well as
// the result, or hand the bytes to previewProjectFile, which gathers descriptions and climate
// details without building a Project. The notice list stays null unless a test wants to see what
// was mended.
Project opened(const QByteArray& bytes, QStringList* notices = nullptr) {
    return projectFromBytes(bytes, "/projekt/KONTOR.QH5", catalogue(), {.notices = notices});
}

TEST(FirstLayout, FilesOf1996And1997LandWhereTheirFieldsBelong) {
    for (int version : {199602, 199703}) {
        SCOPED_TRACE(version);
        const Project project = opened(oldFile({.version = version}));
        const Building& building = project.building;
        const ClimateControl& control = project.control(Workday);
        EXPECT_EQ(project.Pl_FileVersion, version);
        EXPECT_EQ(building.walls.Bv_Wall(Facade::East).area, 150);
        EXPECT_EQ(building.walls.Bl_Wall.area, FacadeInputMode::SameForAll);
        EXPECT_EQ(building.walls.Bl_Wall.uValue, FacadeInputMode::PerFacade);
        EXPECT_FLOAT_EQ(building.windows.Bv_Window(Facade::North).uValue, 2.4F);
        EXPECT_EQ(building.windows.Bl_Avskuggning(Facade::South), true);
        EXPECT_EQ(building.Bv_Roof.windows,
                  (Window{.area = 0, .solarFactor = 0.67F, .uValue = 2, .glassShare = 100}));
        EXPECT_EQ(building.Bv_Base.groundTemp, 9);
        EXPECT_EQ(building.Bv_Totalyta, 1200);
        EXPECT_EQ(building.Omgivning.ByggnadsVinkel, 12.5F);
        EXPECT_TRUE(building.Bl_Vind);  // 0.6 rounds to 1
        EXPECT_EQ(building.Lv_MaxStoreEffekt, 800000);
        EXPECT_EQ(building.Bv_VOLYM, 3600);
        EXPECT_EQ(control.setPoints.Lv_MinTillatenTemp, (PerDayPart<float>{21, 21}));
        EXPECT_EQ(control.setPoints.Lv_MaxTillatenTemp, (PerDayPart<float>{25, 25}));
        EXPECT_EQ(control.Bv_Systemval, SystemType(2));
        EXPECT_EQ(control.flows.Bl_UserFlowSel, DesignFlowChoice::ComputedUpToMax);  // -1 became 0
        EXPECT_FLOAT_EQ(control.flows.Bv_SupplyAirFlow_Max, 2.5F);
        EXPECT_EQ(control.fans.Bv_Fantal, 2.2F);
        EXPECT_EQ(project.Bv_FlowSort, (Array<std::int16_t, Range<0, 5>>{1, 2, 3, 4, 5, 6}));
        EXPECT_FALSE(control.cooling.Bl_AC);
        EXPECT_TRUE(control.cooling.Bl_ACnight);
        EXPECT_EQ(control.cooling.Bv_ForcedNightCool_ON, 24);
        EXPECT_EQ(control.cooling.Bv_CoolFactor, 3);
        EXPECT_EQ(project.Partdesk, (Array<StoredTruth, Range<0, 5>>{true, true, false, true, true, false}));
        EXPECT_EQ(project.identification.Bs_beskriv(IdText::ProjectName), "Projekt");
        // A float would round this twelve-digit number, so the comparison needs a double.
        EXPECT_EQ(project.Pv_ChangeTime, 970301120000.0);
        EXPECT_EQ(project.site.climate.Kl_SiteNr, 3);  // old 4 is Stockholm, as old 3 is
    }
}

TEST(FirstLayout, RoomTypesHaveOneSeasonForPersonsAndMachines) {
    const Project project = opened(oldFile());
    // Stops the test here if the number is wrong, since the lines below reach for room types 1 and
    // 2.
    ASSERT_EQ(project.loads.Ll_Max_rumstyper(), 5);
    const RoomType& room = project.loads.roomType(2);
    // Lighting has its own values for each season: 21 and 22 are winter's day and night, 23 and 24
    // summer's. Expected in the order held, that gives 23, 21, 24, 22, so a reader that forgot to
    // reorder them would fail.
    const RoomLoad& lighting = room.load(Workday, Lighting);
    // Stored winter first; held day-summer, day-winter, night-summer, night-winter.
    EXPECT_EQ(lighting.Lv_Load, (LoadValues{23, 21, 24, 22}));
    // Persons and machines bring one day value and one night value, which must fill both seasons:
    // 25 and 26 for persons, 27 and 28 for machines.
    for (LoadKind kind : {Persons, Machines}) {
        const float first = kind == Persons ? 25 : 27;
        const RoomLoad& load = room.load(Workday, kind);
        EXPECT_EQ(load.Lv_Load, (LoadValues{first, first, first + 1, first + 1}));
        // For persons the night value is 26 / 100 = 0.26, for machines 0.28. The same set must
        // land in both Lv_SamEne and Lv_SamEff.
        EXPECT_FLOAT_EQ(load.Lv_SamEne(Night, Winter), (first + 1) / 100);
        EXPECT_EQ(load.Lv_SamEff, load.Lv_SamEne);
        EXPECT_FALSE(load.LI_Different_in_Year);
    }
    EXPECT_EQ(project.loads.roomType(1).Ps_Typename, "Kontor");
    EXPECT_TRUE(project.loads.roomType(1).load(Workday, Lighting).LI_Different_in_Year);
    EXPECT_TRUE(project.loads.Ll_diff_area_m2);
}

TEST(FirstLayout, WhatTheFileLacksTakesItsDefaults) {
    // Asks for 1997 explicitly, as oldFile gives 199602 by default. Even the layout with the later
    // fields must end up with these defaults.
    const Project project = opened(oldFile({.version = 199703}));
    const ClimateControl& control = project.control(Workday);
    EXPECT_EQ(control.setPoints.Lv_BörTemp, (PerDayPart<float>{25, 25}));
    EXPECT_EQ(control.setPoints.Lv_BörTemp2, (PerDayPart<float>{notSet, notSet}));
    EXPECT_EQ(control.cooling.Bv_CoolingDimTemp, 25);  // not the 30 of the file
    EXPECT_FALSE(control.flows.Bv_NightOnlyLowFlow);
    EXPECT_EQ(control.fans.Bl_DetaljFan.IsSet, 0);
    const MovableShade& shade = project.building.shading.roof;
    EXPECT_EQ(shade.Bv_ShadeOnTemp, (ShadePoints{-99, -98}));
    EXPECT_EQ(shade.Bv_ShadeFaktorDir, (ShadePoints{1, 0}));
    EXPECT_EQ(shade.Bv_ShadeFaktorDiff, (ShadePoints{1, 1}));
    EXPECT_EQ(project.Bv_ExtraEl, std::vector<ExtraElUser>(6));
    EXPECT_TRUE(project.loads.Bv_Ene_Eff && project.loads.Bv_A_Sam);
    EXPECT_EQ(project.hotWaterRecord.Eff, (DayPartValues{}));
    EXPECT_EQ(project.hotWaterRecord.Ene, (DayPartValues{}));
    // Range includes its upper bound, as the six values of the Range<0, 5> arrays above show, so
    // rows 1 to 5 are checked.
    for (int row : Range<1, 5>{}) EXPECT_EQ(control.Lv_extrem(Day, row), 0);
}

// The angle is filed as a two-byte type code followed by a value whose length depends on that
// code. Code 2 brings a two-byte integer, 5 an eight-byte real, and 0 brings nothing and reads as
// 0. The text in the last check has the same form: code 8, the length 2, then two bytes.
TEST(FirstLayout, ABuildingAngleMayBeFiledAsAnyNumber) {
    // The plain auto return type makes the lambda hand back a copy of the angle, so the temporary
    // Project may go before the comparison.
    const auto angleOf = [](auto tag) {
        return opened(oldFile({.angle = tag})).building.Omgivning.ByggnadsVinkel;
    };
    EXPECT_EQ(angleOf([](OldFile& file) { file.i2(2).i2(-30); }), -30);
    EXPECT_EQ(angleOf([](OldFile& file) { file.i2(5).r8(7.25); }), 7.25F);
    EXPECT_EQ(angleOf([](OldFile& file) { file.i2(0); }), 0);
    EXPECT_THROW(opened(oldFile({.angle = [](OldFile& file) { file.i2(1); }})), FileError);  // null
    EXPECT_THROW(opened(oldFile({.angle = [](OldFile& file) { file.i2(9).i2(0); }})), FileError);
    // The value after the site is passed over, so a null or a text there is no fault.
    for (const auto& unused : std::vector<std::function<void(OldFile&)>>{
             [](OldFile& file) { file.i2(1); }, [](OldFile& file) { file.i2(8).i2(2).i2(0x6261); }})
        EXPECT_EQ(opened(oldFile({.unused = unused})).Pv_ChangeTime, 970301120000.0);
}

TEST(FirstLayout, OldSiteNumbersAreMapped) {
    // From 4 to 9 the pairs tried drop by one, while 0, 3 and 12 stay as they are. Old 3 and 4
    // therefore share a site, and the mapping can't be undone.
    for (auto [old, site] : {std::pair{0, 0}, {3, 3}, {4, 3}, {5, 4}, {9, 8}, {12, 12}})
        EXPECT_EQ(opened(oldFile({.oldSite = static_cast<std::int16_t>(old)})).site.climate.Kl_SiteNr, site)
            << old;
}

TEST(FirstLayout, ZeroAreasAndUValuesAreMendedAndTold) {
    QStringList notices;
    const Project project = opened(oldFile({.heatedArea = 0, .wallU = 0, .wallArea = 0}), &notices);
    EXPECT_EQ(notices.size(), 2);  // the heated area and the U-values; the windows and roof keep areas
    EXPECT_EQ(project.building.Bv_Totalyta, 1);
    // The roof still has its 400 of area, so its zero U-value is raised to 1. The walls have no
    // area here and keep their U-value of 0.
    EXPECT_EQ(project.building.Bv_Roof.uValue, 1);
    EXPECT_EQ(project.building.walls.Bv_Wall(Facade::South).uValue, 0);
    EXPECT_EQ(project.building.Bv_Roof.area, 400);
}

TEST(FirstLayout, ABrokenOrMismatchedFileIsRefused) {
    // The closing code must repeat the version at the head; 199601 differs from the default 199602
    // by one.
    EXPECT_THROW(opened(oldFile({.closing = 199601})), FileError);
    const QByteArray whole = oldFile({.version = 199703});
    // Shows that the uncut bytes open, so the failure below can only come from the missing last
    // four, which hold the closing code.
    EXPECT_NO_THROW(opened(whole));
    EXPECT_THROW(opened(whole.left(whole.size() - 4)), FileError);
    // 6 is the highest system type accepted; 7 is the first one past it.
    EXPECT_NO_THROW(opened(oldFile({.systemType = 6})));
    EXPECT_THROW(opened(oldFile({.systemType = 7})), FileError) << "no system type of that number";
    // A 1996 file has the 30 bytes of the later fields not: read as 1997, it breaks off.
    QByteArray relabelled = oldFile({.version = 199602});
    // The version is a little-endian float in the first four bytes, overwritten in place so that
    // the rest keeps its 1996 layout.
    qToLittleEndian(199703.0F, relabelled.data());
    EXPECT_THROW(opened(relabelled), FileError);
}

TEST(FirstLayout, OldFilesCalculateWithoutNaN) {
    for (int version : {199602, 199703}) {
        const Project project = opened(oldFile({.version = version}));
        const auto run = calculate(project, shippedClimate(project.site.climate.Kl_SiteNr), {});
        // A NaN or infinity from a badly filled field would carry through to this total, and a
        // field left at zero could bring it down to 0, hence both checks.
        const float heat = run.RunResult[Term::TotalHeat].Ene(WholeDay);
        EXPECT_TRUE(std::isfinite(heat)) << version;
        EXPECT_GT(heat, 0) << version;
    }
}

TEST(FirstLayout, OpeningTellsWhatWasMendedAndWhichProgramWroteIt) {
    const QString path = freshFolder() + "/KONTOR.QH5";
    writeFile(path, oldFile({.heatedArea = 0}));
    RecordedMessages messages;
    ProjectDocument document(messages, catalogue(), {});
    ASSERT_TRUE(document.OpenProject(path));
    // value(0) gives an empty string when nothing was told, so a missing message fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(messages.told.value(0), Strings(1259));
    EXPECT_EQ(messages.titles.value(0), Strings(1260)) << "the reader's own boxes are titled as such";
    EXPECT_TRUE(messages.told.value(1).startsWith(Strings(1452) + "1996)"));
    EXPECT_EQ(messages.titles.value(1), "");
    EXPECT_EQ(messages.toldPlainly, QStringList{messages.told.value(1)})
        << "the closing check carries the information sign, the notice window none";
    EXPECT_EQ(describeProjectFile(path, 199602), "Visa information\n" + Strings(5105) + " QH5-1996");
    {
        // The braces limit how long the English setting lives. Strings(5105) is looked up inside
        // them too, so both sides of the comparison use the same language.
        const InEnglish english;  // its words are numbered, and so in the chosen language
        EXPECT_EQ(describeProjectFile(path, 199602), "Show information\n" + Strings(5105) + " QH5-1996");
    }

    // A closing code out of step is told in its own box before the failure.
    QByteArray relabelled = oldFile({.version = 199703});
    // The closing code is the last four bytes; the version at the head stays 199703, and the
    // message below names the head first and the closing code second.
    qToLittleEndian(199704.0F, relabelled.data() + relabelled.size() - 4);
    writeFile(path, relabelled);
    // A fresh recorder and document keep the messages of the first opening out of the count of two
    // below.
    RecordedMessages failing;
    ProjectDocument other(failing, catalogue(), {});
    EXPECT_FALSE(other.OpenProject(path));
    // Must hold before told[0] and told[1] are indexed.
    ASSERT_EQ(failing.told.size(), 2);
    EXPECT_EQ(failing.told[0], Strings(1263) + "199703 - 199704\n");
    EXPECT_EQ(failing.titles[0], Strings(1260));
    EXPECT_TRUE(failing.told[1].contains(failing.told[0])) << "the failure names its reason";
}

TEST(ProjectFilePreview, GivesTheDescriptionsAndTheSiteOfEveryLayout) {
    const ProjectFilePreview old = previewProjectFile(oldFile({.oldSite = 5}));
    EXPECT_EQ(old.version, 199602.0F);
    EXPECT_EQ(old.descriptions.value(1), "Projekt");
    EXPECT_EQ(old.descriptions.value(7), "Beskrivning");  // in the order filed
    // The preview applies the same site mapping as the full reader: old 5 becomes 4.
    EXPECT_EQ(old.siteNr, 4);

    // The 2001 layout still carries a site number, while the current one carries climate texts
    // instead, so siteNr is empty there.
    const LaidOutFile of2001({.version = 200101});
    EXPECT_EQ(previewProjectFile(of2001.bytes).descriptions.size(), 10);
    EXPECT_TRUE(previewProjectFile(of2001.bytes).siteNr.has_value());
    const ProjectFilePreview current = previewProjectFile(LaidOutFile().bytes);
    EXPECT_EQ(current.climateTexts, QStringList({"57404", "Ort"}));
    EXPECT_FALSE(current.siteNr);
    // The leading zero must survive, so the text may not pass through a number on its way.
    EXPECT_EQ(previewProjectFile(LaidOutFile({.siteText = "057404"}).bytes).climateTexts.value(0), "057404")
        << "the first text as filed";

    // A file that breaks off shows what came before; one of no known layout only its version code.
    const QByteArray whole = oldFile();
    // The full reader throws when only four bytes are missing; the preview keeps what it had read
    // before the break.
    EXPECT_EQ(previewProjectFile(whole.left(whole.size() - 40)).descriptions.value(1), "Projekt");
    // An unknown version code is reported through readable, not by an exception.
    EXPECT_FALSE(previewProjectFile(QByteArray::fromHex("00409C46")).readable);
}

}  // namespace
