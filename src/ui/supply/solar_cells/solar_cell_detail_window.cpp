/*
 * Draws how the solar cells' output meets the electricity demand as stacked bars over a day, month
 * or year, and lets the user edit which consumers get that output first. solarChannels fixes the
 * stacking order, solarPeriods reduces the hourly tables to one SolarPeriod per bar, and
 * drawSolarDetail scales and paints them. The window works on a draft of the project: a changed
 * priority goes back through keepPriorities, after which takeProject reads the project anew and
 * redistribute computes the year that the drawing shows. The choices of view are a copy, handed
 * back to the workspace by the destructor.
 */
#include "ui/supply/solar_cells/solar_cell_detail_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include "climate/climate.h"
#include "climate/hourly_year.h"
#include "core/calendar.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "engine/supply/solar_cells.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/number_field.h"
#include "ui/kit/swatch.h"
#include "ui/kit/workspace.h"

namespace {

using namespace SolarConsumer;

// Must stay ascending, since solarAxisTop returns the first step that holds the peak. The stored
// MaxScale is the position here plus one, so inserting a step changes what a stored choice means.
constexpr std::array<double, 11> axisTops{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000};
const QColor productionColour(255, 255, 128);
const QColor surplusColour(255, 0, 255);
const QColor temperatureColour(0, 128, 0);

// Compared directly with the stored CurveType and used as an index into the diagram names. The
// order matters too: tests such as "up to MonthByHours" pick out the diagrams that depend on a
// chosen month.
enum Diagram { DayByHours = 0, MonthByDays, MonthByHours, YearByMonths, YearByDays };

/// The fill and the stripes of a channel; each supply unit's heat repeats those of the first.
std::pair<QColor, QColor> channelColours(int channel) {
    // Equal fill and stripe make a plain box; addRows then gives the row's key no hatching.
    static const std::array<std::pair<QColor, QColor>, 12> first{{
        {{255, 224, 192}, {255, 183, 123}},
        {{255, 224, 192}, {255, 224, 192}},
        {{191, 205, 219}, {122, 146, 173}},
        {{191, 205, 219}, {191, 205, 219}},
        {{240, 240, 240}, {218, 218, 218}},
        {{240, 240, 240}, {240, 240, 240}},
        {{128, 255, 255}, {44, 255, 255}},
        {{128, 255, 255}, {128, 255, 255}},
        {{128, 255, 128}, {128, 255, 128}},
        {{255, 176, 176}, {255, 94, 94}},
        {{255, 94, 94}, {255, 94, 94}},
        {{255, 176, 176}, {255, 176, 176}},
    }};
    // Channels from 12 on wrap onto 9..11: the second unit's 12, 13 and 14 take the colours of 9,
    // 10 and 11, and so does channel 15 that of 9.
    return first[static_cast<std::size_t>(channel < 12 ? channel : 9 + (channel - 12) % 3)];
}

/// The caption of a row: 0..8 the consumers 2..10, 9..11 the heat of a supply unit. The window keeps its
/// Swedish words in every language.
QString rowCaption(int row) {
    static const QStringList captions{"Belysning, Fastigheten",
                                      "Belysning, Brukare",
                                      "Maskiner, Fastigheten",
                                      "Maskiner, Brukare",
                                      "Extrael, Fastigheten",
                                      "Extrael, Brukare",
                                      "El till kyla av tilluft",
                                      "El till kyla av bafflar i rum",
                                      "Fläktel",
                                      "El till uppvärmning av radiatorer",
                                      "El till uppvärmning av tilluft",
                                      "El till uppvärmning av varmvatten"};
    // value() gives an empty caption for a row outside the list instead of failing as an index
    // would.
    return captions.value(row);
}

const QString productionCaption = "Solceller, solfångare";

// The flags are looked up under two kinds of key: channels 0..8 by the channel number itself, the
// heat channels by their consumer number. The check boxes in addRows use the same two keys, so
// both places have to change together.
bool shown(const SolarCellView& view, const SolarChannel& channel) {
    return channel.channel <= 8 ? view.Show(channel.channel) : view.Show(channel.consumer);
}

/// The hour of one day, or the mean of that hour over the days of the month for day 0.
SolarPeriod hourOf(const SolarCellYear& year, const std::vector<SolarChannel>& channels,
                   const SolarCellView& view, int month, int day, int hour) {
    const int days = SolarCalendar::NrOfDays(month, year.ThisYear);
    // Production is read from the first entry of year.units. Without one, the covered shares are 0
    // and the surplus keeps its initial value, so that the demand can still be drawn.
    const SolarRow* field = year.units.empty() ? nullptr : &year.units.front().delivered;
    const auto value = [&](const SolarHourTable& table, int consumer) {
        if (day > 0) return static_cast<double>(table(month, day, hour, consumer));
        float sum = 0;  // single precision, as the tables hold their values
        for (int d = 1; d <= days; ++d) sum += table(month, d, hour, consumer);
        return static_cast<double>(sum / static_cast<float>(days));
    };
    SolarPeriod period;
    // Each channel adds one value to both lists, 0.0 where it is hidden or there is no production,
    // so that position c means the same channel in demand, covered and channels. Hiding a consumer
    // removes only its demand; its covered share stays, and production() is therefore the same
    // whatever is ticked.
    for (const SolarChannel& channel : channels) {
        period.demand << (shown(view, channel) ? value(year.demand.hours, channel.consumer) : 0.0);
        period.covered << (field ? value(field->hours, channel.consumer) : 0.0);
    }
    if (field) period.surplus = value(field->hours, Export);
    return period;
}

/// The mean of the periods, summed and divided in single precision as the tables hold their values.
SolarPeriod meanOf(const QList<SolarPeriod>& periods) {
    // Rounds to single precision after each addition, not just at the end. Summing in double would
    // give slightly different last digits.
    const auto single = [](double& value, double added) {
        value = static_cast<double>(static_cast<float>(value) + static_cast<float>(added));
    };
    // Starts from the first period, so the list must not be empty. The other periods need lists of
    // the same length, which holds when they were built from the same channels.
    SolarPeriod mean = periods.front();
    for (qsizetype i = 1; i < periods.size(); ++i) {
        for (qsizetype c = 0; c < mean.demand.size(); ++c) {
            single(mean.demand[c], periods[i].demand[c]);
            single(mean.covered[c], periods[i].covered[c]);
        }
        single(mean.surplus, periods[i].surplus);
    }
    const auto n = static_cast<float>(periods.size());
    const auto divided = [n](double& value) { value = static_cast<double>(static_cast<float>(value) / n); };
    for (qsizetype c = 0; c < mean.demand.size(); ++c) {
        divided(mean.demand[c]);
        divided(mean.covered[c]);
    }
    divided(mean.surplus);
    return mean;
}

// One period for each hour of the day, in order. Day 0 is passed on to hourOf, which then averages
// that hour over the month.
QList<SolarPeriod> hoursOf(const SolarCellYear& year, const std::vector<SolarChannel>& channels,
                           const SolarCellView& view, int month, int day) {
    QList<SolarPeriod> hours;
    for (int h : hoursOfDay) hours << hourOf(year, channels, view, month, day, h);
    return hours;
}

/// Sunday first.
QString weekdayName(int weekday) {
    static const QStringList names{"Söndag", "Måndag", "Tisdag", "Onsdag", "Torsdag", "Fredag", "Lördag"};
    // Weekdays are counted from 1, so 1 is Söndag and 7 is Lördag; other numbers get a word of
    // their own rather than reading outside the list.
    return weekday >= 1 && weekday <= 7 ? names[weekday - 1] : QString("Ingendag");
}

}  // namespace

// The height of the whole stack in W/m². Hidden channels count as 0, so hiding a large consumer
// can also lower the automatic axis.
double SolarPeriod::demandSum() const {
    double sum = 0;
    for (double value : demand) sum += value;
    return sum;
}

// What the cells gave in all: the shares used by the consumers plus the surplus left for export.
double SolarPeriod::production() const {
    double sum = surplus;
    for (double value : covered) sum += value;
    return sum;
}

// The order here is the stacking order from the bottom up, and the position in this list is the
// index into SolarPeriod's lists. Units count from 1: unit 1 has channels 9, 10 and 11, unit 2 has
// 12, 13 and 14. With unitCount 0 only the nine fixed consumers remain.
std::vector<SolarChannel> solarChannels(int unitCount) {
    std::vector<SolarChannel> channels;
    for (int c = 0; c <= 8; ++c) channels.push_back({c, c + PropertyLighting});
    for (int k = 1; k <= unitCount; ++k) {
        channels.push_back({3 * k + 6, RadiatorsOf + k});
        channels.push_back({3 * k + 7, VentilationOf + k});
        channels.push_back({3 * k + 8, HotWaterOf + k});
    }
    return channels;
}

// Gives one period per bar, in time order, and drawSolarDetail works out a bar's place from its
// index alone. The view's month counts from 0 and the calendar's from 1, hence the added one.
QList<SolarPeriod> solarPeriods(const SolarCellYear& year, int unitCount, const SolarCellView& view) {
    const std::vector<SolarChannel> channels = solarChannels(unitCount);
    const int month = view.Month + 1;
    const int days = SolarCalendar::NrOfDays(month, year.ThisYear);
    QList<SolarPeriod> periods;
    switch (view.CurveType) {
        // The only case that uses the chosen day; day 0 gives the month's mean for each hour.
        case DayByHours: return hoursOf(year, channels, view, month, view.Day);
        case MonthByDays:
            for (int d = 1; d <= days; ++d) periods << meanOf(hoursOf(year, channels, view, month, d));
            return periods;
        case MonthByHours:
            // Appending a list to a QList adds its elements, so the result is flat: a month of 31
            // days gives 31 × 24 = 744 periods, and index 30 is hour 6 of the second day.
            for (int d = 1; d <= days; ++d) periods << hoursOf(year, channels, view, month, d);
            return periods;
        case YearByMonths:
            // A month is the mean of its daily means, not one sum over its hours. With the
            // rounding to single precision the two ways can differ in the last digits.
            for (int m : months) {
                QList<SolarPeriod> dayMeans;
                for (int d = 1; d <= SolarCalendar::NrOfDays(m, year.ThisYear); ++d)
                    dayMeans << meanOf(hoursOf(year, channels, view, m, d));
                periods << meanOf(dayMeans);
            }
            return periods;
        // YearByDays, and also any stored type outside the enum, which frameOf likewise lays out
        // as a year.
        default:
            for (int m : months)
                for (int d = 1; d <= SolarCalendar::NrOfDays(m, year.ThisYear); ++d)
                    periods << meanOf(hoursOf(year, channels, view, m, d));
            return periods;
    }
}

// A MaxScale of 1..11 picks that step whatever the peak, so taller bars then run past the axis.
// Other values, such as 0 for AUTO, choose the smallest step that holds the peak.
double solarAxisTop(const SolarCellView& view, double peak) {
    if (view.MaxScale >= 1 && view.MaxScale <= static_cast<int>(axisTops.size()))
        return axisTops[static_cast<std::size_t>(view.MaxScale - 1)];
    // Tests the peak as it would stand on the 0..1000 axis. A peak of 7.3 gives 7300, 3650 and
    // 1460 on the steps 1, 2 and 5, then 730 on 10, so the top is 10. Rounding to float keeps a
    // peak that exceeds a step by a mere rounding error on that step. The last step is left out of
    // the loop because it is the answer when nothing smaller fits.
    for (std::size_t i = 0; i + 1 < axisTops.size(); ++i)
        if (static_cast<float>(peak * (1000 / axisTops[i])) <= 1000) return axisTops[i];
    return axisTops.back();
}

namespace {

const QColor bandGrey(224, 224, 224);
const QColor lightGrey(240, 240, 240);

/// How one diagram lies on its picture: the power axis is 0..1000 high, the temperature t (tenths of a °C)
/// stands at 500 + t, and x counts hours of a day, days of a month or days of the year.
struct DetailFrame {
    Scale scale;
    double X;  ///< the right end of the axes
    double powerTick, powerLabelX, temperatureTickEnd;
    QString powerTitle;
    QPointF powerTitleAt, temperatureTitleAt;
};

// Only the month diagrams depend on days, as their axis ends at the month's length. The year's
// axis is fixed at 365, which the grid lines over the weekend bands take into account.
DetailFrame frameOf(int type, int days) {
    const double n = days;
    switch (type) {
        case DayByHours:
            return {{-1, 25, 1100, -100}, 24, 0.2, -1, 24.2, "Medeleffekt W/m²", {1, 1050}, {23, 1050}};
        case MonthByDays:
        case MonthByHours:
            return {{-1, n + 1, 1100, -100}, n, 0.2, -1, n + 0.2, "Effekt W/m²", {1, 1050}, {n - 1, 1050}};
        default: return {{-10, 375, 1100, -100}, 365, 1, -8, 367, "Effekt W/m²", {10, 1050}, {364, 1050}};
    }
}

using Stripes = std::array<std::pair<double, double>, 2>;

/// Draws the stack of one period's demand over x0..x1, with two stripes and outlines where given, and gives
/// the bottom of each channel's box and, last, the stack's top.
QList<double> drawStack(const Canvas& canvas, const std::vector<SolarChannel>& channels,
                        const SolarPeriod& period, double x0, double x1, double factor,
                        const std::optional<Stripes>& stripes = {}) {
    // Ends up one longer than channels. Demands of 2 and 3 at a factor of 100 give 0, 200 and
    // finally 500, the top on which drawProduction sets the surplus.
    QList<double> bottoms;
    double top = 0;
    for (std::size_t c = 0; c < channels.size(); ++c) {
        const double bottom = top;
        top += period.demand[static_cast<qsizetype>(c)] * factor;
        bottoms << bottom;
        const auto [fill, stripe] = channelColours(channels[c].channel);
        canvas.box(QRectF(QPointF(x0, bottom), QPointF(x1, top)), {fill});
        if (stripes) {
            for (const auto& [from, to] : *stripes)
                canvas.box(QRectF(QPointF(from, bottom), QPointF(to, top)), {stripe});
            // The outline comes after the stripes, which would otherwise paint over its edges.
            // Without stripes there is no outline either, which keeps the narrow bars of the month
            // by hours and the year by days from turning black.
            canvas.box(QRectF(QPointF(x0, bottom), QPointF(x1, top)), {}, {Qt::black, 0.7});
        }
    }
    bottoms << top;
    return bottoms;
}

/// The production of one period over x0..x1: whole, or each consumer's share inside its own bar and the
/// surplus on the stack's top.
void drawProduction(const Canvas& canvas, const SolarPeriod& period, const QList<double>& bottoms, double x0,
                    double x1, double factor, bool distributed, bool outlined, bool surplusAlways) {
    // bottoms must come from drawStack for the same period and factor, because the shares are
    // placed on those heights.
    const Stroke edge = outlined ? Stroke{Qt::black, 0.7} : noStroke;
    if (!distributed) {
        // Undistributed production is one box from the axis up, covered shares and surplus
        // together, regardless of how the demand is stacked behind it.
        canvas.box(QRectF(QPointF(x0, 0), QPointF(x1, period.production() * factor)), {productionColour},
                   edge);
        return;
    }
    // Each share rises from the bottom of its own consumer's box. With a bottom of 200, a share of
    // 1.5 and a factor of 100 it covers 200..350.
    for (qsizetype c = 0; c < period.covered.size(); ++c)
        canvas.box(QRectF(QPointF(x0, bottoms[c]), QPointF(x1, bottoms[c] + period.covered[c] * factor)),
                   {productionColour}, edge);
    // With surplusAlways a surplus of 0 still draws a box of no height, whose edge marks the
    // stack's top. The day diagram asks for this; the month diagrams do not.
    if (surplusAlways || period.surplus > 0) {
        const double top = bottoms.back();
        canvas.box(QRectF(QPointF(x0, top), QPointF(x1, top + period.surplus * factor)), {surplusColour},
                   edge);
    }
}

}  // namespace

// Paints from back to front: bands, grid, temperature curve, demand, production. What comes later
// covers what came before, so the order of the sections decides what stays visible. A null
// temperatures leaves out the curve but not its axis.
void drawSolarDetail(const Canvas& whole, const SolarCellYear& year, const Project& project,
                     const SolarCellView& view, const PerHourOfYear<std::int16_t>* temperatures) {
    const int units = project.HeatingSystem.UnitNr();
    const std::vector<SolarChannel> channels = solarChannels(units);
    const QList<SolarPeriod> periods = solarPeriods(year, units, view);
    const int type = view.CurveType;
    const int month = view.Month + 1;
    const int days = SolarCalendar::NrOfDays(month, year.ThisYear);
    const DetailFrame frame = frameOf(type, days);
    // A text that would run past the picture's edge is moved back in.
    const Canvas canvas = whole.scaled(frame.scale).keepingTextsWithin(whole.area().adjusted(0, 0, -4, 0), 1);
    const double X = frame.X;
    canvas.line({0, 0}, {X, 0});
    canvas.line({0, 0}, {0, 1000});

    // The highest bar sets the automatic axis. Production counts only while it is switched on, so
    // ticking it can change the scale of the demand bars as well.
    double peak = 0;
    for (const SolarPeriod& period : periods) {
        peak = std::max(peak, period.demandSum());
        if (view.production) peak = std::max(peak, period.production());
    }
    const double top = solarAxisTop(view, peak);
    // Turns W/m² into axis units: with a top of 10 the factor is 100, and a demand of 7.3 reaches
    // 730.
    const double factor = 1000 / top;

    // The bands: the day-time hours, or the weekends; the months of the year by months are parted by lines.
    QList<std::pair<double, double>> bands;
    const auto weekend = [&](int m, int d) {
        const int weekday = SolarCalendar::Weekday(year.ThisYear, m, d);
        // Weekday 1 is Sunday and 7 is Saturday, the numbering that weekdayName also uses.
        return weekday == 1 || weekday == 7;
    };
    if (type == DayByHours) {
        bands << std::pair{8.0, 18.0};
    } else if (type == MonthByDays || type == MonthByHours) {
        for (int d = 1; d <= days; ++d)
            if (weekend(month, d)) bands << std::pair{d - 1.0, double(d)};
    } else {
        // Runs on through the months as the day of the year. 1 February has D = 32, and its band
        // would lie over 31..32.
        int D = 0;
        for (int m : months) {
            if (type == YearByMonths) canvas.line({D - 1.0, 0}, {D - 1.0, 1000}, {bandGrey});
            for (int d = 1; d <= SolarCalendar::NrOfDays(m, year.ThisYear); ++d) {
                ++D;
                if (type == YearByDays && weekend(m, d)) bands << std::pair{D - 1.0, double(D)};
            }
        }
    }
    for (const auto& [from, to] : bands) canvas.box(QRectF(QPointF(from, 0), QPointF(to, 1000)), {bandGrey});

    // The axes, the grid and their figures.
    const TextStyle label{.size = 7.5, .align = Qt::AlignLeft | Qt::AlignTop};
    canvas.line({0, 500}, {X, 500});
    // Drawn a second time because a band that begins at x = 0 has just been painted over the first
    // line.
    canvas.line({0, 0}, {0, 1000});
    // The axis is marked in tenths of its top. A top of 5 gives steps of 0.5 and needs decimals;
    // from 10 upwards the steps are whole numbers.
    const QString format = top <= 5 ? "0.00" : "0";
    for (int y = 0; y <= 1000; y += 100) {
        canvas.line({0, double(y)}, {X, double(y)}, {bandGrey});
        // A grid line has the same grey as the bands and would vanish in them, so the part inside
        // each band is drawn again in a lighter grey. In the year by days a band that ends beyond
        // 365 is left out, as the axis stops there.
        for (const auto& [from, to] : bands)
            if (to <= 365 || type != YearByDays) canvas.line({from, double(y)}, {to, double(y)}, {lightGrey});
        canvas.line({0, double(y)}, {-frame.powerTick, double(y)});
        canvas.text({frame.powerLabelX, y + 50.0}, formatNumber(top * y / 1000, format), label);
    }
    canvas.text(frame.powerTitleAt, frame.powerTitle, label);
    canvas.line({X, 0}, {X, 1000}, {temperatureColour});
    for (int y = 100; y <= 900; y += 100) {
        canvas.line({X, double(y)}, {frame.temperatureTickEnd, double(y)}, {temperatureColour});
        // The inverse of 500 + t with t in tenths of a degree: 100 is marked -40, 500 is 0 and 900
        // is 40.
        canvas.text({frame.temperatureTickEnd, y + 50.0}, formatNumber((y - 500) / 10.0, u"0"),
                    {.size = 7.5, .colour = temperatureColour, .align = Qt::AlignLeft | Qt::AlignTop});
    }
    canvas.text(frame.temperatureTitleAt, "Temp °C",
                {.size = 7.5, .colour = temperatureColour, .align = Qt::AlignLeft | Qt::AlignTop});

    // The outdoor temperature, in tenths of a degree over 500.
    if (temperatures) {
        // A stored -52, that is -5.2 °C, lands at 448.
        const auto at = [&](int m, int d, int h) { return 500.0 + (*temperatures)(m, d, h); };
        const auto dayMean = [&](int m, int d) {
            double sum = 0;
            for (int h : hoursOfDay) sum += (*temperatures)(m, d, h);
            return 500 + sum / 24;
        };
        QPolygonF curve;
        if (type == DayByHours) {
            for (int h : hoursOfDay) {
                double sum = 0;
                for (int d = 1; d <= days; ++d) sum += (*temperatures)(month, d, h);
                // Placed in the middle of the hour's bar. Day 0 takes the month's mean for that
                // hour, to match the bars that hourOf averages in the same way.
                curve << QPointF(h + 0.5, view.Day > 0 ? at(month, view.Day, h) : 500 + sum / days);
            }
        } else if (type == MonthByDays || type == MonthByHours) {
            // An extra first point carries the curve to the left edge. In the month by days each
            // mean stands at the right end of its day, so without this point the first day would
            // have no line.
            curve << QPointF(type == MonthByDays ? 0 : -1.0 / 24, at(month, 1, 0));
            for (int d = 1; d <= days; ++d)
                if (type == MonthByDays)
                    curve << QPointF(d, dayMean(month, d));
                else
                    for (int h : hoursOfDay) curve << QPointF(d - 1 + h / 24.0, at(month, d, h));
        } else {
            // The same extra first point as for a month, here from the first hour of the year.
            curve << QPointF(type == YearByMonths ? 0 : -1.0 / 24, at(1, 1, 0));
            int D = 0;
            for (int m : months)
                for (int d = 1; d <= SolarCalendar::NrOfDays(m, year.ThisYear); ++d) {
                    ++D;
                    if (type == YearByMonths)
                        curve << QPointF(D, dayMean(m, d));
                    else
                        for (int h : hoursOfDay) curve << QPointF(D - 1 + h / 24.0, at(m, d, h));
                }
        }
        canvas.polyline(curve, {temperatureColour});
    }

    // The bars, and the production beside them.
    bool produced = false;  // the month by hours shows its column for every hour once the month produced
    for (const SolarPeriod& period : periods) produced = produced || period.production() > 0;
    for (qsizetype i = 0; i < periods.size(); ++i) {
        const SolarPeriod& period = periods[i];
        switch (type) {
            case DayByHours: {
                // The bar of hour h fills h..h + 1. The production is inset to h + 0.25..h + 0.75,
                // so the demand stays visible on both sides of it.
                const double h = static_cast<double>(i);
                const QList<double> bottoms = drawStack(canvas, channels, period, h, h + 1, factor,
                                                        Stripes{{{h + 0.2, h + 0.4}, {h + 0.6, h + 0.8}}});
                if (view.production && period.production() > 0)
                    drawProduction(canvas, period, bottoms, h + 0.25, h + 0.75, factor, view.distributed,
                                   true, true);
                break;
            }
            case MonthByDays: {
                const double d = static_cast<double>(i + 1);
                const QList<double> bottoms = drawStack(canvas, channels, period, d - 1, d, factor,
                                                        Stripes{{{d - 0.8, d - 0.6}, {d - 0.4, d - 0.2}}});
                if (view.production && period.production() > 0)
                    drawProduction(canvas, period, bottoms, d - 0.75, d - 0.25, factor, view.distributed,
                                   true, false);
                break;
            }
            case MonthByHours: {
                // Bars are a twenty-fourth of a day wide: index 30 begins at 30 / 24 = 1.25, six
                // hours into the second day. Production takes the full width here, as there is no
                // room to inset it.
                const double x0 = static_cast<double>(i) / 24, x1 = static_cast<double>(i + 1) / 24;
                const QList<double> bottoms = drawStack(canvas, channels, period, x0, x1, factor);
                if (view.production && produced)
                    drawProduction(canvas, period, bottoms, x0, x1, factor, view.distributed, false, false);
                break;
            }
            case YearByMonths: {
                // Adds up the lengths of the months before this one, so February (i = 1) starts at
                // 31. The bar is as wide as its month has days, while the stripes keep fixed
                // places that fit in even the shortest month.
                int before = 0;
                for (int m = 1; m <= i; ++m) before += SolarCalendar::NrOfDays(m, year.ThisYear);
                const double D = before;
                drawStack(canvas, channels, period, D,
                          D + SolarCalendar::NrOfDays(static_cast<int>(i + 1), year.ThisYear), factor,
                          Stripes{{{D + 6, D + 12}, {D + 18, D + 24}}});
                break;
            }
            // Like the year by months, the year by days shows demand alone; drawProduction is not
            // called for either.
            default: drawStack(canvas, channels, period, double(i), i + 1.0, factor);
        }
    }
}

// takeProject has to run first: the check of the stored unit, the choice of month and the rows all
// read the draft or the year it sets up.
SolarCellDetailWindow::SolarCellDetailWindow(Workspace& workspace, QWidget* parent)
    : Dialog(Strings(29330), parent, Buttons::None),  // no OK or Cancel: the close box closes it
      workspace_(workspace),
      view_(workspace.windowChoices().solarCellView) {  // Solar cells hour by hour
    takeProject();                                      // the run keeps only the sums of the hours
    // The stored unit may stem from a project with more units. Index 0 is also used when there are
    // none, and electric() then answers false instead of reading outside the list.
    if (view_.LastViewUnit >= draft_.HeatingSystem.UnitNr()) view_.LastViewUnit = 0;
    chooseMonth(view_.Month);  // the stored month is chosen afresh, its days filled, as the window opens

    QList<Form> sides = form().columns({1, 0});
    // Reads the year, draft and view when it is called rather than capturing their values, so a
    // redraw shows the latest state. Without a computed year the picture stays empty.
    const auto drawing = [this](const Canvas& canvas) {
        const ClimateClass& climate = workspace_.climate();
        if (year_)
            drawSolarDetail(canvas, *year_, draft_, view_,
                            climate.SVEBYFIL ? &climate.SVEBYFIL->Temp : nullptr);
    };
    sides[0].add(boundDrawing(bindings(), drawing, {820, 430}), 1);
    addChoices(sides[0]);
    addRows(sides[1]);
    setModal(false);
    bindings().afterEdit([this] {
        // distributed_ holds the priorities behind the present distribution, so edits that only
        // change the view do not touch the project. keepPriorities ends by setting it afresh, and
        // the next edit starts from equal values.
        if (!(cells() == distributed_)) keepPriorities();
        // A month chosen outside 2016 tells the year once for each of its days, as its day list is filled.
        tellYear();
        // The calendar of the month and year diagrams is that of 2016.
        if (year_ && year_->ThisYear != 2016 && view_.CurveType >= MonthByDays &&
            view_.CurveType <= YearByDays)
            Prompts(this).withoutIcon().inform("ÅR " + QString::number(year_->ThisYear));
    });
    // chooseMonth above may have left notes due; they are told once the form has been built.
    tellYear();
}

SolarCellDetailWindow::~SolarCellDetailWindow() { workspace_.windowChoices().solarCellView = view_; }

// Returns a reference that the number fields write through. It points into draft_, so it must be
// fetched anew after takeProject rather than kept. field_ is also 0 when no unit in use has solar
// cells, and then the first unit's values are the ones given.
SolarCellUse& SolarCellDetailWindow::cells() {
    // A project left without units has no priorities to show: these stand in for them.
    return field_ < draft_.HeatingSystem.units.size() ? draft_.HeatingSystem.units[field_].solarCellUse
                                                      : noField_;
}

// Takes an index from 0 and answers false outside the list, so callers can pass the stored unit
// unchecked.
bool SolarCellDetailWindow::electric(int unit) const {
    return unit >= 0 && unit < draft_.HeatingSystem.UnitNr() &&
           draft_.HeatingSystem.units[static_cast<std::size_t>(unit)].isElectric();
}

// month counts from 0. The day is kept where the new month has it, otherwise moved to the last
// one: 31 becomes 30 in April. Day 0, the month's mean, passes through unchanged, and a negative
// day becomes 1.
void SolarCellDetailWindow::chooseMonth(int month) {
    view_.Month = static_cast<std::int16_t>(month);
    const int days = SolarCalendar::NrOfDays(month + 1, year_ ? year_->ThisYear : 2016);
    if (view_.Day > days) view_.Day = static_cast<std::int16_t>(days);
    if (view_.Day < 0) view_.Day = 1;
    // Set, not added to: choosing another month before the notes are told replaces the count. The
    // messages wait for tellYear, so none opens while the choice is still being stored.
    if (year_ && year_->ThisYear != 2016) yearNotesDue_ = days;
}

// Reads year_ without a test, which rests on chooseMonth setting a count only when there is a
// year. The count ends at 0, so calling again tells nothing.
void SolarCellDetailWindow::tellYear() {
    for (; yearNotesDue_ > 0; --yearNotesDue_)
        Prompts(this).withoutIcon().inform("ÅR " + QString::number(year_->ThisYear));
}

// Replaces the draft, so priorities not yet kept are lost; keepPriorities therefore calls this
// last. opening_ remains as the untouched state that an edit is based on, and the field is the
// first unit in use that has solar cells.
void SolarCellDetailWindow::takeProject() {
    opening_ = openingOf(workspace_);
    draft_ = opening_.project;
    const auto& units = draft_.HeatingSystem.units;
    field_ = 0;
    for (std::size_t index = 0; index < units.size(); ++index)
        if (units[index].Use && units[index].isSolarCells()) {
            field_ = index;
            break;
        }
    redistribute();
}

void SolarCellDetailWindow::keepPriorities() {
    // Into the project as the window took it, so that only the priorities are taken. Where the units were
    // changed meanwhile, the field may be another one there: the priorities are refused, which is told, and
    // the window shows the project as it stands.
    Project edited = opening_.project;
    // cells() has to be read before takeProject below overwrites the draft. A project without
    // units has nowhere to put priorities, and the step is skipped.
    if (field_ < edited.HeatingSystem.units.size()) {
        edited.HeatingSystem.units[field_].solarCellUse = cells();
        takeEdits(workspace_, opening_, edited, Strings(29330), this,
                  Taking::Commit);  // Solar cells hour by hour
    }
    // Runs whether the edit was taken or refused, so the window ends up showing what the project
    // really holds.
    takeProject();
}

// refresh() follows takeProject so that the fields are filled from the new draft, and the event
// still goes on to Dialog for its usual handling.
bool SolarCellDetailWindow::event(QEvent* event) {
    // The year may have been calculated again since the window was last in use, and the units changed.
    if (event->type() == QEvent::WindowActivate) {
        takeProject();
        bindings().refresh();
    }
    return Dialog::event(event);
}

// Distributes the solar output over the year with the draft's priorities. With no run the earlier
// year_ is kept, and distributed_ is set either way so that the next edit is compared with the
// right values.
void SolarCellDetailWindow::redistribute() {
    if (const Run* run = workspace_.run()) year_ = solarCellYear(draft_, workspace_.climate(), *run);
    distributed_ = cells();
}

void SolarCellDetailWindow::addRows(Form& side) {
    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    using Field = std::int16_t SolarCellUse::*;
    // Indexed by row, so the order must match the first nine captions in rowCaption and channels
    // 0..8.
    static constexpr std::array<Field, 9> fields{
        &SolarCellUse::Solceller_UseForLight_B, &SolarCellUse::Solceller_UseForLight_U,
        &SolarCellUse::Solceller_UseForAux_B,   &SolarCellUse::Solceller_UseForAux_U,
        &SolarCellUse::Solceller_UseForExtra_B, &SolarCellUse::Solceller_UseForExtra_U,
        &SolarCellUse::Solceller_UseForCool_A,  &SolarCellUse::Solceller_UseForCool_W,
        &SolarCellUse::Solceller_UseForFan};
    // One value per unit in each; the order matches rows 9..11 and the array consumers below.
    static constexpr std::array<SolarCellUse::PerPosition SolarCellUse::*, 3> heat{
        &SolarCellUse::Solceller_UseForRad, &SolarCellUse::Solceller_UseForVent,
        &SolarCellUse::Solceller_UseForHotWater};
    // The view stores the unit from 0, while the consumers and these tables count from 1. It is a
    // function because the three heat rows follow whichever unit is chosen at the time.
    const auto unit = [this] { return view_.LastViewUnit + 1; };
    // Top down as the bars stack: the production, the unit whose heat the next three rows are, then the
    // consumers from the last to the first.
    const auto gridRow = [](int row) { return row == 12 ? 1 : 15 - row; };
    for (int row = 0; row <= 12; ++row) {
        // Each row's key in its channel's fill, and with the stripes of its bars where they have another
        // shade.
        const auto [fill, stripe] =
            row == 12 ? std::pair(productionColour, productionColour) : channelColours(row);
        auto* swatch = new Swatch({18, 18}, {.colour = fill,
                                             .hatch = stripe == fill ? Hatch::None : Hatch::Vertical,
                                             .hatchColour = stripe,
                                             .spacing = 6,
                                             .hatchWidth = 3});
        swatch->setObjectName(QString("CP%1").arg(row));
        grid->addWidget(swatch, gridRow(row), 0);
        if (row == 12) {
            grid->addWidget(bindings().check(productionCaption, view_.production), gridRow(row), 1);
            grid->addWidget(new QLabel("Export"), gridRow(row), 2);
            break;
        }
        const int consumers[] = {RadiatorsOf, VentilationOf, HotWaterOf};
        // The binding asks for the flag through a function, not a fixed reference, so a heat row's
        // box shows and changes the flag of the unit now chosen.
        QCheckBox* check =
            row <= 8 ? bindings().check(rowCaption(row), [this, row]() -> bool& { return view_.Show(row); })
                     : bindings().check(rowCaption(row), [this, row, unit, consumers]() -> bool& {
                           return view_.Show(consumers[row - 9] + unit());
                       });
        const Bound<double> priority =
            row <= 8 ? Bound<double>([this, row]() -> std::int16_t& { return cells().*fields[row]; })
                     : Bound<double>(
                           [this, row, unit]() -> std::int16_t& { return (cells().*heat[row - 9])(unit()); });
        NumberField* field = bindings().number(priority, {.decimals = 0, .min = -100, .max = 1000});
        field->setMaximumWidth(60);
        field->setObjectName(QString("prioritet%1").arg(row));
        grid->addWidget(check, gridRow(row), 1);
        grid->addWidget(field, gridRow(row), 2);
        // Heat rows make sense only for a unit that draws electricity. For others all three
        // widgets are hidden and the note in the unit panel appears instead.
        if (row >= 9)
            for (QWidget* widget : std::initializer_list<QWidget*>{swatch, check, field})
                bindings().showIf(widget, [this] { return electric(view_.LastViewUnit); });
    }
    // Built from the draft on each call, so that the list can follow a project whose units have
    // changed. The key counts from 0 as in LastViewUnit, the text from 1.
    const auto unitOptions = [this] {
        Options options;
        const auto& units = draft_.HeatingSystem.units;
        for (std::size_t k = 0; k < units.size(); ++k)
            options << Option(static_cast<int>(k),
                              QString("Enhet %1 %2").arg(k + 1).arg(units[k].Name) +
                                  (units[k].isElectric() ? "" : " *(ingen elkonsument!)"));
        return options;
    };
    auto* unitPanel = new QWidget;
    Form panel(bindings(), unitPanel);
    panel.choice("Enhet", view_.LastViewUnit, unitOptions);
    panel.note("Enheten är inte i behov av el !").visibleIf([this] { return !electric(view_.LastViewUnit); });
    grid->addWidget(unitPanel, 2, 0, 1, 3);
    side.add(rows);
}

void SolarCellDetailWindow::addChoices(Form& below) {
    Options diagrams;
    const QStringList diagramNames{"Visa timvärden för en dag", "Visa dygnsvärden för en månad",
                                   "Visa timvärden för en månad", "Visa månadsvärden för ett år",
                                   "Visa dygnsvärden för ett år"};
    for (int type = DayByHours; type <= YearByDays; ++type) diagrams << Option(type, diagramNames[type]);
    Options kinds;
    for (int kind = 0; kind < 6; ++kind) kinds << Option(kind, "Behov med solcellsel ovan");
    Options monthNames;
    // The key is the view's month, counted from 0, while months and MonthName count from 1.
    for (int month : months) monthNames << Option(month - 1, MonthName(month));
    // Depends on the chosen month and the year, hence a function. Key 0 is the month's mean, which
    // hourOf recognises; the others are the days themselves.
    const auto dayOptions = [this] {
        Options days{{0, "Medel för månad"}};
        const int year = year_ ? year_->ThisYear : 2016;
        for (int d = 1; d <= SolarCalendar::NrOfDays(view_.Month + 1, year); ++d)
            days << Option(d, QString("%1 %2").arg(d).arg(
                                  weekdayName(SolarCalendar::Weekday(year, view_.Month + 1, d))));
        return days;
    };
    // Keys as solarAxisTop expects them: 0 leaves the choice to the peak, and i + 1 stands for
    // axisTops[i].
    Options scales{{0, "AUTO"}};
    for (std::size_t i = 0; i < axisTops.size(); ++i)
        scales << Option(static_cast<int>(i + 1), QString("%1 W/m²").arg(axisTops[i]));
    // Stores through chooseMonth rather than straight into the view, so that the day is brought
    // within the new month and the notes about the year fall due.
    const Bound<int> month{[this] { return view_.Month; }, [this](int chosen) { chooseMonth(chosen); }};
    QList<Form> columns = below.columns({1, 1, 1}, 0);
    columns[0].choice("Diagramtyp", view_.CurveType, diagrams);
    columns[0].choice({}, view_.Type, kinds);
    columns[1]
        .choice([this] { return QString("År:%1    Månad:").arg(year_ ? year_->ThisYear : 2016); }, month,
                monthNames)
        .named("month")
        .visibleIf([this] { return view_.CurveType <= MonthByHours; });
    columns[1].choice("Dag:", view_.Day, dayOptions).visibleIf([this] {
        return view_.CurveType == DayByHours;
    });
    columns[2].choice("Maxvärde på effektaxel", view_.MaxScale, scales);
    columns[2].check("Visa fördelad sol", view_.distributed);
}

// Opens the window only when there is something to draw: a finished run, a unit in use with solar
// cells, and hourly solar results in that run. A missing run gives the same message as missing
// solar cells, and the run is tested before its results are read.
void showSolarCellDetail(QWidget* parent, Workspace& workspace) {
    const Run* run = workspace.run();
    const auto& units = workspace.project().HeatingSystem.units;
    if (!run || std::ranges::none_of(units, [](const auto& unit) { return unit.Use && unit.isSolarCells(); }))
        return Prompts(parent).withoutIcon().inform(Strings(29308));      // There are no solar cells to show
    if (!run->solarCells) return Prompts(parent).inform(Strings(29376));  // only with an hourly climate
    openBesideStoringItself<SolarCellDetailWindow>(
        parent, [&] { return new SolarCellDetailWindow(workspace, parent); });
}
