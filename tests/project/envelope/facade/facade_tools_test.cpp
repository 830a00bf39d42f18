/*
 * Checks the facade's helpers: the word list that puts material names into Swedish, the library of
 * material, emissivity and moisture figures, and the search for a sunlit facade's surface
 * temperature. The temperatures are held against a second solution written here: coefficient gives
 * the convection for an exposure and wind, and balanced finds by bisection the temperature where
 * the heat flows meet. The yearly sums build on the same pair, fed with a made-up climate from
 * noonSunYear. Materials, emissivities, moisture curves and their points are all numbered from 1.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "climate/hourly_file.h"
#include "climate/hourly_year.h"
#include "core/calendar.h"
#include "project/envelope/facade/facade_material_words.h"
#include "project/envelope/facade/facade_materials.h"
#include "project/envelope/facade/facade_surface_temperature.h"

namespace {

constexpr std::int16_t windward = 1, side = 0, leeward = -1;

/// A model whose first material takes in all the sun it gets.
CalcSheildTemp_Class blackFacade() {
    CalcSheildTemp_Class model;
    // This overwrites entry 1 of the built-in library, which is clear glass. Tests that pass
    // material 1 thus get the black facade from this model and glass from an untouched one.
    model.Material.SetMaterials_Index(1, "Svart", "Black", 0, 0, 0, 1, 0, 0, 0, 0, 0);
    return model;
}

/// The convective coefficient of each exposure at a wind of `v` m/s.
double coefficient(std::int16_t exposure, double v) {
    // At 5 m/s the three exposures give 5 + 22.5 − 3.5 = 24, 12.5 + 8.5 + 5 = 26 and 5 + 7.5 =
    // 12.5. For the side, 5 m/s itself still belongs to the polynomial; the power curve takes over
    // above it.
    if (exposure == windward) return 5 + 4.5 * v - 0.14 * v * v;
    if (exposure == side) return v > 5 ? 7.41 * std::pow(v, 0.78) : 0.5 * v * v + 1.7 * v + 5;
    return 5 + 1.5 * v;
}

/// The surface temperature that balances absorbed sun and conduction against convection and the small
/// radiative term, found to a thousandth of a kelvin by bisection.
double balanced(double absorbed, double outdoor, double indoor, double u, double hc) {
    // The surplus is what leaves the surface minus what reaches it. It grows with the surface
    // temperature from `outdoor` upwards, so it crosses zero once there.
    auto surplus = [&](double ts) {
        const double g = std::abs(outdoor - ts);
        return 2 * std::pow(g, 0.25) + hc * g - absorbed - (indoor - ts) * u;
    };
    // The search needs the answer to lie at or above the outdoor temperature. That holds while the
    // sun is not negative and it is at least as warm inside as outside, as in all the cases here.
    // The width of 400 falls below 1e-4 after 22 halvings, far finer than the 0.01 that the tests
    // allow.
    double low = outdoor, high = outdoor + 400;
    while (high - low > 1e-4) {
        const double middle = (low + high) / 2;
        (surplus(middle) > 0 ? high : low) = middle;
    }
    return low;
}

/// A year at `outdoor` °C and a wind of 5 m/s, with `direct` + `diffuse` W/m² at noon and darkness else.
SVEBY16_ClimateClass noonSunYear(float outdoor, float direct, float diffuse) {
    ClimateHours hours;
    for (int month : months)
        for (int day = 1; day <= DaysInMonth(month); ++day)
            for (int hour : hoursOfDay) {
                // The reference is used only until the next hour is added, since growing the list
                // may move its elements.
                ClimateHour& at = hours.emplace_back(ClimateHour{month, day, hour});
                at.temperature = outdoor;
                // The wind differs between noon and the dark hours so that a mean which took in
                // the dark hours would show.
                at.Windspeed = hour == 12 ? 5 : 2;
                at.humidity = 50;
                if (hour == 12) {
                    at.direct = direct;
                    at.diffuse = diffuse;
                }
            }
    return SVEBY16_ClimateClass(hours);
}

}  // namespace

// Words that are not in the list pass through in lower case, spaces at the ends go, and double
// spaces inside stay.
TEST(FacadeNames, EnglishNamesArePutIntoSwedishWordByWord) {
    const struct {
        const char* english;
        const char* swedish;
    } cases[] = {
        {"Alloy 24ST Polished", "aluminium 24st polerad"},
        {"Cast Iron, turned and heated", "gjut iron, turned och värmd"},
        {"Oil paints all colors", "oljad färger alla färger"},
        {"Polytetrafluoroethylene  PTFE ", "polytetrafluoroethylene  ptfe"},
        {"Spruce Tangential", "spruce tangential"},
        {"Water", "vatten"},
        {"Lime wash", "lime wash"},
        {" Luft", "air"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Translate_swe(c.english), QString(c.swedish)) << c.english;
    // The lookup of a single word is case-sensitive: "Glass" is not found but "glass" is.
    // Translate_swe therefore has to put the text in lower case before it looks the words up.
    EXPECT_EQ(Translate_swe_One("Glass"), "Glass");
    EXPECT_EQ(Translate_swe_One("glass"), "glas");
    EXPECT_EQ(Translate_swe_One("lime wash"), "lime wash");
}

TEST(FacadeMaterials, TheLibraryHoldsItsBuiltInEntries) {
    const FacadeMaterials_Class library;
    EXPECT_EQ(library.MaterialsNrOf(), 20);
    EXPECT_EQ(library.Emissivity_Coefficients_NrOf(), 133);
    EXPECT_EQ(library.Moisture_Coefficients_NrOf(), 1);
    // The names are compared as they are stored, spelling included.
    EXPECT_EQ(library.Material(3).Name_Eng, "Plasic");
    EXPECT_EQ(library.Material(3).Name_Swe, "Plast");
    // The figure was a float before it became a double, and 1.2F widened is not the double 1.2.
    // Without the cast the exact comparison would fail.
    EXPECT_EQ(library.Material(19).Density, static_cast<double>(1.2F));
    EXPECT_EQ(library.Material(1).Reflection, static_cast<double>(0.07F));
    for (int i = 1; i <= 20; ++i) {
        EXPECT_TRUE(library.Material(i).Name.isEmpty());
        EXPECT_EQ(library.Material(i).Emissivity, 0);
    }
    EXPECT_THROW(library.Material(21), std::out_of_range);
    EXPECT_THROW(library.Material(0), std::out_of_range);

    const Emissivity_Coefficient_Class& alloy = library.Emissivity(1);
    EXPECT_EQ(alloy.Name_Swe, "aluminium 24st polerad");
    EXPECT_EQ(alloy.Emissivity_Coefficient_Min, 0.09F);
    EXPECT_EQ(alloy.Emissivity_Coefficient, 0.09F);
    EXPECT_EQ(alloy.Emissivity_Coefficient_Max, 0.09F);
    EXPECT_EQ(alloy.Emissivity_Coefficient_Variate, 0);
    const Emissivity_Coefficient_Class& oxidized = library.Emissivity(6);
    EXPECT_EQ(oxidized.Name, "Aluminum Heavily Oxidized");
    EXPECT_EQ(oxidized.Emissivity_Coefficient_Min, 0.2F);
    EXPECT_EQ(oxidized.Emissivity_Coefficient_Max, 0.31F);
    // An entry given as a range gets the middle as its figure, (0.2 + 0.31) / 2 = 0.255, and is
    // marked as varying. An entry with a single value has that value at both ends and the mark 0.
    EXPECT_FLOAT_EQ(oxidized.Emissivity_Coefficient, 0.255F);
    EXPECT_EQ(oxidized.Emissivity_Coefficient_Variate, 1);
    EXPECT_EQ(library.Emissivity(127).Name_Swe, "vatten");
    EXPECT_FLOAT_EQ(library.Emissivity(127).Emissivity_Coefficient, 0.9565F);
    // Two entries may share a name and differ in value, 0.92 and 0.93 here, so a name does not
    // point out one entry.
    EXPECT_EQ(library.Emissivity(89).Name, library.Emissivity(96).Name);
    EXPECT_EQ(library.Emissivity(89).Emissivity_Coefficient, 0.92F);
    EXPECT_EQ(library.Emissivity(96).Emissivity_Coefficient, 0.93F);
    // The space at the end is part of the stored name; it is the translation that trims.
    EXPECT_EQ(library.Emissivity(10).Name, "Aluminum paint ");

    const Moisture_Coefficient_Class& spruce = library.Moisture(1);
    EXPECT_EQ(spruce.Name_Swe, "spruce tangential");
    ASSERT_EQ(spruce.Points_NrOf(), 1);
    EXPECT_THAT(spruce.Point(1), testing::FieldsAre(35, 40, 35, 0.3F));
}

TEST(FacadeMaterials, EntriesAreAddedAsGiven) {
    FacadeMaterials_Class library;
    library.Set_One_Emissivity_Coefficient("Reversed", 0.7F, 0.5F);  // the ends are not swapped
    const Emissivity_Coefficient_Class& reversed = library.Emissivity(134);
    EXPECT_EQ(reversed.Emissivity_Coefficient_Min, 0.7F);
    EXPECT_EQ(reversed.Emissivity_Coefficient_Max, 0.5F);
    EXPECT_FLOAT_EQ(reversed.Emissivity_Coefficient, 0.6F);
    library.Set_Emissivity_Coefficient();  // the built-in entries once more, after those there
    // The list does not look for duplicates: the second set lands after the 134 entries there, so
    // entry n of it is found at 134 + n.
    ASSERT_EQ(library.Emissivity_Coefficients_NrOf(), 134 + 133);
    EXPECT_EQ(library.Emissivity(135).Name, "Alloy 24ST Polished");
    EXPECT_EQ(library.Emissivity(134 + 127).Name_Swe, "vatten");

    // The built-in curve already has a point at 35, so this replaces it, and the call with 50 adds
    // a second point. The third call differs only in its first letters' case, and that is enough
    // for a curve of its own.
    library.Set_One_Moisture_Coefficient("Spruce Tangential", 35, 1, 2, 3);
    library.Set_One_Moisture_Coefficient("Spruce Tangential", 50, 4, 5, 6);
    library.Set_One_Moisture_Coefficient("spruce tangential", 35, 7, 8, 9);
    ASSERT_EQ(library.Moisture_Coefficients_NrOf(), 2);
    Moisture_Coefficient_Class& spruce = library.Moisture(1);
    ASSERT_EQ(spruce.Points_NrOf(), 2);
    EXPECT_THAT(spruce.Point(1), testing::FieldsAre(35, 1, 2, 3));
    EXPECT_THAT(spruce.Point(2), testing::FieldsAre(50, 4, 5, 6));
    library.Set_Moisture_Coefficients();  // the built-in point is set again, the curve not doubled
    // Unchanged at 2: the set-up finds the curve by name and its point by the 35. The point at 50,
    // which is not built in, stays.
    ASSERT_EQ(library.Moisture_Coefficients_NrOf(), 2);
    ASSERT_EQ(spruce.Points_NrOf(), 2);
    EXPECT_THAT(spruce.Point(1), testing::FieldsAre(35, 40, 35, 0.3F));

    spruce.AddPoint(60, 0, 0, 0);
    // −1 takes away the last point, the 60 just added, so the 70 becomes the third after 35 and
    // 50.
    spruce.RemovePoint(-1);
    spruce.AddPoint(70, 0, 0, 0);
    ASSERT_EQ(spruce.Points_NrOf(), 3);
    EXPECT_EQ(spruce.Point(3).Fi_Proc, 70);
    // Any other number is matched against Fi_Proc and not against the place. The points after the
    // removed one move up, so place 1 then holds the 50.
    spruce.RemovePoint(35);
    spruce.RemovePoint(99);  // no such point
    ASSERT_EQ(spruce.Points_NrOf(), 2);
    EXPECT_EQ(spruce.Point(1).Fi_Proc, 50);
    EXPECT_THROW(spruce.Point(3), std::out_of_range);
}

// The worked examples: 500 W/m² on a black facade at 10 °C, 20 °C inside, U 1 and a wind of 5 m/s.
TEST(FacadeSurfaceTemperature, SunAndWindExposureSetTheSurfaceTemperature) {
    const CalcSheildTemp_Class model = blackFacade();
    // Windward in the sun, with g = 20.23 K over the outdoor air: 24 · 20.23 + 2 · 20.23^0.25 =
    // 489.8 W/m² leaves, and 500 + (20 − 30.23) · 1 = 489.8 comes in. Leeward has about half the
    // convection and so ends much warmer.
    const struct {
        std::int16_t exposure;
        double sunlit, shaded;
    } cases[] = {{windward, 30.23, 10.34}, {side, 28.73, 10.31}, {leeward, 47.41, 10.60}};
    for (const auto& c : cases) {
        EXPECT_NEAR(model.CalcSurfaceTemp(500, 10, 1, 20, 1, 5, c.exposure), c.sunlit, 0.01) << c.exposure;
        EXPECT_NEAR(model.CalcSurfaceTemp(0, 10, 1, 20, 1, 5, c.exposure), c.shaded, 0.01) << c.exposure;
    }
    // Clear glass takes in (1 − 0.07) · 0.03 of the sun.
    const CalcSheildTemp_Class glass;
    EXPECT_NEAR(glass.CalcSurfaceTemp(500, 10, 1, 20, 1, 5, windward), 10.89, 0.01);
    EXPECT_NEAR(glass.CalcSurfaceTemp(500, 10, 1, 20, 1, 5, side), 10.81, 0.01);
    EXPECT_NEAR(glass.CalcSurfaceTemp(500, 10, 1, 20, 1, 5, leeward), 11.61, 0.01);
}

// Three outdoor conditions against the balance solved by bisection: the halving search ends within 0.01 K.
TEST(FacadeSurfaceTemperature, FollowsTheBalanceAtOtherConditions) {
    const CalcSheildTemp_Class model = blackFacade();
    // The winds are picked to reach both sides of the 5 m/s limit: 7 uses the power curve for the
    // side, 2 and 1 the polynomial.
    const struct {
        double radiation, outdoor, indoor, u, wind;
    } cases[] = {{800, -15, 21, 0.2, 2}, {250, 0, 20, 0.5, 7}, {100, 5, 22, 2.5, 1}};
    for (const auto& c : cases)
        for (std::int16_t exposure : {windward, side, leeward})
            EXPECT_NEAR(model.CalcSurfaceTemp(c.radiation, c.outdoor, 1, c.indoor, c.u, c.wind, exposure),
                        balanced(c.radiation, c.outdoor, c.indoor, c.u, coefficient(exposure, c.wind)), 0.01)
                << c.outdoor << " " << exposure;
}

TEST(FacadeSurfaceTemperature, StrongWindAndEdgeInputs) {
    const CalcSheildTemp_Class model = blackFacade();
    // In strong wind the surface takes the outdoor temperature itself, without any search, hence
    // the exact comparison. At the 7 m/s of the test above both exposures are still searched.
    EXPECT_EQ(model.CalcSurfaceTemp(500, 10, 1, 20, 1, 10, windward), 10);
    EXPECT_EQ(model.CalcSurfaceTemp(500, 10, 1, 20, 1, 8, leeward), 10);
    // Without sun and with 20 °C on both sides the answer is 20 itself, the lower end of the
    // search, which may stop up to 0.01 above it.
    const double still = model.CalcSurfaceTemp(0, 20, 1, 20, 1, 5, side);
    EXPECT_GE(still, 20);
    EXPECT_LE(still, 20.01);
    // A material outside the library and a negative radiation absorb nothing.
    const double shaded = model.CalcSurfaceTemp(0, 10, 1, 20, 1, 5, side);
    // Where the library throws for material 0 or 21, the calculation goes on with no absorbed sun,
    // so a wrong index shows only as a cooler facade.
    EXPECT_EQ(model.CalcSurfaceTemp(500, 10, 0, 20, 1, 5, side), shaded);
    EXPECT_EQ(model.CalcSurfaceTemp(500, 10, 21, 20, 1, 5, side), shaded);
    EXPECT_EQ(model.CalcSurfaceTemp(-200, 10, 1, 20, 1, 5, side), shaded);
}

// 365 noons of 300 + 200 W/m² at 0 °C with a wind of 5 m/s; the rest of each day is dark at 2 m/s.
TEST(FacadeSurfaceTemperature, TheYearSumsTheSunlitHoursOfTheHeatingSeason) {
    const CalcSheildTemp_Class model = blackFacade();
    const SVEBY16_ClimateClass year = noonSunYear(0, 300, 200);
    const double hc = coefficient(side, 5);
    // What counts for an hour is how much the sun lifts the surface over the same hour in shade,
    // not the surface temperature itself.
    const double perHour = balanced(500, 0, 20, 0.5, hc) - balanced(0, 0, 20, 0.5, hc);
    // The lift times U 0.5, summed over 365 noons. Two temperatures may each be 0.01 off, which at
    // U 0.5 is 0.01 per hour, and that sets the tolerance.
    EXPECT_NEAR(model.CalcSurfaceTemp_Year(&year, 1, 20, 0.5, side), 365 * perHour * 0.5, 365 * 0.01);
    EXPECT_EQ(model.CalcSurfaceTemp_Year(&year, 1, 20, 0, side), 0);
    // The dark hours' 2 m/s do not enter: only the noons at 5 m/s add to the sum.
    EXPECT_NEAR(CalcSheildTemp_Class::CalcAverageWind_Year(&year), 365 * 5.0 / 366, 1e-9);

    // The sun is the same, but at 17 °C outdoors no hour counts as heating season, so the sum is
    // exactly 0.
    const SVEBY16_ClimateClass warm = noonSunYear(17, 300, 200);
    EXPECT_EQ(model.CalcSurfaceTemp_Year(&warm, 1, 20, 0.5, side), 0);
    EXPECT_EQ(model.CalcSurfaceTemp_Year(nullptr, 1, 20, 0.5, side), 0);
    EXPECT_EQ(CalcSheildTemp_Class::CalcAverageWind_Year(nullptr), 0);
    EXPECT_EQ(DaysOfMonthInYear(2, 2017), 28);
    EXPECT_EQ(DaysOfMonthInYear(2, 2016), 29);
    EXPECT_EQ(DaysOfMonthInYear(11, 2017), 30);
}
