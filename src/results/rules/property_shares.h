#pragma once

// How lighting, equipment and extra electricity divide between the property and its tenants.

#include "results/result_set.h"
#include "results/rules/rule_check.h"

enum class SharedUse { Lighting = 1, Equipment, Extra };

/// The property's share of a use as the settings give it. An entered amount is held against the `year`, and
/// gives at most 1.
float Andelskvot(const BBR_Class& settings, const ResultatClass& year, SharedUse use);

/// The property's and the tenants' share of a use in a check, 0..1. Both are 0 where nothing is used.
float GETFASTPART(const RuleCheck& check, SharedUse use);
float GETBRUKPART(const RuleCheck& check, SharedUse use);

/// The settings and figures that belong to a use.
struct SharedUseFields {
    Term term;                           ///< all of it in a result set
    float BBR_Class::*amount;            ///< the property's part as entered in kWh/m²
    float BBR_Class::*percent;           ///< the same as entered in %
    float StoredRuleFigures::*property;  ///< the property's part in a check
    float StoredRuleFigures::*tenants;   ///< the rest
};
const SharedUseFields& fieldsOf(SharedUse use);

using SharedUses = Range<SharedUse::Lighting, SharedUse::Extra>;
inline constexpr SharedUses sharedUses;

/// A term's day and night together, kWh/m².
inline float yearlyKwhPerArea(const ResultatClass& year, Term term) {
    return (year[term].Ene(DayPart::Day) + year[term].Ene(DayPart::Night)) / 1000;
}
