#pragma once

#include "printing/pages/print_job.h"
#include "results/economy/economy_comparison.h"

/// What the economy window shows, as its printout takes it.
struct EconomyPage {
    EconomyInputs building;            ///< as typed
    EconomyReferenceInputs reference;  ///< as adopted
    EconomyComparison figures;
    bool compare = false;           ///< with the reference object and the result
    bool colour = false;            ///< coloured bands behind the rows
    bool buildingCooling = false;   ///< the building is cooled by district cooling
    bool referenceCooling = false;  ///< the adopted reference object took its cooling
};

/// One page: the building alone, or the reference object, the building and the result.
Printout economySheet(const EconomyPage& page);

/// `value` as a field shows it: as many digits as it needs.
QString typedText(float value);
/// The difference of two shown values, with `decimals` where either carries decimals.
QString SubString(const QString& string1, const QString& string2, int decimals);
/// The same where the first is a stored number, which always carries decimals.
QString SubString(float value1, const QString& string2, int decimals);
/// The same for a whole number, which has no decimals of its own.
QString SubString(std::int32_t value1, const QString& string2, int decimals);
