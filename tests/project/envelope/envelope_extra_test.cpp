/*
 * Checks the envelope's figures one calculation at a time: the balance of a basement with floor
 * heating, the horizon's angles and colours, the stepping of temperatures through layers, and the
 * tables and sketches that show those layers. Two builders supply round input: heatedSlab gives a
 * slab whose balance can be followed on paper, and plainRow a row of nodes, which a test then
 * bends into the edge case it needs. Several tests carry one object through a series of calls, so
 * the order of their statements is part of what they check.
 */
#include <QLocale>

#include "core/number_format.h"

#include "platform/error.h"
#include "project/envelope/building_input.h"
#include "project/envelope/ground/basement_temperature.h"
#include "project/envelope/horizon/horizon_numbers.h"
#include "project/envelope/layers/construction_layers.h"
#include "project/envelope/layers/layer_conduction.h"
#include "project/envelope/layers/layer_table.h"
#include "project/envelope/layers/wall_sketch.h"

#include <gmock/gmock.h>

namespace {

/// A slab of 100 m² at U 0.3 under floor heating that lifts the whole floor, with outdoor air through the
/// basement.
BaseOfBuilding_Class heatedSlab(float outdoorAir) {
    BaseOfBuilding_Class base;
    // With an area of 100 m² and ones for UpperUVAL and both shares, the heated floor conducts 1 ·
    // 100 · 1 = 100 W/K, so each sum in the tests can be read as a multiple of that.
    base.GroundSlab.Area = 100;
    base.GroundSlab.Uval = 0.3F;
    base.Basement.GroundSlabAuto = false;
    base.FloorHeat.Enabled = true;
    base.FloorHeat.UpperUVAL = 1;
    base.FloorHeat.PartOfGround = 1;
    base.FloorHeat.PartOfHeating = 1;
    // Only the entry for workday and day is filled. A test that asks for another day type or day
    // part meets the defaults, not this air flow.
    base.Basement.Value(DayType::Workday, DayPart::Day).FromOutAir_Flow = outdoorAir;
    base.FloorHeat.Value(DayType::Workday, DayPart::Day).FloorTemp_HighAuto = true;
    return base;
}

}  // namespace

// The air flow alone tells the two cases apart: 0.35 leaves the medium at its floor of 22, while 5
// lifts it well above. Both results come back through `values`, in the slot given as the fourth
// argument.
TEST(BasementTemperature, MediumLiftsTheFloorAgainstWhatTheBasementLoses) {
    // G_fh = 1 · 100 · 1 = 100 W/K; G_sum = 0.35 · 1.2156 · 100 = 42.546 W/K, so the medium would be
    // 22 · (0.42546 − 1) < 22: the floor's lowest temperature holds.
    BasementClassValues values;
    const float basement = TempOfBasement(heatedSlab(0.35F), DayType::Workday, DayPart::Day, 0, values);
    EXPECT_EQ(basement, 16);
    EXPECT_EQ(values.MediaTemp(0), 22);
    EXPECT_EQ(values.FloorTemp_High, 22);
    EXPECT_FLOAT_EQ(basementConductances(heatedSlab(0.35F), DayType::Workday, DayPart::Day).sum, 42.546F);

    // With 5 l/s·m²: G_sum = 607.8 W/K and the medium 22 · (6.078 − 1) = 111.716 °C.
    values = {};
    // Emptying `values` first keeps the 22 of the case above from passing for a result of this
    // one.
    TempOfBasement(heatedSlab(5), DayType::Workday, DayPart::Day, 0, values);
    EXPECT_NEAR(values.MediaTemp(0), 111.716, 0.001);
    EXPECT_NEAR(values.FloorTemp_High, 111.716, 0.001);
}

// Slot 4 is set to 30 beforehand as a marker. The same `values` goes through every call, so a 30
// that still stands shows that none of the calls so far wrote a medium temperature.
TEST(BasementTemperature, GuardsLeaveTheMediumAlone) {
    BasementClassValues values;
    values.MediaTemp(4) = 30;
    BaseOfBuilding_Class cleared;
    cleared.FloorHeat.Enabled = true;
    // Floor heating is on but the slab has no figures of its own: the basement still gets its
    // lowest temperature, 16, and the medium is skipped.
    EXPECT_EQ(TempOfBasement(cleared, DayType::Weekend, DayPart::Night, 4, values), 16);
    EXPECT_EQ(values.MediaTemp(4), 30);

    BaseOfBuilding_Class base = heatedSlab(5);
    base.FloorHeat.PartOfHeating = -0.5F;  // a negative share steps aside
    TempOfBasement(base, DayType::Workday, DayPart::Day, 4, values);
    EXPECT_EQ(values.MediaTemp(4), 30);
    base = heatedSlab(5);
    base.FloorHeat.UpperUVAL = 0;  // no heated floor: no medium to work out
    TempOfBasement(base, DayType::Workday, DayPart::Day, 4, values);
    EXPECT_EQ(values.MediaTemp(4), 30);
    base.FloorHeat.Enabled = false;
    // With floor heating off the result is 0, not the 16 of the cases above. A caller has to read
    // that 0 as no floor heating and not as a temperature.
    EXPECT_EQ(TempOfBasement(base, DayType::Workday, DayPart::Day, 4, values), 0);
}

TEST(BasementTemperature, WalkFindsTheDesignTemperatureAndTheExtremes) {
    BaseOfBuilding_Class base = heatedSlab(5);
    // FloorTemp_HighAuto is set by heatedSlab, so this typed 40 has to be ignored. The walk's
    // highest floor temperature is then the medium's own, 22 · (6.078 − 1) = 111.716.
    base.FloorHeat.Value(DayType::Workday, DayPart::Day).FloorTemp_High = 40;
    const FloorHeatWalk walk = walkFloorHeat(base, DayType::Workday, DayPart::Day, -10, 10);
    EXPECT_NEAR(walk.values.FloorTemp_High, 111.716, 0.001);  // from 0, not from the 40 typed
    // The basement has the same temperature over the whole walk from −10 to 10 °C outdoors, so the
    // distance between its extremes is 0.
    EXPECT_EQ(walk.basement.span(), 0);
    EXPECT_EQ(walk.power.max, 0);
    EXPECT_EQ(FKM_Format(walk.power.max), formatFixed(0, 1));
}

TEST(BasementTemperature, IndoorTemperatureIsAMeanWeighedByConductances) {
    // Without any conductance there is nothing to weigh by, and the answer is an empty optional
    // instead of a division by zero. The dereference further down relies on a sum above zero.
    EXPECT_FALSE(DD_IndoorTemp(0, {}));
    // 100 W/K to 10 °C outdoors (class 20) and 100 W/K of air at 20 °C; 1000 W of gains: 20 °C.
    const IndoorTempInputs inputs{.flow = 1,
                                  .supplyTemp = 20,
                                  .outdoorTemp = 10,
                                  .floorArea = 100 / 1.2156F,
                                  .uaToOutdoors = 100,
                                  .classLoad = 1000 / (100 / 1.2156F)};
    // The weighed mean is (100 · 10 + 100 · 20 + 1000) / (100 + 100) = 4000 / 200 = 20. The floor
    // area of 100 / 1.2156 is chosen so that a flow of 1 gives just 100 W/K.
    EXPECT_NEAR(*DD_IndoorTemp(20, inputs), 20, 1e-4);
}

TEST(BasementTemperature, PowersAreWrittenInKiloAndMega) {
    // The cases are written with a point and turned into the decimal sign in use, so the test
    // holds whatever the locale is.
    const auto sign = [](QString text) { return text.replace('.', decimalSign()); };
    // The limits show in the pairs: 1000 is still written in full while 1500 becomes 1.5k, and the
    // decimal goes again at 15k. A negative number is not shortened: −5000 keeps all its digits
    // and one decimal.
    const std::vector<std::pair<double, QString>> cases{{50, "50.0"},   {150, "150"},      {1000, "1000"},
                                                        {1500, "1.5k"}, {15000, "15k"},    {2.5e6, "2.5M"},
                                                        {25e6, "25M"},  {-5000, "-5000.0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FKM_Format(value), sign(text)) << value;
}

TEST(HorizonNumbers, LinesMirroredIntervalsAndTemperatureLimits) {
    // The line through (0, 0) and (10, 100) is also followed outside its ends: 15 gives 150 and −5
    // gives −50. Two ends at the same place give 0, where the slope would divide by zero.
    EXPECT_EQ(LineRegression(5, 0, 10, 0, 100), 50);
    EXPECT_EQ(LineRegression(15, 0, 10, 0, 100), 150);
    EXPECT_EQ(LineRegression(-5, 0, 10, 0, 100), -50);
    EXPECT_EQ(LineRegression(5, 0, 0, 0, 100), 0);
    EXPECT_EQ(LineRegression(5, 0, 10, 7, 7), 7);
    EXPECT_EQ(PartOB(5, 0, 10, 0, 100), 50);
    EXPECT_EQ(PartOB(15, 0, 10, 0, 100), 150);
    // At the start of the interval and below it PartOB parts from LineRegression: 0 gives 100 and
    // −5 gives 50, both 100 more than the plain line.
    EXPECT_EQ(PartOB(0, 0, 10, 0, 100), 100);
    EXPECT_EQ(PartOB(-5, 0, 10, 0, 100), 50);
    EXPECT_EQ(PartOB(5, 0, 0, 0, 100), 0);
    for (const auto& [temperature, limited] :
         {std::pair{600.0f, 500.0f}, {-5.0f, 0.0f}, {20.0f, 20.0f}, {500.0f, 500.0f}, {0.0f, 0.0f}}) {
        // checktemp changes its argument in place, and the loop's values are const, hence the
        // copy.
        float t = temperature;
        checktemp(t);
        EXPECT_EQ(t, limited) << temperature;
    }
}

TEST(HorizonNumbers, AnglesColoursAndTypedFactors) {
    // Angles are moved by whole turns: 370 − 360 = 10 and −30 + 360 = 330. The limits are not a
    // period of their own, for 200 with the limits 0 and 100 stays 200.
    EXPECT_EQ(vink(370, 0, 360), 10);
    EXPECT_EQ(vink(-30, 0, 360), 330);
    EXPECT_EQ(vink(200, 0, 100), 200);
    // SetColor puts its first argument in the highest byte: 1 · 65536 + 2 · 256 + 3 = 66051. The
    // `rgb` helper below, which matches GetColor, has red in the lowest byte, so the two must not
    // be mixed.
    EXPECT_EQ(SetColor(1, 2, 3), 66051);

    const std::array<float, 8> levels{0, 1, 2, 3, 4, 5, 6, 7};
    const auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
    // Between two levels one channel rises in proportion: halfway from level 0 to 1 red is 127.5,
    // rounded to 128, and halfway from 2 to 3 it is blue that has come to 128. Values outside the
    // levels get a fixed colour, green above and black below.
    EXPECT_EQ(GetColor(0.5, levels), rgb(128, 0, 0));
    EXPECT_EQ(GetColor(2.5, levels), rgb(255, 255, 128));
    EXPECT_EQ(GetColor(3, levels), rgb(255, 255, 255));
    EXPECT_EQ(GetColor(8, levels), rgb(0, 255, 0));
    EXPECT_EQ(GetColor(-1, levels), rgb(0, 0, 0));

    ShadingFactor horizon;
    EXPECT_EQ(HAngle(horizon, 10), 0);
    horizon.AddPart({1, "Hus", -30, 30, 20, 40, 0, 0, 1, 1, 1, 1});
    horizon.AddPart({2, "Träd", 0, 60, 10, 10, 0, 0, 1, 1, 1, 1});
    // The first part climbs from 20 to 40 between −30 and 30, so at 15 it stands at 20 + 45 / 60 ·
    // 20 = 35. The second is level at 10.
    EXPECT_FLOAT_EQ(HAngle(horizon, 15), 35);  // the higher of the two parts
    horizon.AddPart({3, "Mast", 90, 90, 50, 70, 0, 0, 1, 1, 1, 1});
    EXPECT_FLOAT_EQ(HAngle(horizon, 90), 50);  // a part of no width: its start elevation, no division

    std::array<std::array<QString, 5>, 4> boxes;
    // The boxes hold typed text, so the numbers are written in the user's locale, as they would be
    // read back.
    for (auto& row : boxes) row.fill(QLocale().toString(0.5));
    boxes[1][1] = QLocale().toString(0.8);
    boxes[3][4] = "abc";
    SetFactor(horizon, boxes);
    // All other boxes hold 0.5 or the text "abc", so 0.8 can only come from box [1][1]. Text that
    // is no number counts as 0, and the 1 for the whole year is the figure of none of the boxes.
    EXPECT_FLOAT_EQ(horizon.Factors(Radiation::Direct, Direction::South, YearPeriod::Winter), 0.8F);
    EXPECT_EQ(horizon.Factors(Radiation::Direct, Direction::North, YearPeriod::Summer), 0);
    EXPECT_EQ(horizon.Factors(Radiation::Direct, Direction::North, YearPeriod::WholeYear), 1);
}

namespace {

/// Nodes 0..4 of one material whose cells hold 1000 and exchange a tenth of a difference per step.
LayerConduction plainRow(std::vector<float> temperatures) {
    LayerConduction row;
    row.NodeTemp = temperatures;
    // Old and new temperatures start out equal, so a node that no step has touched reads as its
    // starting value in the new row too.
    row.NodeTempNew = temperatures;
    row.CoarseTemp = row.CoarseTempNew = temperatures;
    row.NodeLayer.assign(temperatures.size(), 1);
    row.LastNode = static_cast<int>(temperatures.size()) - 1;
    row.coefficients(1) = {
        .LayerHalfFourier = 0.25F, .LayerStable = true, .LayerNodeCapacity = 1000, .LayerTwoFourier = 0.1F};
    return row;
}

}  // namespace

TEST(LayerConduction, ExplicitStepsInsideALayerAndAtItsEdge) {
    LayerConduction row = plainRow({0, 10, 0});
    row.Recalsx1(1);
    // With a factor of 0.25 the node becomes (1 − 2 · 0.25) · 10 + 0.25 · (0 + 0) = 5. The old row
    // is left as it is, which is why the coarse step below starts from 10 as well.
    EXPECT_EQ(row.NodeTempNew[1], 5);
    row.Recalsx1x(1);
    EXPECT_FLOAT_EQ(row.CoarseTempNew[1], 9.8F);

    row = plainRow({30, 0, 29});
    row.NodeLayer = {2, 1, 1};
    // The centre's weight is 1 − 2 · 0.6 = −0.2, a step too long to be stable: −0.2 · 0 + 0.6 ·
    // (30 + 29) = 35.4 before it is limited.
    row.coefficients(1) = {.LayerStable = false, .LayerCentreWeight = -0.2F, .LayerFourier = 0.6F};
    row.Recalsx1(1);
    EXPECT_EQ(row.NodeTempNew[1], 30);  // 35.4 would overshoot the warmer neighbour

    row.NodeLayer = {2, 1, 2};
    EXPECT_THROW(row.Recalsx1(1), Error);  // one node between two other materials
    // The same node between two other materials is accepted once all three temperatures are equal:
    // nothing flows, so that case has to be settled before the materials are compared.
    row.NodeTemp = {7, 7, 7};
    row.Recalsx1(1);
    EXPECT_EQ(row.NodeTempNew[1], 7);

    row = plainRow({0, 3e38F, -3e38F});  // (1 - 2F)·centre + F·(left + right) overflows a Single
    // The sum is 3 · 3e38 + 3e38 = 1.2e39, above the largest float of about 3.4e38. An Error is
    // asked for, so that infinity does not spread through the row.
    row.coefficients(1).LayerHalfFourier = -1;
    EXPECT_THROW(row.Recalsx1(1), Error);
}

TEST(LayerConduction, HeatBalanceOfCellsAndBoundaries) {
    LayerConduction row = plainRow({10, 20, 30});
    row.Recals(1);
    // The pulls from 10 and 30 cancel, yet the result lies 0.00009 under 20. That is more than
    // EXPECT_FLOAT_EQ forgives, so the expected value cannot be rounded to 20.
    EXPECT_FLOAT_EQ(row.NodeTempNew[1], 19.99991F);

    row = plainRow({20, 10, 0, 0});
    row.RecalsOne(0);
    EXPECT_FLOAT_EQ(row.NodeTempNew[1], 21);
    row.RecalsOne(1);
    EXPECT_FLOAT_EQ(row.NodeTempNew[2], 0);
    // Node 3 is the last of four and has no neighbour to the right: the access is checked and
    // throws, where a plain index would read past the row.
    EXPECT_THROW(row.Recals(3), std::out_of_range);

    float temperature = 600;
    row.checktemp(temperature);
    EXPECT_EQ(temperature, 500);
    temperature = -5;
    row.checktemp(temperature);
    EXPECT_EQ(temperature, 0);
    // The lower limit wins over the upper: 0 is lifted to 600 and not brought back to 500.
    row.MinNodeTemp = 600;
    row.checktemp(temperature);
    EXPECT_EQ(temperature, 600);
}

TEST(LayerConduction, CoefficientsOfAMaterial) {
    LayerConduction row;
    row.NodeSpacing = 1;
    row.TimeStep = 1;
    row.materials(3) = {.LayerDensity = 1000,
                        .LayerSpecHeat = 1,
                        .LayerConductivity = 1,
                        .LayerDiffusivity = 0.125F,
                        .LayerTransferCoeff = 0.2F};
    row.setFaks(3);
    // `k` refers to the layer inside `row`, so the checks at the end, after the refused calls,
    // read what the layer holds then. `before` is a real copy.
    const LayerCoefficients& k = row.coefficients(3);
    EXPECT_FLOAT_EQ(k.LayerBiot, 0.1F);
    EXPECT_FALSE(k.LayerBiotHigh);
    EXPECT_FLOAT_EQ(k.LayerHalfFourier, 0.5F);
    EXPECT_FALSE(k.LayerStable);
    EXPECT_FLOAT_EQ(k.LayerNodeCapacity, 1000);
    EXPECT_FLOAT_EQ(k.LayerTwoFourier, 0.25F);
    // The figures hang together: twice 0.125 gives 0.25, and the centre keeps 1 − 0.25 = 0.75.
    EXPECT_FLOAT_EQ(k.LayerCentreWeight, 0.75F);
    EXPECT_FLOAT_EQ(k.LayerFourier, 0.001F);
    EXPECT_THROW(row.setFaks(14), std::exception);

    // A material without density, or one whose figures overflow, is refused and leaves the layer as it was.
    const LayerCoefficients before = k;
    row.materials(3).LayerDensity = 0;
    EXPECT_THROW(row.setFaks(3), Error);
    row.materials(3).LayerDensity = 1e-30F;  // a capacity per step of 1e30 / 1e-30 = 1e60 overflows a Single
    row.TimeStep = 1e30F;
    EXPECT_THROW(row.setFaks(3), Error);
    // A refused call may not leave the layer half changed, so the new figures have to be checked
    // before any of them is stored.
    EXPECT_FLOAT_EQ(k.LayerBiot, before.LayerBiot);
    EXPECT_FLOAT_EQ(k.LayerFourier, before.LayerFourier);
    EXPECT_FLOAT_EQ(k.LayerNodeCapacity, before.LayerNodeCapacity);
}

TEST(ConstructionLayers, NewConstructionHasFourStandardLayers) {
    const UValue_Class layers;
    EXPECT_EQ(layers.NrOfPart, 1);
    EXPECT_EQ(layers.PartName(0), "FasadDel 1");
    EXPECT_EQ(layers.NrOfLayer(0), 4);
    // Layers are named from 0, while the part above is named from 1.
    EXPECT_EQ(layers.layer(0, 3).LayerName, "Skickt 3");
    EXPECT_EQ(layers.layer(0, 3).LayerBaseColor, 65535);
    // Reading a place beyond the four layers gives a blank layer. Only an index outside the table,
    // such as 256, throws.
    EXPECT_EQ(layers.layer(0, 4), DrawnLayer{});
    EXPECT_THROW(layers.layer(0, 256), Error);
    EXPECT_NEAR(layerConductance(1, 100), 10, 1e-9);

    UValue_Class copy;
    copy.layer(0, 0).LayerStdNr = 7;
    // Place 6 lies beyond the four layers that the source counts, so CopyOf must pass it by.
    copy.layer(0, 6).LayerName = "kept";
    UValue_Class source;
    source.layer(0, 0).LayerName = "Tegel";
    copy.CopyOf(source);
    EXPECT_EQ(copy.layer(0, 0).LayerName, "Tegel");
    EXPECT_EQ(copy.layer(0, 0).LayerStdNr, 7);  // where a layer came from is not copied
    EXPECT_EQ(copy.layer(0, 6).LayerName, "kept");
}

TEST(LayerTable, InsulationBetweenStandardSurfaces) {
    UValLayerSet set;
    UValLayer& wool = set.UVal_Layer(1);
    wool.Thickness = 200;
    wool.Lambda = 0.04F;
    wool.Calc();
    EXPECT_FLOAT_EQ(wool.ri, 5);
    // 1 / 5.17 is 0.19342, and the table gives it rounded to three decimals.
    EXPECT_FLOAT_EQ(*set.uValue(1), 0.193F);  // 1 / (0.04 + 5 + 0.13)

    UValLayer& studs = set.UVal_Layer(2);
    studs = {.nr = 2,
             .TypeOfLayer = 1,
             .Thickness = 100,
             .Lambda = 0.04F,
             .Regelandel = 0.1F,
             .RegelLambda = 0.14F};
    studs.Calc();
    // The two materials lie side by side, so their conductances are weighed by share: 0.04 / 0.1 m
    // = 0.4 for nine tenths and 0.14 / 0.1 m = 1.4 for one tenth, 0.5 in all. The surfaces are not
    // part of a single layer's figure.
    EXPECT_FLOAT_EQ(studs.U_Value, 0.9F * 0.4F + 0.1F * 1.4F);
    set.UVal_Layer(1).Chk = 1;
    set.ChangeRow(1, 2);
    EXPECT_EQ(set.UVal_Layer(2).Thickness, 200);
    EXPECT_EQ(set.UVal_Layer(2).Chk, 1);
    EXPECT_EQ(set.UVal_Layer(2).nr, 1);  // the layer keeps its number where it goes
    EXPECT_EQ(set.UVal_Layer(1).nr, 2);
}

TEST(LayerTable, CellNumbersAndBands) {
    // Comma and point are both read as the decimal sign whatever the locale is. Text after the
    // number is passed over, and text without a number gives 0.
    EXPECT_FLOAT_EQ(NumVal_S("0,04"), 0.04F);
    EXPECT_FLOAT_EQ(NumVal_S("0.04"), 0.04F);
    EXPECT_EQ(NumVal_S("abc"), 0);
    EXPECT_EQ(NumVal_S(" 12 mm"), 12);
    const auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
    EXPECT_EQ(FindRGB(0.5F), rgb(230, 187, 54));
    EXPECT_EQ(FindRGB(1 / 3.0F), rgb(171, 196, 113));
    EXPECT_EQ(FindRGB(2 / 3.0F), rgb(229, 151, 45));
}

TEST(WallSketch, StripsPartsAndTheMeanOfTheElements) {
    WallSketch sketch;
    sketch.setLayers(3);
    EXPECT_FLOAT_EQ(sketch.parts(1, 1).Xmax, 100 / 3.0F);
    EXPECT_EQ(sketch.partsPerLayer(2), 3);
    EXPECT_EQ(sketch.parts(2, 2).color, 16711680);
    EXPECT_EQ(sketch.parts(2, 1).Style, 3);
    EXPECT_EQ(sketch.parts(3, 1).Style, 4);
    EXPECT_EQ(sketch.partAt(3, 100 / 3.0F, 10), (std::pair{1, 1}));  // a shared edge goes to the first
    EXPECT_EQ(sketch.partAt(3, 50, 50), (std::pair{2, 2}));
    sketch.setLayers(2.5);
    // At 2.5 layers each strip is 100 / 2.5 = 40 wide and only the two whole ones are drawn, up to
    // 80. A point at 90 therefore hits nothing, and partAt answers with an empty optional.
    EXPECT_FLOAT_EQ(sketch.parts(2, 1).Xmax, 80);
    EXPECT_FALSE(sketch.partAt(2.5, 90, 50));

    EXPECT_EQ(sketch.meanUValue(), 0);  // no area: 0
    sketch.elements = {{"a", 10, 0.25F}, {"b", 30, 0.5F}};
    // Weighed by area: (10 · 0.25 + 30 · 0.5) / 40 = 0.4375, where a plain mean would give 0.375.
    EXPECT_FLOAT_EQ(sketch.meanUValue(), 0.4375F);
}

// The building's window takes each facade's shading choice without its sign: a stored −1 goes back as 1, a 2
// stays 2, and a facade without shading stays 0.
TEST(BuildingInput, TakesTheShadingChoiceOfEachFacadeWithoutItsSign) {
    Building building;
    building.windows.Bl_Avskuggning(Facade::South).setStored(-1);
    building.windows.Bl_Avskuggning(Facade::West).setStored(2);
    // The building is changed in place. West's 2 is there to show that the sign is dropped and the
    // choice kept, not that every choice is turned into 1.
    prepareBuildingInput(building);
    EXPECT_EQ(building.windows.Bl_Avskuggning(Facade::South).stored(), 1);
    EXPECT_EQ(building.windows.Bl_Avskuggning(Facade::West).stored(), 2);
    EXPECT_EQ(building.windows.Bl_Avskuggning(Facade::North).stored(), 0);
}
