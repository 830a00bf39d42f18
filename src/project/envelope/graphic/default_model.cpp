/*
 * Turns the typed figures of a building into a minimal drawing that the graphic model can hold.
 * NewSet empties the lists, then fills them in dependency order: constructions first, then the
 * surface descriptions that refer to them by number, and last a single body sized so that its
 * sides and footprint match the typed areas. Those numbers are one-based places in the Construct
 * list, so the order of the add calls decides what each reference means. How many wall and window
 * constructions and descriptions arise follows from the input modes, since facades that share a
 * typed value share an entry.
 */
#include "project/envelope/graphic/default_model.h"

#include <algorithm>
#include <cmath>

#include "core/heaviness.h"
#include "core/rounding.h"
#include "core/texts.h"

// GCC 12 takes the construction list that a new description is made with for unset when it inlines its copy.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {

/// How many distinct values were typed for the facades: 1, 2 (opposite facades alike) or 4.
int distinct(FacadeInputMode mode) { return static_cast<int>(mode); }

// Facades are counted from 0 here; 0 and 3 are opposite each other, as are 1 and 2.
Facade facade(int k) { return static_cast<Facade>(k); }

// The U-value comes from facade k, while glass, shading flag and solar protection each name the
// facade they are read from, because their input mode can differ from that of the U-value.
ConstructData window(const Building& b, int k, int glassFrom, int shadeFrom, int protectionOf) {
    ConstructData c;
    c.MenuType = ConstructionKind::Window;
    c.heavyness = 0;
    c.InternalShades = roundToInt16(b.windows.Lv_InternalShade);
    c.Uval = b.windows.Bv_Window(facade(k)).uValue;
    // The typed share is a percentage and the construction holds a fraction: 80 becomes 0.8.
    c.GlasPart = b.windows.Bv_Window(facade(glassFrom)).glassShare / 100;
    c.SolarFactor = b.windows.Bv_Window(facade(glassFrom)).solarFactor;
    c.Shades = b.windows.Bl_Avskuggning(facade(shadeFrom)) ? 1 : 0;
    const MovableShade& shade = b.shading.facade(facade(protectionOf));
    // In each pair the winter figure goes to 1 and the summer figure to 2.
    c.solarParDiff1 = shade.Bv_ShadeFaktorDiff.winter;
    c.solarParDiff2 = shade.Bv_ShadeFaktorDiff.summer;
    c.solarParDir1 = shade.Bv_ShadeFaktorDir.winter;
    c.solarParDir2 = shade.Bv_ShadeFaktorDir.summer;
    c.solarParTemp1 = shade.Bv_ShadeOnTemp.winter;
    c.solarParTemp2 = shade.Bv_ShadeOnTemp.summer;
    return c;
}

// The number is taken before the push, so the first construction gets 1 and MyNr equals the list's
// size afterwards. The lambdas below rely on that when they return the size as the reference.
void add(QH5ArchFile& model, ConstructData c, const QString& name) {
    c.MyNr = static_cast<std::int16_t>(model.Construct.size() + 1);
    c.Name = name;
    model.Construct.push_back(std::move(c));
}

}  // namespace

// Leakage and lot data do not count: a model that holds only those gives false.
bool ExData(const QH5ArchFile& model) {
    return !model.Cube.empty() || !model.surfaces.empty() || !model.Construct.empty();
}

// Expects nothing of the model's earlier content.
void NewSet(QH5ArchFile& model, const Building& b) {
    model.terms.UserRights = 1;
    model.terms.EditRights = 1;
    model.lot.Lot_Length = 62;
    model.lot.Lot_Width = 100;
    model.lot.Lot_Direction = 0;
    // The lists must be empty before the first add, since numbering goes by size; with old
    // constructions left in, the fixed references 1 and 2 below would point at those.
    model.Cube.clear();
    model.Construct.clear();
    model.surfaces.clear();
    model.Leakage.clear();

    FasadeData roof;
    roof.MyNr = 1;
    roof.Name = Strings(4037);
    roof.MenuType = SurfaceKind::Roof;
    // One part with share 1: the whole roof is construction 1, which is added further down.
    roof.parts = {{1, SurfaceMeasure::Share, 1}};
    FasadeData base;
    base.MyNr = 2;
    base.Name = Strings(4039);
    base.MenuType = SurfaceKind::Base;
    base.TempType = FarSide::Fixed;
    base.Temp = b.Bv_Base.groundTemp;
    base.parts = {{2, SurfaceMeasure::Share, 1}};
    model.surfaces = {roof, base};
    ConstructData roofConstruction;
    roofConstruction.MenuType = ConstructionKind::Roof;
    roofConstruction.Uval = b.Bv_Roof.uValue;
    // Roof before base: this order gives them the numbers 1 and 2 that their descriptions already
    // refer to.
    add(model, roofConstruction, Strings(4087));
    ConstructData baseConstruction;
    baseConstruction.MenuType = ConstructionKind::Base;
    baseConstruction.Uval = b.Bv_Base.uValue;
    add(model, baseConstruction, Strings(4088));

    // The wall and window construction of each numeric facade.
    std::array<int, 4> wallRef{}, windowRef{};
    // Adds the wall construction of facade k and returns its number, the first being 3 after roof
    // and base.
    const auto wall = [&](int k, const QString& name) {
        ConstructData c;
        c.MenuType = ConstructionKind::Wall;
        c.Uval = b.walls.Bv_Wall(facade(k)).uValue;
        c.heavyness = static_cast<std::int16_t>(HeavinessFromWall(b.walls.Bv_Wall(facade(k)).heaviness));
        add(model, c, name);
        return static_cast<int>(model.Construct.size());
    };
    const QString w = Strings(4091);
    switch (distinct(b.walls.Bl_Wall.uValue)) {
        case 1: wallRef.fill(wall(0, w)); break;
        case 2: {
            const int first = wall(0, w + " Nr1"), second = wall(1, w + " Nr2");
            // Facades 0 and 3 take the first construction, 1 and 2 the second.
            wallRef = {first, second, second, first};
            break;
        }
        case 4:
            for (int k = 0; k < 4; ++k)
                wallRef[static_cast<std::size_t>(k)] = wall(k, w + QString(" Nr%1").arg(k + 1));
            break;
        default: break;
    }
    const QString v = Strings(4092);
    // A window construction carries both figures, so the finer of the two modes decides: one solar
    // factor with two U-values gives two constructions.
    const int windows =
        std::max(distinct(b.windows.Bl_Window.solarFactor), distinct(b.windows.Bl_Window.uValue));
    // Windows are numbered on from the walls: the first one gets 4 after a single wall
    // construction, 7 after four.
    const auto addWindow = [&](ConstructData c, const QString& name) {
        add(model, std::move(c), name);
        return static_cast<int>(model.Construct.size());
    };
    switch (windows) {
        case 1: windowRef.fill(addWindow(window(b, 0, 1, 1, 0), v)); break;
        case 2: {
            const int first = addWindow(window(b, 0, 0, 1, 0), v + " Nr1");
            const int second = addWindow(window(b, 1, 1, 1, 1), v + " Nr2");
            windowRef = {first, second, second, first};
            break;
        }
        case 4:
            for (int k = 0; k < 4; ++k)
                windowRef[static_cast<std::size_t>(k)] =
                    addWindow(window(b, k, k, k, k), v + QString(" Nr%1").arg(k + 1));
            break;
        default: break;
    }

    // Opposite facades share a description unless a value was typed for each facade.
    const bool four = distinct(b.walls.Bl_Wall.area) == 4 || distinct(b.windows.Bl_Window.area) == 4 ||
                      distinct(b.windows.Bl_Window.solarFactor) == 4 ||
                      distinct(b.windows.Bl_Window.uValue) == 4;
    const int walls = distinct(b.walls.Bl_Wall.uValue);
    // Descriptions 1 and 2 are roof and base, so walls get 3 and 4, or 3 to 6 when the facades
    // differ.
    for (int k = 0; k < (four ? 4 : 2); ++k) {
        FasadeData facadeSurface;
        facadeSurface.MyNr = static_cast<std::int16_t>(k + 3);
        facadeSurface.Name = QString("Wall Nr%1").arg(k + 3);
        facadeSurface.MenuType = SurfaceKind::Wall;
        const Wall& typedWall = b.walls.Bv_Wall(facade(k));
        const float windowArea = b.windows.Bv_Window(facade(k)).area;
        // A facade without area has no share to give; it is all wall.
        const float share = typedWall.area != 0 ? windowArea / typedWall.area : 0;
        // The wall takes what the windows leave: 6 m² of windows in a 40 m² facade give shares of
        // 0.15 and 0.85.
        if (walls == 1 || walls == 2 || (four && walls == 4))
            facadeSurface.parts = {
                {static_cast<std::int16_t>(walls == 1 ? wallRef[0] : wallRef[static_cast<std::size_t>(k)]),
                 SurfaceMeasure::Share, 1 - share}};
        if (windows == 1 || windows == 2 || windows == 4) {
            facadeSurface.parts.resize(1);
            facadeSurface.parts.push_back(
                {static_cast<std::int16_t>(windows == 1 ? windowRef[0]
                                                        : windowRef[static_cast<std::size_t>(k)]),
                 SurfaceMeasure::Share, share});
        }
        model.surfaces.push_back(std::move(facadeSurface));
    }

    LeakageData leakage;
    leakage.Data1 = b.leakage.Bv_Leaking;
    leakage.Data2 = b.leakage.Bv_Leaking2;
    model.Leakage = {leakage};

    CubeClass body;
    body.MyNr = 1;
    body.Name = Strings(4093) + " 1";
    // Facades 3 and 4 have descriptions of their own when the four facades differ.
    if (four) {
        body.FasadDataRef(3) = 9;
        body.FasadDataRef(4) = 10;
    }
    const float F = b.Bv_Floor.areaPerStorey;
    const auto W = [&](int k) { return b.walls.Bv_Wall(facade(k)).area; };
    // A footprint of 0, or facades without area, give no body to size: it keeps a new body's size.
    if (b.Bv_Floor.aboveGround > 0 && F > 0) {
        // Copied after name and references are set, so that falling back to it loses only the
        // size.
        const CubeClass fresh = body;
        switch (distinct(b.walls.Bl_Wall.area)) {
            case 1:
                // With both sides equal, W = XL · Height and F = XL², so W² / F is the height
                // squared. Facades of 30 m² on 100 m² give a height of 3 and sides of 10.
                body.Height = std::sqrt(W(0) * W(0) / F);
                body.XL = W(0) / body.Height;
                body.YL = body.XL;
                break;
            case 2:
                // The two facade areas multiplied are F · Height²: 36 and 24 m² on 96 m² give a
                // height of 3 and sides of 12 and 8.
                body.Height = std::sqrt(W(0) * W(1) / F);
                body.XL = W(0) / body.Height;
                body.YL = W(1) / body.Height;
                break;
            case 4:
                // A rectangular body has equal opposite sides, so each pair enters by its mean;
                // the 4 comes from the two halvings.
                body.Height = std::sqrt((W(1) + W(2)) * (W(0) + W(3)) / 4 / F);
                body.XL = (W(3) + W(0)) / body.Height / 2;
                body.YL = (W(2) + W(1)) / body.Height / 2;
                break;
            default: break;
        }
        // Written as a negation so that NaN is caught as well as 0. A facade area of 0 gives
        // height 0, and the divisions above have then already spoilt the sides.
        if (!(body.Height > 0)) body = fresh;
        // Set after the fallback, so that they follow the size the body ends up with.
        body.Xo = body.XL;
        body.Yo = body.YL;
    }
    model.Cube = {body};
}
