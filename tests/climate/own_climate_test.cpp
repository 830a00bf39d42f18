#include <gmock/gmock.h>

#include <sys/resource.h>

#include <QDir>
#include <cmath>
#include <csignal>

#include "climate/climate_data_settings.h"
#include "climate/hour_statistics.h"
#include "climate/own_climate.h"
#include "climate/own_climates.h"
#include "climate/sun_position.h"
#include "platform/error.h"
#include "support/climates/climates.h"

namespace {

HeavinessClassHours allHoursAt(int c, int day = 3650, int night = 5110) {
    HeavinessClassHours hours;
    for (int series : heavinessSeries) {
        hours(DayPart::Day, series, c) = static_cast<std::int16_t>(day);
        hours(DayPart::Night, series, c) = static_cast<std::int16_t>(night);
    }
    return hours;
}

/// 34 day and 48 night hours in every class from -25 to +28 °C: mean 1.5 °C.
HeavinessClassHours evenFromMinus25To28() {
    HeavinessClassHours hours;
    for (int c = -50; c <= 56; ++c)
        for (int series : heavinessSeries) {
            hours(DayPart::Day, series, c) = 34;
            hours(DayPart::Night, series, c) = 48;
        }
    return hours;
}

long totalOf(const HeavinessClassHours& hours, DayPart part, int series = 1) {
    long sum = 0;
    for (int c : tempClasses) sum += hours(part, series, c);
    return sum;
}

}  // namespace

TEST(DegreeHours, AllHoursAtZeroHeatedToTwentyBelowEleven) {
    for (int scale : {1, 3}) {  // any number of hours in the class gives the year's figures
        const auto heating = degreeHours(allHoursAt(0, 3650 / scale * 2, 5110 / scale), 20, 11, true);
        ASSERT_TRUE(heating);
        EXPECT_NEAR(heating->day, 73'000, 0.5);
        EXPECT_NEAR(heating->night, 102'200, 0.5);
        EXPECT_NEAR(heating->total(), 175'200, 1);
        EXPECT_NEAR(heating->total() / 24, 7300, 0.1);
        EXPECT_NEAR(heating->day / 24, 3041.67, 0.01);
    }
    EXPECT_EQ(degreeHours(allHoursAt(0), 20, 11, false)->total(), 0);
}

TEST(DegreeHours, LimitCountsButIndoorTemperatureDoesNot) {
    // Heating counts the class at the limit; cooling counts the class at the limit but not at indoors.
    EXPECT_NEAR(degreeHours(allHoursAt(22), 20, 11, true)->total(), 9 * 8760, 1);   // 11 °C, at the limit
    EXPECT_NEAR(degreeHours(allHoursAt(22), 11, 11, true)->total(), 0, 1e-3);       // 11 °C is indoors
    EXPECT_NEAR(degreeHours(allHoursAt(50), 20, 25, false)->total(), 5 * 8760, 1);  // 25 °C, at the limit
    EXPECT_NEAR(degreeHours(allHoursAt(50), 25, 20, false)->total(), 0, 1e-3);      // 25 °C is indoors
    EXPECT_FALSE(degreeHours(allHoursAt(0, 0, 5110), 20, 11, true));
}

TEST(HourStatistics, ShareOfHoursRoundsHalvesToEven) {
    struct Case {
        int day, night;
        long at04, at1, at2;
    };
    for (const Case& c : {Case{3650, 5110, 35, 88, 175}, Case{300, 325, 2, 6, 12}}) {
        const HourStatistics s = hourStatistics(allHoursAt(10, c.day, c.night));
        EXPECT_EQ(s.HoursAt04Percent, c.at04);
        EXPECT_EQ(s.HoursAt1Percent, c.at1);
        EXPECT_EQ(s.HoursAt2Percent, c.at2);
        EXPECT_FLOAT_EQ(*s.MeanTemp, 5);
    }
    EXPECT_FALSE(hourStatistics({}).MeanTemp);
}

TEST(HourStatistics, ExceededTemperaturesInterpolateInsideTheirClass) {
    HourStatistics s;
    s.ClassHours(-40) = 10;
    s.ClassHours(-39) = 40;
    s.ClassHours(59) = 30;
    s.ClassHours(60) = 20;
    s.HoursAt04Percent = 35;
    s.HoursAt1Percent = 38;
    s.HoursAt2Percent = 60;
    const ExceededTemperatures t = exceededTemperatures(s);
    EXPECT_NEAR(*t.during996, -19.5 + 0.5 * 25 / 40, 1e-9);
    EXPECT_NEAR(*t.during1, 30 - 0.5 * 18 / 30, 1e-9);
    // A sum that meets a threshold exactly: (c + 1) / 2 going up, c / 2 going down.
    s.HoursAt04Percent = 10;
    s.HoursAt1Percent = 20;
    const ExceededTemperatures exact = exceededTemperatures(s);
    EXPECT_DOUBLE_EQ(*exact.during996, -19.5);
    EXPECT_DOUBLE_EQ(*exact.during1, 30);
}

TEST(MonthlyClimate, MeansAlonePutEachPartInOneClass) {
    MonthInputs inputs;
    for (int month : months) {
        inputs(1, month) = 20;
        inputs(2, month) = 15;
    }
    for (MonthInputMode mode : {MonthInputMode::MeanOnly, MonthInputMode::CommonSpread}) {
        const MadeClimate made = monthlyClimate(inputs, mode);
        for (int series : heavinessSeries) {
            EXPECT_EQ(made.hours(DayPart::Day, series, 40), 3650);
            EXPECT_EQ(made.hours(DayPart::Night, series, 30), 5110);
        }
        EXPECT_EQ(made.highest(DayPart::Day), 20);
        EXPECT_EQ(made.lowest(DayPart::Night), 15);
        EXPECT_EQ(made.limits()(DayPart::Day, 40).lowest, 20);
    }
}

TEST(MonthlyClimate, SpreadMakesABumpHighestAtTheMean) {
    MonthInputs inputs;
    inputs(1, 1) = 0;
    inputs(2, 1) = -4;
    inputs(3, 1) = 4;
    inputs(1, 2) = 30;  // February's day hours go to 30 °C, out of January's way
    inputs(2, 2) = 30;
    for (int month = 3; month <= 12; ++month) inputs(1, month) = inputs(2, month) = 30;
    const MadeClimate made = monthlyClimate(inputs, MonthInputMode::CommonSpread);
    long january = 0;
    for (int c = -8; c <= 8; ++c) january += made.hours(DayPart::Day, 1, c);
    EXPECT_NEAR(january, 310, 5);
    EXPECT_EQ(made.hours(DayPart::Day, 1, -9), 0);
    EXPECT_EQ(made.hours(DayPart::Day, 1, 9), 0);
    EXPECT_GT(made.hours(DayPart::Day, 1, 0), made.hours(DayPart::Day, 1, 4));
    EXPECT_GT(made.hours(DayPart::Day, 1, 0), made.hours(DayPart::Day, 1, -4));
    long night = 0;
    for (int c = -16; c <= 0; ++c) night += made.hours(DayPart::Night, 1, c);
    EXPECT_NEAR(night, 434, 5);
    EXPECT_GE(made.lowest(DayPart::Night), -8);  // the bump ends at zero
}

TEST(MonthlyClimate, HighestAndLowestSpreadBetweenThem) {
    MonthInputs inputs;
    for (int month : months) {
        inputs(1, month) = 10;  // day highest
        inputs(2, month) = -10;
        inputs(3, month) = 4;  // night highest
        inputs(4, month) = -6;
    }
    const MadeClimate made = monthlyClimate(inputs, MonthInputMode::HighestLowest);
    EXPECT_NO_THROW(checkMadeClimate(made));
    EXPECT_NEAR(totalOf(made.hours, DayPart::Day), 3650, 30);
    EXPECT_GE(made.lowest(DayPart::Day), -10);
    EXPECT_LE(made.highest(DayPart::Day), 10);
    EXPECT_NEAR(*meanOfSeries1(made.hours), (3650 * 0 + 5110 * -1) / 8760.0, 0.1);
}

TEST(MonthlyClimate, AnEmptyClimateIsRefused) {
    MonthInputs inputs;
    for (int month : months) inputs(1, month) = inputs(2, month) = 80;  // beyond the classes
    EXPECT_THROW(checkMadeClimate(monthlyClimate(inputs, MonthInputMode::MeanOnly)), Error);
}

TEST(DescribedClimate, HoursSpreadOverTheRange) {
    const MadeClimate made = describedClimate({.mean = {5, 0}, .halfWidth = {15, 0}});
    EXPECT_NEAR(totalOf(made.hours, DayPart::Day), 3650, 30);
    EXPECT_EQ(made.hours(DayPart::Night, 1, 0), 5110);
    EXPECT_GE(made.lowest(DayPart::Day), -10);
    EXPECT_LE(made.highest(DayPart::Day), 20);
}

TEST(ShiftedClimate, WholeClassesFollowRoundingToEven) {
    // A table spread from -25 to +28 °C, mean 1.5 °C.
    const HeavinessClassHours original = evenFromMinus25To28();
    const double mean = *meanOfSeries1(original);
    HeavyTempLimits limits;
    limits(DayPart::Day, 0) = {28, -25};

    const ShiftedClimate warmer = shiftedClimate(original, limits, 3, static_cast<float>(mean));
    EXPECT_NEAR(*meanOfSeries1(warmer.hours), mean + 3, 0.02);
    EXPECT_EQ(warmer.limits(DayPart::Day, 0).highest, 31);
    for (DayPart part : dayParts)
        for (int series : heavinessSeries)
            EXPECT_EQ(totalOf(warmer.hours, part, series), totalOf(original, part, series));

    // 0.2 K moves no class; the correction alone moves the mean, as near as whole hours of 82 a class allow.
    const ShiftedClimate slight = shiftedClimate(original, limits, 0.2f, static_cast<float>(mean));
    EXPECT_NEAR(*meanOfSeries1(slight.hours), mean + 0.2, 0.05);

    EXPECT_THAT([&] { shiftedClimate(original, limits, 80, 0); }, testing::Throws<Error>());
    EXPECT_THAT([&] { shiftedClimate(original, limits, -50, 0); }, testing::Throws<Error>());
}

TEST(ShiftedClimate, OneClassMovesByTheShiftRoundedToEvenClasses) {
    // All hours in one class leave the sine no range to work over: the move alone shows.
    struct Case {
        float shift;
        int toClass;
    };
    for (const Case& c : {Case{0.25f, 0}, Case{0.75f, 2}, Case{1.25f, 2}, Case{-0.75f, -2}, Case{3, 6}}) {
        const ShiftedClimate moved = shiftedClimate(allHoursAt(0), {}, c.shift, 0);
        EXPECT_EQ(moved.hours(DayPart::Night, 5, c.toClass), 5110) << c.shift;
        EXPECT_EQ(totalOf(moved.hours, DayPart::Day), 3650) << c.shift;
    }
}

// 28 °C + 60 classes passes the test of the highest temperature (88 is not above 99), but the range moved by
// 30 K reaches class 116, beyond the table: the correction stops at its ends, and the hours moved beyond it
// go back into the year. So too the other way, from -25 °C by -30 K.
TEST(ShiftedClimate, AMoveBeyondTheClassesKeepsTheHoursOfTheYear) {
    const HeavinessClassHours original = evenFromMinus25To28();
    for (const float shift : {30.0f, -30.0f}) {
        const ShiftedClimate moved = shiftedClimate(original, {}, shift, 1.5f);
        for (DayPart part : dayParts)
            for (int series : heavinessSeries)
                EXPECT_EQ(totalOf(moved.hours, part, series), totalOf(original, part, series)) << shift;
        EXPECT_GT(shift * (*meanOfSeries1(moved.hours) - 1.5), 20 * 20) << shift;
    }
}

TEST(ShiftedClimate, NoClassGoesBelowZero) {
    // Few hours at the ends, and a mean far from the table's: the correction must not dig below zero.
    HeavinessClassHours original;
    for (int c = -20; c <= 20; ++c)
        for (int series : heavinessSeries) {
            original(DayPart::Day, series, c) = static_cast<std::int16_t>(c < -15 || c > 15 ? 1 : 100);
            original(DayPart::Night, series, c) = static_cast<std::int16_t>(c < -15 || c > 15 ? 1 : 140);
        }
    const ShiftedClimate shifted = shiftedClimate(original, {}, 1, 4);
    for (int c : tempClasses)
        for (DayPart part : dayParts) EXPECT_GE(shifted.hours(part, 1, c), 0);
    EXPECT_EQ(totalOf(shifted.hours, DayPart::Day), totalOf(original, DayPart::Day));
}

TEST(OwnClimateRecord, ReadsBackWhatWasWritten) {
    OwnClimateRecord record{.Kl_OwnClimateMode = 12, .shift = 2.5f};
    record.base = {.Kl_SiteNr = 0, .SVEBY16 = 63, .SVEBY16_SiteName = "Göteborg"};
    record.Kv_MonthTable(3, 7) = -1.25f;
    EXPECT_EQ(parseOwnClimateRecord(formatOwnClimateRecord(record)), record);
    EXPECT_FALSE(parseOwnClimateRecord("shift=x\nmode=1"));
    EXPECT_FALSE(parseOwnClimateRecord("nothing"));
}

TEST(SunPosition, DeclinationAndEquationOfTime) {
    struct Case {
        std::int16_t day;
        double declination;
    };
    for (const Case& c :
         {Case{1, -23.08}, Case{81, 0.45}, Case{172, 23.44}, Case{355, -23.47}, Case{366, -23.15}})
        EXPECT_NEAR(SunPosition::Declination(c.day), c.declination, 0.01) << c.day;
    EXPECT_NEAR(SunPosition::EquationOfTime(1) / 3600, -203, 1);
    EXPECT_NEAR(SunPosition::EquationOfTime(266) / 3600, 458, 1);
}

TEST(SunPosition, NoonAtStockholmOnMidsummer) {
    // 21 June is day 172. By hand: a = 172 · 6.2832 / 366; δ from the series; at noon the hour angle is 0, so
    // sin α = sin φ sin δ + cos φ cos δ, which makes α nearly 90° − φ + δ.
    const double a = static_cast<float>(172 * 6.2832 / 366);
    const double delta = 0.322003 - 22.971 * std::cos(a) - 0.357898 * std::cos(2 * a) -
                         0.14398 * std::cos(3 * a) + 3.94638 * std::sin(a) + 0.019334 * std::sin(2 * a) +
                         0.05928 * std::sin(3 * a);
    const double latitude = 59.35;
    const double phi = latitude * 3.1416 / 180;
    const double d = delta * 3.1416 / 180;
    const double expected = std::asin(std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d));
    EXPECT_NEAR(expected * 180 / 3.1416, 90 - latitude + 23.44, 0.01);
    EXPECT_NEAR(SunPosition::SolarAltitude(12, 172, latitude * 3.1416 / 180), expected, 1e-6);
    EXPECT_NEAR(SunPosition::Solar_Azimuth(9, 172, latitude * 3.1416 / 180),
                -SunPosition::Solar_Azimuth(15, 172, latitude * 3.1416 / 180), 1e-3);
}

TEST(SunPosition, FacadeWeights) {
    struct Case {
        std::int16_t direction;
        float time;
        float weight;
    };
    for (const Case& c : {Case{1, 12, 1}, Case{2, 6, 1}, Case{3, 18, 1}, Case{4, 12, 0}, Case{4, 4, 0.5f},
                          Case{5, 12, 0}, Case{0, 12, 0}, Case{7, 12, 0}})
        EXPECT_NEAR(SunPosition::GetPower(c.direction, 0, 0, c.time, 0), c.weight, 1e-4)
            << c.direction << " at " << c.time;
    EXPECT_NEAR(SunPosition::GetEnergy(1, 59, 172, 12), 1, 1e-6);
}

TEST(ClimateDataSettings, SharesOfTheYearAsDaysAndHours) {
    const ClimateDataSettings defaults;
    QStringList texts;
    for (int box = 0; box < 6; ++box) texts << shareOfTimeText(defaults.shares(box), 8760, box < 3);
    EXPECT_EQ(texts, (QStringList{"1 dagar (35 timmar)", "4 dagar (88 timmar)", "7 dagar (175 timmar)",
                                  "7 dagar (175 timmar)", "4 dagar (88 timmar)", "1 dagar (35 timmar)"}));
    EXPECT_EQ(shareOfTimeText(24, 100, true), "24 timmar");
    EXPECT_EQ(shareOfTimeText(25, 100, true), "1 dagar (25 timmar)");
    EXPECT_EQ(shareOfTimeText(36, 100, true), "2 dagar (36 timmar)");
    EXPECT_EQ(shareOfTimeText(1, 0, true), "");
}

TEST(ClimateDataSettings, ExceededTemperatureRoundsToATenth) {
    // 200 hours in each of the 41 classes from -10 to +10 °C, 8200 in all.
    HeavinessClassHours hours;
    for (int c = -20; c <= 20; ++c) {
        hours(DayPart::Day, 1, c) = 100;
        hours(DayPart::Night, 1, c) = 100;
    }
    // Half of them: the classes up to -1 hold 4000 hours (a = 0.4878), class 0 brings 0.5122, so the value is
    // (-1 + (0.5 - 0.4878) / 0.0244) / 2 = -0.25, which shows as -0.3.
    EXPECT_FLOAT_EQ(*exceededDuring(hours, 0, 50, 10, -10), -0.3f);
    const float high = *exceededDuring(hours, 0, 2, 10, -10);
    EXPECT_FLOAT_EQ(high * 10, std::round(high * 10));
    EXPECT_GT(high, 9);
    EXPECT_FLOAT_EQ(*exceededDuring(hours, 0, 100, 10, -10), -10);  // the coldest class
    EXPECT_FALSE(exceededDuring({}, 0, 2, 10, -10));
}

TEST(ClimateDataSettings, HoursAtOrBeyondCountTheirClassBothWays) {
    const HeavinessClassHours hours = allHoursAt(10);  // 5 °C
    EXPECT_EQ(hoursBeyond(hours, 0, 5, true), 8760);
    EXPECT_EQ(hoursBeyond(hours, 0, 5, false), 8760);
    EXPECT_EQ(hoursBeyond(hours, 1, 5.5f, true), 0);
    EXPECT_EQ(hoursBeyond(hours, 2, 5, false), 5110);
}

TEST(ClimateDataSettings, DegreeHoursBetweenLimits) {
    HeavinessClassHours hours = allHoursAt(0, 1825, 2555);  // half the year at 0 °C
    for (int series : heavinessSeries) {
        hours(DayPart::Day, series, 50) = 1825;  // the other half at 25 °C
        hours(DayPart::Night, series, 50) = 2555;
    }
    // The default limits take the classes -100..34: only the 0 °C hours, scaled to a whole year.
    EXPECT_NEAR(degreeHoursBetween(hours, 20, -99, 17, 0)->total(), 20 * 8760, 1);
    // Heating and cooling over all classes: 20 K below and 5 K above, each half the year.
    EXPECT_NEAR(degreeHoursBetween(hours, 20, -50, 50, 2)->total(), (-20 + 5) * 4380, 1);
    EXPECT_NEAR(degreeHoursBetween(hours, 20, -50, 50, 1)->total(), 5 * 4380, 1);
    EXPECT_FALSE(degreeHoursBetween(hours, 20, 30, 40, 0));
}

// A climate whose file cannot be written leaves no record of its own behind, so that its number stays free.
TEST(OwnClimates, AClimateThatCannotBeSavedLeavesNeitherFile) {
    ClimateClass climate = climateAt({-5, 0, 5, 10});
    climate.Name = "Egen";
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit kept = limit;
    limit.rlim_cur = 2048;  // the record fits, the climate does not: as on a disk that fills
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THROW(saveOwnClimate(climate, {}, {}), FileError);
    setrlimit(RLIMIT_FSIZE, &kept);
    EXPECT_EQ(QDir(ownClimateFolder()).entryList(QDir::Files), QStringList());
    const ClimateIdentity saved = saveOwnClimate(climate, {}, {});
    EXPECT_EQ(QDir(ownClimateFolder()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(saved.Kl_SiteNr, firstOwnClimateNr);
}
