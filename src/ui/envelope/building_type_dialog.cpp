#include "ui/envelope/building_type_dialog.h"

#include "core/texts.h"

namespace {

/// Options whose texts have consecutive numbers. A stored code that is none of them becomes the first.
template <class Code>
Options optionsFor(Code& stored, Code last, int firstText) {
    if (stored < Code{} || stored > last) stored = {};
    Options options;
    for (int code = 0; code <= static_cast<int>(last); ++code)
        options << Option(code, Strings(firstText + code));
    return options;
}

}  // namespace

BuildingTypeDialog::BuildingTypeDialog(const BuildingType& type, QWidget* parent)
    : DraftDialog(Strings(15060), type, parent) {  // Building
    setCaptions(Strings(596));                     // &Ok
    BuildingUse& use = draft().use;
    form()
        .choice(Strings(15061), use.kind,
                optionsFor(use.kind, BuildingKind::SwimmingHall, 15070))  // Type of building
        .named("TypAvByggnad");
    form()
        .choice(Strings(15062), draft().zone,
                optionsFor(draft().zone, LegacyClimateZone::South, 15064))  // Climate zone
        .named("BBRKlimatZon");
    form()
        .number(Strings(15063), use.apartments, {.min = INT16_MIN, .max = INT16_MAX})  // Number of apartments
        .named("AntLgt")
        .visibleIf([&use] { return use.kind == BuildingKind::Dwelling; });
}
