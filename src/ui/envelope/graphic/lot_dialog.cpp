#include "ui/envelope/graphic/lot_dialog.h"

#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "core/texts.h"
#include "project/envelope/graphic/plan/body_geometry.h"
#include "project/envelope/leakage/leakage.h"
#include "project/envelope/storage_class.h"

float standardStorage(StorageClass storage) {
    switch (storage) {
        case StorageClass::Heavy: return 2'000'000;
        case StorageClass::Light: return 100'000;
        default: return 500'000;
    }
}

LotDialog::LotDialog(const LotTerms& terms, QWidget* parent) : DraftDialog(Strings(22801), terms, parent) {
    setCaptions(Strings(596));  // &Ok
    QTabWidget* tabs = form().tabs();
    Form drawing = form().page(tabs, Strings(3546));  // Drawing parameters
    const auto open = [this] { return draft().GraphicRights == 0; };
    // A box of the drawing, grey while the client's lock is on.
    const auto lockable = [&open](Form& form, int caption, auto& value, NumberOptions options,
                                  const char* name) {
        form.number(Strings(caption), value, std::move(options)).enabledIf(open).named(name);
    };
    // The snapping step, the drawn guide lines and every how many of them is bold, then the drawing area. Any
    // figure is taken: the drawing keeps its own scale to a metre at least, draws no guide lines at a spacing
    // of 0 or less, and no bold ones for every 0th or less.
    lockable(drawing, 3548, draft().lot.Lot_Grid, {.unit = "m"}, "Grid");
    lockable(drawing, 3549, draft().lot.Lot_GridDraw, {.unit = "m"}, "GridDraw");
    lockable(drawing, 3550, draft().lot.Lot_GridDrawThick, {.unit = Strings(3551)}, "GridDrawThick");
    Form area = drawing.group(Strings(3552));  // Drawing area
    lockable(area, 3553, draft().lot.Lot_Length, {.unit = "m"}, "Lot_Length");
    lockable(area, 3554, draft().lot.Lot_Width, {.unit = "m"}, "Lot_Width");
    lockable(area, 3558, draft().lot.Lot_Direction, {.unit = Strings(3559)}, "Lot_Angle");
    // Shown only: lengths along x, and a background picture of the lot, which the drawing does not use.
    auto alongX = std::make_shared<int>(0);
    drawing.radios(Strings(3555), {[alongX] { return *alongX; }, [alongX](int along) { *alongX = along; }},
                   {{0, Strings(3556)}, {1, Strings(3557)}}, Qt::Horizontal);
    auto picture = std::make_shared<QString>("C:\\documents\\tomtkarta.jpg");
    drawing
        .text(Strings(3560),
              {[picture] { return *picture; }, [picture](const QString& typed) { *picture = typed; }})
        .append(new QPushButton("..."))
        .named("LotBa");

    Form building = form().page(tabs, Strings(3547));  // Building data
    Form interior = building.group(Strings(368));      // Internal mass
    // The class follows the figure; a figure of its own stays until a class is chosen.
    interior.radios({},
                    {[this] { return static_cast<int>(StorageClassOfBuilding(draft().Lv_MaxStoreEffekt)); },
                     [this](int storage) {
                         draft().Lv_MaxStoreEffekt = standardStorage(static_cast<StorageClass>(storage));
                     }},
                    {{StorageClass::Heavy, Strings(371)},
                     {StorageClass::Normal, Strings(370)},
                     {StorageClass::Light, Strings(369)}});
    interior.number({}, draft().Lv_MaxStoreEffekt, {.min = 0}).named("fleffekt");
    // The air changes of the frame, and those at 20 K between inside and outside.
    building.number(Strings(366), draft().leakage.Bv_Leaking, {.min = 0}).named("leaking");
    building.number(Strings(367), draft().leakage.Bv_Leaking2, {.min = 0}).named("leakfakt");
    tabs_ = tabs;
    tabs->setCurrentIndex(1);

    form()
        .check(Strings(3561), {[this] { return draft().GraphicRights != 0; },
                               [this](bool locked) { draft().GraphicRights = locked ? 1 : 0; }})
        .named("LockValues");
}

bool LotDialog::event(QEvent* event) {
    // Each time the window comes to the front it opens on the building's data.
    if (event->type() == QEvent::WindowActivate) tabs_->setCurrentIndex(1);
    return DraftDialog::event(event);
}

void applyLotTerms(LotTerms terms, QH5ArchFile& model, Building& building) {
    model.lot = terms.lot;
    model.terms.GraphicRights = terms.GraphicRights;
    for (CubeClass& body : model.Cube) {
        const BodyCorners corners = CalcCorners(body.Xo, body.Yo, body.XL, body.YL, body.Angle, {0, 0});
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
