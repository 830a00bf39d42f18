#include "project/envelope/graphic/envelope_transfer.h"

#include <array>
#include <charconv>

#include "core/arithmetic.h"
#include "project/envelope/building.h"
#include "project/envelope/graphic/plan/outline.h"
#include "project/envelope/leakage/leakage.h"

namespace {

/// The decimal that a single-precision value stands for, as its shortest text reads: 0.13F is 0.13, not the
/// 0.1299999952 that it holds, which would cut to 0.129.
double decimalOf(float value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double decimal = 0;
    std::from_chars(text.data(), end, decimal);
    return decimal;
}

float cut3(float value) { return static_cast<float>(CutSignificantDigits(decimalOf(value), 3)); }
float round2(float value) { return static_cast<float>(RoundSignificant(decimalOf(value), 2)); }
float round3(float value) { return static_cast<float>(RoundSignificant(decimalOf(value), 3)); }

/// The heaviness figure with which windows count in a facade's mean.
constexpr float windowHeaviness = 0.05F;

/// Record sides 1..4 are the facades in the file's order.
Facade facadeOf(int side) { return static_cast<Facade>(side - 1); }

/// The numeric solar protection of a surface from the six figures of a record side: the first of each pair
/// is the warm period, the second the cold one.
void writeShade(MovableShade& shade, const GraphResultClass& record, int side) {
    const auto& figures = record.WindowOutshadeP;
    shade.Bv_ShadeFaktorDir.winter = figures(side, ShadeParameter::DirectWarm);
    shade.Bv_ShadeFaktorDiff.winter = figures(side, ShadeParameter::DiffuseWarm);
    shade.Bv_ShadeFaktorDir.summer = figures(side, ShadeParameter::DirectCold);
    shade.Bv_ShadeFaktorDiff.summer = figures(side, ShadeParameter::DiffuseCold);
    shade.Bv_ShadeOnTemp.winter = figures(side, ShadeParameter::WarmTemperature);
    shade.Bv_ShadeOnTemp.summer = figures(side, ShadeParameter::ColdTemperature);
}

}  // namespace

FacadeShares facadeShares(float extentX, float extentY) {
    const float sum = extentX + extentY;
    if (sum == 0) return {};
    return {extentX / sum, extentY / sum};
}

void SplitFasade(GraphResultClass& record, FacadeShares shares, const GraphResultClass& source) {
    // The plan's directions 1 and 3 look along the y axis, so their walls run along x.
    const auto side = [&record](int direction) -> XX_WallSimple_Class& {
        return record.Fasade(NormToQH5(direction));
    };
    for (int direction = 1; direction <= 4; ++direction) {
        const float share = direction % 2 == 1 ? shares.x : shares.y;
        side(direction).WallArea = cut3(share * source.WallArea / 2);
        side(direction).WallHeavy = cut3(source.WallHeavy);
    }

    float windowArea = 0;
    float windowUa = 0;
    for (int s = 1; s <= 4; ++s) {
        windowArea += record.Fasade(s).WindowArea;
        windowUa += record.Fasade(s).WindowUval * record.Fasade(s).WindowArea;
    }
    // Nothing limits the result: windows close to the whole area give a large wall U-value, more windows
    // than wall a negative one.
    const float wallU =
        windowArea == source.WallArea
            ? round3(windowUa)
            : round3((source.WallArea * source.WallUval - windowUa) / (source.WallArea - windowArea));
    for (int direction = 1; direction <= 4; ++direction) side(direction).WallUval = wallU;

    float area = 0;
    float windows = 0;
    for (int direction = 1; direction <= 4; ++direction) {
        area += side(direction).WallArea;
        windows += side(direction).WindowArea;
    }
    const float heaviness =
        area > windows ? round2((side(1).WallHeavy * area - windowHeaviness * windows) / (area - windows))
                       : windowHeaviness;
    for (int direction = 1; direction <= 4; ++direction) side(direction).WallHeavy = heaviness;
}

void SetQH5_Data(const GraphResultClass& record, Building& building) {
    Walls& walls = building.walls;
    walls.Bl_Wall = {FacadeInputMode::PerFacade, FacadeInputMode::PerFacade, FacadeInputMode::PerFacade};
    for (int s = 1; s <= 4; ++s) {
        const XX_WallSimple_Class& side = record.Fasade(s);
        Wall& wall = walls.Bv_Wall(facadeOf(s));
        wall.area = side.WallArea;
        wall.heaviness = side.WallHeavy;
        wall.uValue = side.WallUval;
    }

    Windows& windows = building.windows;
    windows.Bl_Window = {FacadeInputMode::PerFacade, FacadeInputMode::PerFacade, FacadeInputMode::PerFacade};
    for (int s = 1; s <= 4; ++s) {
        const XX_WallSimple_Class& side = record.Fasade(s);
        Window& window = windows.Bv_Window(facadeOf(s));
        window.area = side.WindowArea;
        window.solarFactor = side.WindowSolarfactor;
        window.uValue = side.WindowUval;
        window.glassShare = side.WindowProp;
        writeShade(building.shading.facade(facadeOf(s)), record, s);
        // A window holds area, solar factor, U-value and glass share only: the drawing's shading share has no
        // place of its own, so it arrives as the facade's shading flag, which is what every reader of the
        // numeric windows (calculation, workbooks, exports) takes.
        windows.Bl_Avskuggning(facadeOf(s)) = side.WindowShade >= 0.5F;
    }

    // The drawing has no doors; their area would otherwise come off walls that the drawing measured.
    building.doors.Bv_PortArea.fill(0);
    building.doors.Bv_PortUVal.fill(1);
    building.doors.Bv_PortFlag = {.sameArea = true, .sameUValue = true};

    Roof& roof = building.Bv_Roof;
    roof.area = cut3(record.RoofArea);
    roof.heaviness = cut3(record.RoofHeavy);
    roof.uValue = cut3(record.RoofUVal);
    if (record.RoofWindowArea > 0.01F) {
        roof.windows.area = record.RoofWindowArea;
        roof.windows.glassShare = record.RoofWindowProp;
        roof.windows.solarFactor = record.RoofWindowSolarfactor;
        roof.windows.uValue = record.RoofWindowUval;
        roof.windowsShaded = true;
        roof.windowCurtains = record.RoofWindowShade;
    } else {
        roof.windows.area = 0;
    }
    writeShade(building.shading.roof, record, 0);

    building.Bv_Floor.areaPerStorey = cut3(record.FloorArea);
    building.Bv_Floor.aboveGround = cut3(record.NrFloor);
    building.Bv_Totalyta = cut3(record.UserArea);
    building.Bv_VOLYM = cut3(record.Volume);
    // The slab lies under the whole storey, whatever part of it the drawing counts as base.
    building.Bv_Base.area = cut3(record.FloorArea);
    building.Bv_Base.uValue = cut3(record.BaseUval);
    building.Bv_Base.groundTemp = cut3(record.BaseTemp);
    building.Omgivning.ByggnadsVinkel = 0;

    building.leakage.Bv_Leaking = record.WallLeakage1;
    building.leakage.Bv_Leaking2 = record.WallLeakage2;
    building.leakage.Bv_Leakfakt = leakageFactor(building.leakage);

    windows.Lv_InternalShade = 0;
    building.Lv_MaxStoreEffekt = record.IndoorHeavy;
}
