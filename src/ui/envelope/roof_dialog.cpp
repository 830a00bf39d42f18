#include "ui/envelope/roof_dialog.h"

#include "core/heaviness.h"
#include "core/texts.h"
#include "project/envelope/building_input.h"
#include "ui/envelope/bridges/thermal_bridge_dialog.h"
#include "ui/envelope/materials/layer_calculator.h"
#include "ui/envelope/windows/solar_protection_dialog.h"

RoofDialog::RoofDialog(const EnvelopeDraft& envelope, Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(1858), envelope, parent),
      workspace_(workspace),
      before_(envelope.building.Bv_Roof) {  // Roof
    QList<Form> column = form().columns({1, 1});
    addConstruction(column[0].group(Strings(15102), 1));  // Roof construction
    addWindows(column[1].group(Strings(15103), 1));       // Roof windows
    addCalculator();
}

void RoofDialog::addConstruction(Form form) {
    form.number(Strings(341), roof().area, {.unit = "m²", .min = 0})
        .named("area")
        .help(Strings(432));  // Roof area
    form.number(Strings(347), roof().uValue, {.unit = "W/m²·°C", .min = 0})
        .named("uValue")
        .help(Strings(433));  // U-value
    // A stored factor between the classes stays until another class is chosen.
    const Bound<int> heaviness{[this] { return HeavinessFromWall(roof().heaviness); },
                               [this](int chosen) { roof().heaviness = standardHeaviness(chosen); }};
    form.radios(
            Strings(343), heaviness,
            {{0, Strings(346)}, {1, Strings(345)}, {2, Strings(344)}})  // Heaviness of the roof construction
        .named("heavyness");
    form.line({layerCalculatorButton(form, workspace_, draft(), [] { return PerSurface<bool>{true}; })});
    addBridgeNote(form, workspace_, draft(), {true});
}

void RoofDialog::addWindows(Form form) {
    Window& windows = roof().windows;
    form.number(Strings(3624), windows.area, {.unit = "m²", .min = 0})
        .named("windowArea")
        .help(Strings(1069));  // Area
    form.number(Strings(2018), windows.glassShare, {.unit = "%", .min = 0})
        .named("glassShare");  // Glass share
    form.number(Strings(349), windows.uValue, {.unit = "W/m²·°C", .min = 0})
        .named("windowU")
        .help(Strings(1071));                                   // U-values
    form.number(Strings(855), windows.solarFactor, {.min = 0})  // Solar factor
        .named("solarFactor")
        .help(Strings(1070) + '\n' + Strings(3992));
    form.number(Strings(3425), roof().windowCurtains, {.unit = "0–1"})
        .named("intshade")
        .help(Strings(2039));                                           // Drawn curtains
    form.check(Strings(2504), roof().windowsShaded).named("skugg_af");  // External shading
    form.button(Strings(3625),
                [this] {  // Change: the solar protection of the roof windows
                    SolarProtection& shading = draft().building.shading;
                    SolarProtectionDialog(shading, EnvelopeSurface::Roof, workspace_, this).editInto(shading);
                })
        .named("SetParasol");
}

bool RoofDialog::confirm() {
    const bool moved =
        differsNoticeably(before_.area, roof().area) || differsNoticeably(before_.uValue, roof().uValue) ||
        differsNoticeably(before_.heaviness, roof().heaviness) || before_.windows != roof().windows;
    if (moved) draft().building.Pl_stdkomp(StandardPart::Roof) = false;
    return true;
}
