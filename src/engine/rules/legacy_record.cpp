#include "engine/rules/legacy_record.h"

#include "results/rules/property_shares.h"
#include "results/run.h"

namespace {

/// The place in `ruleVersions` of BBR 24, the newest that the older reports know.
constexpr int newestLegacyIndex = 5;

int legacyIndexOf(const RuleCheck& check) {
    return std::min(versionIndexOf(check.settings.Version), newestLegacyIndex);
}

}  // namespace

void PutToLegacy(LegacyRules& legacy, const RuleCheck& check) {
    const BBR_Class& settings = check.settings;
    LegacyRuleValues& values = legacy.BBRMinne;
    values.lightingShare = settings.Fastighetsel_Belysning_Andel;
    values.machineShare = settings.Fastighetsel_Maskiner_Andel;
    values.version = legacyIndexOf(check) + 1;
    values.installedElectricPower = check.Effekt_ÄrVärde;
    values.electricHeating = settings.ElUppvärmt;
    values.buildingCode =
        check.edition() < RuleEdition::BBR22 ? 1 : settings.Byggnads_Index * 2 + !settings.NormalStorlek;
    legacy.BBR_Text.buildingCode = settings.Byggnads_Index;
    legacy.BBR_Text.zone = static_cast<std::int16_t>(ZonNr(check.edition()) - settings.Zon);
}

BBR24 olderRuleFigures(const Run& run, const RuleCheck& check) {
    const auto yearly = [&](Term term) { return yearlyKwhPerArea(run.RunResult, term); };
    BBR24 record{
        .Version = static_cast<float>(ruleVersions.at(legacyIndexOf(check))),
        .ATempArea = check.TotalArea,
        .Radiatorvärme = check.Värme_Radiator_ÄrVärde,
        .Ventilationsvärme = check.Värme_Ventilation_ÄrVärde,
        .Varmvattenvärme = check.Värme_Varmvatten_ÄrVärde,
        .Fjärrkyla = check.Fjärrkyla_ÄrVärde,
        .Fastighetsel_KlylMaskWater = 3 * check.Kyla_Kylmask_Water_ÄrVärde,
        .Fastighetsel_KlylMaskAir = 3 * check.Kyla_Kylmask_Air_ÄrVärde,
        .Fastighetsel_Belysning = check.settings.Fastighetsel_Belysning_Andel / 100 * yearly(Term::LightPart),
        .Fastighetsel_Maskiner = check.settings.Fastighetsel_Maskiner_Andel / 100 * yearly(Term::AuxPart),
        .Fastighetsel_Fläktar = check.Fastighetsel_Fläktar_ÄrVärde,
        .ExtraElAnvändare = yearly(Term::ExtraEl),
        .Solceller = yearly(Term::SolCellPart),
        .Solfångare = check.Solfångare_ÄrVärde,
        .MaxInstEffekt = check.Effekt_ÄrVärde,
    };
    record.Värme = record.Radiatorvärme + record.Ventilationsvärme + record.Varmvattenvärme;
    record.Fastighetsel = record.Fastighetsel_KlylMaskWater + record.Fastighetsel_KlylMaskAir +
                          record.Fastighetsel_Belysning + record.Fastighetsel_Maskiner +
                          record.Fastighetsel_Fläktar + record.ExtraElAnvändare;
    record.SpecifikEnergi = record.Värme + record.Fjärrkyla + record.Fastighetsel;
    return record;
}
