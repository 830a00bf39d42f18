/*
 * Works out how shared electricity divides between property and tenants. One table ties each use
 * to its result term, its settings and its figures in a check, and the functions reach them
 * through member pointers.
 */
#include "results/rules/property_shares.h"

#include <cmath>

#include "core/rounding.h"

namespace {

// 30 against 10 gives 0.75. Without a positive `other`, a positive `own` is the whole, 1.
float shareOf(float own, float other) {
    if (other > 0) return divideOr(own, own + other);
    return own > 0 ? 1 : 0;
}

}  // namespace

const SharedUseFields& fieldsOf(SharedUse use) {
    using Figures = StoredRuleFigures;
    // Rows are found by position, so they must follow the order of SharedUse.
    static const Array<SharedUseFields, SharedUses> fields{
        {Term::LightPart, &BBR_Class::Fastighetsel_Belysning, &BBR_Class::Fastighetsel_Belysning_Andel,
         &Figures::Fastighetsel_Belysning_ÄrVärde, &Figures::Brukarel_Belysning_ÄrVärde},
        {Term::AuxPart, &BBR_Class::Fastighetsel_Maskiner, &BBR_Class::Fastighetsel_Maskiner_Andel,
         &Figures::Fastighetsel_Maskiner_ÄrVärde, &Figures::Brukarel_Maskiner_ÄrVärde},
        {Term::ExtraEl, &BBR_Class::Fastighetsel_Extra, &BBR_Class::Fastighetsel_Extra_Andel,
         &Figures::Fastighetsel_Extra_ÄrVärde, &Figures::Brukarel_Extra_ÄrVärde},
    };
    return fields(use);
}

float Andelskvot(const BBR_Class& settings, const ResultatClass& year, SharedUse use) {
    const SharedUseFields& fields = fieldsOf(use);
    // An entered percentage is not capped, and the year is not consulted.
    if (settings.Fastighetsel_Sort == PropertyElectricityEntry::Shares) return settings.*fields.percent / 100;
    // A use of no more than 1e-10 Wh/m² a year is none.
    const float all = yearlyKwhPerArea(year, fields.term);
    // Written as a negated comparison so that a NaN also returns 0.
    if (!(std::abs(all) > 1e-13f)) return 0;
    // 5 entered of 20 used gives 0.25; 12 of 10 gives 1.
    return std::min(settings.*fields.amount / all, 1.0f);
}

float GETFASTPART(const RuleCheck& check, SharedUse use) {
    return shareOf(check.*fieldsOf(use).property, check.*fieldsOf(use).tenants);
}

float GETBRUKPART(const RuleCheck& check, SharedUse use) {
    return shareOf(check.*fieldsOf(use).tenants, check.*fieldsOf(use).property);
}
