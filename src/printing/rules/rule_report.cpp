#include "printing/rules/rule_report.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "results/rules/rule_texts.h"

namespace {

ReportLine line(const QString& sign, int caption, float value) {
    return {sign, Strings(caption), formatFixed(value, 2)};
}

QString factorText(float factor) { return factor == noFactor ? "-" : formatFixed(factor, 2); }

/// Carries a sum on to primary energy.
void weight(ReportSum& sum, int factorCaption, float factor, int resultCaption, float result) {
    sum.lines << ReportLine{"×", Strings(factorCaption), factorText(factor)}
              << line("=", resultCaption, result);
}

ReportSum heatSum(const RuleCheck& check) {
    ReportSum sum{Strings(7411),                                        // Heating
                  {line("", 2892, check.Värme_Radiator_ÄrVärde),        // Radiator
                   line("+", 2889, check.Värme_Ventilation_ÄrVärde),    // Heating coil
                   line("+", 2882, check.Värme_Varmvatten_ÄrVärde),     // Hot water
                   line("-", 2538, check.Värme_FrånSolceller_ÄrVärde),  // Solar cells
                   line("=", 7415, check.Värme_ÄrVärde)}};              // Sum
    if (!check.isPrimaryEnergy()) return sum;
    // What solar cells give replaces electricity, so the factors are those of what is still bought.
    const float geographic = check.settings.Primärenergifaktor_Ort;
    const bool buys = check.Värme_ÄrVärde > 0;
    const float correction = buys ? check.Värme_ÄrVärde_Korr / check.Värme_ÄrVärde : noFactor;
    const float weighted = buys ? check.Värme_ÄrVärde_PE / check.Värme_ÄrVärde : noFactor;
    // Combined correction; weighted PE = …; geographic factor = …
    const QString factors = QStringList{Strings(19120), Strings(19122).arg(factorText(weighted)),
                                        Strings(19156).arg(factorText(geographic))}
                                .join('\n');
    sum.lines << ReportLine{"×", factors, factorText(correction)}
              << line("=", 19121, check.Värme_ÄrVärde_Korr);                    // PE heating
    sum.notes << Strings(19123).arg(formatFixed(check.Solfångare_ÄrVärde, 2));  // Solar collectors produce %1
    if (check.Värme_Varmvatten_ÄrVärde > 0)  // Hot water (%1 kWh/m²) is not divided by the geographic factor
        sum.notes << Strings(32381).arg(formatFixed(check.Värme_Varmvatten_ÄrVärde, 2));
    return sum;
}

/// Says that the machines' electricity has been multiplied, and from what.
QStringList coolingMachineNote(const RuleCheck& check) {
    const float water = check.Kyla_Kylmask_Water_ÄrVärde;
    const float air = check.Kyla_Kylmask_Air_ÄrVärde;
    if (check.KylUppräkning == 1 || (water <= 0 && air <= 0)) return {};
    if (check.isPrimaryEnergy())  // The chillers' electricity has been multiplied by %1
        return {Strings(19158).arg(numberText(check.KylUppräkning))};
    return {Strings(19124).arg(formatFixed(water, 2), formatFixed(air, 2), numberText(check.KylUppräkning))};
}

ReportSum coolingSum(const RuleCheck& check) {
    ReportSum sum{Strings(7416),
                  {line("", 7417, check.Fjärrkyla_ÄrVärde)}};  // Comfort cooling, District cooling
    // Own free cooling
    const ReportLine ownCooling = line("-", check.isPrimaryEnergy() ? 19157 : 19125, check.Frikyla_ÄrVärde);
    const ReportLine total = line("=", 7415, check.Kylenergi_ÄrVärde_Komp);  // Sum
    if (!check.isPrimaryEnergy()) {
        sum.lines << ownCooling << total;
        return sum;
    }
    sum.lines << line("+", 7419, check.Kyla_Kylmask_Water_ÄrVärde_Komp)  // Chiller, water circuit
              << line("+", 7420, check.Kyla_Kylmask_Air_ÄrVärde_Komp)    // Chiller, air cooling
              << ownCooling << line("-", 2538, check.Kyla_Solceller_ÄrVärde_Komp) << total;  // Solar cells
    const bool cools = std::abs(check.Kylenergi_ÄrVärde_Komp) > 1e-4f;
    weight(sum, 19126, cools ? check.Kylenergi_ÄrVärde_Korr / check.Kylenergi_ÄrVärde_Komp : noFactor, 19127,
           check.Kylenergi_ÄrVärde_Korr);  // Weighted PE, PE cooling
    sum.notes = coolingMachineNote(check);
    return sum;
}

ReportSum propertySum(const RuleCheck& check) {
    ReportSum sum{Strings(7418),                                         // Property electricity
                  {line("", 879, check.Fastighetsel_Belysning_ÄrVärde),  // Lighting
                   line("+", 881, check.Fastighetsel_Maskiner_ÄrVärde),  // Equipment
                   line("+", 1476, check.Fastighetsel_Fläktar_ÄrVärde),  // Fans
                   line("+", 7424, check.Fastighetsel_Extra_ÄrVärde)}};  // Extra electrical users
    if (!check.isPrimaryEnergy()) {
        sum.lines << line("+", 7419, check.Kyla_Kylmask_Water_ÄrVärde_Komp)  // Chiller, water circuit
                  << line("+", 7420, check.Kyla_Kylmask_Air_ÄrVärde_Komp);   // Chiller, air cooling
        sum.notes = coolingMachineNote(check);
    }
    sum.lines << line("-", 2538, check.Fastighetsel_Solceller_ÄrVärde_Tot)  // Solar cells
              << line("=", 7415, check.Fastighetsel_ÄrVärde);               // Sum
    if (check.isPrimaryEnergy())  // PE of electricity, PE property electricity
        weight(sum, 19128, check.Primärenergifaktor_FastEl, 19129, check.Fastighetsel_ÄrVärde_Korr);
    return sum;
}

ReportSum tenantSum(const RuleCheck& check) {
    return {Strings(7426),                                           // Operational and household electricity
            {line("", 881, check.Brukarel_Maskiner_ÄrVärde),         // Equipment
             line("+", 879, check.Brukarel_Belysning_ÄrVärde),       // Lighting
             line("+", 7424, check.Brukarel_Extra_ÄrVärde),          // Extra electrical users
             line("-", 2538, check.Brukarel_Solceller_ÄrVärde_Tot),  // Solar cells
             line("=", 7415, check.Brukarel_ÄrVärde)},               // Sum
            {Strings(19130)}};                                       // Not part of the requirement.
}

struct VerdictTexts {
    int title, limit, met, failed;
    bool isCaption = false;  ///< the verdict is worded as the requirement
};

ReportVerdict reportVerdict(const RuleCheck& check, Requirement requirement, const VerdictTexts& texts) {
    const Verdict verdict = verdictOn(check, requirement);
    const QString unit = ' ' + unitOf(requirement);
    return {.title = Strings(texts.title),
            .actual = actualText(check, requirement, 2) + unit,
            .limitCaption = Strings(texts.limit),
            .limit = limitText(check, requirement, 2) + (verdict.isRequired() ? unit : ""),
            .verdict = Strings(verdict.met ? texts.met : texts.failed),
            .met = verdict.met,
            .verdictIsCaption = texts.isCaption,
            .explanations = limitExplanations(check, requirement)};
}

QString subheading(const RuleCheck& check) {
    const BBR_Class& settings = check.settings;
    if (check.isPrimaryEnergy())  // %1 in %2. The geographic adjustment factor is %3
        return Strings(19141).arg(check.ByggnadsNamnet(), check.MyClimate_Name,
                                  factorText(settings.Primärenergifaktor_Ort));  // as the breakdown writes it
    // %1 in zone %2. Climate data for %3
    return Strings(19142).arg(check.ByggnadsNamnet(), ZonNamn(settings.Zon), check.MyClimate_Name);
}

QString notice(const RuleCheck& check) {
    if (check.ownFactors) return Strings(19143);  // OWN PRIMARY-ENERGY FACTORS!
    const float version = check.settings.BenVersion;
    return version > 0 ? Strings(19144).arg(formatFixed(version, 1)) : QString();  // Input follows BEN %1
}

QString solarElectricity(const RuleCheck& check) {
    const float made = check.Solceller_ÄrVärde;
    const float exported = check.Solceller_Export_ÄrVärde;
    if (made <= 0) return {};
    // Solar electricity collected: %1 (%2 kWh/m²). Export of %1.
    const QString text = Strings(19145).arg(energyText(made * check.TotalArea), formatFixed(made, 2));
    return exported > 0 ? text + ' ' + Strings(19146).arg(energyText(exported * check.TotalArea)) : text;
}

}  // namespace

RuleReport ruleReport(const RuleCheck& check) {
    // Primary-energy number or specific energy use; mean U-value; installed electric power. Under BBR 25 each
    // requirement is worded with its verdict: approved or not approved the limit that BBR sets.
    const bool primary = check.isPrimaryEnergy();
    const VerdictTexts energy =
        primary ? VerdictTexts{19131, 19147, 19160, 19161, true} : VerdictTexts{7450, 7425, 19132, 19133};
    const VerdictTexts meanU =
        primary ? VerdictTexts{19134, 19148, 19162, 19163, true} : VerdictTexts{19134, 19148, 19135, 19136};
    const VerdictTexts power =
        primary ? VerdictTexts{19155, 19149, 19164, 19165, true} : VerdictTexts{19155, 19149, 19138, 19139};
    return {
        .heading = Strings(19140).arg(VersionsNamn(check.settings.Version).remove("SVERIGE ")),  // Report …
        .subheading = subheading(check),
        .notice = notice(check),
        .noticeIsWarning = check.ownFactors,
        .verdicts = {reportVerdict(check, Requirement::Energy, energy),
                     reportVerdict(check, Requirement::MeanUValue, meanU),
                     reportVerdict(check, Requirement::Power, power)},
        .sums = {heatSum(check), coolingSum(check), propertySum(check), tenantSum(check)},
        .solarElectricity = solarElectricity(check)};
}
