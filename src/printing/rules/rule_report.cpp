#include "printing/rules/rule_report.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "results/rules/rule_texts.h"

namespace {

ReportLine line(const QString& sign, const QString& caption, float value) {
    return {sign, caption, formatFixed(value, 2)};
}

ReportLine line(const QString& sign, int caption, float value) { return line(sign, Strings(caption), value); }

/// A factor that does not apply is "-".
QString factorText(float factor) { return factor == noFactor ? "-" : formatFixed(factor, 2); }

/// Carries a sum on to primary energy, in a row of its own: the sum, its factor and the weighted result.
void weight(ReportSum& sum, float total, const QString& factorCaption, float factor,
            const QString& resultCaption, float result) {
    sum.lines << ReportLine{"=", Strings(7415), formatFixed(total, 2), true, true}  // Sum
              << ReportLine{"×", factorCaption, factorText(factor)} << line("=", resultCaption, result);
}

ReportSum heatSum(const RuleCheck& check) {
    ReportSum sum{Strings(7411),                                          // Heating
                  {line("", 2892, check.Värme_Radiator_ÄrVärde),          // Radiator
                   line("+", 2889, check.Värme_Ventilation_ÄrVärde),      // Heating coil
                   line("+", 2882, check.Värme_Varmvatten_ÄrVärde),       // Hot water
                   line("-", 2538, check.Värme_FrånSolceller_ÄrVärde)}};  // Solar cells
    if (!check.isPrimaryEnergy()) {
        sum.lines << line("=", 7415, check.Värme_ÄrVärde);  // Sum
        return sum;
    }
    // What solar cells give replaces electricity, so the factors are those of what is still bought; and hot
    // water is not divided by the geographic factor, so the row's factor is the one that makes its result.
    const bool buys = check.Värme_ÄrVärde > 0;
    const float weighted = buys ? check.Värme_ÄrVärde_PE / check.Värme_ÄrVärde : noFactor;
    const QString factors = QStringList{"sammanvägt korrektion", "PE vägt = " + factorText(weighted),
                                        "GeoJF = " + factorText(check.settings.Primärenergifaktor_Ort)}
                                .join('\n');
    weight(sum, check.Värme_ÄrVärde, factors,
           buys ? check.Värme_ÄrVärde_Korr / check.Värme_ÄrVärde : noFactor, "PE Värme",
           check.Värme_ÄrVärde_Korr);
    sum.notes << "Solfångare producerar " + formatFixed(check.Solfångare_ÄrVärde, 2) + " [kWh/m²]";
    return sum;
}

ReportSum coolingSum(const RuleCheck& check) {
    ReportSum sum{Strings(7416),
                  {line("", 7417, check.Fjärrkyla_ÄrVärde)}};  // Comfort cooling, District cooling
    if (!check.isPrimaryEnergy()) {
        sum.lines << line("-", "Egenproducerad kyla", check.Frikyla_ÄrVärde)
                  << line("=", 7415, check.Kylenergi_ÄrVärde);
        return sum;
    }
    // The machines' electricity is multiplied, so is what solar cells give them, and the row adds up.
    sum.lines << line("+", 7419, check.Kyla_Kylmask_Water_ÄrVärde_Komp)  // Chiller, water circuit
              << line("+", 7420, check.Kyla_Kylmask_Air_ÄrVärde_Komp)    // Chiller, air cooling
              << line("-", "Egenprod. kyla", check.Frikyla_ÄrVärde)
              << line("-", 2538, check.Kyla_Solceller_ÄrVärde_Komp);  // Solar cells
    const bool cools = std::abs(check.Kylenergi_ÄrVärde_Komp) > 1e-4f;
    weight(sum, check.Kylenergi_ÄrVärde_Komp, "Vägt PE",
           cools ? check.Kylenergi_ÄrVärde_Korr / check.Kylenergi_ÄrVärde_Komp : noFactor, "PE Kyla",
           check.Kylenergi_ÄrVärde_Korr);
    if (!check.settings.ElUppvärmt &&
        (check.Kyla_Kylmask_Water_ÄrVärde > 0 || check.Kyla_Kylmask_Air_ÄrVärde > 0))
        sum.notes << "El till kylmaskiner har multiplicerats med 1.875";  // a fixed text, point and all
    return sum;
}

/// A cooling machine's electricity as counted, and from what when the rules multiply it.
ReportLine machineLine(const QString& sign, int caption, float plain, float counted, float factor) {
    if (factor == 1) return line(sign, caption, counted);
    return {sign, Strings(caption), formatFixed(plain, 2) + "*3=" + formatFixed(counted, 2)};
}

ReportSum propertySum(const RuleCheck& check) {
    ReportSum sum{Strings(7418), {}};  // Property electricity
    if (!check.isPrimaryEnergy())
        sum.lines << machineLine("", 7419, check.Kyla_Kylmask_Water_ÄrVärde,
                                 check.Kyla_Kylmask_Water_ÄrVärde_Komp,
                                 check.KylUppräkning)  // Chiller, water circuit
                  << machineLine("+", 7420, check.Kyla_Kylmask_Air_ÄrVärde,
                                 check.Kyla_Kylmask_Air_ÄrVärde_Komp,
                                 check.KylUppräkning);  // Chiller, air cooling
    const bool first = sum.lines.isEmpty();
    sum.lines << line(first ? "" : "+", 879, check.Fastighetsel_Belysning_ÄrVärde);  // Lighting
    ReportLine equipment = line("+", 881, check.Fastighetsel_Maskiner_ÄrVärde);      // Equipment
    equipment.newRow = !first;                                                       // the sum goes on below
    sum.lines << equipment << line("+", 1476, check.Fastighetsel_Fläktar_ÄrVärde)    // Fans
              << line("+", 7424, check.Fastighetsel_Extra_ÄrVärde)                   // Extra electrical users
              << line("-", 2538, check.Fastighetsel_Solceller_ÄrVärde_Tot);          // Solar cells
    if (!check.isPrimaryEnergy())
        sum.lines << line("=", 7415, check.Fastighetsel_ÄrVärde);  // Sum
    else
        weight(sum, check.Fastighetsel_ÄrVärde, "PE för el", check.Primärenergifaktor_FastEl, "PE FastighEl",
               check.Fastighetsel_ÄrVärde_Korr);
    return sum;
}

ReportSum tenantSum(const RuleCheck& check) {
    ReportLine total = line("=", 7415, check.Brukarel_ÄrVärde);  // Sum
    total.captionBefore = check.isPrimaryEnergy();
    return {Strings(7426),                                      // Operational and household electricity
            {line("", 881, check.Brukarel_Maskiner_ÄrVärde),    // Equipment
             line("+", 879, check.Brukarel_Belysning_ÄrVärde),  // Lighting
             line("+", 7424, check.Brukarel_Extra_ÄrVärde),     // Extra electrical users
             line("-", "Solceller", check.Brukarel_Solceller_ÄrVärde_Tot), total}};
}

struct VerdictTexts {
    QString title, limit, met, failed;
    qsizetype explanationsBefore = 0;
};

/// The report of BBR 25 on the combined zones of a co-run gives no version, building type or limit texts.
bool namesItsZone(const RuleCheck& check) { return !(check.isPrimaryEnergy() && check.zonesCombined); }

ReportVerdict reportVerdict(const RuleCheck& check, Requirement requirement, const VerdictTexts& texts) {
    const Verdict verdict = verdictOn(check, requirement);
    // A figure may reach its limit: the rules set the highest value allowed, and the report gives the check's
    // own verdict, as the panel and the rule sheet do.
    const bool met = verdict.met;
    const bool isCaption = check.isPrimaryEnergy();
    return {.title = texts.title,
            .actual = actualText(check, requirement, 2, false),
            .unit = '[' + unitOf(requirement) + ']',
            .limitCaption = texts.limit,
            .limit = limitText(check, requirement, 2, false),
            .required = verdict.isRequired(),
            .verdict = met ? texts.met : texts.failed,
            .met = met,
            .verdictIsCaption = isCaption,
            .explanations = namesItsZone(check) ? limitExplanations(check, requirement) : QStringList(),
            .explanationsBefore = isCaption ? 0 : texts.explanationsBefore};
}

QString subheading(const RuleCheck& check) {
    const BBR_Class& settings = check.settings;
    if (check.isPrimaryEnergy())
        return (namesItsZone(check) ? check.ByggnadsNamnet() : QString()) + " i " + check.MyClimate_Name +
               ", Geografisk justeringsfaktor är " + formatFixed(settings.Primärenergifaktor_Ort, 3);
    return check.ByggnadsNamnet() + " i zon " + QString::number(settings.Zon) + ". Klimatdata för " +
           check.MyClimate_Name;
}

QString notice(const RuleCheck& check) {
    if (check.ownFactors) return "EGNA VÄRDEN PÅ PE-TAL!";
    const float version = check.settings.BenVersion;
    return version > 0 ? "Vid simuleringen har indata valts enligt BEN " + formatFixed(version, 1)
                       : QString();
}

QString solarElectricity(const RuleCheck& check) {
    const float made = check.Solceller_ÄrVärde;
    const float exported = check.Solceller_Export_ÄrVärde;
    if (made <= 0) return {};
    const QString text = "Totalt insamlad solel " + energyText(made * check.TotalArea) + " ( " +
                         formatFixed(made, 2) + " kWh/m²)";
    return exported > 0 ? text + " Export av " + energyText(exported * check.TotalArea) : text;
}

}  // namespace

RuleReport ruleReport(const RuleCheck& check) {
    // Up to BBR 24 the specific energy use, from BBR 25 the primary-energy number; then the mean U-value and
    // the installed electric power. From BBR 25 each requirement is worded with its verdict.
    const bool primary = check.isPrimaryEnergy();
    const VerdictTexts energy =
        primary
            ? VerdictTexts{"Primärenergital",
                           {},
                           "Godkänd Krav på specifik energianvändning som enligt BBR ska vara mindre än",
                           "Ej godkänd Krav på specifik energianvändning som enligt BBR ska vara mindre än"}
            : VerdictTexts{Strings(7450), Strings(7425), "Godkänd energianvändning",
                           "EJ godkänd energianvändning", 2};  // Specific energy use, its limit
    const VerdictTexts meanU =
        primary ? VerdictTexts{"Medel-U-värde",
                               {},
                               "Godkänt krav på medel-u-värde som enligt BBR ska vara mindre än",
                               "Ej godkänt krav på medel-u-värde som enligt BBR ska vara mindre än"}
                : VerdictTexts{"Medel-U-värde", "Krav på medel-u-värde enligt BBR", "Godkänt medel-u-värde",
                               "EJ godkänt medel-u-värde"};
    const QString powerTitle = "Max installerad eleffekt för uppvärmning";
    const VerdictTexts power =
        primary ? VerdictTexts{powerTitle,
                               {},
                               "Godkänt värde på max installerad eleffekt för värme som enligt BBR ska vara "
                               "mindre än",
                               "Ej godkänt värde på max installerad eleffekt för värme som enligt BBR ska "
                               "vara mindre än"}
                : VerdictTexts{powerTitle, "Krav på max installerad eleffekt för värme enligt BBR",
                               "Godkänt värde på installerad eleffekt för uppvärmning",
                               "EJ godkänt värde på installerad eleffekt för uppvärmning", 1};
    return {.heading =
                "Redovisning av specifik energianvändning enligt " +
                (namesItsZone(check) ? VersionsNamn(check.settings.Version).remove("SVERIGE ") : QString()),
            .subheading = subheading(check),
            .notice = notice(check),
            .noticeIsWarning = check.ownFactors,
            .noticeAfterVerdicts = primary,
            .verdicts = {reportVerdict(check, Requirement::Energy, energy),
                         reportVerdict(check, Requirement::MeanUValue, meanU),
                         reportVerdict(check, Requirement::Power, power)},
            .sums = {heatSum(check), coolingSum(check), propertySum(check), tenantSum(check)},
            .solarElectricity = solarElectricity(check)};
}
