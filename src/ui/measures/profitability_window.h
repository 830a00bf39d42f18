#pragma once

#include "measures/analysis_state.h"
#include "project/measures/measure_package.h"
#include "results/measures/profitability.h"
#include "ui/kit/dialog.h"

/// The measures of the steps that an analysis took, in their order, for the profitability diagrams: the
/// investment, saving and lifetime of each step, its present value over the package's mean lifetime at
/// `rate` %, and its saving quoted by its share of the longest lifetime.
ProfitabilityForm profitabilityForm(const TotalAnalysClass& package, const AnalysisState& state, float rate);

/// The five profitability and annuity diagrams of an analysis, one on each tab.
class ProfitabilityWindow : public Dialog {
public:
    ProfitabilityWindow(ProfitabilityForm form, QWidget* parent);

    const ProfitabilityForm& diagramForm() const { return form_; }
    TotalAnalysCalcylClass& calculation() { return calculation_; }

private:
    ProfitabilityForm form_;
    TotalAnalysCalcylClass calculation_;
};
