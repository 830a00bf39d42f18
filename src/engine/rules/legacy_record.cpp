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
    // The older records count BBR 16, 19, 20, 21 and 22 as 1 to 5, and all else as BBR 24; they count the
    // zones from the last one, of three up to BBR 21 and of four after.
    static constexpr std::array<std::int16_t, 5> coded{16, 19, 20, 21, 22};
    const auto code = std::ranges::find(coded, settings.Version);
    values.version = code == coded.end() ? 6 : static_cast<int>(code - coded.begin()) + 1;
    // `BBRMinne.zone` stays: the project file keeps there the zone that was chosen with the building type,
    // from which an opened project takes it again.
    const int lastZone = values.version <= 4 ? 3 : 4;
    legacy.BBR_Text.zone = static_cast<std::int16_t>(lastZone - settings.Zon);
    values.installedElectricPower = check.Effekt_ÄrVärde;
    values.electricHeating = settings.ElUppvärmt;
    values.buildingCode =
        check.edition() < RuleEdition::BBR22 ? 1 : settings.Byggnads_Index * 2 + !settings.NormalStorlek;
    legacy.BBR_Text.buildingCode = settings.Byggnads_Index;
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
    record.SpecifikEnergi_Krav = check.SpecifikEnergi_Max;
    return record;
}
