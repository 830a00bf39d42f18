#include "ui/supply/editor/cycling_test_dialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/charts/chart.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/event_watch.h"
#include "ui/kit/widgets.h"

namespace {

using enum HeatConsumer;

QString clock(int seconds) {
    return QString("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QChar('0'))
        .arg(seconds / 60 % 60, 2, 10, QChar('0'))
        .arg(seconds % 60, 2, 10, QChar('0'));
}

/// The light grey of the picture's ground and of its grid.
const QColor frameGrey(224, 224, 224);

/// A straight line through the given points, drawn on the plot without a legend entry.
LineSeries frameLine(QList<QPointF> points, QColor colour) {
    return LineSeries{.points = std::move(points), .stroke = {.colour = colour, .width = 1}};
}

/// A rectangle filled in one colour, from its top left to its bottom right.
LineSeries frameBox(QPointF topLeft, QPointF bottomRight, QColor colour) {
    return LineSeries{.points = {topLeft, {bottomRight.x(), topLeft.y()}},
                      .stroke = noStroke,
                      .area = colour,
                      .base = {{topLeft.x(), bottomRight.y()}, bottomRight}};
}

/// The radiators' column heading: "Radiator o Ventilation" while they run together, else "Radiator" set
/// off by ten blanks.
QString radiatorHeading(bool withVentilation) {
    return withVentilation ? Strings(29961) : QString(10, ' ') + Strings(29989);
}

Chart cycleChart(const CyclingTest& test) {
    const CycleFrame frame = cycleFrame(test.Displaytype);
    Chart chart;
    chart.legend = false;
    chart.x.scale = AxisScale{.min = frame.left, .max = frame.right, .divisions = 1};
    chart.y.scale = AxisScale{.min = CycleFrame::bottom, .max = CycleFrame::top, .divisions = 11};
    // The hours are numbered along the plot only, not in the grey margin round it.
    const int labels = frame.plotRight > 1 ? 24 : 4;
    for (int tick = 0; tick <= labels; ++tick) chart.xTicks << frame.plotRight * tick / labels;

    // Grey ground, a white plot from 0 h and 70 °C to the end of the plot and -20 °C, its grid and axes.
    constexpr double low = -20, high = 70;
    chart.lines << frameBox({frame.left, CycleFrame::top}, {frame.right, CycleFrame::bottom}, frameGrey)
                << frameBox({0, high}, {frame.plotRight, low}, Qt::white);
    QList<QPointF> hours;  // up one hour's line and down the next; the steps between lie on the plot's edges
    for (int hour = 0; hour <= frame.gridHours; ++hour)
        hours << QPointF(hour, hour % 2 ? high : low) << QPointF(hour, hour % 2 ? low : high);
    chart.lines << frameLine(hours, frameGrey);
    // These run to 24 h, cut off at the picture's right edge.
    const double end = std::min(24.0, frame.right);
    for (double degrees = low; degrees <= high; degrees += 10)
        chart.lines << frameLine({{0, degrees}, {end, degrees}}, frameGrey);
    chart.lines << frameLine({{0, high}, {0, low}, {end, low}}, Qt::black);

    // Each cycle repeated from the start of the day, a copy starting at most 24 h in.
    for (std::size_t k = 0; k < test.cycles.size(); ++k) {
        const auto& cycle = test.cycles[k];
        if (!cycle || cycle->curve.empty() || !test.Draw[k]) continue;
        LineSeries line{.stroke = {.colour = test.colours[k], .width = 1.5}};
        const std::size_t length = cycle->curve.size();
        // About 120 points a cycle are enough to show each start and stop.
        const std::size_t step = std::max<std::size_t>(1, length / 120);
        // The curve holds the temperature after each second; what lies right of the picture is left out.
        const auto at = [&](std::size_t second, float temp) {
            const double hours = static_cast<double>(second) / 3600;
            if (hours <= frame.right) line.points << QPointF(hours, temp);
        };
        const auto add = [&](std::size_t shift, std::size_t s) { at(shift + s + 1, cycle->curve[s]); };
        // The last second of running is the cycle's peak; it is drawn wherever it falls between the points.
        const std::size_t peak =
            std::clamp<std::size_t>(std::size_t(std::max(cycle->runningTime - 2, 0)), 0, length - 1);
        // A cycle of n seconds closes flat at its seconds n and n + 1, and the next copy starts n seconds on.
        const std::size_t cycleTime = length + 1;
        for (std::size_t shift = 0; shift <= 86400 && static_cast<double>(shift) / 3600 < frame.right;
             shift += cycleTime) {
            for (std::size_t s = 0; s < length; s += step) {
                add(shift, s);
                if (peak > s && peak < s + step) add(shift, peak);
            }
            if ((length - 1) % step) add(shift, length - 1);
            at(shift + cycleTime, cycle->curve.back());
            at(shift + cycleTime + 1, cycle->curve.back());
        }
        chart.lines << line;
    }
    return chart;
}

}  // namespace

CycleFrame cycleFrame(int displayType) {
    if (displayType == 4) return {.left = -0.05, .right = 1.05, .plotRight = 1, .gridHours = 1};
    return {.left = -1, .right = 25, .plotRight = 24, .gridHours = displayType == 0 ? 3 : 24};
}

int CyclingTest::tempClass() const { return std::clamp(roundToInt(2 * Temp), -100, 100); }

DayPart partOfRun(int k) { return k < 3 ? DayPart::Day : DayPart::Night; }
HeatConsumer consumerOfRun(int k) { return static_cast<HeatConsumer>(k % 3 + 1); }

void takeFromRun(CyclingTest& test, const Run& run) {
    const int c = test.tempClass();
    const BalanceTables& balance = run.day(DayType::Workday).balance;
    for (DayPart part : dayParts) {
        test.outdoor(part) = run.statistics.Kv_ClassTemp(part, c);
        if (!test.Autos) continue;
        test.need(part, HotWater) = balance.Lv_ClassHotWaterNeed(part, c);
        if (test.RadVent) {
            test.need(part, Radiators) = balance.Lv_ClassRadNeed(part, c) + balance.Lv_ClassVentNeed(part, c);
            test.need(part, Ventilation) = 0;
        } else {
            test.need(part, Radiators) = balance.Lv_ClassRadNeed(part, c);
            test.need(part, Ventilation) = balance.Lv_ClassVentNeed(part, c);
        }
    }
}

QStringList calculateCycling(CyclingTest& test, const std::function<bool()>& Running,
                             const std::function<void(int, int)>& passBegins,
                             const std::function<void(const QString&)>& tell) {
    QStringList faults;
    PrimärEnergiUnits& unit = test.unit;
    // The compressor power is the box's: the unit's own compressor power worked out from its power type is
    // read by nothing of the test, and is not kept.
    unit.Heater_TypeNr = UnitKind::HeatPump;
    unit.Limited = true;
    unit.Connect = test.RadVent ? WorkMode::RadiatorsWithVentilation : WorkMode::Separately;
    unit.heatPump.DeadTime = test.DeadTime;
    unit.heatPump.StorageTankVolume(-1) = 0;  // each circuit its own volume
    for (HeatConsumer consumer : heatConsumers)
        unit.heatPump.StorageTankVolume(static_cast<int>(consumer)) = test.volume(consumer);
    if (test.RadVent) test.need(DayPart::Day, Ventilation) = test.need(DayPart::Night, Ventilation) = 0;
    // The COP model reads the day part's outdoor temperature of the class and nothing else of the call.
    for (DayPart part : dayParts) test.points(part) = CalcHeatPumpCOPone(unit.heatPump, test.outdoor(part));
    test.cycles = {};
    // A run beyond the rated heat shows the energies of the pass before it, so the order matters.
    for (int k : {0, 3, 1, 4, 2, 5}) {
        auto& cycle = test.cycles[std::size_t(k)];
        const HeatConsumer consumer = consumerOfRun(k);
        if (!test.Draw[std::size_t(k)] || (test.RadVent && consumer == Ventilation)) continue;
        const DayPart part = partOfRun(k);
        const CyclingConditions conditions{.consumer = consumer,
                                           .OutDoorTemp = test.outdoor(part),
                                           .Temp = test.points(part).HeatCircTemp(consumer),
                                           .DeTemp = test.DeTemp,
                                           .POwer = test.Kompressoreffekt,
                                           .Powerneed = test.need(part, consumer)};
        try {
            // A pass broken off by a pump too small leaves no energies: they would be of no whole cycle.
            cycle = TempIncrease(unit, conditions, Running, [&passBegins, k](int pass) {
                if (passBegins) passBegins(k, pass);
            });
        } catch (const Error& error) {
            // The other runs still follow.
            if (tell)
                tell(error.message());
            else
                faults << error.message();
        }
        if (cycle) test.lastEnergies = {cycle->IntegradPower, cycle->IntegradCool};
        if (cycle) test.cycleTimes[std::size_t(k)] = cycle->cycleTime;
        if (cycle || beyondRatedHeat(unit, conditions)) test.energies[std::size_t(k)] = test.lastEnergies;
    }
    return faults;
}

HeatPumpTest::HeatPumpTest(const PrimärEnergiUnits& unit, const Run* run, QWidget* parent)
    : Dialog(Strings(29952), parent, Buttons::Close),
      test_{.unit = unit},
      run_(run) {  // Test of heat-pump operation
    test_.RadVent = unit.Connect == WorkMode::RadiatorsWithVentilation;
    QTabWidget* tabs = form().tabs();
    addStatic(form().page(tabs, Strings(29960)));   // Static operation (power-controlled compressor)
    addDynamic(form().page(tabs, Strings(29977)));  // Dynamic operation (power-controlled compressor)
    buttonBox()->button(QDialogButtonBox::Close)->setText(Strings(29999));  // Close the window
    addButton(QString("Calc"), [this] { calculate(); })->setObjectName("Calc");
    addButton(Strings(29993), [this] { Running_ = false; })->setObjectName("Stopp");  // Stop the calculation
    recalculate();
}

void HeatPumpTest::recalculate() {
    takeOutdoorTemperatures();
    calculate();
}

void HeatPumpTest::takeOutdoorTemperatures() {
    // Without a run there are no class temperatures: the outdoor cells take the temperature typed.
    if (run_) {
        takeFromRun(test_, *run_);
        needEditsCalculate_ |= test_.Autos;
    } else
        test_.outdoor = PerDayPart<float>::filledWith(test_.Temp);
}

void HeatPumpTest::autoCalculate() {
    // Without "Auto" only "Calc" and the picture calculate; the cells show what they showed.
    if (test_.Autos) calculate();
}

void HeatPumpTest::calculate() {
    if (calculating_) {  // a change made between passes: this calculation ends, and one follows
        Running_ = false;
        again_ = true;
        return;
    }
    calculating_ = true;
    do {
        again_ = false;
        Running_ = true;
        // Between passes the window takes its clicks, "Stoppa beräkning" among them.
        // Each pass shows its number in the run's start-temperature cell as it begins, and a fault is told at
        // once.
        calculateCycling(
            test_,
            [this] {
                QCoreApplication::processEvents();
                return Running_;
            },
            [this](int run, int pass) {
                passShown_ = {run, pass};
                refresh();
            },
            [this](const QString& fault) { prompts().withoutIcon().warn(fault); });  // an OK box
    } while (again_);
    calculating_ = false;
    passShown_.reset();
    refresh();
}

void HeatPumpTest::addStatic(Form form) {
    Bindings& bindings = form.bindings();
    // The outdoor temperature and the compressor power take the outdoor cells afresh, and with "Auto" the
    // needs too, and calculate; the dead time and the band calculate with "Auto" alone.
    const auto fictive = [this] {
        takeOutdoorTemperatures();
        autoCalculate();
    };
    const auto input = [&](int caption, float& value, const QString& name, const Action& changed) {
        form.number(Strings(caption),
                    {[&value] { return value; },
                     [&value, changed](double typed) {
                         value = static_cast<float>(typed);
                         changed();
                     }},
                    {.applyOnLeave = true})
            .named(name);
    };
    form.check(Strings(29953), {[this] { return test_.RadVent; },
                                [this](bool on) {  // Radiator and ventilation heat together
                                    test_.RadVent = on;
                                    if (on) test_.Draw[1] = test_.Draw[4] = false;
                                    if (!on) test_.volume(Ventilation) = test_.volume(Radiators);
                                    takeOutdoorTemperatures();
                                    autoCalculate();
                                }})
        .named("RadVent");
    // The captions name the units where they have one; no unit stands beside a box.
    const Action ifAuto = [this] { autoCalculate(); };
    input(29954, test_.Temp, "Temp", fictive);  // Fictive outdoor temperature of the day
    input(29955, test_.Kompressoreffekt, "Kompressoreffekt", fictive);  // Compressor power [kW]
    input(29956, test_.DeadTime, "DeadTime", ifAuto);                   // Dead time of the heat pump [s]
    input(29958, test_.DeTemp, "DeTemp", ifAuto);                       // Band between start and stop
    // Needs from the latest calculation: the tick itself calculates nothing, and until a calculation the
    // needs stay as typed, as the outdoor cells do.
    form.check(Strings(29959), test_.Autos).named("Autos");

    Form table = form.group();
    // Radiators and ventilation together leave the ventilation's cells empty.
    const auto ventilationShown = [this] { return !test_.RadVent; };
    const auto own = [this](HeatConsumer consumer, const QString& text) {
        return consumer == Ventilation && test_.RadVent ? QString("-") : text;
    };
    table.headings({[this] { return radiatorHeading(test_.RadVent); },
                    [ventilationShown] { return ventilationShown() ? Strings(29996) : QString(); },
                    Strings(29997), Strings(29998)});
    // Radiators and ventilation; Radiators; Ventilation; Hot water; Sum
    // A cell whose ratio is above 1 stands out in white on red.
    using Ratio = std::function<float(DayPart, HeatConsumer)>;
    const auto perPart = [&](int caption, const QString& unit,
                             const std::function<QString(DayPart, HeatConsumer)>& value, bool withSum,
                             const QString& name, const Ratio& ratio = {}) {
        for (DayPart part : dayParts) {
            QList<QWidget*> cells;
            const auto cell = [&](HeatConsumer consumer, LiveText text) {
                QLabel* figure = bindings.figure(std::move(text));
                if (consumer == Ventilation) bindings.showIf(figure, ventilationShown);
                if (ratio)
                    bindings.watch(figure, [figure, ratio, part, consumer] {
                        if (ratio(part, consumer) > 1)
                            setColours(figure, Qt::white, QColor(255, 0, 0));
                        else
                            setColours(figure, Qt::black, Qt::white);
                    });
                return figure;
            };
            for (HeatConsumer consumer : heatConsumers)
                cells << cell(consumer,
                              [own, value, part, consumer] { return own(consumer, value(part, consumer)); });
            cells << (withSum ? cell(All, [value, part] { return value(part, All); }) : nullptr);
            const QString label =
                Strings(caption) + " " + Strings(part == DayPart::Day ? 29987 : 29988);  // Day, Night
            table.cells(label, cells, unit).named(name + (part == DayPart::Day ? "Day" : "Night"));
        }
    };
    for (DayPart part : dayParts)  // Outdoor temperature
        table.cells(Strings(29962) + " " + Strings(part == DayPart::Day ? 29987 : 29988),
                    {bindings.figure([this, part] { return formatFixed(test_.outdoor(part), 2); }), nullptr,
                     nullptr, nullptr});
    for (DayPart part : dayParts) {
        QList<QWidget*> cells;
        for (HeatConsumer consumer : heatConsumers) {
            auto* field = bindings.number({[this, part, consumer] { return test_.need(part, consumer); },
                                           [this, part, consumer](double typed) {
                                               test_.need(part, consumer) = static_cast<float>(typed);
                                               // Until then a typed need waits for "Calc".
                                               if (needEditsCalculate_) autoCalculate();
                                           }},
                                          {.applyOnLeave = true});
            if (consumer == Ventilation) bindings.showIf(field, ventilationShown);
            cells << field;
        }
        cells << bindings.figure([this, part] { return formatFixed(sumOf(test_.need, part), 3); });
        table
            .cells(Strings(29963) + " " + Strings(part == DayPart::Day ? 29987 : 29988),
                   cells)  // Power need
            .named(part == DayPart::Day ? "needDay" : "needNight");
    }
    QList<QWidget*> volumes;
    for (HeatConsumer consumer : heatConsumers) {
        auto* field = bindings.number({[this, consumer] { return test_.volume(consumer); },
                                       [this, consumer](double typed) {
                                           test_.volume(consumer) = static_cast<float>(typed);
                                           autoCalculate();
                                       }},
                                      {.min = 0, .applyOnLeave = true});
        if (consumer == Ventilation) bindings.showIf(field, ventilationShown);
        volumes << field;
    }
    volumes << nullptr;
    table.cells(Strings(29964), volumes).named("volume");  // Volume of the heat-carrier circuit, l
    perPart(
        29966, {},
        [this](DayPart p, HeatConsumer c) { return formatFixed(test_.points(p).HeatCircTemp(c), 2); }, false,
        "carrier");  // Heat-carrier temperature
    perPart(
        29967, {}, [this](DayPart p, HeatConsumer) { return formatFixed(test_.points(p).BrineTemp, 2); },
        false, "brine");  // Brine temperature
    perPart(
        29968, {}, [this](DayPart p, HeatConsumer c) { return formatFixed(test_.points(p).COPres(c), 3); },
        false, "cop");  // COP
    perPart(
        29969, {}, [this](DayPart p, HeatConsumer c) { return formatFixed(test_.maxPower(p, c), 3); }, false,
        "maxPower");  // Highest power available
    const auto utilisation = [this](DayPart p, HeatConsumer c) {
        if (c != All) return test_.utilisation(p, c);
        float sum = 0;
        for (HeatConsumer each : heatConsumers) sum += test_.utilisation(p, each);
        return sum;
    };
    perPart(
        29970, {}, [utilisation](DayPart p, HeatConsumer c) { return formatFixed(utilisation(p, c), 3); },
        true, "use",
        utilisation);  // Degree of utilisation
}

void HeatPumpTest::addDynamic(Form form) {
    Bindings& bindings = form.bindings();
    QWidget* chart = boundChart(bindings, [this] { return cycleChart(test_); }, {460, 260});
    form.add(chart, 1).named("Graf");
    // A click on the picture runs the ticked runs again and draws them anew.
    watchEvent(chart, QEvent::MouseButtonPress, [this] { calculate(); });
    // 24-hour display with 3 cycles, with 24 cycles, with the controlled cycle; 1-hour display with the
    // controlled cycle, with a 1-hour cycle
    form.choice(Strings(29971),
                {[this] { return test_.Displaytype; }, [this](int type) { test_.Displaytype = type; }},
                {{0, Strings(29972)},
                 {1, Strings(29973)},
                 {2, Strings(29974)},
                 {3, Strings(29975)},
                 {4, Strings(29976)}})
        .named("Displaytype");
    Form table = form.group();
    const auto shownRun = [this](std::size_t k) {
        return consumerOfRun(int(k)) != Ventilation || !test_.RadVent;
    };
    QList<LiveText> headings;
    QList<QWidget*> boxes;
    for (std::size_t k = 0; k < test_.cycles.size(); ++k) {
        const DayPart part = partOfRun(int(k));
        const HeatConsumer consumer = consumerOfRun(int(k));
        headings << [this, part, consumer] {
            if (consumer == Ventilation && test_.RadVent) return QString();
            const QString name = consumer == Radiators     ? radiatorHeading(test_.RadVent)
                                 : consumer == Ventilation ? Strings(29996)
                                                           : Strings(29997);
            return Strings(part == DayPart::Day ? 29987 : 29988) + "\n" + name;  // Day, Night
        };
        QCheckBox* box =
            // Draw: ticking it shows the run's cells as they stand; the run itself waits for a calculation.
            bindings.check(Strings(29978), test_.Draw[k]);
        box->setObjectName(QString("Draw%1").arg(k));
        bindings.showIf(box, [shownRun, k] { return shownRun(k); });
        bindings.watch(box, [this, box, k] { setColours(box, test_.colours[k]); });
        // The curve's colour: a click on the box's swatch chooses another.
        auto* swatch = named(QString("Colorch%1").arg(k), bindings.button({}, [this, k] {
            const QColor chosen = QColorDialog::getColor(test_.colours[k], this);
            if (chosen.isValid()) test_.colours[k] = chosen;
        }));
        swatch->setFixedWidth(swatch->sizeHint().height());
        bindings.showIf(swatch, [shownRun, k] { return shownRun(k); });
        bindings.watch(swatch, [this, swatch, k] {
            swatch->setStyleSheet(QString("background-color: %1").arg(test_.colours[k].name()));
        });
        auto* cell = new QWidget;
        auto* line = new QHBoxLayout(cell);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(swatch);
        line->addWidget(box);
        line->addStretch();
        boxes << cell;
    }
    table.headings(headings);
    table.cells({}, boxes);
    using Figure = std::function<QString(const HeatPumpCycle&)>;
    const auto rows = std::to_array<std::tuple<int, QString, Figure>>({
        {29979, "", [](const HeatPumpCycle& c) { return formatFixed(c.startTemp, 3); }},  // Start temperature
        {29980, "", [](const HeatPumpCycle& c) { return formatFixed(c.meanTemp, 3); }},   // Mean temperature
        {29981, "", [](const HeatPumpCycle& c) { return formatFixed(c.stopTemp, 3); }},   // Stop temperature
        {29982, "", [](const HeatPumpCycle& c) { return clock(c.runningTime); }},  // Running time per cycle
        {29983, "", [](const HeatPumpCycle& c) { return clock(c.cycleTime); }},    // Cycle time
        {29984, "",
         [](const HeatPumpCycle& c) { return formatFixed(c.meanPower, 3); }},       // Mean compressor power
        {29968, "", [](const HeatPumpCycle& c) { return formatFixed(c.cop, 3); }},  // COP
        {29985, "", {}},                                                            // Energy put in
        {29986, "", {}},                                                            // Energy taken out
    });
    for (const auto& [caption, unit, figure] : rows) {
        QList<QWidget*> cells;
        for (std::size_t k = 0; k < test_.cycles.size(); ++k) {
            const auto energy = [this, k, put = caption == 29985] {
                const auto& energies = test_.energies[k];
                if (!energies) return QString("-");
                return formatFixed((put ? energies->IntegradPower : energies->IntegradCool) / 1000, 3);
            };
            // A run without a cycle empties the cells of the cycle's temperatures, times and power.
            const auto ofCycle = [this, k, figure, start = caption == 29979] {
                if (start && passShown_ && passShown_->first == int(k))
                    return QString::number(passShown_->second);
                const auto& cycle = test_.cycles[k];
                return cycle ? figure(*cycle) : QString();
            };
            const auto cycleTime = [this, k] {
                const auto& time = test_.cycleTimes[k];
                return time ? clock(*time) : QString("-");
            };
            // The energies are of this run, or of the pass before it where the need is beyond the rated heat.
            // They and the cycle time stay as they were where a run writes none.
            QLabel* cell = caption == 29985 || caption == 29986 ? bindings.figure(energy)
                           : caption == 29983                   ? bindings.figure(cycleTime)
                                                                : bindings.figure(ofCycle);
            // A run that is not drawn has no figures to show.
            bindings.showIf(cell, [this, k, shownRun] { return test_.Draw[k] && shownRun(k); });
            cells << cell;
        }
        table.cells(Strings(caption), cells, unit).named(QString("dynamic%1").arg(caption));
    }
}
