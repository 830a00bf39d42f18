#include "ui/envelope/windows/window_dialog.h"

#include <QToolButton>

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/error.h"
#include "project/envelope/building_input.h"
#include "project/envelope/facade/facade_input.h"
#include "project/envelope/standard_shades.h"
#include "project/library/libraries.h"
#include "ui/envelope/facade_group.h"
#include "ui/envelope/windows/solar_protection_dialog.h"
#include "ui/envelope/windows/window_figures_dialog.h"
#include "ui/envelope/windows/window_type_dialog.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

/// The external shading's help button is the one that carries its subject: "Yttre avskuggning ?".
QToolButton* shadingHelp() {
    QToolButton* button = helpButton(Strings(1072) + '\n' + Strings(2038));
    button->setText(Strings(2012));
    return button;
}

/// Makes the facades that follow another have its values.
void applyInputModes(Windows& windows) {
    const auto spread = [&](FacadeInputMode& mode, float Window::*quantity) {
        mode = knownMode(mode);
        spreadOverFacades(mode, [&](Facade facade) -> float& { return windows.Bv_Window(facade).*quantity; });
    };
    WindowInputModes& modes = windows.Bl_Window;
    // Glass shares and shading only go along with a mode, so where they differ it is the mode that gives way.
    modes.area =
        modeThatFits(modes.area, [&](Facade facade) { return windows.Bv_Window(facade).glassShare; });
    modes.solarFactor = modeThatFits(modes.solarFactor, windows.Bl_Avskuggning);
    spread(modes.area, &Window::area);
    spread(modes.solarFactor, &Window::solarFactor);
    spread(modes.uValue, &Window::uValue);
}

bool differs(const Windows& before, const Windows& after) {
    for (float Window::*quantity :
         {&Window::area, &Window::solarFactor, &Window::uValue, &Window::glassShare})
        for (Facade facade : facades)
            if (differsNoticeably(before.Bv_Window(facade).*quantity, after.Bv_Window(facade).*quantity))
                return true;
    return before.Bl_Avskuggning != after.Bl_Avskuggning || before.Bl_Window != after.Bl_Window;
}

/// The kinds of glass that the climate has radiation for; each has a decimal digit in `sets`.
Options reflectionOptions(int sets) {
    Options options;
    if (sets % 10) options << Option(GlassReflection::None, Strings(7530));  // No reflection
    if (sets / 10 % 10)
        options << Option(GlassReflection::OrdinaryGlass, Strings(7532));  // As ordinary glass
    if (sets / 100 % 10)
        options << Option(GlassReflection::SolarProtectionGlass, Strings(7533));  // As solar-control glass
    return options;
}

}  // namespace

WindowDialog::WindowDialog(const Building& building, Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(2008), building, parent),
      workspace_(workspace),
      before_(building.windows) {  // Windows
    applyInputModes(windows());
    addValues(form());
    form().alignGroups();
    QList<Form> column = form().columns({1, 0});
    addShading(column[0]);
    addReflection(column[1]);

    // The window types are offered here as well: this dialog is modal, so the building window's own way to
    // them is closed while it is open.
    const QList<WindowType>& types = workspace.libraries().WindowTypeList;
    QPushButton* library = addButton(Strings(15202), [this, &types] {  // Window types
        WindowTypeDialog(windows(), types, this).editInto(windows());
    });
    library->setObjectName("windowTypes");
    addButton(Strings(2030), [this] { WindowFiguresDialog(draft(), this).exec(); })  // Show key figures
        ->setObjectName("VisaSnabbRes");
}

std::function<float&(Facade)> WindowDialog::valueOf(float Window::*quantity) {
    return [this, quantity](Facade facade) -> float& { return windows().Bv_Window(facade).*quantity; };
}

FacadeGroup WindowDialog::groupFor(Form form, FacadeInputMode& mode, const QString& name) {
    if (!workspace_.settings().CheckChange) return {form, mode, {name}};
    // All facades get the south one's values; north gets south's and west east's.
    return {form, mode, {name, Strings(2036), Strings(2037)}};
}

void WindowDialog::addValues(Form form) {
    WindowInputModes& modes = windows().Bl_Window;
    // Each row is captioned as the mode's frame is: one value for all, for opposite facades, for each facade.
    const auto byMode = [](const FacadeInputMode& mode, std::array<int, 3> texts) -> LiveText {
        return [&mode, texts] {
            return Strings(texts[mode == FacadeInputMode::SameForAll     ? 0
                                 : mode == FacadeInputMode::SameOpposite ? 1
                                                                         : 2]);
        };
    };
    FacadeGroup areas =
        groupFor(form.group(Strings(15207)), modes.area, "areaMode");  // Window area including frames
    // Total window area per facade, window area per facade, total window area, each with its unit
    areas.numbers(byMode(modes.area, {2019, 2028, 2024}), valueOf(&Window::area), {})
        .named("area")
        .help(Strings(1069));
    areas
        .numbers(byMode(modes.area, {2018, 2025, 2018}), valueOf(&Window::glassShare),
                 {.min = 0, .max = 100})  // Glass share, a part of the window; its caption names the unit
        .named("glassShare");

    FacadeGroup sun =
        groupFor(form.group(Strings(2016)), modes.solarFactor, "solarFactorMode");  // Solar factors
    sun.numbers(byMode(modes.solarFactor, {855, 2016, 2016}), valueOf(&Window::solarFactor), {})
        .named("solarFactor")
        .help(Strings(1070));  // Solar factor, solar factors
    sun.checks(Strings(2504),
               [this](Facade facade) -> StoredFlag& {
                   return windows().Bl_Avskuggning(facade);
               })  // External shading
        .named("skugg")
        .append(shadingHelp());

    // U-values, with no unit beside them: only the opposite facades' caption names it
    groupFor(form.group(Strings(1934)), modes.uValue, "uValueMode")
        .numbers(byMode(modes.uValue, {1934, 2014, 1934}), valueOf(&Window::uValue), {})
        .named("uValue")
        .help(Strings(1071));
}

void WindowDialog::addShading(Form form) {
    form.number(Strings(24801), windows().Lv_InternalShade, {})
        .named("intshade")
        .help(Strings(2039));  // Drawn internal curtains, in Swedish in every language
    form.button(
            Strings(2015),
            [this] {  // Detailed parameters of the solar protection
                SolarProtection& shading = draft().shading;
                SolarProtectionDialog(shading, EnvelopeSurface::South, workspace_, this).editInto(shading);
            })
        .named("skf")
        .help(Strings(2040) + "\n\n" + Strings(2041) + Strings(2042) + '\n' + Strings(2043) + '\n' +
              Strings(2044) + '\n' + Strings(2045) + '\n' + Strings(2046) + "\n\n" + Strings(2047) + '\n')
        .visibleIf([this] { return anyFacade(windows().Bl_Avskuggning); });  // only for shaded facades
    // The factor in both texts is that of addBehaviourShading, written in Swedish in every language.
    form.button(Strings(15204),
                [this] {  // Add BEN 0,71 behaviour-controlled shading
                    // Add a behaviour-led external solar protection of g-factor 0,71? Ok, Avbryt
                    if (prompts().choose(Strings(15205), {Strings(23226), Strings(23227)}) == 0)
                        addBehaviourShading(windows(), draft().shading);
                })
        .named("BenAd");
}

void WindowDialog::addReflection(Form form) {
    const Options options = reflectionOptions(workspace_.climate().Kl_ReflectionSets);
    if (options.size() < 2)
        form.widget()->hide();
    else
        form.group(Strings(7531), 1)
            .radios({}, windows().Kl_ReflectionKind, options)
            .named("RefFak");  // Reflection
}

bool WindowDialog::valuesAreAcceptable() {
    const auto any = [this](float Window::*quantity, auto test) {
        return std::ranges::any_of(windows().Bv_Window, test, quantity);
    };
    const auto refusedNegative = [&](float Window::*quantity, int text) {
        if (!any(quantity, [](float value) { return value < 0; })) return false;
        Prompts(this, Strings(1980)).stop(Strings(text) + '\n' + Strings(text + 1));  // Input error
        return true;
    };
    const auto isMeant = [&](float Window::*quantity, auto unusual, int question) {
        // Asked on the red-framed box.
        return !any(quantity, unusual) || prompts().askToGoOn(Strings(question)) == Prompts::Check::Yes;
    };
    // Each kind in turn: a value that cannot be is refused, after the question about one that is unusual.
    if (refusedNegative(&Window::area, 1978)) return false;
    if (!isMeant(
            &Window::solarFactor, [](float factor) { return factor > 1; }, 2048))
        return false;
    if (refusedNegative(&Window::solarFactor, 1981)) return false;
    if (!isMeant(
            &Window::uValue, [](float uValue) { return uValue > 5; }, 2049))
        return false;
    if (refusedNegative(&Window::uValue, 2050)) return false;
    // The glass share's question has a title of its own.
    const bool glassTooSmall = any(&Window::glassShare, [](float share) { return share < 10; });
    // Question, in Swedish in every language
    return !glassTooSmall || Prompts(this, Strings(24800)).withoutIcon().askYesNo(Strings(15206));
}

bool WindowDialog::confirm() {
    if (!valuesAreAcceptable()) return false;
    // The windows stop counting as the standard ones when a value has changed; a box merely entered and left
    // changes nothing.
    if (differs(before_, windows())) draft().Pl_stdkomp(StandardPart::Windows) = false;
    return true;
}
