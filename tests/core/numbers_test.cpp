/*
 * Pins down how numbers are read, rounded, written, interpolated and converted, mostly by tables
 * of input and expected result that one loop goes through. Written numbers take a decimal comma
 * unless a test makes a language object, which then holds for the rest of that test. Many results
 * are compared exactly, so the width of a value matters: a literal with an f is not the same
 * number as the one without it.
 */
#include <gmock/gmock.h>

#include "core/arithmetic.h"
#include "core/calendar.h"
#include "core/heaviness.h"
#include "core/interpolation.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/trigonometry.h"
#include "core/units.h"
#include "platform/error.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"

TEST(NumberInput, LenientReadingTakesWhatItCan) {
    // The first decimal sign settles the reading: 1.000,5 stops at the comma and gives 1, while
    // the blank in 1 000,5 is passed over. D marks an exponent as E does, so 2D-1 is 0.2, and an
    // exponent without figures is dropped. A number too large for a double gives 0, not infinity.
    const std::pair<const char*, double> cases[] = {
        {"", 0},        {"-", 0},       {"+7", 7},           {"1,5", 1.5},   {"1.5", 1.5},
        {",5", 0.5},    {"5,", 5},      {"1 000,5", 1000.5}, {"1.000,5", 1}, {"2,5e3", 2500},
        {"2D-1", 0.2},  {"12e", 12},    {"12abc", 12},       {"abc", 0},     {"1e400", 0},
        {"1.5e400", 0}, {"1,5e400", 0}, {"−3", -3}};
    for (const auto& [text, value] : cases) EXPECT_EQ(TextToValue(text), value) << text;
    // Only a point counts as a decimal sign here, so the reading ends at the comma.
    EXPECT_EQ(leadingNumber("0,5"), 0);
    EXPECT_EQ(ParseSIPrefixedValue("2,5k"), 2500);
    // The letter y stands for a millionth, as k does for a thousand.
    EXPECT_FLOAT_EQ(ParseSIPrefixedValue("3y"), 3e-6f);
    EXPECT_EQ(TextBoxValueClamped("1e300", 0, 10), 10);
    EXPECT_EQ(std::get<double>(NumberOrText("1 234,5")), 1234.5);
    // An exponent keeps the entry a text here, though the lenient reading above would take it as a
    // number.
    EXPECT_EQ(std::get<QString>(NumberOrText("1e5")), "1e5");
}

TEST(NumberInput, AnIndexOutsideItsBoundsNamesTheBoundItPassed) {
    EXPECT_NO_THROW(CheckIndexRange(5, 1, 10, "data.txt", "Fuel", 3));
    const InEnglish english;
    for (const auto& [value, words] :
         {std::pair{0, "it is 0 and can't be less than 1"}, {11, "it is 11 and can't be greater than 10"}}) {
        try {
            CheckIndexRange(value, 1, 10, "data.txt", "Fuel", 3);
            // Notes the failure without leaving the test, so the other bound is still tried.
            ADD_FAILURE() << value;
        } catch (const FileError& error) {
            EXPECT_EQ(
                error.message(),
                QString("You have wrong index in the file \"data.txt\"\n on row 3 ( Fuel )\n ") + words);
        }
    }
}

TEST(NumberInput, AFieldMustHoldNothingButTheNumber) {
    // Blanks around the number and between its thousands are allowed. Anything left over is not:
    // 12abc, which the lenient reading takes as 12, gives no value here.
    EXPECT_EQ(parseNumber(" -1 200,5 "), -1200.5);
    for (const char* text : {"", "-", "1.2.3", "12abc", "1e", "1e400", "nan", "inf"})
        EXPECT_FALSE(parseNumber(text)) << text;
}

TEST(NumberInput, TypedWholeNumbersRoundHalvesToEvenWithinTheirBounds) {
    // A comma ends the number that is read, but the text still counts as a number.
    const std::vector<std::pair<const char*, int>> cases = {
        {"2.5", 2},  {"3.5", 4}, {"3,5", 3},  {"14", 14},   {"14.5", 14}, {"15.5", -1},
        {"0.5", -1}, {"", -1},   {"tre", -1}, {"7 st", -1}, {"1e1", 10}};
    // The bounds apply after the rounding: 14.5 becomes 14 and is accepted, while 0.5 becomes 0
    // and 15.5 becomes 16, and both give the fallback -1.
    for (const auto& [text, value] : cases) EXPECT_EQ(LONGCHECK(text, 1, 14, -1), value) << text;
    // Without a fallback of its own a value out of bounds gives 0.
    EXPECT_EQ(LONGCHECK("5", 1, 4), 0);
    EXPECT_EQ(INTEGERCHECK("40000", 1, 32767, 9), 9);
    // The bounds themselves are allowed, down to the lowest number 16 bits hold.
    EXPECT_EQ(INTEGERCHECK("-32768", -32768, 0), -32768);
}

TEST(NumberFormat, ClockTimes) {
    // Minutes after midnight, rounded as a whole (halves to even) or within their hour (halves away from
    // zero).
    const struct {
        double minutes;
        const char* whole;
        const char* ofTheHour;
    } cases[] = {{0, "00:00", "00:00"},     {75, "01:15", "01:15"},   {479.6, "08:00", "07:60"},
                 {479.4, "07:59", "07:59"}, {1440, "24:00", "24:00"}, {90.5, "01:30", "01:31"},
                 {1439.5, "24:00", "23:60"}};
    // Rounded as a whole, 479.6 is 480 minutes, or 08:00. Rounded within the hour it is 7 hours
    // and 59.6 minutes, which become 60 without carrying, so 07:60. The halves part at 90.5: to
    // even gives 90 minutes and 01:30, away from zero turns 30.5 into 31. The end of the day is
    // 24:00 and does not wrap to 00:00.
    for (const auto& [minutes, whole, ofTheHour] : cases) {
        EXPECT_EQ(clockText(minutes), whole) << minutes;
        EXPECT_EQ(clockText(minutes, ClockRounding::MinutesOfTheHour), ofTheHour) << minutes;
    }
}

TEST(NumberFormat, FiguresTakeTheDecimalsOfTheirSize) {
    // The supply's figures write those between a thousandth and a tenth with three decimals; the co-run's as
    // whole numbers. One decimal more is one more at every size, also in powers of ten.
    const struct {
        double figure;
        // Decimals on top of those the size calls for: 2.34 is 2,3 with none extra and 2,34 with
        // one.
        int extra;
        const char* threeDecimals;
        const char* whole;
    } cases[] = {{1234.4, 0, "1234", "1234"},
                 {12.25, 0, "12", "12"},
                 {9.96, 0, "10,0", "10,0"},
                 {2.34, 0, "2,3", "2,3"},
                 {0.456, 0, "0,46", "0,46"},
                 {0.0456, 0, "0,046", "0"},
                 {0.0004, 0, "0", "0"},
                 {-2.34, 0, "-2,3", "-2,3"},
                 {2.34, 1, "2,34", "2,34"},
                 {0.0456, 1, "0,0456", "0,0"},
                 {2'500'000, 0, "2,5E+06", "2,5E+06"},
                 {2'500'000, 1, "2,50E+06", "2,50E+06"},
                 {1'000'000, 0, "1000000", "1000000"}};
    // The size is judged before the rounding: 9.96 is below ten and gets one decimal, so it
    // becomes 10,0 and not 10. With one extra decimal the whole-number column writes 0.0456 as
    // 0,0. A million is still written out, while 2.5 million takes a power of ten.
    for (const auto& [figure, extra, threeDecimals, whole] : cases) {
        EXPECT_EQ(sizedNumberText(figure, extra, SmallFigures::ThreeDecimals), threeDecimals)
            << figure << " " << extra;
        EXPECT_EQ(sizedNumberText(figure, extra, SmallFigures::Whole), whole) << figure << " " << extra;
    }
}

TEST(NumberFormat, Patterns) {
    // Halves go away from zero and are judged on the decimal figures: 2.675 is stored slightly
    // below its half and still gives 2,68. A value that rounds to zero loses its minus sign. With
    // an exponent the rounding may carry, so -0.00099996, or -9.9996E-04, becomes -1,00E-03.
    // Either decimal sign works in a pattern, but the comma in l/s,m² belongs to the unit and
    // stays.
    const std::tuple<double, QString, QString> cases[] = {{2.675, "0.00", "2,68"},
                                                          {-2.5, "0", "-3"},
                                                          {0.5, "0", "1"},
                                                          {0.049, "0.0", "0,0"},
                                                          {0.05, "0.0", "0,1"},
                                                          {-0.004, "0.00", "0,00"},
                                                          {99.96, "0.0", "100,0"},
                                                          {0, "0.00", "0,00"},
                                                          {5, "00", "05"},
                                                          {123, "00", "123"},
                                                          {21.04, "0.0 °C", "21,0 °C"},
                                                          {0.256, "0%", "26%"},
                                                          {0, "0.0 %", "0,0 %"},
                                                          {12, "0 ", "12 "},
                                                          {1234567, "### ### ### ##0", "1 234 567"},
                                                          {-12, "### ### ##0.00", "-12,00"},
                                                          {500, "0 000", "0 500"},
                                                          {1234567, "#,##0", "1 234 567"},
                                                          {1.5, "0.0##", "1,5"},
                                                          {2, "0.##", "2"},
                                                          {1.26, "0.0 l/s,m²", "1,3 l/s,m²"},
                                                          {123456, "0,00E+00", "1,23E+05"},
                                                          {-0.00099996, "0.00E+00", "-1,00E-03"},
                                                          {0, "0.0E+00", "0,0E+00"},
                                                          {1e20, "0", "100000000000000000000"},
                                                          {NAN, "0.0", "?"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(formatNumber(value, pattern), text);
}

TEST(NumberFormat, ShortestFormFollowsWidthAndDecimalSign) {
    // A float is written with the figures a float can hold; widened to a double first it would
    // show as 0.10000000149.
    EXPECT_EQ(numberText(0.1f), "0,1");
    // The sum is not exactly 0.3 as a double, so the last uncertain figures have to be left out.
    EXPECT_EQ(numberText(0.1 + 0.2), "0,3");
    EXPECT_EQ(numberText(-0.00001f), "-1E-05");
    EXPECT_EQ(SignificantText(0.012345f, 3), "0,0123");
    const InEnglish english;
    EXPECT_EQ(formatFixed(1.5, 2) + ' ' + numberText(2.5), "1.50 2.5");
}

TEST(NumberFormat, ResultFormats) {
    // The two forms of FormatWithPrecision read their first number differently. With four
    // arguments a positive one counts decimals, so 1234.5 with 1 gives 1234,5; with fewer it
    // counts significant figures, so 1234 with 3 gives 1230. The argument after the value is a
    // power of ten to divide by: 5678 with 3 is 5.678, written 5,68. RoundedLog10Text goes up to a
    // whole exponent: the logarithm of 150 is about 2.18 and gives 3.
    const std::pair<QString, const char*> cases[] = {{FormatByDecimals(0, 2), "0"},
                                                     {FormatByDecimals(1000, 1), "1000,0"},
                                                     {FormatByDecimals(1000.5, 1), "1001"},
                                                     {FormatByDecimals(12.3456, 3), "12,35"},
                                                     {FormatByDecimals(5.4321, 3), "5,432"},
                                                     {FormatByDecimals(0.0005, 2), "5,00E-04"},
                                                     {FormatByDecimalsSmall(1, 1), "1,0"},
                                                     {FormatByDecimalsSmall(50, 2), "50,0"},
                                                     {FormatByDecimalsSmall(0.004, 3), "0,004"},
                                                     {FormatByDecimalsSmall(0.0005, 3), "5,00E-04"},
                                                     {FormatWithPrecision(1, 1234.5, 0, 40), "1234,5"},
                                                     {FormatWithPrecision(-3, 12.345, 0, 40), "12,3"},
                                                     {FormatWithPrecision(-3, 1234.5, 0, 40), "1230"},
                                                     {FormatWithPrecision(-3, 0.012345, 0, 40), "0,012"},
                                                     {FormatWithPrecision(2, 0, 0, 40), "0,00"},
                                                     {FormatWithPrecision(1, 1234, 3, 40), "1,2"},
                                                     {FormatWithPrecision(20, 1, 0, 40), "?"},
                                                     {FormatWithPrecision(3, 1234), "1230"},
                                                     {FormatWithPrecision(3, 5678, 3), "5,68"},
                                                     {FormatPrintValue(12.5, 3), "12,5"},
                                                     {FormatPrintValue(12.345, 5), "12,345"},
                                                     {FormatPrintValue(7, 2), "7"},
                                                     {FormatPrintValue(12.34, 0), "12"},
                                                     {FormatPrintValue(12.5, 0), "12,5"},
                                                     {FormatPrintValue(-1.5, 1), "-1,5"},
                                                     {FormatPrintValue(1234.5, 1, 2), "1200"},
                                                     {FormatNumberForPrint(12.0), "12"},
                                                     {FormatNumberForPrint(0.5f), "0,5000"},
                                                     {FormatNumberForPrint(-3.14159), "-3,142"},
                                                     {FormatNumberForPrint(999.96), "1000,0"},
                                                     {FormatNumberForPrint(1.5e-7), "1,500E-7"},
                                                     {RoundedLog10Text(150), "3,0000"},
                                                     {RoundedLog10Text(1), "0,0000"},
                                                     {HeavinessText(2), "Tung"},
                                                     {HeavinessText(0.02), "0,02"},
                                                     {MonthName(13), "Periodtyp 13"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Heaviness, WallLimitsHoldAtTheValuesOwnWidth) {
    // As a float 0.035 lies slightly above the double of the same figures, and 0.01375 slightly
    // below. Limits held as doubles would therefore put both walls in the neighbouring class.
    const std::pair<float, int> cases[] = {
        {0.035f, 1}, {0.0351f, 0}, {0.01375f, 1}, {0.0137f, 2}, {0.05f, 0}};
    for (const auto& [wall, heaviness] : cases) EXPECT_EQ(HeavinessFromWall(wall), heaviness) << wall;
}

TEST(Calendar, MonthNamesAreSwedishInEveryLanguage) {
    const InLanguage german(germanLanguage, ',');
    EXPECT_EQ(MonthName(1) + ' ' + MonthName(5) + ' ' + MonthName(12), "Januari Maj December");
    // Months count from 1, and a number outside the year is named as a period type instead of
    // being refused.
    EXPECT_EQ(MonthName(0), "Periodtyp 0");
    EXPECT_EQ(localMonthName(5), "Mai");
}

TEST(Calendar, ShortMonthNamesAreTheLanguagesOwn) {
    EXPECT_EQ(shortMonthName(3) + shortMonthName(5) + shortMonthName(12), "MarMajDec");
    const InLanguage estonian(estonianLanguage, ',');
    // Estonian names are not cut at three letters, which would make June and July the same.
    EXPECT_EQ(shortMonthName(2) + shortMonthName(6) + shortMonthName(7) + shortMonthName(9),
              "VeebrJuuniJuuliSept");
    const InLanguage german(germanLanguage, ',');
    EXPECT_EQ(shortMonthName(3) + shortMonthName(12), "MärDez");
}

TEST(Arithmetic, Rounding) {
    EXPECT_DOUBLE_EQ(RoundSignificant(1234.5, 2), 1200);
    // A half goes to the even figure, so -2.5 gives -2.
    EXPECT_DOUBLE_EQ(RoundSignificant(-2.5, 1), -2);
    EXPECT_DOUBLE_EQ(CutSignificantDigits(12.789, 3), 12.7);
    EXPECT_EQ(CutSignificantDigits(1e25, 3), 0) << "a figure of 10^25 or more gives nothing";
    EXPECT_DOUBLE_EQ(TruncateSignificant(0.04567, 2), 0.045);
    // Max moves the end away from zero here, so that -3400 lies within the axis; Min below takes
    // 3400 back to 3000.
    EXPECT_EQ(RoundToLeadingDigit(-3400, AxisEnd::Max), -4000);
    EXPECT_EQ(RoundToLeadingDigit(3400, AxisEnd::Min), 3000);
    EXPECT_EQ(SnapToStep(0.26f, 0.1f), 0.3f);
    // Half a step is added and the rest cut: 2.26 + 0.25 is 2.51, which gives 2.5.
    EXPECT_EQ(SnapToStep(2.26f, 0.5f), 2.5f);
    // Below the axis the half step is added and the rest cut towards the axis.
    EXPECT_EQ(SnapToStep(-2.26f, 0.5f), -2.0f);
    EXPECT_EQ(SnapToStep(-1.4f, 2), 0);
    // Even a value that lies on a step moves: -2 + 0.25 is -1.75, cut towards the axis to -1.5.
    EXPECT_EQ(SnapToStep(-2, 0.5f), -1.5f);
    EXPECT_EQ(SnapToStep(-0.26f, 0.1f), -0.3f)
        << "a decimal step through the decimal text, as above the axis";
    // Above the axis a step of 0 gives the same as a step of 0.1.
    EXPECT_EQ(SnapToStep(0.26f, 0), 0.3f);
    EXPECT_EQ(SnapToStep(-0.26f, 0), -0.2f) << "a step of 0 cuts towards the axis below it";
    EXPECT_EQ(FractionalPart(-2.25), -0.25f);
    EXPECT_EQ(ReduceModulo(725, 360), 5);
    // A value equal to the modulus stays as it is and does not become 0.
    EXPECT_EQ(ReduceModulo(360, 360), 360);
    EXPECT_EQ(ReduceModulo(725, 0), 725) << "no division by a modulus of 0";
}

TEST(Arithmetic, AxesEndOnOneTwoOrFive) {
    // The first number is the end of the axis. The values 2 and 10 are moved on to the next end, 5
    // and 20, while 0.5 and 1 keep their own. Zero gets the axis of 1, and a negative value gets
    // an empty one.
    const std::pair<double, AxisSteps> cases[] = {
        {1.5, {2, 1, 0.2f}},        {2, {5, 1, 0.5f}},    {10, {20, 10, 2}},    {0.15, {0.2f, 0.1f, 0.02f}},
        {0.5, {0.5f, 0.1f, 0.05f}}, {1, {1, 0.2f, 0.1f}}, {0, {1, 0.2f, 0.1f}}, {-3, {}}};
    for (const auto& [value, axis] : cases) EXPECT_EQ(RoundUpTo125(value), axis) << value;
}

TEST(Arithmetic, GuardedDivisionAndAngles) {
    EXPECT_EQ(SafeDivide(5, 0), 0);
    EXPECT_EQ(SafeDivide(1, 2), 0.5f);
    // A quotient too large is held at 1e25 with its sign kept.
    EXPECT_EQ(SafeDivide(-1e300, 1e-300), -1e25);
    // A divisor this small already counts as zero.
    EXPECT_EQ(DivideOrZero(1, 5e-7), 0);
    // A divisor of zero is answered before the sign is looked at, so this large negative number
    // comes back where the next line gives 0.
    EXPECT_EQ(NonNegativeRatio(-3, 0), -1e50);
    EXPECT_EQ(NonNegativeRatio(-1, 2), 0);
    // This is the cosine with pi taken as 3.1416; the tolerance is narrow enough to turn down an
    // exact 0.5.
    EXPECT_NEAR(Trigmetric::CosOfDegrees(60), 0.4999979, 1e-7);
    // An argument just past 1, as rounding may leave it, gives a right angle and not NaN.
    EXPECT_NEAR(Trigmetric::ArcSinOf(1.0000001), 1.5707963, 1e-6);
}

TEST(Interpolation, VariantsDifferOutsideAndAtCoincidingPoints) {
    // The arguments are the place, the two points and then their two values. Halfway from 0 to 10
    // lies halfway from 10 to 20.
    EXPECT_EQ(InterpolClamped(5, 0, 10, 10, 20), 15);
    EXPECT_EQ(InterpolClamped(12, 0, 10, 10, 20), 20);
    // With the points in falling order this variant does not interpolate but gives the first
    // value; InterpolCapped below does interpolate between such points.
    EXPECT_EQ(InterpolClamped(5, 10, 0, 10, 20), 10);
    // Outside the points this variant follows the line on, where the clamped one stops at 20. For
    // coinciding points it takes the mean, (10 + 21) / 2.
    EXPECT_EQ(InterpolOrMean(20, 0, 10, 10, 20), 30);
    EXPECT_EQ(InterpolOrMean(1, 3, 3, 10, 21), 15.5f);
    EXPECT_EQ(InterpolCapped(2.5, 10, 0, 20, 10), 12.5);
    EXPECT_EQ(InterpolCapped(9.99999999995, 10, 0, 20, 10), 20);
    EXPECT_EQ(InterpolLinear(-10, 0, 10, 10, 20), 0);
    // For coinciding points the two limited variants differ: this one gives the second value, the
    // next one the first.
    EXPECT_EQ(InterpolLimited(4, 3, 3, 10, 20), 20);
    EXPECT_EQ(InterpolLimitedSafe(4, 3, 3, 10, 20), 10);
}

TEST(Units, PowersAndEnergies) {
    // The power is per square metre: 12.5 W on each of 2000 m² is 25,000 W, or 25 kW.
    EXPECT_EQ(PowerInPresentationUnit(12.5, PowerUnit::kW, 2000), 25);
    EXPECT_EQ(PowerInPresentationUnit(12.5, PowerUnit{9}, 2000), 0);
    // A unit per square metre leaves the area out of it: 85,000 Wh is 85 kWh. The total below
    // multiplies by 2000 m² and gives 170 MWh.
    EXPECT_EQ(EnergyInPresentationUnit(85000, EnergyUnit::kWh_m2, 2000), 85);
    EXPECT_EQ(EnergyInPresentationUnit(85000, EnergyUnit::MWh, 2000), 170);
    EXPECT_EQ(EnergyUnitText(EnergyUnit::kWh_m2), "kWh/m²,år");
    EXPECT_EQ(EnergyUnitText(EnergyUnit::GWh), "GWh/år");
    EXPECT_EQ(PowerUnitText(PowerUnit::kW_m2), "kW/m²");
    EXPECT_EQ(AppendPowerCostUnit("kr", PowerUnit::MW), "kr/MW");
    // A plain kWh is not per area, so nothing is added to the currency.
    EXPECT_EQ(AppendEnergyAreaUnit("kr", EnergyUnit::kWh), "kr");
}

TEST(Units, AirFlowsGoBothWays) {
    const AirFlowBasis basis{.area = 100, .volume = 300, .reference = 2};
    // One litre a second per square metre, in every unit and in the order of the unit's number,
    // which is the index. On 100 m² it is 100 l/s or 360 m³/h; in 300 m³ that makes 1.2 air
    // changes an hour, and of a reference of 2 it is 50 percent. A new unit needs its figure here,
    // or the loop reads past the end.
    const float oneLitre[] = {1, 0.06f, 3.6f, 100, 6000, 0.1f, 6, 360, 1.2f, 50, 211.9f, 0.19696f};
    for (const AirFlowUnit unit : airFlowUnits) {
        const float flow = oneLitre[static_cast<int>(unit)];
        // The quotient is compared with 1, so the tolerance is relative and suits 6000 as well as
        // 0.06.
        EXPECT_NEAR(AirFlowToUnit(1, unit, basis) / flow, 1, 1e-4) << static_cast<int>(unit);
        EXPECT_NEAR(AirFlowFromUnit(flow, unit, basis), 1, 1e-4) << static_cast<int>(unit);
    }
    // Three changes of 300 m³ an hour are 900 m³/h, or 250 l/s, which is 2.5 on each of the 100
    // m².
    EXPECT_EQ(AirFlowTextFromUnit("3", AirFlowUnit::AirChanges, basis), 2.5f);
    EXPECT_EQ(AirFlowFromUnit(5, AirFlowUnit::l_s, {}), 0);
    EXPECT_EQ(AirFlowToUnitText(1, AirFlowUnit::l_s, {}), "0") << "no area holds no flow";
    EXPECT_EQ(AirFlowUnitText(AirFlowUnit::Percent), "% av referensflöde");
    // The twelve units are numbered from 0, so 12 is the first number without one; it is named in
    // the text, not refused.
    EXPECT_EQ(AirFlowUnitText(AirFlowUnit{12}), "<Class:AirFlow Unknown sort:12>");
}
