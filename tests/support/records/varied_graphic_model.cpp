/*
 * Builds a graphic model whose fields have moved off their defaults, to be filed and compared. One
 * varier passes through every part, and its count runs on, so the second member's real numbers and
 * texts move by other steps than the first's. Lists, numbering and whatever a read settles for
 * itself are set by hand.
 */
#include "support/records/varied_graphic_model.h"

#include "support/records/field_varier.h"

namespace {

// Appends one member to each of the four lists. The references stay good because no list grows
// twice within a call.
void addMembers(FieldVarier& vary, QH5ArchFile& model, std::int16_t number) {
    CubeClass& b = model.Cube.emplace_back();
    vary(b.Name, b.Xo, b.Yo, b.XL, b.YL, b.Angle, b.Height, b.Baselevel, b.UndergroundLevel, b.NrFloor,
         b.heavyness, b.HeavynessValue, b.FasadDataRef, b.LineRefNr, b.RotateFromAct);
    ConstructData& c = model.Construct.emplace_back();
    vary(c.Name, c.MenuType, c.Uval, c.Thickness, c.Area, c.heavyness, c.LeakageRef, c.GlasPart,
         c.SolarFactor, c.InternalShades, c.Shades, c.solarParDir1, c.solarParDir2, c.solarParDiff1,
         c.solarParDiff2, c.solarParTemp1, c.solarParTemp2);
    FasadeData& s = model.surfaces.emplace_back();
    // Given by hand, since the varier has no way to vary a list of parts.
    s.parts = {{2, SurfaceMeasure::Area, 12.5f}, {1, SurfaceMeasure::Rest, 0}};
    vary(s.Name, s.MenuType, s.FormType, s.FormFactor, s.TempType, s.TempFromZone, s.Temp);
    LeakageData& l = model.Leakage.emplace_back();
    vary(l.Name, l.Data1, l.Data2);
    // The place in the list, the same for all four, and so kept out of the calls to `vary`.
    b.MyNr = c.MyNr = s.MyNr = l.MyNr = number;
}

void varyReview(FieldVarier& vary, GraphResultClass& r) {
    vary(r.MyNr, r.Name, r.SheildArea, r.SheildHeavy, r.SheildUval, r.WallArea, r.WallHeavy, r.WallUval,
         r.WallUvalF, r.WallUvalW, r.WallLeakage1, r.WallLeakage2, r.UserArea, r.FloorArea, r.CalcArea,
         r.NrFloor, r.Volume, r.IndoorHeavy, r.BaseArea, r.BaseUval, r.BaseTemp, r.BaseHeavy, r.RoofArea,
         r.RoofHeavy, r.RoofUVal);
    for (const int row : Range<0, 25>{}) vary(r.RevideratData(row));
    for (XX_WallSimple_Class& s : r.Fasade)
        vary(s.SolarArea, s.SolarShade, s.WallArea, s.WallHeavy, s.WallUval, s.WindowArea, s.WindowProp,
             s.WindowSolarfactor, s.WindowUval, s.WindowShade, s.WindowIndCur, s.WindowShadeProp);
}

}  // namespace

QH5ArchFile variedGraphicModel() {
    FieldVarier vary;
    QH5ArchFile model;
    addMembers(vary, model, 1);
    addMembers(vary, model, 2);
    model.CombiData = {7, 8};
    vary(model.Description);
    // Goes on with the same count, so the real numbers here take steps that no member has used.
    varyReview(vary, model.Rev);
    BuildingLot& l = model.lot;
    vary(l.Lot_Length, l.Lot_Width, l.Lot_Direction, l.Lot_ShowDirection, l.Lot_Grid, l.Lot_GridDraw,
         l.Lot_GridDrawThick, l.Lot_BackPicture, l.Lot_UseBackPicture, l.Lot_LockData);
    TemplateTerms& t = model.terms;
    vary(t.MallName, t.kundnr, t.Owner, t.Owner1, t.Owner2, t.Owner3, t.Password, t.FileId, t.SubDate,
         t.SubName, t.SubDescript, t.GraphicRights, t.EditRights, t.UserRights, t.ClimateRights,
         t.HvacTypeRights, t.HvacTempMaxRights, t.HvacTempMinRights, t.HvacTempSetRights, t.HvacTempF1Rights,
         t.HvacTempF2Rights, t.Classic);
    t.LockMall = 1;  // as every read leaves it
    // As a read gives it back: 24 characters, two of them taken by the 22 bytes' padding.
    QString scrambled = Chiff("Save", t.Password).left(22);
    // The outcome is taken from `scrambled` itself, not from what the call returns. This has to
    // follow the call to `vary` above, which gives the password the text that is scrambled.
    Chiff("Read", scrambled);
    t.Password = scrambled;
    return model;
}
