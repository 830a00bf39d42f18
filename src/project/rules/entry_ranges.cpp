/*
 * Brings the rule settings and primary-energy factors of a project within their ranges and
 * collects a line of text for each value it had to change. One Keeper goes through the fields in
 * turn, changes them in place and gathers the lines, which come back in the order of the checks.
 * An empty list means that nothing was changed.
 */
#include "project/rules/entry_ranges.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/project.h"
#include "project/rules/energy_carriers.h"

namespace {

class Keeper {
public:
    // NaN fails both comparisons and so falls through to the clamp, where it counts as 0. A
    // geographic factor of 2.5 becomes 1.9. The line is made before `value` is overwritten, as it
    // quotes the old figure.
    void keep(float& value, EntryRange range, const QString& name) {
        if (value >= range.min && value <= range.max) return;
        const float kept =
            static_cast<float>(std::clamp<double>(std::isnan(value) ? 0 : value, range.min, range.max));
        // %1 held %2 in the file, outside %3 to %4. It is now %5.
        changes << Strings(22261).arg(name, SignificantText(value, 3), numberText(range.min),
                                      numberText(range.max), numberText(kept));
        value = kept;
    }
    QStringList changes;
};

}  // namespace

QStringList keepRuleEntriesWithinRanges(Project& project) {
    Keeper keeper;
    BBR_Class& rules = project.rules;
    keeper.keep(rules.Primärenergifaktor_Ort, geographicFactorRange, Strings(19460));  // Geographic factor
    keeper.keep(rules.Effekt_MaxInstallerad_Eget, ownFigureRange, Strings(19202));     // Electric power
    keeper.keep(rules.Luftflöde_Eget, ownFigureRange, Strings(19426));       // The building's air flow
    keeper.keep(rules.Luftflöde_DVUT_Eget, ownFigureRange, Strings(19427));  // Air flow at DVUT
    // Property lighting, equipment and extra users, in kWh/m² and as shares
    keeper.keep(rules.Fastighetsel_Belysning, ownFigureRange, Strings(19433));
    keeper.keep(rules.Fastighetsel_Maskiner, ownFigureRange, Strings(19434));
    keeper.keep(rules.Fastighetsel_Extra, ownFigureRange, Strings(19435));
    keeper.keep(rules.Fastighetsel_Belysning_Andel, ownFigureRange, Strings(19433));
    keeper.keep(rules.Fastighetsel_Maskiner_Andel, ownFigureRange, Strings(19434));
    keeper.keep(rules.Fastighetsel_Extra_Andel, ownFigureRange, Strings(19435));
    keeper.keep(rules.Frikyla_ÄrVärde, ownFigureRange, Strings(19438));  // Free cooling
    // The factors are checked even while UseStandard is set. Their range is the wide default of
    // ±1e9, so only NaN, infinite or enormous values are changed here.
    for (int carrier : energyCarriers)
        keeper.keep(project.primaryEnergyFactors.TAL(carrier), primaryEnergyFactorRange,
                    carrierName(carrier));
    return keeper.changes;
}
