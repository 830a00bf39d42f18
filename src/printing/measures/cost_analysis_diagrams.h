#pragma once

// Profitability diagrams of a package of measures: investment against yearly saving with rate curves, and
// the bought energy before and after.

#include "printing/measures/cost_analysis.h"

void DrawRateCurvesAccA(const Canvas& canvas, CostAnalysis& analysis);
void DrawRateCurvesAccN(const Canvas& canvas, CostAnalysis& analysis);
void DrawRateCurveDiagram(const Canvas& canvas, CostAnalysis& analysis);
void DrawBeforeAfterBars(const Canvas& canvas, const CostAnalysis& analysis);

/// Puts the picture of a diagram on the clipboard.
void CopyDrawingToClipboard(const Drawing& drawing, QSize size);
