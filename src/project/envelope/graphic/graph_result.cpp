#include "project/envelope/graphic/graph_result.h"

#include "core/arithmetic.h"

namespace {

float r4(float value) { return static_cast<float>(RoundSignificant(value, 4)); }

/// The solar protection of a surface that has none.
constexpr float unprotected[] = {1, 1, 0, 1, 10, 25};

constexpr float least = 0.05F;  ///< smaller areas count as none, m²

}  // namespace

void XX_WallSimple_Class::Clear() {
    SolarArea = SolarShade = WallArea = WallHeavy = WallUval = WindowArea = 0;
    WindowProp = WindowSolarfactor = WindowUval = WindowShade = WindowIndCur = 0;
    WindowShadeProp.fill(0);
}

void XX_WallSimple_Class::AddResult(const XX_WallSimple_Class& slice) {
    WallArea += slice.WallArea;
    WallHeavy += slice.WallArea * slice.WallHeavy;
    WallUval += slice.WallArea * slice.WallUval;
    WindowArea += slice.WindowArea;
    const float w = slice.WindowArea;
    WindowProp += w * slice.WindowProp;
    WindowSolarfactor += w * slice.WindowSolarfactor;
    WindowUval += w * slice.WindowUval;
    WindowShade += w * slice.WindowShade;
    WindowIndCur += w * slice.WindowIndCur;
    for (auto k : ShadeParameters{}) WindowShadeProp(k) += w * slice.WindowShadeProp(k);
}

void XX_WallSimple_Class::CalcAverageMe() {
    if (WallArea > 0) {
        WallHeavy = r4(WallHeavy / WallArea);
        WallUval = r4(WallUval / WallArea);
    } else {
        WallHeavy = 0.02F;
        WallUval = 1;
    }
    if (WindowArea > 0) {
        WindowProp = r4(WindowProp / WindowArea * 100);
        for (float* mean : {&WindowSolarfactor, &WindowUval, &WindowShade, &WindowIndCur})
            *mean = r4(*mean / WindowArea);
        for (float& value : WindowShadeProp) value = r4(value / WindowArea);
    } else {
        WindowProp = 100;
        WindowSolarfactor = 1;
        WindowUval = 1;
        WindowShade = 0;
        WindowIndCur = 0;
        WindowShadeProp.fill(0);
    }
}

void GraphResultClass::Clear() {
    for (XX_WallSimple_Class& side : Fasade) side.Clear();
    const GraphResultClass fresh;
    const std::int16_t number = MyNr;
    const QString name = Name;
    const auto reviewed = RevideratData;
    const auto sides = Fasade;
    *this = fresh;
    MyNr = number;
    Name = name;
    RevideratData = reviewed;
    Fasade = sides;
    for (int side = 0; side <= 4; ++side)
        for (int k = 0; k < 6; ++k) WindowOutshadeP(side, static_cast<ShadeParameter>(k)) = unprotected[k];
}

void GraphResultClass::AddResult(const GraphResultClass& slice) {
    Fasade(0).SolarArea += slice.RoofArea * slice.Fasade(0).SolarArea;
    for (int i = 1; i <= 4; ++i) {
        Fasade(i).SolarArea += slice.Fasade(i).SolarArea;
        Fasade(i).AddResult(slice.Fasade(i));
    }
    Fasade(5).SolarArea += slice.BaseArea * slice.Fasade(5).SolarArea;

    const float walls = slice.WallArea;
    WallArea += walls;
    WallHeavy += walls * slice.WallHeavy;
    WallLeakage1 += walls * slice.WallLeakage1;
    WallLeakage2 += walls * slice.WallLeakage2;
    WallUval += walls * slice.WallUval;
    WallUvalF += walls * slice.WallUvalF;
    WallUvalW += walls * slice.WallUvalW;

    UserArea += slice.UserArea;
    Volume += slice.Volume;
    IndoorHeavy += slice.Volume * slice.IndoorHeavy;
    FloorArea += slice.FloorArea;
    NrFloor += slice.FloorArea * slice.NrFloor;
    BaseArea += slice.BaseArea;
    BaseUval += slice.BaseArea * slice.BaseUval;
    if (slice.SheildArea > least) {
        SheildHeavy += slice.RoofArea * slice.RoofHeavy / slice.SheildArea;
        SheildUval += slice.RoofArea * slice.RoofUVal / slice.SheildArea;
    }
}

void GraphResultClass::ZeroBase() { BaseArea = BaseUval = BaseTemp = BaseHeavy = 0; }

void GraphResultClass::ZeroRoof() {
    RoofArea = RoofHeavy = RoofUVal = 0;
    RoofWindowArea = RoofWindowProp = RoofWindowSolarfactor = RoofWindowUval = RoofWindowShade = 0;
    RoofWindowIndCur = 0;
    for (auto k : ShadeParameters{}) WindowOutshadeP(0, k) = 0;
}

void GraphResultClass::CalcAverageMe_Hor() {
    if (!(FloorArea >= least)) return;
    NrFloor /= FloorArea;
    if (!(RoofArea >= least)) return;
    for (float* value : {&Fasade(0).SolarArea, &RoofHeavy, &RoofUVal, &RoofWindowArea, &RoofWindowProp,
                         &RoofWindowSolarfactor, &RoofWindowUval, &RoofWindowIndCur, &RoofWindowShade})
        *value /= RoofArea;
    if (!(BaseArea >= least)) return;
    Fasade(5).SolarArea /= BaseArea;
    BaseUval /= BaseArea;
    if (!(Volume >= least)) return;
    IndoorHeavy /= Volume;
}

void GraphResultClass::CalcAverageMe() {
    // A body of no height has no walls, but its roof and base are still there: they are averaged whatever
    // the walls, so that no sum of U·A passes for a U-value.
    if (WallArea >= least) {
        for (int i = 1; i <= 4; ++i) {
            Fasade(i).CalcAverageMe();
            for (auto k : ShadeParameters{}) WindowOutshadeP(i, k) = r4(Fasade(i).WindowShadeProp(k));
        }
        for (float* value : {&WallLeakage1, &WallLeakage2, &WallHeavy, &WallUval, &WallUvalF, &WallUvalW})
            *value = r4(*value / WallArea);
    }
    // A roof that is all windows, or a building without a base, has no opaque mean: it stays a sum of
    // nothing, 0, rather than a quotient by zero.
    const float net = RoofArea - RoofWindowArea;
    for (float* value : {&RoofHeavy, &RoofUVal}) *value = net != 0 ? r4(*value / net) : 0;
    RoofWindowArea = r4(RoofWindowArea);
    if (RoofWindowArea > 0) {
        RoofWindowProp = r4(RoofWindowProp / RoofWindowArea * 100);
        for (float* value : {&RoofWindowSolarfactor, &RoofWindowUval, &RoofWindowShade, &RoofWindowIndCur})
            *value = r4(*value / RoofWindowArea);
        for (auto k : ShadeParameters{}) WindowOutshadeP(0, k) = r4(WindowOutshadeP(0, k) / RoofWindowArea);
    } else {
        RoofWindowProp = 1;
        RoofWindowSolarfactor = 1;
        RoofWindowUval = 1;
        RoofWindowShade = 0;
        RoofWindowIndCur = 0;
        for (int k = 0; k < 6; ++k) WindowOutshadeP(0, static_cast<ShadeParameter>(k)) = unprotected[k];
    }
    for (float* value : {&BaseUval, &BaseTemp, &BaseHeavy})
        *value = BaseArea != 0 ? r4(*value / BaseArea) : 0;
    if (RoofArea < least) {
        SheildArea = WallArea;
        SheildHeavy = WallHeavy;
        SheildUval = WallUval;
    } else {
        SheildArea = r4(RoofArea + WallArea);
        SheildHeavy = r4(WallArea * WallHeavy / SheildArea);
        SheildHeavy = r4(RoofHeavy * RoofArea / SheildArea + SheildHeavy);
        SheildUval = r4(WallArea * WallUval / SheildArea);
        SheildUval = r4(RoofUVal * RoofArea / SheildArea + SheildUval);
    }
}
