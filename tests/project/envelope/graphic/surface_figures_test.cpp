#include "project/envelope/graphic/surface_figures.h"

#include <gtest/gtest.h>

#include "project/envelope/graphic/drawn_envelope.h"

// GCC 12 takes the construction list that a description is made with for unset when it inlines its copy.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {

ConstructData construction(ConstructionKind kind, float uValue, std::int16_t heaviness, float glass = 0) {
    ConstructData c;
    c.MenuType = kind;
    c.Uval = uValue;
    c.heavyness = heaviness;
    c.GlasPart = glass;
    return c;
}

/// A window of 0.8 glass at U 1.2, a wall at U 0.2 that leaks as leakage description 1, and a heavy wall
/// whose leakage is not given; the units of the third are 1.5 m² each.
QH5ArchFile model() {
    QH5ArchFile m;
    ConstructData wall = construction(ConstructionKind::Wall, 0.2F, 0);
    wall.LeakageRef = 0;
    ConstructData heavy = construction(ConstructionKind::Wall, 0.4F, 2);
    heavy.LeakageRef = -1;
    heavy.Area = 1.5F;
    m.Construct = {construction(ConstructionKind::Window, 1.2F, 0, 0.8F), wall, heavy};
    m.Leakage = {LeakageData{.MyNr = 1, .Name = "normal", .Data1 = 0.3F, .Data2 = 0.5F}};
    return m;
}

FasadeData surfaceOf(std::vector<SurfacePart> parts, float formFactor = 1) {
    FasadeData s;
    s.parts = std::move(parts);
    s.FormFactor = formFactor;
    return s;
}

TEST(SurfaceDescription, SharesAreasOfUnitsAndTheRest) {
    const FasadeData s = surfaceOf(
        {{1, SurfaceMeasure::Share, 0.2F}, {3, SurfaceMeasure::Units, 2}, {2, SurfaceMeasure::Rest, 0}},
        1.1F);
    const std::vector<float> parts = CalcAreas(model(), s, 100);
    ASSERT_EQ(parts.size(), 3U);
    EXPECT_FLOAT_EQ(parts[0], 22);
    EXPECT_FLOAT_EQ(parts[1], 3);
    EXPECT_FLOAT_EQ(parts[2], 85);

    // Measured parts beyond the surface leave a rest of less than nothing.
    const FasadeData over = surfaceOf({{2, SurfaceMeasure::Area, 60}, {2, SurfaceMeasure::Rest, 0}});
    EXPECT_FLOAT_EQ(CalcAreas(model(), over, 50)[1], -10);
    EXPECT_FLOAT_EQ(CalcAreas(model(), FasadeData{}, 50)[0], 50);  // a new description is one share of 1

    // A measure of no known kind, as a file may hold, covers nothing and takes nothing from the rest.
    const FasadeData odd =
        surfaceOf({{2, static_cast<SurfaceMeasure>(7), 0.5F}, {2, SurfaceMeasure::Rest, 0}});
    for (const float area : {40.F, 20.F})
        EXPECT_EQ(CalcAreas(model(), odd, area), (std::vector<float>{0, area})) << area;
    EXPECT_EQ(UA(odd, 40), 1);
}

TEST(SurfaceDescription, WeighsUValueHeavinessAndLeakageByArea) {
    const QH5ArchFile m = model();
    const FasadeData half = surfaceOf({{2, SurfaceMeasure::Share, 0.5F}, {3, SurfaceMeasure::Share, 0.5F}});
    EXPECT_FLOAT_EQ(AverageUValue(m, half, 20), 0.3F);
    EXPECT_FLOAT_EQ(AverageHeavyness(m, half, 20), (0.05F * 10 + 0.0075F * 10) / 20);  // 0.02875
    // The heavy wall has no leakage description and leaks 0.1.
    EXPECT_FLOAT_EQ(AverageLeakage(m, half, 20, false), (0.3F + 0.1F) / 2);
    EXPECT_FLOAT_EQ(AverageLeakage(m, half, 20, true), (0.5F + 0.1F) / 2);
    // Windows do not leak here; without area the model's first entries stand.
    EXPECT_FLOAT_EQ(AverageLeakage(m, surfaceOf({{1, SurfaceMeasure::Share, 1}}), 20, false), 0);
    EXPECT_FLOAT_EQ(AverageUValue(m, half, 0), 1.2F);
    EXPECT_FLOAT_EQ(AverageHeavyness(m, half, 0), 0.02F);
    EXPECT_FLOAT_EQ(AverageLeakage(m, half, 0, true), 0.5F);
}

TEST(SurfaceDescription, SplitsItsUValueAndSumsARoofByKind) {
    QH5ArchFile m = model();
    m.Construct[0].Area = 2;  // the window's unit
    m.Construct[0].Shades = 1;
    // 10 m² of window and 30 m² of wall
    const FasadeData facade = surfaceOf({{1, SurfaceMeasure::Share, 0.25F}, {2, SurfaceMeasure::Rest, 0}});
    EXPECT_FLOAT_EQ(AverageUValueWall(m, facade, 40), 0.2F * 30 / 40);
    EXPECT_FLOAT_EQ(AverageUValueWindow(m, facade, 40), 1.2F * 10 / 40);
    EXPECT_FLOAT_EQ(AreaUValRoof(m, facade, 40), 1.2F * 10 + 0.2F * 30);
    EXPECT_FLOAT_EQ(AreaWindowAreaRoof(m, facade, 40), 2 * 10);
    EXPECT_FLOAT_EQ(AreaGlasPartRoof(m, facade, 40), 0.8F * 10);
    EXPECT_FLOAT_EQ(AreaSolarfactorRoof(m, facade, 40), 0.67F * 10);
    EXPECT_FLOAT_EQ(AreaShadeRoof(m, facade, 40), 10);
    const FasadeData half = surfaceOf({{2, SurfaceMeasure::Share, 0.5F}, {3, SurfaceMeasure::Share, 0.5F}});
    EXPECT_FLOAT_EQ(AreaHeavynessRoof(m, half, 20), 0.05F * 10 + 0.0075F * 10);
    // Without area: the model's first construction for the means, nothing for the sums.
    EXPECT_FLOAT_EQ(AverageUValueWall(m, half, 0), 1.2F);
    EXPECT_FLOAT_EQ(AverageUValueWindow(m, half, 0), 1.2F);
    for (const auto sum : {AreaHeavynessRoof, AreaUValRoof, AreaWindowAreaRoof, AreaGlasPartRoof,
                           AreaSolarfactorRoof, AreaShadeRoof})
        EXPECT_EQ(sum(m, facade, 0), 0);
}

TEST(SurfaceDescription, TakesItsSolarProtectionFromItsFirstGlassThatLetsSunThrough) {
    QH5ArchFile m = model();
    m.Construct[0].Shades = 1;  // the window
    m.Construct[2].Shades = 1;  // the heavy wall, which has no glass
    EXPECT_EQ(SolarShade(m, surfaceOf({{2, SurfaceMeasure::Share, 0.5F}, {1, SurfaceMeasure::Rest, 0}})), 1);
    // Without such glass, the first construction's flag.
    m.Construct[0].SolarFactor = 0;
    EXPECT_EQ(SolarShade(m, surfaceOf({{2, SurfaceMeasure::Share, 0.5F}, {1, SurfaceMeasure::Rest, 0}})), 0);
    EXPECT_EQ(SolarShade(m, surfaceOf({{3, SurfaceMeasure::Share, 0.5F}, {1, SurfaceMeasure::Rest, 0}})), 1);
}

TEST(SurfaceDescription, GivesTheGlazingOfItsWindows) {
    const QH5ArchFile m = model();
    const FasadeData facade = surfaceOf({{1, SurfaceMeasure::Share, 0.25F}, {2, SurfaceMeasure::Rest, 0}});
    const Glazing glass = glazingOf(m, facade, 40, false).value();
    EXPECT_FLOAT_EQ(glass.GW_Area, 10);
    EXPECT_FLOAT_EQ(glass.glassArea, 8);
    EXPECT_FLOAT_EQ(glass.G_WUval, 1.2F);
    EXPECT_FLOAT_EQ(glass.G_GlasPart, 0.8F);
    const Glazing effective = glazingOf(m, facade, 40, true).value();
    EXPECT_FLOAT_EQ(effective.glassArea, 8 * 0.67F);
    EXPECT_FLOAT_EQ(effective.G_SolarFactor, glass.G_SolarFactor);

    const Glazing none = glazingOf(m, surfaceOf({{2, SurfaceMeasure::Share, 1}}), 40, false).value();
    EXPECT_EQ(none.glassArea, 0);
    EXPECT_FLOAT_EQ(none.G_SolarFactor, 0.671F);
    EXPECT_EQ(none.G_ShadesProp, (Array<float, ShadeParameters>{1, 1, 0, 1, 10, 25}));
    EXPECT_FALSE(glazingOf(m, facade, 0, false));
}

TEST(SurfaceDescription, AddsRoofWindowsApartFromTheRoof) {
    const QH5ArchFile m = model();
    ConstructData roofWindow = construction(ConstructionKind::Window, 1.1F, 0, 0.7F);
    roofWindow.solarParTemp1 = 12;
    QH5ArchFile withRoof = m;
    withRoof.Construct.push_back(roofWindow);
    withRoof.Construct.push_back(construction(ConstructionKind::Roof, 0.1F, 1));
    GraphResultClass result;
    result.ZeroRoof();
    AddRoofData(withRoof, surfaceOf({{4, SurfaceMeasure::Area, 10}, {5, SurfaceMeasure::Rest, 0}}), result,
                100);
    EXPECT_FLOAT_EQ(result.RoofArea, 100);
    EXPECT_FLOAT_EQ(result.RoofWindowArea, 10);
    EXPECT_FLOAT_EQ(result.RoofUVal, 0.1F * 90);
    EXPECT_FLOAT_EQ(result.RoofHeavy, 0.02F * 90);
    EXPECT_FLOAT_EQ(result.WindowOutshadeP(0, ShadeParameter::WarmTemperature), 120);
    result.WallArea = 1;
    result.BaseArea = 1;
    result.CalcAverageMe();
    EXPECT_FLOAT_EQ(result.WindowOutshadeP(0, ShadeParameter::WarmTemperature), 12);
    EXPECT_FLOAT_EQ(result.RoofUVal, 0.1F);
    EXPECT_FLOAT_EQ(result.RoofWindowProp, 70);
}

// A roof that is all windows has no opaque part and a building without a base no base: each mean is 0, and
// the shield of 50 m² is the walls' 40 m² at 0.3 W/m²K alone, 0.24.
TEST(GraphResults, ARoofOfWindowsAloneAndNoBaseAverageToNothing) {
    GraphResultClass result;
    result.Clear();
    result.WallArea = 40;
    result.WallUval = 0.3F * 40;
    result.RoofArea = result.RoofWindowArea = 10;
    result.RoofWindowUval = 1.1F * 10;
    result.SheildArea = 50;
    result.CalcAverageMe();
    EXPECT_FLOAT_EQ(result.RoofUVal, 0);
    EXPECT_FLOAT_EQ(result.BaseUval, 0);
    EXPECT_FLOAT_EQ(result.RoofWindowUval, 1.1F);
    EXPECT_FLOAT_EQ(result.SheildUval, 0.24F);
}

TEST(GraphResults, AddsSlicesAsSumsAndAveragesThem) {
    GraphResultClass whole;
    whole.Clear();
    EXPECT_EQ(whole.WindowOutshadeP(3, ShadeParameter::ColdTemperature), 25);
    for (const auto& [area, u, floor, storeys] :
         {std::tuple{10.F, 0.2F, 100.F, 2.F}, {30.F, 0.4F, 50.F, 1.F}}) {
        GraphResultClass slice;
        slice.Clear();
        slice.Fasade(1).WallArea = area;
        slice.Fasade(1).WallUval = u;
        slice.WallArea = area;
        slice.WallUval = u;
        slice.FloorArea = floor;
        slice.NrFloor = storeys;
        whole.AddResult(slice);
    }
    EXPECT_FLOAT_EQ(whole.FloorArea, 150);
    EXPECT_FLOAT_EQ(whole.NrFloor, 250);
    whole.BaseArea = 1;
    whole.CalcAverageMe();
    EXPECT_FLOAT_EQ(whole.Fasade(1).WallArea, 40);
    EXPECT_FLOAT_EQ(whole.Fasade(1).WallUval, 0.35F);
    EXPECT_FLOAT_EQ(whole.WallUval, 0.35F);
    EXPECT_FLOAT_EQ(whole.NrFloor, 250);
    // A side without wall or windows.
    const XX_WallSimple_Class& bare = whole.Fasade(2);
    EXPECT_FLOAT_EQ(bare.WallHeavy, 0.02F);
    EXPECT_FLOAT_EQ(bare.WallUval, 1);
    EXPECT_FLOAT_EQ(bare.WindowProp, 100);
    EXPECT_FLOAT_EQ(whole.RoofWindowProp, 1);  // not 100, as the roof has its own default
}

TEST(GraphResults, CopiesChecksAndSumsTheWholeOrItsParts) {
    GraphResultClass from;
    from.Clear();
    from.MyNr = 3;
    from.WallArea = 40;
    from.WallUval = 12;  // sums over 40 m²
    from.RoofArea = 20;
    from.RoofSolarArea = 4;
    from.Volume = 300;
    from.BaseArea = 0.04F;  // no base to speak of
    from.Fasade(2).WindowIndCur = 0.5F;
    from.WindowOutshadeP(1, ShadeParameter::DirectWarm) = 0.3F;
    for (int k = 0; k < 6; ++k) from.RoofWindowOutshadeP(static_cast<ShadeParameter>(k)) = 2;
    EXPECT_FALSE(from.Exist());
    from.BaseArea = 0.05F;
    EXPECT_TRUE(from.Exist());

    GraphResultClass to;
    to.Clear();
    to.Fasade(2).WindowIndCurRev = 0.7F;
    to.RoofWindowOutshadeP.fill(9);
    to.RevideratData(4) = true;
    to.NoRevFrom(from);
    EXPECT_FLOAT_EQ(to.WallUval, 12);
    EXPECT_FLOAT_EQ(to.RoofSolarArea, 4);
    EXPECT_FLOAT_EQ(to.Fasade(2).WindowIndCur, 0.5F);
    EXPECT_FLOAT_EQ(to.Fasade(2).WindowIndCurRev, 0.7F) << "a revised twin is not copied";
    EXPECT_EQ(to.MyNr, 0);
    EXPECT_TRUE(to.RevideratData(4));
    EXPECT_EQ(to.WindowOutshadeP(1, ShadeParameter::DirectWarm), 1) << "the sides' protection stays";
    EXPECT_EQ(to.RoofWindowOutshadeP(ShadeParameter::DiffuseCold), 2);
    EXPECT_EQ(to.RoofWindowOutshadeP(ShadeParameter::WarmTemperature), 9) << "only four are copied";
    EXPECT_EQ(to.RoofWindowOutshadeP(ShadeParameter::ColdTemperature), 9);
    to.Clear();
    EXPECT_EQ(to.RoofWindowOutshadeP(ShadeParameter::DirectWarm), 2) << "clearing leaves the second store";
    to.ZeroRoof();
    EXPECT_EQ(to.RoofWindowOutshadeP(ShadeParameter::WarmTemperature), 0);

    // Plain sums, no weighting.
    GraphResultClass sum;
    sum.AddArea(from);
    sum.AddArea(from);
    sum.AddRoof(from);
    sum.AddBase(from);
    EXPECT_FLOAT_EQ(sum.WallArea, 80);
    EXPECT_FLOAT_EQ(sum.Volume, 600);
    EXPECT_FLOAT_EQ(sum.RoofArea, 20);
    EXPECT_FLOAT_EQ(sum.RoofSolarArea, 4);
    EXPECT_EQ(sum.RoofWindowOutshadeP(ShadeParameter::DiffuseCold), 2);
    EXPECT_EQ(sum.RoofWindowOutshadeP(ShadeParameter::WarmTemperature), 0);
    EXPECT_FLOAT_EQ(sum.BaseArea, 0.05F);

    // Walls averaged by another record's area: 12 W/K over 40 m² without a roof.
    GraphResultClass walls = from;
    walls.RoofArea = 0.04F;
    walls.CalcAverage_Ver(from);
    EXPECT_FLOAT_EQ(walls.WallUval, 0.3F);
    EXPECT_FLOAT_EQ(walls.SheildArea, 40);
    EXPECT_FLOAT_EQ(walls.SheildUval, 0.3F);
    GraphResultClass none = from;  // by a record without walls or envelope: no mean, and no NaN
    none.CalcAverage_Ver(GraphResultClass{});
    EXPECT_EQ(none.WallUval, 0);
    EXPECT_EQ(none.SheildUval, 0);
    // The roof of 20 m²: its solar figure and all six of the second store over it, unrounded.
    GraphResultClass roof = from;
    roof.CalcAverage_Hor(from);
    EXPECT_FLOAT_EQ(roof.RoofSolarArea, 4) << "the other record's storey has no area";
    GraphResultClass by = from;
    by.FloorArea = 0.05F;
    roof.CalcAverage_Hor(by);
    EXPECT_FLOAT_EQ(roof.FloorArea, 0.05F);
    EXPECT_FLOAT_EQ(roof.RoofSolarArea, 0.2F);
    EXPECT_FLOAT_EQ(roof.RoofWindowOutshadeP(ShadeParameter::ColdTemperature), 0.1F);
}

TEST(GraphResults, WithoutAreaNothingIsAveraged) {
    XX_WallSimple_Class side;
    side.WallHeavy = 2;
    side.WallUval = 8;
    const XX_WallSimple_Class before = side;
    side.CalcAverage_Ver(1, 0.04F, 100, 0);
    EXPECT_EQ(side, before);
    side.CalcAverage_Ver(1, 20, 0, 0);
    EXPECT_FLOAT_EQ(side.WallUval, 0.4F);
    EXPECT_FLOAT_EQ(side.WallHeavy, 0.1F);

    // A band's roof: the solar figures and the four factors of the second store over 20 m²; the two
    // temperatures stay sums.
    GraphResultClass band;
    band.FloorArea = 100;
    band.RoofArea = 20;
    band.RoofSolarShade = 10;
    band.RoofWindowOutshadeP.fill(4);
    band.CalcAverageMe_Hor();
    EXPECT_FLOAT_EQ(band.RoofSolarShade, 0.5F);
    EXPECT_FLOAT_EQ(band.RoofWindowOutshadeP(ShadeParameter::DiffuseCold), 0.2F);
    EXPECT_FLOAT_EQ(band.RoofWindowOutshadeP(ShadeParameter::WarmTemperature), 4);
}

TEST(BodySlice, SharesTheBodysStoreysByTheBandsHeight) {
    QH5ArchFile m;
    FasadeData base;
    base.FormFactor = 1.2F;
    base.Temp = 8;
    m.surfaces = {FasadeData{}, base};
    CubeClass body;
    body.NrFloor = 3;
    body.Height = 9;
    body.heavyness = 1;
    GraphResultClass record;
    SetForQH5_Hor(m, record, body, 100, 3);
    EXPECT_FLOAT_EQ(record.NrFloor, 1);
    EXPECT_FLOAT_EQ(record.UserArea, 100);
    EXPECT_FLOAT_EQ(record.Volume, 300);
    EXPECT_FLOAT_EQ(record.FloorArea, 100);
    EXPECT_FLOAT_EQ(record.BaseArea, 120);
    EXPECT_FLOAT_EQ(record.BaseTemp, 8);
    EXPECT_FLOAT_EQ(record.IndoorHeavy, 500'000);
    body.heavyness = 3;
    record.IndoorHeavy = 7;
    SetForQH5_Hor(m, record, body, 100, 9);
    EXPECT_FLOAT_EQ(record.NrFloor, 3);
    EXPECT_FLOAT_EQ(record.IndoorHeavy, 7);  // a class of its own leaves the figure

    // The walls' figures are stored as given.
    SetForQH5_Ver(record, 9, 250, 0.18F, 40'000);
    EXPECT_EQ((std::array{record.WallArea, record.WallUval, record.WallHeavy}),
              (std::array{250.F, 0.18F, 40'000.F}));
}

// On a raster of 0.1 m, edges included, a body of 10 m by 10 m covers 101 by 101 points of 0.01 m², close to
// 102 m²; two bodies that overlap count their shared points once; a rectangle narrower than 0.1 m has none.
TEST(BodySlice, TheAreaCoveredByBodiesIsCountedOnARasterOfATenthOfAMetre) {
    QH5ArchFile m;
    CubeClass body;
    body.Xo = 20;
    body.Yo = 20;
    m.Cube = {body};
    EXPECT_NEAR(GetArea(m, 0, 0, 40, 40), 102.01, 0.02);
    body.Xo = 25;  // half over the first
    m.Cube.push_back(body);
    EXPECT_NEAR(GetArea(m, 0, 0, 40, 40), 152.51, 0.02);  // 151 by 101 points
    EXPECT_EQ(GetArea(m, 0, 0, 0.05F, 40), 0);
    EXPECT_NEAR(GetArea(m, 15, 15, 20, 20), 26.01, 0.02) << "only what lies within the rectangle";
}

}  // namespace
