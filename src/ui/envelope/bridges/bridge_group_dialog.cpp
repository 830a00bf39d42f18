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
    form().number(coefficient, draft().Uvalue, {.unit = texts.coefficientUnit}).named("coefficient");
    if (kind != BridgeKind::Point)
        form().number(texts.size, draft().size, {.unit = texts.sizeUnit}).named("size");

    // Number per m² of each surface; number on each surface
    Form numbers = form().group(Strings(group.Meas == BridgeMeasure::PerSquareMetre ? 4186 : 4187));
    QList<LiveText> names;
    QList<Bound<double>> values;
    for (EnvelopeSurface surface : envelopeSurfaces) {
        names << nameOf(surface);
        values << draft().NumberPerDirection(surface);
    }
    const auto headings = numbers.headings(names).control()->findChildren<QLabel*>();
    numbers.numbers({}, values, {.unit = unitOf(group.Meas)}).named("number");

    for (EnvelopeSurface surface : envelopeSurfaces)
        if (marked(surface)) setColours(headings.at(static_cast<int>(surface)), {}, markedSurfaceColour);
}
