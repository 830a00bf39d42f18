/*
 * Imports a building from one column of a workbook into a copy of a given project and checks the
 * fields it sets. The result is either the whole new project or a fault that names the cell, so
 * each test asserts which of the two it holds before taking it out. Two tests read stored
 * workbooks, while the last writes small ones of its own to vary the site cell.
 */
#include "exchange/spreadsheet_import.h"

#include <gmock/gmock.h>

#include "climate/sites.h"
#include "exchange/workbook.h"
#include "exchange/workbook_reader.h"
#include "project/project.h"
#include "support/common/sandbox.h"

namespace {

// The build has to define this macro as a string literal that holds the folder of the stored
// workbooks.
const QString fixtures = QStringLiteral(EXCHANGE_FIXTURES);

TEST(SpreadsheetImport, EveryMappedCellSetsItsField) {
    const Project office;
    const auto result = importBuilding(readWorkbook(fixtures + "/import_building.xlsx"), 'F', office);
    ASSERT_TRUE(std::holds_alternative<Project>(result));
    const Project& p = std::get<Project>(result);
    const Building& b = p.building;
    EXPECT_EQ(b.Bv_Totalyta, 1500);
    EXPECT_EQ(b.Bv_VOLYM, 4200);
    EXPECT_TRUE(b.Bl_VolChange);
    EXPECT_EQ(b.Bv_Floor.areaPerStorey, 500);
    EXPECT_EQ(b.Bv_Floor.aboveGround, 3);
    EXPECT_FALSE(b.Bv_NrFloor);
    EXPECT_FLOAT_EQ(b.leakage.Bv_Leaking, 0.15F);
    EXPECT_FLOAT_EQ(b.leakage.Bv_Leaking2, 0.25F);
    EXPECT_EQ(b.walls.Bl_Wall.area, FacadeInputMode::PerFacade);
    // One value per facade, in the order of the Facade enumeration, since the loop below casts its
    // index to it. The heaviness code runs against the stored figure: 1 is the heaviest, 0.05, and
    // 3 the lightest, 0.0075.
    const std::array<float, 4> areas{300, 120, 130, 310}, uValues{0.18F, 0.19F, 0.21F, 0.22F},
        heaviness{0.05F, 0.02F, 0.0075F, 0.02F},  // codes 1, 2, 3 and 2.5, which rounds to 2
        windows{60, 12, 14, 55}, glass{80, 81, 82, 83}, windowU{1.1F, 1.2F, 1.3F, 1.4F},
        solar{0.5F, 0.45F, 0.4F, 0.35F};
    for (int f = 0; f < 4; ++f) {
        const Facade facade = static_cast<Facade>(f);
        EXPECT_FLOAT_EQ(b.walls.Bv_Wall(facade).area, areas[f]);
        EXPECT_FLOAT_EQ(b.walls.Bv_Wall(facade).uValue, uValues[f]);
        EXPECT_FLOAT_EQ(b.walls.Bv_Wall(facade).heaviness, heaviness[f]);
        EXPECT_FLOAT_EQ(b.windows.Bv_Window(facade).area, windows[f]);
        EXPECT_FLOAT_EQ(b.windows.Bv_Window(facade).glassShare, glass[f]);
        EXPECT_FLOAT_EQ(b.windows.Bv_Window(facade).uValue, windowU[f]);
        EXPECT_FLOAT_EQ(b.windows.Bv_Window(facade).solarFactor, solar[f]);
    }
    EXPECT_EQ(b.Bv_Roof.area, 500);
    EXPECT_FLOAT_EQ(b.Bv_Roof.uValue, 0.11F);
    EXPECT_FLOAT_EQ(b.Bv_Roof.heaviness, 0.0075F);
    EXPECT_EQ(b.Bv_Roof.windows.area, 20);
    EXPECT_EQ(b.Bv_Roof.windows.glassShare, 70);
    EXPECT_FLOAT_EQ(b.Bv_Roof.windows.uValue, 1.5F);
    EXPECT_FLOAT_EQ(b.Bv_Roof.windows.solarFactor, 0.4F);
    EXPECT_EQ(b.Bv_Base.area, 510);
    EXPECT_FLOAT_EQ(b.Bv_Base.uValue, 0.12F);
    EXPECT_EQ(b.Bv_Base.groundTemp, 9);
    // The area, U-value and ground temperature of the base are held twice, in the building and in
    // the ground slab, and the import must set both alike.
    EXPECT_EQ(p.groundConstructions.Base.GroundSlab.Area, 510);
    EXPECT_FLOAT_EQ(p.groundConstructions.Base.GroundSlab.Uval, 0.12F);
    EXPECT_EQ(p.groundConstructions.Base.GroundSlab.GroundTemp, 9);
    EXPECT_TRUE(p.site.climate.isSveby());
    EXPECT_THAT(p.site.climate.SVEBY16_SiteName.toStdString(), testing::HasSubstr("Göteborg"));
}

TEST(SpreadsheetImport, OneBadCellChangesNothingAndIsNamed) {
    const Project office;
    const auto result = importBuilding(readWorkbook(fixtures + "/import_bad_heaviness.xlsx"), 'F', office);
    ASSERT_TRUE(std::holds_alternative<ImportFault>(result));
    // Row 23 is one of the heaviness rows, and its cell is named by column letter and row.
    EXPECT_EQ(std::get<ImportFault>(result).cell, "F23");
    const auto other = importBuilding(readWorkbook(fixtures + "/import_building.xlsx"), 'H', office);
    ASSERT_TRUE(std::holds_alternative<ImportFault>(other));  // the column of BBR 22 is empty
    EXPECT_EQ(std::get<ImportFault>(other).cell, "H7");
}

// The site cell names a site by a piece of its name in any case, the lowest-numbered match winning; an empty
// cell names none, and the project keeps its site.
TEST(SpreadsheetImport, TheSiteCellNamesASiteAndAnEmptyOneKeepsTheProjects) {
    const auto bookWithSite = [](const QString& site) {
        Sheet sheet{.name = "BYGGNAD"};
        // The least an import needs besides the heaviness codes: the total area in row 4 and the
        // storeys in row 7. 1000 / 2 gives the 500 per storey checked at the end.
        sheet.setNumber(4, 6, 1000.0);
        sheet.setNumber(7, 6, 2.0);
        // The four walls and the roof each need a valid code, or the import would stop at the
        // first bad cell before it came to the site.
        for (const int row : {22, 23, 24, 25, 74}) sheet.setNumber(row, 6, 2.0);  // medium heavy
        if (!site.isEmpty()) sheet.setText(99, 6, site);
        const QString path = freshFolder() + "/site.xlsx";
        writeWorkbook(path, {sheet});
        return readWorkbook(path);
    };
    Project project;
    // Starts from another site and another generation than the import gives, so that a kept site
    // can be told from a new one.
    project.site.climate = svebyIdentity(findSvebySite("Kiruna"), SvebyGeneration::TestYear2016);
    const auto named = importBuilding(bookWithSite("göteborg"), 'F', project);
    ASSERT_TRUE(std::holds_alternative<Project>(named));
    EXPECT_EQ(std::get<Project>(named).site.climate.SVEBY16_SiteName.left(8), "Göteborg");
    EXPECT_EQ(std::get<Project>(named).site.climate.SVEBY16_Generation, SvebyGeneration::NormalYear);
    // The text is looked for as it stands: with blanks around it no name holds it.
    const auto blanks = importBuilding(bookWithSite(" göteborg "), 'F', project);
    ASSERT_TRUE(std::holds_alternative<Project>(blanks));
    // A text that matches no site is not a fault: the import succeeds and the site stays.
    EXPECT_EQ(std::get<Project>(blanks).site.climate.SVEBY16, project.site.climate.SVEBY16);
    const auto empty = importBuilding(bookWithSite({}), 'F', project);
    ASSERT_TRUE(std::holds_alternative<Project>(empty));
    EXPECT_EQ(std::get<Project>(empty).site.climate.SVEBY16, project.site.climate.SVEBY16);
    // The generation becomes the normal year even where the site is kept, although the project
    // came in with the test year.
    EXPECT_EQ(std::get<Project>(empty).site.climate.SVEBY16_Generation, SvebyGeneration::NormalYear);
    EXPECT_EQ(std::get<Project>(empty).building.Bv_Floor.areaPerStorey, 500);
}

}  // namespace
