/*
 * Turns a run's supply results into grid lines and curves in °C or hours and kW, and paints them
 * in a widget. Curves collects the lines in one pass: it finds the highest stack first, then lays
 * the grid, then walks the classes. DiagramView builds a new diagram at each paint, maps it to
 * pixels and writes the figures of the scale. Colour carries meaning between the two halves, since
 * a grid line in the darker grey is one that gets a figure.
 */
#include "ui/results/window/supply_power_diagram.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/rounding.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/bindings.h"
#include "ui/kit/workspace.h"

namespace {

using enum DayPart;

// The order is the stacking order from the bottom up. The arrays of three in drawCurves and
// drawHeatPump are indexed alongside it, so a further consumer needs those widened too.
constexpr std::array consumers{HeatConsumer::Radiators, HeatConsumer::Ventilation, HeatConsumer::HotWater};
// Bounds the fixed array of heights in drawCurves. Units past this count are left out of both the
// scale and the curves.
constexpr int mostUnits = 25;
constexpr double durationEnd = 3760;  // h; the day part has 3650 in a year

const QColor lightGrey(0xE0, 0xE0, 0xE0);
const QColor grey(0xC0, 0xC0, 0xC0);

QColor colourOf(HeatConsumer consumer) {
    switch (consumer) {
        case HeatConsumer::Radiators: return Qt::red;
        case HeatConsumer::Ventilation: return Qt::blue;
        default: return Qt::green;
    }
}

// Builds one diagram for one run. It keeps a reference to the run, which must outlive it; the
// finished diagram does not refer to the run.
class Curves {
public:
    Curves(const Run& run, bool byDuration) : run_(run), diagram_{.byDuration = byDuration} {
        // Takes the last calculated day type, so the run must have at least one.
        dayType_ = run.calculatedDayTypes().back();
        units_ = std::min<int>(static_cast<int>(run.supply.units.size()), mostUnits);
        const auto& systemUnits =
            run.inputs ? run.inputs->HeatingSystem.units : std::vector<PrimärEnergiUnits>{};
        // The kind of the first unit comes from the run's inputs, not from its results. Without
        // inputs no yield curves are drawn.
        heatPumpFirst_ = !systemUnits.empty() && systemUnits.front().Heater_TypeNr == UnitKind::HeatPump;
    }

    // The order matters: the grid and the yield curves need the highest power, and drawCurves
    // reads the left edge that drawGrid sets. The diagram is moved out at the end, so this can be
    // called only once.
    SupplyPowerDiagram draw() {
        findScale();
        drawGrid();
        drawCurves();
        return std::move(diagram_);
    }

private:
    const UnitClassResult& result(int unit, int c) const {
        return run_.supply.units[static_cast<std::size_t>(unit)].classes(dayType_)(c);
    }
    double power(HeatConsumer consumer, int unit, int c) const {
        return result(unit, c).produced(Day, consumer);
    }
    /// Heat given per energy bought.
    double yield(HeatConsumer consumer, int unit, int c) const {
        // With nothing bought the yield counts as 0, which drawHeatPump takes as no point to draw.
        const double bought = result(unit, c).bought(Day, consumer);
        return bought > 0 ? power(consumer, unit, c) / bought : 0;
    }
    ClassRange classes() const { return run_.statistics.classes(); }

    // Sums all units and consumers within a class and keeps the largest sum: units giving 3 + 1
    // and 2 + 1 kW make a stack of 7. The highest yield is sought over all the drawn units, not
    // the first alone.
    void findScale() {
        for (int c : classes()) {
            double stacked = 0;
            for (int unit = 0; unit < units_; ++unit)
                for (HeatConsumer consumer : consumers) {
                    stacked += power(consumer, unit, c);
                    highestYield_ = std::max(highestYield_, yield(consumer, unit, c));
                }
            diagram_.highest = std::max(diagram_.highest, stacked);
        }
    }

    void line(std::vector<SupplyPowerDiagram::Line>& lines, double x1, double y1, double x2, double y2,
              QColor colour) {
        lines.push_back({QLineF(x1, y1, x2, y2), colour});
    }

    /// Vertical lines every `step` from `first` to `last`, over the field's height.
    void verticals(double first, double last, double step, QColor colour) {
        // The small tolerance keeps the last line when repeated addition lands just above it. An
        // end between steps gets no line: 0 to 3760 by 100 stops at 3700.
        for (double x = first; x <= last + 1e-9; x += step)
            line(diagram_.grid, x, diagram_.highest, x, 0, colour);
    }
    void horizontals(double step, QColor colour) {
        const int top = roundToInt(diagram_.highest);
        // The step is cut to a whole number, so it must be at least 1 or the loop would never end.
        for (int y = 0; y <= top; y += static_cast<int>(step))
            line(diagram_.grid, diagram_.left, y, diagram_.right, y, colour);
    }

    void drawGrid() {
        if (diagram_.byDuration) {
            diagram_.left = 0;
            diagram_.right = durationEnd;
            verticals(0, durationEnd, 100, lightGrey);
            verticals(0, durationEnd, 1000, grey);
        } else {
            const ClassRange all = run_.statistics.wideClasses();
            const double low = diagram_.left = classTemperature(all.low);
            const double high = diagram_.right = classTemperature(all.high);
            // Whole steps counted downwards, also below 0 °C: -12 °C lies in the step from -15 °C.
            const auto steps = [](double t, double step) { return std::floor(t / step); };
            // Goes one step beyond the classes at each end: from -12 to 17 °C the lines run from
            // -20 to 20. The painter's clipping cuts those outside the scale.
            verticals(5 * (steps(low, 5) - 1), 5 * (steps(high, 5) + 1), 5, lightGrey);
            // Drawn after the light lines, so that the darker grey covers them where both fall on
            // the same temperature.
            verticals(10 * (steps(low, 10) - 1), 10 * (steps(high, 10) + 1), 10, grey);
            line(diagram_.grid, 0, diagram_.highest, 0, 0, Qt::black);
        }
        horizontals(1, lightGrey);
        horizontals(5, grey);
    }

    void drawCurves() {
        const ClassRange range = classes();
        double x = diagram_.byDuration ? 0 : diagram_.left;
        double previousX = diagram_.byDuration ? 0 : run_.day(dayType_).intake.Kv_IntakeTemp(Day, range.low);
        std::array<std::array<double, 3>, mostUnits> previous{};
        std::array<double, 3> previousYield{};
        double previousMean = 0;
        double sum = 0;
        // Starts each curve at its stacked height in the lowest class, so the first piece is
        // level. Powers 3, 1 and 0.5 give 3, 4 and 4.5, and a next unit giving 2 starts at 6.5.
        for (int unit = 0; unit < units_; ++unit)
            for (std::size_t k = 0; k < consumers.size(); ++k)
                previous[unit][k] = sum += power(consumers[k], unit, range.low);

        for (int c : range) {
            const double hours = run_.operation.Kv_ClassRunHours(Day, c);
            // By duration a class's point lies at the end of its hours: classes of 20 and 35 h end
            // at 20 and 55.
            x = diagram_.byDuration ? x + hours : run_.statistics.Kv_ClassTemp(Day, c);
            double y = 0;
            if (hours > 0)
                for (int unit = 0; unit < units_; ++unit) {
                    for (std::size_t k = 0; k < consumers.size(); ++k) {
                        const double p = power(consumers[k], unit, c);
                        // The earlier value is a stacked height, not a power, so a consumer
                        // without power still gets a line on top of those beneath it. Curves that
                        // have been at 0 throughout are not drawn along the axis.
                        if (p > 0 || previous[unit][k] > 0) {
                            y += p;
                            line(diagram_.curves, x, y, previousX, previous[unit][k], colourOf(consumers[k]));
                        }
                        previous[unit][k] = y;
                    }
                    if (unit == 0 && heatPumpFirst_)
                        drawHeatPump(c, x, previousX, previousYield, previousMean);
                }
            previousX = x;
        }
    }

    /// The first unit's heat per energy bought, scaled so that the highest meets the highest power.
    void drawHeatPump(int c, double x, double previousX, std::array<double, 3>& previousYield,
                      double& previousMean) {
        // With a highest power of 12 kW and a highest yield of 4 the scale is 3, and a yield of
        // 2.5 is drawn at 7.5. The tiny addend avoids dividing by zero when no unit has a yield.
        const double scale = diagram_.highest / (highestYield_ + 1e-20);
        double weighted = 0, total = 0;
        for (std::size_t k = 0; k < consumers.size(); ++k) {
            const double r = scale * yield(consumers[k], 0, c);
            // Both ends must be above 0, so the curve breaks at a missing yield instead of falling
            // to the axis. The first class drawn only stores its values.
            if (previousYield[k] > 0 && r > 0) line(diagram_.curves, x, r, previousX, previousYield[k], grey);
            previousYield[k] = r;
            // The mean is weighted by heat given: yields 3 and 2 at 6 and 2 kW give 22 / 8 = 2.75,
            // not the 2.67 of total heat over total bought.
            weighted += power(consumers[k], 0, c) * yield(consumers[k], 0, c);
            total += power(consumers[k], 0, c);
        }
        const double mean = weighted / (total + 1e-20) * scale;
        if (previousMean > 0 && mean > 0) line(diagram_.curves, x, mean, previousX, previousMean, Qt::black);
        previousMean = mean;
    }

    const Run& run_;
    SupplyPowerDiagram diagram_;
    DayType dayType_ = DayType::Workday;
    int units_ = 0;
    bool heatPumpFirst_ = false;
    double highestYield_ = 0;
};

class DiagramView : public QWidget {
public:
    explicit DiagramView(Workspace& workspace) : workspace_(workspace) {
        setObjectName("DrawHP");
        setMinimumHeight(180);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const Run* run = workspace_.run();
        // 0 shows nothing, 1 chooses the duration axis, and other values the temperature axis.
        const int axis = workspace_.settings().ShowPrimHeatTemp;
        if (!run || axis == 0) return;
        const SupplyPowerDiagram diagram = supplyPowerDiagram(*run, axis == 1);

        QPainter painter(this);
        const QFontMetrics metrics = painter.fontMetrics();
        const QString across = diagram.byDuration ? Strings(27589) : Strings(30474);  // Hours, outdoor temp.
        const QString up = Strings(29554);                                            // Power [kW]
        const double numbers = metrics.horizontalAdvance("0000") + 4;
        // Leaves room on the left for the turned caption and the power figures, and below for two
        // lines of text.
        const QRectF field =
            QRectF(rect()).adjusted(metrics.height() + numbers + 8, 6, -8, -(2 * metrics.height() + 8));
        // The field has a margin of 2 units on each side, 5 and 40 h on the duration axis.
        const double marginLeft = diagram.byDuration ? 5 : 2, marginRight = diagram.byDuration ? 40 : 2;
        // The margins also keep the divisions in the mapping from being by zero when the diagram
        // has no extent.
        const double x0 = diagram.left - marginLeft, x1 = diagram.right + marginRight;
        const double y0 = -2, y1 = diagram.highest + 2;
        // Maps diagram units to pixels, with y turned over because the screen counts downwards. On
        // a scale from -14 to 20 °C over 340 pixels, -12 °C lies 20 pixels in.
        const auto at = [&](QPointF p) {
            return QPointF(field.left() + (p.x() - x0) / (x1 - x0) * field.width(),
                           field.bottom() - (p.y() - y0) / (y1 - y0) * field.height());
        };
        painter.fillRect(rect(), palette().window());
        painter.fillRect(QRectF(at({diagram.left, diagram.highest}), at({diagram.right, 0})), Qt::white);
        // Lines end at the edge of the scale, like those that run past the last grid line.
        painter.setClipRect(QRectF(at({x0, y1}), at({x1, y0})));
        // The grid goes first so that the curves lie on top.
        for (const auto* lines : {&diagram.grid, &diagram.curves})
            for (const SupplyPowerDiagram::Line& line : *lines) {
                painter.setPen(line.colour);
                painter.drawLine(at(line.line.p1()), at(line.line.p2()));
            }
        // The figures and captions stand outside the clipped area.
        painter.setClipping(false);
        painter.setPen(palette().windowText().color());
        // The grey lines of the grid get their figures: under the field across, beside it upwards.
        for (const SupplyPowerDiagram::Line& line : diagram.grid) {
            if (line.colour != grey) continue;
            const bool vertical = line.line.x1() == line.line.x2();
            if (vertical && (line.line.x1() < x0 || line.line.x1() > x1)) continue;  // outside the scale
            const QPointF end =
                at(vertical ? QPointF(line.line.x1(), 0) : QPointF(diagram.left, line.line.y1()));
            const QString figure = QString::number(vertical ? line.line.x1() : line.line.y1());
            if (vertical)
                painter.drawText(QRectF(end.x() - 40, field.bottom() + 2, 80, metrics.height()),
                                 Qt::AlignHCenter, figure);
            else
                painter.drawText(QRectF(end.x() - numbers - 4, end.y() - metrics.height() / 2.0, numbers,
                                        metrics.height()),
                                 Qt::AlignRight | Qt::AlignVCenter, figure);
        }
        painter.drawText(
            QRectF(field.left(), field.bottom() + metrics.height() + 4, field.width(), metrics.height()),
            Qt::AlignHCenter, across);
        painter.save();
        painter.translate(2, field.center().y());
        // After the turn the text runs upwards, centred on the middle of the field.
        painter.rotate(-90);
        painter.drawText(QRectF(-field.height() / 2, 0, field.height(), metrics.height()), Qt::AlignHCenter,
                         up);
        painter.restore();
    }

private:
    Workspace& workspace_;
};

}  // namespace

SupplyPowerDiagram supplyPowerDiagram(const Run& run, bool byDuration) {
    return Curves(run, byDuration).draw();
}

QWidget* supplyPowerDiagramView(Bindings& bindings, Workspace& workspace) {
    // Made without a parent, so the caller must place it in a layout or give it one.
    auto* view = new DiagramView(workspace);
    bindings.showIf(view,
                    [&workspace] { return workspace.run() && workspace.settings().ShowPrimHeatTemp != 0; });
    // Asking for a repaint is enough, as painting reads the run and the setting anew.
    bindings.watch(view, [view] { view->update(); });
    return view;
}
