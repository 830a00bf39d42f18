/*
 * Draws the sun's radiation over the 24 hours of the day for one month and one temperature class,
 * as day curves or as means. The month, the class and the two check boxes are the whole choice;
 * the texts, the scroll bar and the diagram read them through the bindings. The range of classes
 * is not stored but worked out again from the hourly year whenever it is needed. Choosing a month
 * also moves the class to the middle of that month's range, and the scroll bar then moves it
 * within the range. Without an hourly year the axes remain and the data are left out.
 */
#include "ui/climate/hourly_radiation_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidget>

#include "climate/climate.h"
#include "climate/hourly_year.h"
#include "core/calendar.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/list_view.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

// Draw_Rad counts its days from 1, so the first day takes entry 1, blue. The nine colours repeat
// from entry 9, which makes the tenth day blue again. From the 18th day on the curves are black,
// and days past the 25th share the last entry.
const QColor curveColours[26] = {Qt::black,         QColor(0, 0, 255),  QColor(255, 0, 0),
                                 QColor(0, 255, 0), QColor(192, 64, 0), QColor(255, 0, 255),
                                 QColor(128, 0, 0), QColor(0, 0, 128),  QColor(0, 128, 0),
                                 Qt::black,         QColor(0, 0, 255),  QColor(255, 0, 0),
                                 QColor(0, 255, 0), QColor(192, 64, 0), QColor(255, 0, 255),
                                 QColor(128, 0, 0), QColor(0, 0, 128),  QColor(0, 128, 0),
                                 Qt::black,         Qt::black,          Qt::black,
                                 Qt::black,         Qt::black,          Qt::black,
                                 Qt::black,         Qt::black};
// Upper end of the value axis in W/m². The cumulative curve is stretched by it as well, so its
// full height stands for a share of 1.
constexpr double top = 1100;

}  // namespace

HourlyRadiationWindow::HourlyRadiationWindow(const Workspace& workspace, QWidget* parent)
    : Dialog(QString("Hour_Radiation_Form"), parent, Buttons::None), workspace_(workspace) {
    // A developer's window: its texts are Swedish, or its own name, whatever the language.
    setObjectName("Hour_Radiation_Form");
    QList<Form> side = form().columns({1, 0, 0});
    side[0]
        .add(boundDrawing(bindings(), [this](const Canvas& c) { Draw_Rad(c); }, {560, 340}), 1)
        .named("PictureBox");
    // A class is a step of half a degree: class 7 reads as 3.5 and class -3 as -1.5.
    const auto degrees = [](int c) { return formatNumber(c / 2.0, u"0.0") + "°C"; };
    // Gives a text that asks for the range anew at each reading, so it follows the month; a month
    // without days shows a dash.
    const auto end = [this, degrees](bool highest) -> LiveText {
        return [this, degrees, highest] {
            const auto range = monthRange(month_);
            return range ? degrees(highest ? range->second : range->first) : QString("–");
        };
    };
    QLabel* lowest = named("MinTemp_Label", bindings().label(end(false)));
    QLabel* chosen =
        named("Actual_Temp_Label", bindings().label([this, degrees] { return degrees(class_); }));
    QLabel* highest = named("MaxTemp_Label", bindings().label(end(true)));
    chosen->setAlignment(Qt::AlignCenter);
    highest->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The three temperatures in one row across the diagram: lowest, chosen, highest.
    auto* temperatures = new QWidget;
    auto* row = new QHBoxLayout(temperatures);
    row->setContentsMargins(0, 0, 0, 0);
    for (QLabel* label : {lowest, chosen, highest}) row->addWidget(label, 1);
    side[0].add(temperatures);
    auto* scroll = named("Temp_HScroll", new QScrollBar(Qt::Horizontal));
    // The scroll bar follows the state. The range has to be set before the value, because a scroll
    // bar clamps a value to the range it has at that moment.
    bindings().watch(scroll, [this, scroll] {
        const auto range = monthRange(month_);
        scroll->setEnabled(range.has_value());
        scroll->setRange(range ? range->first : 0, range ? range->second : 0);
        scroll->setValue(class_);
    });
    connect(scroll, &QScrollBar::valueChanged, this, [this, scroll](int value) {
        // When the watch above sets the bar to class_, the signal comes back with an equal value
        // and ends here; a differing value counts as an edit.
        if (value != class_) bindings().edit(scroll, [this, value] { class_ = value; });
    });
    side[0].add(scroll);
    // The cast is unchecked: it holds only as long as note() makes its control a QLabel.
    auto* dates = static_cast<QLabel*>(side[0]
                                           .note([this] {
                                               const auto climate = year();
                                               return climate ? climate->radiation.Radiation_FindIndex(class_)
                                                              : Strings(27762);
                                           })
                                           .named("Label1")
                                           .control());
    dates->setWordWrap(true);
    dates->setMaximumWidth(560);
    // Row 0 is the whole year and the months follow, so the row number serves directly as the
    // month number that chooseMonth and monthRange take.
    QList<QStringList> months{{"Hela året"}};
    for (int m : ::months) months << QStringList{MonthName(m)};
    QTreeWidget* list = boundList(bindings(), {{}}, months,
                                  {[this] { return month_; },
                                   [this](int m) {
                                       // A list without a current row reports -1; the month then
                                       // stays as it was.
                                       if (m >= 0) chooseMonth(m);
                                   }});
    list->setHeaderHidden(true);
    list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    list->setFixedHeight((list->fontMetrics().height() + 4) * 13 +
                         2 * list->frameWidth());  // all thirteen rows
    side[1].add(named("Month_List", list));
    side[1]
        .check("Visa medelvärden", {[this] { return means_; },
                                    [this](bool on) {
                                        means_ = on;
                                        if (on) markersShown_ = false;
                                    }})
        .named("DrawSpecurves_Check");
    side[1].check("Simplified", simplified_).named("Simplified_Check");
    // Twelve date markers, each a "|" with a short line beside it, until the means hide them.
    Form markers = side[1].group();
    markers.visibleIf([this] { return markersShown_; });
    for (int i = 0; i < 12; ++i) {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFixedWidth(24);
        markers.line({named(QString("DateOfCurve%1").arg(i), new QLabel("|")),
                      named(QString("DateOfCurve_Line%1").arg(i), line)});
    }
    side[1].add(new QWidget, 1);
    CanvasView* panel = boundDrawing(bindings(),
                                     [this](const Canvas& c) {
                                         if (sideDrawn_) DrawToWere(c);
                                     },
                                     {60, 340});
    // The side panel is drawn from the first day curves on, and keeps its drawing.
    bindings().watch(panel, [this] {
        if (drawsDayCurves()) sideDrawn_ = true;
    });
    side[2].add(named("ToWere", panel), 1);
    // Sets the opening state: the whole year with the class in the middle of its range. Without an
    // hourly year the class stays 0.
    chooseMonth(0);
}

// The hourly year that the site data hold: after a Sveby site's load its reference station's, the year whose
// sun the site's curves are made from.
std::shared_ptr<const SVEBY16_ClimateClass> HourlyRadiationWindow::year() const {
    // May be null, so callers test it before use. The shared pointer they hold keeps the year
    // alive while they read its tables.
    return workspace_.climate().SVEBYFIL;
}

// Mirrors the conditions under which Draw_Rad reaches its day curves, and has to change together
// with them. The days are counted for the class over the whole year; the chosen month only needs
// to have days of some class.
bool HourlyRadiationWindow::drawsDayCurves() const {
    const auto climate = year();
    return climate && !means_ && monthRange(month_) && climate->radiation.DayList(class_).size() >= 2;
}

// Goes through the days of the classes and keeps the outermost ones that have a day in the month.
// Days in classes -4, 3 and 10 give -4 to 10; classes in between may be empty.
std::optional<std::pair<int, int>> HourlyRadiationWindow::monthRange(int month) const {
    const auto climate = year();
    if (!climate) return std::nullopt;
    std::optional<std::pair<int, int>> range;
    for (int c : tempClasses)
        for (const CalendarDay& day : climate->radiation.DayList(c))
            if (month == 0 || day.month == month) {
                // The first hit sets both ends. Starting from 0 instead would stretch a range that
                // lies wholly above or below zero.
                if (!range) range = std::pair{c, c};
                range->first = std::min(range->first, c);
                range->second = std::max(range->second, c);
            }
    return range;
}

// A range of -4 to 10 gives class 3, which is 1.5 °C. Dividing by 2.0 leaves the rounding to
// roundToInt instead of cutting off the half. A month without days keeps the earlier class.
void HourlyRadiationWindow::chooseMonth(int month) {
    month_ = month;
    if (const auto range = monthRange(month)) class_ = roundToInt((range->first + range->second) / 2.0);
}

void HourlyRadiationWindow::Draw_Rad(const Canvas& whole) const {
    // One hour of margin on either side and 5 % above and below: y runs from 1155 at the top edge
    // to -55 at the bottom. Because y grows upwards, the rectangles below name their upper left
    // corner with the larger y.
    const Canvas canvas = whole.scaled({-1, 25, 1.05 * top, -0.05 * top}).clipped();
    // Grey for the whole day first, then white over 8 to 18; the other order would hide the white.
    canvas.box(QRectF(QPointF(0, top), QPointF(24, 0)), {QColor(224, 224, 224)});
    canvas.box(QRectF(QPointF(8, top), QPointF(18, 0)), {Qt::white});
    canvas.line({0, 0}, {0, top});
    // The axes' numbers stand inside the frame, right of the value axis and under the hour axis.
    for (int k = 0; k <= 11; ++k) {
        canvas.line({-0.1, 100.0 * k}, {0, 100.0 * k});
        if (k % 2 == 0 && k > 0) canvas.text({0.12, 100.0 * k}, QString::number(100 * k), {.size = 6.5});
    }
    canvas.line({0, 0}, {24, 0});
    for (int h = 0; h <= 24; ++h) {
        canvas.line({double(h), 0}, {double(h), -10});
        if (h % 2 == 0)
            canvas.text({double(h), -10}, QString::number(h),
                        {.size = 6.5, .align = Qt::AlignHCenter | Qt::AlignTop});
    }
    canvas.text({0.12, 1.04 * top}, "W/m²", {.size = 7, .align = Qt::AlignLeft | Qt::AlignTop});
    canvas.text({23.8, 0.01 * top}, "h",
                {.size = 7, .align = Qt::AlignRight | Qt::AlignBottom});  // hour of day
    const auto range = monthRange(month_);
    const auto climate = year();
    // The frame and axes are already drawn here, so a missing year or an empty month leaves an
    // empty diagram.
    if (!climate || !range) return;
    const RadiationTables& r = climate->radiation;
    if (means_) {
        const auto value = [&](int hour) {
            return simplified_ ? r.Rad_Simplified(month_, class_, HourIndex(hour))
                               : r.meanProfile(month_, class_, hour);
        };
        for (int n = 0; n < 24; ++n) {
            const DirectAndDiffuse v = value(n);
            // Direct is not stacked on diffuse; both are measured from zero. With diffuse 100 and
            // direct 300 the bar is grey to 100 and yellow from 100 to 300. With direct 60 the
            // yellow covers the grey from 60 to 100.
            canvas.box(QRectF(QPointF(n, v.diffuse), QPointF(n + 1, 0)), {QColor(192, 192, 192)});
            canvas.box(QRectF(QPointF(n, std::max(v.direct, v.diffuse)),
                              QPointF(n + 1, std::min(v.direct, v.diffuse))),
                       {QColor(255, 255, 0)});
        }
        // The outlines come after the bars, which would otherwise paint over them. Each kind is a
        // staircase that starts from 0 at hour 0.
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
        // A class with a single day draws no curve. k starts at 1 because it also picks the
        // colour.
        for (std::size_t k = 1; days.size() >= 2 && k <= days.size(); ++k) {
            const CalendarDay& day = days[k - 1];
            const QColor colour = curveColours[std::min<std::size_t>(k, 25)];
            double previous = 0;
            for (int h = 1; h <= 24; ++h) {
                const double v = simplified_
                                     ? r.Rad_Simplified_Clean(day.month, day.day, HourIndex(h - 1)).direct
                                     : r.Radiation_Clean(day.month, day.day, h - 1).direct;
                // Simplified values hold for a whole hour and are drawn as steps. The others are
                // joined by sloping lines, with the value of hour index h - 1 reached at h.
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
    // Counts both ends, so it is at least 1 and the divisions by it hold even when the month has a
    // single class.
    const double n = hi - lo + 1;
    QPointF previous(0, 0);
    double y = 0;
    double marker = 0;
    for (int k = lo; k <= hi; ++k) {
        // The shares add up from the lowest class of the range: a sum of 0.5 stands at 550.
        y += top * climate->Part(DayPart::WholeDay, 1, k);
        if (k == class_) marker = y;
        // The range is spread over the width of the day, with class lo at 0. For -4 to 10, class 3
        // stands at 7 / 15 * 24 = 11.2, and the highest class ends one step short of 24.
        const QPointF point((k - lo) / n * 24, y);
        canvas.line(previous, point);
        previous = point;
    }
    // The upright line marks the chosen class on that same scale, and the dot sits where it meets
    // the cumulative curve.
    const double x = (class_ - lo) / n * 24;
    canvas.line({x, 0}, {x, top});
    canvas.dot({x, marker}, 0.2 * canvas.mapping().unit().width(), {QColor(255, 0, 0)}, {});
}

void HourlyRadiationWindow::DrawToWere(const Canvas& whole) {
    // The same hours across as the diagram; the height is a plain 0 to 1, as the panel carries no
    // values.
    const Canvas canvas = whole.scaled({-1, 25, 1.05, -0.05});
    canvas.box(QRectF(QPointF(0, 1), QPointF(24, 0)), {QColor(224, 224, 224)});
    canvas.box(QRectF(QPointF(8, 1), QPointF(18, 0)), {Qt::white});
    canvas.line({0, 0}, {24, 0});
}
