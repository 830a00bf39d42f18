#include "climate/climate_file.h"

#include <gmock/gmock.h>

#include "climate/statistics_files.h"
#include "core/binary_filing.h"
#include "core/texts.h"
#include "platform/files.h"
#include "support/climates/climates.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"

namespace {

template <class... Values>
QByteArray bytesOf(const Values&... values) {
    BinaryWriter file;
    file(values...);
    return file.bytes();
}

QByteArray words(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int value : values) bytes += bytesOf(static_cast<std::int16_t>(value));
    return bytes;
}

/// Each curve value is its own place among the 90, plus `firstCurveValue`.
QByteArray curveSet(int firstCurveValue) {
    QByteArray bytes;
    for (int i = 0; i < 90; ++i) bytes += bytesOf(static_cast<float>(firstCurveValue + i));
    return bytes;
}

/// A body laid out by hand.
QByteArray plainBody(int begin = 1111, int end = 2222) {
    return bytesOf(1.0f, 2.0f) + words({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) + QByteArray(200 * 20, '\0') +
           words({301, -234, 222, -256}).repeated(41) + words({begin}) + curveSet(0) + words({end});
}

ClimateClass readBody(const QByteArray& body, Messages* messages = nullptr) {
    const QString path = freshFolder() + "/a.klm";
    writeFile(path, body);
    return readKlmFile(path, messages);
}

TEST(ClimateFile, BodyHasItsFixedLayoutAndIsWrittenBackAlike) {
    ASSERT_EQ(plainBody().size(), plainClimateBodySize);
    const ClimateClass climate = readBody(plainBody());
    EXPECT_EQ(climate.Kl_ClassHoursHeavy(DayPart::Day, 5, -100), 5);
    EXPECT_EQ(climate.Kl_ClassHoursHeavy(DayPart::Night, 1, -100), 6);
    EXPECT_EQ(climate.Kv_HeavyTempLimits(DayPart::Day, 40), (TempLimits{30.1f, -23.4f}));
    EXPECT_EQ(climate.Kv_HeavyTempLimits(DayPart::Night, 0), (TempLimits{22.2f, -25.6f}));
    for (GlassReflection set : reflections)
        EXPECT_EQ(climate.Kv_SolarCurve(set, Radiation::Diffuse, Direction::West),
                  (SolarCurve{63, 64, 65, 66, {67, 68, 69, 70, 71}}));

    const QString path = freshFolder() + "/copy.klm";
    SaveClimateTables(path, climate, GlassReflection::None);
    EXPECT_EQ(readFile(path), plainBody());
}

TEST(ClimateFile, TailHoldsFurtherCurvesOrZones) {
    const QByteArray first = words({20061}) + curveSet(100);
    const struct {
        QByteArray tail;
        int sets;
        float none, solarProtection;
        int zone2008, warnings;
    } cases[] = {{first + words({20062}) + curveSet(300) + words({0}), 111, 100, 300, 0, 0},
                 {first + words({7}), 11, 100, 0, 0, 0},
                 {words({0, 20101, 2, 3, 20101}), 10, 0, 0, 3, 0},
                 {words({0, 20101, 2, 3, 5}), 10, 0, 0, 3, 1}};
    for (const auto& expected : cases) {
        RecordedMessages messages;
        const ClimateClass climate = readBody(plainBody() + expected.tail, &messages);
        const auto firstValue = [&](GlassReflection set) {
            return climate.Kv_SolarCurve(set, Radiation::Direct, Direction::Horizontal).lowBreak;
        };
        EXPECT_EQ(climate.Kl_ReflectionSets, expected.sets);
        EXPECT_EQ(firstValue(GlassReflection::None), expected.none);
        EXPECT_EQ(firstValue(GlassReflection::SolarProtectionGlass), expected.solarProtection);
        EXPECT_EQ(climate.Kl_BBRZone2008, expected.zone2008);
        EXPECT_EQ(messages.told.size(), expected.warnings);
    }
}

/// A file with the set without reflections but none for solar-control glass: that glass takes the ordinary
/// glass's curves of the same file, not those of a climate read before it.
TEST(ClimateFile, WithoutItsOwnSetSolarControlGlassTakesTheOrdinaryGlasssCurves) {
    ClimateClass climate =
        readBody(plainBody() + words({20061}) + curveSet(100) + words({20062}) + curveSet(300));
    QByteArray body = plainBody();
    body.replace(curveSet(0), curveSet(200));
    climate = readBody(body + words({20061}) + curveSet(100) + words({7}));
    EXPECT_EQ(climate.Kl_ReflectionSets, 11);
    EXPECT_EQ(
        climate.Kv_SolarCurve(GlassReflection::SolarProtectionGlass, Radiation::Direct, Direction::Horizontal)
            .lowBreak,
        200);
}

/// The zones name rows of the rule tables: a zone beyond those of its zoning refuses the file, where it would
/// otherwise be taken as a zone that no table has.
TEST(ClimateFile, AZoneBeyondItsZoningRefusesTheFile) {
    EXPECT_EQ(readBody(plainBody() + words({0, 20101, 2, 3, 20101})).Kl_BBRZone2006, 2);
    for (const QByteArray& zones : {words({3, 3}), words({2, 4}), words({-1, 0})})
        EXPECT_THROW(readBody(plainBody() + words({0, 20101}) + zones + words({20101})), FileError);
}

TEST(ClimateFile, OnlyTwoWrongMarkersGiveAWarning) {
    RecordedMessages messages;
    readBody(plainBody(1111, 9999), &messages);
    EXPECT_TRUE(messages.told.isEmpty());
    readBody(plainBody(1234, 9999), &messages);
    EXPECT_EQ(messages.told, QStringList{Strings(1252) + "\n<1234> -< 9999>"});
    // Behind a zone block the word after the tag stands in the closing marker's place, and each message
    // has its own box, the zone block's first.
    RecordedMessages zoned;
    readBody(plainBody(1234, 2222) + words({0, 20101, 2, 3, 5}), &zoned);
    EXPECT_EQ(zoned.told, QStringList({Strings(12221), Strings(1252) + "\n<1234> -< 20101>"}));
}

TEST(ClimateFile, ImpossibleHoursAreRefusedWithTheFileAndWhereTheirBlockBegins) {
    // No night hours at all, and a negative count.
    for (QByteArray body :
         {bytesOf(1.0f, 2.0f) + words({1, 0, 3, 0, 5, 0, 7, 0, 9, 0}) + QByteArray(200 * 20, '\0'),
          bytesOf(1.0f, 2.0f) + words({1, 2, 3, 4, -5, 6, 7, 8, 9, 10}) + QByteArray(200 * 20, '\0')}) {
        body += plainBody().mid(body.size());
        const QString path = freshFolder() + "/a.klm";
        writeFile(path, body);
        EXPECT_THAT([&] { readKlmFile(path); },
                    testing::ThrowsMessage<FileError>(
                        testing::AllOf(testing::HasSubstr(path.toStdString()),
                                       testing::HasSubstr(Strings(22203).arg("", "0").toStdString()))));
    }
}

TEST(ClimateFile, HeaderHasItsFixedLayout) {
    const QString path = freshFolder() + "/12 A.clm";
    writeFile(path, bytesOf(QString("12"), 57.5f, -12.0f, 7.0f, QString("Särö"), QString("text")) +
                        words({3}) + bytesOf(45.0f, 0.7f, 9.0f, 0.0f, 0.0f) + words({4, 1, 1, 1, 1}) +
                        bytesOf(QString("spare")).repeated(5) + plainBody());
    const ClimateClass climate = readClmFile(path);
    EXPECT_EQ(climate.SiteName, "Särö");
    EXPECT_EQ(climate.Longitude, -12);
    EXPECT_EQ(climate.Altitude, 45);
    EXPECT_EQ(climate.Fuktkompensering, 0.7f);
    EXPECT_EQ(climate.SiteArea, 4);
    EXPECT_EQ(climate.Kv_BodyHead(1), 2);
}

TEST(StatisticsFiles, LastFieldCountsInMonthLinesButNotInHumidityLines) {
    const QByteArray rest = QByteArray("no tab\n").repeated(602);
    const QByteArray line = "-50\t120\t10.5\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t12";
    const MonthClassHours hours = parseMonthStatistics(line + "\t99\n" + rest);
    EXPECT_EQ(hours(0, -100), 120);
    EXPECT_EQ(hours(1, -100), 10);
    EXPECT_EQ(parseMonthStatistics(line + "\n" + rest)(12, -100), 12);
    EXPECT_THROW(parseMonthStatistics(line + "\t99\t\n" + rest), FileError);
    EXPECT_THROW(parseMonthStatistics("-50\t120\t120\n" + rest), FileError);  // months without hours

    const HumidityHours humidity = parseHumidityStatistics("heading\n-3,5\t1\t2,9\t3\n");
    EXPECT_EQ(humidity(-4, 1), 2);
    EXPECT_EQ(humidity(-4, 2), 0);
    for (const char* empty : {"", "heading\n", "heading\nno tab\n\n"})
        EXPECT_THROW(parseHumidityStatistics(empty), FileError) << empty;
}

// Fields beyond the last humidity are passed over, up to 255 fields that end in a tab; a line of more ends
// the read.
TEST(StatisticsFiles, AHumidityLineOfMoreThan255FieldsEndsTheRead) {
    EXPECT_EQ(parseHumidityStatistics("heading\n1\t" + QByteArray("7\t").repeated(254) + "\n")(1, 100), 7);
    EXPECT_THROW(parseHumidityStatistics("heading\n1\t" + QByteArray("7\t").repeated(255) + "\n"), FileError);
}

// A line with no tab, a blank one too, holds no degree: it leaves the hours at 0 °C as the line before gave
// them.
TEST(StatisticsFiles, AHumidityLineWithoutATabLeavesTheHoursOfNoughtDegrees) {
    for (const char* after : {"\n", "\r\n", "no tab\n"}) {
        const HumidityHours humidity = parseHumidityStatistics(QByteArray("heading\n0\t5\t7\t\n") + after);
        EXPECT_EQ(humidity(0, 0), 5) << after;
        EXPECT_EQ(humidity(0, 1), 7) << after;
    }
}

// A line whose degree is no number refuses the file: read as 0 °C it would put its hours over that degree's.
TEST(StatisticsFiles, AHumidityLineWhoseDegreeIsNoNumberIsRefused) {
    EXPECT_THROW(parseHumidityStatistics("heading\n0\t5\t7\t\nT\t1\t1\t\n"), FileError);
    EXPECT_THROW(parseHumidityStatistics("heading\n\t1\t1\t\n0\t5\t7\t\n"), FileError);
}

TEST(StatisticsFiles, ANegativeCountIsRefused) {
    const QByteArray rest = QByteArray("no tab\n").repeated(602);
    EXPECT_THROW(parseMonthStatistics("-50\t120\t-10\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t12\n" + rest), FileError);
    EXPECT_THROW(parseHumidityStatistics("heading\n-3\t1\t-2\t3\n"), FileError);
}

TEST(StatisticsFiles, CountsThatAreNoNumbersAreRefused) {
    const QByteArray rest = QByteArray("no tab\n").repeated(602);
    const QByteArray line = "-50\t120\t10.5\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t12\n";
    for (const QByteArray bad : {"NaN", "x", "inf"}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_THROW(parseMonthStatistics(QByteArray(line).replace("10.5", bad) + rest), FileError);
        EXPECT_THROW(parseHumidityStatistics("heading\n-3,5\t1\t" + bad + "\t3\n"), FileError);
        EXPECT_THROW(parseHumidityStatistics("heading\n" + bad + "\t1\t2\t3\n"), FileError);
    }
}

}  // namespace
