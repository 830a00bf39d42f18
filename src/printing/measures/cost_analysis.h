#pragma once

// What the profitability diagrams of a package of measures are drawn from: the measures, their rates, the
// rate curves and the bought energy before and after. Money is in kronor unless a scale factor says
// otherwise; the diagram axes are in the units that the factors `CFC` (investment) and `CFB` (saving) give.

#include <QColor>
#include <QString>
#include <array>
#include <vector>

#include "printing/canvas/canvas.h"

/// One measure of the package, in the order in which the package takes them.
struct CostAnalysisMeasure {
    QString MyName;
    float My_Kost = 0;        ///< investment, kr
    float MyTBesp = 0;        ///< yearly saving, kr
    float MyBruk = 0;         ///< lifetime, years
    float MyProcAccA = 0;     ///< rate of the measures up to this one by yearly capital costs, %
    float MyProcAccN = 0;     ///< rate of the measures up to this one by present values, %
    float MyProc = 0;         ///< rate of the measure alone, %
    float My_EBespkWhM2 = 0;  ///< electricity saved, kWh/m² a year
    float My_VBespkWhM2 = 0;  ///< heat saved, kWh/m² a year
};

/// How the diagrams are drawn.
struct CostAnalysisOptions {
    float MsX0 = 10000, MsX1 = 1000;  ///< extent of the investment and the saving axis, axis units
    float MsP0 = 2000, MsP1 = 200;    ///< their grid steps
    double Fontsize = 11;             ///< points
    int CFC = 0;                      ///< unit of the investment title: 0 kr, 1 thousands, 2 millions
    int CFB = 0;                      ///< unit of the saving title, the same way
    /// Rate levels by yearly capital costs: 2 no correction, 1 also the curves without it, 0 no 0 % curve.
    int OkorrPlym = 2;
    int Advanced = 0;  ///< 1: the lifetime note of the present-value diagram
    QColor LineColor = Qt::blue;
    float XposAtCurve = 0;  ///< label offset, % of the investment axis (present values) or axis units
    float YposAtCurve = 0;  ///< label offset, saving axis units
    bool ShowNrInGraph = true, ShowNameInGraph = true, ShowPercentInGraph = false;
    bool ShowListInGraph = false;
    float XPos = 0, YPos = 0;  ///< first line of the measure list, axis units
    bool ShowPercentage = false;
};

/// The words of the diagrams, in the user's language.
struct CostAnalysisTexts {
    QString Investering, Money, Besparing, Year, LifeTime1, DiffLifeTime, Krav, Före, Efter, Värme, El;
};
/// The words from the text table.
CostAnalysisTexts costAnalysisTexts();

/// Everything a profitability diagram is drawn from.
struct CostAnalysis {
    std::vector<CostAnalysisMeasure> measures;
    CostAnalysisOptions options;
    CostAnalysisTexts texts = costAnalysisTexts();
    QString TitleBox;                    ///< the diagram title
    QString RequiredRateBox = "6";       ///< required rate, %, as typed
    bool RequiredRateSwitch = true;      ///< the required rate gets a curve of its own
    bool CurveLabelSwitch = true;        ///< labels beside the segments of the measure curve
    QString ElBeforeBox, HeatBeforeBox;  ///< bought electricity and heat before the measures, kWh/m² a year

    float CFC = 1, CFB = 1;  ///< kronor to investment and to saving axis units
    bool ShowTexts = true;
    bool ColourByLifetime = false;
    std::array<float, 10> LifetimeClasses{};  ///< years of each lifetime class
    int LifetimeClassCount = 0;
    std::array<QColor, 10> DRKF{};  ///< colour of each lifetime class
    /// Rate levels, %: 1 to 9 (and 10 with a required-rate curve of its own) are read, 0 and the required
    /// rate's entry are written by the diagrams. The levels are those of the package's total diagram, the
    /// rounded values 1 to 90 % that it draws its rate lines at.
    std::array<float, 12> NiceValueTable{0, 1, 2, 5, 10, 15, 20, 30, 50, 70, 90, 0};
    std::array<float, 513> MeasureRatio{};  ///< investment over yearly saving, written by the diagrams
};

struct AnalysisState;
struct ClimateClass;
struct PrimEnergyData;
struct Project;
/// The steps that an analysis took, as a package in the order of the steps. `floorArea` m² turns the
/// energies per m².
CostAnalysis costAnalysisOf(const AnalysisState& state, float floorArea);
/// Analyses the building's own measure package, or the built-in one for offices where it has none.
CostAnalysis analysedPackage(const Project& building, const ClimateClass& climate,
                             const PrimEnergyData& catalogue);

// Rates and payback times

/// Internal rate of the measures 0 to `nr` together, each saving over its own lifetime, %; 99999 where
/// the package saves or costs nothing.
float KalcylRäntaAccN(const std::vector<CostAnalysisMeasure>& measures, int nr);
/// Rate, %, at which the capital recovery factor over `n` years equals `p`; 0 where none lies in 0-40 %.
float Calc(double p, double n);
/// Years at which the capital recovery factor at practically no interest equals `p`; 0 beyond 0-40 years.
float Pcalc(double p);

// The curves, in kronor

/// A rate-level curve of a diagram.
struct RateCurve {
    float rate = 0;  ///< %
    QString label;
    bool required = false;        ///< the required rate's own curve
    bool shown = true;            ///< false: computed but not drawn
    std::vector<QPointF> points;  ///< investment, kr; saving, kr a year; from the origin
    std::vector<QPointF> plain;   ///< the same without the corrections, where drawn
};

/// Curves by yearly capital costs, corrected by the measures' accumulated rates.
std::vector<RateCurve> rateCurvesAccA(CostAnalysis& analysis);
/// Curves by present values of the savings.
std::vector<RateCurve> rateCurvesAccN(CostAnalysis& analysis);
/// Total investment and saving, kr, of the measures whose accumulated rate reaches the required one.
QPointF requiredRateCross(const CostAnalysis& analysis);
/// Equal-rate curves and, last when switched on, the required rate's; `problems` counts the segments that
/// still leave the frame after the clamps.
std::vector<RateCurve> equalRateCurves(const CostAnalysis& analysis, int* problems = nullptr);
/// The rate levels of the equal-rate diagram for a font size, %.
std::vector<int> equalRateLevels(double fontSize);

/// The bars of the energy before and after the measures, kWh/m² a year.
struct EnergyBars {
    float heatBefore = 0, elBefore = 0, heatAfter = 0, elAfter = 0;
    float top = 0;  ///< axis maximum
};
EnergyBars energyBars(const CostAnalysis& analysis);
