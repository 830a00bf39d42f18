#include "ui/supply/heat_plant/flow_curve_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include "core/texts.h"
#include "printing/supply/heat_plant_charts.h"
#include "project/supply/heat_plant/heat_plant_editing.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/widgets.h"

namespace {

constexpr int mostBreakPoints = 256;

/// Draws the red line down the flow column and the blue one down the return column, behind the boxes, from
/// above the column heads, four thirds of a box's height above the cold end's boxes, to half a box's height
/// below the warm end's. The blue one goes with the return column.
class ColumnLines : public QObject {
public:
    ColumnLines(QWidget* area, QWidget* top, QWidget* flow, QWidget* back, QWidget* bottom)
        : QObject(area), area_(area), top_(top), flow_(flow), back_(back), bottom_(bottom) {
        area->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == area_ && event->type() == QEvent::Paint) {
            QPainter painter(area_);
            const auto inArea = [this](QWidget* widget, QPoint point) {
                return area_->mapFromGlobal(widget->mapToGlobal(point));
            };
            const int top = inArea(top_, {0, -top_->height() * 4 / 3}).y();
            const int bottom = inArea(bottom_, {0, bottom_->height() * 3 / 2}).y();
            const auto line = [&](QWidget* column, const QColor& colour) {
                const int x = inArea(column, {column->width() / 2, 0}).x();
                painter.setPen(QPen(colour, 2));
                painter.drawLine(x, top, x, bottom);
            };
            line(flow_, Qt::red);
            if (back_->isVisibleTo(area_)) line(back_, Qt::blue);
        }
        return false;
    }

private:
    QWidget* area_;
    QWidget* top_;
    QWidget* flow_;
    QWidget* back_;
    QWidget* bottom_;
};

}  // namespace

FlowCurveDialog::FlowCurveDialog(const QString& heading, FlowCurve curve, QWidget* parent,
                                 std::vector<CircuitPoint>* working)
    : DraftDialog(Strings(29750), std::move(curve), parent),  // Flow and return temperatures
      working_(working) {
    if (working_ && working_->size() > draft().breakPoints.size())
        spare_.assign(working_->begin() + static_cast<std::ptrdiff_t>(draft().breakPoints.size()),
                      working_->end());
    setCaptions(Strings(23226), Strings(23222));  // Ok, Cancel
    form().heading(heading).named("Namv");
    form()
        .add(boundChart(bindings(), [this] { return flowCurveChart(draft()); }, {460, 240}), 1)
        .named("MyChartFra");
    form().check(Strings(29751), draft().ReturShow).named("ReturShow");  // Show the return temperature
    form().check(Strings(29752), draft().LowConst).named("LowConst");    // Constant below this value
    const auto returns = [this] { return draft().ReturShow; };
    const auto row = [&](LiveText label, const std::function<CircuitPoint&()>& point, const QString& name) {
        QList<QWidget*> cells{
            named(name + "Out", bindings().number([point]() -> float& { return point().outdoor; })),
            named(name + "Fram", bindings().number([point]() -> float& { return point().Fram; }))};
        QWidget* back =
            named(name + "Retur", bindings().number([point]() -> float& { return point().Retur; }));
        bindings().showIf(back, returns);
        cells << back;
        return form().cells(std::move(label), cells, "[°C]");
    };
    // Flow, return temperature; the row heads name the outdoor column
    form().headings(
        {QString(), Strings(29754), [this] { return draft().ReturShow ? Strings(29755) : QString(); }});
    row(
        Strings(29756), [this]() -> CircuitPoint& { return draft().design; },
        "cold");  // Lowest outdoor temperature
    form()
        .number(Strings(29757),
                Bound<double>{[this] { return breakCount(); },  // Break points between the ends
                              [this](double n) { setBreakCount(roundToInt(n)); }},
                {.min = 0, .max = mostBreakPoints})
        .named("FramLedningsBryt");
    // The break point in the middle row, chosen with an upright bar beside it once there are two or more.
    auto* bar = new QScrollBar(Qt::Vertical);
    bar->setObjectName("VScroll2");
    bindings().watch(bar, [this, bar] {
        const QSignalBlocker blocker(bar);
        bar->setRange(1, std::max(breakCount(), 1));
        bar->setValue(shownPoint_);
        bar->setVisible(breakCount() > 1);
    });
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { bindings().edit(bar, [this, value] { shownPoint_ = value; }); });
    QLabel* number = named("Snnr", bindings().figure([this] { return QString::number(shownPoint_); }));
    QFont large = number->font();
    large.setPointSizeF(12);
    large.setBold(true);
    number->setFont(large);
    bindings().showIf(number, [this] { return breakCount() > 1; });
    row(
        Strings(23100), [this]() -> CircuitPoint& { return shown(); }, "break")  // Break point
        .append(number)
        .append(bar)
        .visibleIf([this] { return breakCount() > 0; });
    row(
        Strings(29759), [this]() -> CircuitPoint& { return draft().warmEnd; },
        "warm");                                                         // Highest outdoor temperature
    form().check(Strings(29760), draft().HighConst).named("HighConst");  // Constant above this value
    QWidget* flow = findChild<QWidget*>("coldFram");
    new ColumnLines(flow->parentWidget()->parentWidget(), flow, flow, findChild<QWidget*>("coldRetur"),
                    findChild<QWidget*>("warmFram"));
}

FlowCurveDialog::~FlowCurveDialog() {
    if (!working_) return;
    *working_ = draft().breakPoints;
    working_->insert(working_->end(), spare_.begin(), spare_.end());
}

CircuitPoint& FlowCurveDialog::shown() {
    static CircuitPoint none;
    if (draft().breakPoints.empty()) return none;
    shownPoint_ = std::clamp(shownPoint_, 1, breakCount());
    return draft().breakPoints[static_cast<std::size_t>(shownPoint_ - 1)];
}

void FlowCurveDialog::setBreakCount(int count) {
    count = std::clamp(count, 0, mostBreakPoints);
    std::vector<CircuitPoint>& points = draft().breakPoints;
    while (breakCount() > count) {
        spare_.insert(spare_.begin(), points.back());
        points.pop_back();
    }
    while (breakCount() < count) {
        points.push_back(spare_.empty() ? CircuitPoint{0, 17, 17} : spare_.front());
        if (!spare_.empty()) spare_.erase(spare_.begin());
    }
    shownPoint_ = 1;
}

bool FlowCurveDialog::confirm() {
    if (curveInOrder(draft())) return true;
    prompts().withoutIcon().warn(Strings(29761));  // The temperatures are not in order
    return false;
}

HotWaterFlowDialog::HotWaterFlowDialog(float FrWaterFram, QWidget* parent)
    : DraftDialog(Strings(29762), FrWaterFram, parent) {  // Flow and return temperatures for hot water
    setCaptions(Strings(23226), Strings(23222));          // Ok, Cancel
    form().heading(Strings(29762)).named("Label1");
    form().number(Strings(29763), draft(), {.unit = "[°C]"}).named("FramWater");  // Flow temperature
}
