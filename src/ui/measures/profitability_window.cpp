/*
 * Turns the steps of an analysis into the figures that the profitability diagrams draw, and shows
 * those diagrams on tabs. profitabilityForm first fills one measure for each step, then sums them,
 * and scales the axes by the sums. The window takes over the finished form and sets up a
 * calculation object beside it. Each tab's drawing reads both members when it is called, not when
 * the tab is made.
 */
#include "ui/measures/profitability_window.h"

#include <QTabWidget>
#include <algorithm>

#include "core/language.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "printing/measures/profitability_diagrams.h"
#include "ui/kit/canvas_view.h"

ProfitabilityForm profitabilityForm(const TotalAnalysClass& package, const AnalysisState& state, float rate) {
    ProfitabilityForm form;
    const float period = package.MedelBrukstid;
    form.PeriodText = numberText(period);
    form.Value_0 = form.PeriodText;
    form.OptionVALUE.KalkylRenta = numberText(rate);
    for (int step = 1; step <= state.AntalÅtgärderValda; ++step) {
        const SlotResults& slot = state.slot(step);
        ProfitabilityMeasure& measure = form.measures.emplace_back();
        measure.MyName = slot.Beskrivning;
        const int chosen = slot.ValdÅtgärd;
        // The step's own description comes first. Without one the package's name for the measure
        // is used, but only where the chosen number lies within 1..size; otherwise the name stays
        // empty.
        if (measure.MyName.isEmpty() && chosen >= 1 && chosen <= static_cast<int>(package.measures.size()))
            measure.MyName = package.Åtgärd(chosen).Namn;
        measure.My_Kost = slot.kostnad;
        measure.MyTBesp = slot.Besparing(static_cast<int>(CarrierIndex::Total));
        measure.My_VBesp = slot.Besparing(static_cast<int>(CarrierIndex::Heat));
        measure.My_EBesp = slot.Besparing(static_cast<int>(CarrierIndex::Electricity));
        measure.MyBruk = slot.Brukstid;
        // Every step is valued over the same period, whatever its own lifetime, so that the
        // present values can be summed below.
        measure.MyNuKost =
            TotalAnalysCalcylClass::NuValueInvest(period, slot.kostnad, slot.Brukstid, rate, 1, 0);
    }
    float longest = 0;
    float investment = 0;
    float presentValue = 0;
    float saving = 0;
    for (const ProfitabilityMeasure& measure : form.measures) {
        longest = std::max(longest, measure.MyBruk);
        investment += measure.My_Kost;
        presentValue += measure.MyNuKost;
        saving += measure.MyTBesp;
    }
    // This needs a second pass, since the longest lifetime is known only after the first. A saving
    // of 1000 over 10 years, where the longest lifetime is 40, counts as 250. Without measures or
    // lifetimes, longest stays 0 and the test avoids dividing by it.
    for (ProfitabilityMeasure& measure : form.measures)
        measure.MyTBespKvot = longest > 0 ? measure.MyTBesp * measure.MyBruk / longest : 0;
    form.Nro = QString::number(form.measures.size());
    form.lifetimeClassCount = package.AntalBrukstider;
    form.colourByLifetime = package.AnvändBrukstidsfärg == 1;
    // The years keep the class number as their index, while the colours start from 0: class 3 goes
    // to BrukTider[3] and DRKF[2].
    for (int c = 1; c <= 10; ++c) {
        const LifetimeClass& lifetime = package.lifetimes(c);
        form.BrukTider[static_cast<std::size_t>(c)] = lifetime.BrukstidsTid;
        form.DRKF[static_cast<std::size_t>(c - 1)] = lifetime.BrukstidsFärg;
    }
    // Axes that hold the whole chain, in round steps.
    const auto roundUp = [](float value) {
        // The step ends as the largest power of ten below the value, but at least 1. For 120000 it
        // is 100000, which gives an axis of 200000.
        float step = 1;
        while (step * 10 < value) step *= 10;
        return std::max(step, std::ceil(value / step) * step);
    };
    // The axis has a fifth to spare beyond the larger of the two sums. The floor of 1 keeps its
    // length above zero when there are no measures or the sums are negative.
    const float X = roundUp(std::max({1.0F, investment, presentValue}) * 1.2F);
    const float Y = roundUp(std::max(1.0F, saving) * 1.2F);
    form.OptionVALUE.MsX0 = numberText(X);
    form.OptionVALUE.MsX1 = numberText(Y);
    form.OptionVALUE.MsP0 = numberText(X / 5);
    form.OptionVALUE.MsP1 = numberText(Y / 5);
    return form;
}

ProfitabilityWindow::ProfitabilityWindow(ProfitabilityForm form, QWidget* parent)
    : Dialog(Strings(32750), parent, Buttons::Close), form_(std::move(form)) {
    // The diagrams have captions of their own in the shipped languages; a language of the user's own gets
    // English.
    const bool shipped = std::ranges::find(shippedLanguages, currentLanguage()) != std::end(shippedLanguages);
    calculation_.Language = shipped ? currentLanguage() : englishLanguage;
    calculation_.ShowTexts = 1;
    calculation_.CFC = 1;
    calculation_.CFB = 1;
    // The lines of at most three lifetime classes, those that the measures have.
    for (std::size_t c = 1; c <= 10; ++c) calculation_.LifetimeClasses[c - 1] = form_.BrukTider[c];
    // The years of all ten classes are copied above, but the count is held to 0..3: a package with
    // five classes gives 3.
    calculation_.LifetimeClassCount = static_cast<std::int16_t>(std::clamp(form_.lifetimeClassCount, 0, 3));
    calculation_.ColourMode = static_cast<std::int16_t>(form_.colourByLifetime ? 1 : 0);
    // The qualified name is needed because the constructor's parameter, already moved from, hides
    // the method form().
    QTabWidget* tabs = Dialog::form().tabs();
    tabs->setUsesScrollButtons(false);  // the window grows until every tab's caption shows whole
    const auto page = [&](int title, Drawing drawing) {
        auto* view = new CanvasView(std::move(drawing), {760, 520});
        Dialog::form().page(tabs, Strings(title)).add(view, 1);
    };
    page(32751, [this](const Canvas& canvas) { DrawAnnuityLines(calculation_, form_, canvas); });
    page(32752, [this](const Canvas& canvas) { DrawAnnuityFactorChart(calculation_, form_, canvas); });
    page(32753, [this](const Canvas& canvas) { DrawInvestSavingDiagram(calculation_, form_, canvas); });
    page(32754, [this](const Canvas& canvas) { DrawPresentValueDiagram(calculation_, form_, canvas); });
    page(32755, [this](const Canvas& canvas) { DrawQuotedSavingDiagram(calculation_, form_, canvas); });
}
