/*
 * Turns the steps of an analysed measure package into the numbers behind its profitability
 * diagrams: accumulated rates, curves of constant rate, axis extents and energy bars.
 * `analysedPackage` runs the analysis and hands its state to `costAnalysisOf`, which fills one
 * `CostAnalysis`; the curve and bar functions then work from that object alone. Measures count
 * from 0 there, while the slots of the state count from 1, slot 0 being the building before any
 * measure. Money stays in kronor and the frame in axis units, so the curve functions convert with
 * `CFC` and `CFB`. `rateCurvesAccA` and `rateCurvesAccN` also write into the analysis they are
 * given.
 */
#include "printing/measures/cost_analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "measures/measures_analysis.h"
#include "measures/packages/interest.h"
#include "project/measures/builtin_packages.h"
#include "results/economy/present_value.h"
#include "results/measures/comparison_diagram_numbers.h"

namespace {

/// Present value of 1 a year over `n` years at `r` %: n itself at no rate, 0 over no time.
double PVF(double r, double n) {
    if (std::abs(n) <= 0.00001) return 0;
    // Close to no rate each year's payment counts in full, so the factor is the number of years,
    // e.g. 10 for 10 years.
    if (std::abs(r) <= 0.0001) return n;
    return annuityPresentValueFactor(1 + r / 100, n);
}

/// Yearly capital cost of a measure's investment at `r` %. A measure without a lifetime bears its whole
/// investment in its one year, rather than a cost without end.
double capitalCost(const CostAnalysisMeasure& m, double r) {
    // At 0 % an investment of 10000 kr over 10 years has the factor 10 and costs 1000 kr a year;
    // with a lifetime of 0 the factor is 0 and the result is the full 10000 kr.
    const double factor = PVF(r, m.MyBruk);
    return factor > 0 ? m.My_Kost / factor : m.My_Kost;
}

void writeRatios(CostAnalysis& analysis) {
    // The bound 513 is the size of `MeasureRatio`; measures beyond it get no ratio.
    for (int i = 0; i < static_cast<int>(analysis.measures.size()) && i < 513; ++i) {
        const auto& m = analysis.measures[i];
        // A payback ratio in years: 10000 kr saving 2000 kr a year gives 5. A saving of 0.001 kr
        // or less, negative ones included, gives 0 instead of a huge or negative ratio.
        analysis.MeasureRatio[i] = m.MyTBesp > 0.001F ? m.My_Kost / m.MyTBesp : 0;
    }
}

float requiredRateOf(const CostAnalysis& analysis) {
    // The rate is kept as typed text and parsed again at each call, so a change of the text takes
    // effect without any further update.
    return static_cast<float>(TextToValue(analysis.RequiredRateBox));
}

/// The recovery searches: moves `x` by halved steps, the first half of `step`, until `miss`, which rises with
/// x, is within `tolerance` of 0, a miss of the tolerance itself included; 0 where 500 moves do not bring it
/// there.
double halving(double x, double step, double tolerance, const std::function<double(double)>& miss) {
    // The search ends below its tolerance: the next double above takes in a miss of exactly the tolerance.
    const double bound = std::nextafter(tolerance, std::numeric_limits<double>::infinity());
    // With start 20 and step 20 the moves are 10, 5, 2.5 and so on, which confines the search to
    // between 0 and 40.
    const HalvingResult found = halvingSearch(
        miss, 0, {.start = x, .step = step, .tolerance = bound, .mostMoves = 500, .halveFirst = true});
    // An unsettled search gives 0, so a caller cannot tell it from a true result of 0.
    return found.settled ? found.x : 0;
}

/// Capital recovery factor at `r` % over `n` years.
double recovery(double r, double n) { return 1 / annuityPresentValueFactor(1 + r / 100, n); }

}  // namespace

CostAnalysisTexts costAnalysisTexts() {
    // Designated initialisers have to follow the order in which the struct declares its fields. A
    // new `CostAnalysis` calls this function for its default texts, so the words are those in
    // force when the object is made.
    return {.Investering = Strings(721),     // Investment
            .Money = Strings(31868),         // kr
            .Besparing = Strings(31867),     // Yearly saving
            .Year = Strings(31770),          // year, as in kr/year
            .LifeTime1 = Strings(31869),     // Common service life:
            .DiffLifeTime = Strings(31870),  // different service lives
            .Krav = Strings(19204),          // Requirement
            .Före = Strings(14177),          // Before
            .Efter = Strings(14179),         // After
            .Värme = Strings(7016),          // Heat
            .El = Strings(7017)};            // Electricity
}

CostAnalysis costAnalysisOf(const AnalysisState& state, float floorArea) {
    CostAnalysis analysis;
    StepFigures steps;
    // Entry 0 is a placeholder for the building before any measure, so that index s in these lists
    // matches slot s of the state.
    steps.Besparing = {0}, steps.kostnad = {0}, steps.Brukstid = {0};
    // Without a usable floor area the divisor is 1: no division by zero, and the energies then
    // stand as totals rather than per m².
    const float area = floorArea > 0 ? floorArea : 1;
    for (int s = 1; s <= state.AntalÅtgärderValda; ++s) {
        const SlotResults& slot = state.slot(s);
        CostAnalysisMeasure m;
        m.MyName = slot.Beskrivning;
        m.My_Kost = slot.kostnad;
        m.MyTBesp = slot.Besparing(static_cast<int>(CarrierIndex::Total));
        m.MyBruk = slot.Brukstid;
        m.MyProc = slot.IntRänta;
        m.My_EBespkWhM2 = slot.EnergiBesparing(static_cast<int>(CarrierIndex::Electricity)) / area;
        m.My_VBespkWhM2 = slot.EnergiBesparing(static_cast<int>(CarrierIndex::Heat)) / area;
        steps.Besparing.push_back(m.MyTBesp), steps.kostnad.push_back(m.My_Kost),
            steps.Brukstid.push_back(m.MyBruk);
        // The lists must already hold step s, and the count must say so, before the accumulated
        // rate of steps 1 to s is asked for.
        steps.AntalÅtgärderValda = s;
        m.MyProcAccA = KalcylRäntaAccA(steps, s);
        analysis.measures.push_back(m);
    }
    // `KalcylRäntaAccN` takes an index from 0 and reads cost, saving and lifetime of the measures
    // up to it, so these must be filled in first.
    for (int i = 0; i < static_cast<int>(analysis.measures.size()); ++i)
        analysis.measures[i].MyProcAccN = KalcylRäntaAccN(analysis.measures, i);
    const SlotResults& before = state.slot(0);
    // The figures are stored as text with the user's decimal sign, because `energyBars` reads them
    // back through `TextToValue`. `QString::number` keeps six significant digits, so the bars
    // start from slightly rounded values.
    analysis.ElBeforeBox =
        QString::number(before.EnergiResult(static_cast<int>(CarrierIndex::Electricity)) / area)
            .replace('.', decimalSign());
    analysis.HeatBeforeBox = QString::number(before.EnergiResult(static_cast<int>(CarrierIndex::Heat)) / area)
                                 .replace('.', decimalSign());
    // The frame scales itself to the whole package: each axis runs to the next multiple of its decade.
    double investment = 0, saving = 0;
    // The sums are in kronor; the factors on the next line turn them into axis units, which are
    // kronor as well while both factors have their default of 1.
    for (const auto& m : analysis.measures) investment += m.My_Kost, saving += m.MyTBesp;
    const AxisExtent x = axisExtent(analysis.CFC * investment), y = axisExtent(analysis.CFB * saving);
    analysis.options.MsX0 = x.extent, analysis.options.MsP0 = x.step;
    analysis.options.MsX1 = y.extent, analysis.options.MsP1 = y.step;
    analysis.TitleBox = Strings(31871);  // Profitability of the measure package
    return analysis;
}

CostAnalysis analysedPackage(const Project& building, const ClimateClass& climate,
                             const PrimEnergyData& catalogue) {
    // Works on a copy, so neither filling in the built-in package nor the analysis touches the
    // building's own package.
    TotalAnalysClass package = building.measurePackage;
    if (package.AntalÅtgärder() == 0) Set_Kontor_Ombyggnad(package, building.building);
    AnalysisState state;
    AnalysisEnvironment environment{.climate = &climate};
    environment.sources.catalogue = &catalogue;
    environment.UseAllMeasure = 1;
    // `AutoAnalys` has to run before `costAnalysisOf`, which reads the steps from `state`. The
    // environment holds pointers to `climate` and `catalogue`, so both must outlive this call.
    MeasuresAnalysis(package, state, environment).AutoAnalys(building);
    CostAnalysis analysis = costAnalysisOf(state, building.building.Bv_Totalyta);
    for (int s = 1; s <= static_cast<int>(analysis.measures.size()); ++s) {
        const int m = state.slot(s).ValdÅtgärd;
        // Slot s belongs to `measures[s - 1]`, whereas `ValdÅtgärd` is the measure's number in the
        // package, counted from 1. The range is tested before the package is asked for that
        // measure, and a name already given by the slot is kept.
        if (m >= 1 && m <= package.AntalÅtgärder() && analysis.measures[s - 1].MyName.isEmpty())
            analysis.measures[s - 1].MyName = package.Åtgärd(m).Namn;
    }
    // The package's lifetime classes colour the measures, as in its other charts.
    analysis.ColourByLifetime = package.AnvändBrukstidsfärg == 1;
    // Stops at the first class without years, so classes after a gap are ignored; 10 is the size
    // of both class arrays.
    for (int c = 1; c <= 10 && package.lifetimes(c).BrukstidsTid > 0; ++c) {
        analysis.LifetimeClasses[c - 1] = package.lifetimes(c).BrukstidsTid;
        analysis.DRKF[c - 1] = colourFromNumber(package.lifetimes(c).BrukstidsFärg);
        analysis.LifetimeClassCount = c;
    }
    // With no class there is no colour to choose from, so colouring by lifetime is turned off even
    // if the package asks for it.
    if (analysis.LifetimeClassCount == 0) analysis.ColourByLifetime = false;
    return analysis;
}

float KalcylRäntaAccN(const std::vector<CostAnalysisMeasure>& measures, int nr) {
    StepFigures steps;
    // Index 0 is again the state before any measure, so measure i lands at i + 1. The lifetimes go
    // into `measureYears`, unlike in `costAnalysisOf`, which fills `Brukstid` for the other
    // accumulated rate.
    steps.Besparing = {0};
    steps.kostnad = {0};
    steps.measureYears = {0};
    double SB = 0, SK = 0;
    for (int i = 0; i <= nr && i < static_cast<int>(measures.size()); ++i) {
        steps.Besparing.push_back(measures[i].MyTBesp);
        steps.kostnad.push_back(measures[i].My_Kost);
        steps.measureYears.push_back(measures[i].MyBruk);
        SB += measures[i].MyTBesp, SK += measures[i].My_Kost;
    }
    // Tests the totals, not the single measures: one that saves nothing is accepted as long as the
    // group as a whole costs and saves something. A negative `nr` leaves both sums at 0 and ends
    // here too.
    if (SB < 0.001 || SK < 0.001) return 99999;
    steps.AntalÅtgärderValda = static_cast<int>(steps.kostnad.size()) - 1;
    return KalcylRäntaTotNx(steps, steps.AntalÅtgärderValda);
}

float Calc(double p, double n) {
    // At practically no rate the factor is close to 1/n, its lowest value for rates from 0 up.
    // Over 20 years that is 0.05, so p = 0.04 has no positive rate and gives 0, while p = 0.0802
    // gives about 5 %.
    const double z = recovery(1e-8, n);  // at practically no rate
    if (z > p) return 0;
    return static_cast<float>(halving(20, 20, 5e-8, [&](double r) { return recovery(r, n) - p; }));
}

// For p = 0.1 the search starts at 20 years, where the factor is 0.05, finds that too long, moves
// down by 10 and settles at 10 years.
float Pcalc(double p) {
    // A longer time lowers the factor: the step goes the other way.
    return static_cast<float>(halving(20, 20, 5e-5, [&](double n) { return p - recovery(1e-8, n); }));
}

// Walks the measures in the outer loop and the rate levels in the inner one, adding one segment
// per measure to each curve: its investment along x and its yearly capital cost at that rate along
// y. `main` and `plain` keep the end point of each level between measures, with and without the
// correction D.
std::vector<RateCurve> rateCurvesAccA(CostAnalysis& analysis) {
    const auto& m = analysis.measures;
    const int n = static_cast<int>(m.size());
    writeRatios(analysis);
    const bool own = analysis.RequiredRateSwitch;
    // L is the table entry that takes the required rate. With the switch on it is an extra level,
    // 11; with it off it replaces level 10, and its curve counts as an ordinary one.
    const int L = own ? 11 : 10;
    const int okorr = analysis.options.OkorrPlym;
    // The frame's right and top edges, brought back from axis units to kronor, since the points
    // are in kronor.
    const double XR = analysis.options.MsX0 / analysis.CFC, YR = analysis.options.MsX1 / analysis.CFB;
    std::vector<RateCurve> curves(n > 0 ? L + 1 : 0);
    std::vector<double> D(n), E(L + 1);
    std::vector<QPointF> main(L + 1), plain(L + 1);
    analysis.NiceValueTable[0] = 0;
    double S = 0;
    for (int i = 0; i < n; ++i) {
        const double rho = m[i].MyProcAccA;
        double C = capitalCost(m[i], rho);
        // Sums the yearly capital costs of all measures up to this one at the accumulated rate
        // `rho`, together with the corrections already given to earlier measures, so that none is
        // counted twice.
        for (int k = 0; k < i; ++k) C += capitalCost(m[k], rho) + D[k];
        S += m[i].MyTBesp;
        // The correction closes the gap between the accumulated saving and that sum: a curve at
        // exactly `rho` then passes through the package's own point. With S = 3000 and C = 2900
        // the measure gets 100.
        D[i] = okorr == 2 ? 0 : S - C;
        analysis.NiceValueTable[L] = requiredRateOf(analysis);
        for (int a = 0; a <= L; ++a) {
            const double r = analysis.NiceValueTable[a];
            RateCurve& curve = curves[a];
            if (i == 0)
                curve.points = {{0, 0}},
                curve.plain = okorr == 1 ? std::vector<QPointF>{{0, 0}} : std::vector<QPointF>{};
            const QPointF previous = main[a], previousPlain = plain[a];
            const double q = i == 0 && r == 0 ? 0 : capitalCost(m[i], r) + D[i];
            E[a] = i == 0 ? m[0].My_Kost : E[a] + m[i].My_Kost;
            double dx = m[i].My_Kost, dy = q, dz = q - D[i];
            // The last segment is stretched to reach the right edge in the same direction. From x
            // = 30000 with a cost of 10000 and the edge at 50000, g = 2 and the segment becomes
            // 20000 long. A segment of almost no length gets the factor 1000 instead of a division
            // by zero.
            if (i == n - 1) {
                const double G = E[a] - previous.x();
                const double g = std::abs(G) > 0.0001 ? (XR - previous.x()) / G : 1000;
                dx *= g, dy *= g, dz *= g;
            }
            // A negative correction can outweigh the capital cost; the curve then runs level
            // rather than downwards.
            if (dy < 0) dy = 0;
            QPointF next = previous + QPointF(dx, dy), nextPlain = previousPlain + QPointF(dx, dz);
            // Cuts the segment where it meets the top edge, keeping its slope: from y = 800 to
            // 1200 with the top at 1000, t = 0.5 and half of `dx` remains. The margin of 0.1 %
            // spares points that lie on the edge but for rounding.
            if (next.y() > 1.001 * YR) {
                const double t = (YR - previous.y()) / (next.y() - previous.y());
                next = {previous.x() + t * dx, YR};
            }
            if (nextPlain.y() > 1.001 * YR) {
                const double t = (YR - previousPlain.y()) / (nextPlain.y() - previousPlain.y());
                nextPlain = {previousPlain.x() + t * dx, YR};
            }
            main[a] = next, plain[a] = nextPlain;
            curve.points.push_back(next);
            if (okorr == 1) curve.plain.push_back(nextPlain);
            curve.rate = static_cast<float>(r);
            curve.required = own && a == L;
            curve.shown = !(r == 0 && okorr == 0);
            // This diagram writes "Krav" in every language.
            curve.label =
                curve.required ? "Krav " + formatFixed(r, 1) + "%" : formatFixed(r, a == 0 ? 1 : 0) + "%";
        }
    }
    return curves;
}

// Here x is the present value of the savings at the level's rate and y the yearly saving, so a
// curve shows the largest investment that still earns that rate. A package point to the left of a
// curve earns more than its rate.
std::vector<RateCurve> rateCurvesAccN(CostAnalysis& analysis) {
    const auto& m = analysis.measures;
    const int n = static_cast<int>(m.size());
    writeRatios(analysis);
    const bool own = analysis.RequiredRateSwitch;
    const int L = own ? 11 : 10;
    const double XR = analysis.options.MsX0 / analysis.CFC, YR = analysis.options.MsX1 / analysis.CFB;
    std::vector<RateCurve> curves(n > 0 ? L + 1 : 0);
    std::vector<QPointF> point(L + 1);
    analysis.NiceValueTable[0] = 0;
    double S = 0;
    for (int i = 0; i < n; ++i) {
        analysis.NiceValueTable[L] = requiredRateOf(analysis);
        S += m[i].MyTBesp;
        for (int a = 0; a <= L; ++a) {
            const double r = analysis.NiceValueTable[a];
            RateCurve& curve = curves[a];
            if (i == 0) curve.points = {{0, 0}};
            const QPointF previous = point[a];
            const double PV = PVF(r, m[i].MyBruk) * m[i].MyTBesp;
            double dx = PV, dy = m[i].MyTBesp;
            // The last segment is stretched to the top edge, or to the right edge if it meets that
            // first. From (30000, 3000) with a saving of 1000, a present value of 8000 and a frame
            // of 40000 by 5000, g = 2 would reach x = 46000; h = 0.625 then shortens it to 10000
            // by 1250.
            if (i == n - 1) {
                const double d = S - previous.y();
                const double g = std::abs(d) > 0.0001 ? (YR - previous.y()) / d : 1000;
                if (previous.x() + g * PV > 1.001 * XR) {
                    const double h = std::abs(g * PV) > 0.0001 ? (XR - previous.x()) / (g * PV) : 1000;
                    dx = h * g * PV, dy = h * g * m[i].MyTBesp;
                } else {
                    dx = g * PV, dy = g * m[i].MyTBesp;
                }
            }
            if (dy < 0) dy = 0;
            QPointF next = previous + QPointF(dx, dy);
            // Holds earlier segments inside the right edge too, cutting them in proportion so that
            // the slope is kept.
            if (next.x() > 1.001 * XR) {
                const double t = (XR - previous.x()) / (next.x() - previous.x());
                next = {XR, previous.y() + t * dy};
            }
            point[a] = next;
            curve.points.push_back(next);
            curve.rate = static_cast<float>(r);
            curve.required = own && a == L;
            curve.shown = analysis.options.OkorrPlym != 1;
            curve.label = curve.required ? analysis.texts.Krav + " " + formatFixed(r, 1) + "%"
                                         : formatFixed(r, a == 0 ? 1 : 0) + "%";
        }
    }
    return curves;
}

QPointF requiredRateCross(const CostAnalysis& analysis) {
    // Each measure is judged by the accumulated rate of the package up to and including it, not by
    // its own rate. The rates are worked out anew, so edited costs, savings or lifetimes count
    // even if `MyProcAccN` is older.
    double SK = 0, SB = 0;
    for (int nr = 0; nr < static_cast<int>(analysis.measures.size()); ++nr)
        if (KalcylRäntaAccN(analysis.measures, nr) >= requiredRateOf(analysis))
            SB += analysis.measures[nr].MyTBesp, SK += analysis.measures[nr].My_Kost;
    return {SK, SB};
}

std::vector<int> equalRateLevels(double size) {
    std::vector<int> levels;
    // The body moves r itself and the loop then adds 1, so the order of the tests decides the
    // levels. Up to size 10 they are 1 to 6, 8, 10, 15, 20, 25, 30, 40 and 50; up to size 25 they
    // are 1, 2, 5, 10, 15, 20, 30 and 50.
    for (int r = 1; r <= 50; ++r) {
        if (size <= 10) {
            if (r > 6) r += 1;
            if (r > 10) r += 3;
            if (r > 30) r += 5;
        } else if (size <= 25) {
            if (r == 3) r += 2;
            if (r == 6) r += 4;
            if (r == 11) r += 4;
            if (r == 16) r += 4;
            if (r > 20) r += 9;
            if (r > 30) r += 10;
        }
        if (r <= 50) levels.push_back(r);
    }
    return levels;
}

std::vector<RateCurve> equalRateCurves(const CostAnalysis& analysis, int* problems) {
    const auto& m = analysis.measures;
    const int n = static_cast<int>(m.size());
    const double X = analysis.options.MsX0, Y = analysis.options.MsX1, IF = analysis.CFC, SF = analysis.CFB;
    std::vector<RateCurve> curves;
    // The counter is optional, and is reset before the early return so that an empty package
    // reports 0.
    if (problems) *problems = 0;
    if (n == 0) return curves;
    // Adds the segment of measure i to a curve, starting at its last point; a curve must therefore
    // already hold the origin. `limited` is false for the required rate's curve, which is neither
    // counted in `problems` nor corrected at its end.
    const auto step = [&](RateCurve& curve, int i, double r, bool limited) {
        const double F = annuityPresentValueFactor(1 + r / 100, m[i].MyBruk);
        const QPointF start = curve.points.back();
        const double roomX = X - start.x() * IF, roomY = Y - start.y() * SF;
        double dx = m[i].My_Kost * IF;
        // The investment is first held to the room left on the right; the last measure takes all
        // of that room, so the curve goes on to the edge.
        if (dx > roomX || i == n - 1) dx = roomX;
        double dy = std::abs(F) < 1e-20 ? 0 : dx / F;
        // If the saving would pass the top, it is cut to the room left and the investment is
        // recalculated from it to keep the slope: with F = 10, 10000 needs 1000, and room for 600
        // shortens it to 6000.
        if (dy > roomY) dy = roomY, dx = dy * F;
        if (limited && (dy > roomY || dx > roomX) && problems) ++*problems;
        QPointF end(start.x() + dx / IF, start.y() + dy / SF);
        if (limited && static_cast<float>(end.y() * SF) > static_cast<float>(1.001 * Y)) {
            end.setX(F * Y / SF);
            if (end.x() > 1.001 * X / IF)
                end = {X / IF, start.y() + (X / IF - start.x()) / F};
            else
                end.setY(Y / SF);
        }
        curve.points.push_back(end);
    };
    for (const int r : equalRateLevels(analysis.options.Fontsize)) {
        RateCurve curve{.rate = static_cast<float>(r), .label = QString::number(r) + "%", .points = {{0, 0}}};
        for (int i = 0; i < n; ++i) step(curve, i, r, true);
        curves.push_back(curve);
    }
    if (analysis.RequiredRateSwitch) {
        const double R = requiredRateOf(analysis);
        RateCurve curve{.rate = static_cast<float>(R),
                        .label = Strings(30635) + ' ' + formatFixed(R, 1) + "%",  // s.Krav, in every language
                        .required = true,
                        .points = {{0, 0}}};
        for (int i = 0; i < n; ++i) step(curve, i, R, false);
        curves.push_back(curve);
    }
    return curves;
}

EnergyBars energyBars(const CostAnalysis& analysis) {
    // Reads the boxes as text, so values typed into them count just as those from the analysis do.
    const auto value = [](const QString& text) { return static_cast<float>(TextToValue(text)); };
    EnergyBars bars{.heatBefore = value(analysis.HeatBeforeBox), .elBefore = value(analysis.ElBeforeBox)};
    const float T = bars.heatBefore + bars.elBefore;
    // Starts from the power of ten nearest on a logarithmic scale, then raises it to the first
    // multiple above the total before the measures. A total of 150 starts at 100 and gets 200; 250
    // gets 300; 500 starts at 1000 and stays there.
    float top = static_cast<float>(std::pow(10.0, std::trunc(Log10(T) + 0.5)));
    for (int k = 2; k <= 9; ++k)
        if (T > top && T < top * k) {
            top *= static_cast<float>(k);
            break;
        }
    bars.top = top;
    float SE = 0, SV = 0;
    for (const auto& m : analysis.measures) SE += m.My_EBespkWhM2, SV += m.My_VBespkWhM2;
    // The savings are already per m², like the values before, so they subtract directly. Nothing
    // holds the result at 0: a measure that raises the use of a carrier, a negative saving, makes
    // its bar afterwards taller.
    bars.heatAfter = bars.heatBefore - SV;
    bars.elAfter = bars.elBefore - SE;
    return bars;
}
