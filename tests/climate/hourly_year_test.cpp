#include "climate/hourly_year.h"

#include <gmock/gmock.h>

#include <QDir>

#include "climate/average_year.h"
#include "climate/climate.h"
#include "climate/detailed_temperatures.h"
#include "core/calendar.h"
#include "core/texts.h"
#include "platform/files.h"
#include "support/common/sandbox.h"

namespace {

/// A year at 0 °C without sun, in which `change(hour)` has been applied to every hour.
template <class Change>
ClimateHours yearWith(Change change) {
    ClimateHours hours;
    for (int month : months)
        for (int day = 1; day <= DaysInMonth(month); ++day)
            for (int hour : hoursOfDay) change(hours.emplace_back(ClimateHour{month, day, hour}));
    return hours;
}

TEST(HourlyFile, FieldsAreReadByPlaceWithEitherDecimalSign) {
    QByteArray text = "a\nb\nc\n1981;3;4;5;x;y; -1,25 ;100,4;2.5;z;1e2;40,5;more\r\n\n";
    text += QByteArray("0;1;1;0;;;0;0;0;;0;0\n").repeated(8759);
    const ClimateHours hours = parseHourlyFile(text);
    ASSERT_EQ(hours.size(), 8760u);
    EXPECT_THAT(hours[0], testing::FieldsAre(3, 4, 5, -1.25f, 100.4f, 2.5f, 100, 40.5f));
}

TEST(HourlyFile, AValueThatIsNoNumberOrImpossibleIsRefusedWithItsFileLineAndText) {
    const QString path = freshFolder() + "/Särskild.csv";
    QByteArray day;
    for (int hour : hoursOfDay) day += "0;1;1;" + QByteArray::number(hour) + ";;;-5,5;80;3;;100;50\n";
    const QByteArray allButTheLastHour = day.repeated(365).chopped(day.size() - day.lastIndexOf("0;1;1;23"));
    struct Case {
        QByteArray line;
        int field;  ///< counted from 1
        QString shown;
    };
    for (const Case& c : {Case{"0;1;1;0;;;NaN;80;3;;100;50", 7, "NaN"},
                          {"0;1;1;0;;;inf;80;3;;100;50", 7, "inf"},
                          {"0;1;1;0;;; x;80;3;;100;50", 7, " x"},
                          {"0;1;1;0;;;;80;3;;100;50", 7, ""},
                          {"0;1;1;0;;;1e308;80;3;;100;50", 7, "1e308"},
                          {"0;1;1;0;;;-50,1;80;3;;100;50", 7, "-50,1"},
                          {"0;1;1;0;;;-5;999999;3;;100;50", 8, "999999"},
                          {"0;1;1;0;;;-5;-1;3;;100;50", 8, "-1"},
                          {"0;1;1;0;;;-5;80;-999999;;100;50", 9, "-999999"},
                          {"0;1;1;0;;;-5;80;3;;-999999;50", 11, "-999999"},
                          {"0;1;1;0;;;-5;80;3;;100;-0,1", 12, "-0,1"},
                          // Only a part of the field is a number.
                          {"0;1;1;0;;;1,234.5;80;3;;100;50", 7, "1,234.5"},
                          {"0;1;1;0;;;12abc;80;3;;100;50", 7, "12abc"},
                          {"0;1;1;0;;;-5 C;80;3;;100;50", 7, "-5 C"},
                          // Stronger than any wind measured, or than the sun outside the air.
                          {"0;1;1;0;;;-5;80;+999999;;100;50", 9, "+999999"},
                          {"0;1;1;0;;;-5;80;114;;100;50", 9, "114"},
                          {"0;1;1;0;;;-5;80;3;;+999999;50", 11, "+999999"},
                          {"0;1;1;0;;;-5;80;3;;100;1413", 12, "1413"}}) {
        SCOPED_TRACE(c.line.toStdString());
        // Every hour of the year is bad, or only the last.
        for (const bool onlyLast : {false, true}) {
            writeFile(path,
                      "a\nb\nc\n" + (onlyLast ? allButTheLastHour + c.line : (c.line + '\n').repeated(8760)));
            const QString reason = Strings(12214).arg(c.field).arg(c.shown);
            EXPECT_THAT(
                [&] { ReadHourFile(path); },
                testing::ThrowsMessage<FileError>(testing::AllOf(
                    testing::HasSubstr(QDir::toNativeSeparators(path).toStdString()),
                    testing::HasSubstr(Strings(12211).arg(onlyLast ? 8763 : 4).arg(reason).toStdString()))));
        }
    }
    writeFile(path, "a\nb\nc\n" + day.repeated(365));
    EXPECT_FLOAT_EQ(ReadHourFile(path).DryTemp(1, 1, 0), -5.5f);
}

TEST(HourlyYear, DayAndNightAreCountedApart) {
    const SVEBY16_ClimateClass year(yearWith([](ClimateHour& at) {
        at.temperature = at.hour >= 8 && at.hour < 18 ? 12 : -0.25f;
        at.humidity = at.hour == 8 ? 104 : 60;
    }));
    EXPECT_EQ(year.Frequency(DayPart::Day, 1, 24), 3650);
    EXPECT_EQ(year.Frequency(DayPart::Night, 1, 0), 5110);  // halves go up
    EXPECT_FLOAT_EQ(year.Part(DayPart::WholeDay, 1, 24), 10 / 24.0f);
    EXPECT_EQ(year.Temp(1, 1, 0), -2);  // halves go to the even tenth
    EXPECT_FLOAT_EQ(year.AverageTemp(DayPart::WholeDay), (120 - 3.5f) / 24);
    EXPECT_EQ(year.TempExtremes(DayPart::WholeDay), (TempLimits{12, -0.2f}));
    EXPECT_EQ(year.Humidity_Freq(24, 100), 365);
    EXPECT_EQ(year.DryTemp_Freq(DayPart::Night, 0), 5110);
}

/// The class of -50 °C, the table's lowest, holds the hours at -50 °C alone, as every class holds its own.
TEST(HourlyYear, TheColdestClassCountsItsOwnHoursAndNoTotals) {
    const SVEBY16_ClimateClass year(yearWith([](ClimateHour& at) {
        at.temperature = at.hour == 3 ? -50 : 10;  // one night hour a day
        at.humidity = 60;
    }));
    EXPECT_EQ(year.Humidity_Freq(-100, 60), 365);
    EXPECT_EQ(year.DryTemp_Freq(DayPart::Night, -100), 365);
    EXPECT_EQ(year.DryTemp_Freq(DayPart::Day, -100), 0);
    EXPECT_EQ(year.DryTemp_Freq(DayPart::WholeDay, -100), 365);
}

// A file that gives a day part no hours cannot be divided into classes; it is refused and the program goes
// on.
TEST(HourlyYear, AYearWithoutDayOrNightHoursIsRefused) {
    for (int onlyHour : {3, 12}) {
        const ClimateHours hours = yearWith([&](ClimateHour& at) { at.hour = onlyHour; });
        EXPECT_THROW(SVEBY16_ClimateClass{hours}, Error) << onlyHour;
    }
    // Three lines of headings and nothing else hold no year at all.
    EXPECT_THROW(parseHourlyFile("a\nb\nc\n"), FileError);
}

TEST(HourlyYear, HeavySeriesFollowAStepWithTheirTimeConstants) {
    const auto smoothed = smoothedTemperatures(yearWith([](ClimateHour& at) { at.temperature = 10; }));
    const SeriesTemperatures& afterADay = smoothed[23].temperatures;
    EXPECT_EQ(smoothed[0].temperatures(0), 10);
    EXPECT_NEAR(afterADay(10), 10 * (1 - std::exp(-0.069 * 24)), 1e-3);
    EXPECT_NEAR(afterADay(25), 10 * (1 - std::exp(-(0.024 + 0.0083) / 2 * 24)), 1e-3);
    EXPECT_NEAR(afterADay(40), 10 * (1 - std::exp(-0.0029 * 24)), 1e-3);

    const DetailedTemperatures detail =
        parseDetailedTemperatures(formatDetailedTemperatures(smoothed) + "\xff\xff");
    EXPECT_EQ(detail.DetailedDayTemp.size(), 365u);
    EXPECT_EQ(detail.OutDoorTempHour(24, 10), afterADay(10));
    EXPECT_EQ(detail.OutdoorTempDay(DayPart::Night, 365, 0), 10);
}

TEST(HourlyYear, DetailedTemperaturesAreReadWithinTheirTableBounds) {
    ClimateClass climate;
    EXPECT_EQ(climate.OutdoorTempDay(DayPart::Day, 10, 0), -999);
    EXPECT_EQ(climate.OutDoorTempHour(100, 0), -999);
    EXPECT_EQ(climate.Name, "Unset");

    auto smoothed = smoothedTemperatures(yearWith([](ClimateHour& at) { at.temperature = 5.5; }));
    climate.DetaljedTemp = std::make_shared<DetailedTemperatures>(
        parseDetailedTemperatures(formatDetailedTemperatures(smoothed)));
    EXPECT_EQ(climate.OutdoorTempDay(DayPart::Day, 10, 0), 5.5);
    EXPECT_EQ(climate.OutdoorTempDay(DayPart::Day, 10, -1), 10);  // the day's number
    EXPECT_EQ(climate.OutDoorTempHour(27, -1), 2);                // the hour of the day
    // Within the bounds but past the year: nothing stored there.
    EXPECT_EQ(climate.OutdoorTempDay(DayPart::Night, 370, 0), 0);
    EXPECT_EQ(climate.OutDoorTempHour(0, 50), 0);
    EXPECT_EQ(climate.OutDoorTempHour(8800, 0), 0);
    EXPECT_THROW(climate.OutDoorTempHour(8801, 0), std::exception);
    EXPECT_THROW(climate.OutDoorTempHour(1, 51), std::exception);
    EXPECT_THROW(climate.OutdoorTempDay(DayPart::Day, 371, 0), std::exception);
    EXPECT_THROW(climate.OutdoorTempDay(DayPart::Day, -1, 0), std::exception);
}

TEST(HourlyYear, RadiationIsGatheredByTheDaysMeanTemperature) {
    // 3 March is at 3 °C with sun at 06 and 12; all other days are at 1 °C with sun at 12.
    const RadiationTables tables(yearWith([](ClimateHour& at) {
        const bool warm = at.month == 3 && at.day == 3;
        at.temperature = warm ? 3 : 1;
        at.direct = at.hour == 12 ? (warm ? 600 : 300) : 0;
        at.diffuse = warm && at.hour == 6 ? 150 : 0;
    }));
    EXPECT_EQ(tables.STRL.direct, 364 * 300 + 600);
    EXPECT_EQ(tables.RadTot(DayPart::Night, 6).diffuse, 150);
    EXPECT_EQ(tables.Radiation_FindIndex(6), "6;3-3");
    for (const auto& [c, direct] :
         {std::pair{1, 0}, {2, 300}, {3, 400}, {4, 500}, {5, 600}, {6, 600}, {7, 0}})
        EXPECT_FLOAT_EQ(tables.meanProfile(3, c, 12).direct, direct) << c;
    EXPECT_EQ(tables.RadiationPart(0, 6, 6).diffuse, 1);
    EXPECT_EQ(tables.Rad_Simplified(0, 40, HourIndex(12)).direct, 600 / 4);
    EXPECT_EQ(tables.Rad_Simplified(0, 2, HourIndex(12)).direct, 300 / 4);
    // The only class with sun outside the day part lends its shares downwards and upwards.
    for (int c : {-100, 2, 6, 100}) EXPECT_FLOAT_EQ(tables.Kv_SolarDaySplit(DayPart::Day, c), 0.8f) << c;
}

/// The classes between the warmest with days and the one below it are not filled from it.
TEST(HourlyYear, TheEndClassesHaveNoMeanProfile) {
    // 3 March is at 50 °C, the warmest class, with sun at noon; all other days are at 1 °C with sun at noon.
    const RadiationTables tables(yearWith([](ClimateHour& at) {
        const bool hot = at.month == 3 && at.day == 3;
        at.temperature = hot ? 50 : 1;
        at.direct = at.hour == 12 ? (hot ? 600 : 300) : 0;
    }));
    ASSERT_EQ(tables.Radiation_FindIndex(100), "100;3-3");
    for (int c : {3, 50, 99}) EXPECT_FLOAT_EQ(tables.meanProfile(3, c, 12).direct, 0) << c;
    EXPECT_FLOAT_EQ(tables.meanProfile(3, 2, 12).direct, 300);
}

/// A day whose line of an hour is missing takes that hour's radiation from the last line at that hour into
/// the mean profile of its class, while its own table of hours keeps nothing there.
TEST(HourlyYear, AnHourThatADayLacksKeepsTheLastRadiationOfThatHour) {
    ClimateHours hours = yearWith([](ClimateHour& at) {
        at.temperature = at.month == 3 && at.day == 3 ? 3 : 1;
        at.direct = at.hour == 12 ? 300 : 0;
    });
    std::erase_if(hours, [](const ClimateHour& at) { return at.month == 3 && at.day == 3 && at.hour == 12; });
    const RadiationTables tables(hours);
    EXPECT_EQ(tables.Radiation_Clean(3, 3, 12).direct, 0);
    EXPECT_FLOAT_EQ(tables.meanProfile(3, 6, 12).direct, 300);  // 2 March's noon, not 0
    EXPECT_FLOAT_EQ(tables.daySums(0, 6).direct, 300);
}

// Hours at -10 and +10 °C. Aiming at 1 °C, the window runs from class -38 to 42, so the sine is 0.98764 at
// class -20 and -0.98741 at class 20. The mean is counted over the day part's hours, 3650 or 5110, whatever
// the table holds: A = 0 and B = (1.98764 · -20 + 0.01259 · 20) · 1000 / hours / 2, so r = 1 / B. Outside the
// window the factor is 1.
TEST(AverageYear, FactorsMoveTheMeanOverThePartsHoursToTheTarget) {
    PerClass<float> hours;
    hours(-20) = hours(20) = 1000;
    const struct {
        int partHours;
        float cold, warm;
    } cases[] = {{3650, 0.81748f, 1.18248f}, {5110, 0.74447f, 1.25547f}};
    for (const auto& each : cases) {
        const PerClass<float> factors = CreateTempFactor_AverageYear(hours, 1, each.partHours);
        EXPECT_NEAR(factors(-20), each.cold, 1e-4) << each.partHours;
        EXPECT_NEAR(factors(20), each.warm, 1e-4) << each.partHours;
        EXPECT_EQ(factors(-39), 1);
        EXPECT_EQ(factors(43), 1);
    }
    // Aimed at the mean as it stands, r is 0.
    EXPECT_THAT(CreateTempFactor_AverageYear(hours, 0, 3650), testing::Each(testing::FloatEq(1)));
    EXPECT_THROW(CreateTempFactor_AverageYear(hours, 31, 3650), Error);
    EXPECT_THROW(CreateTempFactor_AverageYear(hours, -30.5f, 3650), Error);
}

}  // namespace

/// A record whose hour is no hour of a day, or whose temperature is no outdoor temperature, is a damaged
/// file: it is refused where it would otherwise end a day at a place no clock has or count in the day's mean.
TEST(HourlyYear, DetailedTemperaturesThatMakeNoSenseAreRefused) {
    std::vector<DetailedTemperatures::Hour> hours(2, {1, {}});
    EXPECT_NO_THROW(parseDetailedTemperatures(formatDetailedTemperatures(hours)));
    hours[1].HourOfDay = 25;
    EXPECT_THROW(parseDetailedTemperatures(formatDetailedTemperatures(hours)), FileError);
    hours[1] = {1, {}};
    hours[1].temperatures(10) = 5000;
    EXPECT_THROW(parseDetailedTemperatures(formatDetailedTemperatures(hours)), FileError);
}

/// A file of no hours, or one cut off inside an hour, is refused: the day views would show days of no hours,
/// or an hour whose temperatures the file does not hold.
TEST(HourlyYear, DetailedTemperaturesCutShortAreRefused) {
    const QByteArray two = formatDetailedTemperatures(std::vector<DetailedTemperatures::Hour>(2, {1, {}}));
    EXPECT_NO_THROW(parseDetailedTemperatures(two));
    EXPECT_THROW(parseDetailedTemperatures({}), FileError);
    EXPECT_THROW(parseDetailedTemperatures(two.left(two.size() - 8)), FileError);
}

TEST(HourlyYear, DetailedTemperaturesHoldAtMost370DaysAndNoLoneMidnightAtTheEnd) {
    const auto daysOfTwoHours = [](int days, bool midnightAfter) {
        std::vector<DetailedTemperatures::Hour> hours;
        for (int day = 0; day < days; ++day) hours.push_back({1, {}}), hours.push_back({0, {}});
        if (!midnightAfter) hours.pop_back();
        return formatDetailedTemperatures(hours);
    };
    const DetailedTemperatures detail = parseDetailedTemperatures(daysOfTwoHours(370, true));
    EXPECT_EQ(detail.DetailedDayTemp.size(), 370u);
    EXPECT_EQ(detail.DetailedHourTemp.size(), 739u) << "the last midnight begins no day of the file";
    EXPECT_THROW(parseDetailedTemperatures(daysOfTwoHours(371, false)), FileError);
}
