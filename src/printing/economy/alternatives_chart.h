#pragma once

#include "printing/charts/chart.h"
#include "results/economy/alternatives_comparison.h"

/// The alternatives as stacked bars of the costs that the model's chart choice names, the investment on top.
/// `investmentLabel` names that piece.
Chart alternativesChart(const MultiCalkyl& model, const AlternativeResults& results,
                        const QString& investmentLabel);

/// Where a chart colour is stored as red + 256 × green + 65536 × blue.
QColor Colorit(std::int32_t colour);
