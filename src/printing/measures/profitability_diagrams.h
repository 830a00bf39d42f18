#pragma once

// The profitability and annuity diagrams of the total-analysis calculation, drawn on a canvas so that screen,
// printer, PDF and clipboard agree.

#include "printing/canvas/canvas.h"
#include "printing/measures/cost_analysis.h"
#include "results/measures/profitability.h"

/// Straight lines through the origin whose slopes are the annuity factors of nine rates over the form's
/// period.
void DrawAnnuityLines(TotalAnalysCalcylClass& calculation, const ProfitabilityForm& form,
                      const Canvas& canvas);
/// Rate against years for constant annuity factors, with the form's own factor; writes its rate into `Ct_1`.
void DrawAnnuityFactorChart(TotalAnalysCalcylClass& calculation, ProfitabilityForm& form,
                            const Canvas& canvas);
/// Yearly saving against investment, the measures as a chain from the origin, under a fan of rate lines.
void DrawInvestSavingDiagram(TotalAnalysCalcylClass& calculation, const ProfitabilityForm& form,
                             const Canvas& canvas);
/// The same against the present value of the investment over the calculation period.
void DrawPresentValueDiagram(TotalAnalysCalcylClass& calculation, const ProfitabilityForm& form,
                             const Canvas& canvas);
/// The same for savings quoted by lifetime, over the longest lifetime, which it writes into `PeriodText`.
void DrawQuotedSavingDiagram(TotalAnalysCalcylClass& calculation, ProfitabilityForm& form,
                             const Canvas& canvas);
