#pragma once

#include "printing/measures/analysis_printouts.h"

// The charts of an analysed measure package: the total diagram of investment against saving with lines of
// constant internal rate, and the bought energy and running cost after each step. They are descriptions of
// the program's one chart, drawn on any canvas: screen, paper, PDF or clipboard.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "printing/canvas/canvas.h"
#include "printing/charts/chart.h"

struct AnalysisState;
struct TotalAnalysClass;

/// The present value of 1 paid at the end of each of `n` years at `p` % a year.
float PresentValueFactor(float p, float n);

/// The internal rate, %, at which the annuity factor over `n` years equals the payback ratio `p` (investment
/// over the yearly saving). -9999 for a period of 0 or less, -1e25 for a period below 0.001, 99999 for a
/// ratio below 0.001. Nothing where the search breaks down in its arithmetic.
std::optional<float> CalcInternalRate(float p, double n);

/// The top of a value axis above `v`, with its major and minor steps.
struct BarAxis {
    float top = 1;
    float major = 0.1f;
    float minor = 0.01f;
};
BarAxis AxisTopAndSteps(float v);

/// The captions of the steps of one package, asked for in the order 0, 1, 2, …: each names the measures
/// implemented up to its step.
class StepCaptions {
public:
    QString caption(const TotalAnalysClass& package, const AnalysisState& state, int s);

private:
    std::array<bool, 356> implemented_{};
    int count_ = 0;
};

/// Entries 0..100 of the rounded values that the rates of the total diagram are taken from
/// (NextNiceScaleValue).
std::vector<float> BuildNiceScaleTable(float scale);

/// A value axis from its start up to its top, with major and minor steps.
struct NiceAxis {
    float top = 1;
    float major = 0.1f;
    float minor = 0.05f;
    float start = 0;
};
NiceAxis NiceAxisSteps(float maximum, float minimum);

/// One line of constant internal rate in the total diagram.
struct RateLine {
    float rate = 0;    ///< %
    int decimals = 0;  ///< of its label
    bool required = false;
    QList<QPointF> points;  ///< from the origin, one point after each step
};

/// What the total diagram shows, in kronor and kronor a year.
struct TotalDiagram {
    NiceAxis investment;
    NiceAxis saving;
    std::vector<RateLine> rates;
    QList<QPointF> path;  ///< the package's accumulated investment and saving, from the origin
    QStringList stepLabels;
    QPointF guide;             ///< investment and saving of the steps with a rate not below 0
    bool stepMarkers = false;  ///< the package as a whole costs and saves something
};
TotalDiagram totalDiagramOf(const TotalAnalysClass& package, const AnalysisState& state);
Chart totalDiagramChart(const TotalDiagram& diagram);
/// The chart with the labels of its rate lines and steps, and the markers of the steps.
Drawing totalDiagram(const TotalAnalysClass& package, const AnalysisState& state, bool withTexts = true);

/// Bars of what the building buys after each step, step 0 being the building before any measure: electricity,
/// heat and cooling stacked, with the rest of the total above them.
/// `withTexts` false: axes, grid and bars alone.
Chart boughtEnergyChart(const TotalAnalysClass& package, const AnalysisState& state, bool withTexts = true);
Chart runningCostChart(const TotalAnalysClass& package, const AnalysisState& state, bool withTexts = true);

/// The three charts of an analysed package, as the result window, its page and the report draw them.
AnalysisCharts analysisChartsOf(const TotalAnalysClass& package, const AnalysisState& state);
