/*
 * Draws three diagrams of yearly saving against investment and a bar chart of bought energy before
 * and after, and copies a drawing to the clipboard as an image. Each investment diagram first gets
 * its rate curves, then builds a Frame, which scales the surface and paints the white ground, and
 * then calls the frame's methods. Later strokes cover earlier ones, so the order of these calls is
 * the layering: grid, rate curves, measure curve, list. Investments are multiplied by CFC and
 * savings by CFB to reach axis units, and y grows upwards.
 */
#include "printing/measures/cost_analysis_diagrams.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "core/number_format.h"

namespace {

const QColor white(255, 255, 255), grey(192, 192, 192), black(0, 0, 0);

/// A number in groups of three digits parted by blanks, with `decimals` decimals.
QString grouped(double value, int decimals = 0) {
    // Any count other than 0 gives two decimals; the calls here pass 0 or 2.
    return formatNumber(value, decimals == 0 ? u"#,##0" : u"#,##0.00");
}

// Builds an axis title with its unit: word "Saving", unit "kr", choice 1 and perYear "year" give
// "Saving [kkr/year]". A choice outside 0 to 2 would read past the prefixes, so it gives an empty
// title.
QString unitTitle(const QString& word, const QString& unit, int choice, const QString& perYear = {}) {
    static const char* prefixes[]{" [", " [k", " [M"};
    if (choice < 0 || choice > 2) return {};
    return word + prefixes[choice] + unit + (perYear.isEmpty() ? "" : "/" + perYear) + "]";
}

/// The common frame of the investment and saving diagrams, as far as it is the same for all three.
struct Frame {
    // Held by reference, so the analysis must outlive the frame. X, Y and the steps are copied
    // when the frame is built, so a later change of those options does not move a drawing in
    // progress.
    const CostAnalysis& analysis;
    Canvas canvas;
    double X, Y, stepX, stepY;
    TextStyle style;

    Frame(const Canvas& surface, const CostAnalysis& a)
        : analysis(a),
          canvas(surface),
          X(a.options.MsX0),
          Y(a.options.MsX1),
          stepX(a.options.MsP0),
          stepY(a.options.MsP1) {
        // The order is left, right, top, bottom. With X = 1000 the picture runs from -200 to 1100,
        // which leaves a margin outside the axes for numbers and titles.
        canvas = surface.scaled({-0.2 * X, 1.1 * X, 1.1 * Y, -0.2 * Y});
        style.size = a.options.Fontsize;
        style.align = Qt::AlignLeft | Qt::AlignTop;
        // The window holds no picture to lay over the ground, so the white box is the whole ground. The scale
        // is read from the options at each drawing and kept nowhere else: nothing reads it back.
        canvas.box(QRectF(QPointF(-0.2 * X, -0.2 * Y), QPointF(1.1 * X, 1.1 * Y)), {white});
    }
    double size() const { return style.size; }
    void print(QPointF at, const QString& text, bool bold = false) const {
        TextStyle s = style;
        s.bold = bold;
        canvas.text(at, text, s);
    }
    /// The grids, axis numbers, titles and frame; `afterXGrid` draws what lies over the x grid and under the
    /// y grid and the frame.
    void grid(double yNumberLeft12, int yDecimals, const QString& yearWord,
              const std::function<void()>& afterXGrid = {}) const {
        // A step of zero would never bring the loops below to their end, and a negative one would
        // run away from the limit. Without usable steps the titles and the black frame are left
        // out as well, but the caller's own lines are still drawn.
        if (stepX <= 0 || stepY <= 0) {
            if (afterXGrid) afterXGrid();
            return;
        }
        // The limit is a millionth above X because repeated adding of the step can land slightly
        // past it: with X = 1000 the limit is 1000.001, so the line at the right end is kept.
        for (double x = 0; x <= X * 1.000001; x += stepX / 2) canvas.line({x, 0}, {x, Y}, {grey, 1});
        for (double y = 0; y <= Y * 1.000001; y += stepY / 2) canvas.line({0, y}, {X, y}, {grey, 1});
        for (double x = 0; x <= X * 1.000001; x += stepX) {
            canvas.line({x, -0.01 * Y}, {x, Y}, {grey, 2});
            if (analysis.ShowTexts) print({x - (size() <= 12 ? 0.05 : 0.1) * X, -0.025 * Y}, grouped(x));
        }
        if (afterXGrid) afterXGrid();
        const CostAnalysisTexts& t = analysis.texts;
        if (analysis.ShowTexts)
            print({0.85 * X, -0.1 * Y}, unitTitle(t.Investering, t.Money, analysis.options.CFC));
        // Numbers of a larger font need more room, so they start further left; above size 18 they
        // begin at -0.2 X, the very edge of the picture.
        for (double y = 0; y <= Y * 1.000001; y += stepY) {
            canvas.line({-0.01 * X, y}, {X, y}, {grey, 2});
            const QPointF place = size() <= 12   ? QPointF(yNumberLeft12 * X, y + 0.02 * Y)
                                  : size() <= 18 ? QPointF(-0.16 * X, y + 0.02 * Y)
                                                 : QPointF(-0.2 * X, y + 0.03 * Y);
            if (analysis.ShowTexts) print(place, grouped(y, yDecimals));
        }
        if (analysis.ShowTexts) {
            print(size() <= 12 ? QPointF(-0.005 * X, 1.05 * Y) : QPointF(-0.01 * X, 1.1 * Y),
                  unitTitle(t.Besparing, t.Money, analysis.options.CFB, yearWord));
            print({0.37 * X, size() <= 12 ? 1.1 * Y : 1.2 * Y}, analysis.TitleBox);
        }
        // The four edges come last so that the black frame lies over the grey grid lines that end
        // on it.
        for (const auto& [a, b] :
             {std::pair{QPointF(0, 0), QPointF(0, Y)}, {{X, 0}, {X, Y}}, {{0, 0}, {X, 0}}, {{0, Y}, {X, Y}}})
            canvas.line(a, b, {black, 1});
    }
    QPointF notePlace() const {
        return size() <= 12 ? QPointF(0.65 * X, 0.075 * Y) : QPointF(0.4 * X, 0.15 * Y);
    }
    void lifetimeNote() const {
        const auto& m = analysis.measures;
        // For an empty list all_of is true without calling the lambda, so m[0] is not touched and
        // the note gives a lifetime of 0. One measure with another lifetime is enough to switch to
        // the text for differing lifetimes.
        const bool common =
            std::all_of(m.begin(), m.end(), [&](const auto& e) { return e.MyBruk == m[0].MyBruk; });
        const float first = m.empty() ? 0 : m[0].MyBruk;
        if (analysis.ShowTexts)
            print(notePlace(),
                  common ? analysis.texts.LifeTime1 + numberText(first) + " " + analysis.texts.Year
                         : analysis.texts.DiffLifeTime,
                  true);
    }
    // With colouring by lifetime on, measure i must exist. A lifetime that equals none of the
    // classes keeps k = 0 and so gets the first class's colour.
    QColor colourOf(int i) const {
        if (!analysis.ColourByLifetime) return analysis.options.LineColor;
        int k = 0;
        for (int c = 1; c <= analysis.LifetimeClassCount; ++c)
            if (analysis.LifetimeClasses[c - 1] == analysis.measures[i].MyBruk) k = c - 1;
        return analysis.DRKF[k];
    }
    /// The measure curve, its markers and labels; `labelAt` gives the label's place of measure i.
    void measureCurve(const std::function<QPointF(int, double, double)>& labelAt, bool boxed,
                      const std::function<float(const CostAnalysisMeasure&)>& percent,
                      int percentDecimals) const {
        const auto& m = analysis.measures;
        // Without measures there is no curve, and no marker at its origin either.
        if (m.empty()) return;
        // The curve is a chain: each measure starts where the one before ended. Costs 100 and 50
        // with savings 20 and 5, at factors of 1, give the lines (0, 0) to (100, 20) and (100, 20)
        // to (150, 25).
        double TK = 0, TB = 0;
        for (const auto& e : m) TK += e.My_Kost, TB += e.MyTBesp;
        const double IF = analysis.CFC, SF = analysis.CFB;
        double CK = 0, CB = 0;
        // Without a positive total on both axes neither lines nor end markers are drawn, but the
        // labels and the marker at the origin still are.
        const bool drawn = TB > 0 && TK > 0;
        for (int i = 0; i < static_cast<int>(m.size()); ++i) {
            if (drawn)
                canvas.line({IF * CK, SF * CB}, {IF * (CK + m[i].My_Kost), SF * (CB + m[i].MyTBesp)},
                            {colourOf(i), 2});
            QString label;
            const auto& o = analysis.options;
            // The number is the index counted from 0, the same one that list() writes, so a label
            // can be matched with its row.
            if (o.ShowNrInGraph) label += QString::number(i) + " ";
            if (o.ShowNameInGraph) label += m[i].MyName + " ";
            // While the list is on, the percentage is kept out of the label; list() adds it to its
            // rows under an option of its own, ShowPercentage.
            if (o.ShowPercentInGraph && !o.ShowListInGraph)
                label += " (" + formatFixed(percent(m[i]), percentDecimals) + "%)";
            if (analysis.CurveLabelSwitch && !label.isEmpty()) {
                TextStyle s = style;
                const QPointF place = labelAt(i, CK, CB);
                if (boxed) {
                    const QSizeF extent = canvas.textSize(label, s);
                    // The height is negative because the label's upper left corner is at the place
                    // and y grows upwards, so the box must reach down from there to cover what
                    // lies under the text.
                    canvas.box(QRectF(place, QSizeF(extent.width(), -extent.height())), {white});
                }
                canvas.text(place, label, s);
            }
            CB += m[i].MyTBesp, CK += m[i].My_Kost;
        }
        // A dot takes its radius in pixels, so the 200th part of the axis is converted with the
        // horizontal unit. The markers have a loop of their own after all the lines, so that their
        // white filling covers the line ends.
        const double radius = X / 200 * canvas.mapping().unit().width();
        canvas.dot({0, 0}, radius, {white}, {colourOf(0), 2});
        CK = CB = 0;
        for (int i = 0; drawn && i < static_cast<int>(m.size()); ++i) {
            CB += m[i].MyTBesp, CK += m[i].My_Kost;
            canvas.dot({IF * CK, SF * CB}, radius, {white}, {colourOf(i), 2});
        }
    }
    void list(double x, double y, const std::function<float(const CostAnalysisMeasure&)>& percent,
              int decimals) const {
        if (!analysis.options.ShowListInGraph) return;
        // Row i stands i line heights above y, since y grows upwards; measure 0 is therefore the
        // lowest row.
        const double line = canvas.textSize("H", style).height();
        for (int i = 0; i < static_cast<int>(analysis.measures.size()); ++i) {
            QString text = QString::number(i) + " " + analysis.measures[i].MyName;
            if (analysis.options.ShowPercentage)
                text += " (" + formatFixed(percent(analysis.measures[i]), decimals) + "%)";
            print({x, y + i * line}, text);
        }
    }
    void curves(const std::vector<RateCurve>& curves, const QColor& requiredColour,
                double requiredWidth) const {
        const double IF = analysis.CFC, SF = analysis.CFB;
        for (const RateCurve& c : curves) {
            // The points are in money and are brought to axis units here, with the same factors as
            // the measure curve, so that both can be compared in the picture.
            const auto scaled = [&](const std::vector<QPointF>& points) {
                QPolygonF line;
                for (const QPointF& p : points) line << QPointF(p.x() * IF, p.y() * SF);
                return line;
            };
            if (!c.plain.empty()) canvas.polyline(scaled(c.plain), {QColor(255, 192, 192), 2});
            if (c.shown && c.points.size() > 1)
                canvas.polyline(scaled(c.points),
                                c.required ? Stroke{requiredColour, requiredWidth} : Stroke{grey, 2});
        }
        if (!analysis.ShowTexts) return;
        // The rates' labels first, then the requirement's, moved down past any rate label it would cover. A
        // rate label that would run into one written before, closer than a blank, is left out. A label is
        // held inside the picture's right edge, where its curve ends at or near it, so that it is never cut
        // off.
        QList<QRectF> taken;
        const double blank = canvas.textSize(" ", style).width();
        const auto place = [&](const RateCurve& c) {
            // Fewer than two points draw no curve, so there is no end to label; the check also
            // keeps back() from being called on an empty list.
            if (c.points.size() < 2) return;
            const QPointF end(c.points.back().x() * IF, c.points.back().y() * SF);
            const QSizeF size = canvas.textSize(c.label, style);
            // The right edge less two pixels, brought back to axis units. With the edge at 1100
            // and a label 60 wide, the label starts at 1040 at the furthest.
            const double right = canvas.mapping().toUser(canvas.area().topRight() - QPointF(2, 0)).x();
            QRectF at(QPointF(std::min(end.x(), right - size.width()), end.y() - size.height()), size);
            if (!c.required && std::ranges::any_of(taken, [&](const QRectF& t) {
                    return t.intersects(at.adjusted(-blank, 0, blank, 0));
                }))
                return;
            // Each move can bring the label onto another one, so the search starts again after it.
            // After 20 moves the label is written where it then stands, so the loop ends in any
            // case.
            for (int moved = 0; c.required && moved < 20; ++moved) {
                const auto covered = std::find_if(taken.begin(), taken.end(),
                                                  [&](const QRectF& t) { return t.intersects(at); });
                if (covered == taken.end()) break;
                // In these upward coordinates top() is the lower edge on the screen. A covered
                // label from 80 to 90 and a height of 10 put the new label's upper edge at 78, a
                // fifth of a height below it.
                at.moveBottom(covered->top() - 0.2 * size.height());
            }
            taken.append(at);
            print(QPointF(at.left(), at.bottom()), c.label);
        };
        for (const RateCurve& c : curves)
            if (!c.required) place(c);
        for (const RateCurve& c : curves)
            if (c.required) place(c);
    }
};

}  // namespace

void DrawRateCurvesAccA(const Canvas& surface, CostAnalysis& analysis) {
    // The curves are fetched before the frame is built, so the frame and the factors below read
    // the analysis as it stands after that call.
    const std::vector<RateCurve> curves = rateCurvesAccA(analysis);
    const Frame frame(surface, analysis);
    frame.grid(-0.1, 0, analysis.texts.Year);  // the year word as it stands
    frame.lifetimeNote();
    frame.curves(curves, QColor(128, 255, 128), 2);
    const double IF = analysis.CFC, SF = analysis.CFB;
    frame.measureCurve(
        [&](int i, double CK, double CB) {
            const auto& e = analysis.measures[i];
            return QPointF(IF * (CK + e.My_Kost / 2) + 100, SF * (CB + e.MyTBesp / 2));
        },
        false, [](const CostAnalysisMeasure& e) { return e.MyProcAccA; }, 1);
    frame.list(
        analysis.options.XPos, analysis.options.YPos, [](const auto& e) { return e.MyProcAccA; }, 1);
}

void DrawRateCurvesAccN(const Canvas& surface, CostAnalysis& analysis) {
    const std::vector<RateCurve> curves = rateCurvesAccN(analysis);
    const Frame frame(surface, analysis);
    const double X = frame.X, Y = frame.Y, IF = analysis.CFC, SF = analysis.CFB;
    const QPointF cross = requiredRateCross(analysis);
    // An axis shorter than 10 gets two decimals, since a step of 0.25 would otherwise show rounded
    // numbers. The two blue lines cross at the required rate's point and are handed to the grid so
    // that the horizontal grid lines and the frame lie over them.
    frame.grid(-0.1, Y >= 10 ? 0 : 2, analysis.texts.Year.toLower(), [&] {
        frame.canvas.line({cross.x() * IF, 0}, {cross.x() * IF, Y}, {QColor(128, 128, 255), 2});
        frame.canvas.line({0, cross.y() * SF}, {X, cross.y() * SF}, {QColor(128, 128, 255), 2});
    });
    if (analysis.options.Advanced == 1) frame.lifetimeNote();
    frame.curves(curves, QColor(128, 0, 0), 4);
    const auto& o = analysis.options;
    frame.measureCurve(
        [&](int i, double CK, double CB) {
            const auto& e = analysis.measures[i];
            // XposAtCurve counts in hundredths of the investment axis, YposAtCurve in units of the
            // saving axis: with X = 1000 an XposAtCurve of 2 moves the label 20 to the right.
            return QPointF(o.XposAtCurve * X / 100 + IF * (CK + e.My_Kost / 2),
                           o.YposAtCurve + SF * (CB + e.MyTBesp / 2));
        },
        true, [](const CostAnalysisMeasure& e) { return e.MyProcAccN; }, 1);
    if (o.ShowListInGraph && !analysis.measures.empty()) {
        auto& options = analysis.options;
        // A list place outside the axes is replaced in the analysis itself, so the new place
        // remains after the drawing. With X = 1000 an XPos of 1200 becomes 1050, and the next
        // drawing sets 1050 again. Because o refers to the same options, the call of list() below
        // already uses the new place.
        if (options.XPos > X) options.XPos = static_cast<float>(1.05 * X);
        if (options.XPos < 0) options.XPos = 0;
        if (options.YPos > Y) options.YPos = static_cast<float>(0.6 * Y);
        if (options.YPos < 0) options.YPos = 0;
    }
    frame.list(
        o.XPos, o.YPos, [](const auto& e) { return e.MyProcAccN; }, 1);
}

void DrawRateCurveDiagram(const Canvas& surface, CostAnalysis& analysis) {
    const std::vector<RateCurve> curves = equalRateCurves(analysis);
    const Frame frame(surface, analysis);
    frame.grid(-0.12, 0, analysis.texts.Year.toLower());
    // This diagram writes the text for differing lifetimes without comparing them, at the place
    // where lifetimeNote() would write.
    if (analysis.ShowTexts) frame.print(frame.notePlace(), analysis.texts.DiffLifeTime, true);
    frame.curves(curves, QColor(64, 0, 0), 4);
    const auto& o = analysis.options;
    const double IF = analysis.CFC, SF = analysis.CFB;
    // The label offset is a tenth of the investment axis per unit.
    frame.measureCurve(
        [&](int i, double CK, double CB) {
            const auto& e = analysis.measures[i];
            return QPointF((e.My_Kost / 2 + CK) * IF + o.XposAtCurve * frame.X / 10,
                           o.YposAtCurve + (e.MyTBesp / 2 + CB) * SF);
        },
        false, [](const CostAnalysisMeasure& e) { return e.MyProc; }, 3);
    frame.list(
        o.XPos, o.YPos, [](const auto& e) { return e.MyProc; }, 3);
}

void DrawBeforeAfterBars(const Canvas& surface, const CostAnalysis& analysis) {
    const EnergyBars bars = energyBars(analysis);
    const double top = bars.top;
    // Across, the scale is a fixed -20 to 110 with the bars between 20 and 80; upwards it follows
    // the energy, so the tallest value sets the picture's height.
    const Canvas canvas = surface.scaled({-20, 110, 1.1 * top, -0.2 * top});
    canvas.box(QRectF(QPointF(-20, -0.2 * top), QPointF(110, 1.1 * top)), {white});
    TextStyle style{.size = analysis.options.Fontsize, .align = Qt::AlignLeft | Qt::AlignTop};
    const QColor light(224, 224, 224);
    for (int k = 0; k <= 100; ++k) canvas.line({0, k * top / 100}, {100, k * top / 100}, {light, 2});
    for (int k = 0; k <= 10; ++k) canvas.line({0, k * top / 10}, {100, k * top / 10}, {light, 4});
    canvas.line({0, 0}, {0, top}, {black, 2});
    for (int k = 0; k <= 10; ++k) {
        canvas.line({-1, k * top / 10}, {0, k * top / 10}, {black, 2});
        // The text hangs down from its place, so it is raised by a fiftieth of the height to stand
        // beside its tick.
        canvas.text({-5, k * top / 10 + top / 50}, formatFixed(k * top / 10, 0), style);
    }
    const CostAnalysisTexts& t = analysis.texts;
    canvas.text({1, 1.05 * top}, "kWh/m²." + t.Year.toLower(), style);
    canvas.text({27, -0.1}, t.Före, style);
    canvas.text({67, -0.1}, t.Efter, style);
    // Each bar is 20 wide and spans the energy between its two limits, so parts can be stacked.
    const auto bar = [&](double left, double from, double to, const QColor& colour) {
        canvas.box(QRectF(QPointF(left, from), QPointF(left + 20, to)).normalized(), {colour}, {black, 1});
    };
    bar(20, 0, bars.heatBefore, QColor(255, 0, 0));
    canvas.text({42, bars.heatBefore / 2}, t.Värme, style);
    // Electricity stands on top of heat: heat 120 and electricity 30 give red from 0 to 120 and
    // green from 120 to 150, with the label at 135. The pair on the right uses the same colours
    // and has no labels of its own.
    bar(20, bars.heatBefore, bars.heatBefore + bars.elBefore, QColor(0, 255, 0));
    canvas.text({42, bars.heatBefore + bars.elBefore / 2}, t.El, style);
    bar(60, 0, bars.heatAfter, QColor(255, 0, 0));
    bar(60, bars.heatAfter, bars.heatAfter + bars.elAfter, QColor(0, 255, 0));
}

void CopyDrawingToClipboard(const Drawing& drawing, QSize size) {
    // The clipboard belongs to the application object, so a QGuiApplication must exist. Clearing
    // must come first, or it would remove the new picture.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(renderImage(drawing, size));
}
