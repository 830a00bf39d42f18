#include "ui/hvac/air_flow_views.h"

#include <QPushButton>

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "results/run.h"
#include "ui/hvac/shared_fields.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"

using enum DayPart;

AverageFlowDialog::AverageFlowDialog(const Run* run, QWidget* parent)
    : Dialog(Strings(30460), parent, Buttons::Cancel), run_(run) {  // Mean air flow
    form()
        .choice(Strings(30461), kind_,  // Kind of mean
                {{FlowAverage::Year, Strings(30462)},
                 {FlowAverage::HeatingSeason, Strings(30463)},
                 {FlowAverage::ActiveHeating, Strings(30464)},
                 {FlowAverage::HeatingNeed, Strings(30465)}})
        .named("TypeOfFlowS");
    Form table = form().group();
    table.headings({Strings(30469), Strings(30470), Strings(30471)});  // Day; Night; 24 hours
    // Working days; weekends, which repeat the working days where the run has none of their own; the week
    const QList<std::pair<int, std::function<const RunMeans*()>>> rows{
        {30466, [this] { return run_ ? &run_->day(DayType::Workday).means : nullptr; }},
        {30467, [this] { return run_ ? &run_->day(DayType::Weekend).means : nullptr; }},
        {30468, [this] { return run_ ? &run_->means : nullptr; }}};
    int row = 0;
    for (const auto& [caption, means] : rows) {
        QList<LiveText> values;
        for (const DayPart part : {Day, Night, WholeDay})
            values << LiveText([this, means, part] {
                const RunMeans* shown = means();
                return formatFixed(shown ? shown->Lv_AverageFlow(kind_)(part) : 0.F, 2);
            });
        table.figures(Strings(caption), values, "l/s,m²").named(QString("Value%1_").arg(row++));
    }
    setCaptions({}, Strings(23227));  // Avbryt
}

FlowAxis flowAxisFor(double largest) {
    struct Range {
        double above;
        FlowAxis axis;
    };
    // Each top has a step of a tenth of it, or a fifth where the top is a 5.
    static constexpr std::array<Range, 10> ranges{{{1000, {10000, 1000}},
                                                   {100, {1000, 100}},
                                                   {50, {100, 10}},
                                                   {10, {50, 10}},
                                                   {5, {10, 1}},
                                                   {1, {5, 1}},
                                                   {0.5, {1, 0.1}},
                                                   {0.1, {0.5, 0.1}},
                                                   {0.05, {0.1, 0.01}},
                                                   {0.01, {0.05, 0.01}}}};
    for (const Range& range : ranges)
        if (largest > range.above) return range.axis;
    return {largest, 1};
}

Chart airFlowProfile(const Run* run) {
    Chart chart;
    chart.x.title = Strings(32312);  // Utetemperatur [°C]
    chart.y.title = Strings(30473);  // LuftFlöde [l/s m²]
    if (!run) return chart;
    const ClassStatistics& statistics = run->statistics;
    const int low = statistics.Kl_LowClass(WholeDay), high = statistics.Kl_HighClass(WholeDay);
    const bool weekends = run->Pl_DayTypeSplit;
    double largest = 0;
    for (const DayType dayType : run->calculatedDayTypes())
        for (const DayPart part : dayParts)
            for (int c = low; c <= high; ++c)
                largest = std::max<double>(largest, run->day(dayType).system.Lv_ClassAirFlow(part, c));
    const FlowAxis axis = flowAxisFor(largest);
    constexpr double lift = 1.0025;  // the day curve just off the night curve where the two are the same
    if (axis.top < 0.01) return chart;

    // Between the whole 5 °C marks that enclose the site's classes.
    const int left = static_cast<int>(std::floor(low / 10.0)) * 10,
              right = static_cast<int>(std::ceil(high / 10.0)) * 10;
    chart.x.scale = AxisScale{left / 2.0, right / 2.0, (right - left) / 10, 5, 0};
    // The plot ends at its top, with the legend above it: where the lifted day curve would run along the top
    // edge and vanish in it, the axis goes a step further.
    const double top = largest * lift < axis.top ? axis.top : axis.top + axis.step;
    chart.y.scale = AxisScale{0, top, static_cast<int>(std::lround(top / axis.step)), 10};

    // Each class draws a piece of its own, half a degree wide, that ends at its mean outdoor temperature,
    // rising from the flow of the class below. Where a class's mean lies off its middle the pieces overlap or
    // leave a gap: nothing joins them. The first piece carries the curve's name into the legend.
    const auto curve = [&](DayType dayType, DayPart part, QColor colour, int text, double lifted) {
        const auto flow = [&](int c) { return lifted * run->day(dayType).system.Lv_ClassAirFlow(part, c); };
        for (int c = low + 1; c <= high; ++c) {
            const double temp = statistics.Kv_ClassTemp(part, c);
            chart.lines << LineSeries{.name = c == low + 1 ? Strings(text) : QString(),
                                      .points = {QPointF(temp - 0.5, flow(c - 1)), QPointF(temp, flow(c))},
                                      .stroke = {colour, 2}};
        }
    };
    if (weekends) {
        curve(DayType::Weekend, Day, QColor(0, 255, 0), 30475, 1);      // Air flow by day, weekends
        curve(DayType::Weekend, Night, QColor(255, 255, 0), 30476, 1);  // … at night, weekends
    }
    curve(DayType::Workday, Day, QColor(255, 0, 0), weekends ? 30477 : 30479, lift);
    curve(DayType::Workday, Night, QColor(0, 0, 255), weekends ? 30478 : 30480, 1);
    return chart;
}

AirFlowProfileWindow::AirFlowProfileWindow(Workspace& workspace, QWidget* parent)
    : Dialog(Strings(30472), parent, Buttons::None),  // Air-flow profile; only the picture, closed by its box
      workspace_(workspace),
      chart_(new ChartView({640, 400})) {
    setObjectName("HVAC_ShowAirFlow");
    setModal(false);
    chart_->setObjectName("Graf");
    form().add(chart_, 1);
    showRun(ProjectChange::Edited);
}

void AirFlowProfileWindow::showRun(ProjectChange) { chart_->setChart(airFlowProfile(workspace_.run())); }

void showAverageFlows(QWidget* parent, Workspace& workspace) {
    AverageFlowDialog(workspace.run(), parent).exec();
}

void showAirFlowProfile(QWidget* parent, Workspace& workspace) {
    AirFlowProfileWindow* window =
        showBeside<AirFlowProfileWindow>(parent, [&] { return new AirFlowProfileWindow(workspace, parent); });
    window->showRun(ProjectChange::Edited);
}
