/*
 * Turns a year of hourly solar cell output into a bar chart and lets the user change the
 * consumers' priorities. solarPeriods() reduces the hours to one SolarPeriod per bar, and
 * solarDetailChart() draws demand and production from these as two stacks. The window works on
 * copies of the project and the view; a changed priority goes through keepPriorities() into the
 * workspace, after which redistribute() works out the year again. solarChannels() sets the order
 * of the consumers, so position i in a period means the same channel in the chart.
 */
#include "ui/supply/solar_cell_detail_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include "climate/climate.h"
#include "climate/hourly_year.h"
#include "core/calendar.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "engine/supply/solar_cell_summary.h"
#include "engine/supply/solar_cells.h"
#include "platform/text_files.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/number_field.h"
#include "ui/kit/open_once.h"
#include "ui/kit/workspace.h"

namespace {

using namespace SolarConsumer;

// MaxScale holds a position in this table plus one, with 0 for automatic, and goes into the
// settings with the rest of the view. A top inserted in the middle would shift the meaning of a
// choice already kept there. The tops must rise, because solarAxisTop() takes the first that is
// high enough.
constexpr std::array<double, 11> axisTops{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000};
const QColor productionColour(255, 255, 128);
const QColor surplusColour(255, 0, 255);
const QColor temperatureColour(0, 128, 0);

// The numbers are the values of CurveType and also the positions in the window's list of diagram
// names. The order matters too: the three diagrams of a single month or a day in it come first, so
// that CurveType <= MonthByHours tells whether the month choice is shown.
enum Diagram { DayByHours = 0, MonthByDays, MonthByHours, YearByMonths, YearByDays };

/// The fill and the stripes of a channel; each supply unit's heat repeats those of the first.
std::pair<QColor, QColor> channelColours(int channel) {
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
    // Channels from 12 on reuse the last three entries in turn: 12, 13 and 14 give 9, 10 and 11,
    // and 15 gives 9 again. Where the two colours are equal, the chart draws a plain fill.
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
    return captions.value(row);
}

const QString productionCaption = "Solceller, solfångare";

// The first nine channels are looked up by channel number, heat by consumer number. The latter
// differs between supply units, so each unit has its own three ticks. addRows() binds its tick
// boxes by the same two keys and has to stay in step with this.
bool shown(const SolarCellView& view, const SolarChannel& channel) {
    return channel.channel <= 8 ? view.Show(channel.channel) : view.Show(channel.consumer);
}

/// The hour of one day, or the mean of that hour over the days of the month for day 0.
SolarPeriod hourOf(const SolarCellYear& year, const std::vector<SolarChannel>& channels,
                   const SolarCellView& view, int month, int day, int hour) {
    const int days = SolarCalendar::NrOfDays(month, year.ThisYear);
    // With no units in the year the pointer is null; covered and surplus are then 0, while the
    // demand is still given.
    const SolarRow* field = year.units.empty() ? nullptr : &year.units.front().delivered;
    const auto value = [&](const SolarHourTable& table, int consumer) {
        if (day > 0) return static_cast<double>(table(month, day, hour, consumer));
        double sum = 0;
        for (int d = 1; d <= days; ++d) sum += table(month, d, hour, consumer);
        return sum / days;
    };
    SolarPeriod period;
    // Both lists get one entry per channel, hidden or not, which keeps the positions aligned for
    // meanOf() and the chart. Hiding a channel zeroes only its demand: what the cells deliver to
    // it still counts in the production.
    for (const SolarChannel& channel : channels) {
        period.demand << (shown(view, channel) ? value(year.demand.hours, channel.consumer) : 0.0);
        period.covered << (field ? value(field->hours, channel.consumer) : 0.0);
    }
    if (field) period.surplus = value(field->hours, Export);
    return period;
}

// Averages each channel and the surplus separately, so the sums of the result are the means of the
// sums. The list must hold at least one period, and all of them must come from the same channels,
// since the first one sets the number of entries that are added.
SolarPeriod meanOf(const QList<SolarPeriod>& periods) {
    SolarPeriod mean = periods.front();
    for (qsizetype i = 1; i < periods.size(); ++i) {
        for (qsizetype c = 0; c < mean.demand.size(); ++c) {
            mean.demand[c] += periods[i].demand[c];
            mean.covered[c] += periods[i].covered[c];
        }
        mean.surplus += periods[i].surplus;
    }
    const auto n = static_cast<double>(periods.size());
    for (qsizetype c = 0; c < mean.demand.size(); ++c) {
        mean.demand[c] /= n;
        mean.covered[c] /= n;
    }
    mean.surplus /= n;
    return mean;
}

QList<SolarPeriod> hoursOf(const SolarCellYear& year, const std::vector<SolarChannel>& channels,
                           const SolarCellView& view, int month, int day) {
    QList<SolarPeriod> hours;
    for (int h : hoursOfDay) hours << hourOf(year, channels, view, month, day, h);
    return hours;
}

/// The outdoor temperature curve, °C, in the chart's x, where bar i spans i − 0.5 .. i + 0.5. The hours of a
/// day stand at the middles of their bars; elsewhere the curve begins with the first hour at the left edge
/// and runs through the day means of a month or of the months, or through the hours of a month or a year,
/// each at the end of its day or at the start of its hour.
QList<QPointF> temperaturesOf(const PerHourOfYear<std::int16_t>& hours, int year, const SolarCellView& view) {
    // The stored values are tenths of a degree: 215 becomes 21.5 °C.
    const auto at = [&](int month, int day, int h) { return hours(month, day, h) / 10.0; };
    const auto dayMean = [&](int month, int day) {
        double sum = 0;
        for (int h : hoursOfDay) sum += at(month, day, h);
        return sum / 24;
    };
    const int month = view.Month + 1;
    const int days = SolarCalendar::NrOfDays(month, year);
    QList<QPointF> points;
    switch (view.CurveType) {
        case DayByHours:
            for (int h : hoursOfDay) {
                double sum = 0;
                for (int d = 1; d <= days; ++d) sum += at(month, d, h);
                points << QPointF(h, view.Day > 0 ? at(month, view.Day, h) : sum / days);
            }
            break;
        case MonthByDays:
            points << QPointF(-0.5, at(month, 1, 0));
            // Day d has bar d − 1, which ends at d − 0.5. In January the mean of day 31 thus lands
            // at 30.5, the right edge of the last bar.
            for (int d = 1; d <= days; ++d) points << QPointF(d - 0.5, dayMean(month, d));
            break;
        case MonthByHours:
            points << QPointF(-1.5, at(month, 1, 0));
            for (int d = 1; d <= days; ++d)
                for (int h : hoursOfDay) points << QPointF((d - 1) * 24 + h - 0.5, at(month, d, h));
            break;
        case YearByMonths:
            points << QPointF(-0.5, at(1, 1, 0));
            // The days of a month are spread evenly over its bar, whatever their number. For
            // April, m = 4 and n = 30: day 15 stands at 4 − 1.5 + 0.5 = 3.0, the middle of bar 3,
            // and day 30 at 3.5, where May begins.
            for (int m : months) {
                const int n = SolarCalendar::NrOfDays(m, year);
                for (int d = 1; d <= n; ++d)
                    points << QPointF(m - 1.5 + static_cast<double>(d) / n, dayMean(m, d));
            }
            break;
        default: {
            points << QPointF(-0.5 - 1.0 / 24, at(1, 1, 0));
            // Counts the days through the whole year from 0 and is the number of the day's bar.
            // Noon on 1 January gives 0 − 0.5 + 12 / 24 = 0, the middle of the first bar.
            int position = 0;
            for (int m : months)
                for (int d = 1; d <= SolarCalendar::NrOfDays(m, year); ++d, ++position)
                    for (int h : hoursOfDay) points << QPointF(position - 0.5 + h / 24.0, at(m, d, h));
        }
    }
    return points;
}

const QColor bandColour(224, 224, 224);

/// The day-time hours of a day, and the weekends of a month or a year, in the chart's x.
QList<QPointF> bandsOf(const SolarCellView& view, int year) {
    QList<QPointF> bands;
    const int month = view.Month + 1;
    // Weekdays run from 1 for Sunday to 7 for Saturday, as in weekdayName().
    const auto weekend = [&](int m, int d) {
        const int weekday = SolarCalendar::Weekday(year, m, d);
        return weekday == 1 || weekday == 7;
    };
    switch (view.CurveType) {
        // Covers the whole of bars 8 to 17, as the limits lie on the edges between bars.
        case DayByHours: bands << QPointF(7.5, 17.5); break;
        case MonthByDays:
            for (int d = 1; d <= SolarCalendar::NrOfDays(month, year); ++d)
                if (weekend(month, d)) bands << QPointF(d - 1.5, d - 0.5);
            break;
        case MonthByHours:
            // A day takes 24 bars here: day 2 gives 23.5 .. 47.5, which covers bars 24 to 47.
            for (int d = 1; d <= SolarCalendar::NrOfDays(month, year); ++d)
                if (weekend(month, d)) bands << QPointF((d - 1) * 24 - 0.5, d * 24 - 0.5);
            break;
        case YearByDays: {
            // Has to advance on working days as well, so it is stepped in the loop header and not
            // where a band is added.
            int position = 0;
            for (int m : months)
                for (int d = 1; d <= SolarCalendar::NrOfDays(m, year); ++d, ++position)
                    if (weekend(m, d)) bands << QPointF(position - 0.5, position + 0.5);
            break;
        }
        default: break;
    }
    return bands;
}

/// Sunday first.
QString weekdayName(int weekday) {
    static const QStringList names{"Söndag", "Måndag", "Tisdag", "Onsdag", "Torsdag", "Fredag", "Lördag"};
    // The range check keeps the index within 0..6; any other number gets a fixed word.
    return weekday >= 1 && weekday <= 7 ? names[weekday - 1] : QString("Ingendag");
}

// Gives one label per bar, so the list must be as long as the one solarPeriods() returns for the
// same view. The dense diagrams leave most labels empty: in a month by hours, bar 24 is labelled 2
// and bars 25 to 47 have no text. Only the two month diagrams use count; the others loop over the
// calendar.
QStringList categoriesOf(const SolarCellView& view, int year, qsizetype count) {
    QStringList categories;
    const int month = view.Month + 1;
    switch (view.CurveType) {
        case DayByHours:
            for (int h : hoursOfDay) categories << QString::number(h);
            return categories;
        case MonthByDays:
            for (int d = 1; d <= count; ++d) categories << QString::number(d);
            return categories;
        case MonthByHours:
            for (int i = 0; i < count; ++i)
                categories << (i % 24 == 0 ? QString::number(i / 24 + 1) : QString());
            return categories;
        case YearByMonths:
            for (int m : months) categories << shortMonthName(m);
            return categories;
        default:
            for (int m : months)
                for (int d = 1; d <= SolarCalendar::NrOfDays(m, year); ++d)
                    categories << (d == 1 ? shortMonthName(m) : QString());
            (void)month;
            return categories;
    }
}

}  // namespace

double SolarPeriod::demandSum() const {
    double sum = 0;
    for (double value : demand) sum += value;
    return sum;
}

// All that the cells give: what the consumers take, hidden ones included, and the surplus.
double SolarPeriod::production() const {
    double sum = surplus;
    for (double value : covered) sum += value;
    return sum;
}

// Lists the nine common consumers first and then three kinds of heat for each supply unit, counted
// from 1. Unit 1 gets channels 9, 10 and 11, and unit 2 gets 12, 13 and 14. A channel's number is
// therefore also its position in the list, and a consumer number is the base of its kind plus the
// unit's number.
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

// Returns one period per bar in chart order: the hours of a day, the days or hours of a month, or
// the months or days of a year. Month counts from 0 in the view and from 1 in the calendar. Hours
// keep their own values, while longer bars hold mean power and not energy, so all diagrams share
// one unit.
QList<SolarPeriod> solarPeriods(const SolarCellYear& year, int unitCount, const SolarCellView& view) {
    const std::vector<SolarChannel> channels = solarChannels(unitCount);
    const int month = view.Month + 1;
    const int days = SolarCalendar::NrOfDays(month, year.ThisYear);
    QList<SolarPeriod> periods;
    switch (view.CurveType) {
        // Day 0 is passed on as it is, and hourOf() then averages each hour over the month.
        case DayByHours: return hoursOf(year, channels, view, month, view.Day);
        case MonthByDays:
            for (int d = 1; d <= days; ++d) periods << meanOf(hoursOf(year, channels, view, month, d));
            return periods;
        case MonthByHours:
            for (int d = 1; d <= days; ++d) periods << hoursOf(year, channels, view, month, d);
            return periods;
        case YearByMonths:
            for (int m : months) {
                QList<SolarPeriod> dayMeans;
                for (int d = 1; d <= SolarCalendar::NrOfDays(m, year.ThisYear); ++d)
                    dayMeans << meanOf(hoursOf(year, channels, view, m, d));
                // The mean of the day means equals the mean of all hours in the month, because
                // every day contributes the same number of hours.
                periods << meanOf(dayMeans);
            }
            return periods;
        default:
            for (int m : months)
                for (int d = 1; d <= SolarCalendar::NrOfDays(m, year.ThisYear); ++d)
                    periods << meanOf(hoursOf(year, channels, view, m, d));
            return periods;
    }
}

// A MaxScale of 1 to 11 picks that entry of axisTops, even if the bars rise above it. Any other
// value means automatic: the first top that the peak does not exceed. A peak of 7 fails at 5, as 7
// * 200 = 1400, and fits at 10, as 7 * 100 = 700. The comparison in float lets a peak that is over
// by a mere rounding error still fit. Above 1000 the answer is 2000, however high the peak.
double solarAxisTop(const SolarCellView& view, double peak) {
    if (view.MaxScale >= 1 && view.MaxScale <= static_cast<int>(axisTops.size()))
        return axisTops[static_cast<std::size_t>(view.MaxScale - 1)];
    for (std::size_t i = 0; i + 1 < axisTops.size(); ++i)
        if (static_cast<float>(peak * (1000 / axisTops[i])) <= 1000) return axisTops[i];
    return axisTops.back();
}

// Draws the demand as one stack and the production as another. Without temperatures, a null
// pointer, the curve and its axis are left out.
Chart solarDetailChart(const SolarCellYear& year, const Project& project, const SolarCellView& view,
                       const PerHourOfYear<std::int16_t>* temperatures) {
    const int units = project.HeatingSystem.UnitNr();
    const std::vector<SolarChannel> channels = solarChannels(units);
    const QList<SolarPeriod> periods = solarPeriods(year, units, view);
    const bool striped =
        view.CurveType == DayByHours || view.CurveType == MonthByDays || view.CurveType == YearByMonths;
    const Stroke edge = striped ? Stroke{colours::text, 0.7} : noStroke;  // many narrow bars have none
    Chart chart{.legend = false, .bandColour = bandColour};
    chart.categories = categoriesOf(view, year.ThisYear, periods.size());
    // Time of day [h] under the hours of a day, Month under the year's, Day under the days of a month.
    chart.x.title = Strings(view.CurveType == DayByHours                                     ? 14004
                            : view.CurveType == YearByMonths || view.CurveType == YearByDays ? 10025
                                                                                             : 481);
    chart.xBands = bandsOf(view, year.ThisYear);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const auto [fill, stripes] = channelColours(channels[i].channel);
        const int row = channels[i].channel <= 8 ? channels[i].channel : 9 + (channels[i].channel - 12) % 3;
        BarSeries series{
            .name = rowCaption(row),
            .fill = {fill, striped && stripes != fill ? Hatch::Vertical : Hatch::None, stripes, 5, 2},
            .edge = edge};
        // Relies on the periods being made from the same channel list, with the same number of
        // units, as the one looped over here.
        for (const SolarPeriod& period : periods) series.values << period.demand[static_cast<qsizetype>(i)];
        chart.bars << series;
    }
    // The axis must fit the higher of the two stacks. Production counts only while it is drawn, so
    // turning it off can lower an automatic scale.
    double peak = 0;
    bool made = false;
    for (const SolarPeriod& period : periods) {
        peak = std::max(peak, period.demandSum());
        if (view.production) peak = std::max(peak, period.production());
        made = made || period.production() > 0;
    }
    if (view.production && made) {
        // Both branches reach the same height, covered plus surplus. The distributed form splits
        // it by consumer, in the order of the demand stack and hatched with the fill colour of the
        // demand, so that the two stacks can be compared part by part.
        if (view.distributed) {
            for (std::size_t i = 0; i < channels.size(); ++i) {
                const QColor hatch = channelColours(channels[i].channel).first;
                BarSeries covered{.name = productionCaption,
                                  .fill = {productionColour, Hatch::Rising, hatch, 5, 1.5},
                                  .stack = 1,
                                  .edge = edge};
                for (const SolarPeriod& period : periods)
                    covered.values << period.covered[static_cast<qsizetype>(i)];
                chart.bars << covered;
            }
            BarSeries surplus{
                .name = Strings(29373), .fill = {surplusColour}, .stack = 1, .edge = edge};  // Surplus
            for (const SolarPeriod& period : periods) surplus.values << period.surplus;
            chart.bars << surplus;
        } else {
            BarSeries production{
                .name = productionCaption, .fill = {productionColour}, .stack = 1, .edge = edge};
            for (const SolarPeriod& period : periods) production.values << period.production();
            chart.bars << production;
        }
    }
    // With ten divisions a top of 5 gives steps of 0.5, which need decimals; from 10 upwards the
    // steps are whole numbers.
    const double top = solarAxisTop(view, peak);
    chart.y = {view.CurveType == DayByHours ? "Medeleffekt W/m²" : "Effekt W/m²",
               AxisScale{.max = top, .divisions = 10, .places = top <= 5 ? 2 : 0}};
    if (temperatures) {
        LineSeries curve{.stroke = {temperatureColour, 1.5}, .onSecondAxis = true};
        curve.points = temperaturesOf(*temperatures, year.ThisYear, view);
        chart.lines << curve;
        // Ten divisions, as on the power axis, so the marks of both axes fall at the same heights:
        // 10 °C each, with 0 °C halfway up.
        chart.secondY = {"Temp °C", AxisScale{.min = -50, .max = 50, .divisions = 10, .places = 0}};
    }
    return chart;
}

SolarCellDetailWindow::SolarCellDetailWindow(Workspace& workspace, QWidget* parent)
    : Dialog(Strings(29330), parent, Buttons::None),  // no OK or Cancel: the close box closes it
      workspace_(workspace),
      draft_(workspace.project()),
      view_(workspace.settings().solarCellView) {  // Solar cells hour by hour
    // The window handles one unit, the first in use that is solar cells. showSolarCellDetail()
    // makes sure that there is one before it opens the window.
    const auto& units = draft_.HeatingSystem.units;
    for (std::size_t index = 0; index < units.size(); ++index)
        if (units[index].Use && units[index].isSolarCells()) {
            field_ = index;
            break;
        }
    redistribute();  // the run keeps only the sums of the hours
    // The view comes from the settings and may have been left by a project with more supply units,
    // so a position past the end goes back to the first unit.
    if (view_.LastViewUnit >= draft_.HeatingSystem.UnitNr()) view_.LastViewUnit = 0;

    QList<Form> sides = form().columns({1, 0});
    // Reads the members each time it is called, so the chart follows the year, the draft and the
    // view as they are then. Until there is a year it is empty.
    const auto chart = [this] {
        const ClimateClass& climate = workspace_.climate();
        return year_ ? solarDetailChart(*year_, draft_, view_,
                                        climate.SVEBYFIL ? &climate.SVEBYFIL->Temp : nullptr)
                     : Chart{};
    };
    sides[0].add(boundChart(bindings(), chart, {820, 430}), 1);
    addChoices(sides[0]);
    addRows(sides[1]);
    setModal(false);
    closesWithProject(this);
    // A change to the view alone leaves the priorities equal to distributed_ and commits nothing.
    // Only a changed priority goes on to the project.
    bindings().afterEdit([this] {
        if (!(cells() == distributed_)) keepPriorities();
    });
    addButton(Strings(29377), [this] {  // Save the summary as text
        FileChoice(this, workspace_.settings().folders, fileType(Strings(29379), "txt"), Strings(29378))
            .save([this](const QString& path) { writeLines(path, solarCellSummary(*year_, draft_)); });
    });
}

// view_ is the window's own copy, so the choices reach the settings only here, when the window is
// destroyed.
SolarCellDetailWindow::~SolarCellDetailWindow() { workspace_.settings().solarCellView = view_; }

SolarCellUse& SolarCellDetailWindow::cells() { return draft_.HeatingSystem.units[field_].solarCellUse; }

// Answers false for a position outside the list, so a caller can pass the chosen unit without
// checking it first.
bool SolarCellDetailWindow::electric(int unit) const {
    return unit >= 0 && unit < draft_.HeatingSystem.UnitNr() &&
           draft_.HeatingSystem.units[static_cast<std::size_t>(unit)].isElectric();
}

void SolarCellDetailWindow::keepPriorities() {
    // Into the project as it stands now, which other windows may have changed meanwhile.
    Project edited = workspace_.project();
    if (field_ < edited.HeatingSystem.units.size()) {
        // Copies only the solar cell use of this one unit; the rest of the project keeps what the
        // workspace holds.
        edited.HeatingSystem.units[field_].solarCellUse = cells();
        workspace_.commit(edited, Strings(29330));  // Solar cells hour by hour
    }
    // Takes the project back from the workspace, so that the draft matches what is kept there.
    // redistribute() then sets distributed_ to the new priorities; without that, the next change
    // of the view would commit them once more.
    draft_ = workspace_.project();
    redistribute();
}

bool SolarCellDetailWindow::event(QEvent* event) {
    // The year may have been calculated again since the window was last in use.
    if (event->type() == QEvent::WindowActivate && field_ < workspace_.project().HeatingSystem.units.size()) {
        // The order matters: the year is worked out from the new draft, and the refresh then shows
        // both. The base class still gets the event afterwards.
        draft_ = workspace_.project();
        redistribute();
        bindings().refresh();
    }
    return Dialog::event(event);
}

// Works out the hours from the draft and the latest run, and notes which priorities they rest on.
// Without a run year_ keeps its former value. Call it whenever draft_ has been replaced, or the
// chart and the rows would show different projects.
void SolarCellDetailWindow::redistribute() {
    if (const Run* run = workspace_.run()) year_ = solarCellYear(draft_, workspace_.climate(), *run);
    distributed_ = cells();
}

void SolarCellDetailWindow::addRows(Form& side) {
    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(Strings(29374)), 0, 2);  // Priority
    using Field = std::int16_t SolarCellUse::*;
    // Indexed by row, so the order must be that of rowCaption(): row 8, for instance, is the fan
    // in both.
    static constexpr std::array<Field, 9> fields{
        &SolarCellUse::Solceller_UseForLight_B, &SolarCellUse::Solceller_UseForLight_U,
        &SolarCellUse::Solceller_UseForAux_B,   &SolarCellUse::Solceller_UseForAux_U,
        &SolarCellUse::Solceller_UseForExtra_B, &SolarCellUse::Solceller_UseForExtra_U,
        &SolarCellUse::Solceller_UseForCool_A,  &SolarCellUse::Solceller_UseForCool_W,
        &SolarCellUse::Solceller_UseForFan};
    static constexpr std::array<SolarCellUse::PerPosition SolarCellUse::*, 3> heat{
        &SolarCellUse::Solceller_UseForRad, &SolarCellUse::Solceller_UseForVent,
        &SolarCellUse::Solceller_UseForHotWater};
    // LastViewUnit counts from 0, consumer numbers and heat priorities from 1. The function is
    // called when a value is read or written, so choosing another unit points the three heat rows
    // at that unit without building them again.
    const auto unit = [this] { return view_.LastViewUnit + 1; };
    // Rows 0 to 8 are the common consumers, 9 to 11 the heat of the chosen unit, and 12 the
    // production, which has a tick box but no priority. Grid row 0 holds the heading, hence row +
    // 1 below.
    for (int row = 0; row <= 12; ++row) {
        auto* swatch = new QLabel;
        swatch->setFixedSize(18, 18);
        const QColor colour = row == 12 ? productionColour : channelColours(row <= 8 ? row : row).first;
        swatch->setStyleSheet(QString("background: %1; border: 1px solid #888;").arg(colour.name()));
        grid->addWidget(swatch, row + 1, 0);
        if (row == 12) {
            grid->addWidget(bindings().check(productionCaption, view_.production), row + 1, 1);
            grid->addWidget(new QLabel("Export"), row + 1, 2);
            break;
        }
        // The tick box functions below capture this array by value, since they outlive the loop
        // that holds it.
        const int consumers[] = {RadiatorsOf, VentilationOf, HotWaterOf};
        QCheckBox* check =
            row <= 8 ? bindings().check(rowCaption(row), [this, row]() -> bool& { return view_.Show(row); })
                     : bindings().check(rowCaption(row), [this, row, unit, consumers]() -> bool& {
                           return view_.Show(consumers[row - 9] + unit());
                       });
        // Both branches name Bound<double>, because two different lambdas have no common type that
        // the conditional could choose. The functions look up cells() at each call and so follow a
        // replaced draft.
        const Bound<double> priority =
            row <= 8 ? Bound<double>([this, row]() -> std::int16_t& { return cells().*fields[row]; })
                     : Bound<double>(
                           [this, row, unit]() -> std::int16_t& { return (cells().*heat[row - 9])(unit()); });
        NumberField* field = bindings().number(priority, {.decimals = 0, .min = -100, .max = 1000});
        field->setMaximumWidth(60);
        field->setObjectName(QString("prioritet%1").arg(row));
        grid->addWidget(check, row + 1, 1);
        grid->addWidget(field, row + 1, 2);
        // The grid has no row object to hide, so each of the three widgets gets the condition
        // itself. It is tested against the chosen unit, and the heat rows vanish for one that uses
        // no electricity.
        if (row >= 9)
            for (QWidget* widget : std::initializer_list<QWidget*>{swatch, check, field})
                bindings().showIf(widget, [this] { return electric(view_.LastViewUnit); });
    }
    side.add(rows);
    // A function and not a fixed list, as draft_ can be replaced while the window is open, with
    // other units or names. The option's value is the position from 0; the caption counts from 1.
    const auto unitOptions = [this] {
        Options options;
        const auto& units = draft_.HeatingSystem.units;
        for (std::size_t k = 0; k < units.size(); ++k)
            options << Option(static_cast<int>(k),
                              QString("Enhet %1 %2").arg(k + 1).arg(units[k].Name) +
                                  (units[k].isElectric() ? "" : " *(ingen elkonsument!)"));
        return options;
    };
    side.choice("Enhet", view_.LastViewUnit, unitOptions);
    side.note("Enheten är inte i behov av el !").visibleIf([this] { return !electric(view_.LastViewUnit); });
}

void SolarCellDetailWindow::addChoices(Form& below) {
    Options diagrams;
    const QStringList diagramNames{"Visa timvärden för en dag", "Visa dygnsvärden för en månad",
                                   "Visa timvärden för en månad", "Visa månadsvärden för ett år",
                                   "Visa dygnsvärden för ett år"};
    // The value of the enumeration picks the name, so diagramNames must keep the order of Diagram.
    for (int type = DayByHours; type <= YearByDays; ++type) diagrams << Option(type, diagramNames[type]);
    Options kinds;
    for (int kind = 0; kind < 6; ++kind) kinds << Option(kind, "Behov med solcellsel ovan");
    Options monthNames;
    for (int month : months) monthNames << Option(month - 1, MonthName(month));
    const auto dayOptions = [this] {
        Options days{{0, "Medel för månad"}};
        // Until a year has been worked out, the calendar of 2016 is used, a leap year in which
        // February has 29 days.
        const int year = year_ ? year_->ThisYear : 2016;
        for (int d = 1; d <= SolarCalendar::NrOfDays(view_.Month + 1, year); ++d)
            days << Option(d, QString("%1 %2").arg(d).arg(
                                  weekdayName(SolarCalendar::Weekday(year, view_.Month + 1, d))));
        return days;
    };
    Options scales{{0, "AUTO"}};
    // Stores i + 1 because 0 is taken by the automatic scale: the choice of 10 W/m², at position
    // 3, is kept as 4.
    for (std::size_t i = 0; i < axisTops.size(); ++i)
        scales << Option(static_cast<int>(i + 1), QString("%1 W/m²").arg(axisTops[i]));
    // Setting the month also brings the day into range: going from 31 January to February in a
    // leap year gives day 29. Without this the chart would ask for a day that the month lacks. Day
    // 0, the mean of the month, is left alone.
    const Bound<int> month{[this] { return view_.Month; },
                           [this](int chosen) {
                               view_.Month = static_cast<std::int16_t>(chosen);
                               const int days =
                                   SolarCalendar::NrOfDays(chosen + 1, year_ ? year_->ThisYear : 2016);
                               if (view_.Day > days) view_.Day = static_cast<std::int16_t>(days);
                               if (view_.Day < 0) view_.Day = 1;
                           }};
    QList<Form> columns = below.columns({1, 1, 1}, 0);
    columns[0].choice("Diagramtyp", view_.CurveType, diagrams);
    columns[0].choice({}, view_.Type, kinds);
    // The caption is a function because the year in it can change. Both diagrams of a whole year
    // hide the choice, but the month itself is kept for the next time.
    columns[1]
        .choice([this] { return QString("År:%1    Månad:").arg(year_ ? year_->ThisYear : 2016); }, month,
                monthNames)
        .visibleIf([this] { return view_.CurveType <= MonthByHours; });
    // A month by days or by hours shows all its days, so only the diagram of a single day offers
    // this choice.
    columns[1].choice("Dag:", view_.Day, dayOptions).visibleIf([this] {
        return view_.CurveType == DayByHours;
    });
    columns[2].choice("Maxvärde på effektaxel", view_.MaxScale, scales);
    columns[2].check("Visa fördelad sol", view_.distributed);
}

// Opens the window only when there is something to show, and otherwise tells the user why not. The
// tests run in order: a missing run counts as having no solar cells, and only after that is the
// run asked for its solar cell results.
void showSolarCellDetail(QWidget* parent, Workspace& workspace) {
    const Run* run = workspace.run();
    const auto& units = workspace.project().HeatingSystem.units;
    if (!run || std::ranges::none_of(units, [](const auto& unit) { return unit.Use && unit.isSolarCells(); }))
        return Prompts(parent).inform(Strings(29308));                    // There are no solar cells to show
    if (!run->solarCells) return Prompts(parent).inform(Strings(29376));  // only with an hourly climate
    showOnceBeside<SolarCellDetailWindow>(parent,
                                          [&] { return new SolarCellDetailWindow(workspace, parent); });
}
