/*
 * Checks that a building drawn as a body with surface descriptions gives the same envelope, and
 * nearly the same yearly energy, as one typed in facade by facade. The path under test runs from a
 * drawn model through drawnEnvelopeRecord to a GraphResultClass record, which SetQH5_Data writes
 * into a Building. NewSet goes the other way and makes a drawing from typed values, so the two
 * together can be tested as a round trip. drawnBox and typedBox describe one and the same box, and
 * their numbers have to be changed together. The remaining tests cover review and filing, and
 * bodies with circular references, far-off positions or no height.
 */
#include <gtest/gtest.h>

#include "core/texts.h"
#include "engine/calculate.h"
#include "project/envelope/graphic/default_model.h"
#include "project/envelope/graphic/drawn_envelope.h"
#include "project/envelope/graphic/envelope_review.h"
#include "project/envelope/graphic/envelope_transfer.h"
#include "project/envelope/leakage/leakage.h"
#include "project/file/project_file.h"
#include "project/library/energy_catalogue_file.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"
#include "support/common/recorded_messages.h"

namespace {

using enum Facade;

// Fields not set here keep the defaults of ConstructData. The heaviness is a small whole number
// and not the value used in the calculation: a wall given 1 here is expected as 0.02 in the
// Building.
ConstructData construction(ConstructionKind kind, float uValue, std::int16_t heaviness) {
    ConstructData c;
    c.MenuType = kind;
    c.Uval = uValue;
    c.heavyness = heaviness;
    return c;
}

// The temperature matters for the slab, where it arrives as the ground temperature; the other
// surfaces leave it at 0.
FasadeData surface(SurfaceKind kind, std::vector<SurfacePart> parts, float temperature = 0) {
    FasadeData s;
    s.MenuType = kind;
    s.parts = std::move(parts);
    s.Temp = temperature;
    return s;
}

/// A body of 40 × 20 m and three storeys of 2.7 m: walls at 0.2 W/m²K with a tenth of their area in windows
/// at 1.2 W/m²K, a roof at 0.13 and a slab at 0.15 on ground at 8 °C.
QH5ArchFile drawnBox() {
    QH5ArchFile model;
    ConstructData wall = construction(ConstructionKind::Wall, 0.2F, 1);
    // The reference 0 leads to the single leakage entry below, whose 0.1 and 0.2 the first test
    // expects in the Building. Surface parts, by contrast, number the constructions from 1.
    wall.LeakageRef = 0;
    ConstructData window = construction(ConstructionKind::Window, 1.2F, 0);
    // A fraction here but a percentage in the Building: 0.8 is expected back as a glassShare of
    // 80.
    window.GlasPart = 0.8F;
    window.SolarFactor = 0.5F;
    // The order is a contract, because surface parts name constructions by position: 1 wall, 2
    // window, 3 roof, 4 slab.
    model.Construct = {wall, window, construction(ConstructionKind::Roof, 0.13F, 1),
                       construction(ConstructionKind::Base, 0.15F, 1)};
    model.Leakage = {LeakageData{.MyNr = 1, .Name = "tight", .Data1 = 0.1F, .Data2 = 0.2F}};
    // The window takes a tenth and the wall, as Rest, what is left. On a facade of 324 m² that is
    // 32.4 m² of window and 291.6 m² of wall.
    const std::vector<SurfacePart> facade = {{2, SurfaceMeasure::Share, 0.1F}, {1, SurfaceMeasure::Rest, 0}};
    model.surfaces = {surface(SurfaceKind::Roof, {{3, SurfaceMeasure::Share, 1}}),
                      surface(SurfaceKind::Base, {{4, SurfaceMeasure::Share, 1}}, 8),
                      surface(SurfaceKind::Wall, facade), surface(SurfaceKind::Wall, facade)};
    CubeClass body;
    body.MyNr = 1;
    body.Xo = 30;
    body.Yo = 30;
    body.XL = 40;
    body.YL = 20;
    // Three storeys of 2.7 m. With 40 by 20 m this gives facades of 324 and 162 m², a floor area
    // of 3 × 800 = 2400 m² and a volume of 800 × 8.1 = 6480 m³, the figures that typedBox spells
    // out.
    body.Height = 8.1F;
    body.NrFloor = 3;
    model.Cube = {body};
    return model;
}

/// The same building as the numeric dialogs take it.
Building typedBox(Building building) {
    // The building comes in by value and is returned changed, so whatever is not set here, such as
    // the ventilation of the caller's project, is kept. PerFacade goes with the loop below, which
    // fills in the four facades one by one.
    building.walls.Bl_Wall = {FacadeInputMode::PerFacade, FacadeInputMode::PerFacade,
                              FacadeInputMode::PerFacade};
    building.windows.Bl_Window = {FacadeInputMode::PerFacade, FacadeInputMode::PerFacade,
                                  FacadeInputMode::PerFacade};
    const float wallArea[] = {324, 162, 162, 324};  // south, east, west, north: 8.1 m high
    for (Facade facade : facades) {
        // The enum value is the index, so the table must follow the order of Facade.
        const float area = wallArea[static_cast<int>(facade)];
        Wall& wall = building.walls.Bv_Wall(facade);
        wall.area = area;
        wall.heaviness = 0.02F;
        wall.uValue = 0.2F;
        // In order: area, solar factor, U-value and glass share in percent. The wall area above
        // stays gross, with the window included.
        building.windows.Bv_Window(facade) = {area / 10, 0.5F, 1.2F, 80};
        building.windows.Bl_Avskuggning(facade) = false;
        MovableShade& shade = building.shading.facade(facade);
        // The first test compares the whole shade record with ==, so these values must be exactly
        // those that SetQH5_Data leaves in the drawn building.
        shade.Bv_ShadeFaktorDir = {1, 0};
        shade.Bv_ShadeFaktorDiff = {1, 1};
        shade.Bv_ShadeOnTemp = {10, 25};
    }
    building.doors.Bv_PortArea.fill(0);
    building.doors.Bv_PortUVal.fill(1);
    building.doors.Bv_PortFlag = {true, true};
    building.Bv_Roof.area = 800;
    building.Bv_Roof.heaviness = 0.02F;
    building.Bv_Roof.uValue = 0.13F;
    building.Bv_Roof.windows.area = 0;
    building.shading.roof.Bv_ShadeFaktorDir = {1, 0};
    building.shading.roof.Bv_ShadeFaktorDiff = {1, 1};
    building.shading.roof.Bv_ShadeOnTemp = {10, 25};
    building.Bv_Floor.areaPerStorey = 800;
    building.Bv_Floor.aboveGround = 3;
    building.Bv_Totalyta = 2400;
    building.Bv_VOLYM = 6480;
    building.Bv_Base.area = 800;
    building.Bv_Base.uValue = 0.15F;
    building.Bv_Base.groundTemp = 8;
    building.Omgivning.ByggnadsVinkel = 0;
    building.leakage = {0.1F, 0.2F, 0};
    // Must follow the line above, since the factor is worked out from the leakage values just
    // stored.
    building.leakage.Bv_Leakfakt = leakageFactor(building.leakage);
    building.windows.Lv_InternalShade = 0;
    building.Lv_MaxStoreEffekt = 500'000;
    return building;
}

/// Transmission of the envelope, W/K: opaque walls, windows, roof and slab.
double ua(const Building& b) {
    // The window area is taken off the wall before multiplying, because wall areas are gross. A
    // facade of 324 m² gives 291.6 × 0.2 + 32.4 × 1.2 = 58.32 + 38.88 = 97.2 W/K.
    double sum = b.Bv_Roof.area * b.Bv_Roof.uValue + b.Bv_Base.area * b.Bv_Base.uValue;
    for (Facade f : facades) {
        const Window& window = b.windows.Bv_Window(f);
        sum +=
            (b.walls.Bv_Wall(f).area - window.area) * b.walls.Bv_Wall(f).uValue + window.area * window.uValue;
    }
    return sum;
}

TEST(DrawnBox, GivesTheEnvelopeAndYearOfTheTypedOne) {
    const std::optional<GraphResultClass> record = drawnEnvelopeRecord(drawnBox());
    // Stops the test here, because dereferencing an empty optional further down would be undefined
    // behaviour.
    ASSERT_TRUE(record);
    Project drawn = ventilatedOffice();
    // Both projects start as the same office, so a difference in the year's result can only come
    // from the envelope.
    Project typed = drawn;
    SetQH5_Data(*record, drawn.building);
    typed.building = typedBox(typed.building);

    const Building& g = drawn.building;
    const Building& t = typed.building;
    for (Facade f : facades) {
        SCOPED_TRACE(static_cast<int>(f));
        EXPECT_FLOAT_EQ(g.walls.Bv_Wall(f).area, t.walls.Bv_Wall(f).area);
        EXPECT_NEAR(g.walls.Bv_Wall(f).uValue, 0.2, 1e-6);
        EXPECT_NEAR(g.walls.Bv_Wall(f).heaviness, 0.02, 1e-6);
        EXPECT_NEAR(g.windows.Bv_Window(f).area, t.windows.Bv_Window(f).area, 1e-3);
        EXPECT_NEAR(g.windows.Bv_Window(f).uValue, 1.2, 1e-6);
        EXPECT_NEAR(g.windows.Bv_Window(f).solarFactor, 0.5, 1e-6);
        EXPECT_NEAR(g.windows.Bv_Window(f).glassShare, 80, 1e-4);
        EXPECT_EQ(g.shading.facade(f), t.shading.facade(f));
    }
    EXPECT_FLOAT_EQ(g.Bv_Roof.area, 800);
    EXPECT_NEAR(g.Bv_Roof.uValue, 0.13, 1e-6);
    EXPECT_FLOAT_EQ(g.Bv_Base.area, 800);
    EXPECT_NEAR(g.Bv_Base.uValue, 0.15, 1e-6);
    EXPECT_FLOAT_EQ(g.Bv_Base.groundTemp, 8);
    EXPECT_FLOAT_EQ(g.Bv_Floor.areaPerStorey, 800);
    EXPECT_FLOAT_EQ(g.Bv_Floor.aboveGround, 3);
    EXPECT_FLOAT_EQ(g.Bv_Totalyta, 2400);
    EXPECT_FLOAT_EQ(g.Bv_VOLYM, 6480);
    EXPECT_NEAR(g.leakage.Bv_Leaking, 0.1, 1e-6);
    EXPECT_NEAR(g.leakage.Bv_Leaking2, 0.2, 1e-6);
    EXPECT_FLOAT_EQ(g.Lv_MaxStoreEffekt, 500'000);
    // 874.8 m² of wall at 0.2, 97.2 m² of windows at 1.2, 800 m² of roof at 0.13 and of slab at 0.15.
    EXPECT_NEAR(ua(t), 174.96 + 116.64 + 104 + 120, 1e-3);
    EXPECT_NEAR(ua(g), ua(t), 0.01);

    const ClimateClass& climate = shippedClimate("Göteborg");
    // The leading :: is needed: a test body is a member of a class derived from testing::Test,
    // where plain Run would find that class's own member function.
    const ::Run fromDrawing = calculate(drawn, climate, {});
    const ::Run fromTyping = calculate(typed, climate, {});
    for (Term term : {Term::TotalHeat, Term::CoolTotal, Term::SolarPart, Term::ElTotal}) {
        const float expected = yearlyKwh(fromTyping, term);
        // The tolerance is a thousandth of the value plus 0.01 kWh, so that a term that is 0 still
        // has some room.
        EXPECT_NEAR(yearlyKwh(fromDrawing, term), expected, std::abs(expected) * 0.001 + 0.01)
            << static_cast<int>(term);
    }
    // Without this, two calculations that both gave no heat at all would agree and pass.
    EXPECT_GT(yearlyHeatKwh(fromTyping), 0);
}

/// Two constructions, three surface descriptions and a leakage description: the roof and the slab of the
/// wall construction, the facades a fifth windows.
QH5ArchFile drawnWithFewMembers() {
    QH5ArchFile model = drawnBox();
    // Keeps the wall as 1 and the window as 2. The roof and slab constructions are gone, so the
    // surfaces below must not name 3 or 4.
    model.Construct.resize(2);
    model.surfaces = {
        surface(SurfaceKind::Roof, {{1, SurfaceMeasure::Share, 1}}),
        surface(SurfaceKind::Base, {{1, SurfaceMeasure::Share, 1}}, 10),
        surface(SurfaceKind::Wall, {{2, SurfaceMeasure::Share, 0.2F}, {1, SurfaceMeasure::Rest, 0}})};
    // Roof first, then the four sides, then the base. Roof and base give the number of their
    // surface directly. For a side, 1 to 4 mean "as that side", so surface numbers are shifted by
    // 4: 7 is surface 3, the one facade description shared by all sides.
    model.Cube[0].FasadDataRef = {1, 7, 7, 7, 7, 2};
    return model;
}

TEST(DrawnBox, TransfersWhatTheReviewShowsAndReopensTheSame) {
    Project project = ventilatedOffice();
    project.graphicModel = drawnWithFewMembers();
    // An empty result makes value() throw, which fails the test at this point.
    const GraphResultClass calc = drawnEnvelopeRecord(project.graphicModel).value();
    EnvelopeReview review = startReview(calc, project.graphicModel.Rev);
    editReview(review, 53, 9);  // the ground is a degree colder than the slab's description says
    // The accepted review becomes the record kept in the project. The transfer below reads this
    // one and not calc, which is how the edited 9 °C replaces the 10 °C of the drawing.
    project.graphicModel.Rev = acceptReview(review);
    SetQH5_Data(project.graphicModel.Rev, project.building);

    const GraphResultClass& rev = project.graphicModel.Rev;
    const Building& b = project.building;
    for (Facade f : facades) {
        // Fasade counts the sides from 1 while the enum starts at 0. The comparisons are exact
        // because the transfer should hand over the reviewed figures unchanged.
        const XX_WallSimple_Class& side = rev.Fasade(static_cast<int>(f) + 1);
        EXPECT_EQ(b.walls.Bv_Wall(f).area, side.WallArea);
        EXPECT_EQ(b.walls.Bv_Wall(f).uValue, side.WallUval);
        EXPECT_EQ(b.walls.Bv_Wall(f).heaviness, side.WallHeavy);
        EXPECT_EQ(b.windows.Bv_Window(f).area, side.WindowArea);
        EXPECT_EQ(b.windows.Bv_Window(f).uValue, side.WindowUval);
        EXPECT_EQ(b.windows.Bv_Window(f).solarFactor, side.WindowSolarfactor);
        EXPECT_EQ(b.windows.Bv_Window(f).glassShare, side.WindowProp);
    }
    EXPECT_FLOAT_EQ(b.Bv_Base.groundTemp, 9);
    EXPECT_FLOAT_EQ(b.Bv_Roof.uValue, 0.2F);  // the wall construction
    EXPECT_FLOAT_EQ(b.Bv_Roof.area, rev.RoofArea);
    EXPECT_FLOAT_EQ(b.Bv_Totalyta, rev.UserArea);
    EXPECT_FLOAT_EQ(b.Bv_VOLYM, rev.Volume);
    EXPECT_FLOAT_EQ(b.leakage.Bv_Leaking, rev.WallLeakage1);
    // A fifth of 972 m² of facade is windows.
    float windows = 0;
    for (Facade f : facades) windows += b.windows.Bv_Window(f).area;
    EXPECT_NEAR(windows, 194.4, 0.01);

    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    // Saved once, the project reads back as it is written again.
    const QByteArray bytes = projectFileBytes(
        projectFromBytes(projectFileBytes(project, "drawn.qh5"), "drawn.qh5", catalogue), "drawn.qh5");
    // A second reading, of bytes that have already been through the file format once; writing the
    // result again must give the same bytes.
    const Project reopened = projectFromBytes(bytes, "drawn.qh5", catalogue);
    EXPECT_EQ(projectFileBytes(reopened, "drawn.qh5"), bytes);
    EXPECT_EQ(reopened.building, project.building);
    EXPECT_EQ(reopened.graphicModel.Cube, project.graphicModel.Cube);
    EXPECT_EQ(reopened.graphicModel.surfaces, project.graphicModel.surfaces);
    EXPECT_EQ(reopened.graphicModel.Rev.Fasade, rev.Fasade);
    EXPECT_EQ(reopened.graphicModel.Rev.BaseTemp, 9);
    EXPECT_TRUE(reopened.graphicModel.Rev.RevideratData(53) == false);  // ticks beyond row 25 are not filed
    const ClimateClass& climate = shippedClimate("Göteborg");
    EXPECT_EQ(yearlyHeatKwh(calculate(reopened, climate, {})),
              yearlyHeatKwh(calculate(project, climate, {})));
}

TEST(DefaultDrawing, IsOneBodyThatGivesBackTheTypedEnvelope) {
    Building typed = typedBox(Building{});
    // The areas 324, 162, 162, 324 are equal on opposite sides and the U-values are the same all
    // round, so these modes fit the typed numbers. Two pairs of facades then need only two facade
    // descriptions.
    typed.walls.Bl_Wall.area = FacadeInputMode::SameOpposite;
    typed.walls.Bl_Wall.uValue = FacadeInputMode::SameForAll;
    typed.windows.Bl_Window = {FacadeInputMode::SameOpposite, FacadeInputMode::SameForAll,
                               FacadeInputMode::SameForAll};
    QH5ArchFile model;
    NewSet(model, typed);
    // These are ASSERTs because the code below indexes into the body and the surfaces.
    ASSERT_EQ(model.Cube.size(), 1U);
    ASSERT_EQ(model.surfaces.size(), 4U);   // roof, base and two facades
    ASSERT_EQ(model.Construct.size(), 4U);  // roof, base, wall and window
    EXPECT_EQ(model.Leakage.size(), 1U);
    // 324 × 162 / 800 = 8.1², so the body is 8.1 m high, 40 by 20 m.
    const CubeClass& body = model.Cube[0];
    EXPECT_NEAR(body.Height, 8.1, 1e-4);
    EXPECT_NEAR(body.XL, 40, 1e-3);
    EXPECT_NEAR(body.YL, 20, 1e-3);
    // NewSet puts the window second in the facade's parts, unlike drawnBox, which lists it first.
    // Its share is 32.4 / 324 = 0.1.
    EXPECT_NEAR(model.surfaces[2].parts[1].ConstructPart, 0.1, 1e-6);

    Building drawn = typed;
    SetQH5_Data(drawnEnvelopeRecord(model).value(), drawn);
    for (Facade f : facades) {
        SCOPED_TRACE(static_cast<int>(f));
        // Looser than in the first test, since the lengths and height have been through a square
        // root and divisions on the way to the drawing and back.
        EXPECT_NEAR(drawn.walls.Bv_Wall(f).area, typed.walls.Bv_Wall(f).area, 0.5);
        EXPECT_NEAR(drawn.windows.Bv_Window(f).area, typed.windows.Bv_Window(f).area, 0.05);
        EXPECT_NEAR(drawn.walls.Bv_Wall(f).uValue, 0.2, 1e-3);
    }
    EXPECT_NEAR(drawn.Bv_Floor.areaPerStorey, 800, 1);
    EXPECT_NEAR(drawn.Bv_Roof.uValue, 0.13, 1e-6);
    EXPECT_NEAR(drawn.Bv_Base.groundTemp, 8, 1e-6);
}

TEST(DefaultDrawing, AFootprintOrFacadesWithoutAreaGiveTheSizeOfANewBody) {
    // Height² = facade area² / footprint: a footprint of 0 would make the body endlessly high and 0 m long,
    // facades of 0 a body of 0 height whose length is 0 / 0.
    struct Case {
        const char* what;
        float footprint;
        bool withoutFacades;
    };
    for (const Case& c : {Case{"footprint 0", 0, false}, Case{"facades 0", 800, true}}) {
        SCOPED_TRACE(c.what);
        Building typed = typedBox(Building{});
        typed.Bv_Floor.aboveGround = 2;
        typed.Bv_Floor.areaPerStorey = c.footprint;
        if (c.withoutFacades)
            for (Facade f : facades) typed.walls.Bv_Wall(f).area = 0;
        QH5ArchFile model;
        NewSet(model, typed);
        ASSERT_EQ(model.Cube.size(), 1U);
        const CubeClass& body = model.Cube[0];
        // The expected size is read from a default-constructed body, so the test follows if those
        // defaults change.
        const CubeClass fresh;
        EXPECT_EQ(body.Height, fresh.Height);
        EXPECT_EQ(body.XL, fresh.XL);
        EXPECT_EQ(body.YL, fresh.YL);
        EXPECT_EQ(body.Xo, fresh.Xo);
        EXPECT_EQ(body.Yo, fresh.Yo);
    }
}

}  // namespace

TEST(DefaultDrawing, ARingOfSideReferencesStopsEveryDirectionAtItsFirstLine) {
    Building typed = typedBox(Building{});
    QH5ArchFile model;
    NewSet(model, typed);
    const auto windowArea = [](const GraphResultClass& record) {
        float area = 0;
        for (int side = 1; side <= 4; ++side) area += record.Fasade(side).WindowArea;
        return area;
    };
    // Shows that the drawing has windows before the ring is made; otherwise the 0 expected below
    // would prove nothing.
    ASSERT_GT(windowArea(drawnEnvelopeRecord(model).value()), 0);
    // Side 1 says "as side 2" and side 2 "as side 1"; sides 3 and 4 name their descriptions. Side 1's line is
    // the first of the plan, so no direction gets past it, also those that see only sides 3 and 4.
    CubeClass& body = model.Cube[0];
    // Sides 3 and 4 must take over the references of 1 and 2 before those are overwritten, or they
    // would end up in the ring too.
    body.FasadDataRef(3) = body.FasadDataRef(1);
    body.FasadDataRef(4) = body.FasadDataRef(2);
    body.FasadDataRef(1) = 2;
    body.FasadDataRef(2) = 1;
    RecordedMessages messages;
    // The recorder is passed in to catch what the calculation reports. The ring does not make the
    // record empty; it comes back with no window area.
    const GraphResultClass record = drawnEnvelopeRecord(model, &messages).value();
    EXPECT_EQ(windowArea(record), 0);
    EXPECT_TRUE(messages.told.contains(Strings(4097).arg(1))) << messages.told.join('|').toStdString();
    // The outline of the band says it in its own fixed words.
    EXPECT_TRUE(messages.told.contains("There is a circel ref in Buildingpart 1"));
}

TEST(DrawnBox, ABodyFarOutOnTheLotHasTheWallsOfOneNearTheOrigin) {
    const GraphResultClass near = drawnEnvelopeRecord(drawnBox()).value();
    // The distances strain float precision: near 15,000 neighbouring floats lie about 0.001 apart,
    // and a product of two such coordinates moves in steps of 16. Areas worked out from absolute
    // positions could therefore drift past the 0.01 m² allowed here. The first pair is spelled out
    // because it fixes the type of the list.
    for (const auto& [xo, yo] : {std::pair{15'000.0F, 30.0F}, {30.0F, -12'000.0F}, {-20'000.0F, 20'000.0F}}) {
        SCOPED_TRACE(xo);
        QH5ArchFile model = drawnBox();
        model.Cube[0].Xo = xo, model.Cube[0].Yo = yo;
        const GraphResultClass far = drawnEnvelopeRecord(model).value();
        for (int side = 1; side <= 4; ++side)  // 324 m² on the long sides, 162 on the short ones
            EXPECT_NEAR(far.Fasade(side).WallArea, near.Fasade(side).WallArea, 0.01) << side;
        // Ties the result to a known figure, so that the near and far bodies cannot pass by being
        // wrong in the same way.
        EXPECT_NEAR(far.Fasade(1).WallArea, 324, 0.01);
    }
}

TEST(DrawnBox, ABodyOfNoHeightKeepsTheUValuesOfItsRoofAndBase) {
    QH5ArchFile model = drawnBox();
    // Only the walls vanish; the footprint of 40 by 20 m remains. The roof's 104 W/K must still be
    // divided by its 800 m² to give 0.13, and the slab's 120 W/K to give 0.15, although there is
    // no wall area.
    model.Cube[0].Height = 0;
    const GraphResultClass record = drawnEnvelopeRecord(model).value();
    EXPECT_FLOAT_EQ(record.WallArea, 0);
    EXPECT_NEAR(record.RoofArea, 800, 0.01);
    EXPECT_NEAR(record.RoofUVal, 0.13, 1e-6);  // not 800 × 0.13 = 104
    EXPECT_NEAR(record.BaseUval, 0.15, 1e-6);  // not 120
}
