#include <gtest/gtest.h>

#include "engine/calculate.h"
#include "engine/totals/finite_results.h"
#include "finite_run.h"
#include "random_project.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

namespace {

void expectNothingNegative(const Run& run) {
    using enum Term;
    for (Term term : {HeatRad, HeatBatt, CoolBatt, CoolMachWater, CoolMachEl, FanPart, SolCellPart})
        EXPECT_GE(yearlyKwh(run, term), 0) << "term " << static_cast<int>(term);
    for (const DayTypeTables& tables : run.dayTypeTables)
        EXPECT_GE(std::ranges::min(tables.system.Lv_ClassAirFlow), 0);
}

/// Finite results, or for an absurd project a clear error.
void expectSoundRun(int seed) {
    static const std::array climates{shippedClimate("Göteborg"), shippedClimate("Kiruna"),
                                     climateAt({-50, 0, 50}), climateAt({12}), shippedClimate(0)};
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const Project project = randomProject(seed);
    const bool plausible = !drawsAbsurdValues(seed) && project.building.Bv_Totalyta > 0;
    try {
        const ::Run run = calculate(project, climates.at(seed % climates.size()),
                                    {.quick = seed % 7 == 0, .Pl_ShowStoredHeat = seed % 3 != 0});
        EXPECT_TRUE(allFinite(run));
        if (plausible) expectNothingNegative(run);
    } catch (const Error& error) {
        EXPECT_FALSE(plausible) << error.what();
        EXPECT_FALSE(error.message().contains("Index")) << error.what();
    }
}

}  // namespace

// QH5_RANDOM_PROJECTS=5000 makes this a thorough test; run it so in a sanitizer build now and then.
TEST(RandomProjects, GiveFiniteResultsOrAClearError) {
    const int count = std::max(qEnvironmentVariableIntValue("QH5_RANDOM_PROJECTS"), 40);
    const int first = qEnvironmentVariableIntValue("QH5_RANDOM_FIRST_SEED");
    for (int seed = first; seed < first + count; ++seed) expectSoundRun(seed);
}

// Absurd values that once reached the results as no numbers: in classes that the year leaves out or that
// overflow when scaled to it, in the room temperatures and in the heat supply. One became an index. A fan
// schedule once gave fans that made electricity (52246).
TEST(RandomProjects, FoundOnceAmongThousands) {
    for (int seed : {3287, 7807, 13467, 19407, 32791, 35699, 37003, 40335, 52246}) expectSoundRun(seed);
}

// A number that is not finite anywhere in what the windows draw fails the run: in the first and the last term
// of a result set, at the end of a table whose length is no multiple of eight, and among the day type's
// classes.
TEST(FiniteResults, ANumberThatIsNotFiniteAnywhereFailsTheRun) {
    const ::Run run = calculate(plainBox(), climateAt({-5, 0, 5}));
    EXPECT_NO_THROW(requireFiniteRun(run));
    const std::vector<std::function<float&(::Run&)>> places{
        [](::Run& r) -> float& { return r.RunResult.terms(Term::HeatRad).Eff(DayPart::Day); },
        [](::Run& r) -> float& {
            return r.MonthResults(12).OfriVent(HeatFlow::In).KostEne(DayPart::WholeDay);
        },
        [](::Run& r) -> float& {
            return r.MonthResults(5).Transmission(HeatFlow::Out, Element::Roof).Ene(DayPart::Night);
        },
        [](::Run& r) -> float& { return r.means.Lv_MeanIndoorTemp(12)(DayPart::WholeDay); },
        [](::Run& r) -> float& {
            return r.dayTypeTables.front().system.Lv_SortedIndoorTemp(DayPart::Night, 100);
        },
    };
    for (std::size_t place = 0; place < places.size(); ++place)
        for (float value : {NAN, INFINITY, -INFINITY}) {
            SCOPED_TRACE(testing::Message() << "place " << place << ", " << value);
            ::Run broken = run;
            places[place](broken) = value;
            EXPECT_THROW(requireFiniteRun(broken), Error);
        }
}
