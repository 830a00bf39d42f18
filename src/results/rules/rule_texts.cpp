#include "results/rules/rule_texts.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"

namespace {

int decimalsOf(Requirement requirement, int decimals) {
    return requirement == Requirement::MeanUValue ? 3 : decimals;
}

QString GrundVärdeText(const RuleCheck& check, float base, const QString& value, int noneText) {
    const QString type = ByggnadsNamn(check.Byggnads_Kod);
    if (base >= noRequirement) return Strings(noneText).arg(type);
    return Strings(19100).arg(type, value);  // The building type %1 has a base value of %2
}

QString noFlowAddition(const RuleCheck& check, const FlowAdditionObstacles& obstacles, float flow) {
    if (obstacles.Hustyp) return Strings(19103).arg(ByggnadsNamn(check.Byggnads_Kod));  // … gets no addition
    QString text = Strings(19104);  // No addition has been made for a high air flow.
    if (obstacles.Atemp)            // The area is at most %1 (%2).
        text += ' ' + Strings(19105).arg(numberText(smallBuildingArea), Siff_3(check.TotalArea));
    if (obstacles.Flöde)  // The flow is at most %1 (%2).
        text += ' ' + Strings(19106).arg(numberText(basicAirFlow), Siff_3(flow));
    return text;
}

QString TilläggsText_Flöde(const RuleCheck& check, float addition, const QString& unit, float flow,
                           const FlowAdditionObstacles& obstacles) {
    if (addition <= 0) return noFlowAddition(check, obstacles, flow);
    // An addition has been made for a high air flow (%1): %2 %3
    const QString text = Strings(19107).arg(Siff_3(flow), Siff_3(addition), unit);
    // A project does not say how large its flats are, so the reader is told what was taken for granted.
    const bool flats = categoryOf(check.edition(), check.settings.Byggnads_Index) == BuildingCategory::Flats;
    return flats ? text + ' ' + Strings(19108).arg(numberText(smallFlatArea)) : text;
}

QString TilläggsText_Effekt_Area(const RuleCheck& check) {
    const QString area = formatFixed(check.TotalArea, 0);
    if (check.TillLägg_Area_Effekt > 0)  // An addition has been made for a large area (%1): %2
        return Strings(19109).arg(area, Siff_3(check.TillLägg_Area_Effekt));
    return Strings(19110).arg(area);  // No addition has been made for a large area …
}

QStringList energyExplanations(const RuleCheck& check) {
    const float base = check.SpecifikEnergi_Max_UtanTillägg;
    const QString unit = unitOf(Requirement::Energy);
    QStringList texts{GrundVärdeText(check, base, numberText(base) + ' ' + unit, 19101)};  // … no requirement
    if (base < noRequirement)
        texts << TilläggsText_Flöde(check, check.energyFlowAddition(), unit, check.Luftflöde_ÄrVärde,
                                    check.Begräns_Flöde_Energi);
    return texts;
}

QStringList powerExplanations(const RuleCheck& check) {
    const float base = check.Effekt_MaxInstallerad_UtanTillägg;
    const QString unit = unitOf(Requirement::Power);
    QStringList texts{GrundVärdeText(check, base, Siff_3(base) + ' ' + unit, 19102)};  // … no requirement
    if (base < noRequirement)
        texts << TilläggsText_Flöde(check, check.powerFlowAddition(), unit, check.Luftflöde_DVUT_ÄrVärde,
                                    check.Begräns_Flöde_Effekt)
              << TilläggsText_Effekt_Area(check);
    return texts;
}

}  // namespace

QString Siff_3(double value) {
    const double size = std::abs(value);
    if (size == 0) return "0";
    if (size < 0.001) return formatNumber(value, u"0E+0");
    if (size >= 10'000) return formatNumber(value, u"0.00E+00");
    return formatFixed(value, size < 0.1 ? 3 : size < 10 ? 2 : size < 100 ? 1 : 0);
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

QString actualText(const RuleCheck& check, Requirement requirement, int decimals) {
    if (requirement == Requirement::MeanUValue && check.UM_Ärvärde < 0) return "-";
    return formatFixed(verdictOn(check, requirement).actual, decimalsOf(requirement, decimals));
}

QString limitText(const RuleCheck& check, Requirement requirement, int decimals) {
    const Verdict verdict = verdictOn(check, requirement);
    if (!verdict.isRequired()) return Strings(19111);  // No requirement
    return formatFixed(verdict.limit, decimalsOf(requirement, decimals));
}

QStringList limitExplanations(const RuleCheck& check, Requirement requirement) {
    // The check of several zones together has mean limits, which no table gives.
    if (check.Byggnads_Kod == 0 || requirement == Requirement::MeanUValue) return {};
    return requirement == Requirement::Energy ? energyExplanations(check) : powerExplanations(check);
}
