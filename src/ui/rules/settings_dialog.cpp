#include "ui/rules/settings_dialog.h"

#include "climate/sites.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "project/project.h"
#include "project/rules/entry_ranges.h"
#include "project/rules/standard_rules_file.h"
#include "project/site_rule_data.h"
#include "results/rules/rule_texts.h"
#include "results/run.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/rules/commands.h"
#include "ui/rules/factors_dialog.h"
#include "ui/rules/normal_use_dialog.h"

namespace {

constexpr char flowUnit[] = "l/s·m²";
// The geographic factor must lie above the first, and may reach the second, which is Kiruna's.

Options versionOptions() {
    Options options;
    for (int version : ruleVersions) options << Option(version, VersionsNamn(version));
    return options;
}

Options zoneOptions(RuleEdition edition) {
    Options options;
    for (int zone = 1; zone <= ZonNr(edition); ++zone) options << Option(zone, ZonNamn(zone));
    return options;
}

Options typeOptions(RuleEdition edition) {
    Options options;
    for (int index = 0; index < BuildNr(edition); ++index)
        options << Option(index, BuildNamn(edition, index));
    return options;
}

/// What the building authority says about the geographic factor of a site.
QString siteFactorText(int number) {
    if (number == 0) return Strings(19408);  // The climate is not one of the listed sites …
    const SvebySite& site = svebySite(number);
    if (site.PrimEnergyFaktor != noPrimEnergyFaktor)  // %1 has the factor %2
        return Strings(19405).arg(site.name, numberText(site.PrimEnergyFaktor));
    if (site.NearPrimEnergyFaktorOrt < 1) return Strings(19407).arg(site.name);  // %1 has no factor
    const SvebySite& nearest = svebySite(site.NearPrimEnergyFaktorOrt);
    return Strings(19406).arg(site.name, nearest.name,
                              numberText(nearest.PrimEnergyFaktor));  // The nearest …
}

/// "80,0 + 10,5 = 90,5"
QString limitSum(const RuleCheck& limits, Requirement requirement, const QList<float>& terms) {
    const QString limit = limitText(limits, requirement, 1);
    if (!verdictOn(limits, requirement).isRequired()) return limit;
    QStringList texts;
    for (float term : terms) texts << formatFixed(term, 1);
    return (terms.isEmpty() ? "" : texts.join(" + ") + " = ") + limit + ' ' + unitOf(requirement);
}

}  // namespace

RuleSettingsDialog::RuleSettingsDialog(const Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(19400), {workspace.project().rules, workspace.project().primaryEnergyFactors},
                  parent),  // Settings of BBR
      basis_(ruleBasis(workspace.project(), ruleSite(workspace.project(), workspace.climate()),
                       workspace.run())) {
    if (const Run* run = workspace.run())
        for (SharedUse use : sharedUses)
            yearlyUse_(use) = yearlyKwhPerArea(run->RunResult, fieldsOf(use).term);
    settle();
    bindings().afterEdit([this] { settle(); });

    auto side = form().columns({1, 1});
    addVersion(side[0].group(Strings(19401), 1));           // Rules and site
    addBuilding(side[0].group(Strings(19410)));             // Building
    addInstalledPower(side[0].group(Strings(19137)));       // Installed electric power for heating
    addNormalUse(side[0].group(Strings(19440)));            // Normal use
    addAirFlows(side[1].group(Strings(19420)));             // Air flow
    addPropertyElectricity(side[1].group(Strings(19430)));  // Property electricity and free cooling
    addLimits(side[1].group(Strings(19450), 1));            // Limits with these choices
    for (Form& column : side) column.alignGroups();
    addButtons();
}

void RuleSettingsDialog::settle() {
    rules().Version_Index = static_cast<std::int16_t>(versionIndexOf(rules().Version));
    rules().Version = ruleVersions.at(rules().Version_Index);
    if (!rules().NormalStorlek_Auto)
        if (const std::optional<bool> size = forcedSize()) rules().NormalStorlek = *size;
    limits_ = ruleLimits(rules(), basis_);
    const StoredRuleFigures lastCheck = rules().lastCheck;
    rules() = limits_.settings;
    rules().lastCheck = lastCheck;
}

std::optional<bool> RuleSettingsDialog::forcedSize() const {
    const int types = BuildNr(editionOf(draft().rules.Version));
    return SetBBRcodes(std::clamp<int>(draft().rules.Byggnads_Index, 0, types - 1) + 1, basis_.area);
}

void RuleSettingsDialog::addVersion(Form group) {
    const auto hasZones = [this] { return !limits_.isPrimaryEnergy(); };
    const auto hasFactor = [this] { return limits_.isPrimaryEnergy(); };
    group.choice(Strings(19402), rules().Version, versionOptions()).named("VerCom");  // BBR version

    QCheckBox* bySite = bindings().check(Strings(19404), rules().Zon_Auto);  // Follow the climate
    bySite->setObjectName("ZonAuto");
    const auto chooseZone = [this](int zone) {
        rules().Zon = static_cast<std::int16_t>(zone);
        rules().Zon_Auto = false;
    };
    group  // Climate zone
        .choice(Strings(19403), {[this] { return rules().Zon; }, chooseZone},
                [this] { return zoneOptions(limits_.edition()); })
        .named("ZonCom")
        .enabledIf([this] { return !rules().Zon_Auto || basis_.site == 0; })
        .visibleIf(hasZones);
    group.add({" "}, bySite)
        .enabledIf([this] { return limits_.edition() >= RuleEdition::BBR22; })
        .visibleIf(hasZones);
    group.note(Strings(19409)).visibleIf([=, this] {
        return hasZones() && basis_.site == 0;
    });  // Choose the zone

    group  // Geographic adjustment factor
        .number(Strings(19460), rules().Primärenergifaktor_Ort,
                {.unit = Strings(19461).arg(numberText(0.8), numberText(1.9)),  // A number from %1 to %2
                 .min = geographicFactorRange.min,
                 .max = geographicFactorRange.max})
        .named("Primärenergifaktor_Text")
        .help(Strings(19462))
        .visibleIf(hasFactor);
    group.note(siteFactorText(basis_.site)).visibleIf(hasFactor);
}

void RuleSettingsDialog::addBuilding(Form group) {
    group.choice(Strings(19324), rules().Byggnads_Index, [this] { return typeOptions(limits_.edition()); })
        .named("BuiCom");  // Building type

    const auto flagAndAuto = [&](const QString& name, int caption, bool& flag, int autoCaption, bool& isAuto,
                                 std::function<bool()> locked) {
        QCheckBox* box = bindings().check(Strings(caption), flag);
        box->setObjectName(name);
        bindings().enableIf(box, [&isAuto, locked] { return !isAuto && !locked(); });
        QCheckBox* autoBox = bindings().check(Strings(autoCaption), isAuto);
        autoBox->setObjectName(name + "Auto");
        return group.cells({}, {box, autoBox});
    };
    // Larger than 50 m², from the area; electrically heated, from the heating system
    flagAndAuto("StorCheck", 19411, rules().NormalStorlek, 19412, rules().NormalStorlek_Auto, [this] {
        return forcedSize().has_value();
    }).help(Strings(19413));
    flagAndAuto("ElCheck", 19209, rules().ElUppvärmt, 19414, rules().ElUppvärmt_Auto, [] {
        return false;
    }).help(Strings(19415));

    // Whether a block of flats holds small flats decides its additions for a high air flow.
    const auto isFlats = [this] {
        return limits_.isPrimaryEnergy() &&
               categoryOf(limits_.edition(), rules().Byggnads_Index) == BuildingCategory::Flats;
    };
    group  // Flat area
        .number(Strings(19465), rules().Atemp_LägenhetMax,
                {.unit = "m²", .decimals = 1, .min = 1, .max = 10000})
        .named("FlatArea")
        .help(Strings(19467))
        .enabledIf([this] { return !rules().Atemp_LägenhetMax_Auto; })
        .visibleIf(isFlats);
    group
        .check(Strings(19466), rules().Atemp_LägenhetMax_Auto)  // Atemp over the flats of the hot water
        .named("FlatArea_Auto")
        .visibleIf(isFlats);
}

void RuleSettingsDialog::addInstalledPower(Form group) {
    group  // Electric power
        .number(Strings(19202),
                {[this] { return limits_.Effekt_ÄrVärde; },
                 [this](double power) { rules().Effekt_MaxInstallerad_Eget = power; }},
                {.unit = "kW", .decimals = 1, .min = 0})
        .named("InstalledPower")
        .help(Strings(19417))
        .enabledIf([this] { return !rules().Effekt_MaxInstallerad_Auto; });
    group.check(Strings(19418), rules().Effekt_MaxInstallerad_Auto)
        .named("InstalledPower_Auto");  // Automatic
}

void RuleSettingsDialog::addAirFlows(Form group) {
    using enum RuleAirFlow;
    group  // Flow to use: in the heating season, while heat is added, while heat is needed, own value
        .choice(Strings(19421), rules().Luftflöde_Typ,
                {{HeatingSeason, Strings(19422)},
                 {WhileHeatIsAdded, Strings(19423)},
                 {WhileHeatIsNeeded, Strings(19424)},
                 {Own, Strings(19425)}})
        .named("AirFlowSel")
        .help(Strings(19429));
    const NumberOptions flow{.unit = flowUnit, .decimals = 3, .min = 0};
    group  // The building's air flow
        .number(
            Strings(19426),
            {[this] { return limits_.Luftflöde_ÄrVärde; }, [this](double v) { rules().Luftflöde_Eget = v; }},
            flow)
        .named("AirFlowVal")
        .enabledIf([this] { return rules().Luftflöde_Typ == Own; });
    group  // Air flow at the design winter temperature
        .number(Strings(19427),
                {[this] { return limits_.Luftflöde_DVUT_ÄrVärde; },
                 [this](double v) { rules().Luftflöde_DVUT_Eget = v; }},
                flow)
        .named("AirFlowVal_DVUT")
        .enabledIf([this] { return !rules().Luftflöde_DVUT_Auto; });
    const auto setAuto = [this](bool on) {
        rules().Luftflöde_DVUT_Auto = on;
        if (!on) rules().Luftflöde_DVUT_Eget = basis_.designFlow;  // the value to go on from
    };
    group
        .check(Strings(19418), {[this] { return rules().Luftflöde_DVUT_Auto; }, setAuto})  // Automatic
        .named("AirflowDVUT_Auto");
}

void RuleSettingsDialog::addPropertyElectricity(Form group) {
    using enum PropertyElectricityEntry;
    const auto inShares = [this] { return rules().Fastighetsel_Sort == Shares; };
    group  // Entered as kWh/m² a year, or % of the use
        .radios(Strings(19431), rules().Fastighetsel_Sort,
                {{Values, Strings(10028)}, {Shares, Strings(19432)}}, Qt::Horizontal)
        .named("BuilElOption")
        .help(Strings(19439));
    for (SharedUse use : sharedUses) {
        const SharedUseFields& fields = fieldsOf(use);
        const auto entered = [=, this]() -> float& {
            return rules().*(inShares() ? fields.percent : fields.amount);
        };
        const auto unit = [=, all = yearlyUse_(use)] {
            const QString whole = formatFixed(all, 1);
            if (inShares())
                return Strings(19436).arg(whole, formatFixed(entered() * all / 100, 1));  // % of %1 = %2
            if (all <= 0) return Strings(10028);                                          // kWh/m²,year
            return Strings(19437).arg(formatFixed(entered() / all * 100, 1), whole);  // kWh/m² = %1 % of %2
        };
        const int index = static_cast<int>(use) - 1;
        // Property lighting, property equipment, extra property electricity; or their shares of each use
        const auto label = [=] { return Strings((inShares() ? 19480 : 19433) + index); };
        group.number(label, entered, {.unit = unit, .min = 0}).named(QString("BuilEl%1").arg(index));
    }
    group
        .number(Strings(19438), rules().Frikyla_ÄrVärde, {.unit = Strings(10028), .min = 0})  // Free cooling
        .named("MyCool")
        .help(Strings(19463));
}

void RuleSettingsDialog::addNormalUse(Form group) {
    const auto followsBen = [this] { return rules().BenVersion >= 1; };
    const auto choose = [this](int follows) {
        rules().BenVersion = follows ? std::max(rules().BenVersion, 1.0f) : 0;
    };
    // Input: own choices, or as BEN requires
    group.choice(Strings(19441), {followsBen, choose}, {{0, Strings(19442)}, {1, Strings(19443)}})
        .named("BEN_val");
    group  // BEN version
        .number(
            Strings(19444),
            {[this] { return rules().BenVersion; }, [this](double v) { rules().BenVersion = v < 1 ? 0 : v; }},
            {.min = 0, .applyOnLeave = true})
        .named("BenVersion")
        .visibleIf(followsBen);
    group.note(Strings(19445)).visibleIf(followsBen);  // You are responsible for entering the right value
    group.button(Strings(5591) + " BEN", [this] { editNormalUse(rules().BEN, basis_.area, this); })
        .named("BEN_Egenskaper");  // Properties BEN
}

void RuleSettingsDialog::addLimits(Form group) {
    const auto energy = [this] {
        return limitSum(limits_, Requirement::Energy,
                        {limits_.SpecifikEnergi_Max_UtanTillägg, limits_.energyFlowAddition()});
    };
    const auto power = [this] {
        return limitSum(limits_, Requirement::Power,
                        {limits_.Effekt_MaxInstallerad_UtanTillägg, limits_.TillLägg_Area_Effekt,
                         limits_.powerFlowAddition()});
    };
    // Highest primary-energy number or specific energy, installed power, mean U-value
    group.add([this] { return Strings(limits_.isPrimaryEnergy() ? 19452 : 19451); }, bindings().label(energy))
        .named("energyLimit")
        .help(Strings(19455));
    group.add(Strings(19453), bindings().label(power)).named("powerLimit").help(Strings(19456));
    group
        .add(Strings(19454),
             bindings().label([this] { return limitSum(limits_, Requirement::MeanUValue, {}); }))
        .named("uValueLimit");
}

void RuleSettingsDialog::addButtons() {
    addButton(Strings(19470),
              [this] {  // Primary-energy factors…
                  PE_Faktor_Form(draft().factors, this).editInto(draft().factors);
              })
        ->setObjectName("PE_Command");
    addButton(Strings(19471),
              [this] {                                                                // Fetch standard values
                  if (!loadStandardRules(rules())) prompts().inform(Strings(19473));  // None have been saved
              })
        ->setObjectName("MNUGet");
    addButton(Strings(19472),
              [this] {  // Set standard values
                  if (!bindings().confirmFields()) return;
                  saveStandardRules(rules());
                  prompts().inform(Strings(22600));  // They are saved as the standard values
              })
        ->setObjectName("MNUSet");
    addButton(Strings(19231), [this] { showRulesWebPage(this); });  // Boverket's page on BBR
}

bool RuleSettingsDialog::confirm() {
    if (!limits_.isPrimaryEnergy() ||
        rules().Primärenergifaktor_Ort > static_cast<float>(geographicFactorRange.min))
        return true;
    prompts().warn(Strings(19464).arg(numberText(geographicFactorRange.min)));  // The factor must be above %1
    return false;
}
