/*
 * Writes projects to file bytes, reads them back and checks that nothing is lost or shifted on the
 * way. The helpers opened and reopened do the reading and the full trip, and expectSame compares
 * the two projects member by member before comparing them whole. The projects come from laid-out
 * files of many layout versions, from the built-in buildings and from lists, texts and numbers
 * pushed to their limits. Later tests look at the bytes themselves, where flags and choices must
 * keep the very number the file held, even one that no list contains.
 */
#include <gmock/gmock.h>

#include <limits>

#include "laid_out_file.h"
#include "project/defaults/new_project.h"
#include "project/file/project_file.h"
#include "project/library/standard_units.h"
#include "project/loads/extra_electricity_input.h"
#include "support/common/scoped_language.h"
#include "support/records/block_bytes.h"
#include "varied_records.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Project opened(const QByteArray& bytes) { return projectFromBytes(bytes, laidOutPath, catalogue()); }
// One full trip: the project is written in the current layout and read again. A fault in either
// direction surfaces here, as an exception or as a difference.
Project reopened(const Project& project) { return opened(projectFileBytes(project, laidOutPath)); }

// A project is too large to print, so a failure names the member that differs.
#define EXPECT_SAME(member) EXPECT_TRUE(read.member == written.member)

// The parameters have to be called read and written, because EXPECT_SAME uses those names. The
// trace adds the unit's number to each failure.
void expectSameUnit(const PrimärEnergiUnits& read, const PrimärEnergiUnits& written) {
    SCOPED_TRACE(written.Heater_Nr);
    EXPECT_SAME(Price);
    EXPECT_SAME(Fuel);
    EXPECT_SAME(heatPump);
    EXPECT_SAME(solar);
    EXPECT_SAME(solarCellUse);
    EXPECT_SAME(curves);
    EXPECT_SAME(retained);
}

// Kept apart from expectSame because the laid-out file is compared with projectWithRecords in
// these members alone.
void expectSameRecords(const Project& read, const Project& written) {
    EXPECT_SAME(thermalBridges);
    EXPECT_SAME(groundConstructions);
    EXPECT_SAME(adjacentArea);
    EXPECT_SAME(buildingHorizon);
    EXPECT_SAME(collectorHorizon);
    EXPECT_SAME(layerMaterials);
    EXPECT_SAME(graphicModel);
    EXPECT_SAME(schedules);
    EXPECT_SAME(hotWaterRecord);
    EXPECT_SAME(hotWaterModel);
    EXPECT_SAME(primaryEnergyFactors);
    EXPECT_SAME(rules);
    EXPECT_SAME(passiveHouse);
    EXPECT_SAME(measurePackage);
    EXPECT_SAME(terminology);
    EXPECT_SAME(HeatingSystem);
    // The shorter list sets the limit, so that unequal counts do not index past an end. A
    // difference in count is left to the comparison of the whole HeatingSystem above.
    for (int i = 0; i < std::min(read.HeatingSystem.UnitNr(), written.HeatingSystem.UnitNr()); ++i)
        expectSameUnit(read.HeatingSystem.units[i], written.HeatingSystem.units[i]);
}

void expectSame(const Project& read, const Project& written) {
    expectSameRecords(read, written);
    EXPECT_SAME(identification);
    EXPECT_SAME(site);
    EXPECT_SAME(building);
    EXPECT_SAME(loads);
    EXPECT_SAME(operatingPeriods);
    EXPECT_SAME(control);
    EXPECT_SAME(hotWaterOptions);
    EXPECT_SAME(legacyRules);
    EXPECT_SAME(economy);
    EXPECT_SAME(storedRuns);
    // Members without a line of their own, such as the notes and the extra electricity users, are
    // left to this comparison, which tells that something differs but not what.
    EXPECT_TRUE(read == written);
}

TEST(RoundTrip, EveryStoredFieldOfEveryBlockComesBack) {
    const LaidOutFile file;
    const Project project = opened(file.bytes);
    // With fewer units the comparisons below could pass while testing little of the heating
    // system.
    ASSERT_GE(project.HeatingSystem.UnitNr(), 4);
    expectSameRecords(project, projectWithRecords());
    for (int slot : StoredRunSlots{}) {
        const StoredRun& run = project.storedRuns.slot(slot);
        EXPECT_EQ(run.name, QString("Körning %1").arg(slot));
        // Slots and figures count from 1 with twelve figures to a slot, hence the 13 taken off:
        // slot 1 figure 1 is value 0, slot 1 figure 12 is value 11 and slot 2 figure 1 is value
        // 12.
        for (int figure = 1; figure <= 12; ++figure)
            EXPECT_EQ(run.StoredData(static_cast<StoredFigure>(figure)),
                      file("run", 12 * slot + figure - 13));
    }
    // A reader and a writer that err in the same way would pass this check, which is why the
    // values read are first held against the laid-out ones.
    expectSame(reopened(project), project);
}

TEST(RoundTrip, TheBuiltInBuildingsComeBack) {
    for (DefaultBuilding building : Range<DefaultBuilding::General, DefaultBuilding::School>{}) {
        SCOPED_TRACE(static_cast<int>(building));
        Project project = NewProject(building, catalogue());
        QVV_Class& hotWater = project.hotWaterRecord;
        hotWater.NormflperC = false;  // The file has no place for these three.
        // All three temperatures are made equal beforehand, since the single stored one is what
        // the reader has to go by. With different values the comparison would fail.
        hotWater.TempKallvatten_s = hotWater.TempKallvatten_v = hotWater.TempKallvatten;
        expectSame(reopened(project), project);
    }
}

TEST(RoundTrip, TheFlowSettingsOfTheOlderLayoutComeFromEachDayTypesOwnSystem) {
    using enum SystemType;
    using enum FanSpeeds;
    // The fan field is what the reader should derive from the other two, as the newer record's own
    // Fantype is not what comes back.
    struct Case {
        SystemType type;
        bool twoSpeeds;
        FanSpeeds fan;
    };
    // The two-speed flag counts for ConstantAirVolume alone: set it gives Two, clear it gives
    // Single. VariableAirVolume gives Variable either way, and the remaining types give Single
    // even with the flag set.
    for (const Case& c : {Case{ConstantAirVolume, true, Two},
                          {ConstantAirVolume, false, Single},
                          {VariableAirVolume, false, Variable},
                          {VariableAirVolume, true, Variable},
                          {WaterBorneCooling, true, Single},
                          {ExhaustAir, true, Single},
                          {NaturalDraught, true, Single},
                          {None, true, Single}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Project project = NewProject(DefaultBuilding::General, catalogue());
        project.control(DayType::Weekend).Bv_Systemval = c.type;
        project.control(DayType::Weekend).flows.Bl_TwoFlow = c.twoSpeeds;
        QH5_2012_HVAC& kept = project.Hvac2012Project(DayType::Weekend);
        // These values are put in to be lost. After the trip the night starts at 18 instead of 20,
        // MaxFlow is 0 instead of 3, and the unit and DiffDayAndNight are back at their defaults.
        kept.period(DayPart::Night) = {.StartTimeHour = 20, .MaxFlow = 3, .SelSortMaxFlow = AirFlowUnit::l_s};
        kept.DiffDayAndNight = true;

        const Project read = reopened(project);
        const QH5_2012_HVAC& weekend = read.Hvac2012Project(DayType::Weekend);
        EXPECT_EQ(weekend.Fantype, c.fan);
        // The workday keeps the default building's system, so the weekend's choice must not spill
        // over to it.
        EXPECT_EQ(read.Hvac2012Project(DayType::Workday).Fantype, Variable);
        EXPECT_FALSE(weekend.DiffDayAndNight);
        for (DayPart part : dayParts) {
            const PeriodFlows& period = weekend.period(part);
            EXPECT_EQ(period.StartTimeHour, part == DayPart::Day ? 8 : 18);
            EXPECT_EQ(period.MaxFlow, 0);
            EXPECT_EQ(period.SelSortMaxFlow, AirFlowUnit{});
            EXPECT_THAT(period.ControlPoints, testing::ElementsAre(-20, 20));
        }
    }
}

Project fullestProject() {
    // Starts from an empty project that has already been through the file, so whatever the reader
    // fills in is there before the lists are stretched.
    Project project = reopened({});
    project.loads.USERDAY = true;
    project.loads.roomTypes.resize(InternalLoads::maxRoomTypes);
    project.Bv_ExtraEl.resize(ExtraElUser::maxCount);
    // Resizing copies the standard unit into the added places only; units already in the list stay
    // as they are.
    project.HeatingSystem.units.resize(Primärenergi::maxUnits, standardHeatingSystem(catalogue()).units[0]);
    project.buildingHorizon.Parts.resize(ShadingFactor::maxParts);
    Shema busiest;
    busiest.Mat.resize(Shema::maxNtal + 2);
    // Each schedule gets a room type number of its own, counted down from the highest: n = 0 gives
    // maxRoomTypes, n = 1 the one below. Repeating a number would assign the same schedule again
    // instead of filling the group.
    for (DayType dayType : dayTypes)
        for (int n = 0; n < ShemaGrupp::capacity; ++n)
            project.schedules.Tilldela_PShema(
                {dayType, ScheduleKind::Machines, Season::Winter, InternalLoads::maxRoomTypes - n}, busiest);
    // Twelve characters repeated 20,000 times make 240,000, and the descriptions below have 70,000
    // each. Both exceed 65,535, the highest count a 16-bit length can hold.
    project.notes.Ps_Notes = QString("En lång rad\n").repeated(20'000);
    project.identification.Bs_beskriv.fill(QString(70'000, u'ö'));
    return project;
}

TEST(RoundTrip, EveryListMayBeFull) {
    const Project project = fullestProject();
    expectSame(reopened(project), project);
}

TEST(RoundTrip, NoCharacterPutsTheReaderOutOfStep) {
    QString all;
    // Starts at 1 because the null character is added separately below, where its replacement can
    // be checked.
    for (char16_t code = 1; code < 0x2200; ++code) all += code;
    all += QString("😀") + QChar::Null + "slut";
    Project project = projectWithRecords();
    // The text goes into several kinds of field at once, because each is a place where a wrong
    // length would shift the reading of what comes after it.
    project.loads.roomTypes.resize(2, {.Ps_Typename = all});
    project.notes.Ps_Notes = project.buildingHorizon.Name = project.HeatingSystem.units[0].Name = all;
    project.thermalBridges.groups(BridgeKind::Linear)[0].Name = all;
    project.control(DayType::Workday).flows.Bv_FlowExcData.fill(all);
    project.identification.Bs_beskriv(IdText::Customer) = "Müller – 5 € ÿ, Łódź";

    const Project back = reopened(project);
    // A character the file cannot hold becomes a question mark, so the text keeps its length: Ł
    // and ź are replaced while ó, the dash and the euro sign survive.
    EXPECT_EQ(back.identification.Bs_beskriv(IdText::Customer), "Müller – 5 € ÿ, ?ód?");
    // The emoji takes two UTF-16 units and so gives two question marks, and the null character
    // comes back as a tilde. Room types count from 1, so this is the second of the two.
    EXPECT_TRUE(back.loads.roomType(2).Ps_Typename.endsWith("??~slut"));
    // These factors were not touched, so a difference here means that the reader lost its place.
    EXPECT_TRUE(back.primaryEnergyFactors == project.primaryEnergyFactors);
}

TEST(RoundTrip, NoNumberMakesAFileUnreadable) {
    using Limits = std::numeric_limits<float>;
    // The finite extremes, the smallest positive value, infinity and NaN: the numbers most likely
    // to upset a conversion or a range check.
    for (float number : {Limits::max(), Limits::lowest(), Limits::denorm_min(), INFINITY, NAN}) {
        SCOPED_TRACE(number);
        Project project = projectWithRecords();
        Building& building = project.building;
        building.Bv_Totalyta = building.Bv_VOLYM = building.Bv_Roof.area = number;
        project.thermalBridges.addGroup(BridgeKind::Point).NumberPerDirection.fill(number);
        project.legacyRules.BBRMinne.designAirFlow = project.rules.lastCheck.UM_Ärvärde = number;
        project.buildingHorizon.Factors.fill(number);
        AirFlowSettings& flows = project.control(DayType::Workday).flows;
        flows.Bv_SupplyAirFlow_Dim = number;
        // This is a valid double but far above the largest float, about 3.4e38, so a plain
        // conversion to float would make it infinite.
        flows.Bv_FlowExcData.fill("1e300");
        flows.Bv_FlowExcSort.fill(AirFlowUnit::l_s);

        const Project back = reopened(project);
        // Finite numbers return exactly, while infinity and NaN are read as 0. The projects are
        // not compared whole, since NaN is unequal even to itself.
        EXPECT_EQ(back.building.Bv_VOLYM, std::isfinite(number) ? number : 0);
        EXPECT_TRUE(std::isfinite(back.control(DayType::Workday).flows.Bv_SupplyAirFlow_Max));
    }
}

TEST(FileFaults, AreToldInTheUsersLanguage) {
    const LaidOutFile file;
    Project crowded;
    // One more than the list allows. The limit is 100, so the message has to name 101.
    crowded.loads.roomTypes.resize(InternalLoads::maxRoomTypes + 1);
    const auto save = [&] { projectFileBytes(crowded, laidOutPath); };
    const auto openCut = [&] { opened(file.bytes.left(100)); };
    // Overwrites one control word with another number and leaves the length alone, so the fault is
    // a mismatch and not a file that ends early.
    const auto openOutOfStep = [&] { opened(withValueAt(file.bytes, file.marks[1], 1.0F)); };

    EXPECT_THAT(save, ThrowsMessage<FileError>(HasSubstr("antalet rumstyper: 101")));
    EXPECT_THAT(openCut, ThrowsMessage<FileError>(HasSubstr("Filen tar slut för tidigt")));
    EXPECT_THAT(openOutOfStep, ThrowsMessage<FileError>(HasSubstr("Ett kontrollord är fel")));
    const InEnglish english;
    // The same call now fails in English, so the message is worded when the error is raised and
    // must not be stored in one language.
    EXPECT_THAT(openCut, ThrowsMessage<FileError>(HasSubstr("The file ends too early")));
}

}  // namespace

namespace {

TEST(RoundTrip, EveryOlderLayoutIsReadTheSameAfterItsFirstSave) {
    // Together with the ranges added below this makes 57 layout versions, and with eight seeds for
    // each, 456 files.
    std::vector versions{199801, 199901, 200002, 200201, 200400, 200401, 200600,
                         200701, 200702, 200703, 200910, 201701, 201702, 201621};
    for (int version = 201001; version <= 201011; ++version) versions.push_back(version);
    for (int version = 201200; version <= 201206; ++version) versions.push_back(version);
    for (int version : {201100, 201399, 201400, 201599}) versions.push_back(version);
    for (int version = 201600; version <= 201620; ++version) versions.push_back(version);
    for (int version : versions)
        for (unsigned seed = 0; seed < 8; ++seed) {
            SCOPED_TRACE(testing::Message() << version << " seed " << seed);
            const Project project = opened(LaidOutFile({.version = version, .flagSeed = seed}).bytes);
            // The first reading may fill in what the old layout lacks. From then on the project
            // must be stable: saving it in the current layout and reading it again may change
            // nothing but the version.
            Project back = reopened(project);
            EXPECT_EQ(back.Pl_FileVersion, currentFileVersion);
            // The version is the one expected difference, and expectSame compares it as part of
            // the whole project, so it is levelled first.
            back.Pl_FileVersion = project.Pl_FileVersion;
            expectSame(back, project);
        }
}

// The file has no place for the hot water's own weekend; an opened project asks for it as its model does, so
// that its year is the same whatever was done before it was opened.
TEST(ProjectFile, HotWaterWithAWeekendOfItsOwnIsCalculatedSoFromTheOpening) {
    struct Case {
        float weekendShare;
        bool automatic;
        bool ownWeekend;
    };
    // A share of 0 or 50 asks for a weekend of its own. The equal share does not, and neither does
    // a share of 0 when the automatic choice is on, as that overrides the number.
    for (const Case& c : {Case{0, false, true}, Case{50, false, true},
                          Case{HotWater_Class::equalWeekendShare, false, false}, Case{0, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.weekendShare << (c.automatic ? " automatic" : ""));
        Project project = NewProject(DefaultBuilding::General, catalogue());
        // With both of these off, the split of day types checked at the end follows the hot water
        // alone.
        project.loads.USERDAY = project.HVACDAY = false;
        project.hotWaterModel.Menu = 1;
        project.hotWaterModel.PartWeekendTime = c.weekendShare;
        project.hotWaterModel.PartWeekendTimeAuto = c.automatic;
        // Set to the opposite of the expected result, so a value merely carried over would fail.
        project.hotWaterOptions.Pl_HotWaterDaySplit = !c.ownWeekend;  // what an earlier opening left
        const Project read = reopened(project);
        EXPECT_EQ(read.hotWaterOptions.Pl_HotWaterDaySplit, c.ownWeekend);
        EXPECT_EQ(read.Pl_DayTypeSplit(), c.ownWeekend);
    }
}

TEST(ProjectFile, AnExponentChoiceBeyondTheListIsKeptAsStored) {
    Project project = NewProject(DefaultBuilding::General, catalogue());
    // Changes the shared project in place, so two results differ in the exponent choice and
    // nothing else.
    const auto bytesWith = [&](FanExponentKind kind) {
        project.control(DayType::Workday).fans.Bv_SFP_ExponentType = kind;
        return projectFileBytes(project, laidOutPath);
    };
    const QByteArray two = bytesWith(FanExponentKind::Two), three = bytesWith(FanExponentKind::Three);
    // The first byte that differs marks where the choice is stored. The number is 16 bits with its
    // low byte first, so that byte is also where it starts.
    qsizetype at = 0;
    while (at < two.size() && two[at] == three[at]) ++at;
    ASSERT_LT(at, two.size());
    // One number above the list and one below it, as a check of a single bound would let the other
    // through.
    for (const std::int16_t stored : {5, -1}) {
        QByteArray bytes = two;
        // Two bytes replace two, so everything after them stays at its place.
        bytes.replace(at, 2, QByteArray(reinterpret_cast<const char*>(&stored), 2));
        const Project read = opened(bytes);
        EXPECT_EQ(static_cast<int>(read.control(DayType::Workday).fans.Bv_SFP_ExponentType), stored);
        // Writing must give back the same two bytes, not the nearest choice the list knows.
        EXPECT_EQ(projectFileBytes(read, laidOutPath).mid(at, 2), bytes.mid(at, 2)) << stored;
    }
}

TEST(ProjectFile, AnExtraUsersKindOfDataBeyondTheListIsKeptAsStored) {
    Project project = NewProject(DefaultBuilding::General, catalogue());
    ExtraElUser user;
    // The data and the power disagree on purpose, 3 against 7.5, so the result shows which of them
    // was used.
    user.Data_1 = 3;
    user.Effekt = 7.5f;
    for (const std::int16_t stored : {5, -1}) {
        user.typ = stored;
        project.Bv_ExtraEl = {user};
        const QByteArray bytes = projectFileBytes(project, laidOutPath);
        const Project read = opened(bytes);
        // Stops the test here if the list came back with another length, since the lines below
        // index its first user.
        ASSERT_EQ(read.Bv_ExtraEl.size(), 1U);
        EXPECT_EQ(read.Bv_ExtraEl[0].typ, stored);
        // Read as a power of 3 kW, the user would lose the 7.5 kW that it holds.
        EXPECT_EQ(powerFromData(read.Bv_ExtraEl[0]), 7.5f);
        EXPECT_EQ(projectFileBytes(read, laidOutPath), bytes) << stored;
    }
}

TEST(ProjectFile, FlagsAreWrittenBackWithTheNumbersTheFileHeld) {
    // The file holds 16-bit and real numbers, and what was read is written again, with three exceptions that
    // its reader makes: the storeys' flag becomes 1 above 0, the losses' own night values 0 below 0, and the
    // working day's temperature correction 0 unless it is 1.
    const auto expected = [](const std::string& name, int index, std::int16_t stored) -> std::int16_t {
        if (name == "Bv_NrFloor") return stored > 0 ? 1 : stored;
        if (name == "Bl_LossDaySet") return stored < 0 ? 0 : stored;
        if (name == "Bv_SpecialInairI" && index == 3) return stored == 1 ? 1 : 0;
        return stored;
    };
    // The first two are 16-bit numbers and the third is for flags that the file holds as real
    // numbers.
    struct Numbers {
        std::int16_t on, truth;
        float realOn;
    };
    // Each set holds at least one number other than 1, so a writer that reduced its flags to 1 or
    // 0 would be caught.
    for (const auto [on, truth, realOn] : {Numbers{2, 2, 0.5F}, Numbers{-1, 1, -1}, Numbers{1, -1, 2}})
        for (unsigned seed : {0U, 1U}) {
            const LaidOutFile file({.flagSeed = seed, .on = on, .truth = truth, .realOn = realOn});
            const QByteArray back = projectFileBytes(opened(file.bytes), laidOutPath);
            // The places were noted in the original bytes and hold for the new ones only if both
            // have the same length.
            ASSERT_EQ(back.size(), file.bytes.size());
            // Real flags are compared as their four raw bytes, so 0.5 has to return as 0.5 and not
            // as another number that also counts as set.
            for (const auto& [name, places] : file.realFlagPlaces)
                for (const qsizetype at : places)
                    EXPECT_EQ(back.mid(at, 4), file.bytes.mid(at, 4)) << name << " with " << realOn;
            for (const auto& [name, places] : file.flagPlaces)
                for (int index = 0; index < static_cast<int>(places.size()); ++index) {
                    const qsizetype at = places[index];
                    // The number is read from the original bytes, so the check need not know which
                    // value the seed gave this flag.
                    const auto stored = qFromLittleEndian<std::int16_t>(file.bytes.constData() + at);
                    // With negative storey flags passed over, expected is asked about Bv_NrFloor
                    // from 0 upwards: 2 should give 1 and 0 stays 0.
                    if ((name == "Bv_SpecialInairI/2" && index == 3) || (name == "Bv_NrFloor" && stored < 0))
                        continue;  // these two are written as 1 or 0 still
                    const auto written = qFromLittleEndian<std::int16_t>(back.constData() + at);
                    EXPECT_EQ(written, expected(name, index, stored))
                        << name << " " << index << " with " << stored;
                }
        }
}

TEST(ProjectFile, FlagsOfTheSectionsAreWrittenBackWithTheNumbersTheFileHeld) {
    using Flag = StoredFlag& (*)(Project&);
    // Each entry returns a reference to its flag, so the same function sets it in one project and
    // reads it in another. The lambdas must capture nothing, or they would not convert to a plain
    // function pointer. To cover another flag, add a line with its name.
    const std::vector<std::pair<const char*, Flag>> flags{
        {"basement", [](Project& p) -> StoredFlag& { return p.groundConstructions.Base.Basement.Enabled; }},
        {"floor heat by day part",
         [](Project& p) -> StoredFlag& { return p.groundConstructions.Base.FloorHeat.Different_Day; }},
        {"horizon typed", [](Project& p) -> StoredFlag& { return p.buildingHorizon.Manual; }},
        {"hot-water area", [](Project& p) -> StoredFlag& { return p.hotWaterRecord.AreaC; }},
        {"circulation", [](Project& p) -> StoredFlag& { return p.hotWaterModel.VVC_Exist; }},
        {"passive house", [](Project& p) -> StoredFlag& { return p.passiveHouse.Passivhus.E_el_Auto; }},
        {"climate zone", [](Project& p) -> StoredFlag& { return p.rules.Zon_Auto; }},
        {"heat plant", [](Project& p) -> StoredFlag& { return p.HeatingSystem.units.at(0).Use; }},
        {"price lock", [](Project& p) -> StoredFlag& { return p.economy.KalkylInst.locks.prisfix; }},
        {"roof in the test", [](Project& p) -> StoredFlag& { return p.pressureTest.roofCounts; }},
    };
    for (const std::int16_t on : {2, -1})
        for (const auto& [name, flag] : flags) {
            // A fresh project for each flag, so a failure points to that flag alone.
            Project project = NewProject(DefaultBuilding::General, catalogue());
            flag(project).setStored(on);
            const QByteArray bytes = projectFileBytes(project, laidOutPath);
            Project read = opened(bytes);
            EXPECT_EQ(flag(read).stored(), on) << name;
            // Any number but 0 counts as set, -1 included, although the stored number is kept
            // beside that meaning.
            EXPECT_TRUE(flag(read)) << name;
            // The whole file is compared, so an odd number in one flag may not disturb its
            // neighbours either.
            EXPECT_EQ(projectFileBytes(read, laidOutPath), bytes) << name << " with " << on;
        }
}

}  // namespace
