/*
 * Checks what a new project holds for the four default buildings, and what it takes over from the
 * project before it. Projects are built with the energy catalogue of the libraries, either
 * straight from the built-in figures or through typicalProject, which also settles the climate and
 * can start from a file. The expected figures are worked out by hand and compared with the
 * finished project. Further tests cover the user's choices and locked texts that pass on, and the
 * lists that name the typical buildings.
 */
#include "project/defaults/new_project.h"
#include "project/defaults/typical_buildings.h"

#include <gmock/gmock.h>

#include <QFile>

#include "core/number_input.h"
#include "core/settings/folder_table.h"
#include "core/settings/presentation_settings.h"
#include "core/texts.h"
#include "platform/text_files.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"

namespace {

using enum DefaultBuilding;

Project newProject(DefaultBuilding building) {
    Adress folders;
    RecordedMessages messages;
    return NewProject(building, loadLibraries(folders, messages).EnergyCatalogue);
}

// Running totals over the outer surfaces; ua is the sum of area times U-value, not a mean.
struct Envelope {
    double area = 0;  ///< m²
    double ua = 0;    ///< W/K
};

// Goes through the four kinds of surface, windows and walls for each facade and then roof and
// base, so that area and heat loss can be checked as two sums.
Envelope envelopeOf(const Building& building) {
    Envelope sum;
    const auto add = [&](double area, double uValue) { sum = {sum.area + area, sum.ua + area * uValue}; };
    for (Facade facade : facades) {
        const Window& window = building.windows.Bv_Window(facade);
        add(window.area, window.uValue);
        // A wall's area includes its window, which has just been added with its own U-value;
        // without the subtraction that part would count twice.
        add(building.walls.Bv_Wall(facade).area - window.area, building.walls.Bv_Wall(facade).uValue);
    }
    add(building.Bv_Roof.area, building.Bv_Roof.uValue);
    add(building.Bv_Base.area, building.Bv_Base.uValue);
    return sum;
}

}  // namespace

TEST(NewProject, EnvelopesAddUpAsByHand) {
    // Walls 2 · (195 + 108) m² at 0.2, roof and base 237 m² at 0.15 and 0.05, windows at 2.0: the office's
    // 90.68 m² of windows give 331.82 W/K, the flats' 60 m² give 276.6 W/K.
    for (const auto& [building, ua] :
         {std::pair{Office, 331.8}, {Apartments, 276.6}, {School, 331.8}, {General, 331.8}}) {
        const Envelope envelope = envelopeOf(newProject(building).building);
        // Walls of 606 m² with their windows, plus 2 · 237 m² of roof and base, make 1080 m². The
        // share of windows moves area between two terms and leaves the sum alone.
        EXPECT_NEAR(envelope.area, 1080, 0.01) << static_cast<int>(building);
        // For the office: windows 90.68 · 2.0 = 181.36, walls (606 - 90.68) · 0.2 = 103.06, roof
        // 35.55 and base 11.85, together 331.82 W/K.
        EXPECT_NEAR(envelope.ua, ua, 0.05) << static_cast<int>(building);
    }
}

TEST(NewProject, BothDayTypesAreTheChosenBuildingAndTheSlabIsInItsDialogToo) {
    for (const auto& [building, system] : {std::pair{Office, SystemType::WaterBorneCooling},
                                           {Apartments, SystemType::ExhaustAir},
                                           {School, SystemType::ConstantAirVolume},
                                           {General, SystemType::VariableAirVolume}}) {
        const Project project = newProject(building);
        EXPECT_EQ(project.control(DayType::Workday).Bv_Systemval, system);
        EXPECT_TRUE(project.control(DayType::Workday) == project.control(DayType::Weekend));
        EXPECT_TRUE(project.loads.roomType(1).day(DayType::Workday) ==
                    project.loads.roomType(1).day(DayType::Weekend));
        EXPECT_EQ(project.groundConstructions.Base.GroundSlab.Area, 237);
        EXPECT_EQ(project.HeatingSystem.UnitNr(), 1);
        // A second build must equal the first, so no compared field may be left with a chance
        // value.
        EXPECT_TRUE(project == newProject(building));
    }
}

// The slab record has the base's area, U-value and ground temperature; its UA is not worked out.
TEST(NewProject, TheSlabRecordHasNoUAOfItsOwn) {
    // Binding the reference to a data member of the temporary keeps the whole project alive to the
    // end of the test. A function call in the chain would end that, which is why the room load in
    // the next test is copied instead.
    const GroundSlab_Class& slab = newProject(Office).groundConstructions.Base.GroundSlab;
    EXPECT_EQ(slab,
              (GroundSlab_Class{.AirInfluence = 0, .Area = 237, .Uval = 0.05F, .UA = 0, .GroundTemp = 8}));
}

TEST(NewProject, TheSchoolIsFullerInWinterAndDwellingsAtNight) {
    const RoomLoad pupils = newProject(School).loads.roomType(1).load(DayType::Workday, LoadKind::Persons);
    EXPECT_TRUE(pupils.LI_Different_in_Year);
    EXPECT_EQ(pupils.Lv_Load(DayPart::Day, Season::Winter), 5);
    EXPECT_EQ(pupils.Lv_Load(DayPart::Night, Season::Summer), 0);
    const Project flats = newProject(Apartments);
    EXPECT_EQ(flats.loads.roomType(1)
                  .load(DayType::Workday, LoadKind::Persons)
                  .Lv_Load(DayPart::Night, Season::Summer),
              4);
    EXPECT_EQ(flats.hotWaterRecord.Ene(DayPart::Night), 17.5);
}

TEST(NewProject, OnlyLockedTextsPassOn) {
    Identification previous;
    // All texts get the same old value, so the lock flag alone decides which of them passes on;
    // the project name, left unlocked, falls back to its default.
    previous.Bs_beskriv.fill("Förra");
    previous.Bl_beskriv(IdText::OurReference) = true;
    const Identification next = lockedTextsOf(previous);
    EXPECT_EQ(next.Bs_beskriv(IdText::OurReference), "Förra");
    EXPECT_EQ(next.Bs_beskriv(IdText::ProjectName), "Projekt");
}

TEST(NewProject, TheGuideLinesOfDiagramsStayAsTheUserHadThem) {
    for (const bool guideLines : {false, true}) {
        Project previous = newProject(Office);
        // The other options are off in the previous project but must be on in the fresh one.
        // Copying the whole array instead of the one choice would fail here.
        previous.Partdesk.fill(false);
        previous.Partdesk(DiagramSettings::auxiliaryLines) = guideLines;
        Project fresh = newProject(Apartments);
        keepUserChoices(previous, fresh);
        for (const int option : {0, 2, 3, 4, 5}) EXPECT_TRUE(fresh.Partdesk(option));
        EXPECT_EQ(fresh.Partdesk(DiagramSettings::auxiliaryLines), guideLines);
    }
}

TEST(NewProject, TheHeatPlantEditorsChoiceOfSourcesStays) {
    for (const std::int16_t advanced : {0, 1}) {
        Project previous = newProject(Office);
        previous.HeatingSystem.Advanced = advanced;
        Project fresh = newProject(Apartments);
        // The fresh project starts with the opposite value, 1 for 0 and 0 for 1, so the check
        // passes only if the choice was really carried over.
        fresh.HeatingSystem.Advanced = 1 - advanced;
        keepUserChoices(previous, fresh);
        EXPECT_EQ(fresh.HeatingSystem.Advanced, advanced);
    }
}

TEST(NewProject, TakesGöteborgsNormalYearOrInEstonianTallinn) {
    Adress folders;
    RecordedMessages messages;
    const PrimEnergyData catalogue = loadLibraries(folders, messages).EnergyCatalogue;
    EXPECT_TRUE(typicalProject(Office, "", catalogue, messages).site.climate.isSveby());
    // The language holds until this object goes at the end of the test, so the check of Göteborg's
    // year has to come before it. The catalogue is the one read earlier, in both cases.
    const InLanguage estonian(estonianLanguage, ',');
    const Project project = typicalProject(Office, "", catalogue, messages);
    EXPECT_FALSE(project.site.climate.isSveby());
    EXPECT_EQ(project.site.climate.Kl_SiteNr, 337418);
    EXPECT_EQ(project.rules.Version, 25);  // the rules in force, as in Swedish
}

TEST(NewProject, ATypicalBuildingsFileThatCannotBeReadGivesTheBuiltInOneAndSaysSo) {
    Adress folders;
    RecordedMessages messages;
    const PrimEnergyData catalogue = loadLibraries(folders, messages).EnergyCatalogue;
    const QString path = freshFolder() + "/Kontor.qh5";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a project\n");
    // Closing writes out what QFile still has in its buffer, so the file has its content before it
    // is read by path.
    file.close();
    // Loading the libraries may have told something already; cleared, the list holds only what
    // typicalProject says.
    messages.told.clear();
    const Project project = typicalProject(Office, path, catalogue, messages);
    // An assertion that stops the test, since last() needs a list that is not empty.
    ASSERT_FALSE(messages.told.isEmpty());
    EXPECT_TRUE(messages.told.last().endsWith(Strings(18106)));  // The built-in building is used
    EXPECT_EQ(project.building.Bv_Totalyta,
              typicalProject(Office, "", catalogue, messages).building.Bv_Totalyta);
    EXPECT_TRUE(project.site.climate.isSveby());
}

// A list of typical buildings cut short names none of them: the next folder's list stands, or else the
// built-in buildings, and the start goes on.
TEST(NewProject, AListOfTypicalBuildingsCutShortCountsAsNone) {
    const QString program = freshFolder(), above = freshFolder();
    Adress folders(program);
    folders(FileKind::Language).Dir = above;
    // The second line lacks its file and the third building is missing. Kontor's own line is
    // whole, yet it is not used either: a list counts in full or not at all.
    writeLines(above + "/QH5start.ini", {"Kontor, Kontor.qh5", "Villa"});
    const StartTypes builtIn = startTypes(folders);
    for (const auto& [building, text] : {std::pair{Office, 4361}, {Apartments, 4362}, {School, 4363}}) {
        EXPECT_EQ(builtIn(building).name, Strings(text));
        EXPECT_EQ(builtIn(building).file, "");
    }
    writeLines(program + "/QH5start.ini", {"Kontor, Kontor.qh5", "Villa, Villa.qh5", "Skola, Skola.qh5"});
    const StartTypes listed = startTypes(folders);
    EXPECT_EQ(listed(School).name, "Skola");
    // The third line stands for the school, and its file name is joined to the folder where the
    // list lies. Nothing here creates Skola.qh5, so the path is given without the file being
    // there.
    EXPECT_EQ(listed(School).file, program + "/Skola.qh5");
}

TEST(NewProject, CommentsOnTheEconomyAndNamesItsStoredRuns) {
    for (DefaultBuilding building : {Office, Apartments, School, General}) {
        const Project project = newProject(building);
        EXPECT_EQ(project.economy.KalkylInst.Comment, "Kommentar");
        EXPECT_EQ(project.economy.RefKalkyl.Comment, "Kommentar");
        // Slots are numbered from 1, and the name carries the slot's own number.
        EXPECT_EQ(project.storedRuns.slot(1).name, "Simulering 1");
        EXPECT_EQ(project.storedRuns.slot(12).name, "Simulering 12");
    }
}

TEST(NewProject, SharesTheFanFigureBetweenDayAndNightOrGivesItToTheNightWhereOnlyExhaustFansRun) {
    // A fan figure of 2.5: half of it by day and half at night, or all of it at night for exhaust air.
    for (const auto& [building, day, night] : {std::tuple{Office, 1.25F, 1.25F},
                                               {Apartments, 0.0F, 2.5F},
                                               {School, 1.25F, 1.25F},
                                               {General, 1.25F, 1.25F}}) {
        const Project project = newProject(building);
        for (DayType type : {DayType::Workday, DayType::Weekend}) {
            const FanSettings& fans = project.control(type).fans;
            EXPECT_EQ(fans.Bv_Sfp_HygDay, day) << static_cast<int>(building);
            EXPECT_EQ(fans.Bv_SFP_HygNight, night) << static_cast<int>(building);
            // The exponent is held both as a kind and as a figure, and the two must agree.
            EXPECT_EQ(fans.Bv_SFP_ExponentType, FanExponentKind::Two);  // speed-controlled fans
            EXPECT_EQ(fans.Bv_SFP_Exponent, 2);
        }
    }
}

// The low flow starts as the whole full flow, 100 % of it, in l/s·m² as the flows are figured: the hygiene
// flow of water-borne cooling and exhaust air, the largest flow of constant and variable flow.
TEST(NewProject, TheLowFlowIsTheWholeFullFlow) {
    for (const auto& [building, full] :
         {std::pair{Office, 0.5F}, {Apartments, 0.5F}, {School, 2.5F}, {General, 4.0F}}) {
        const Project project = newProject(building);
        for (DayType type : {DayType::Workday, DayType::Weekend}) {
            const AirFlowSettings& flows = project.control(type).flows;
            EXPECT_EQ(flows.Bv_MinFlow, full) << static_cast<int>(building);
            // The flow is kept twice, as a number and as the text of its input field. The text is
            // read back to a number here, and 0.5, 2.5 and 4 are exact in binary, so plain
            // equality will do.
            EXPECT_EQ(TextToValue(flows.Bv_FlowExcData(FlowInput::Min)), full) << static_cast<int>(building);
            EXPECT_EQ(flows.Bv_FlowExcSort(FlowInput::Min), AirFlowUnit::l_s_m2);
        }
    }
}
