#include "results/figures/result_view.h"

#include <algorithm>
#include <array>

#include "core/settings/presentation_settings.h"

namespace {

/// The codes of Precentation_Mode_D.
enum FiguresMode { hidden, energyAtBars, powerAtBars, energyAtDuration, powerAtDuration };

FigureKind chosenKind(const ResultSettings& settings) {
    const int mode = settings.Precentation_Mode_D;
    return mode == energyAtBars || mode == energyAtDuration ? FigureKind::Energy : FigureKind::Power;
}

}  // namespace

ResultView viewOf(const ResultSettings& settings) {
    using enum ResultView;
    const auto view = static_cast<ResultView>(settings.Precentation_Mode_G);
    // 0 is the energy chart asked for from outside the window; the window's buttons set no other code.
    return view == PowerBars || view == Duration || view == Supply ? view : EnergyBars;
}

void setView(ResultSettings& settings, ResultView view) {
    settings.Precentation_Mode_G = static_cast<int>(view);
    // The supply's figures are of their own: the kind chosen for the other views waits for them.
    if (view != ResultView::Supply && figuresShown(settings)) setFigureKind(settings, chosenKind(settings));
}

bool figuresShown(const ResultSettings& settings) {
    const int mode = settings.Precentation_Mode_D;
    // The energy chart asked for from outside the window comes without its figures.
    if (settings.Precentation_Mode_G == 0) return false;
    // Beside the duration diagrams only energy or power figures can stand.
    if (viewOf(settings) == ResultView::Duration) return mode >= energyAtBars && mode <= powerAtDuration;
    return mode != hidden;
}

namespace {

bool isView(int code) {
    using enum ResultView;
    return std::ranges::any_of(std::array{EnergyBars, PowerBars, Duration, Supply},
                               [code](ResultView view) { return static_cast<int>(view) == code; });
}

}  // namespace

void setFiguresShown(ResultSettings& settings, bool shown) {
    if (shown && isView(settings.Precentation_Mode_G))
        setFigureKind(settings, figureKindOf(settings));
    else
        settings.Precentation_Mode_D = hidden;
}

void switchFiguresOfTheView(ResultSettings& settings, bool shown) {
    // The figures take the view's own code: energy beside the energy bars and the duration diagrams, power
    // beside the power bars, and the supply's own beside the supply.
    settings.Precentation_Mode_D =
        shown && isView(settings.Precentation_Mode_G) ? settings.Precentation_Mode_G : hidden;
}

FigureKind figureKindOf(const ResultSettings& settings) {
    const ResultView view = viewOf(settings);
    if (!showsBars(view)) return chosenKind(settings);
    return view == ResultView::EnergyBars ? FigureKind::Energy : FigureKind::Power;
}

void setFigureKind(ResultSettings& settings, FigureKind kind) {
    const bool energy = kind == FigureKind::Energy;
    if (viewOf(settings) == ResultView::Duration)
        settings.Precentation_Mode_D = energy ? energyAtDuration : powerAtDuration;
    else
        settings.Precentation_Mode_D = energy ? energyAtBars : powerAtBars;
}

FigureKind netNeedKindOf(const ResultSettings& settings) {
    const int view = settings.Precentation_Mode_G;
    const bool energy =
        view == static_cast<int>(ResultView::EnergyBars) || view == static_cast<int>(ResultView::Duration);
    return energy ? FigureKind::Energy : FigureKind::Power;
}
