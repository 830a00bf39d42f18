/*
 * Shows how the room temperature runs through a day for chosen outdoor-temperature classes, with a
 * table of the stretches and a few read-outs beside the graph. Every way of choosing a temperature
 * (typing, stepping, clicking the strip) ends in rita, which turns it into a class and appends
 * that to drawing_.classes. Painting then starts from those classes: shownChart has patternChart
 * turn them into lines from the latest run, and drawPattern paints the lines. The table, the
 * means, the cover and the night-cooling notes read the last class in the list. The reference
 * courses live outside the view, so they outlast it.
 */
#include "ui/loads/seasons/class_pattern_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/list_view.h"
#include "ui/kit/workspace.h"

namespace {

/// The courses kept as a reference. They last as long as the program runs, open or closed the view, and only
/// the view's store button replaces them.
std::optional<PerClass<ClassPattern>>& storedReference() {
    static std::optional<PerClass<ClassPattern>> Lv_ClassPatternRef;
    return Lv_ClassPatternRef;
}

// Null until a reference has been stored. The pointer leads into the static itself, so a later
// store changes what it points to.
const PerClass<ClassPattern>* reference() { return storedReference() ? &*storedReference() : nullptr; }

/// The outdoor temperatures that the classes span, half a kelvin each, °C.
constexpr Span classSpan{TempClasses::first / 2.0, TempClasses::last / 2.0};

}  // namespace

namespace {

/// The run keeps the patterns of each day type; the view shows those calculated last.
const PerClass<ClassPattern>& lastPatterns(const Run& run) {
    // back() needs a run that holds at least one day type.
    return run.dayTypeTables.back().system.Lv_ClassPattern;
}

QList<QPointF> across(double from, double to, double level) { return {{from, level}, {to, level}}; }

/// A figure as the view's boxes hold it, read back unchanged: a point for the decimal sign, and a blank
/// before a number that is not negative.
QString plainNumber(float value) { return (value >= 0 ? " " : "") + QString::number(value, 'g', 7); }

/// A strip from −50 °C to +50 °C, on which a click picks an outdoor temperature.
class TemperatureStrip : public CanvasView {
public:
    explicit TemperatureStrip(std::function<void(double)> picked)
        : CanvasView([](const Canvas& canvas) { draw(canvas); }, {360, 34}), picked_(std::move(picked)) {
        setMinimumHeight(34);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // The strip's width stands for 100 K: on a width of 360, a click at 270 gives 0.75 * 100 -
        // 50 = 25 °C. The lower bound of 1 avoids a division by zero.
        picked_(event->position().x() / std::max(width(), 1) * 100 - 50);
    }

private:
    static void draw(const Canvas& area) {
        // One unit across is one degree, and the height runs from 1 at the top to 0 at the foot,
        // so the coloured cells fill the upper part and the labels stand below them.
        const Canvas canvas = area.scaled({-50, 50, 1, 0});
        for (int t = -50; t < 50; ++t) {
            // Runs from 0 at -50 to 0.99 in the last cell, which shifts the colour from blue to
            // red.
            const double warmth = (t + 50) / 100.0;
            canvas.box({double(t), 0.45, 1, 0.55}, {QColor::fromRgbF(warmth, 0.3, 1 - warmth)});
        }
        for (int t = -50; t <= 50; t += 10) {
            // The end labels stand inside the strip, clear of its edges.
            const Qt::Alignment side = t == -50 ? Qt::AlignLeft : t == 50 ? Qt::AlignRight : Qt::AlignHCenter;
            const double inward = t == -50 ? 2 : t == 50 ? -2 : 0;
            canvas.text({double(t), 0.2}, QString::number(t), {.align = side | Qt::AlignVCenter},
                        {inward, 0});
        }
    }

    std::function<void(double)> picked_;
};

}  // namespace

// Classes are half a kelvin wide, so callers pass twice the temperature: 25 °C comes in as 50. In
// the default rounding mode a half goes to the even neighbour, 50.5 to 50 and 51.5 to 52.
std::optional<int> patternClass(double twiceTemperature) {
    // Any temperature may be asked for; one beyond the classes draws nothing, however far beyond.
    const double c = std::nearbyint(twiceTemperature);
    // Tested before the cast, because converting a double that an int can't hold is undefined.
    // Written as a negated range so that NaN, which fails both comparisons, is turned away too.
    if (!(c >= TempClasses::first && c <= TempClasses::last)) return std::nullopt;
    return static_cast<int>(c);
}

// Four passes, from the closest fit to the loosest, and the first hit wins, so their order decides
// the answer. With a night mean of 1 and a day mean of 5 in class c, 3 °C gives c in the first
// pass. The comparisons are strict: a temperature equal to a mean does not match at that bound and
// may drop to a later pass.
std::optional<int> classOfTemperature(float q, const ClassTable& classTemps) {
    const auto day = [&](int c) { return classTemps(DayPart::Day, c); };
    const auto night = [&](int c) { return classTemps(DayPart::Night, c); };
    for (int c : tempClasses)
        if (night(c) < q && q < day(c)) return c;
    // Catches a temperature in the gap between two neighbours' day means and gives the
    // lower-numbered class. The loop ends at 99 because it reads c + 1.
    for (int c = -100; c < 100; ++c)
        if (day(c) < q && q < day(c + 1)) return c;
    for (int c = -100; c < 100; ++c)
        if (night(c) < q && q < night(c + 1)) return c;
    // Reached when no interval holds the temperature, for instance when it is colder than all the
    // means.
    for (int c : tempClasses)
        if (q < day(c)) return c;
    // No class has a day mean above the temperature.
    return std::nullopt;
}

// Gives the top first and the foot second, the order in which the constructor unpacks them.
std::pair<double, double> patternAxis(const Run& run) {
    const SystemTables& system = run.day(DayType::Workday).system;
    float highest = -999, lowest = 999;
    for (int c : run.statistics.classes()) {
        highest = std::max(highest, system.highestIndoorTemp(c));
        lowest = std::min(lowest, system.lowestIndoorTemp(c));
    }
    // The top is the next ten strictly above the highest: 24.3 gives 30, and 30 gives 40. The foot
    // lies a whole ten below the ten at or under the lowest: 21.5 gives 10, and so does 20. The
    // axis is thus at least 20 K long whenever the highest is not below the lowest.
    return {10 * std::floor(highest / 10 + 1), 10 * std::floor(lowest / 10 - 1)};
}

// The limits belong to the wider step: a span of 20 gives 5 and one of 40 gives 10. A span of 400
// still has 10, while 401 gives 100. The loop's bound on the step keeps the next tenfold from
// overflowing an int.
int patternGridStep(double top, double bottom) {
    const double span = top - bottom;
    if (span < 20) return 1;
    if (span < 40) return 5;
    // Beyond any room's temperatures the lines would be too many to see or to draw: ten times as far apart
    // for every tenfold of the axis past 400 K, so that the grid keeps at most 40 of them.
    int step = 10;
    while (span / step > 40 && step < 1'000'000'000) step *= 10;
    return step;
}

// Row 0 is the start of the day at 08:00, row 1 a later start by day, row 2 the start of the night
// at hour 10, and row 3 a later start at night. At exactly 0 or 10 the entry number decides, since
// entries 2 and 4 belong to the later row even there: entry 3 at hour 10 goes to row 2, entry 4 to
// row 3. A start at 24 or beyond falls to row 0.
int patternTableRow(int entry, float startHour) {
    if (startHour == 0) return entry == 2 ? 1 : entry == 4 ? 3 : 0;
    if (startHour < 10) return 1;
    if (startHour == 10) return entry == 2 || entry == 4 ? 3 : 2;
    return startHour < 24 ? 3 : 0;
}

// A step is a vertical line at its hour, from the start to the target temperature. Any other
// stretch approaches its target exponentially and need not reach it within its duration.
QPolygonF patternCourse(const ClassPatternEntry& entry) {
    const double x0 = entry.startHour;
    if (entry.isStep) return QPolygonF({{x0, entry.startTemp}, {x0, entry.targetTemp}});
    QPolygonF points{{x0, entry.startTemp}};
    // With a start of 20, a target of 26, a rate of 0.5 and a duration of 4, the point at 2 hours
    // is 20 + 6 * (1 - e^-1), about 23.8, and the last about 25.2. Step 0 repeats the starting
    // point, which does no harm to the line.
    for (int step = 0; step <= 10; ++step) {
        const double f = step / 10.0, hours = entry.duration * f;
        points << QPointF(x0 + hours, entry.startTemp + (entry.targetTemp - entry.startTemp) *
                                                            (1 - std::exp(-entry.rate * hours)));
    }
    return points;
}

// drawPattern paints the lines in the order they are added here, so the set-points lie undermost,
// then the courses, and the means on top.
Chart patternChart(const PatternDrawing& drawing, const Run& run, const ClimateControl& control,
                   const PerClass<ClassPattern>* reference) {
    Chart chart;
    chart.x = {Strings(32360), AxisScale{0, 24, 12, 2, 0}};  // Hours from 08:00 [h]
    const int grid = patternGridStep(drawing.top, drawing.bottom);
    // An axis from 10 to 30 has a grid of 5 and so 4 steps. At least one is kept, also where the
    // typed top is not above the foot.
    const int steps = std::max(1, static_cast<int>(std::round((drawing.top - drawing.bottom) / grid)));
    chart.y = {Strings(32361),
               AxisScale{drawing.bottom, drawing.top, steps, 1, -1}};  // Room temperature [°C]
    // Hours count from 08:00, so the band from 0 to 10 is the day, up to 18:00.
    chart.xBands = {{0, 10}};
    const auto setPoint = [&](int name, float value, QColor colour) {
        // A set-point outside the axis adds no line; one right on its edge does.
        if (value >= drawing.bottom && value <= drawing.top)
            chart.lines << LineSeries{
                .name = Strings(name), .points = across(0, 24, value), .stroke = {colour, 1.5}};
    };
    // The small addition moves a cooling set-point equal to the axis top just past it, so that it
    // is left out.
    setPoint(32362, control.setPoints.Lv_BörTemp(DayPart::Day) + 0.01F,
             QColor(255, 255, 0));  // Cooling set-point
    setPoint(32363, control.setPoints.Lv_MaxTillatenTemp(DayPart::Day),
             QColor(255, 0, 0));  // Highest allowed
    setPoint(32364, control.setPoints.Lv_MinTillatenTemp(DayPart::Day),
             QColor(0, 0, 255));  // Heating set-point

    // With `all`, every entry is drawn whatever its state and no switch lines are added; that is
    // how the reference is shown. Without it, entries with a state below 1 are skipped. Entry 1
    // alone carries the name, so that the stretches of a course don't repeat it.
    const auto courses = [&](const PerClass<ClassPattern>& store, int c, QColor colour, bool all, int name) {
        for (int entry = 1; entry <= 4; ++entry) {
            const ClassPatternEntry& stretch = store(c).entries(entry);
            if (!all && stretch.state < 1) continue;
            chart.lines << LineSeries{.name = entry == 1 ? Strings(name) : QString(),
                                      .points = patternCourse(stretch),
                                      .stroke = {colour, 2}};
            const double x0 = stretch.startHour;
            // Marks a switch within the day or the night, such as a start at 6, which is 14:00.
            // Hours 0, 10 and 24 are the borders of the two parts and need no mark.
            if (!all && x0 != 0 && x0 != 10 && x0 < 24)
                chart.lines << LineSeries{.points = {{x0, drawing.bottom}, {x0, drawing.top}},
                                          .stroke = {QColor(0, 192, 0), 1}};
        }
    };
    for (int c : drawing.classes) {
        // The reference goes in before the run's own course, which is therefore painted over it
        // where they meet.
        if (drawing.drawReference && reference) courses(*reference, c, QColor(255, 255, 0), true, 32365);
        courses(lastPatterns(run), c, Qt::black, false, 32366);  // Reference; Room temperature
    }
    // The day's and the night's means of every class drawn since the graph was cleared.
    const ClassTable& means = run.day(DayType::Workday).system.Lv_ClassIndoorTemp;
    for (int c : drawing.classes) {
        // The name is given by class number, not by position, so a class drawn twice that is also
        // the first gets it both times.
        chart.lines << LineSeries{.name = c == drawing.classes.front() ? Strings(32367) : QString(),
                                  .points = across(0, 10, means(DayPart::Day, c)),
                                  .stroke = {Qt::black, 1}};  // Mean
        chart.lines << LineSeries{.points = across(10, 24, means(DayPart::Night, c)),
                                  .stroke = {Qt::black, 1}};
    }
    return chart;
}

void drawPattern(const Canvas& canvas, const PatternDrawing& drawing, const Chart& chart) {
    const double labels = 1.6 * canvas.textSize("8:00").height();
    // Leaves room for half an hour label beyond either end and for a line of text above and below.
    const QRectF area = canvas.area().adjusted(canvas.textSize("24:00").width() / 2, labels,
                                               -canvas.textSize("8:00").width() / 2, -labels);
    const double top = drawing.top, bottom = drawing.bottom;
    if (!drawing.cleared) return;  // the graph gets its scale and ground at its first clearing
    // From here on, positions are hours across and °C upwards.
    const Canvas plot = canvas.part(area).scaled({0, 24, top, bottom});
    plot.box(QRectF(QPointF(0, top), QPointF(24, bottom)), {QColor(255, 128, 0)});
    plot.box(QRectF(QPointF(0, top), QPointF(10, bottom)), {QColor(192, 255, 255)});   // the day
    plot.box(QRectF(QPointF(10, top), QPointF(24, bottom)), {QColor(192, 192, 192)});  // the night
    const Stroke grid{Qt::white, 1};
    const int step = patternGridStep(top, bottom);
    // Lines are counted from the foot, not from zero: a foot of 12 with a step of 5 gives 12, 17,
    // 22. Working each level out from the count adds up no rounding errors, and the double keeps a
    // large step from overflowing an int.
    for (int line = 0; bottom + line * double(step) <= top; ++line)
        plot.line({0, bottom + line * double(step)}, {24, bottom + line * double(step)}, grid);
    for (int hour = 1; hour <= 23; ++hour) plot.line({double(hour), bottom}, {double(hour), top}, grid);
    // Courses can leave a typed axis, so the lines are clipped to the plot. The labels below use
    // the unclipped canvas because they stand outside it.
    const Canvas inside = plot.clipped();
    for (const LineSeries& line : chart.lines) inside.polyline(QPolygonF(line.points), line.stroke);
    // The hours of the day under the graph, counted from 08:00, and the day parts above it.
    const TextStyle under{.align = Qt::AlignHCenter | Qt::AlignTop};
    for (const auto& [hour, label] :
         {std::pair{0.0, "8:00"}, {10.0, "18:00"}, {24.0, "8:00"}, {16.0, "24:00"}})
        plot.text({hour, bottom}, label, under, {0, 2});
    const TextStyle above{.align = Qt::AlignHCenter | Qt::AlignBottom};
    // 5 and 17 are the middles of the day, 0 to 10, and of the night, 10 to 24.
    plot.text({5, top}, Strings(481), above, {0, -2});   // Day
    plot.text({17, top}, Strings(480), above, {0, -2});  // Night
}

// Built anew at each call from the run and the project as they are then. Without a run the chart
// is empty, and a cleared graph shows just its ground and grid.
Chart ShowPattern::shownChart() const {
    const Run* run = workspace_.run();
    if (!run) return {};
    return patternChart(drawing_, *run, workspace_.project().control(DayType::Workday), reference());
}

// Most controls are bound to members through bindings(), so the lambdas run long after the
// constructor has returned. They capture `this` and copies of the local helpers, never references
// to locals that would be gone by then.
ShowPattern::ShowPattern(Workspace& workspace, QWidget* parent)
    : Dialog("Dygnsförlopp vid ett visst utetemperaturtillstånd", parent),
      workspace_(workspace) {                 // the same words in every language
    setCaptions(Strings(2965), Strings(15));  // OK, Cancel: both close the view
    // Set once, at opening; afterwards the max and min boxes alone change the axis. Without a run
    // the defaults of PatternDrawing stay.
    if (const Run* run = workspace.run()) std::tie(drawing_.top, drawing_.bottom) = patternAxis(*run);
    // PatternDrawing starts as cleared, so this has to be set here; clearGraph turns it back.
    drawing_.cleared = false;  // nothing is drawn on opening
    const auto redraw = [this] { rita(2 * fictive_); };

    // The steps run over no more than the temperatures that the classes span, as a climate can have them.
    const NumberOptions climate = within(classSpan, {.unit = "°C"});
    Form choice = form().group();
    // What the view writes into its boxes reads back unchanged: a point for the decimal sign.
    const NumberOptions plain{.format = [](double value) { return plainNumber(static_cast<float>(value)); }};
    NumberField* fictive = bindings().number(
        {[this] { return fictive_; }, [this, redraw](double value) { fictive_ = value, redraw(); }}, plain);
    fictive->setObjectName("Ftempiin");
    // One degree is two classes, so the buttons pass over every other class.
    QPushButton* up = bindings().button("+", [this, redraw] { ++fictive_, redraw(); });
    QPushButton* down = bindings().button("-", [this, redraw] { --fictive_, redraw(); });
    up->setObjectName("öka"), down->setObjectName("minska");
    choice.cells(Strings(2968), {fictive, up, down});  // Fictive outdoor temperature
    // The real temperature is kept even when nothing can be drawn for it. With a run, its class
    // becomes the fictive temperature, class 51 giving 25.5, and is drawn; where no class fits,
    // the graph and the fictive temperature stay as they were.
    const auto pickReal = [this, redraw](double value) {
        real_ = value;
        if (!workspace_.run()) return;
        if (const std::optional<int> c =
                classOfTemperature(static_cast<float>(value), workspace_.run()->statistics.Kv_ClassTemp)) {
            fictive_ = *c / 2.0;
            redraw();
        }
    };
    choice.number({}, {[this] { return real_; }, pickReal}, plain).named("Qtemp");
    auto* strip = new TemperatureStrip(
        [this, pickReal](double value) { bindings().edit(this, [&] { pickReal(value); }); });
    strip->setObjectName("Picture1");
    choice.add({}, strip);
    QPushButton* stepped = bindings().button(Strings(2963), [this] {  // Step
        // Counts in classes, so it moves by half a degree: 25 to 35 runs from 50 to 70, 21
        // classes. While the graph is cleared for each drawing, just the last of them remains. A
        // first step above the last draws nothing.
        for (double v = 2 * firstStep_; v <= 2 * lastStep_; ++v) rita(v);
    });
    stepped->setObjectName("stega");
    NumberField* first = bindings().number(firstStep_, climate);
    NumberField* last = bindings().number(lastStep_, climate);
    first->setObjectName("steg1"), last->setObjectName("steg2");
    choice.cells({}, {first, last, stepped});

    QList<Form> sides = form().columns({2, 1});
    Form graph = sides[0];
    CanvasView* chart = boundDrawing(
        bindings(), [this](const Canvas& canvas) { drawPattern(canvas, drawing_, shownChart()); },
        {560, 320});
    chart->setObjectName("Graf");
    // A class that the run did not calculate is covered by a word of it, over the whole graph.
    auto* area = new QWidget;
    // The chart and the cover share one grid cell, which lays them on top of each other; raise()
    // then puts the cover in front.
    auto* layers = new QGridLayout(area);
    layers->setContentsMargins(0, 0, 0, 0);
    layers->addWidget(chart, 0, 0);
    auto* cover = new QLabel(Strings(2966));  // Not calculated at this temperature
    cover->setObjectName("Temp");
    cover->setAlignment(Qt::AlignCenter);
    cover->setWordWrap(true);
    cover->setAutoFillBackground(true);
    layers->addWidget(cover, 0, 0);
    cover->raise();
    // Judged by the first entry of the class drawn last, so an earlier class in the graph may be
    // covered along with it.
    bindings().showIf(cover, [this] {
        const PerClass<ClassPattern>* shown = patterns();
        return shown && !drawing_.classes.empty() && (*shown)(drawing_.classes.back()).entries(1).state == 0;
    });
    graph.add(area, 1);
    addTable(sides[0]);

    Form options = sides[1];
    options.number({}, drawing_.top, plain).named("max");
    options.number({}, drawing_.bottom, plain).named("min");
    // Switching it either way clears the graph. Classes can therefore pile up only on a graph that
    // has been cleared and has its ground.
    options
        .check(Strings(646),
               {[this] { return clearEach_; }, [this](bool clear) { clearEach_ = clear, clearGraph(); }})
        .named("nollställ");
    options.check(Strings(3459), drawing_.drawReference).named("DrawRef");  // Draw reference
    options
        .button(Strings(2964),
                [this] {  // Store this as reference
                    // Copies the courses of all classes, not just those drawn, so any class can
                    // later be compared. Without a run the old reference stays.
                    if (const PerClass<ClassPattern>* shown = patterns()) storedReference() = *shown;
                })
        .named("Store1");
    // Takes the store as an argument so that the same test serves the run and the reference; a
    // null store counts as no night cooling.
    const auto nightCooling = [this](const PerClass<ClassPattern>* store) {
        return store && !drawing_.classes.empty() && (*store)(drawing_.classes.back()).nightCooling;
    };
    options.note(Strings(21)).named("Nattkyl1").visibleIf([this, nightCooling] {
        return nightCooling(patterns());
    });
    options.note(Strings(2967)).named("Nattkyl2").visibleIf([this, nightCooling] {
        return drawing_.drawReference && nightCooling(reference());
    });
    const auto mean = [this](DayPart part) {
        const Run* run = workspace_.run();
        // Until a class is drawn, the figure shows a word in place of a number.
        if (!run || drawing_.classes.empty()) return Strings(497);  // mean
        return plainNumber(
            run->day(DayType::Workday).system.Lv_ClassIndoorTemp(part, drawing_.classes.back()));
    };
    options.figure(Strings(2974), [mean] { return mean(DayPart::Day); }).named("Medel0");
    options.figure(Strings(2975), [mean] { return mean(DayPart::Night); }).named("Medel1");
}

// Null without a run. Asked for anew at each use rather than kept, so the view follows the run
// that the workspace holds at that moment.
const PerClass<ClassPattern>* ShowPattern::patterns() const {
    const Run* run = workspace_.run();
    return run ? &lastPatterns(*run) : nullptr;
}

// Finds the entry by its start hour, since entries don't map to rows by number. Where several fall
// in the same row, the highest-numbered one is shown; null leaves the row blank.
const ClassPatternEntry* ShowPattern::shownEntry(int row) const {
    const PerClass<ClassPattern>* shown = patterns();
    if (!shown || drawing_.classes.empty()) return nullptr;
    const ClassPattern& pattern = (*shown)(drawing_.classes.back());
    const ClassPatternEntry* found = nullptr;
    for (int entry = 1; entry <= 4; ++entry)
        if (patternTableRow(entry, pattern.entries(entry).startHour) == row) found = &pattern.entries(entry);
    return found;
}

void ShowPattern::addTable(Form form) {
    // State, the start hour, Start temperature, Stop temperature, Tends to, Mean, Time constant
    const QList<ListColumn> columns{{Strings(962), true},  {QString(), true},     {Strings(2970), true},
                                    {Strings(2971), true}, {Strings(2972), true}, {Strings(2973), true},
                                    {Strings(2969), true}};
    form.add(fixedTable(bindings(), columns,
                        [this] {
                            QList<QStringList> rows;
                            // The table keeps its four rows whatever is found. A row is blank
                            // without an entry, has a star and a word where the entry's state is
                            // below 1, and is otherwise filled with the entry's figures.
                            for (int row = 0; row < 4; ++row) {
                                const ClassPatternEntry* entry = shownEntry(row);
                                if (!entry) {
                                    rows.append({QString(), QString(), QString(), QString(), QString(),
                                                 QString(), QString()});
                                } else if (entry->state < 1) {
                                    rows.append({"*", Strings(1329), QString(), QString(), QString(),
                                                 QString(), QString()});
                                } else {
                                    rows.append({QString::number(entry->state), plainNumber(entry->startHour),
                                                 plainNumber(entry->startTemp), plainNumber(entry->stopTemp),
                                                 plainNumber(entry->targetTemp), plainNumber(entry->meanTemp),
                                                 plainNumber(entry->rate)});
                                }
                            }
                            return rows;
                        }))
        .named("states");
}

// The class is checked before anything is cleared, so a temperature outside the classes leaves the
// graph as it was. A class already in the list is added again, which makes it the last and thus
// the one that the table and the figures show.
void ShowPattern::rita(double twiceTemperature) {
    const std::optional<int> c = patternClass(twiceTemperature);
    if (!c) return;
    if (clearEach_) clearGraph();
    drawing_.classes.push_back(*c);
    refresh();
}

// Leaves the axis and the choice of reference alone. Setting `cleared` is what lets drawPattern
// paint from now on.
void ShowPattern::clearGraph() {
    drawing_.classes.clear();
    drawing_.cleared = true;
}

// Not modal, so the rest of the program stays usable beside it. The view holds a reference to the
// workspace, which must outlive it.
void showClassPatterns(QWidget* parent, Workspace& workspace) {
    showBeside<ShowPattern>(parent, [&] {
        auto* view = new ShowPattern(workspace, parent);
        view->setModal(false);
        return view;
    });
}
