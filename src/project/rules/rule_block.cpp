// The building-rule record as a block of the project file.

#include "core/binary_filing.h"
#include "core/filing_steps.h"
#include "project/rules/rule_record.h"

namespace {

// The 62 bytes between the two block sizes, 306 and 244, are the leading Version with 2 bytes and
// the fields of primaryEnergy with the other 60.
constexpr int firstVersionWithPrimaryEnergy = 201612;

/// This one verdict is filed as a real number: -1 for passed.
void realVerdict(BinaryWriter& file, bool passed) { file(passed ? -1.0f : 0.0f); }
// Any value other than 0 counts as passed, so both the -1 written above and a 1 read as true.
void realVerdict(BinaryReader& file, bool& passed) { passed = file.next<float>() != 0; }

// One template serves both directions: with a BinaryWriter it stores the fields, with a
// BinaryReader it fills them. The order of the arguments is therefore the file layout itself, and
// moving, adding or dropping one shifts everything behind it in files already saved. The same
// holds for the four templates that follow.
template <class Filer>
void buildingAndPower(Filer& file, Filed<Filer, BBR_Class> rules) {
    auto& check = rules.lastCheck;
    file(rules.A_Temp, check.A_Temp_ÖverGräns, check.TillLägg_Area_Effekt);
    file(rules.Byggnads_Index, check.Byggnads_Kod, check.Effekt_ÄrVärde, check.Effekt_MaxInstallerad);
    fileFlags(file, rules.Effekt_MaxInstallerad_Auto);
    file(rules.Effekt_MaxInstallerad_Eget);
    realVerdict(file, check.Effekt_MaxInstallerad_Godkänd);
    // The carried values take no part in the calculations but must keep their places here, or the
    // fields after them would be read from the wrong bytes.
    file(check.Effekt_MaxInstallerad_UtanTillägg, rules.carried.Effekt_Ok);
    fileFlags(file, rules.ElUppvärmt, rules.ElUppvärmt_Auto);
    file(rules.carried.ElUppvärmt_Effekt, rules.carried.Energi, check.Energi_Ok);
}

template <class Filer>
void electricityAndCooling(Filer& file, Filed<Filer, BBR_Class> rules) {
    auto& check = rules.lastCheck;
    file(rules.Fastighetsel_Maskiner, rules.Fastighetsel_Maskiner_Andel, check.Fastighetsel_Maskiner_ÄrVärde);
    file(rules.Fastighetsel_Belysning, rules.Fastighetsel_Belysning_Andel,
         check.Fastighetsel_Belysning_ÄrVärde);
    file(rules.Fastighetsel_Extra, rules.Fastighetsel_Extra_Andel, check.Fastighetsel_Extra_ÄrVärde);
    file(check.Fastighetsel_Fläktar_ÄrVärde, check.Kyla_Kylmask_Air_ÄrVärde, check.Kyla_Kylmask_Water_ÄrVärde,
         check.Fastighetsel_ÄrVärde);
    file(check.Brukarel_Maskiner_ÄrVärde, check.Brukarel_Belysning_ÄrVärde, check.Brukarel_Extra_ÄrVärde,
         check.Brukarel_ÄrVärde, rules.Fastighetsel_Sort);
    // Frikyla_ÄrVärde is a setting of the record, although it is filed among the figures of the
    // last check.
    file(check.Fjärrkyla_ÄrVärde, rules.Frikyla_ÄrVärde, rules.carried.Help, check.Kylenergi_ÄrVärde);
}

template <class Filer>
void airFlows(Filer& file, Filed<Filer, BBR_Class> rules) {
    auto& check = rules.lastCheck;
    file(check.Luftflöde_ÄrVärde, check.Luftflöde_Övergräns, rules.carried.Luftflöde_Auto);
    file(check.Luftflöde_DVUT_ÄrVärde, check.Luftflöde_DVUT_Övergräns);
    fileFlags(file, rules.Luftflöde_DVUT_Auto);
    file(rules.Luftflöde_DVUT_Eget, check.Luftflöde_DVUT_tillskott);
    file(rules.Luftflöde_Eget, check.Luftflöde_Tillskott, rules.Luftflöde_Typ, check.Luftläckage_Max);
}

template <class Filer>
void energyAndZone(Filer& file, Filed<Filer, BBR_Class> rules) {
    auto& check = rules.lastCheck;
    fileFlags(file, rules.NormalStorlek, rules.NormalStorlek_Auto);
    file(check.Solceller_ÄrVärde, check.Solfångare_ÄrVärde);
    file(check.SpecifikEnergi_ÄrVärde, check.SpecifikEnergi_Max, check.SpecifikEnergi_Max_UtanTillägg);
    file(check.UM_Ärvärde, check.UM_Godkänd, check.UM_Max);
    file(check.Värme_ÄrVärde, rules.carried.Värme_Köpt_ÄrVärde, check.Värme_Radiator_ÄrVärde,
         check.Värme_Varmvatten_ÄrVärde, check.Värme_Ventilation_ÄrVärde);
    // Every layout has Version in this place. In the current layout it is the second copy in the
    // block, and when reading it is the one that stands.
    file(rules.Version, rules.Version_Index, rules.carried.Version_Nr, rules.Zon);
    fileFlags(file, rules.Zon_Auto);
}

template <class Filer>
void primaryEnergy(Filer& file, Filed<Filer, BBR_Class> rules) {
    auto& check = rules.lastCheck;
    file(rules.BenVersion, rules.Primärenergifaktor_Ort);
    // The two factors of one kind of heat lie side by side, so the file alternates between PE and
    // TOT rather than holding one whole table after the other.
    for (const Värmetyp use : Värmetyper{})
        file(check.Primärenergifaktor_Värme_PE(use), check.Primärenergifaktor_Värme_TOT(use));
    file(check.Primärenergifaktor_Kyla, check.Primärenergifaktor_FastEl, check.Byggnadens_primärenergital);
}

// The part common to all layouts, 244 bytes. The four groups follow each other without any mark
// between them, so their order is as fixed as that of the fields inside them.
template <class Filer>
void fieldsOfEveryLayout(Filer& file, Filed<Filer, BBR_Class> rules) {
    buildingAndPower(file, rules);
    electricityAndCooling(file, rules);
    airFlows(file, rules);
    energyAndZone(file, rules);
}

/// The rule versions of that time weighted every energy carrier alike.
void setUnweighted(BBR_Class& rules, float siteFactor) {
    rules.BenVersion = 0;
    rules.Primärenergifaktor_Ort = siteFactor;
    StoredRuleFigures& check = rules.lastCheck;
    check.Primärenergifaktor_Värme_PE.fill(1);
    check.Primärenergifaktor_Värme_TOT.fill(1);
    check.Primärenergifaktor_Kyla = check.Primärenergifaktor_FastEl = check.Byggnadens_primärenergital = 1;
}

}  // namespace

// Saving uses the newest layout whatever the project was opened from: Version, the common fields,
// then the primary energy.
void write(BinaryWriter& file, const BBR_Class& rules) {
    file(rules.Version);
    fieldsOfEveryLayout(file, rules);
    primaryEnergy(file, rules);
}

// Three layouts are told apart here. From 201612 on, the block has both the leading Version and
// the primary energy; an older one has neither, except that with `old.hasPrimaryEnergy` it has the
// primary energy but still no leading Version. The caller must set that flag, since the block
// itself doesn't tell.
void read(BinaryReader& file, BBR_Class& rules, const OldRuleBlock& old) {
    const bool current = file.version() >= firstVersionWithPrimaryEnergy;
    // This value is soon replaced by the Version among the common fields; it is read to move past
    // its bytes.
    if (current) file(rules.Version);
    fieldsOfEveryLayout(file, rules);
    if (current || old.hasPrimaryEnergy)
        primaryEnergy(file, rules);
    else
        setUnweighted(rules, old.siteFactor);
    // Values below 1 all mean that no normal-use data is followed, so 0.5 or -1 becomes 0 and
    // later comparisons see one value for none.
    if (rules.BenVersion < 1) rules.BenVersion = 0;
}
