#include "ui/envelope/graphic/lot_dialog.h"

#include <QTabWidget>

#include "core/texts.h"
#include "project/envelope/graphic/plan/body_geometry.h"
#include "project/envelope/leakage.h"
#include "project/envelope/storage_class.h"

float standardStorage(StorageClass storage) {
    switch (storage) {
        case StorageClass::Heavy: return 2'000'000;
        case StorageClass::Light: return 100'000;
        default: return 500'000;
    }
}

LotDialog::LotDialog(const LotTerms& terms, QWidget* parent) : DraftDialog(Strings(11462), terms, parent) {
    QTabWidget* tabs = form().tabs();
    Form lot = form().page(tabs, Strings(3546));
    const auto open = [this] { return draft().GraphicRights == 0; };
    lot.number(Strings(11463), draft().lot.Lot_Width, {.unit = "m", .min = 1, .max = 10000}).enabledIf(open);
    lot.number(Strings(11464), draft().lot.Lot_Length, {.unit = "m", .min = 1, .max = 10000}).enabledIf(open);
    lot.number(Strings(11465), draft().lot.Lot_Direction, {.unit = Strings(4084), .min = -360, .max = 360})
        .enabledIf(open);
    lot.number(Strings(11466), draft().lot.Lot_Grid, {.unit = "m", .min = 0.01, .max = 100}).enabledIf(open);
    lot.number(Strings(11467), draft().lot.Lot_GridDraw, {.unit = "m", .min = 0.1, .max = 1000})
        .enabledIf(open);
    lot.number(Strings(11468), draft().lot.Lot_GridDrawThick, {.min = 1, .max = 1000}).enabledIf(open);

    Form building = form().page(tabs, Strings(3547));
    // The class follows the figure; a figure of its own stays until a class is chosen.
    building.radios(Strings(368),
                    {[this] { return static_cast<int>(StorageClassOfBuilding(draft().Lv_MaxStoreEffekt)); },
                     [this](int storage) {
                         draft().Lv_MaxStoreEffekt = standardStorage(static_cast<StorageClass>(storage));
                     }},
                    {{StorageClass::Heavy, Strings(371)},
                     {StorageClass::Normal, Strings(370)},
                     {StorageClass::Light, Strings(369)}});
    building.number(Strings(11473), draft().Lv_MaxStoreEffekt, {.min = 0, .max = 1e8});
    building.number(Strings(366), draft().leakage.Bv_Leaking, {.unit = Strings(11472), .min = 0, .max = 100});
    building.number(Strings(367), draft().leakage.Bv_Leaking2,
                    {.unit = Strings(11472), .min = 0, .max = 100});
    tabs->setCurrentIndex(1);

    form().check(Strings(11469), {[this] { return draft().GraphicRights != 0; },
                                  [this](bool locked) { draft().GraphicRights = locked ? 1 : 0; }});
}

void applyLotTerms(LotTerms terms, QH5ArchFile& model, Building& building) {
    model.lot = terms.lot;
    model.terms.GraphicRights = terms.GraphicRights;
    for (CubeClass& body : model.Cube) {
        const BodyCorners corners = CalcCorners(body.Xo, body.Yo, body.XL, body.YL, body.Angle, 0);
        float maxX = corners(1).x, maxY = corners(1).y;
        for (const PlanXY& corner : corners) {
            maxX = std::max(maxX, corner.x);
            maxY = std::max(maxY, corner.y);
        }
        if (maxX > terms.lot.Lot_Width) body.Xo = terms.lot.Lot_Width - body.XL;
        if (maxY > terms.lot.Lot_Length) body.Yo = terms.lot.Lot_Length - body.YL;
    }
    terms.leakage.Bv_Leakfakt = leakageFactor(terms.leakage);
    building.leakage = terms.leakage;
    building.Lv_MaxStoreEffekt = terms.Lv_MaxStoreEffekt;
}
