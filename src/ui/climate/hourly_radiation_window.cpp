#include "ui/climate/hourly_radiation_window.h"

#include <QSlider>

#include "climate/climate.h"
#include "climate/hourly_year.h"
#include "core/calendar.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/workspace.h"

namespace {

const QColor curveColours[26] = {Qt::black,         QColor(0, 0, 255),  QColor(255, 0, 0),
                                 QColor(0, 255, 0), QColor(192, 64, 0), QColor(255, 0, 255),
                                 QColor(128, 0, 0), QColor(0, 0, 128),  QColor(0, 128, 0),
                                 Qt::black,         QColor(0, 0, 255),  QColor(255, 0, 0),
                                 QColor(0, 255, 0), QColor(192, 64, 0), QColor(255, 0, 255),
                                 QColor(128, 0, 0), QColor(0, 0, 128),  QColor(0, 128, 0),
                                 Qt::black,         Qt::black,          Qt::black,
                                 Qt::black,         Qt::black,          Qt::black,
                                 Qt::black,         Qt::black};
constexpr double top = 1100;

}  // namespace

HourlyRadiationWindow::HourlyRadiationWindow(const Workspace& workspace, QWidget* parent)
    : Dialog(Strings(27760), parent, Buttons::Close), year_(workspace.climate().siteYear) {
    QList<Form> side = form().columns({1, 0});
    side[0].add(boundDrawing(bindings(), [this](const Canvas& c) { draw(c); }, {560, 340}), 1);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName("class");
    bindings().watch(slider, [this, slider] {
        const auto range = monthRange(month_);
        slider->setEnabled(range.has_value());
        slider->setRange(range ? range->first : 0, range ? range->second : 0);
        slider->setValue(class_);
    });
    connect(slider, &QSlider::valueChanged, this, [this, slider](int value) {
        if (value != class_) bindings().edit(slider, [this, value] { class_ = value; });
    });
    const auto degrees = [](int c) { return formatNumber(c / 2.0, u"0.0") + " °C"; };
    side[0].line({bindings().label([this, degrees] {
                      return monthRange(month_) ? degrees(monthRange(month_)->first) : QString("–");
                  }),
                  slider, bindings().label([this, degrees] {
                      return monthRange(month_) ? degrees(monthRange(month_)->second) : QString("–");
                  })});
    side[0].figure(Strings(27761), [this, degrees] { return degrees(class_); });  // Chosen temperature
    auto* dates = static_cast<QLabel*>(
        side[0]
            .note([this] { return year_ ? year_->radiation.Radiation_FindIndex(class_) : Strings(27762); })
            .control());
    dates->setWordWrap(true);
    dates->setMaximumWidth(560);
    Options monthsOptions{{0, Strings(27626)}};
    for (int m : months) monthsOptions << Option(m, MonthName(m));
    side[1]
        .choice(Strings(27763), {[this] { return month_; }, [this](int m) { chooseMonth(m); }}, monthsOptions)
        .named("month");
    side[1].check(Strings(27764), means_).named("means");        // Show the means
    side[1].check(Strings(27765), simplified_).named("simple");  // In hour groups
    side[1].note(Strings(27766));                                // What the curves are
    chooseMonth(0);
}

std::optional<std::pair<int, int>> HourlyRadiationWindow::monthRange(int month) const {
    if (!year_) return std::nullopt;
    std::optional<std::pair<int, int>> range;
    for (int c : tempClasses)
        for (const CalendarDay& day : year_->radiation.DayList(c))
            if (month == 0 || day.month == month) {
                if (!range) range = std::pair{c, c};
                range->first = std::min(range->first, c);
                range->second = std::max(range->second, c);
            }
    return range;
}

void HourlyRadiationWindow::chooseMonth(int month) {
    month_ = month;
    if (const auto range = monthRange(month)) class_ = roundToInt((range->first + range->second) / 2.0);
}

void HourlyRadiationWindow::draw(const Canvas& whole) const {
    const Canvas canvas = whole.scaled({-1.5, 25, 1.05 * top, -0.06 * top}).clipped();
    canvas.box(QRectF(QPointF(0, top), QPointF(24, 0)), {QColor(224, 224, 224)});
    canvas.box(QRectF(QPointF(8, top), QPointF(18, 0)), {Qt::white});
    canvas.line({0, 0}, {0, top});
    for (int k = 0; k <= 11; ++k) {
        canvas.line({-0.1, 100.0 * k}, {0, 100.0 * k});
        if (k % 2 == 0)
            canvas.text({-0.15, 100.0 * k}, QString::number(100 * k),
                        {.size = 6.5, .align = Qt::AlignRight | Qt::AlignVCenter});
    }
    canvas.line({0, 0}, {24, 0});
    for (int h = 0; h <= 24; ++h) {
        canvas.line({double(h), 0}, {double(h), -10});
        if (h % 2 == 0)
            canvas.text({double(h), -10}, QString::number(h),
                        {.size = 6.5, .align = Qt::AlignHCenter | Qt::AlignTop});
    }
    canvas.text({0.2, top}, "W/m²", {.size = 7, .align = Qt::AlignLeft | Qt::AlignTop});
    canvas.text({23.8, 0.01 * top}, "h",
                {.size = 7, .align = Qt::AlignRight | Qt::AlignBottom});  // hour of day
    const auto range = monthRange(month_);
    if (!year_ || !range) return;
    const RadiationTables& r = year_->radiation;
    if (means_) {
        const auto value = [&](int hour) {
            return simplified_ ? r.Rad_Simplified(month_, class_, HourIndex(hour))
                               : r.meanProfile(month_, class_, hour);
        };
        for (int n = 0; n < 24; ++n) {
            const DirectAndDiffuse v = value(n);
            canvas.box(QRectF(QPointF(n, v.diffuse), QPointF(n + 1, 0)), {QColor(192, 192, 192)});
            canvas.box(QRectF(QPointF(n, std::max(v.direct, v.diffuse)),
                              QPointF(n + 1, std::min(v.direct, v.diffuse))),
                       {QColor(255, 255, 0)});
        }
        for (Radiation kind : radiationKinds) {
            double previous = 0;
            for (int n = 0; n < 24; ++n) {
                const double v = value(n)(kind);
                canvas.line({double(n), previous}, {double(n), v});
                canvas.line({double(n), v}, {n + 1.0, v});
                previous = v;
            }
        }
    } else {
        const std::vector<CalendarDay>& days = r.DayList(class_);
        for (std::size_t k = 1; days.size() >= 2 && k <= days.size(); ++k) {
            const CalendarDay& day = days[k - 1];
            const QColor colour = curveColours[std::min<std::size_t>(k, 25)];
            double previous = 0;
            for (int h = 1; h <= 24; ++h) {
                const double v = simplified_
                                     ? r.Rad_Simplified_Clean(day.month, day.day, HourIndex(h - 1)).direct
                                     : r.Radiation_Clean(day.month, day.day, h - 1).direct;
                if (simplified_) {
                    canvas.line({h - 1.0, previous}, {h - 1.0, v}, {colour});
                    canvas.line({h - 1.0, v}, {double(h), v}, {colour});
                } else {
                    canvas.line({h - 1.0, previous}, {double(h), v}, {colour});
                }
                previous = v;
            }
        }
    }
    const auto [lo, hi] = *range;
    const double n = hi - lo + 1;
    QPointF previous(0, 0);
    double y = 0;
    double marker = 0;
    for (int k = lo; k <= hi; ++k) {
        y += top * year_->Part(DayPart::WholeDay, 1, k);
        if (k == class_) marker = y;
        const QPointF point((k - lo) / n * 24, y);
        canvas.line(previous, point);
        previous = point;
    }
    const double x = (class_ - lo) / n * 24;
    canvas.line({x, 0}, {x, top});
    canvas.ellipse(QRectF(QPointF(x - 0.2, marker + 15), QPointF(x + 0.2, marker - 15)), {QColor(255, 0, 0)},
                   {});
}
