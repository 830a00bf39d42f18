#include "printing/measures/profitability_diagrams.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/number_format.h"
#include "core/texts.h"
#include "measures/packages/interest.h"
#include "results/economy/present_value.h"

namespace {

const QColor white(255, 255, 255);
const QColor lightGrey(192, 192, 192);
const QColor grey(128, 128, 128);
const QColor black(0, 0, 0);
const QColor darkRed(175, 0, 0);

/// A drawing surface that keeps a drawing position, a line width and a font size between calls, as the
/// diagrams are written: every text is printed with its upper-left corner at the drawing position.
class Surface {
public:
    explicit Surface(const Canvas& canvas) : base_(canvas), canvas_(canvas) {}

    void clear(const QColor& colour = white) const { base_.box(base_.area(), {colour}); }
    void scale(double left, double top, double right, double bottom) {
        canvas_ = base_.scaled({.left = left, .right = right, .top = top, .bottom = bottom});
        right_ = right;
    }
    void setWidth(double width) { width_ = width; }
    void setFontSize(double size) { fontSize_ = size; }
    double fontSize() const { return fontSize_; }
    void moveTo(QPointF point) { current_ = point; }
    QPointF current() const { return current_; }
    void line(QPointF from, QPointF to, const QColor& colour) {
        canvas_.line(from, to, {.colour = colour, .width = width_});
        current_ = to;
    }
    void filledBox(QPointF from, QPointF to, const QColor& colour) {
        canvas_.box(QRectF(from, to).normalized(), {colour});
        current_ = to;
    }
    /// A circle whose radius is in horizontal user units; filled, or drawn in the line width.
    void circle(QPointF centre, double radius, const QColor& colour, bool filled) {
        const double pixels = radius * canvas_.mapping().unit().width();
        if (filled)
            canvas_.dot(centre, pixels, {colour});
        else
            canvas_.dot(centre, pixels, {}, {.colour = colour, .width = width_});
        current_ = centre;
    }
    void print(const QString& text, const QColor& colour = black, bool bold = false) const {
        canvas_.text(current_, text, style(colour, bold));
    }
    /// A text on a ground of its own, which covers the lines under it.
    void printOpaque(const QString& text, const QColor& ground) const {
        const QSizeF size = canvas_.textSize(text, style(black, false));
        const QPointF corner = canvas_.mapping().toPixels(current_);
        const QPointF far = corner + QPointF(size.width() * canvas_.mapping().unit().width(),
                                             size.height() * canvas_.mapping().unit().height());
        canvas_.box(QRectF(current_, canvas_.mapping().toUser(far)).normalized(), {ground});
        print(text);
    }
    /// A text that would run past the picture's right edge is moved left to end at it.
    void printInside(const QString& text) const {
        const QSizeF size = canvas_.textSize(text, style(black, false));
        QPointF corner = canvas_.mapping().toPixels(current_);
        corner.setX(
            std::min(corner.x(), base_.area().right() - 2 - size.width() * canvas_.mapping().unit().width()));
        canvas_.text(canvas_.mapping().toUser(corner), text, style(black, false));
    }
    /// A label at the end of a ray, left out where it would cover one written before: rays that end close
    /// together would otherwise write their rates over each other. A `spaced` label also keeps a blank's
    /// width from the others, so that two rates never run together.
    /// A label `underLast` belongs to the one written just before it, which it may touch. Tells whether the
    /// label was written.
    bool label(const QString& text, bool spaced = false, bool underLast = false) {
        const QSizeF size = canvas_.textSize(text, style(black, false));
        const QPointF corner = canvas_.mapping().toPixels(current_);
        QRectF place(corner, QSizeF(size.width() * canvas_.mapping().unit().width(),
                                    size.height() * canvas_.mapping().unit().height()));
        // Kept inside the picture, where a ray ends at its right edge.
        place.moveRight(std::min(place.right(), base_.area().right() - 2));
        const double gap =
            spaced ? canvas_.textSize(" ", style(black, false)).width() * canvas_.mapping().unit().width()
                   : 0;
        for (qsizetype i = 0; i < labels_.size() - (underLast ? 1 : 0); ++i)
            if (labels_[i].intersects(place.adjusted(-gap, 0, gap, 0))) return false;
        labels_.append(place);
        canvas_.text(canvas_.mapping().toUser(place.topLeft()), text, style(black, false));
        return true;
    }

private:
    Canvas base_;
    Canvas canvas_;
    QPointF current_;
    double width_ = 1;
    double fontSize_ = 9;
    std::optional<double> right_;
    QList<QRectF> labels_;  ///< where the ray labels lie, in pixels

    TextStyle style(const QColor& colour, bool bold) const {
        return {.size = fontSize_, .bold = bold, .colour = colour, .align = Qt::AlignLeft | Qt::AlignTop};
    }
};

bool swedish(const TotalAnalysCalcylClass& c) { return c.Language == "Svenska"; }
bool english(const TotalAnalysCalcylClass& c) { return c.Language == "English"; }

/// Whole numbers in groups of three separated by blanks.
QString grouped(double value) {
    QString digits = QString::number(std::llround(std::abs(value)));
    for (auto at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, ' ');
    return value < -0.5 ? "-" + digits : digits;
}

/// A rate as a label: whole rates without decimals.
QString rateText(double rate) { return SignificantText(static_cast<float>(rate), 6); }

/// Steps from `from` to `to` in `step`, the last included when reached; nothing for a step that gets nowhere.
template <class Do>
void stepping(double from, double to, double step, Do each) {
    if (!(step > 0)) return;
    const auto count = static_cast<long>(std::floor((to - from) / step + 1e-9));
    for (long k = 0; k <= count; ++k) each(from + static_cast<double>(k) * step);
}

void yieldToEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

enum class Kind { InvestSaving, PresentValue, Quoted };

/// The rates of the fan at the font size `S`.
std::vector<int> fanRates(double S) {
    if (S <= 10) return {1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30, 40, 50};
    if (S <= 25) return {1, 2, 5, 10, 15, 20, 30, 50};
    std::vector<int> every(50);
    for (int r = 1; r <= 50; ++r) every[static_cast<std::size_t>(r - 1)] = r;
    return every;
}

/// The investment diagrams: what differs between them is the quantity on each axis, the period of the fan and
/// some texts and places.
void drawInvestmentDiagram(TotalAnalysCalcylClass& c, const ProfitabilityForm& form, const Canvas& canvas,
                           Kind kind) {
    Surface s(canvas);
    const ProfitabilityOptions& o = form.OptionVALUE;
    const bool texts = c.ShowTexts != 0;
    const auto print = [&](const QString& text) {
        if (texts) s.print(text);
    };
    const int n = static_cast<int>(std::max(0.0, TotalAnalysCalcylClass::NVal(form.Nro)));
    const auto measure = [&](int i) -> const ProfitabilityMeasure& {
        return form.measures.at(static_cast<std::size_t>(i));
    };
    double Lmax = 0;
    if (kind == Kind::Quoted) {
        Lmax = form.measures.empty() ? 0 : measure(0).MyBruk;
        for (int i = 0; i < n; ++i) Lmax = std::max<double>(Lmax, measure(i).MyBruk);
    }

    const double X = c.AxisMaxX = static_cast<float>(TotalAnalysCalcylClass::NVal(o.MsX0));
    const double Y = c.AxisMaxY = static_cast<float>(TotalAnalysCalcylClass::NVal(o.MsX1));
    const double SX = c.AxisStepX = static_cast<float>(TotalAnalysCalcylClass::NVal(o.MsP0));
    const double SY = c.AxisStepY = static_cast<float>(TotalAnalysCalcylClass::NVal(o.MsP1));
    const double fx = c.CFC;
    const double fy = c.CFB;
    s.clear();
    if (!(X > 0 && Y > 0)) return;  // no axes to draw on
    s.scale(-0.2 * X, 1.1 * Y, 1.1 * X, -0.2 * Y);
    s.setFontSize(o.Fontsize);
    const double S = s.fontSize();
    // The window that asks for the diagram holds no picture of its own, so nothing is laid over the ground.
    s.filledBox({-0.2 * X, -0.2 * Y}, {1.1 * X, 1.1 * Y}, white);
    // The profitability window holds no picture to lay over the background, so the white box is the whole
    // ground of the diagram.

    // In the lifetime-quoted diagram the grid counts in whole numbers.
    const auto whole = [&](double v) { return kind == Kind::Quoted ? std::nearbyint(v) : v; };
    s.setWidth(1);
    stepping(0, whole(X), whole(SX / 2), [&](double v) { s.line({v, 0}, {v, Y}, lightGrey); });
    stepping(0, whole(Y), whole(SY / 2), [&](double v) { s.line({0, v}, {X, v}, lightGrey); });
    s.setWidth(2);
    stepping(0, whole(X), whole(SX), [&](double v) {
        s.line({v, -0.01 * Y}, {v, Y}, lightGrey);
        s.moveTo({v - (S <= 12 ? 0.05 : 0.1) * X, -0.025 * Y});
        print(grouped(v));
    });
    // A unit choice other than plain, thousands or millions gives its axis no title.
    const int uC = o.CFC, uB = o.CFB;
    const bool titledC = uC >= 0 && uC <= 2, titledB = uB >= 0 && uB <= 2;
    static const char* const kronor[]{"kr", "kkr", "Mkr"};
    static const char* const euro[]{"Euro", "kEuro", "MEuro"};
    s.moveTo({(kind == Kind::PresentValue ? 0.65 : 0.85) * X, -0.1 * Y});
    const auto title = [&](const QString& text) {
        if (texts) s.printInside(text);
    };
    if (titledC && swedish(c)) {
        title(kind == Kind::PresentValue
                  ? QString("Nuvärde av investering för kalkyltid [%1]").arg(uC == 2 ? "mkr" : kronor[uC])
                  : QString("Investering [%1]").arg(kronor[uC]));
    } else if (titledC && english(c)) {
        // The English titles are spelt right ("New value … calculation time", "Quoted saving", "Calculation
        // rent"). The investment and saving diagram keeps the Swedish word on its English axis.
        title(kind == Kind::PresentValue
                  ? QString("New value of investment and calculation time [%1]").arg(euro[uC])
              : kind == Kind::Quoted ? QString("Investment [%1]").arg(euro[uC])
                                     : QString("Investering [%1]").arg(euro[uC]));
    }
    stepping(0, whole(Y), whole(SY), [&](double v) {
        s.line({-0.01 * X, v}, {X, v}, lightGrey);
        if (S <= 12)
            s.moveTo({-0.12 * X, v + 0.02 * Y});
        else if (S <= 18)
            s.moveTo({-0.16 * X, v + 0.02 * Y});
        else
            s.moveTo({-0.2 * X, v + 0.03 * Y});
        print(grouped(v));
    });
    static const char* const savingKronor[]{"kr/år", "kkr/år", "mkr/år"};
    static const char* const savingEuro[]{"Euro/Year", "kEuro/Year", "MEuro/Year"};
    s.moveTo(S <= 12 ? QPointF(-0.005 * X, 1.05 * Y) : QPointF(-0.01 * X, 1.1 * Y));
    // Every unit stands in brackets, the lifetime-quoted saving in millions too.
    if (titledB && swedish(c)) {
        print(kind == Kind::Quoted
                  ? QString("Kvotad Besparing efter åtgärdens livslängd [%1]").arg(savingKronor[uB])
                  : QString("Besparing [%1]").arg(savingKronor[uB]));
    } else if (titledB && english(c)) {
        print(kind == Kind::Quoted ? QString("Quoted saving after lifetime [%1]").arg(savingEuro[uB])
                                   : QString("Savings [%1]").arg(savingEuro[uB]));
    }
    s.moveTo(S <= 12 ? QPointF(0.37 * X, 1.1 * Y) : QPointF(0.37 * X, 1.2 * Y));
    print(form.HeadingText);
    s.setWidth(1);
    s.line({0, 0}, {0, Y}, black);
    s.line({X, 0}, {X, Y}, black);
    s.line({0, 0}, {X, 0}, black);
    s.line({0, Y}, {X, Y}, black);
    if (fx == 0 || fy == 0) return;  // no scale from money to the axes

    s.setWidth(2);
    const double years = kind == Kind::Quoted ? Lmax : TotalAnalysCalcylClass::NVal(form.PeriodText);
    /// Where the ray of divisor d ends: at the right edge, or cut at the top edge, which it tells.
    const auto rayEnd = [&](double d, bool zero) {
        double e = X / fx;
        double q = zero ? 0 : e / d;
        const bool cut = q > Y / fy;
        if (cut) {
            q = Y / fy;
            e = d * q;
        }
        return std::pair{cut, QPointF(fx * e, fy * q)};
    };
    const auto ray = [&](double d, bool zero, const QColor& colour) {
        const auto [cut, end] = rayEnd(d, zero);
        s.line({0, 0}, end, colour);
        return std::pair{cut, end};
    };
    const auto labelled = [&](const QString& text, bool spaced = false) {
        if (texts) s.label(text, spaced);
    };
    // The requirement's label comes first, so that a rate line that ends beside it gives way.
    const double requiredRate = TotalAnalysCalcylClass::NVal(form.DemandRentValue);
    const double requiredFactor =
        CalculateFactor(static_cast<float>(requiredRate / 100), static_cast<float>(years));
    if (form.ShowRequirement == 1) {
        s.moveTo(rayEnd(requiredFactor, std::abs(requiredFactor) < 1e-20).second);
        // The investment and saving diagram says "Krav" in every language.
        if (swedish(c) || kind == Kind::InvestSaving)
            labelled("Krav " + rateText(requiredRate) + "%");
        else if (english(c))
            labelled("Demand " + rateText(requiredRate) + "%");
    }
    if (kind == Kind::InvestSaving) {
        static const int minimumCount[]{1, 1, 2};
        for (int J = 1; J <= 3; ++J) {
            if (form.DRK[static_cast<std::size_t>(J - 1)] != 1 || c.LifetimeClassCount <= minimumCount[J - 1])
                continue;
            const double T = c.LifetimeClasses[static_cast<std::size_t>(J - 1)];
            const QColor colour = colourFromNumber(form.DRKF[static_cast<std::size_t>(J - 1)]);
            const auto [cut, end] = ray(T, T < 1e-20, colour);
            const QString life = rateText(T);
            // The lifetime rays are labelled in Swedish and English only.
            if (cut) {
                if (swedish(c)) labelled("0% vid " + life + " år", true);
                if (english(c)) labelled("0% at " + life + " year", true);
            } else {
                // The rate at the ray's end, and the lifetime at a point in the class colour below it.
                bool rateWritten = false;
                if (texts && swedish(c)) rateWritten = s.label("0% vid ", true);
                if (texts && english(c)) rateWritten = s.label("0% at ", true);
                const QPointF below(end.x(), end.y() - Y / 20);
                s.line(below, below, colour);
                const QString lifetime = swedish(c) ? life + " år" : english(c) ? life + " year" : "";
                if (texts && !lifetime.isEmpty()) s.label(lifetime, true, rateWritten);
            }
        }
    }
    ray(years, years < 1e-20, lightGrey);
    labelled("0%", true);
    for (const int r : fanRates(s.fontSize())) {
        const double a = CalculateFactor(static_cast<float>(r) / 100, static_cast<float>(years));
        ray(a, std::abs(a) < 1e-20, lightGrey);
        labelled(QString::number(r) + "%", true);
    }
    if (form.ShowRequirement == 1) {
        s.setWidth(4);
        ray(requiredFactor, std::abs(requiredFactor) < 1e-20, darkRed);
        s.setWidth(1);
    }
    if (kind == Kind::InvestSaving)
        s.moveTo(S <= 12 ? QPointF(0.85 * X, 0.075 * Y) : QPointF(0.6 * X, 0.15 * Y));
    else
        s.moveTo(S <= 12 ? QPointF(0.5 * X, 0.05 * Y) : QPointF(0.4 * X, 0.15 * Y));
    if (texts) {
        // The lifetime-quoted diagram has the Swedish label in every language.
        if (swedish(c) || kind == Kind::Quoted)
            s.print("Antal år = " + formatFixed(years, 1), black, true);
        else if (english(c))
            s.print((kind == Kind::PresentValue ? "Number of year = " : "Number of years = ") +
                        formatFixed(years, 1),
                    black, true);
    }
    if (kind == Kind::Quoted) {
        s.moveTo(S <= 12 ? QPointF(0.5 * X, 0.1 * Y) : QPointF(0.4 * X, 0.2 * Y));
        if (texts && swedish(c))
            s.print(o.IntRent == 0 ? "Kalkylränta = " + o.KalkylRenta + "%"
                                   : "Kalkylränta = Åtgärdens lönsamhetsränta",
                    black, true);
        if (texts && english(c))
            s.print(o.IntRent == 0 ? "Calculation rent = " + o.KalkylRenta + "%"
                                   : "Calculation rent = Measure profit rent",
                    black, true);
    }

    s.setWidth(2);
    if (n <= 0) {
        return;
    }
    // The run of each measure along the horizontal axis, and its rise.
    const auto run = [&](const ProfitabilityMeasure& m) {
        return kind == Kind::PresentValue ? m.MyNuKost : m.My_Kost;
    };
    const auto rise = [&](const ProfitabilityMeasure& m) {
        return kind == Kind::Quoted ? m.MyTBespKvot : m.MyTBesp;
    };
    double TS = 0;
    double TP = 0;
    for (int i = 0; i < n; ++i) {
        const ProfitabilityMeasure& m = measure(i);
        if (i >= static_cast<int>(c.PaybackTime.size())) throw std::out_of_range("PaybackTime");
        c.PaybackTime[static_cast<std::size_t>(i)] = m.MyTBesp > 0.001F ? m.My_Kost / m.MyTBesp : 0;
        TS += m.MyTBesp;
        // The lifetime-quoted diagram draws investments but tests the present values, as the present-value
        // diagram does.
        TP += kind == Kind::InvestSaving ? m.My_Kost : m.MyNuKost;
    }
    const bool drawn = TS > 0 && TP > 0;
    const auto colourOf = [&](const ProfitabilityMeasure* m) {
        if (c.ColourMode != 1) return colourFromNumber(o.LineColor);
        int k = 0;
        for (int cl = 1; cl <= c.LifetimeClassCount; ++cl)
            if (m && c.LifetimeClasses.at(static_cast<std::size_t>(cl - 1)) == m->MyBruk) k = cl - 1;
        return colourFromNumber(form.DRKF.at(static_cast<std::size_t>(k)));
    };
    const double period = kind == Kind::Quoted ? Lmax : TotalAnalysCalcylClass::NVal(form.PeriodText);
    double CX = 0;
    double CY = 0;
    double CK = 0;  // the investment of the chain so far
    for (int i = 0; i < n; ++i) {
        const ProfitabilityMeasure& m = measure(i);
        const QColor colour = colourOf(&m);
        if (drawn) s.line({fx * CX, fy * CY}, {fx * (CX + run(m)), fy * (CY + rise(m))}, colour);
        QString suffix;
        if (o.ShowPercentage == 1) {
            // The rate of the chain up to and including this measure.
            const auto useRate = static_cast<std::int16_t>(kind == Kind::Quoted ? o.UseKalkylRenta : 0);
            const InternalRate rate = TotalAnalysCalcylClass::Itteration_1(
                static_cast<float>(CK + m.My_Kost), static_cast<float>(CY + rise(m)),
                static_cast<float>(period), static_cast<float>(period), 0, useRate, 0, 0);
            suffix = " (" + formatFixed(rate.value, 3) + "%)";
        }
        if (kind == Kind::InvestSaving)
            s.moveTo({100 + fx * (CX + run(m) / 2), fy * (CY + (m.My_VBesp + m.My_EBesp) / 2)});
        else
            s.moveTo({fx * (CX + run(m) / 2 + 100), fy * (CY + rise(m) / 2)});
        if (form.ShowNames == 1) s.print(m.MyName + suffix);
        CY += rise(m);
        CX += run(m);
        CK += m.My_Kost;
    }
    CX = 0;
    CY = 0;
    const double radius = X / 200;
    s.circle({0, 0}, radius, white, true);
    s.circle({0, 0}, radius, colourOf(nullptr), false);
    for (int i = 0; i < n; ++i) {
        const ProfitabilityMeasure& m = measure(i);
        const QColor colour = colourOf(&m);
        const QPointF end(fx * (CX + run(m)), fy * (CY + rise(m)));
        if (drawn) {
            s.circle(end, radius, white, true);
            s.circle(end, radius, colour, false);
        }
        CY += kind == Kind::InvestSaving ? m.My_VBesp + m.My_EBesp : rise(m);
        CX += run(m);
    }
}

}  // namespace

void DrawAnnuityLines(TotalAnalysCalcylClass& c, const ProfitabilityForm& form, const Canvas& canvas) {
    Surface s(canvas);
    const bool texts = c.ShowTexts != 0;
    s.clear();
    s.scale(-1, 1.2, 11, -0.2);
    s.setFontSize(10);
    s.filledBox({-1, 1.2}, {11, -0.2}, white);
    s.setWidth(1);
    for (int k = 1; k <= 20; ++k) s.line({-0.05, k * 0.05}, {10, k * 0.05}, lightGrey);
    for (int k = 1; k <= 10; ++k) {
        const double y = k * 0.1;
        s.line({-0.1, y}, {10, y}, lightGrey);
        s.moveTo({-0.5, y + 0.025});
        if (texts) s.print(formatFixed(y, 1));
    }
    s.moveTo({-0.5, 0.025});
    if (texts) s.print(formatFixed(0, 1));
    // The rate caption lies outside the drawing where it was first placed: it goes under the x axis.
    s.moveTo({4.5, -0.08});
    if (texts && swedish(c)) s.print("Ränta r [%]");
    if (texts && english(c)) s.print("Rent r [%]");
    for (int k = 1; k <= 20; ++k) s.line({k * 0.5, -0.01}, {k * 0.5, 1}, lightGrey);
    for (int x = 1; x <= 10; ++x) {
        s.line({double(x), -0.01}, {double(x), 1}, lightGrey);
        s.moveTo({x - 0.05, -0.03});
        if (texts) s.print(QString::number(x));
    }
    s.moveTo({-0.05, -0.03});
    if (texts) s.print("0");
    if (texts) {
        s.moveTo({-0.5, 1.1});
        s.print("N [-]");
        s.moveTo({8, 1.15});
        if (swedish(c)) s.print("Antal år " + form.Value_0);
        if (english(c)) s.print("Number of year " + form.Value_0);
    }
    s.setWidth(3);
    s.line({0, 0}, {0, 1}, black);
    s.line({0, 0}, {10, 0}, black);
    s.setWidth(1);

    static const int rates[]{2, 4, 6, 8, 10, 12, 15, 20, 25};
    std::array<double, 9> heights{};
    const double N = TotalAnalysCalcylClass::NVal(form.Value_0);
    double previous = 9999;
    int crowd = 0;
    for (std::size_t k = 0; k < 9; ++k) {
        yieldToEvents();
        const double a = annuityFactor(rates[k], N);
        if (1 / a > 10) {
            heights[k] = 10 * a;
        } else if (previous - 1 / a < 0.4) {
            ++crowd;
            heights[k] = 1.03 + 0.03 * crowd;
            s.line({0, 0}, {heights[k] / a, heights[k]}, lightGrey);
        } else {
            crowd = 0;
            heights[k] = 1.03;
            previous = 1 / a;
        }
    }
    bool blackLine = false;
    for (std::size_t k = 0; k < 9; ++k) {
        yieldToEvents();
        blackLine = !blackLine;
        const QColor colour = blackLine ? black : grey;
        const double a = annuityFactor(rates[k], N);
        if (1 / a > 10) {
            s.line({0, 0}, {10, 10 * a}, colour);
            s.moveTo({10.3, 10 * a});
        } else {
            s.line({0, 0}, {1 / a, 1}, colour);
            s.moveTo({heights[k] / a, heights[k] + 0.02});
        }
        if (texts) s.printOpaque("r = " + QString::number(rates[k]) + "%", white);
    }
}

void DrawAnnuityFactorChart(TotalAnalysCalcylClass& c, ProfitabilityForm& form, const Canvas& canvas) {
    Surface s(canvas);
    const bool texts = c.ShowTexts != 0;
    s.clear();
    s.scale(-10, 40, 60, -5);
    s.setFontSize(10);
    s.filledBox({-10, -5}, {60, 40}, white);
    s.setWidth(1);
    for (int y = 0; y <= 35; ++y) s.line({-0.5, double(y)}, {50, double(y)}, lightGrey);
    for (int y = 0; y <= 35; y += 5) {
        s.line({-1, double(y)}, {50, double(y)}, lightGrey);
        s.moveTo({-3, y + 0.5});
        if (texts) s.print(QString("%1").arg(y, 2, 10, QChar('0')));
    }
    s.moveTo({-3, 38});
    if (texts) s.print("Ränta r [%]");  // in every language
    for (int x = 0; x <= 50; ++x) s.line({double(x), -0.5}, {double(x), 35}, lightGrey);
    for (int x = 0; x <= 50; x += 5) {
        s.line({double(x), -1}, {double(x), 35}, lightGrey);
        s.moveTo({x - 0.5, -1.3});
        if (texts) s.print(QString("%1").arg(x, 2, 10, QChar('0')));
    }
    // The years caption goes under the axis's end, where it stays inside the chart.
    s.moveTo({44, -2.8});
    if (texts && (swedish(c) || english(c))) s.print("Antal år [år]");
    s.line({0, 0}, {0, 35}, black);
    s.line({50, 0}, {50, 35}, black);
    s.line({0, 0}, {50, 0}, black);
    s.line({0, 35}, {50, 35}, black);

    const auto curve = [&](float P, const QColor& colour) {
        float previous = 0;
        for (int n = 1; n <= 50; ++n) {
            const float y = Calc(P, static_cast<float>(n));
            if (previous > 0)
                s.line({n - 1.0, previous}, {double(n), y}, colour);
            else
                s.line({Pcalc(P), previous}, {double(n), y}, colour);
            previous = y;
        }
        return previous;
    };
    // The thin family is counted in single precision, 0.01 at a time: 21 curves, the last at 0.25.
    for (float P = 0.05F; P <= 0.252F; P += 0.01F) {
        yieldToEvents();
        curve(P, black);
    }
    s.setWidth(2);
    float last = 0;
    // The factors' labels are written last, on a ground of their own, so that no curve or line runs through
    // them.
    std::vector<std::pair<QPointF, QString>> labels;
    for (int k = 0; k <= 4; ++k) {
        const float P = 0.05F + 0.05F * static_cast<float>(k);
        last = curve(P, black);
        labels.emplace_back(QPointF(45, last + 1.0), "P = " + formatFixed(P, 2));
    }
    s.moveTo({45, last + 3.0});
    // The family's caption and the chart's rate are written in Swedish, for Swedish and English only.
    if (texts && (swedish(c) || english(c))) s.print("Annuetetsfaktor");
    const auto P = static_cast<float>(TotalAnalysCalcylClass::NVal(form.Pt_1[0]));
    curve(P, colourFromNumber(form.Colur1));
    const auto N = static_cast<float>(TotalAnalysCalcylClass::NVal(form.Pt_1[1]));
    s.line({N, 0}, {N, 35}, colourFromNumber(form.Colur1));
    const float r = Calc(P, N);
    if (swedish(c) || english(c)) form.Ct_1 = "Ränta = " + formatFixed(r, 1);
    s.line({0, r}, {50, r}, colourFromNumber(form.Colur1));
    if (!texts) return;
    for (const auto& [place, label] : labels) {
        s.moveTo(place);
        s.printOpaque(label, white);
    }
}

void DrawInvestSavingDiagram(TotalAnalysCalcylClass& c, const ProfitabilityForm& form, const Canvas& canvas) {
    drawInvestmentDiagram(c, form, canvas, Kind::InvestSaving);
}

void DrawPresentValueDiagram(TotalAnalysCalcylClass& c, const ProfitabilityForm& form, const Canvas& canvas) {
    drawInvestmentDiagram(c, form, canvas, Kind::PresentValue);
}

void DrawQuotedSavingDiagram(TotalAnalysCalcylClass& c, ProfitabilityForm& form, const Canvas& canvas) {
    const int n = static_cast<int>(std::max(0.0, TotalAnalysCalcylClass::NVal(form.Nro)));
    float Lmax = form.measures.empty() ? 0 : form.measures[0].MyBruk;
    for (int i = 0; i < n && i < static_cast<int>(form.measures.size()); ++i)
        Lmax = std::max(Lmax, form.measures[static_cast<std::size_t>(i)].MyBruk);
    form.PeriodText = numberText(Lmax);
    drawInvestmentDiagram(c, form, canvas, Kind::Quoted);
}
