#include "results/rules/rule_texts.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/rules/rule_versions.h"

namespace {

int decimalsOf(Requirement requirement, int decimals, bool meanUToThousandths) {
    return requirement == Requirement::MeanUValue && meanUToThousandths ? 3 : decimals;
}

QString typeName(const RuleCheck& check) { return ByggnadsNamn(check.Byggnads_Kod); }

// BBR 25 says why each addition was or was not granted.

QString GrundVärdeText_Energi(const RuleCheck& check) {  // The building type %1 has a base value of %2
    return Strings(19100).arg(typeName(check), numberText(check.SpecifikEnergi_Max_UtanTillägg));
}

QString GrundVärdeText_Effekt(const RuleCheck& check) {
    // The small buildings, premises as well as houses, have no limit at all.
    if (check.Effekt_MaxInstallerad_UtanTillägg >= noRequirement)
        return Strings(19102).arg(typeName(check));  // The building type %1 has no requirement on …
    const float geographic = std::max(check.settings.Primärenergifaktor_Ort, 1.0f);
    return Strings(19100).arg(typeName(check), Siff_3(4.5 + 1.7 * (geographic - 1)));
}

QString noFlowAddition(const RuleCheck& check, const FlowAdditionObstacles& obstacles, float flow) {
    if (obstacles.Hustyp)
        return Strings(19103).arg(typeName(check));  // … gets no allowance for a high air flow
    QString text = Strings(19104);                   // No addition has been made for a high air flow.
    if (obstacles.Atemp)
        text += ' ' + Strings(19105) + KodText(smallBuildingArea, check.TotalArea);   // The area is
    if (obstacles.Flöde) text += ' ' + Strings(19106) + KodText(basicAirFlow, flow);  // The flow is
    if (obstacles.Lägenhet)                                                           // The flats' areas are
        text += ' ' + Strings(19151) + KodText(-smallFlatArea, check.settings.Atemp_LägenhetMax);
    return text;
}

QString TilläggsText_Flöde(const RuleCheck& check, float addition, const QString& unit, float flow,
                           const FlowAdditionObstacles& obstacles) {
    if (addition <= 0) return noFlowAddition(check, obstacles, flow);
    // An addition has been made for a high air flow (%1 l/s·m²) => %2 %3
    return Strings(19107).arg(Siff_3(flow), Siff_3(addition), unit);
}

QString TilläggsText_Effekt_Area(const RuleCheck& check) {
    const QString area = Siff_3(check.TotalArea);
    if (check.TillLägg_Area_Effekt > 0)  // An addition has been made for a large area (%1 m²) => %2 kW
        return Strings(19109).arg(area, Siff_3(check.TillLägg_Area_Effekt));
    if (check.A_Temp_ÖverGräns <= 0) return Strings(19110).arg(area);  // … The area is too small (%1)
    return Strings(19115);  // No addition has been made for a large area.
}

// The earlier versions say only what was added.

QString TilläggsText_Energi_1(const RuleCheck& check) {
    if (check.Luftflöde_Tillskott <= 0)
        return Strings(19104);  // No addition has been made for a high air flow.
    // An addition has been made for a high air flow (%1 l/s·m²) = %2 kWh/m²
    return Strings(19116).arg(formatFixed(check.Luftflöde_ÄrVärde, 2),
                              formatFixed(check.Luftflöde_Tillskott, 1));
}

QString TilläggsText_Effekt_1(const RuleCheck& check) {
    if (check.TillLägg_Area_Effekt <= 0)
        return Strings(19118);  // No addition has been made for a large Atemp.
    // An addition has been made for a large area (%1 m²) = %2 kW
    return Strings(19117).arg(formatFixed(check.TotalArea, 0), formatFixed(check.TillLägg_Area_Effekt, 1));
}

QString TilläggsText_Effekt_2(const RuleCheck& check) {
    if (check.Luftflöde_DVUT_tillskott <= 0) return Strings(19104);  // No addition … high air flow.
    // An addition has been made for a high air flow (%1 l/s·m²): %2 kW
    return Strings(19119).arg(formatFixed(check.Luftflöde_DVUT_ÄrVärde, 0),
                              formatFixed(check.Luftflöde_DVUT_tillskott, 1));
}

/// The second line of each of the earlier versions' requirements is left empty.
const QString TilläggsText_2 = " ";

/// Which flat area decided the additions of a block of flats, and where it came from.
QString flatAreaText(const RuleCheck& check) {
    const QString area = formatFixed(check.settings.Atemp_LägenhetMax, 1);
    if (!check.settings.Atemp_LägenhetMax_Auto) return Strings(19153).arg(area);  // entered in the settings
    if (check.Lägenheter > 0)  // Atemp over the %2 flats of the hot-water input
        return Strings(19152).arg(area, formatFixed(check.Lägenheter, 0));
    return Strings(19154).arg(area);  // the hot-water input holds no flats
}

bool isBlockOfFlats(const RuleCheck& check) {
    return categoryOf(check.edition(), check.settings.Byggnads_Index) == BuildingCategory::Flats;
}

QStringList energyExplanations(const RuleCheck& check) {
    if (!check.isPrimaryEnergy()) return {TilläggsText_Energi_1(check), TilläggsText_2};
    QStringList texts{GrundVärdeText_Energi(check),
                      TilläggsText_Flöde(check, check.TillLägg_Flöde_Energi, unitOf(Requirement::Energy),
                                         check.Luftflöde_ÄrVärde, check.Begräns_Flöde_Energi)};
    if (isBlockOfFlats(check)) texts << flatAreaText(check);
    return texts;
}

QStringList powerExplanations(const RuleCheck& check) {
    if (!check.isPrimaryEnergy()) return {TilläggsText_Effekt_1(check), TilläggsText_Effekt_2(check)};
    QStringList texts{GrundVärdeText_Effekt(check),  // the base value, the flow, the area
                      TilläggsText_Flöde(check, check.TillLägg_Flöde_Effekt, unitOf(Requirement::Power),
                                         check.Luftflöde_DVUT_ÄrVärde, check.Begräns_Flöde_Effekt),
                      TilläggsText_Effekt_Area(check)};
    if (isBlockOfFlats(check) && check.Effekt_MaxInstallerad_UtanTillägg < noRequirement)
        texts << flatAreaText(check);
    return texts;
}

}  // namespace

QString TilläggsText_Energi_Area(const RuleCheck& check) {
    // No edition adds to the energy limit for a large area, so there is no figure of one to tell of; the
    // sentence says why none was made.
    if (check.A_Temp_ÖverGräns <= 0) return Strings(19110).arg(Siff_3(check.TotalArea));  // … too small (%1)
    return Strings(19115);  // No addition has been made for a large area.
}

QString Siff_3(double value) {
    const double size = std::abs(value);
    if (size == 0) return "0";
    if (size < 0.001) return formatNumber(value, u"#e+#");
    if (size >= 10'000)
        return formatNumber(value, u"000E-000");  // no sign on the exponent, which is positive
    return formatFixed(value, size < 0.1 ? 3 : size < 10 ? 2 : size < 100 ? 1 : 0);
}

QString KodText(float limit, float actual) {
    // less than %1 (%2), greater than %1 (%2)
    return ' ' + Strings(limit >= 0 ? 19113 : 19114).arg(numberText(std::abs(limit)), Siff_3(actual));
}

QString energyText(double kWh) {
    if (kWh > 1e9) return formatFixed(kWh / 1e9, 1) + " TWh";
    if (kWh > 1e6) return formatFixed(kWh / 1e6, 1) + " GWh";
    if (kWh > 1e3) return formatFixed(kWh / 1e3, 1) + " MWh";
    return formatFixed(kWh, 0) + " kWh";
}

QString unitOf(Requirement requirement) {
    return Array<QString, Requirements>{"kWh/m²", "kW", "W/m²·°C"}(requirement);
}

QString actualText(const RuleCheck& check, Requirement requirement, int decimals, bool meanUToThousandths) {
    if (requirement == Requirement::MeanUValue && check.UM_Ärvärde < 0) return "-";
    return formatFixed(verdictOn(check, requirement).actual,
                       decimalsOf(requirement, decimals, meanUToThousandths));
}

QString limitText(const RuleCheck& check, Requirement requirement, int decimals, bool meanUToThousandths) {
    const Verdict verdict = verdictOn(check, requirement);
    if (!verdict.isRequired()) return Strings(19111);  // No requirement
    return formatFixed(verdict.limit, decimalsOf(requirement, decimals, meanUToThousandths));
}

QStringList limitExplanations(const RuleCheck& check, Requirement requirement) {
    // The check of several zones together has mean limits, which no table gives.
    if (check.Byggnads_Kod == 0 || requirement == Requirement::MeanUValue) return {};
    return requirement == Requirement::Energy ? energyExplanations(check) : powerExplanations(check);
}
