#include "printing/diagrams/duration_diagram.h"

#include <limits>

#include "core/index_names.h"
#include "core/texts.h"
#include "printing/charts/draw_chart.h"
#include "printing/charts/legend.h"
#include "printing/diagrams/diagram_scales.h"
#include "printing/diagrams/draw_panel.h"
#include "project/project.h"
#include "results/run.h"

namespace {

constexpr double margin = 6;
const TextStyle noteStyle{.size = 8.5, .colour = colours::axis, .align = Qt::AlignHCenter};
/// Of the lines that explain a diagram inside its plot: centred, with their top at their place.
const TextStyle plotTextStyle{.size = 8, .colour = colours::axis, .align = Qt::AlignHCenter | Qt::AlignTop};

struct PartContent {
    DayPart part;
    DiagramContent content;
};
using Parts = QList<PartContent>;

/// Gives a diagram's main panel or its strip.
using PanelOf = const Panel& (*)(const DiagramContent&);
const Panel& mainOf(const DiagramContent& content) { return content.main; }
const Panel& stripOf(const DiagramContent& content) { return *content.strip; }

AxisScale commonScale(const Parts& parts, PanelOf panelOf) {
    QList<double> values;
    for (const auto& [part, content] : parts) {
        for (const EdgeMark& mark : panelOf(content).marks) values << mark.value;
        for (const Segment& line : panelOf(content).lines) values << line.from.y() << line.to.y();
        for (const Curve& curve : panelOf(content).curves)
            for (const TracePoint& point : curve.drawn())
                if (!curve.onSecondAxis && point.to >= content.start) values << point.value;
    }
    if (values.isEmpty()) values << 0;
    const auto [low, high] = std::ranges::minmax(values);
    return panelOf(parts.first().content).scale(low, high);
}

/// With `placedOnly`, only the curves that have a place in the legend.
QList<LegendEntry> legendOf(const Parts& parts, bool placedOnly = false) {
    QList<std::pair<int, LegendEntry>> entries;  // by place
    const auto add = [&](const LegendEntry& entry, bool drawn, int place = 0) {
        if (!entry.name.isEmpty() && (drawn || place > 0) && (place > 0 || !placedOnly) &&
            std::ranges::count(entries, entry.name, [](const auto& e) { return e.second.name; }) == 0)
            entries.append({place > 0 ? place : std::numeric_limits<int>::max(), entry});
    };
    for (PanelOf panelOf : {mainOf, stripOf}) {
        if (panelOf == stripOf && !parts.first().content.strip) break;
        for (const auto& [part, content] : parts)
            for (const Curve& curve : panelOf(content).curves)
                if (curve.shown)
                    add({curve.name, {}, curve.stroke}, !curve.trace.isEmpty(), curve.legendPlace);
        for (const auto& [part, content] : parts)
            for (const Band& band : panelOf(content).bands)
                add({band.name, fillOf(band)}, !band.first.isEmpty());
    }
    std::ranges::stable_sort(entries, {}, &std::pair<int, LegendEntry>::first);
    QList<LegendEntry> ordered;
    for (const auto& [place, entry] : entries) ordered << entry;
    return ordered;
}

/// On shared axes the night is told from the day by dashes, and areas would hide each other.
void prepareForSharedAxes(PartContent& shown) {
    for (Panel* panel : {&shown.content.main, shown.content.strip ? &*shown.content.strip : nullptr}) {
        if (!panel) continue;
        panel->bands.clear();
        if (shown.part != DayPart::Night) continue;
        panel->marks.clear();
        for (Curve& curve : panel->curves) curve.stroke.style = Qt::DashLine;
    }
}

class DiagramPainter {
public:
    DiagramPainter(const Canvas& canvas, const Run& run, const DiagramRequest& request,
                   const DiagramSettings& settings)
        : pixels_(canvas.painter(), canvas.area()),
          run_(run),
          request_(request),
          inHours_(settings.HourScale && request.layout != DiagramLayout::Together) {
        const auto add = [&](DayPart part) {
            all_ << PartContent{part, contentOf(run, part, request, settings)};
            if (request.onPaper) blackenWhite(all_.last().content);
        };
        if (request.layout == DiagramLayout::WholeDay)
            add(DayPart::WholeDay);
        else
            for (DayPart part : dayParts) add(part);
        if (request.layout == DiagramLayout::Together) std::ranges::for_each(all_, prepareForSharedAxes);
    }

    QList<DrawnDiagram> draw() const {
        const Parts shown = request_.layout == DiagramLayout::Day     ? Parts{all_.first()}
                            : request_.layout == DiagramLayout::Night ? Parts{all_.last()}
                                                                      : all_;
        QRectF room = drawHead(shown);
        const QList<PlotText>& texts = shown.first().content.texts;
        const bool inPlot = fitInPlots(texts, framesIn(room));
        if (!inPlot) room = drawFoot(texts, drawNotes(texts, room));
        const QList<QRectF> frames = framesIn(room);
        if (frames.size() == 1) return drawFrame(frames.first(), shown, inPlot);
        return drawFrame(frames.first(), {shown.first()}, inPlot) +
               drawFrame(frames.last(), {shown.last()}, inPlot);
    }

private:
    /// The room of each set of axes: one, or the day's and the night's.
    QList<QRectF> framesIn(const QRectF& room) const {
        if (request_.layout != DiagramLayout::SideBySide && request_.layout != DiagramLayout::Stacked)
            return {room};
        const double share = std::clamp(request_.dayShare, 0.0, 1.0);
        const bool stacked = request_.layout == DiagramLayout::Stacked;
        const QPointF day = stacked ? QPointF(0, room.height() * share) : QPointF(room.width() * share, 0);
        const QRectF first = stacked ? room.adjusted(0, 0, 0, day.y() - room.height())
                                     : room.adjusted(0, 0, day.x() - room.width(), 0);
        const QRectF second = stacked ? room.adjusted(0, day.y(), 0, 0) : room.adjusted(day.x(), 0, 0, 0);
        return {first, second};
    }

    /// Whether each line of the diagram's own stands clear of the next in every plot, at its place.
    bool fitInPlots(const QList<PlotText>& texts, const QList<QRectF>& frames) const {
        if (texts.isEmpty()) return true;
        const AxisScale scale = commonScale(all_, mainOf);
        const double line = pixels_.textSize("Åg", plotTextStyle).height();
        for (const QRectF& frame : frames) {
            // Short of the title over the plot, the axis texts under it and the labels beside it.
            const QSizeF plot(frame.width() - 6 * line, frame.height() - 5 * line);
            const double perUnit = plot.height() / (scale.max - scale.min);
            for (const PlotText& text : texts) {
                const QSizeF size = pixels_.textSize(text.text, plotTextStyle);
                if (size.height() > text.room * perUnit || size.width() > plot.width()) return false;
            }
        }
        return true;
    }

    /// Draws title, legend and note, and gives the room that is left. In a low diagram they are made smaller,
    /// so that the plots keep some height.
    QRectF drawHead(const Parts& shown) const {
        double height = 0;
        drawZoomed(pixels_, zoom(), [&](const Canvas& head) { height = writeHead(head, shown); });
        return pixels_.area().adjusted(0, height * zoom(), 0, 0);
    }

    double zoom() const { return std::clamp(pixels_.area().height() / 380, 0.7, 1.0); }

    /// Writes the lines of the diagram's own that belong under the legend, for plots too low to hold them,
    /// and gives the room under them.
    QRectF drawNotes(const QList<PlotText>& texts, const QRectF& room) const {
        double height = 0;
        drawZoomed(pixels_, zoom(), [&](const Canvas& notes) {
            QRectF place =
                notes.area().adjusted(margin, (room.top() - pixels_.area().top()) / zoom(), -margin, 0);
            for (const PlotText& text : texts) {
                if (!text.above) continue;
                notes.paragraph(place, text.text, noteStyle);
                const double taken = notes.textSize(text.text, noteStyle, place.width()).height() + 2;
                place.setTop(place.top() + taken);
                height += taken;
            }
        });
        return room.adjusted(0, height * zoom(), 0, 0);
    }

    /// Writes the lines that explain the diagram under it, run together into one paragraph so that the plots
    /// keep their height, and gives the room above them.
    QRectF drawFoot(const QList<PlotText>& texts, const QRectF& room) const {
        QStringList lines;
        for (const PlotText& text : texts)
            if (!text.above) lines << text.text;
        if (lines.isEmpty()) return room;
        const QString text = lines.join(' ');
        const TextStyle style{.size = 8, .colour = colours::axis, .align = Qt::AlignHCenter};
        double height = 0;
        drawZoomed(pixels_, zoom(), [&](const Canvas& foot) {
            const QRectF area = foot.area().adjusted(margin, 0, -margin, -margin);
            height = foot.textSize(text, style, area.width()).height();
            foot.paragraph(area.adjusted(0, area.height() - height, 0, 0), text, style);
        });
        return room.adjusted(0, 0, 0, -(height + margin) * zoom());
    }

    /// Gives the height that it took.
    double writeHead(const Canvas& head, const Parts& shown) const {
        QRectF room = head.area().adjusted(margin, margin, -margin, 0);
        const auto write = [&](const QString& text, const TextStyle& style) {
            if (text.isEmpty()) return;
            head.paragraph(room, text, style);
            room.setTop(room.top() + head.textSize(text, style, room.width()).height() + 2);
        };
        // The air flows' diagram names its two quantities over their axes, and has no heading.
        if (request_.kind != DiagramKind::AirFlows)
            write(nameOf(request_.kind),
                  {.size = 10, .bold = true, .colour = colours::text, .align = Qt::AlignHCenter});
        // The natural draught explains its curves by their axes alone.
        if (request_.legend && request_.kind != DiagramKind::NaturalDraught) {
            QList<LegendEntry> entries =
                shown.first().content.legendFrom ? QList<LegendEntry>{} : legendOf(shown);
            if (request_.layout == DiagramLayout::Together)
                entries << LegendEntry{
                    Strings(17830), {}, {colours::axis, 1.5, Qt::DashLine}};  // Dashed: night
            room.setTop(room.top() + drawLegend(head.part(room), entries));
        }
        write(shown.first().content.note, noteStyle);
        return room.top();
    }

    double hoursOf(DayPart part) const {
        return hoursPerYear(part) * (run_.Pl_DayTypeSplit ? double{run_.dayTypeShare(request_.dayType)} : 1);
    }

    /// The diagrams of the building's and the system's temperatures.
    bool ofTheBuilding() const {
        return request_.kind == DiagramKind::Temperatures || request_.kind == DiagramKind::ClimateControl;
    }

    bool unitApart() const {
        return ofTheBuilding() || request_.kind == DiagramKind::IndoorTemperatures ||
               request_.kind == DiagramKind::Power;
    }

    /// The temperature diagrams count the hours of their own day part.
    QString percentCaption(DayPart part) const {
        const bool temperatures =
            request_.kind != DiagramKind::Power && request_.kind != DiagramKind::AirFlows;
        if (!temperatures) return Strings(2680);  // Duration [% of the time]
        // The indoor temperatures of the whole day have no caption under their percentages.
        if (request_.layout == DiagramLayout::Together || part == DayPart::WholeDay)
            return ofTheBuilding()                                    ? "[%]"
                   : request_.kind == DiagramKind::IndoorTemperatures ? QString()
                                                                      : Strings(2680);
        return Strings(part == DayPart::Day ? 2677 : 2678);  // … of the day hours, … of the night hours
    }

    /// The site, after the day part and the day type where the diagram shows one of each.
    QString titleOf(const Parts& parts) const {
        const QString& site = run_.inputs->site.climateName;
        const DayPart part = parts.first().part;
        if (parts.size() > 1 || part == DayPart::WholeDay) return site;
        // Daytime –, Night-time –
        const QString period = Strings((ofTheBuilding() ? 2684 : 2675) + (part == DayPart::Night ? 1 : 0));
        const bool dayType = run_.Pl_DayTypeSplit && request_.kind != DiagramKind::NaturalDraught;
        return (dayType ? nameOf(request_.dayType) + ' ' : QString()) + period + site;
    }

    /// The axes of a panel, without the texts that only the uppermost or the lowest panel has.
    /// The day part is one of the three there are, so drawing the axes has no failure to tell, nor a step to
    /// number for one.
    Chart axesOf(const Parts& parts, PanelOf panelOf, QSizeF size) const {
        const auto& [part, content] = parts.first();
        const Panel& panel = panelOf(content);
        // A day type that the week does not have has no hours to count.
        const bool hours = inHours_ && hoursOf(part) >= 1;
        const double end = hours ? hoursOf(part) : 100;
        const int labels = std::clamp(static_cast<int>((size.width() - 60) / 36), 3, 11);
        const PercentMarks marks = percentMarksOf(request_.kind);
        Chart chart{
            .title = panel.heading,
            .x = {hours ? Strings(1757) : percentCaption(part), AxisScale{content.start * end, end}},
            .y = {panel.title, commonScale(all_, panelOf)},
            .legend = false,
            .xTicks = hours ? hourTicks(content.start * end, end, labels)
                            : percentTicks(content.start * end, marks),
            .xMarks = hours ? hourMarks(content.start * end, end) : percentMarks(content.start * end, marks),
            .leftRoom = 46,
            // The indoor temperatures tick their curves' ends a twentieth of the plot beyond its warm edge.
            .rightRoom = 26 + (request_.kind == DiagramKind::IndoorTemperatures ? 0.05 * size.width() : 0)};
        if (panel.grid) chart.yGrid = gridLines(*panel.grid, *chart.y.scale);
        // The power's axes and its room are marked at their labels; the temperatures at every degree, longer
        // at every fifth and longest at every tenth.
        if (request_.kind == DiagramKind::Power)
            chart.yMarks = valueMarks(*chart.y.scale, {{chart.y.scale->step(), 4}});
        else if (unitApart() && panelOf == mainOf)
            chart.yMarks = valueMarks(*chart.y.scale, {{1, 2}, {5, 3}, {10, 4}});
        // A title that wraps would push its plot out of line with the other, so low plots get the unit alone.
        if (content.strip && size.height() < 240)
            chart.y.title = panel.title.mid(std::max<qsizetype>(0, panel.title.indexOf('[')));
        // The temperatures and the power name their quantity along the axis and give its unit beside the
        // upper labels, between two of them (the top label is where the power's unit would stand).
        const qsizetype bracket = chart.y.title.indexOf(" [");
        if (panelOf == mainOf && unitApart() && bracket > 0) {
            const AxisScale& scale = *chart.y.scale;
            chart.y.unit = chart.y.title.mid(bracket + 1);
            chart.y.title.truncate(bracket);
            chart.y.unitAt = request_.kind == DiagramKind::Power ? scale.max - scale.step() / 2
                                                                 : std::clamp(35.0, scale.min, scale.max);
        }
        // The temperatures and the power are labelled at both sides, the same.
        chart.showSecondAxis = unitApart();
        if (!panel.secondTitle.isEmpty()) {
            // The efficiency's labels carry their unit: 0%, 10%, …, 100%.
            chart.secondY = {panel.secondTitle,
                             AxisScale{.min = 0, .max = 100, .divisions = 10, .suffix = "%"}};
            chart.lines << LineSeries{.onSecondAxis = true};
        }
        return chart;
    }

    /// Names the curves in the plot, one under the other, each in its colour. Lines that a degree would set
    /// closer than their height stand a line apart, so that a low picture does not write them over each
    /// other.
    void writeLegendIn(const Canvas& plot, const Parts& parts) const {
        const DiagramContent& first = parts.first().content;
        const double perDegree =
            std::abs(plot.mapping().toPixels(QPointF(0, 1)).y() - plot.mapping().toPixels(QPointF(0, 0)).y());
        const double line = pixels_.textSize("Åg", plotTextStyle).height();
        const double step = perDegree > 0 ? std::max(1.0, line / perDegree) : 1;
        double value = *first.legendFrom;
        for (const LegendEntry& entry : legendOf(parts, true)) {
            TextStyle style = plotTextStyle;
            style.colour = entry.stroke.colour;
            plot.text({(first.start + 1) / 2, value}, entry.name, style);
            value -= step;
        }
    }

    /// The room that a panel's heading takes over its plot, pixels.
    double headHeight(const Panel& panel) const {
        if (panel.heading.isEmpty()) return 0;
        return pixels_.textSize(panel.heading, {.size = 10, .bold = true}).height() + 2;
    }

    /// One set of axes, with the curves of one day part or of both.
    QList<DrawnDiagram> drawFrame(const QRectF& room, const Parts& parts, bool withTexts) const {
        const DiagramContent& first = parts.first().content;
        QList<DrawnDiagram> drawn;
        for (const PartContent& shown : parts) drawn << DrawnDiagram{shown.part, hoursOf(shown.part)};
        const auto drawCurves = [&](const QRectF& place, const Chart& axes, PanelOf panelOf) {
            const Canvas plot = drawChart(pixels_.part(place), axes)
                                    .scaled({first.start, 1, axes.y.scale->max, axes.y.scale->min});
            for (qsizetype index = 0; index < parts.size(); ++index) {
                if (panelOf == mainOf) drawn[index].plot = plot.mapping();
                drawn[index].area |= plot.area();
                drawn[index].points << drawPanel(plot, panelOf(parts[index].content), first.steps);
            }
            if (panelOf == mainOf && withTexts)
                for (const PlotText& text : first.texts)
                    plot.text({(first.start + 1) / 2, text.value}, text.text, plotTextStyle);
            if (panelOf == mainOf && first.legendFrom) writeLegendIn(plot, parts);
        };

        constexpr double axisTexts = 62;  // and the margins around the strip, pixels
        constexpr double overlap = 8;     // of the two charts' margins
        const double stripHeight =
            first.strip ? axisTexts + std::max(0.2 * (room.height() - 100), 20.0) + headHeight(*first.strip)
                        : 0;
        Chart main = axesOf(parts, mainOf, room.size());
        main.title = titleOf(parts);
        // The lowest of the diagram's own lines reaches down to the foot of the plot, where the marks between
        // the labelled hours would run through it.
        if (withTexts && !first.texts.isEmpty()) main.xMarks.clear();
        if (first.strip) {
            main.xLabels = false;
            main.x.title.clear();
        }
        drawCurves(room.adjusted(0, 0, 0, first.strip ? overlap - stripHeight : 0), main, mainOf);
        if (first.strip)
            drawCurves(room.adjusted(0, room.height() - stripHeight, 0, 0),
                       axesOf(parts, stripOf, room.size()), stripOf);
        return drawn;
    }

    Canvas pixels_;
    const Run& run_;
    const DiagramRequest& request_;
    bool inHours_;
    Parts all_;  ///< what the scales are fitted to
};

}  // namespace

void blackenWhite(DiagramContent& content) {
    const auto ink = [](QColor& colour) {
        if (colour == QColor(Qt::white)) colour = Qt::black;
    };
    for (Panel* panel : {&content.main, content.strip ? &*content.strip : nullptr}) {
        if (!panel) continue;
        for (Curve& curve : panel->curves) {
            ink(curve.stroke.colour);
            if (curve.rise) ink(curve.rise->colour);
        }
        for (Band& band : panel->bands) ink(band.colour);
        for (Segment& line : panel->lines) ink(line.stroke.colour);
        for (EdgeMark& mark : panel->marks) ink(mark.colour);
        ink(panel->axisBar);
        ink(panel->secondAxisBar);
    }
}

std::optional<CurveReading> DrawnDiagram::readingAt(QPointF pixel) const {
    if (!area.contains(pixel)) return std::nullopt;
    const auto distance = [&](const CurveReading& point) { return std::abs(point.position.y() - pixel.y()); };
    std::optional<CurveReading> nearest;
    // Curves are drawn in the order of their numbers; of two as near, the one with the lower number is named.
    for (const CurveReading& point : points)
        if (point.from <= pixel.x() && pixel.x() <= point.position.x() &&
            (!nearest || distance(point) < distance(*nearest)))
            nearest = point;
    if (nearest) nearest->position.setX(pixel.x());
    return nearest;
}

QList<DrawnDiagram> drawDurationDiagram(const Canvas& canvas, const Run& run, const DiagramRequest& request,
                                        const DiagramSettings& settings) {
    return DiagramPainter(canvas, run, request, settings).draw();
}

QString nameOf(DiagramKind kind) {
    switch (kind) {
        case DiagramKind::IndoorTemperatures: return Strings(1360);
        case DiagramKind::Temperatures: return Strings(2683);
        case DiagramKind::ClimateControl: return Strings(2682);
        case DiagramKind::AirFlows: return Strings(17832);
        case DiagramKind::NaturalDraught: return "Byggnadens inomhustemperatur självdrag";
        case DiagramKind::Power: break;
    }
    return Strings(2679);
}
