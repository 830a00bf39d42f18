/*
 * Tests the Swedish sentences that explain a rule check: how figures are written, why an addition
 * was granted or refused, and what a missing figure shows. Most tests form a check with ruleLimits
 * and read its explanations, so area, flow, version and type steer the wording. Some compare whole
 * lists, because the order of the lines is part of the result. Verdicts are stored in the check
 * and need judge again when a figure is changed by hand.
 */
#include "results/rules/rule_texts.h"

#include <gtest/gtest.h>

#include "engine/rules/rule_limits.h"
#include "support/common/scoped_language.h"

namespace {

TEST(RuleTexts, Siff_3ChoosesItsPatternBySize) {
    // The pattern follows the value before rounding: 99.96 keeps the one decimal of numbers below
    // 100 and so reads 100,0. Very small and very large values turn to exponents.
    const std::pair<double, QString> cases[]{
        {0, "0"},         {-0.5, "-0,50"}, {0.05, "0,050"},  {5, "5,00"},
        {99.96, "100,0"}, {1234, "1234"},  {0.0005, "5e-4"}, {25'000, "250E002"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Siff_3(value), text) << value;
    // The sign of the first number chooses the words: a negative one means above its amount, while
    // zero counts with below. The text starts with a space because it is appended to a sentence.
    EXPECT_EQ(KodText(-35, 40), " större än 35 (40,0)");
    EXPECT_EQ(KodText(0, 3), " mindre än 0 (3,00)");
}

// The flow is entered as the user's own, so the basis needs no averages. The factor is fixed at 1,
// and flats are left out, which gives the record's 30 m² per flat.
RuleCheck checked(std::int16_t version, std::int16_t type, float area, float meanFlow, float designFlow) {
    BBR_Class settings;
    settings.Version = version;
    settings.Byggnads_Index = type;
    settings.Primärenergifaktor_Ort = 1;
    settings.Luftflöde_Typ = RuleAirFlow::Own;
    settings.Luftflöde_Eget = meanFlow;
    return ruleLimits(settings, {.area = area, .designFlow = designFlow});
}

// A building without envelope area has no mean U-value: it shows none, and it cannot meet the limit.
TEST(RuleTexts, AMeanUValueThatCannotBeFormedIsNoneAndFails) {
    RuleCheck check = checked(24, 1, 600, 0.35f, 0.35f);
    check.UM_Max = 0.4f;
    // A plain comparison would let -1 pass under 0.4, so judge has to take a negative value as no
    // figure.
    check.UM_Ärvärde = -1;
    judge(check);
    EXPECT_FALSE(check.UM_Godkänd);
    EXPECT_EQ(actualText(check, Requirement::MeanUValue, 1), "-");
    check.UM_Ärvärde = 0.4f;
    judge(check);
    EXPECT_TRUE(check.UM_Godkänd) << "a figure equal to its limit passes";
    EXPECT_EQ(actualText(check, Requirement::MeanUValue, 1), "0,400");
}

TEST(RuleTexts, PrimaryEnergyTellsWhyNoAdditionWasGranted) {
    // 40 m² and 0.3 l/s·m² miss both conditions for the flow addition, and the sentence names
    // both.
    const RuleCheck smallFlats = checked(25, 1, 40, 0.3f, 0.3f);
    const QString why =
        "Inget tillägg har gjorts för stort luftflöde. Area är mindre än 50 (40,0) Flödet är mindre "
        "än 0,35 (0,30)";
    const QString flatArea = "Lägenhetsarea 30,0 m²; tappvarmvattnet anger inga lägenheter.";
    EXPECT_EQ(
        limitExplanations(smallFlats, Requirement::Energy),
        QStringList({"Hustypen Flerbostadshus med små lägenheter har grundvärde på 85", why, flatArea}));
    // The base value, then the air flow, then the area.
    EXPECT_EQ(
        limitExplanations(smallFlats, Requirement::Power),
        QStringList({"Hustypen Flerbostadshus med små lägenheter har grundvärde på 4,50", why,
                     "Inget tillägg har gjorts för stort luftflöde. Area är för liten (40,0)", flatArea}));

    // A small house has no flats, so the line on flat area is absent. Its missing limit reads as
    // the base value 9999 for energy but as a sentence of its own for power.
    const RuleCheck smallHouse = checked(25, 0, 40, 0.3f, 0.3f);
    // A type without a limit is still told its additions, as the report's lines stand for every type.
    const QString noFlowAddition = "Hustypen Hus mindre än 50m² har inget påslag av stort luftflöde";
    EXPECT_EQ(limitExplanations(smallHouse, Requirement::Energy),
              QStringList({"Hustypen Hus mindre än 50m² har grundvärde på 9999", noFlowAddition}));
    EXPECT_EQ(
        limitExplanations(smallHouse, Requirement::Power),
        QStringList({"Hustypen Hus mindre än 50m² har inget krav på max installerad effekt", noFlowAddition,
                     "Inget tillägg har gjorts för stort luftflöde. Area är för liten (40,0)"}));
}

TEST(RuleTexts, TheEnergyLimitIsToldWhyItHasNoAdditionForALargeArea) {
    EXPECT_EQ(TilläggsText_Energi_Area(checked(25, 1, 40, 0.3f, 0.3f)),
              "Inget tillägg har gjorts för stort luftflöde. Area är för liten (40,0)");
    // Even 600 m² earns nothing here; an area addition belongs to the power limit.
    EXPECT_EQ(TilläggsText_Energi_Area(checked(25, 1, 600, 0.3f, 0.3f)),
              "Inget tillägg har gjorts för stor area.");
}

TEST(RuleTexts, ABlockOfLargeFlatsIsToldWhyAndByWhichFlatArea) {
    BBR_Class settings;
    settings.Version = 25;
    settings.Byggnads_Index = 1;
    settings.Primärenergifaktor_Ort = 1;
    settings.Luftflöde_Typ = RuleAirFlow::Own;
    settings.Luftflöde_Eget = 0.5f;
    // 720 m² / 9 flats = 80 m² each, above the 35 m² up to which small flats earn the addition.
    RuleCheck check = ruleLimits(settings, {.area = 720, .flats = 9, .designFlow = 0.3f});
    EXPECT_EQ(
        limitExplanations(check, Requirement::Energy).join('|').toStdString(),
        QStringList({"Hustypen Flerbostadshus har grundvärde på 85",
                     "Inget tillägg har gjorts för stort luftflöde. Lägenhetsareor är större än 35 (80,0)",
                     "Lägenhetsarea 80,0 m²: Atemp delad med tappvarmvattnets 9 lägenheter."})
            .join('|')
            .toStdString());
    settings.Atemp_LägenhetMax_Auto = false;
    settings.Atemp_LägenhetMax = 28;
    // The check has to be formed anew after the settings change. The entered 28 m² then replaces
    // the 80, and the last line tells where it came from.
    check = ruleLimits(settings, {.area = 720, .flats = 9, .designFlow = 0.3f});
    EXPECT_EQ(limitExplanations(check, Requirement::Energy).last(),
              "Lägenhetsarea 28,0 m², angiven i inställningarna.");
}

TEST(RuleTexts, AFlowAboveOneIsGrantedTheAdditionOfOne) {
    const QStringList flats = limitExplanations(checked(25, 1, 230, 1.5f, 0.3f), Requirement::Energy);
    // Stops the test here if the list is shorter, since the next line reads by index.
    ASSERT_EQ(flats.size(), 3);
    // 70 × (1.00 - 0.35), with the flow as it is
    EXPECT_EQ(flats[1], "Tillägg har gjorts för stort luftflöde(1,50l/s,m²) => 45,5 kWh/m²");
    // BBR 24 gives no line for a base value, so the addition is found at index 0 and not 1.
    EXPECT_EQ(limitExplanations(checked(24, 2, 230, 1.5f, 0.6f), Requirement::Energy)[0],
              "Tillägg har gjorts för stort luftflöde(1,50l/s,m²) = 71,5 kWh/m²");  // 110 × 0.65 in zone I
}

TEST(RuleTexts, EarlierVersionsSayWhatWasAdded) {
    const RuleCheck premises = checked(24, 2, 230, 0.5f, 0.6f);  // zone I
    // 110 × (0.5 − 0.35) = 16.5. The energy list keeps a second, blank line where the power list
    // has its flow addition.
    EXPECT_EQ(limitExplanations(premises, Requirement::Energy),
              QStringList({"Tillägg har gjorts för stort luftflöde(0,50l/s,m²) = 16,5 kWh/m²", " "}));
    // The area above 130 m² brings 100 × 0.035 = 3.5 kW. The flow addition uses the design flow,
    // 0.6 − 0.35 = 0.25, and 0.25 × 6.9 is about 1.7 kW.
    EXPECT_EQ(limitExplanations(premises, Requirement::Power),
              QStringList({"Tillägg har gjorts för stor area(230m²) = 3,5 kW",
                           "Tillägg har gjorts för stort luftflöde(1l/s,m²)  är 1,7 kW"}));
    // 100 m² and 0.3 l/s·m² lie under both basic values, so each addition is refused in its own
    // line.
    EXPECT_EQ(limitExplanations(checked(24, 0, 100, 0.3f, 0.3f), Requirement::Power),
              QStringList({"Inget tillägg har gjorts för stor ATemp area.",
                           "Inget tillägg har gjorts för stort luftflöde."}));
}

// The reports explain the requirements in Swedish whatever the language, with the figures of the locale.
TEST(RuleTexts, SentencesStaySwedishInEveryLanguage) {
    const InEnglish english;
    // The figure takes a decimal point where the same sentence above has a comma.
    EXPECT_EQ(limitExplanations(checked(24, 2, 230, 0.5f, 0.6f), Requirement::Power)[0],
              "Tillägg har gjorts för stor area(230m²) = 3.5 kW");
    EXPECT_EQ(limitExplanations(checked(25, 0, 40, 0.3f, 0.3f), Requirement::Power)[0],
              "Hustypen Hus mindre än 50m² har inget krav på max installerad effekt");
    EXPECT_EQ(KodText(-35, 40), " större än 35 (40.0)");
}

}  // namespace
