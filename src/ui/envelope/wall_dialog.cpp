#include "ui/envelope/wall_dialog.h"

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/error.h"
#include "project/envelope/building_input.h"
#include "project/envelope/facade/facade_input.h"
#include "ui/envelope/bridges/thermal_bridge_dialog.h"
#include "ui/envelope/facade_group.h"
#include "ui/envelope/materials/layer_calculator.h"
#include "ui/kit/workspace.h"

WallDialog::WallDialog(const EnvelopeDraft& envelope, Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(1927), envelope, parent),  // Facades
      before_(envelope.building.walls.Bv_Wall),
      asks_(workspace.settings().CheckChange) {
    WallInputModes& modes = walls().Bl_Wall;
    // Wall area including windows; area per facade, or area: both name their unit
    addValues(form().group(Strings(1961)), "area", {1962, 363}, modes.area, &Wall::area, {},
              {1932, 1931, 1933}, {1970, 1942})
        .help(Strings(1975));

    Form heaviness = form().group(Strings(1945));  // Heaviness
    if (walls().Pl_NoSimp)  // Heaviness factor, or factors; the same for all, for opposite, different factors
        addValues(heaviness, "heaviness", {1952, 1956}, modes.heaviness, &Wall::heaviness, {},
                  {1951, 1949, 1950})
            .help(Strings(1976));
    else
        addHeavinessClasses(heaviness);

    // U-values, whose unit is in their label; their first choice reads "… fasaderna"
    Form uValues = form().group(Strings(1934));
    addValues(uValues, "uValue", {1935, 1935}, modes.uValue, &Wall::uValue, {}, {32090, 1931, 1933})
        .help(Strings(1977));
    QPushButton* calculator = layerCalculatorButton(
        uValues, workspace, draft(), [this] { return facadesInFocus(); }, UValueTaker::WallDialog);
    calculator->setFocusPolicy(Qt::TabFocus);  // A click leaves the cursor in its U-value.
    uValues.line({calculator});
    // The bridge editor stands beside this dialog; its OK brings back only the bridges.
    addBridgeButton(*this, uValues, workspace, draft(), {false, true, true, true, true, false});
    form().alignGroups();
}

Row WallDialog::addValues(Form form, const QString& name, std::array<int, 2> labels, FacadeInputMode& mode,
                          float Wall::*quantity, const NumberOptions& options, std::array<int, 3> choices,
                          std::array<int, 2> pairs) {
    const auto value = [this, quantity](Facade facade) -> float& {
        return walls().Bv_Wall(facade).*quantity;
    };
    mode = modeThatFits(mode, value);
    // All facades get the south one's value; north gets south's and west east's.
    FacadeGroup group(
        form, mode,
        {name + "Mode", asks_ ? Strings(1972) : "", asks_ ? Strings(1974) : "", true, choices, pairs});
    // One label while values are shared, another while each facade has its own
    const LiveText label = [&mode, labels] { return Strings(labels[mode == FacadeInputMode::PerFacade]); };
    return group.numbers(label, value, options).named(name);
}

void WallDialog::addHeavinessClasses(Form form) {
    const auto choose = [this](int heavinessClass) {
        walls().Pv_SimpVal = static_cast<std::int16_t>(std::clamp(heavinessClass, 0, 2));
        for (Wall& wall : walls().Bv_Wall) wall.heaviness = standardHeaviness(walls().Pv_SimpVal);
    };
    choose(walls().Pv_SimpVal);
    form.radios({}, {[this] { return walls().Pv_SimpVal; }, choose},  // Light, medium, heavy
                {{0, Strings(1948)}, {1, Strings(1947)}, {2, Strings(1946)}})
        .named("heavyness")
        .help(Strings(1976));
}

PerSurface<bool> WallDialog::facadesInFocus() {
    const FacadeInputMode mode = walls().Bl_Wall.uValue;
    PerSurface<bool> ticked;
    for (Facade facade : facades) {
        const QString field = "uValue" + QString::number(static_cast<int>(leadingFacade(mode, facade)));
        ticked(surfaceOf(facade)) =
            mode == FacadeInputMode::SameForAll || (focusWidget() && focusWidget()->objectName() == field);
    }
    return ticked;
}

bool WallDialog::confirm() {
    Building& building = draft().building;
    const PerFacade<Wall>& wall = walls().Bv_Wall;
    Prompts refusal(this, Strings(1980));  // Input error
    if (anyFacade([&](Facade f) { return wall(f).area < 0; })) {
        refusal.stop(Strings(1978) + '\n' + Strings(1979));  // Negative area
        return false;
    }
    if (anyFacade([&](Facade f) { return wall(f).heaviness < 0; })) {
        refusal.stop(Strings(1981) + '\n' + Strings(1982));  // Negative factor
        return false;
    }
    // A wall is smaller than its windows. Is that right?
    if (anyFacade([&](Facade f) { return wall(f).area < building.windows.Bv_Window(f).area; }) &&
        prompts().askToGoOn(Strings(1983) + '\n' + Strings(192)) != Prompts::Check::Yes)
        return false;
    // U-values are taken as typed.

    // The heaviness classes count as a change as soon as they are shown, since showing them picks one.
    bool changed = !walls().Pl_NoSimp;
    for (float Wall::*quantity : {&Wall::area, &Wall::heaviness, &Wall::uValue})
        changed = changed || anyFacade([&](Facade f) {
                      return differsNoticeably(before_(f).*quantity, wall(f).*quantity);
                  });
    if (changed) building.Pl_stdkomp(StandardPart::Facades) = false;
    return true;
}
