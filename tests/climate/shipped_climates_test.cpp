// The shipped years against the figures that they are modelled from, and against how real years behave.

#include <gmock/gmock.h>

#include <QProcess>
#include <numeric>

#include "climate/climate_file.h"
#include "climate/radiation_tables.h"
#include "climate/sites.h"
#include "climate/statistics_files.h"
#include "climate/temperature_statistics.h"
#include "core/calendar.h"
#include "make-climate/curve_fitting.h"
#include "make-climate/series.h"
#include "make-climate/sun_path.h"
#include "make-climate/temperature_model.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/climates/climates.h"
#include "support/common/sandbox.h"

namespace {

// The figures are read once, at the first call, and kept to the end of the program, which lets
// every ShippedYear hold a reference into them.
const std::vector<SiteFigures>& allFigures() {
    static const auto figures = readSiteFigures(SITE_FIGURES);
    return figures;
}

struct ShippedYear {
    // The members are set in the order of their declaration, and that order matters: path needs
    // nothing but the site, hours reads the file at path, and sun is reckoned from figures. The
    // site must have an entry in allFigures(), since the result of the search is used at once.
    explicit ShippedYear(int site)
        : figures(*std::ranges::find(allFigures(), site, &SiteFigures::site)),
          path(site == tallinn ? shippedClimateFolder() + "/337418 Tallinn.csv"
                               : findHourlyFile({shippedClimateFolder()}, site, SvebyGeneration::NormalYear)),
          hours(parseHourlyFile(readFile(path))),
          sun(sunPath(figures.position, figures.timeZone())) {}

    // Element i is hour i of the year, the same index as in hours and sun, so that the result can
    // be cut by hoursOf().
    Series series(float ClimateHour::*field) const {
        Series values(hours.size());
        for (std::size_t i = 0; i < hours.size(); ++i) values[i] = hours[i].*field;
        return values;
    }

    /// W/m², with an even sky and no ground reflection.
    Series irradiance(Direction direction) const {
        // Hour i of the file must be hour i of the sun path, as the two are paired by index alone.
        // An upright wall sees half the sky: direct 400 at an incidence of 0.5 with diffuse 100
        // gives 200 + 50 = 250 W/m² on a wall.
        Series values(hours.size());
        for (std::size_t i = 0; i < hours.size(); ++i)
            values[i] = hours[i].direct * sun[i].incidenceOn(direction) +
                        hours[i].diffuse * (direction == Direction::Horizontal ? 1 : 0.5);
        return values;
    }

    const SiteFigures& figures;
    QString path;
    ClimateHours hours;
    std::vector<Sun> sun;
};

// Hourly W/m² add up to Wh/m², and the division by 1000 brings them to the figures' kWh/m².
// Radiation is compared as a ratio, so that a dark month is held to the same 3 percent as a bright
// one, while temperatures are held to 0.2 degrees.
void expectMonthsAsFigures(const ShippedYear& year) {
    const Series temperatures = year.series(&ClimateHour::temperature);
    const Series global = year.irradiance(Direction::Horizontal);
    for (int month : months) {
        const Period hours = hoursOf(daysOf(month));
        EXPECT_NEAR(mean(hours.of(temperatures)), year.figures.meanTemperature(month), 0.2) << month;
        EXPECT_NEAR(sum(hours.of(global)) / 1000 / year.figures.globalRadiation(month), 1, 0.03) << month;
    }
}

// A site without design temperatures passes unchecked.
void expectDesignCold(const ShippedYear& year) {
    if (!year.figures.designCold) return;
    const Series days = dailyMeans(year.series(&ClimateHour::temperature));
    // Starts above any four-day mean, so that the first window replaces it. The windows stay
    // within the year: the last holds its four final days, and none runs on from December into
    // January.
    double fourDays = 99;
    for (int day = 0; day + 4 <= daysPerYear; ++day)
        fourDays = std::min(fourDays, mean(Period{day, day + 4}.of(days)));
    EXPECT_NEAR(std::ranges::min(days), year.figures.designCold->oneDay, 0.5);
    EXPECT_NEAR(fourDays, year.figures.designCold->fourDays, 0.5);
}

void expectWholeYearOfClassHours(const ShippedYear& year) {
    const HeavinessStatistics statistics = heavinessStatistics(year.hours);
    for (DayPart part : dayParts)
        for (int series : heavinessSeries) {
            int total = 0;
            for (int c : tempClasses) total += statistics.Frequency(part, series, c);
            // 365 days of 10 day hours make 3650, and of 14 night hours 5110. A lower total means
            // that some hour fell outside the classes.
            EXPECT_EQ(total, part == DayPart::Day ? 3650 : 5110);
            // The run divides by the limits of the series that it stretches.
            if (series < 5) {
                // A lowest limit under -1 keeps that divisor well away from zero.
                EXPECT_LT(statistics.limits(part, fineSeriesOf(series)).lowest, -1);
            }
        }
    // The .sta file beside the year must agree exactly with a new count of its hours, so a changed
    // year needs its companion written anew.
    const MonthClassHours monthly = parseMonthStatistics(readFile(findCompanion(year.path, ".sta")));
    EXPECT_EQ(monthly, monthClassHours(year.hours, DayPart::WholeDay));
}

TEST(ShippedClimates, EverySiteHasAYearOfItsOwnFigures) {
    QSet<QString> files;
    for (const SiteFigures& figures : allFigures()) {
        SCOPED_TRACE(figures.name.toStdString());
        const ShippedYear year(figures.site);
        // A set, so that two sites which find the same file count once in the total below.
        files << year.path;
        expectMonthsAsFigures(year);
        expectDesignCold(year);
        expectWholeYearOfClassHours(year);
        // Tallinn's year has been through the checks above by now; only the comparison with the
        // Sveby table is skipped for it.
        if (figures.site == tallinn) continue;
        EXPECT_EQ(svebySite(figures.site).name, figures.name);
        EXPECT_FLOAT_EQ(svebySite(figures.site).Latitude, figures.position.latitude);
        EXPECT_FLOAT_EQ(svebySite(figures.site).Longitud, figures.position.longitude);
    }
    EXPECT_EQ(files.size(), 310);  // Tallinn is one more, and the two Österåkers share theirs.
}

TEST(ShippedClimates, DaysVaryAsInRealYears) {
    for (const auto& [name, spread] :
         {std::pair{"Göteborg", BySeason{3.5, 3, 2.5, 3}}, {"Luleå", {7, 3, 2, 4}}}) {
        const ShippedYear year(findSvebySite(name));
        const Series temperatures = year.series(&ClimateHour::temperature);
        // These begin as plain daily means. The standard deviation is the same with or without the
        // month's mean, but the correlation at the end is not: the loop over the days takes that
        // mean away first, or the slow swing from winter to summer would pass for likeness between
        // neighbouring days.
        Series departures = dailyMeans(temperatures);
        for (int month : months) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(month));
            const Period days = daysOf(month);
            EXPECT_NEAR(standardDeviation(days.of(departures)), spread.in(month), 0.3);
            double range = 0;
            double vapour = 0;
            for (int day = days.begin; day < days.end; ++day) {
                departures[day] -= year.figures.meanTemperature(month);
                const auto [lowest, highest] = std::ranges::minmax(hoursOfDayNumber(day).of(temperatures));
                // Each day adds its share, so the sum over the month is the mean daily range.
                range += (highest - lowest) / days.size();
            }
            // Vapour pressure is reckoned hour by hour and then averaged. Saturation pressure does
            // not rise in a straight line with temperature, so the month's mean humidity and mean
            // temperature would give another figure.
            for (const ClimateHour& hour : year.hours)
                if (hour.month == month) vapour += hour.humidity / 100 * saturationPressure(hour.temperature);
            EXPECT_NEAR(range, year.figures.dailyRange(month), 0.1);
            EXPECT_NEAR(vapour / hoursOf(days).size(), year.figures.vapourPressure(month), 0.1);
        }
        // Pairs each day with the next, 364 pairs in all, from days 0 and 1 to days 363 and 364.
        EXPECT_NEAR(correlation(Period{0, 364}.of(departures), Period{1, 365}.of(departures)), 0.7, 0.05);

        const auto kWh = [&](Direction direction) { return sum(year.irradiance(direction)) / 1000; };
        EXPECT_NEAR(kWh(Direction::South), 745, 85);
        EXPECT_NEAR(kWh(Direction::East), 535, 85);
        EXPECT_NEAR(kWh(Direction::West), 535, 85);
        EXPECT_NEAR(kWh(Direction::North), 275, 35);
    }
}

TEST(SunPath, MidsummerInStockholm) {
    const std::vector<Sun> path = sunPath({59.3, 18.07}, 1);
    // Day 171 counted from 0 is 21 June in a year of 365 days.
    const auto at = [&](int hour) { return path[24 * 171 + hour]; };
    // The arcsine of `up` is the sun's height, at noon 90 less the latitude plus the tilt of the
    // earth's axis: 90 - 59.3 + 23.4 = 54.1 degrees.
    EXPECT_NEAR(std::asin(at(11).up) * 180 / 3.1416, 90 - 59.3 + 23.4, 0.3);  // noon is at 11.49
    EXPECT_LT(at(1).up, 0);                                                   // sunrise is at 02.31
    EXPECT_GT(at(3).up, 0);
    // Incidence is the cosine of the angle between the sun and the wall's normal, so above 0.8 the
    // sun stands within 37 degrees of straight on.
    EXPECT_GT(at(6).incidenceOn(Direction::East), 0.8);
    EXPECT_GT(at(17).incidenceOn(Direction::West), 0.8);
}

/// The year's irradiation as the balance reads it from the curve: each class's day hours times the curve's
/// power at the outdoor temperature, Wh/m². The balance of any building reads a class at the mean outdoor
/// temperature of its hours, and those spread as the outdoor temperature's own (series 1).
double readBack(const ClimateClass& climate, GlassReflection set, Radiation kind, Direction direction) {
    // Night hours are not added: the curves already hold their sun, spread over the day hours, and
    // it would otherwise count twice.
    double total = 0;
    for (int c : tempClasses)
        total += climate.Kl_ClassHoursHeavy(DayPart::Day, 1, c) *
                 climate.Kv_SolarCurve(set, kind, direction).at(classTemperature(c)) * perEffectiveHour;
    return total;
}

/// The irradiation of all the year's hours, Wh/m².
double ofYear(const Series& irradiance) { return std::accumulate(irradiance.begin(), irradiance.end(), 0.0); }

// A .clm file, named relative to shippedClimateFolder(), and the site whose hourly year its curves
// are held against.
struct ShippedClimate {
    QString clmFile;
    int site;
};

std::vector<ShippedClimate> shippedClimates() {
    std::vector<ShippedClimate> all;
    for (int number : referenceStations)
        all.push_back({"Sveby16/" + referenceStation(number).QH5_Name, referenceStation(number).site});
    // The places are plain character pointers, so one side of the comparison with Tallinn is made
    // a QString to compare the text and not the addresses.
    for (const auto& [file, place] : {std::pair{"37405 Göteborg.clm", "Göteborg"},
                                      {"37416 Stockholm.clm", "Stockholm"},
                                      {"337418 Tallinn.clm", "Tallinn"}})
        all.push_back({file, place == QString("Tallinn") ? tallinn : findSvebySite(place)});
    return all;
}

TEST(ShippedClimates, CurvesGiveBackTheYearsSunAndAreNeverNegative) {
    for (const auto& [file, site] : shippedClimates()) {
        SCOPED_TRACE(file.toStdString());
        const ClimateClass climate = readClmFile(shippedClimateFolder() + '/' + file);
        const ShippedYear year(site);
        for (Direction direction : directions) {
            // Behind no glass, against the sun as this test reckons it.
            const Series unglazed = year.irradiance(direction);
            // This reference does not pass through hourlyIrradiance(), so a fault shared by that
            // function and the curves would still show here.
            EXPECT_NEAR((readBack(climate, GlassReflection::None, Radiation::Direct, direction) +
                         readBack(climate, GlassReflection::None, Radiation::Diffuse, direction)) /
                            ofYear(unglazed),
                        1, 0.01);
            for (GlassReflection set : reflections)
                for (Radiation kind : radiationKinds) {
                    // Direct and diffuse are compared one at a time, so that too much of one
                    // cannot hide too little of the other.
                    const double hourly =
                        ofYear(hourlyIrradiance(year.hours, year.figures.position, set, kind, direction));
                    EXPECT_NEAR(readBack(climate, set, kind, direction) / hourly, 1, 0.01)
                        << static_cast<int>(set) << ' ' << static_cast<int>(kind) << ' '
                        << static_cast<int>(direction);
                }
            const auto both = [&](GlassReflection set) {
                return readBack(climate, set, Radiation::Direct, direction) +
                       readBack(climate, set, Radiation::Diffuse, direction);
            };
            // Ordinary glass must let through 0.84 to 0.96 of the bare irradiation. A set filed
            // without its glass would give 1 and fail.
            EXPECT_NEAR(both(GlassReflection::OrdinaryGlass) / both(GlassReflection::None), 0.9, 0.06);
            EXPECT_LT(both(GlassReflection::SolarProtectionGlass), both(GlassReflection::OrdinaryGlass));
        }
        // Starting from 0, this stays 0 unless some curve dips below it. The fine steps also catch
        // dips between the class temperatures.
        double lowest = 0;
        for (const SolarCurve& curve : climate.Kv_SolarCurve)
            for (double t = -50; t <= 50; t += 0.05) lowest = std::min(lowest, curve.at(t));
        EXPECT_EQ(lowest, 0);
    }
}

TEST(MakeClimate, SunBeforeAndAfterTheDayHoursComesWithThem) {
    // 10 °C all year, and 100 W/m² of diffuse light from 06 to 20: 14 hours, 4 of them outside the day part.
    ClimateHours hours;
    for (int month : months)
        for (int day = 1; day <= DaysInMonth(month); ++day)
            for (int hour : hoursOfDay)
                hours.push_back({.month = month,
                                 .day = day,
                                 .hour = hour,
                                 .temperature = 10,
                                 .diffuse = hour >= 6 && hour < 20 ? 100.f : 0});
    const SolarCurves curves = fitSolarCurves(hours, {59.35, 18.07});
    // Bare and horizontal, the curve takes the diffuse light as it is, with neither glass nor the
    // half sky of a wall to reckon with. Every hour is at 10 °C, so that is where the curve is
    // read.
    const SolarCurve& sky = curves(GlassReflection::None, Radiation::Diffuse, Direction::Horizontal);
    // The day's 1 400 Wh/m² over its 10 day hours.
    EXPECT_NEAR(sky.at(10) * perEffectiveHour, 140, 0.5);
}

TEST(MakeClimate, MorningSunGoesToTheEastCurve) {
    ShippedYear year(findSvebySite("Stockholm"));
    // The afternoons lose 30 percent of their direct sun in the year itself, so irradiance() below
    // gives the hazy reference too.
    for (ClimateHour& hour : year.hours)
        if (hour.hour >= 12) hour.direct *= 0.7f;
    const QString folder = freshFolder();
    writeFile(folder + "/year.csv", formatHourlyFile(year.hours, "Hazy afternoons"));
    // Runs the built program on a file, which must stand in programFolder(). The test stops here
    // if it fails, as the rest reads what it wrote.
    ASSERT_EQ(QProcess::execute(programFolder() + "/make-climate",
                                {folder + "/year.csv", "59.283", "18.04", folder + "/900 Mine.clm"}),
              0);

    const ClimateClass climate = readClmFile(folder + "/900 Mine.clm");
    // The name comes from the file name without its number, the description from the text given to
    // formatHourlyFile().
    EXPECT_EQ(climate.SiteName, "Mine");
    EXPECT_EQ(climate.Description, "Hazy afternoons");
    // Each wall is held to its own sun. Curves that shared the mean of morning and afternoon would
    // be too low in the east and too high in the west.
    for (Direction direction : {Direction::East, Direction::West})
        EXPECT_NEAR((readBack(climate, GlassReflection::None, Radiation::Direct, direction) +
                     readBack(climate, GlassReflection::None, Radiation::Diffuse, direction)) /
                        ofYear(year.irradiance(direction)),
                    1, 0.01);
    EXPECT_EQ(listFiles(folder, "900 Mine.*").size(), 4);
}

}  // namespace
