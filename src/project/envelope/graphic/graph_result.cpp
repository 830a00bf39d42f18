/*
 * Gathers the figures of a drawn building as sums weighted by area and then divides them in place
 * into means. The same fields hold first the sums and later the means, so a record is cleared,
 * takes all its additions and is averaged once; averaging twice would divide the means again. The
 * record's AddResult hands its four facades to the AddResult of a side, and its CalcAverageMe does
 * likewise with the averaging. Copying and clearing set aside what a record keeps as its own,
 * overwrite the whole record and put that part back.
 */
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

// Copies through a list of member pointers, so a computed field added to the struct is copied only
// once it is named here too.
void XX_WallSimple_Class::CopyFrom(const XX_WallSimple_Class& other) {
    using C = XX_WallSimple_Class;
    for (float C::*field :
         {&C::SolarArea, &C::SolarShade, &C::WallArea, &C::WallHeavy, &C::WallUval, &C::WindowArea,
          &C::WindowProp, &C::WindowSolarfactor, &C::WindowUval, &C::WindowShade, &C::WindowIndCur})
        this->*field = other.*field;
    WindowShadeProp = other.WindowShadeProp;
}

// The products stay undivided until CalcAverageMe: 10 m² of wall at U 0.2 and 30 m² at 0.4 give
// WallUval 2 + 12 = 14 over WallArea 40, a mean of 0.35. SolarArea and SolarShade are not touched;
// the record's own AddResult sums SolarArea.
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
        // The products were summed from shares and leave as a percentage: 4 m² at 0.75 and 4 m² at
        // 0.25 sum to 4, and 4 / 8 * 100 = 50.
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

void XX_WallSimple_Class::CalcAverage_Ver(int, float wallArea, float, float) {
    // The negated comparison returns for a NaN area as well, which a plain `wallArea < least`
    // would let through to the divisions.
    if (!(wallArea >= least)) return;
    WallHeavy /= wallArea;
    WallUval /= wallArea;
}

namespace {

/// What a record keeps of its own when it is cleared or takes another's figures.
struct OwnPart {
    std::int16_t MyNr;
    QString Name;
    Array<StoredSwitch, Range<0, 200>> RevideratData;
    Array<XX_WallSimple_Class, BodySides> Fasade;
    Array<float, ShadeParameters> RoofWindowOutshadeP;

    // Copies the kept members, so it has to be built before the record is overwritten; a caller
    // may alter the copy before putBack returns it.
    explicit OwnPart(const GraphResultClass& r)
        : MyNr(r.MyNr),
          Name(r.Name),
          RevideratData(r.RevideratData),
          Fasade(r.Fasade),
          RoofWindowOutshadeP(r.RoofWindowOutshadeP) {}
    void putBack(GraphResultClass& r) const {
        r.MyNr = MyNr;
        r.Name = Name;
        r.RevideratData = RevideratData;
        r.Fasade = Fasade;
        r.RoofWindowOutshadeP = RoofWindowOutshadeP;
    }
};

}  // namespace

void GraphResultClass::Clear() {
    OwnPart own(*this);
    // The sides are cleared in the copy, because the reset below would also wipe their revised
    // twins, which a side's Clear leaves alone.
    for (XX_WallSimple_Class& side : own.Fasade) side.Clear();
    *this = GraphResultClass{};
    own.putBack(*this);
    for (int side = 0; side <= 4; ++side)
        for (int k = 0; k < 6; ++k) WindowOutshadeP(side, static_cast<ShadeParameter>(k)) = unprotected[k];
}

void GraphResultClass::CopyFrom(const GraphResultClass& other) {
    OwnPart own(*this);
    // Works on the copy of this record's sides, so that putBack brings in the other's computed
    // figures together with this record's revised twins.
    for (int i = 0; i <= 5; ++i) own.Fasade(i).CopyFrom(other.Fasade(i));
    const auto protection = WindowOutshadeP;
    *this = other;
    // Read after the assignment and before putBack, while this record holds the other's second
    // store.
    const auto roofWindows = RoofWindowOutshadeP;
    own.putBack(*this);
    WindowOutshadeP = protection;
    // The four factors of the second store, not its two break temperatures.
    for (int k = 0; k < 4; ++k)
        RoofWindowOutshadeP(static_cast<ShadeParameter>(k)) = roofWindows(static_cast<ShadeParameter>(k));
}

void GraphResultClass::AddResult(const GraphResultClass& slice) {
    Fasade(0).SolarArea += slice.RoofArea * slice.Fasade(0).SolarArea;
    for (int i = 1; i <= 4; ++i) {
        // The side's AddResult leaves SolarArea out, so it is summed here, unweighted, as it is an
        // area already. Roof and base, in contrast, multiply theirs by their area.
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
    // Weighted by the storey area: 100 m² with 2 storeys and 300 m² with 1 sum to 500, and
    // CalcAverageMe_Hor makes that 500 / 400 = 1.25.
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
    RoofArea = RoofHeavy = RoofUVal = RoofSolarArea = RoofSolarShade = 0;
    RoofWindowArea = RoofWindowProp = RoofWindowSolarfactor = RoofWindowUval = RoofWindowShade = 0;
    RoofWindowIndCur = 0;
    RoofWindowOutshadeP.fill(0);
    // CalcAverageMe divides this row by the roof window area, so it has to start as an empty sum
    // and not with the figures of no protection that Clear puts there.
    for (auto k : ShadeParameters{}) WindowOutshadeP(0, k) = 0;
}

void GraphResultClass::CalcAverageMe_Hor() {
    // A failed guard ends the method, so the figures after it stay sums: a band without roof area
    // keeps its base and interior figures undivided.
    if (!(FloorArea >= least)) return;
    NrFloor /= FloorArea;
    if (!(RoofArea >= least)) return;
    for (float* value :
         {&Fasade(0).SolarArea, &RoofHeavy, &RoofUVal, &RoofSolarArea, &RoofSolarShade, &RoofWindowArea,
          &RoofWindowProp, &RoofWindowSolarfactor, &RoofWindowUval, &RoofWindowIndCur, &RoofWindowShade})
        *value /= RoofArea;
    // The two break temperatures of the second store stay sums.
    for (int k = 0; k < 4; ++k) RoofWindowOutshadeP(static_cast<ShadeParameter>(k)) /= RoofArea;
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
            // Has to follow the side's own averaging, as it copies the means and not the sums.
            for (auto k : ShadeParameters{}) WindowOutshadeP(i, k) = r4(Fasade(i).WindowShadeProp(k));
        }
        for (float* value : {&WallLeakage1, &WallLeakage2, &WallHeavy, &WallUval, &WallUvalF, &WallUvalW})
            *value = r4(*value / WallArea);
    }
    // A roof that is all windows, or a building without a base, has no opaque mean: it stays a sum of
    // nothing, 0, rather than a quotient by zero.
    const float net = RoofArea - RoofWindowArea;
    // The opaque figures divide by the opaque area: a roof of 100 m² with 20 m² of windows and a
    // RoofUVal sum of 16 gives 16 / 80 = 0.2.
    for (float* value : {&RoofHeavy, &RoofUVal, &RoofSolarArea, &RoofSolarShade})
        *value = net != 0 ? r4(*value / net) : 0;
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
        // The walls' part is stored first and the roof's part added to it. RoofHeavy and RoofUVal,
        // means by now, count over the roof's whole area, windows included. With walls of 100 m²
        // at U 0.3 and a roof of 100 m² at 0.1, SheildUval becomes 0.15 and then 0.05 + 0.15 =
        // 0.2.
        SheildHeavy = r4(WallArea * WallHeavy / SheildArea);
        SheildHeavy = r4(RoofHeavy * RoofArea / SheildArea + SheildHeavy);
        SheildUval = r4(WallArea * WallUval / SheildArea);
        SheildUval = r4(RoofUVal * RoofArea / SheildArea + SheildUval);
    }
}

namespace {

using G = GraphResultClass;

void addEach(G& to, const G& from, std::initializer_list<float G::*> fields) {
    for (float G::*field : fields) to.*field += from.*field;
}

}  // namespace

bool GraphResultClass::Exist() const {
    return WallArea >= least && RoofArea >= least && Volume >= least && BaseArea >= least;
}

void GraphResultClass::CalcAverage_Hor(const GraphResultClass& other) {
    // The areas are taken over ahead of the guards, so they are replaced even when no division
    // follows.
    for (float G::*area : {&G::UserArea, &G::Volume, &G::FloorArea, &G::RoofArea, &G::BaseArea})
        this->*area = other.*area;
    if (!(other.FloorArea >= least)) return;
    NrFloor /= other.FloorArea;
    if (!(other.RoofArea >= least)) return;
    for (float* value :
         {&Fasade(0).SolarArea, &RoofHeavy, &RoofUVal, &RoofSolarArea, &RoofSolarShade, &RoofWindowArea,
          &RoofWindowProp, &RoofWindowSolarfactor, &RoofWindowUval, &RoofWindowShade, &RoofWindowIndCur})
        *value /= other.RoofArea;
    for (float& value : RoofWindowOutshadeP) value /= other.RoofArea;
    if (!(other.BaseArea >= least)) return;
    Fasade(5).SolarArea /= other.BaseArea;
    BaseUval /= other.BaseArea;
    if (!(other.Volume >= least)) return;
    IndoorHeavy /= other.Volume;
}

void GraphResultClass::CalcAverage_Ver(const GraphResultClass& other) {
    if (!(WallArea >= least)) return;
    // Another record without walls or envelope gives no mean: 0, rather than a quotient by zero.
    const auto per = [](float value, float area) { return area != 0 ? value / area : 0.0F; };
    WallArea = other.WallArea;
    for (float* value : {&WallHeavy, &WallLeakage1, &WallLeakage2, &WallUval, &WallUvalW, &WallUvalF})
        *value = per(*value, other.WallArea);
    if (RoofArea < least) {
        SheildArea = WallArea;
        SheildHeavy = WallHeavy;
        SheildUval = WallUval;
    } else {
        SheildArea = RoofArea + WallArea;
        SheildHeavy =
            per(WallHeavy * WallArea, other.SheildArea) + per(RoofHeavy * RoofArea, other.SheildArea);
        SheildUval = per(WallUval * WallArea, other.SheildArea) + per(RoofUVal * RoofArea, other.SheildArea);
    }
}

void GraphResultClass::AddArea(const GraphResultClass& other) {
    addEach(*this, other, {&G::WallArea, &G::UserArea, &G::Volume});
}

void GraphResultClass::AddRoof(const GraphResultClass& other) {
    // Nothing is weighted here, so the other record has to hold products with the area already if
    // a mean is to come out of CalcAverageMe.
    addEach(*this, other,
            {&G::RoofSolarArea, &G::RoofSolarShade, &G::RoofWindowArea, &G::RoofWindowProp,
             &G::RoofWindowSolarfactor, &G::RoofWindowUval, &G::RoofWindowShade, &G::RoofWindowIndCur,
             &G::RoofArea, &G::RoofHeavy, &G::RoofUVal});
    // The four factors of the second store, not its two break temperatures.
    for (int k = 0; k < 4; ++k) {
        const auto slot = static_cast<ShadeParameter>(k);
        RoofWindowOutshadeP(slot) += other.RoofWindowOutshadeP(slot);
    }
}

void GraphResultClass::AddBase(const GraphResultClass& other) {
    addEach(*this, other, {&G::BaseArea, &G::BaseHeavy, &G::BaseUval, &G::BaseTemp});
}
