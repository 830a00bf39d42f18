#include <gmock/gmock.h>

#include "measures/measure_fixtures.h"
#include "measures/measures_analysis.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"
#include "support/climates/climates.h"
#include "support/common/recorded_messages.h"

namespace {

const PrimEnergyData& catalogue() {
    static const PrimEnergyData shipped = shippedEnergyCatalogue();
    return shipped;
}

TotalAnalysClass packageOf(const std::vector<TotalAnalysÅtgärdClass>& measures) {
    TotalAnalysClass package;
    package.measures = measures;
    for (std::size_t i = 0; i < measures.size(); ++i)
        package.measures[i].nr = static_cast<std::int16_t>(i + 1);
    return package;
}

}  // namespace

// Before the years are calculated, a measure whose subtype has no change is asked about: "no" makes it a
// factor change and the package keeps that, "yes" stops with the package as it was. A door value that
// reads as no number is kept as the 0 that the doors are given. An input error is told once a run.
TEST(CombinationAnalysis, SettlesItsMeasuresBeforeTheFirstYear) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue());
    AnalysisEnvironment environment{.climate = &shippedClimate("Göteborg")};
    environment.sources.catalogue = &catalogue();
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        TotalAnalysClass package =
            packageOf({measureOf("Attic", 4, 6, {"0,5"}, 150), measureOf("Doors", 17, 1, {"ny"}, 25),
                       measureOf("Added unit", 8, 4, {"", "", "", "", "1", "0"})});
        AnalysisState state;
        RecordedMessages messages;
        messages.answer = answer;
        environment.messages = &messages;
        MeasuresAnalysis analysis(package, state, environment);
        const bool ran = analysis.Analys(office);
        ASSERT_EQ(messages.asked.size(), 1);
        EXPECT_THAT(messages.asked[0].toStdString(), testing::HasSubstr("typ nr 4 med under klass nr 6"));
        EXPECT_EQ(messages.titles.value(0), "ERROR");
        EXPECT_EQ(ran, answer == Answer::No);
        EXPECT_EQ(package.Åtgärd(1).UnderTyp, ran ? 1 : 6);
        EXPECT_EQ(package.Åtgärd(2).Data(1), ran ? "0" : "ny");
        if (ran) {
            EXPECT_EQ(state.AntalSimulations, 6);
            // The unit without a file is tried at every level, and its error told the first time.
            ASSERT_EQ(messages.told.size(), 1);
            EXPECT_THAT(messages.told[0].toStdString(), testing::HasSubstr("Ingen information om indatafil"));
            EXPECT_EQ(messages.titles.value(1), "FEL I INDATA");
        }
    }
}
