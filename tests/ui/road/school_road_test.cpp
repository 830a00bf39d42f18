// A new user's whole road with a school in Luleå and its gym hall, from an empty home folder through the
// rule checks, the series of runs and the outputs to the reopened files, in each language of the program. The
// envelope's figures are worked out here by hand from the drawn bodies.

#include "ui/road/school.h"

#include <QFileInfo>

#include "project/project.h"
#include "results/run.h"
#include "ui/road/series.h"

namespace {

using SchoolRoadTest = SchoolRoad;
using enum DayPart;

/// The drawn box's areas as the envelope takes them, m²: the floors, the roof and the base, and each facade
/// with its windows. The editor cuts a facade to three significant digits.
void expectTheAreasOf(const DrawnBody& body, const Building& building) {
    const float footprint = body.length * body.width;
    EXPECT_FLOAT_EQ(building.Bv_Totalyta, footprint * body.storeys);
    EXPECT_FLOAT_EQ(building.Bv_Roof.area, footprint);
    EXPECT_FLOAT_EQ(building.Bv_Base.area, footprint);
    for (const Facade facade : {Facade::South, Facade::North})
        EXPECT_NEAR(building.walls.Bv_Wall(facade).area, body.length * body.height, 1);
    for (const Facade facade : {Facade::East, Facade::West})
        EXPECT_NEAR(building.walls.Bv_Wall(facade).area, body.width * body.height, 1);
}

/// The mean U-value of the envelope, W/m²K, from its parts.
double meanUValue(const Building& b) {
    double conductance = b.Bv_Roof.area * b.Bv_Roof.uValue + b.Bv_Base.area * b.Bv_Base.uValue;
    double area = b.Bv_Roof.area + b.Bv_Base.area;
    for (const Facade facade : {Facade::South, Facade::East, Facade::West, Facade::North}) {
        const Wall& wall = b.walls.Bv_Wall(facade);
        const Window& window = b.windows.Bv_Window(facade);
        conductance += (wall.area - window.area) * wall.uValue + window.area * window.uValue;
        area += wall.area;
    }
    return conductance / area;
}

}  // namespace

TEST_P(SchoolRoadTest, FromAnEmptyHomeToTheReopenedFiles) {
    startInTheChosenLanguage();
    chooseSite("Luleå");
    drawEnvelope(schoolBody);
    expectTheAreasOf(schoolBody, project().building);
    describeVentilation(75);
    EXPECT_EQ(project().control.begin()->recovery.Bv_Verkningsgrad, 75);
    describeHeatPumpAndSolarCells(300);
    ASSERT_TRUE(workspace().run());
    EXPECT_THAT(workspace().run()->warnings, testing::IsEmpty());
    EXPECT_GT(workspace().run()->RunResult[Term::HeatHX].Ene(WholeDay), 0) << "the supply air is warmed";

    // The heat pump, then the boiler, which takes what the pump leaves; the cells come first.
    const std::vector<PrimärEnergiUnits>& units = project().HeatingSystem.units;
    ASSERT_EQ(units.size(), 3);
    EXPECT_EQ(units[0].solar.SolarArea, 300);
    const std::vector<UnitResults>& supply = workspace().run()->supply.units;
    const UnitResults &cells = supply[0], &pump = supply[1], &boiler = supply[2];
    EXPECT_NEAR(boiler.yearly(EnergyStep::Need),
                pump.yearly(EnergyStep::Need) - pump.yearly(EnergyStep::Produced), 1);
    EXPECT_THAT(pump.yearly(EnergyStep::Produced) / pump.yearly(EnergyStep::Need),
                testing::AllOf(testing::Gt(0.5), testing::Lt(0.95)))
        << "the pump covers most of the heat, not all";
    EXPECT_THAT(pump.yearly(EnergyStep::Produced) / pump.yearly(EnergyStep::Bought),
                testing::AllOf(testing::Gt(2.5), testing::Lt(5)));
    // A year of Luleå's sun gives a tilted cell of 15 to 20 % some 100 to 200 kWh/m².
    const float cellYield =
        (cells.SolarCellEnergy(Day) + cells.SolarCellEnergy(Night)) / 1000;  // per m² heated
    EXPECT_THAT(cellYield * project().building.Bv_Totalyta / 300,
                testing::AllOf(testing::Gt(100), testing::Lt(200)));

    // BBR 25 for premises in Luleå, which the panel shows.
    RuleCheck school = verdict();
    EXPECT_EQ(school.settings.Version, 25);
    EXPECT_EQ(school.settings.Primärenergifaktor_Ort, 1.5f);
    EXPECT_NEAR(school.UM_Ärvärde, meanUValue(project().building), 1e-4);
    EXPECT_NEAR(school.Solceller_ÄrVärde, cellYield, 0.01) << "the cells count";
    EXPECT_TRUE(school.passes());

    // FEBY: the passive-house criteria take the same envelope.
    {
        QDialog& criteria = openPassiveHouseCriteria();
        EXPECT_NEAR(numberIn(shownText(criteria, "ET5")), school.UM_Ärvärde, 1e-4);       // mean U-value
        EXPECT_NEAR(numberIn(shownText(criteria, "ET6")), 2 * 900 + 2 * (630 + 157), 1);  // envelope area
        // The heat pump and the boiler make it electrically heated, which the user says.
        click(criteria, "El_värmd");
        EXPECT_GT(numberIn(shownText(criteria, "ET0")), 0) << "the delivered electricity";
        pressCancel(criteria);
    }
    const QString schoolFile = saveAs("Skolan i Luleå.qh5");

    describeGymHall();
    expectTheAreasOf(gymBody, project().building);
    const RuleCheck gym = verdict();
    const QString gymFile = saveAs("Idrottshallen.qh5");

    openProject(schoolFile);
    EXPECT_TRUE(verdict() == school);

    // The series of runs and what goes out of the program, on the school that is open; then the school is
    // saved as it stands, and its verdict taken again.
    walkTheSeries(*program, user,
                  {.school = schoolFile, .gymHall = gymFile, .folder = QFileInfo(schoolFile).path()});
    entry(MenuText::Save).trigger();
    EXPECT_FALSE(workspace().isChanged());
    school = verdict();

    quitAndStartWith(schoolFile);
    expectTheFileHolds(project(), schoolFile);
    EXPECT_TRUE(verdict() == school);
    EXPECT_FALSE(workspace().isChanged());
    openProject(gymFile);
    expectTheFileHolds(project(), gymFile);
    EXPECT_TRUE(verdict() == gym);
}

INSTANTIATE_TEST_SUITE_P(In, SchoolRoadTest, testing::Values("Svenska", "English", "Eesti", "Deutsch"),
                         [](const auto& info) { return info.param; });
