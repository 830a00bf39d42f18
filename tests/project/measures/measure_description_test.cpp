/*
 * Checks the Swedish text that describes a measure. ParameterString turns type, subtype and data
 * values into sentences about what changes; NicePrint sets the whole description together from the
 * measure, its package, the costs and the room types; fixedPlaceText names a fixed place in the
 * order. Many expected texts are exact down to blanks and line breaks, so a changed string, unit
 * or separator shows here. The language is switched in places to show that the parameter texts do
 * not follow it.
 */
#include "project/measures/measure_description.h"

#include <gtest/gtest.h>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/measures/measure_types.h"
#include "support/common/scoped_language.h"

namespace {

// The data values stay as text, because the description repeats them as entered: 0.8 keeps its
// point and 0,45 its comma.
TotalAnalysÅtgärdClass measureOf(int typ, int subtype, std::vector<QString> data = {}) {
    TotalAnalysÅtgärdClass measure;
    measure.nr = 1;
    measure.typ = static_cast<std::int16_t>(typ);
    measure.UnderTyp = static_cast<std::int16_t>(subtype);
    measure.data = std::move(data);
    return measure;
}

}  // namespace

TEST(ParameterText, SaysWhatTheMeasureChanges) {
    struct Case {
        TotalAnalysÅtgärdClass measure;
        QString text;
    };
    // The first value is the factor on the U-value and the second the per cent taken off the
    // leakage. When the second is 0 or left out, the text says that the tightness is as before.
    TotalAnalysÅtgärdClass halfFacades = measureOf(2, 1, {"0.8", "10"});
    halfFacades.fasad = PerFacade<float>::filledWith(0.5F);
    TotalAnalysÅtgärdClass windows = measureOf(3, 1, {"0,45", "1", "80"});
    // Four facades treated in full and a roof not treated make four parts of five, the 80% of the
    // building in the text. The 80 among the data is the glass share.
    windows.ROOF = 0;
    // Cases 1 and 6, counted from 0, are looked up again below, so new cases belong after them. An
    // unknown type and an unknown subtype read differently: type 17 gets the message about the
    // first index, while 2:5 and 6:4 get the one that names both numbers. Even so, 2:5 still has
    // its line about tightness.
    const std::vector<Case> cases{
        {measureOf(2, 1, {"0.8", "0"}),
         "Fasadernas u-värdet på hela byggnaden ändras med en faktor 0.8\n"
         "Fasaderna på hela byggnaden har samma täthet som tidigare "},
        {halfFacades,
         "Fasadernas u-värdet på 50% av byggnaden ändras med en faktor 0.8\n"
         "Fasaderna på 50% av byggnaden tätas så läckaget blir 10 % mindre "},
        {measureOf(2, 5, {"74"}),
         "Odefinierad index i TotalanalysÅtgärdClass:SetStrings 2:5\n"
         "Fasaderna på hela byggnaden har samma täthet som tidigare "},
        {windows,
         "Fönster på 80% av byggnaden byts till fönster med följande egenskaper\nSolfaktor = 0,45 -\n"
         "Uvärde = 1 W/m²·°C \nGlasandel = 80 %"},
        {measureOf(5, 1, {"0.5"}), "Bottenplattans u-värdet  ändras med en faktor 0.5"},
        {measureOf(17, 1), "Odefinierad första index i TotalanalysÅtgärdClass:SetStrings 17\n"},
        {measureOf(1, 1, {"10", "2", "0", "0", "1", "2,4", "0,5"}),
         "Värme-Energin  ändras med 10 MWh/år\nEl-Energin  ändras med 2 kWh/m².år"},
        {measureOf(1, 2, {"10", "2", "2", "0", "1", "2,4", "0,5"}),
         "Värme-Energin  ändras med 10 MWh/år\nEl-Energin  ändras med 2 kWh/m².år\nKyl-Energin  ändras med 2 "
         "%"},
        {measureOf(6, 3, {"0,3"}), "Luftflöde ändras till 0,3 l/s.m² "},
        {measureOf(6, 4, {"1"}), "Odefinierad index i TotalanalysÅtgärdClass:SetStrings 6:4"},
        // Different uses over summer and winter, then the value for summer day, summer night, winter day, ...
        {measureOf(7, 2, {"5", "1", "4", "0,5"}), Strings(31357) + "\n" +
                                                      Strings(31366).arg(Strings(31368), "5w/m²") + "\n" +
                                                      Strings(31366).arg(Strings(31369), "1w/m²") + "\n" +
                                                      Strings(31366).arg(Strings(31370), "4w/m²") + "\n" +
                                                      Strings(31366).arg(Strings(31371), "0,5w/m²") + "\n"},
        {measureOf(9, 1, {"1", "1", "1", "1", "0.5", "0.5", "0.5", "0.5", "2", "0"}), ""},
        // Extra losses, whatever the subtype, by day and night only where they differ
        {measureOf(14, 1,
                   {"5", "0", "10", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}),
         "Absolut mängd extra radiatorvärme: 5 [kWh/m²,år]\nRelativ mängd extra radiatorvärme: 10 [%]"},
        {measureOf(14, 3,
                   {"5", "2", "-9999", "4", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}),
         "Absolut mängd extra radiatorvärme: Dag 5, Natt 2 [kWh/m²,år]\n"
         "Relativ mängd extra radiatorvärme: Dag -9999, Natt 4 [%]"},
    };
    // A failure prints the type, which several cases share, so the compared texts have to tell
    // them apart.
    for (const Case& c : cases) EXPECT_EQ(ParameterString(c.measure), c.text) << c.measure.typ;

    {
        // The measure's texts are Swedish in every language, its units too.
        const InEnglish english;
        EXPECT_EQ(ParameterString(measureOf(4, 2, {"0.12"})),
                  "Taket på hela byggnaden kompletteras med ett skikt som har uvärde 0.12 W/m²·°C ");
        // The expected text stands in cases from before the switch to English; the text made now
        // must be the same.
        EXPECT_EQ(ParameterString(halfFacades), cases[1].text);
        // The last data value of case 6 is left out here, and the text must not change with it.
        EXPECT_EQ(ParameterString(measureOf(1, 1, {"10", "2", "0", "0", "1", "2,4"})), cases[6].text);
    }

    // The eight-value form: summer and winter of each part of the week on one line. The winter half of a
    // per cent factor begins with a blank, but not on the weekend night's line; a factor without a unit has
    // none, so its halves run together.
    const TotalAnalysÅtgärdClass eight =
        measureOf(15, 4, {"1", "1", "1", "1", "0.5", "0.5", "0.5", "0.5", "2", "1"});
    // The inner arg puts the name of the weekend night into the summer or winter phrase, and the
    // outer one joins that phrase with its value. The line is put together before the English
    // block, where Strings gives the Swedish words used in the text.
    const QString weekendNight = Strings(31365).arg(Strings(31376).arg(Strings(31375)), "1%") +
                                 Strings(31365).arg(Strings(31377).arg(Strings(31375)), "0.5%") + "\n";
    // Values 1 to 4 are for summer and 5 to 8 for winter, so each line pairs a 1 with a 0.5.
    EXPECT_TRUE(ParameterString(eight).startsWith(Strings(31359) + "\n"));
    EXPECT_TRUE(ParameterString(eight).endsWith(weekendNight)) << ParameterString(eight).toStdString();
    {
        const InEnglish english;
        EXPECT_TRUE(ParameterString(eight).contains(
            "\nFaktor för sommar vardag dag = 1% Faktor för vinter vardag dag = 0.5%\n"));
        EXPECT_TRUE(ParameterString(eight).endsWith(
            "\nFaktor för sommar helg natt = 1%Faktor för vinter helg natt = 0.5%\n"));
        // The same data in a subtype whose factor has no unit, so only the separator and the per
        // cent sign differ from the text above.
        const TotalAnalysÅtgärdClass bare =
            measureOf(15, 1, {"1", "1", "1", "1", "0.5", "0.5", "0.5", "0.5", "2", "1"});
        EXPECT_TRUE(ParameterString(bare).contains(
            "\nFaktor för sommar vardag dag = 1Faktor för vinter vardag dag = 0.5\n"))
            << ParameterString(bare).toStdString();
    }
}

TEST(MeasureDescription, TellsCostsGroupsAndLimits) {
    // The sign is put back by hand on the last line, so nothing in between may leave the test
    // early; an ASSERT would let the comma through to later tests.
    const QChar sign = decimalSign();
    setDecimalSign(',');
    TotalAnalysClass package;
    package.measures.resize(7);
    // The texts refer to other measures by nr, so the numbers have to agree with the places.
    for (int place = 1; place <= 7; ++place) package.Åtgärd(place).nr = static_cast<std::int16_t>(place);
    // These three share exclusion group 2, which the text lists as 3,5 och 7, with the word only
    // before the last.
    for (const int member : {3, 5, 7}) package.Åtgärd(member).EjKombinationsIndex = 2;
    package.Åtgärd(1).Namn = "Först av allt";

    // A copy: it keeps number 3 and group 2, while the changes below leave the package's own
    // measure 3 alone. The other members of the group and the name of measure 1 must therefore
    // come from the package.
    TotalAnalysÅtgärdClass measure = package.Åtgärd(3);
    measure.Namn = "Tilläggsisolering";
    measure.typ = 2;
    measure.UnderTyp = 2;
    measure.data = {"0,2"};
    measure.setHelp(3, "  Mer isolering");
    measure.kostnad = 200;
    measure.KostnadSort = 4;
    // Negative means a saving: the text calls it a decrease and prints 500 without the sign. Basis
    // 0 is kronor a year.
    measure.DriftKostnad = -500;
    measure.DriftKostnadSort = 0;
    // The number of the measure that has to be done first; the text adds its name.
    measure.EfterAnnanÅtgärd = 1;
    // Priority 1 is first and 2 is last, so 3 means place 2 from the start.
    measure.prioritet = 3;
    // With this flag and the next both at 1, the text must say working days only and not mention
    // weekends.
    measure.WorkDayAction = 1;
    measure.WeekEndAction = 1;
    measure.PartOfRoom = 1;
    // The value is the share of the room type: 1 prints the name alone and 0.5 adds (50%).
    measure.RumVal(1) = 1;
    measure.RumVal(2) = 0.5F;
    InternalLoads loads;
    // Room types are counted from 1, like the places of RumVal.
    loads.roomTypes.resize(2);
    loads.roomType(1).Ps_Typename = "Kontor";
    loads.roomType(2).Ps_Typename = "Förråd";
    const Building building;

    const QString text = NicePrint(
        measure,
        {.package = package, .costs = {.building = building}, .loads = loads, .packageLines = {"Egen rad"}});
    // Asking for a line that is not there through value gives an empty text, so a short
    // description fails a comparison instead of breaking off the run.
    const QStringList lines = text.split('\n');
    EXPECT_EQ(lines.value(0), "Åtgärd nr 3 : Tilläggsisolering");
    EXPECT_EQ(lines.value(1), "Typ av åtgärd : Fasadåtgärder");
    EXPECT_EQ(lines.value(2), "              : Tillägg av skikt med uvärde");
    EXPECT_EQ(lines.value(3), "  Mer isolering");
    EXPECT_TRUE(text.contains("Den ekonomiska livslängden på åtgärden är 15 År\n"));
    EXPECT_TRUE(text.contains("(se ejkombinationsgrupp 2 (3,5 och 7))\n"));
    EXPECT_TRUE(text.contains("Åtgärden kan ej utföras om inte åtgärd 1(Först av allt) är utförd\n"));
    // On basis 4 the cost is 200 kr × 515.32 m² = 103 064 kr, which the total below rounds to
    // 103,1 Kkr and 515 m².
    EXPECT_TRUE(text.contains("Kostnaden för åtgärden = 200 kr/m² fasadarea\n"));
    // 606 m² of facade less 90.68 of windows, at 200 kr.
    EXPECT_TRUE(text.contains("Totalt 103,1 Kkr (515m²)\n")) << text.toStdString();
    EXPECT_TRUE(
        text.contains("\n\nMinskning av driftkostnad utanför energikostnaden pga åtgärden = 500 Kr/År\n"));
    // Lines passed in by the caller come out unchanged, each on a line of its own.
    EXPECT_TRUE(text.contains("\nEgen rad\n"));
    EXPECT_TRUE(text.contains("Åtgärden ska placeras på plats 2 från början\n"));
    EXPECT_TRUE(text.contains(Strings(30727) + "\n"));  // Working days only
    EXPECT_FALSE(text.contains("helger"));
    // The list has a comma and a blank after the last room too.
    EXPECT_TRUE(text.contains("Åtgärden ska bara i följande rum.\nKontor, Förråd(50%), \n"));
    EXPECT_FALSE(text.contains("horisont"));
    EXPECT_TRUE(text.endsWith('\n'));
    setDecimalSign(sign);
}

TEST(MeasureDescription, NamesTheFixedPlaces) {
    EXPECT_EQ(fixedPlaceText(1, 5), "Först");
    EXPECT_EQ(fixedPlaceText(2, 5), "Sist");
    // With n measures, numbers 3 to n count from the start as number - 1, so 5 gives place 4.
    // Numbers above n count from the end as number - n + 1, so with n = 5, 6 gives 2 and 8 gives
    // 4.
    EXPECT_EQ(fixedPlaceText(5, 5), "på plats 4 från början");
    EXPECT_EQ(fixedPlaceText(6, 5), "på plats 2 från slutet");
    EXPECT_EQ(fixedPlaceText(8, 5), "på plats 4 från slutet");
    // Would be place 5 from the end, which among five measures is the first and already has number
    // 1, so there is no text for it.
    EXPECT_EQ(fixedPlaceText(9, 5), "");
}
