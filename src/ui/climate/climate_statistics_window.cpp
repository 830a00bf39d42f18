/*
 * Shows how one climate's outdoor temperatures spread over the whole year, its days or its nights,
 * and sums its degree hours. The constructor builds the form and hands it lambdas, so captions,
 * units and figures are worked out from the current choices when they are asked for. The mode
 * decides how the six boxes are read: 0 turns a share of the time into a temperature, 1 turns a
 * temperature into hours. Extremes and mean come from the hourly year where the climate has one,
 * and otherwise from its stored limits and its hours per temperature class.
 */
#include "ui/climate/climate_statistics_window.h"

#include "climate/hourly_year.h"
#include "climate/sites.h"
#include "core/number_format.h"
#include "core/texts.h"

namespace {

// Maps the keys of the part choice, where any number but 1 and 2 means the whole day. The
// class-hour functions take the raw number instead, so both readings must agree on the keys.
DayPart dayPartOf(int part) {
    return part == 1 ? DayPart::Day : part == 2 ? DayPart::Night : DayPart::WholeDay;
}

}  // namespace

// The climate is copied but the settings are held by reference, so they must outlive the window,
// and the mode, boxes and limits edited here land in them. The part is bound to the window's own
// part_, so choosing another leaves settings.part as it was.
ClimateStatisticsWindow::ClimateStatisticsWindow(const ClimateClass& climate, ClimateDataSettings& settings,
                                                 QWidget* parent)
    // The texts that have no number of their own are the window's own Swedish words in every language.
    : Dialog(Strings(459), parent, Buttons::Cancel),
      climate_(climate),
      settings_(settings),
      part_(settings.part) {
    QList<Form> side = form().columns({1, 1}, 0);
    Form site = side[0].group(QString("Klimatfil från SVEBY 2016"));  // Climate file from Sveby 2016
    const int number = climate_.identity.SVEBY16;
    // Guards each svebySite lookup below. Other climates show their own coordinates, with the
    // longitude's sign turned because the climate counts east as negative, and a dash for county
    // and zone.
    const bool sveby = SvebySites::contains(number);
    site.heading(climate_.Name).named("siteName");
    // Their captions carry the unit.
    site.figure(Strings(511), numberText(sveby ? svebySite(number).Longitud : -climate_.Longitude));
    site.figure(Strings(510), numberText(sveby ? svebySite(number).Latitude : climate_.Latitude));
    site.figure(QString("Län"), sveby ? svebySite(number).Lan : QString("–"));  // County
    site.figure(QString("BBR Zon"),
                sveby ? QString::number(svebySite(number).BBR) : QString("–"));  // Rule zone

    Form table = side[0].group();
    // Room for the longest captions, which follow the boxes.
    table.widget()->setMinimumWidth(table.widget()->fontMetrics().horizontalAdvance(
                                        QString("Tid då temperatur är och under %1 °C").arg("-20.00")) +
                                    190);
    table
        .figure(
            QString("Max Temperatur"), [this] { return formatNumber(limits().highest, u"0.00"); }, "[°C]")
        .named("highest");
    // Boxes 0 to 2 look at the warm end and 3 to 5 at the cold end, so the mean goes in just
    // before box 3 and the rows run from maximum to minimum.
    for (int box = 0; box < 6; ++box) {
        if (box == 3)
            table.figure(
                Strings(509), [this] { return formatNumber(mean(), u"0.00"); },
                "[°C] " + Strings(497));  // mean
        table
            .figure([this, box] { return rowCaption(box); }, [this, box] { return rowValue(box); },
                    [this] { return settings_.mode == 0 ? QString("°C") : QString("timmar"); })  // hours
            .named(QString("row%1").arg(box));
    }
    table.figure(
        QString("Min Temperatur"), [this] { return formatNumber(limits().lowest, u"0.00"); }, "[°C]");

    Form choice = side[1];
    choice.widget()->setMinimumWidth(
        choice.widget()->fontMetrics().horizontalAdvance(QString("%1 timmar = %2 %").arg("8760", "100.00")) +
        200);
    choice
        .choice({}, part_,
                {{0, QString("Hela året")},
                 {1, QString("Årets dagtid")},
                 {2, QString("Årets nattid")}})  // Part of the year
        .named("part");
    choice.note([this] {  // The hours in all
        return QString("Antal timmar totalt är %1")
            .arg(formatNumber(partTotal(climate_.Kl_ClassHoursHeavy, part_), u"0"));
    });
    choice
        .radios({}, settings_.mode,
                {{0, QString("Ange tid av år för att se temp")}, {1, QString("Ange temp för att se tid")}})
        .named("mode");
    choice.heading(
        [this] { return QString(settings_.mode == 0 ? "Ange del av år i %" : "Ange temperatur i °C"); });
    for (int box = 0; box < 6; ++box) {
        // Shares and temperatures are stored apart, so switching mode brings back what was typed
        // in the other one. The setter's conditional yields a reference, which is what lets the
        // assignment reach the settings.
        const Bound<double> value{
            [this, box] { return settings_.mode == 0 ? settings_.shares(box) : settings_.temperatures(box); },
            [this, box](double v) {
                (settings_.mode == 0 ? settings_.shares(box) : settings_.temperatures(box)) =
                    static_cast<float>(v);
            }};
        choice
            .number([this, box] { return boxNote(box); }, value,
                    {.unit = [this] { return settings_.mode == 0 ? QString("%") : QString("°C"); },
                     .decimals = 2})
            .named(QString("box%1").arg(box));
    }

    Form degrees = form().group();
    degrees
        .radios({}, settings_.kind,
                {{0, Strings(471)}, {1, Strings(470)}, {2, QString("Värmning och kylning")}}, Qt::Horizontal)
        .named("kind");
    // Kind 0 is heating, 1 cooling and 2 both, the reverse of DegreeHourChoice, where heating is
    // 1.
    degrees
        .number(
            [this] {
                return settings_.kind == 2 ? QString("Värmning och kylning till")
                                           : Strings(settings_.kind == 0 ? 478 : 541);
            },
            settings_.setPoint, {.unit = "°C"})
        .named("setPoint");
    degrees.number(Strings(477), settings_.upperLimit, {.unit = "°C"}).named("upper");
    degrees.number(Strings(542), settings_.lowerLimit, {.unit = "°C"}).named("lower");
    // Makes one live cell: which is 0 for day, 1 for night, 2 for the sum. A divisor of 24 turns
    // degree hours into degree days, so 2400 becomes 100. The part chosen above plays no role
    // here, and the lower limit is passed before the upper although the fields stand the other way
    // round.
    const auto figure = [this](int which, double divisor) -> LiveText {
        return [this, which, divisor] {
            const auto d = degreeHoursBetween(climate_.Kl_ClassHoursHeavy, settings_.setPoint,
                                              settings_.lowerLimit, settings_.upperLimit, settings_.kind);
            if (!d) return QString("-");
            return formatNumber((which == 0 ? d->day : which == 1 ? d->night : d->total()) / divisor, u"0");
        };
    };
    degrees.headings({Strings(481), Strings(480), Strings(32008)});  // Day, night, sum
    degrees.figures(Strings(476), {figure(0, 1), figure(1, 1), figure(2, 1)}).named("degreeHours");
    degrees.figures(Strings(475), {figure(0, 24), figure(1, 24), figure(2, 24)}).named("degreeDays");
}

TempLimits ClimateStatisticsWindow::limits() const {
    const DayPart part = dayPartOf(part_);
    if (climate_.siteYear) return climate_.siteYear->TempExtremes(part);
    return partLimits(climate_.Kv_HeavyTempLimits, part);
}

// Without an hourly year, each class temperature is weighted by its hours in the part: 100 hours
// at 10° and 300 at 20° give 7000 / 400 = 17.5°.
float ClimateStatisticsWindow::mean() const {
    if (climate_.siteYear) return climate_.siteYear->AverageTemp(dayPartOf(part_));
    double sum = 0;
    for (int c : tempClasses) sum += classTemperature(c) * partHours(climate_.Kl_ClassHoursHeavy, part_, c);
    return static_cast<float>(divideOr(sum, double(partTotal(climate_.Kl_ClassHoursHeavy, part_))));
}

QString ClimateStatisticsWindow::rowCaption(int box) const {
    const float value = settings_.mode == 0 ? settings_.shares(box) : settings_.temperatures(box);
    if (settings_.mode == 0)
        return QString("Temp överskrids under %1%").arg(numberText(value));  // Exceeded during %1 %
    return QString(box < 3 ? "Tid då temperatur är och över %1°C" : "Tid då temperatur är och under %1°C")
        .arg(numberText(value));
}

// Mode 1 counts the hours at or beyond the box's temperature, upwards for boxes 0 to 2 and
// downwards for the rest. Mode 0 looks for the temperature exceeded during the box's share,
// handing over the part's extremes as well, and shows a dash when there is none.
QString ClimateStatisticsWindow::rowValue(int box) const {
    const HeavinessClassHours& hours = climate_.Kl_ClassHoursHeavy;
    if (settings_.mode == 1)
        return formatNumber(hoursBeyond(hours, part_, settings_.temperatures(box), box < 3), u"0");
    const auto value = exceededDuring(hours, part_, settings_.shares(box), limits().highest, limits().lowest);
    return value ? formatNumber(*value, u"0.00") : QString("–");
}

QString ClimateStatisticsWindow::boxNote(int box) const {
    const HeavinessClassHours& hours = climate_.Kl_ClassHoursHeavy;
    const float total = partTotal(hours, part_);
    if (settings_.mode == 0) {
        const QString text = shareOfTimeText(settings_.shares(box), total, box < 3);
        return text.isEmpty() ? QString("–") : text;
    }
    // Same call as in rowValue, so the note and the table row agree. With 438 of 8760 hours
    // beyond, the share is 0.05 and the note reads 5 %.
    const float beyond = hoursBeyond(hours, part_, settings_.temperatures(box), box < 3);
    return QString("%1 timmar = %2%")
        .arg(formatNumber(beyond, u"0"), formatNumber(divideOr(beyond, total) * 100, u"0.00"));
}
