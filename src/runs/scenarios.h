#pragma once

// Scenarios over a building stock: for every climate and building type, every combination of the variant
// steps of ten stock parameters is one calculation. Only the facade-area variants and the scenario steps
// change what is calculated; the UA factor and the quick level are options of each run, never left set.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "core/array.h"

/// The twelve counts as their fields hold them.
using ScenarioCounts = std::array<QString, 12>;
inline const ScenarioCounts defaultScenarioCounts{"5", "2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "5"};
/// The captions of the twelve counts, in the user's language.
QStringList scenarioCountCaptions();

/// A count text read by its leading number, "." its decimal point; blanks inside are skipped and the rest
/// is ignored. An empty or non-numeric text gives 0.
double scenarioCount(const QString& text);

/// The share of the building stock (kind 0) and the change factor (kind 1) of variant 1..5 of a parameter.
using ScenarioTable = Array<float, Range<0, 12>, Range<1, 5>, Range<0, 1>>;

/// The number of calculations per building type and for the whole scenario, as the estimates give them.
struct ScenarioSize {
    float perType = 0;
    float total = 0;
};
ScenarioSize scenarioEstimate(const ScenarioCounts& counts);
/// The same as whole numbers, rounded at every factor, halves to even. Throws an Error past 32 bits.
std::pair<std::int32_t, std::int32_t> scenarioRunCounts(const ScenarioCounts& counts);

/// "För varje typbyggnad  behövs …" and "För hela scenariot  behövs …", at 0.14 s per calculation.
std::pair<QString, QString> scenarioEstimateTexts(const ScenarioCounts& counts);

/// A time in seconds as "1timmar 02minuter " and the like.
QString TimSTr(float seconds);
/// A number with its digits in groups of three: "1 234 567".
QString LargeStr(double value);

/// The climate site of scenario climate 1, 2, ...: 37401 … 37410, and 37411 from the eighth on.
std::int32_t scenarioSite(int climate);
/// The project file of building type 1, 2, ...; from the sixth on the fifth's.
QString scenarioFile(const QString& folder, int buildingType);

/// One calculation of a scenario's building type: what it sets and how its line reads.
struct ScenarioStep {
    int facadeVariant = 0;  ///< 1.. of parameter 5; 0 with one facade area
    int scenarioStep = 1;   ///< 1..
    float facadeFactor = 1;
    float uaFactor = 1;  ///< the facade factor less a tenth per scenario step
    QString facadeText;  ///< TAB "Fasadarea(share;factor)", or empty
};

/// The calculations of one building type in their order: the nested loops of counts 2 to 11, count 2
/// outermost. Steps that set the same lie apart in the list but calculate alike.
std::vector<ScenarioStep> scenarioSteps(const ScenarioCounts& counts, const ScenarioTable& table);

/// The line of a result: climate, file with facade text, and "Resultat =" the total heat in thousands.
QString scenarioLine(const QString& climateName, const QString& file, const ScenarioStep& step,
                     float totalHeat);

/// "När är det …" while a scenario runs.
QString scenarioProgressText(std::int64_t done, std::int64_t total, float secondsPerRun, float secondsSoFar);
