#include "ui/envelope/bridges/bridge_group_dialog.h"

#include "core/texts.h"
#include "printing/envelope/bridge_texts.h"
#include "printing/envelope/u_value_table.h"
#include "ui/kit/widgets.h"

BridgeGroupDialog::BridgeGroupDialog(const BridgeGroup& group, BridgeKind kind,
                                     const PerSurface<bool>& marked, QWidget* parent)
    : DraftDialog(textsOf(kind).title, group, parent) {
    const BridgeTexts texts = textsOf(kind);
    form().group().text(Strings(4141), draft().Name).named("name");                             // Name
    const QString coefficient = kind == BridgeKind::Point ? Strings(4159) : texts.coefficient;  // U-value
    // The panel writes its units in brackets, as its numbers per surface have theirs.
    const QString coefficientUnit = kind == BridgeKind::Point    ? "[W/°C]"
                                    : kind == BridgeKind::Linear ? "[W/°C,m]"
                                                                 : "[W/°C,m²]";
    form().number(coefficient, draft().Uvalue, {.unit = coefficientUnit}).named("coefficient");
    if (kind != BridgeKind::Point)
        form().number(texts.size, draft().size, {.unit = '[' + texts.sizeUnit + ']'}).named("size");

    // The number of bridges on the roof, the south, east, west and north facades and the base slab, as
    // stored: a point group's per m², the others' in all.
    const int first = kind == BridgeKind::Point ? 4160 : kind == BridgeKind::Linear ? 4148 : 4170;
    const QString unit = Strings(kind == BridgeKind::Point ? 4166 : 4147);
    Form numbers = form().group();
    for (EnvelopeSurface surface : envelopeSurfaces) {
        const int d = static_cast<int>(surface);
        // The linear roof's caption comes before its unit's number.
        const int caption = kind == BridgeKind::Linear ? (d == 0 ? 4146 : first + d - 1) : first + d;
        const Row row = numbers.number(Strings(caption), draft().NumberPerDirection(surface), {.unit = unit})
                            .named(QString("number%1").arg(d));
        if (marked(surface)) setFieldGround(row.control(), markedSurfaceColour);
    }
}
