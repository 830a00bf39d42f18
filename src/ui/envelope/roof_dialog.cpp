#include "ui/envelope/roof_dialog.h"

#include <QFocusEvent>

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
    addConstruction(column[0]);
    addWindows(column[1]);
    addCalculator();
    setCaptions(Strings(596), Strings(287));  // Ok, Avbryt
}

void RoofDialog::marksChangeWhenLeft(Row row) {
    // Leaving the box is enough: the roof counts as changed at OK, even when the value is the same.
    struct Watcher : QObject {
        explicit Watcher(bool& touched, QObject* parent) : QObject(parent), touched_(touched) {}
        bool eventFilter(QObject*, QEvent* event) override {
            // Another window taking the focus leaves the box as it was.
            if (event->type() == QEvent::FocusOut) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) touched_ = true;
            }
            return false;
        }
        bool& touched_;
    };
    QWidget* box = row.control();
    box->installEventFilter(new Watcher(left_, box));
}

void RoofDialog::addConstruction(Form form) {
    marksChangeWhenLeft(form.number(Strings(341), roof().area, {.unit = "m²"})
                            .named("area")
                            .help(Strings(432)));  // Roof area
    marksChangeWhenLeft(form.number(Strings(347), roof().uValue, {.unit = "W/m²·°C"})
                            .named("uValue")
                            .help(Strings(433)));  // U-value
    // A stored factor between the classes stays until another class is chosen.
    const Bound<int> heaviness{[this] { return HeavinessFromWall(roof().heaviness); },
                               [this](int chosen) { roof().heaviness = standardHeaviness(chosen); }};
    form.radios(
            Strings(343), heaviness,
            {{0, Strings(346)}, {1, Strings(345)}, {2, Strings(344)}})  // Heaviness of the roof construction
        .named("heavyness");
    form.line({layerCalculatorButton(form, workspace_, draft(), [] { return PerSurface<bool>{true}; })});
    // Whether the bridges are included or not, the note says that any bridges come on top.
    form.note(Strings(3626));
    // The bridge editor stands beside this dialog, which stays in use; its OK brings back only the bridges.
    addBridgeButton(*this, form, workspace_, draft(), {true});
}

void RoofDialog::addWindows(Form form) {
    Window& windows = roof().windows;
    marksChangeWhenLeft(form.number(Strings(3624), windows.area, {.unit = "m²"})
                            .named("windowArea")
                            .help(Strings(1069)));  // Area
    marksChangeWhenLeft(
        form.number(Strings(2018), windows.glassShare, {}).named("glassShare"));  // Glass share [%]
    marksChangeWhenLeft(form.number(Strings(349), windows.uValue, {.unit = "W/m²·°C"})
                            .named("windowU")
                            .help(Strings(1071)));                          // U-values
    marksChangeWhenLeft(form.number(Strings(855), windows.solarFactor, {})  // Solar factor
                            .named("solarFactor")
                            .help(Strings(1070) + '\n' + Strings(3992)));
    form.number(Strings(3425), roof().windowCurtains, {.unit = "0–1"}).named("intshade");  // Drawn curtains
    form.check(Strings(2504), roof().windowsShaded).named("skugg_af");                     // External shading
    form.button(Strings(3625),
                [this] {  // Change: the solar protection of the roof windows
                    SolarProtection& shading = draft().building.shading;
                    SolarProtectionDialog(shading, EnvelopeSurface::Roof, workspace_, this).editInto(shading);
                })
        .named("SetParasol");
}

bool RoofDialog::confirm() {
    const bool moved = left_ || differsNoticeably(before_.area, roof().area) ||
                       differsNoticeably(before_.uValue, roof().uValue) ||
                       differsNoticeably(before_.heaviness, roof().heaviness);
    if (moved) draft().building.Pl_stdkomp(StandardPart::Roof) = false;
    return true;
}
