/*
 * Checks the project file format by reading files that LaidOutFile put together and comparing the
 * project with the values filed under their names. The first tests take the current layout: it
 * must come back byte for byte, with its values in the right fields. Reopening tests save a
 * project and read it again to show what a round trip changes on purpose. The rest read older
 * layouts, where absent values must be filled in, and damaged bytes, which must end in a FileError
 * or in a usable project. Most go through opened() and reopened(), which share one path and one
 * catalogue.
 */
#include <gmock/gmock.h>

#include <random>

#include "core/number_format.h"
#include "core/texts.h"
#include "laid_out_file.h"
#include "project/file/control_fields.h"
#include "project/file/project_file.h"
#include "project/hvac/schedule_set.h"
#include "project/library/standard_units.h"
#include "project/rules/file_link.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/records/block_bytes.h"
#include "varied_records.h"

namespace {

using enum DayType;
using enum DayPart;

// The path is the one that LaidOutFile writes into its bytes, and the fuzzing test looks for its
// file name in the error messages.
Project opened(const QByteArray& bytes, const ReadOptions& options = {}) {
    return projectFromBytes(bytes, laidOutPath, catalogue(), options);
}

// Whatever version the project was read from, this saves it with today's writer, so for older
// files it is a conversion as well as a round trip.
Project reopened(const Project& project) { return opened(projectFileBytes(project, laidOutPath)); }

// Gives -1 for equal arrays. If one is merely the start of the other, the result is the length of
// the shorter: 10 and 12 bytes with the same first 10 give 10.
qsizetype firstDifference(const QByteArray& a, const QByteArray& b) {
    return a == b ? -1 : std::ranges::mismatch(a, b).in1 - a.begin();
}

TEST(ProjectLayout, AFileIsWrittenBackByteForByte) {
    // Seeds 2n and 2n + 1 are opposites, so each flag is tried both set and clear, and two flags
    // that were swapped show up under some seed if their patterns differ.
    for (unsigned seed = 0; seed < 8; ++seed) {
        const LaidOutFile file({.flagSeed = seed});
        const Project project = opened(file.bytes);
        const QByteArray written = projectFileBytes(project, laidOutPath);
        // 201621 as a 32-bit float is 0x4844E540, stored with the lowest byte first. The bytes are
        // spelled out because both sides of the next comparison come from BinaryWriter and would
        // share a wrong byte order.
        EXPECT_EQ(written.left(4), QByteArray::fromHex("40E54448"));
        EXPECT_EQ(firstDifference(written, file.bytes), -1) << "seed " << seed;
        // Equal bytes do not show that reading gives the same project each time, so the projects
        // are compared too.
        EXPECT_TRUE(opened(written) == project);
    }
}

TEST(ProjectLayout, TheFixedBlocksHaveTheirSizes) {
    const Project project;
    EXPECT_EQ(blockBytes(project.adjacentArea).size(), 2108);
    EXPECT_EQ(blockBytes(project.hotWaterModel).size(), 424);
    // LaidOutFile cuts this record at fixed offsets for versions before 201612, so a change of its
    // size affects that too.
    EXPECT_EQ(blockBytes(project.rules).size(), 306);
    EXPECT_EQ(blockBytes(project.passiveHouse).size(), 258);
    EXPECT_EQ(blockBytes(project.primaryEnergyFactors).size(), 126);
    // This is the size without any surface parts.
    EXPECT_EQ(blockBytes(project.thermalBridges, PerSurface<SurfaceParts>{}).size(), 74);
}

void expectBuilding(const Building& building, const LaidOutFile& file) {
    // The order of the facades in the file shows in the indexes: East is 1, West is 2 and North is
    // 3.
    EXPECT_EQ(building.walls.Bv_Wall(Facade::West),
              (Wall{file("wallArea", 2), file("wallHeaviness", 2), file("wallU", 2), file("wallSpare", 2)}));
    EXPECT_EQ(building.windows.Bv_Window(Facade::East), (Window{file("windowArea", 1), file("solarFactor", 1),
                                                                file("windowU", 1), file("glassShare", 1)}));
    // The roof window is spread over two sections. Its area is the last of the four roof values in
    // the first block; the other three come from the extended block, where the glass share stands
    // first.
    EXPECT_EQ(building.Bv_Roof.windows,
              (Window{file("Bv_Roof", 3), file("Bv_Roof", 5), file("Bv_Roof", 6), file("Bv_Roof", 4)}));
    EXPECT_EQ(building.Bv_Roof.uValue, file("Bv_Roof", 2));
    EXPECT_EQ(building.Bv_Base.groundTemp, file("Bv_Base", 3));
    EXPECT_EQ(building.Bv_Floor.aboveGround, file("Bv_Floor", 3));
    EXPECT_EQ(building.Bv_VOLYM, file("Bv_VOLYM"));
    EXPECT_EQ(building.Kv_MarkReflektion, file("Kv_MarkReflektion"));
    EXPECT_EQ(building.Lv_MaxStoreEffekt, file("Lv_MaxStoreEffekt"));
    EXPECT_EQ(building.leakage, (Leakage{file("Bv_Leaking"), file("Bv_Leaking2"), file("Bv_Leakfakt")}));
    EXPECT_EQ(building.walls.Bv_Wallsunheat, file("Bv_Wallsunheat"));
    EXPECT_EQ(building.shading.roof.Bv_ShadeOnTemp.summer, file("shade", 1));
    EXPECT_EQ(building.shading.facade(Facade::South).Bv_ShadeFaktorDir.winter, file("shade", 8));
    EXPECT_EQ(building.doors.Bv_PortUVal(Facade::North), file("Bv_PortUVal", 3));
    EXPECT_EQ(building.windows.Kl_ReflectionKind, GlassReflection::SolarProtectionGlass);
    EXPECT_EQ(building.Bl_FloorInEnvelope, file("floorInEnvelope"));
    EXPECT_EQ(building.Bv_BasementWall.areaAboveGround, 40);
}

void expectControl(const ClimateControl& control, const LaidOutFile& file, int day) {
    // Names filed per day type go through this helper. Values that the file holds side by side for
    // both days are looked up with `file` and an index worked out from `day`.
    const auto at = [&](const std::string& name, int index = 0) {
        return file(day ? name + "/2" : name, index);
    };
    EXPECT_EQ(control.Bv_Systemval, day ? SystemType::ExhaustAir : SystemType::ConstantAirVolume);
    EXPECT_EQ(control.setPoints.Lv_MinTillatenTemp(Night), at("minTemp", 1));
    EXPECT_EQ(control.setPoints.Lv_MaxTillatenTemp(Day), at("maxTemp"));
    EXPECT_EQ(control.setPoints.Lv_BörTemp2(Night), at("Lv_BörTemp", 1));
    EXPECT_EQ(control.flows.Bv_SupplyAirFlow_Max, at("maxFlow"));
    EXPECT_EQ(control.flows.Bv_MinFlow, at("Bv_MinFlow"));
    EXPECT_EQ(control.flows.Bv_DFlowBreak, at("Bv_DFlowBreak", 1));
    EXPECT_EQ(control.flows.Bl_TwoFlow, at("Bl_TwoFlow"));
    // Two numbers of "special" stand after the first six and a gap of zeros, hence 6 and 7.
    EXPECT_EQ(control.flows.byIndoorTemp,
              (ControlledFlow{at("Bv_SpecialInairI", 2) != 0, at("special", 6), at("special", 7)}));
    EXPECT_EQ(control.supplyAir.Bv_UteTempMin_inblås, at("uteMin"));
    EXPECT_EQ(control.supplyAir.intake.intakeAtLow, at("special", 2));
    // NoSupplyCooling is written once near the end of the file with a value for each day type, so
    // `day` itself is the index.
    EXPECT_EQ(control.supplyAir.Bv_DiffrentInAirTemp,
              (SupplyAirChoices{at("DemandTemp") != 0, file("NoSupplyCooling", day) != 0}));

    const HeatRecoverySettings& recovery = control.recovery;
    EXPECT_EQ(recovery.Bv_VerkningsgradVariabel.efficiency1, at("recovery", 2));
    EXPECT_EQ(recovery.Bv_VerkningsgradVariabel.lowestExhaustTemp, at("recovery", 6));
    // Six ducts for each day: index 3 for the working day and 9 for the weekend.
    EXPECT_EQ(recovery.Bv_VerkningsgradVariabel.ductUA(DuctLoss::ExhaustToOutdoor),
              file("ductUA", 6 * day + 3));
    EXPECT_EQ(recovery.Bv_VerkningsgradVariUse.noHeatAfter, file("recoveryUse", 3 * day + 2));
    EXPECT_EQ(recovery.Bv_InAirProtected, at("Bv_InAirProtected"));

    EXPECT_EQ(control.fans.Bv_NightFan, at("Bv_NightFan"));
    // Three friction values for each of two ducts, so 5 is the last one of the second duct.
    EXPECT_EQ(control.fans.Bv_Details.exhaustDuct.afterExchanger, at("friction", 5));
    EXPECT_EQ(control.fans.Bv_Details.supplyFan.motorPlace, MotorPlace::UnheatedSpace);
    EXPECT_EQ(control.fans.Bv_Details.naturalAiring.airChange1(Night), at("naturalAiring", 3));
    EXPECT_EQ(control.cooling.Bl_AC, at("Bl_AC"));
    EXPECT_EQ(control.cooling.Bl_FreeCool, at("Bl_FreeCool"));
    EXPECT_EQ(control.cooling.Bv_CoolFactor, at("Bv_CoolFactor"));
    EXPECT_EQ(control.Lv_extrem(Night, 2), at("Lv_extrem", 3));
    // Four values for each day, with a word between the pairs that is not filed; 3 and 7 are the
    // last ones.
    EXPECT_EQ(control.airVolumeValues.Bv_CavValue5, file("cav", 4 * day + 3));
}

void expectUse(const Project& project, const LaidOutFile& file) {
    const RoomType& room = project.loads.roomType(2);
    EXPECT_EQ(room.Ps_Typename, "Rum 2");
    // Index 17 is 12 for the first room type, 4 for the first kind and 1 for the second value.
    EXPECT_EQ(room.load(Weekend, LoadKind::Persons).Lv_Load(Night, Season::Summer), file("Lv_Load/2", 17));
    EXPECT_EQ(room.load(Workday, LoadKind::Lighting).Lv_SamEff(Day, Season::Winter), file("Lv_SamEff", 14));
    EXPECT_EQ(room.day(Weekend).persons(Night, Season::Summer), file("persons", 11));
    // Eight values for each room type, so 12 is the fifth value of the second one.
    EXPECT_EQ(room.day(Workday).localCooling.coolingPower(Day, Season::Summer), file("localCooling", 12));
    EXPECT_EQ(project.Bv_ExtraEl.at(1).Effekt, file("userData", 7));
    // Row 5, month 7, kind 1 in the numbering of monthValue(): 500 + 7 + 1/8.
    EXPECT_EQ(project.operatingPeriods.MonthDistrub_Factors(OperatingRow::HotWater, 7), 507.125);
    EXPECT_EQ(project.operatingPeriods.MonthDistrub_Control.follows(OperatingRow::Lighting), 4);
    // Index 1 is what the third of the four parts was given, since the first and the last have
    // zeros.
    EXPECT_EQ(project.BV_TimePart(Weekend), file("BV_TimePart", 1));
    EXPECT_EQ(project.extraLosses.Lv_EnergyLoss(Workday, Night, LossTarget::Cooling).relative,
              file("Lv_EnergyLoss", 13));
    EXPECT_EQ(project.extraLosses.Bl_LossActive, file("Bl_LossActive"));
    EXPECT_EQ(project.Fönsteröppningar.Öppningsgr.atTempHigh(Night), file("airing", 3));
    EXPECT_EQ(project.AktivNattKyla.MinTempUte, file("MinTempUte"));
}

TEST(ProjectLayout, ValuesLandWhereTheyBelong) {
    for (unsigned seed = 0; seed < 4; ++seed) {
        const LaidOutFile file({.flagSeed = seed});
        const Project project = opened(file.bytes);
        expectBuilding(project.building, file);
        expectControl(project.control(Workday), file, 0);
        expectControl(project.control(Weekend), file, 1);
        expectUse(project, file);

        // The site number comes from the text "57404", which is too large for a signed 16-bit
        // word.
        EXPECT_EQ(project.site.climate,
                  (ClimateIdentity{57404, 63, SvebyGeneration::TestYear2016, "Göteborg"}));
        EXPECT_EQ(project.site.Pl_ClimateZoneCode, LegacyClimateZone::Middle);
        EXPECT_EQ(project.site.temperatureCorrection, file("correction"));
        // The array order differs from the file order, in which the 10 is the fifth number.
        EXPECT_EQ(project.Bv_FlowSort, (Array<std::int16_t, Range<0, 5>>{10, 0, 0, 13, 14, 15}));
        EXPECT_EQ(project.EffDim.DUTEff(Night).perArea, file("DUTEff", 2));
        EXPECT_EQ(project.economy.RefKalkyl.Period, file("reference", 14));
        // A line break is written as "</br>" in the file and becomes a line feed in the project.
        EXPECT_EQ(project.economy.KalkylInst.Comment, "Rad 1\nRad 2");
        // Twelve figures for each run, so 18 is the seventh figure of the second run.
        EXPECT_EQ(project.storedRuns.slot(2).StoredData(StoredFigure::HeatEnergy), file("run", 18));
        // 80 shares for each row and 20 for each storage class: second row, second class, sixth
        // share.
        EXPECT_EQ(project.solarLoad.Pv_SolLastFlyttningFacLat(Radiation::Direct, SolarSurface::South,
                                                              Season::Winter, StorageClass::Light, 2),
                  file("solarShare", 80 + 20 + 5));
        EXPECT_EQ(project.pressureTest.exposure, WindExposure::OwnValue);
        // Index 6 belongs to slot 7, because slot 3 has a fixed number that is not filed.
        EXPECT_EQ(project.pressureTest.height, file("pressure", 6));
        EXPECT_EQ(project.notes.Ps_Notes, "Anteckning\nrad två");
        EXPECT_EQ(project.carried.Ps_FileOwnerText, "Firma");
        // Blocks written from projectWithRecords() have no filed values, so they are compared with
        // the record itself.
        EXPECT_EQ(project.schedules, projectWithRecords().schedules);
    }
}

TEST(ProjectLayout, TheWeekendEndsTheTwoFlowKindsThatNoInputUses) {
    Project project;
    // Entries 1 and 2 start out as 11 and 12 so that the zeros expected below must come from
    // saving and reading.
    project.Bv_FlowSort = {10, 11, 12, 13, 14, 15};
    EXPECT_EQ(reopened(project).Bv_FlowSort, (Array<std::int16_t, Range<0, 5>>{10, 0, 0, 13, 14, 15}));
}

TEST(ProjectLayout, TheOwnerTextIsTheProgramsOwnAndTheOldestFilesKeepTheirsAsTheProjectsOwner) {
    Project project;
    project.carried.Ps_OwnerText = "Ägare";
    // A changed owner text is lost in the round trip: the project comes back with the text that a
    // new one has.
    EXPECT_EQ(reopened(project).carried.Ps_OwnerText, Project{}.carried.Ps_OwnerText);
    const Project older = opened(LaidOutFile({.version = 200201}).bytes);
    EXPECT_EQ(older.carried.Ps_OwnerText, Project{}.carried.Ps_OwnerText);
    EXPECT_EQ(older.carried.Ps_FileOwnerText, "Ägare");
}

TEST(ProjectLayout, ANewProjectComesBackAsItWas) {
    Project project;
    // This record is replaced by its own reread form first, so the comparison does not ask that a
    // new one survives unchanged, just that a reread one does.
    project.hotWaterRecord = reopened(project).hotWaterRecord;
    EXPECT_TRUE(reopened(project) == project);
}

TEST(Reopening, NaturalDraughtKeepsItsSupportVentilation) {
    Project project;
    // Both day types get the same typed text and differ in the number alone, so the flags expected
    // below follow Bv_HygienFlow and not the text.
    for (ClimateControl& control : project.control) {
        control.Bv_Systemval = SystemType::NaturalDraught;
        control.flows.Bv_FlowExcData(FlowInput::SupportDay) = "120";
        control.flows.Bv_FlowExcSort(FlowInput::SupportDay) = AirFlowUnit::l_s;
    }
    project.control(Workday).flows.Bv_HygienFlow = {0.2F, 0};
    project.control(Weekend).flows.Bv_HygienFlow = {0, 0};

    const Project back = reopened(project);
    EXPECT_TRUE(back.control(Workday).flows.Bv_HygienExist);
    EXPECT_EQ(back.control(Workday).flows.Bv_HygienFlow(Day), 0.2F);
    EXPECT_FALSE(back.control(Weekend).flows.Bv_HygienExist);
    EXPECT_EQ(back.control(Weekend).flows.Bv_HygienFlow(Day), 0);
}

TEST(Reopening, TypedFlowsHoldOverTheNumbersUnlessCleared) {
    // The decimal sign is shared by the whole program, so the test keeps the old one and puts it
    // back for the tests that follow.
    const QChar sign = decimalSign();
    Project project;
    AirFlowSettings& flows = project.control(Workday).flows;
    // The entries are, in order, the first flow, the maximum, the minimum and the first hygiene
    // flow.
    flows.Bv_FlowExcData = {"4", "2.5", "50", "0"};
    flows.Bv_FlowExcSort(FlowInput::Min) = AirFlowUnit::Percent;
    setDecimalSign('.');
    const QByteArray bytes = projectFileBytes(project, laidOutPath);
    // The sign changes between saving and opening. The text was written as "2.5" and has to come
    // back as "2,5" with the value 2.5.
    setDecimalSign(',');
    const AirFlowSettings back = opened(bytes).control(Workday).flows;
    setDecimalSign(sign);

    EXPECT_EQ(back.Bv_FlowExcData(FlowInput::Max), "2,5");
    EXPECT_EQ(back.Bv_SupplyAirFlow_Max, 2.5);
    // 50 percent of the first entry, 4, and not of the maximum, which would give 1.25.
    EXPECT_EQ(back.Bv_MinFlow, 2);
    // The entry "0" counts as cleared, so the number stored beside it holds.
    EXPECT_EQ(back.Bv_HygienFlow(Day), 0.3F);
}

TEST(Reopening, TheWeekendIsKeptOnlyWhileSomethingIsSplit) {
    Project project;
    // Just the working day is changed; the weekend's load of 5 below shows that the working day's
    // values were copied over it.
    project.loads.roomType(1).load(Workday, LoadKind::Lighting).Lv_Load.fill(5);
    // Gives the weekend a schedule of its own, which is dropped in the first round trip and kept
    // in the second.
    project.schedules.Tilldela_PShema({.dayType = Weekend}, {});
    Project back = reopened(project);
    EXPECT_EQ(back.loads.roomType(1).load(Weekend, LoadKind::Lighting).Lv_Load(Day, Season::Winter), 5);
    EXPECT_EQ(back.schedules.L_Antal(Weekend), 0);

    // These two settings make the hot water differ between the day types, and that is enough to
    // keep the whole weekend, schedule included.
    project.hotWaterModel.Menu = 1;
    project.hotWaterModel.PartWeekendTime = 40;
    back = reopened(project);
    EXPECT_TRUE(back.Pl_DayTypeSplit());
    EXPECT_EQ(back.schedules.L_Antal(Weekend), 1);
}

TEST(Reopening, AnEmptyEnvelopeGetsSomethingToCalculate) {
    Project project;
    project.building.Bv_Totalyta = project.building.Bv_Roof.area = project.building.Bv_Roof.uValue = 0;
    project.building.walls.Bv_Wall.fill({0, 0, 0, 0});
    project.building.windows.Bv_Window.fill({0, 0, 0, 0});
    const Building back = reopened(project).building;
    // A total area, roof area and roof U-value of zero each come back as 1.
    EXPECT_THAT((std::array{back.Bv_Totalyta, back.Bv_Roof.area, back.Bv_Roof.uValue}), testing::Each(1));
}

TEST(OlderFiles, EveryLayoutIsReadInStepAndCanBeSavedAgain) {
    // The list takes versions from both sides of the thresholds: 201399 and 201400, for instance,
    // lie around the end of the old measure catalogue, and 201701 and 201702 around the closing
    // values.
    std::vector versions{199801, 199901, 200002, 200201, 200400, 200401, 200600,
                         200701, 200702, 200703, 200910, 201701, 201702};
    for (int version = 201001; version <= 201011; ++version) versions.push_back(version);
    for (int version = 201200; version <= 201206; ++version) versions.push_back(version);
    for (int version : {201100, 201399, 201400, 201599}) versions.push_back(version);
    for (int version = 201600; version <= 201620; ++version) versions.push_back(version);
    for (int version : versions) {
        SCOPED_TRACE(version);
        const LaidOutFile file({.version = version});
        const Project project = opened(file.bytes);
        EXPECT_EQ(project.Pl_FileVersion, version);
        // Just the building is compared, because saving writes the current layout and may change
        // other parts, such as the file version.
        EXPECT_EQ(reopened(project).building, project.building);
        // Cutting one byte proves that the reader got to the very end. Had it lost step and
        // stopped early, the missing byte would go unnoticed.
        EXPECT_THROW(opened(file.bytes.chopped(1)), FileError) << "the last byte is not read";
    }
}

TEST(OlderFiles, From1998GetAllThatCameLater) {
    const LaidOutFile file({.version = 199801});
    const Project project = opened(file.bytes);
    const ClimateControl& control = project.control(Workday);

    // A file this old has no weekend section, so the weekend must equal the working day.
    EXPECT_EQ(project.control(Weekend), control);
    EXPECT_EQ(control.setPoints.Lv_BörTemp, PerDayPart<float>::filledWith(file("maxTemp")));
    EXPECT_EQ(control.flows.Bv_SupplyAirFlow_Max, file("maxFlow"));
    EXPECT_EQ(control.flows.Bv_FlowExcData(FlowInput::Last), "0");
    EXPECT_EQ(control.fans.Bv_SFP_Exponent, 2.5);
    EXPECT_EQ(control.fans.Bv_Sfp_HygDay, -999);
    // The recovery curve is in files from 200703; before that the single efficiency has to supply
    // its points.
    EXPECT_EQ(control.recovery.Bv_VerkningsgradVariabel.efficiency2, file("Bv_Verkningsgrad"));

    const Building& building = project.building;
    // Bv_Leaking2 is not written before 200401, so it is worked out from the other two leakage
    // values. The tolerance allows for float rounding.
    EXPECT_NEAR(building.leakage.Bv_Leaking2, (file("Bv_Leakfakt") * 0.044721 + 1) * file("Bv_Leaking"),
                1e-3);
    // All four are defaults: even the area is 0, although the file holds a fourth roof value.
    EXPECT_EQ(building.Bv_Roof.windows, (Window{0, 0.67F, 2, 100}));
    EXPECT_EQ(building.shading.facade(Facade::North).Bv_ShadeFaktorDiff.summer, file("shade", 5));
    // The block of ground constructions came after 201600, so the slab takes its U-value from the
    // base's old values.
    EXPECT_EQ(project.groundConstructions.Base.GroundSlab.Uval, file("Bv_Base", 2));
    EXPECT_EQ(project.site.climate.Kl_SiteNr, 4);
    EXPECT_EQ(project.identification.Bs_beskriv(IdText::Date), "Text 9");
    EXPECT_EQ(project.identification.Bs_beskriv(IdText::Id1), "");
    EXPECT_FALSE(project.EffDim.UA_Qh);
    // No heating system is stored before 200401, so the catalogue's standard one is used.
    EXPECT_EQ(project.HeatingSystem, standardHeatingSystem(catalogue()));
    EXPECT_EQ(project.solarLoad.Pv_SolLastFlyttningFacLat(Radiation::Diffuse, SolarSurface::East,
                                                          Season::Winter, StorageClass::Normal, 5),
              83);
}

TEST(OlderFiles, Before2009TheBuildingStandsBehindAHorizonOpenAllRound) {
    // The earliest layout, and one from shortly before 200910, when the horizon blocks came in.
    for (int version : {199801, 200703}) {
        SCOPED_TRACE(version);
        const Project project = opened(LaidOutFile({.version = version}).bytes);
        const ShadingFactor& horizon = project.buildingHorizon;
        // An ASSERT, because the lines below index Parts[0] and must not run on an empty list.
        ASSERT_EQ(horizon.Parts.size(), 1U);
        EXPECT_EQ(horizon.Name, "Horisont");
        EXPECT_EQ(horizon.Parts[0].AngleLow, -180);
        EXPECT_EQ(horizon.Parts[0].AngleHigh, 180);
        EXPECT_EQ(horizon.Parts[0].TopAngleHigh, 0);
        EXPECT_EQ(horizon.Parts[0].OpacTopAngleHigh, 1);
        EXPECT_EQ(horizon.Parts[0].OpacBottomAngleLow, 1);
        EXPECT_TRUE(horizon.Actual) << "its factors already fit it";
        EXPECT_FALSE(horizon.EditData);
        EXPECT_EQ(horizon.Factors, ShadingTable::filledWith(1));
        EXPECT_EQ(horizon.ClassFactors, ShadingFactor::ClassTable::filledWith(0));
        EXPECT_EQ(project.collectorHorizon, ShadingFactor{}) << "only the building's horizon is reset";
    }
}

TEST(OlderFiles, BeforeTheFourthIdentificationTextTheyKeepItsDefault) {
    const Project project = opened(LaidOutFile({.version = 200400}).bytes);
    EXPECT_EQ(project.identification.Bs_beskriv(IdText::Id4), "ID4");
    EXPECT_EQ(opened(LaidOutFile({.version = 200401}).bytes).identification.Bs_beskriv(IdText::Id4),
              "Text 10");
}

TEST(OlderFiles, From2010GetDefaultPeriodsAndTheirRulesCarriedOver) {
    const LaidOutFile file({.version = 201011});
    const Project project = opened(file.bytes);
    const OperatingPeriods& periods = project.operatingPeriods;
    // The file does contain operating choices and monthly factors, but for this version the
    // defaults are expected in their place. A factor taken from the file would be in the hundreds,
    // not 1.
    EXPECT_FALSE(periods.MonthDistrub_Control.inUse);
    EXPECT_EQ(periods.MonthDistrub_Control.follows(OperatingRow::Persons), 2);
    EXPECT_EQ(periods.MonthDistrub_Factors(OperatingRow::Sun, 6), 1);
    // This layout has a single weekend minimum, which serves the night as well. The working day
    // has two, so its night value is index 1.
    EXPECT_EQ(project.control(Weekend).setPoints.Lv_MinTillatenTemp(Night), file("minTemp/2"));
    EXPECT_EQ(project.control(Workday).setPoints.Lv_MinTillatenTemp(Night), file("minTemp", 1));
    EXPECT_EQ(project.control(Workday).setPoints.Lv_BörTemp(Night), file("Lv_BörTemp"));
    EXPECT_EQ(project.rules.Version, 20);
    EXPECT_EQ(project.rules.Zon, 2);
    // The rules have no block of their own before 201604; this value comes from the numbers kept
    // in the middle section.
    EXPECT_EQ(project.rules.Luftflöde_DVUT_Eget, file("BBRMinne", 3));
}

TEST(OlderFiles, From2012To2015KeepAllThatTheyHold) {
    const Project& written = projectWithRecords();
    // 201206 and 201399 still hold the old catalogue of measure types, which the reader has to
    // pass over to find the rest of the package.
    for (int version : {201206, 201399, 201400, 201599}) {
        SCOPED_TRACE(version);
        const LaidOutFile file({.version = version});
        const Project project = opened(file.bytes);
        EXPECT_TRUE(project.measurePackage == written.measurePackage);
        EXPECT_TRUE(project.hotWaterModel == written.hotWaterModel);
        EXPECT_TRUE(project.thermalBridges == written.thermalBridges);
        EXPECT_TRUE(project.collectorHorizon == written.collectorHorizon);
        EXPECT_TRUE(project.schedules == written.schedules);
        EXPECT_EQ(project.control(Weekend).setPoints.Lv_MinTillatenTemp(Night), file("minTemp/2", 1));
        EXPECT_EQ(project.loads.Lv_PersonVärmeValue, file("Lv_PersonVärmeValue"));
        EXPECT_EQ(project.site.Kv_AverageYearTemp, file("averageTemp"));
        EXPECT_EQ(project.site.climate.SVEBY16_Generation, SvebyGeneration::NormalYear);
        // Area comes from the base values of the first block, as there is no block of ground
        // constructions yet.
        EXPECT_EQ(project.groundConstructions.Base.GroundSlab.Area, file("Bv_Base"));
        EXPECT_EQ(project.groundConstructions.Base.GroundSlab.UA, 0) << "only four of its fields are set";

        const PrimärEnergiUnits &unit = project.HeatingSystem.units.back(),
                                &was = written.HeatingSystem.units.back();
        EXPECT_TRUE(unit.solar == was.solar && unit.curves == was.curves && unit.retained == was.retained);
        EXPECT_EQ(unit.heatPump.LimetedSourcePowerValue_s, was.heatPump.LimetedSourcePowerValue_s);
        // Of the price, only Value and Types are expected from these files; the designated
        // initialisers leave the other fields at their defaults.
        EXPECT_EQ(unit.Price, (PriceAdvanced{.Value = was.Price.Value, .Types = was.Price.Types}));
    }

    // 201201 is the one version whose hot water model is laid out value by value, so it is checked
    // field by field.
    const LaidOutFile first({.version = 201201});
    const HotWater_Class model = opened(first.bytes).hotWaterModel;
    EXPECT_EQ(model.PartNightTime, 70);
    EXPECT_EQ(model.UA, first("tankUA"));
    EXPECT_EQ(model.ToIndoor, first("ToIndoor"));
}

TEST(OlderFiles, AreReadWithAndWithoutTheExtraNumber) {
    // Both files have the same code, so the reader has to find out from the contents whether the
    // number is there.
    EXPECT_TRUE(opened(LaidOutFile({.version = 200599, .extraNumber = true}).bytes) ==
                opened(LaidOutFile({.version = 200599}).bytes));
}

TEST(OlderFiles, CanBeReadAsOfAnotherVersion) {
    // The code says that there is a generation of the Sveby climate, but the file has none.
    const LaidOutFile file({.version = 201601});
    // Just the code at offset 0 changes; the repeats further on still say 201601.
    const QByteArray mislabelled = withValueAt(file.bytes, 0, 201602.0F);
    EXPECT_THROW(opened(mislabelled), FileError);
    EXPECT_EQ(opened(mislabelled, {.Pl_ReadAsVersion = 201601}).building, opened(file.bytes).building);
}

TEST(DamagedFiles, AWrongMarkOrVersionIsRefused) {
    const LaidOutFile file;
    // The marks include offset 0 and the check words as well as the repeats of the version code.
    for (qsizetype mark : file.marks)
        EXPECT_THROW(opened(withValueAt(file.bytes, mark, 9997.0F)), FileError) << mark;
    // NAN is among them because it compares false with every limit, so a range check can let it
    // through depending on how it is phrased.
    for (float code : {199499.0F, 199500.0F, 199601.0F, 300001.0F, NAN})
        EXPECT_THROW(opened(withValueAt(file.bytes, 0, code)), FileError) << code;
    // A code that no project file carries is told in the same words in every language.
    const InEnglish english;
    const auto refusal = [&file] {
        try {
            opened(withValueAt(file.bytes, 0, 300001.0F));
        } catch (const FileError& error) {
            return error.message().toStdString();
        }
        // Reached if nothing was thrown; the text then fails to match, so an accepted code makes
        // the test fail.
        return std::string();
    };
    EXPECT_THAT(refusal(), testing::MatchesRegex("Kan ej tolka .* som en QH5 projektfil!"));
}

TEST(DamagedFiles, AWrongRepeatAfterTheHeatingSystemOrInTheWeekendSaysWhere) {
    const LaidOutFile file;
    QStringList told;
    // The marks were noted in file order, so `told` has the answers in that order too and can be
    // searched for neighbours.
    for (qsizetype mark : file.marks) {
        try {
            opened(withValueAt(file.bytes, mark, 9997.0F));
            told << "read";
        } catch (const FileError& error) {
            const QString what = QString::fromUtf8(error.what());
            if (what.contains(Strings(1263))) {  // the code, the mark found and a line feed
                EXPECT_TRUE(what.contains(" - 9997\n")) << what.toStdString();
            }
            // The first match counts. The two special texts are looked for before the general one,
            // so a message that holds both goes under the special name.
            told << (what.contains("Unlink in filereading before UMREAD") ? "unlink"
                     : what.contains("Error in reasinf file")             ? "reasinf"
                     : what.contains(Strings(1263))                       ? "version"
                     : what.contains(Strings(1272))                       ? "set-points"
                                                                          : "other");
        }
    }
    EXPECT_EQ(told.count("read"), 0);
    EXPECT_EQ(told.count("unlink"), 1);
    // After the heating system: before the thermal bridges, then twice around the fan laws, and the last
    // repeat of the block says nothing of its own.
    EXPECT_EQ(told.mid(told.indexOf("unlink"), 4), QStringList({"unlink", "reasinf", "reasinf", "version"}));
    // The other repeats tell the code and the mark that was read in its place.
    EXPECT_GE(told.count("version"), 6);
    EXPECT_EQ(told.count("reasinf"), 4) << "the weekend's two repeats around its details";
    EXPECT_EQ(told.count("set-points"), 1) << "the check word before the cooling set-points";
}

TEST(DamagedFiles, AScheduleEntryOutOfStepRefusesTheProject) {
    const Project& project = projectWithRecords();
    const int roomTypes = project.loads.Ll_Max_rumstyper();
    BinaryWriter writer(201621);
    write(writer, project.schedules, Workday, roomTypes);
    // Only the first word changes, from 99 to 98; the length and the other entries stay as they
    // were, so reading can go on after it.
    const QByteArray bytes = withValueAt<std::int16_t>(writer.bytes(), 0, 98);  // the first entry's 99
    ShemaGrupp schedules;
    BinaryReader reader(bytes, 201621);
    EXPECT_THROW(read(reader, schedules, Workday, roomTypes), FileError);
    // Given a counter, read() counts the wrong mark and goes on; without one it throws. Each case
    // has a reader of its own, because the first one stops partway.
    int wrongMarks = 0;  // a template's schedules read on past it
    BinaryReader template_(bytes, 201621);
    read(template_, schedules, Workday, roomTypes, &wrongMarks);
    EXPECT_EQ(wrongMarks, 1);
}

TEST(ProjectLayout, TheWorkingDaysSupplyAirTemperatureControlIsOnOnlyAtOne) {
    for (const std::int16_t stored : {0, 1, 2, -1}) {
        BinaryWriter writer(201621);
        // Four words and twelve reals, the size of the special air section; the fourth word is the
        // one under test.
        writer(std::int16_t{0}, std::int16_t{0}, std::int16_t{0}, stored);
        for (int value = 0; value < 12; ++value) writer(0.0F);
        ClimateControl workday, weekend;
        BinaryReader forWorkday(writer.bytes(), 201621), forWeekend(writer.bytes(), 201621);
        specialAirFields(forWorkday, workday, true);
        specialAirFields(forWeekend, weekend);
        // The two day types differ at 2, where the working day is off and the weekend on. At -1
        // both are off.
        EXPECT_EQ(workday.supplyAir.temperatureControl, stored == 1) << stored;
        EXPECT_EQ(weekend.supplyAir.temperatureControl, stored > 0) << stored;
    }
}

TEST(DamagedFiles, ATruncatedFileIsRefused) {
    const QByteArray bytes = LaidOutFile().bytes;
    // The last 36 bytes are the air volume values: for two day types, four reals and one word, or
    // 18 bytes each. A file without them is still accepted.
    const qsizetype withoutLastValues = bytes.size() - 36;
    EXPECT_NO_THROW(opened(bytes.left(withoutLastValues)));
    // The step grows with the size, so short files are tried byte by byte and long ones at gaps of
    // about one percent.
    for (qsizetype size = 0; size < withoutLastValues; size += 1 + size / 100)
        EXPECT_THROW(opened(bytes.left(size)), FileError) << size;
}

TEST(DamagedFiles, GiveAClearErrorOrAProjectThatCanBeSavedAndOpened) {
    const std::array files{LaidOutFile(), LaidOutFile({.version = 201010}), LaidOutFile({.version = 200201})};
    // A fixed seed repeats the same damage in every run, so a round number in a failure message
    // can be traced.
    std::mt19937 random(3);
    // A stretch between two marks first, so that the two large horizon tables do not take all the hits.
    const auto somePlace = [&](const LaidOutFile& file) {
        const std::size_t stretch = random() % file.marks.size();
        // The last stretch has no mark after it and runs to the end of the file.
        const qsizetype end = stretch + 1 < file.marks.size() ? file.marks[stretch + 1] : file.bytes.size();
        return file.marks[stretch] + random() % (end - file.marks[stretch]);
    };
    for (int round = 0; round < 3000; ++round) {
        // Remainders 0 to 3 take the current layout, 4 the one from 201010 and 5 the one from
        // 200201, so two thirds of the rounds go to the first.
        const LaidOutFile& file = files[std::max(0, round % 6 - 3)];
        QByteArray bytes = file.bytes;
        for (unsigned changes = 1 + random() % 4; changes > 0; --changes)
            bytes[somePlace(file)] = static_cast<char>(random() % 3 ? random() : 0x7f);
        Project project;
        try {
            project = opened(bytes);
        } catch (const FileError& error) {
            // Any other kind of exception is not caught here and fails the test.
            ASSERT_THAT(error.what(), testing::HasSubstr("Kontor.qh5"));
            continue;
        }
        // Saving and reading again is slower, so it is done in every fifth round. 5 and 6 have no
        // common factor, so all three files get their turn.
        if (round % 5 == 0) {
            ASSERT_NO_THROW(reopened(project)) << "round " << round;
        }
    }
}

TEST(FileLink, IsReadBackOrGivesNothing) {
    // 70000 does not fit in 16 bits, so a number cut to a word would show in the comparison.
    const FileLink_Class link{.IdNr = 70000, .FEBY_Index = 3, .Average_Temperature = 6.5};
    BinaryWriter writer;
    link.StoreFile(writer, 5);
    EXPECT_EQ(writer.bytes().size(), 60);

    FileLink_Class back;
    // The second reader gets the same bytes with another first word, which must be refused.
    BinaryReader reader(writer.bytes()), foreign(withValueAt<std::int16_t>(writer.bytes(), 0, 9897));
    EXPECT_EQ(back.LoadFile(reader), 5);
    EXPECT_EQ(back.LoadFile(foreign), std::nullopt);
    // Compared after the refused load, so it also shows that the refusal left the earlier contents
    // alone.
    EXPECT_EQ(back, link);
}

}  // namespace
