#include "ui/envelope/graphic/lot_dialog.h"

#include "core/texts.h"

LotDialog::LotDialog(const LotTerms& terms, QWidget* parent) : DraftDialog(Strings(11462), terms, parent) {
    Form lot = form().group();
    const auto open = [this] { return draft().GraphicRights == 0; };
    lot.number(Strings(11463), draft().lot.Lot_Width, {.unit = "m", .min = 1, .max = 10000}).enabledIf(open);
    lot.number(Strings(11464), draft().lot.Lot_Length, {.unit = "m", .min = 1, .max = 10000}).enabledIf(open);
    lot.number(Strings(11465), draft().lot.Lot_Direction, {.unit = Strings(4084), .min = -360, .max = 360})
        .enabledIf(open);
    lot.number(Strings(11466), draft().lot.Lot_Grid, {.unit = "m", .min = 0.01, .max = 100}).enabledIf(open);
    lot.number(Strings(11467), draft().lot.Lot_GridDraw, {.unit = "m", .min = 0.1, .max = 1000})
        .enabledIf(open);
    lot.number(Strings(11468), draft().lot.Lot_GridDrawThick, {.min = 1, .max = 1000}).enabledIf(open);
    lot.check(Strings(11469), {[this] { return draft().GraphicRights != 0; },
                               [this](bool locked) { draft().GraphicRights = locked ? 1 : 0; }});
}
