#include "ui/envelope/door_dialog.h"

#include "core/texts.h"
#include "ui/envelope/facade_group.h"

namespace {

FacadeGroup groupFor(Form form, PerFacade<float>& values, bool& same, const QString& name, int question) {
    using enum FacadeInputMode;
    if (same) values.fill(float(values(Facade::South)));
    const Bound<int> mode{[&same] { return same ? SameForAll : PerFacade; },
                          [&same](int chosen) { same = chosen == static_cast<int>(SameForAll); }};
    return {form, mode, {.name = name, .questionBeforeOne = Strings(question), .offersOpposite = false}};
}

}  // namespace

DoorDialog::DoorDialog(const Doors& doors, QWidget* parent)
    : DraftDialog(Strings(1885), doors, parent) {  // Doors
    Doors& edited = draft();
    // Area per facade; shall the areas be made equal?
    groupFor(form().group(Strings(1888)), edited.Bv_PortArea, edited.Bv_PortFlag.sameArea, "areaMode", 1886)
        .numbers([&same = edited.Bv_PortFlag.sameArea] { return Strings(same ? 1897 : 1895); },  // Area
                 [&edited](Facade facade) -> float& { return edited.Bv_PortArea(facade); },
                 {.unit = "m²", .min = 0})
        .named("area")
        .help(Strings(1899));
    // U-value; shall the U-values be made equal?
    groupFor(form().group(Strings(1934)), edited.Bv_PortUVal, edited.Bv_PortFlag.sameUValue, "uValueMode",
             1894)
        .numbers([&same = edited.Bv_PortFlag.sameUValue] { return Strings(same ? 1898 : 1893); },  // U-value
                 [&edited](Facade facade) -> float& { return edited.Bv_PortUVal(facade); },
                 {.unit = "W/m²·°C", .min = 0})
        .named("uValue")
        .help(Strings(1900));
    form().alignGroups();
    addHelp(Strings(1901));
    addCalculator();
}
