/*
 * Edits a draft of the building-rule settings and of the primary-energy factors, and shows the
 * limits that follow from them. Typed values go straight into the draft. After an edit settle()
 * brings the draft into order, works out the limits anew and copies the settings they rest on back
 * into the draft. The rows hold functions rather than values, so their choices, visibility and
 * figures follow limits_ and the draft. The site, the area and the yearly uses are taken from the
 * workspace once, when the dialog is built.
 */
#include "ui/rules/settings_dialog.h"

#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>

#include "climate/sites.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "project/project.h"
#include "project/rules/entry_ranges.h"
#include "project/rules/standard_rules_file.h"
#include "project/site_rule_data.h"
#include "results/rules/rule_texts.h"
#include "results/run.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/rules/commands.h"
#include "ui/rules/factors_dialog.h"
#include "ui/rules/normal_use_dialog.h"

namespace {

// The window keeps its Swedish words in every language.
constexpr char flowUnit[] = "[l/s,m²]";

// Each option's value is worked out from its own text by Get_BBR_VersionfromText, so the value and
// the words in the list cannot drift apart.
Options versionOptions() {
    Options options;
    // The version is the number that stands in the entry.
    for (int version : ruleVersions) {
        const QString entry = ruleVersionEntry(version);
        options << Option(Get_BBR_VersionfromText(entry), entry);
    }
    return options;
}

// Zones count from 1 up to and including ZonNr, unlike the building types below, which count from
// 0 and stop before BuildNr.
Options zoneOptions(RuleEdition edition) {
    Options options;
    for (int zone = 1; zone <= ZonNr(edition); ++zone) options << Option(zone, ZonNamn(edition, zone));
    return options;
}

// The option's value is the index itself, as Byggnads_Index stores it. With five types the values
// run from 0 to 4.
Options typeOptions(RuleEdition edition) {
    Options options;
    for (int index = 0; index < BuildNr(edition); ++index)
        options << Option(index, BuildNamn(edition, index));
    return options;
}

/// What the building authority says about the geographic factor of a site; nothing without a site.
QString siteFactorText(int number) {
    if (number < 1) return {};
    const SvebySite& site = svebySite(number);
    // noPrimEnergyFaktor marks a site that has no factor of its own. Only then is the nearest site
    // looked up, by its number; a number below 1 there means that there is none to name either.
    if (site.PrimEnergyFaktor != noPrimEnergyFaktor)
        return "Orten:" + site.name + " har enligt boverket faktor:" + numberText(site.PrimEnergyFaktor);
    if (site.NearPrimEnergyFaktorOrt < 1) return "Orten:" + site.name + " har ej angiven faktor av Boverket.";
    const SvebySite& nearest = svebySite(site.NearPrimEnergyFaktorOrt);
    return "Boverket har ej angivit faktor för orten " + site.name +
           "\nnärmaste ort med angiven faktor är:" + nearest.name +
           " med faktor:" + numberText(nearest.PrimEnergyFaktor);
}

/// "Max specifik energi : 80,0 + 10,5 = 90,5 kWh/m²". The mean U-value keeps the two decimals of its
/// limits.
QString limitLine(const QString& caption, const RuleCheck& limits, Requirement requirement,
                  const QList<float>& terms, const QString& unit) {
    const Verdict verdict = verdictOn(limits, requirement);
    // Without a requirement the limit is only a mark, so it must not be printed as a figure; the
    // terms are left out with it.
    if (!verdict.isRequired()) return caption + "Inget krav";
    const bool meanU = requirement == Requirement::MeanUValue;
    QStringList texts;
    // The terms are only shown, not added up here: the total comes from the verdict. As each
    // figure is rounded by itself, terms of 80.04 and 10.04 read 80.0 + 10.0 while their sum reads
    // 90.1.
    for (float term : terms) texts << formatFixed(term, 1);
    return caption + (terms.isEmpty() ? "" : texts.join(" + ") + " = ") +
           formatFixed(verdict.limit, meanU ? 2 : 1) + ' ' + unit;
}

}  // namespace

// Both parts of the draft start as copies of the project's. stored_ keeps the rules as the project
// holds them, for the flags that return to it when their automatic choice is switched off.
RuleSettingsDialog::RuleSettingsDialog(const Workspace& workspace, QWidget* parent)
    : DraftDialog("BBR beräkningens inställningar",
                  {workspace.project().rules, workspace.project().primaryEnergyFactors}, parent),
      stored_(workspace.project().rules),
      basis_(ruleBasis(workspace.project(), ruleSite(workspace.project(), workspace.climate()),
                       workspace.run())) {
    // This must come before addPropertyElectricity(), which copies each yearly use into its row's
    // text. Without a run the yearly uses keep their initial values.
    if (const Run* run = workspace.run())
        for (SharedUse use : sharedUses)
            yearlyUse_(use) = yearlyKwhPerArea(run->RunResult, fieldsOf(use).term);
    // The first call comes before any row is built, since the rows read limits_, for instance for
    // the edition that decides the zones and types on offer. From then on it runs after edits.
    settle();
    bindings().afterEdit([this] { settle(); });

    // The rows stand in their order, down the first column and on down the second.
    auto side = form().columns({1, 1});
    addVersion(side[0].group());
    addBuilding(side[0].group());
    addPropertyElectricity(side[0].group());
    addAirFlows(side[0].group());
    addFreeCooling(side[1].group());
    addInstalledPower(side[1].group());
    addLimits(side[1].group());
    addNormalUse(side[1].group());
    addGeographicFactor(side[1].group());
    for (Form& column : side) column.alignGroups();
    addButtons();
    setCaptions(Strings(23226), Strings(23227));  // Ok, Avbryt
}

// Brings the draft to a consistent state in a fixed order: first the version, then the size that
// depends on it, then the limits that depend on both. Last, the settings from the limits replace
// the draft's, apart from the two values saved beforehand.
void RuleSettingsDialog::settle() {
    // The index follows from the version, and the version is then read back from the table at that
    // index. So the two agree, and the version is one of ruleVersions.
    rules().Version_Index = static_cast<std::int16_t>(versionIndexOf(rules().Version));
    rules().Version = ruleVersions.at(rules().Version_Index);
    // With the automatic choice off, a size that the type and area dictate still overrides the
    // user's. It has to be set before ruleLimits() reads the rules.
    if (!rules().NormalStorlek_Auto)
        if (const std::optional<bool> size = forcedSize()) rules().NormalStorlek = *size;
    limits_ = ruleLimits(rules(), basis_);
    // Saved because the assignment below replaces the whole struct; the figures of the last check
    // are to survive an edit of the settings.
    const StoredRuleFigures lastCheck = rules().lastCheck;
    // The factor stays as typed: its marker asks each check for the factor of the site it then has.
    const float factor = rules().Primärenergifaktor_Ort;
    rules() = limits_.settings;
    rules().lastCheck = lastCheck;
    rules().Primärenergifaktor_Ort = factor;
    // The design flow taken from the run is one's own from then on too, so it stays when the box is switched
    // off.
    if (rules().Luftflöde_DVUT_Auto) rules().Luftflöde_DVUT_Eget = limits_.Luftflöde_DVUT_ÄrVärde;
}

// Gives the size that the building type and area dictate, or nothing when the user may choose. It
// reads the edition from the draft and not from limits_, because settle() calls it before limits_
// is renewed.
std::optional<bool> RuleSettingsDialog::forcedSize() const {
    const int types = BuildNr(editionOf(draft().rules.Version));
    // The index may stem from an edition with more types, so it is first brought into range, then
    // raised by one as SetBBRcodes counts from 1. With five types, a stored index of 7 becomes 4
    // and is passed as 5.
    return SetBBRcodes(std::clamp<int>(draft().rules.Byggnads_Index, 0, types - 1) + 1, basis_.area);
}

void RuleSettingsDialog::addVersion(Form group) {
    // The opposite of the condition in addGeographicFactor(), so either the zone rows or the
    // factor row shows, never both.
    const auto hasZones = [this] { return !limits_.isPrimaryEnergy(); };
    group.choice("BBR Version", rules().Version, versionOptions()).named("VerCom");

    QCheckBox* bySite = bindings().check("Välj efter klimat", rules().Zon_Auto);
    bySite->setObjectName("ZonAuto");
    const auto chooseZone = [this](int zone) { rules().Zon = static_cast<std::int16_t>(zone); };
    // The zone can be picked by hand when the automatic choice is off, and also when it is on but
    // there is no site to take a zone from. The list is a function because the number of zones and
    // their names depend on the edition.
    group
        .choice("Klimatzon", {[this] { return rules().Zon; }, chooseZone},
                [this] { return zoneOptions(limits_.edition()); })
        .named("ZonCom")
        .enabledIf([this] { return !rules().Zon_Auto || basis_.site == 0; })
        .visibleIf(hasZones);
    group.add({" "}, bySite)
        .enabledIf([this] { return limits_.edition() >= RuleEdition::BBR22; })
        .visibleIf(hasZones);
}

void RuleSettingsDialog::addGeographicFactor(Form group) {
    const auto hasFactor = [this] { return limits_.isPrimaryEnergy(); };
    group
        .number("Geografisk justeringsfaktor", rules().Primärenergifaktor_Ort,
                {.unit = "Tal mellan  0,8 till 1,9",
                 .min = geographicFactorRange.min,
                 .max = geographicFactorRange.max,
                 .aboveMin = true})
        .named("Primärenergifaktor_Text")
        .visibleIf(hasFactor);
    // The text is made once, as the site stays the same while the dialog is open. hasFactor is
    // captured by value, since the condition is called after this method has returned.
    group.note(siteFactorText(basis_.site)).named("Primärenergifaktor_Tip_Label").visibleIf([=, this] {
        return hasFactor() && basis_.site >= 1;
    });
}

void RuleSettingsDialog::addBuilding(Form group) {
    // The types are listed anew by edition; settle() and forcedSize() cope with an index that the
    // new list lacks.
    group.choice("Byggnadstyp", rules().Byggnads_Index, [this] { return typeOptions(limits_.edition()); })
        .named("BuiCom");

    // Switched off, an automatic flag goes back to what the project holds.
    const auto flagAndAuto = [&](const QString& name, const QString& caption, StoredFlag& flag,
                                 const QString& autoCaption, StoredFlag& isAuto, std::function<bool()> locked,
                                 bool stored) {
        // The captured references lead to the draft's own fields and not to the parameters, so
        // they outlast this call. They rely on the rules staying in place, which is why settle()
        // assigns into them.
        QCheckBox* box = bindings().check(caption, flag);
        box->setObjectName(name);
        bindings().enableIf(box, [&isAuto, locked] { return !isAuto && !locked(); });
        QCheckBox* autoBox = bindings().check(autoCaption, {[&isAuto] { return isAuto; },
                                                            [&isAuto, &flag, stored](bool on) {
                                                                isAuto = on;
                                                                // Only switching off restores the project's value.
                                                                // For the size, settle() then lays a dictated value
                                                                // over it, if there is one.
                                                                if (!on) flag = stored;
                                                            }});
        autoBox->setObjectName(name + "Auto");
        return group.cells({}, {box, autoBox});
    };
    // The size box is locked while forcedSize() has an answer, even with the automatic choice off.
    flagAndAuto(
        "StorCheck", "Större än 50m²", rules().NormalStorlek, "Auto från A-Temp", rules().NormalStorlek_Auto,
        [this] { return forcedSize().has_value(); }, stored_.NormalStorlek);
    flagAndAuto(
        "ElCheck", "Eluppvärmd", rules().ElUppvärmt, "Auto från värmesystem", rules().ElUppvärmt_Auto,
        [] { return false; }, stored_.ElUppvärmt);

    // Whether a block of flats holds small flats decides its additions for a high air flow.
    const auto isFlats = [this] {
        // Both conditions are needed: the flat area counts only under the primary-energy edition
        // and only for the category of flats.
        return limits_.isPrimaryEnergy() &&
               categoryOf(limits_.edition(), rules().Byggnads_Index) == BuildingCategory::Flats;
    };
    group  // Flat area
        .number(Strings(19465), rules().Atemp_LägenhetMax,
                {.unit = "m²", .decimals = 1, .min = 1, .max = 10000})
        .named("FlatArea")
        .enabledIf([this] { return !rules().Atemp_LägenhetMax_Auto; })
        .visibleIf(isFlats);
    group
        .check(Strings(19466), rules().Atemp_LägenhetMax_Auto)  // Atemp over the flats of the hot water
        .named("FlatArea_Auto")
        .visibleIf(isFlats);
}

void RuleSettingsDialog::addInstalledPower(Form group) {
    // Reads from one place and writes to another: the field shows the power that the limits used,
    // while typing sets one's own. The typed figure appears once settle() has renewed limits_.
    group
        .number("Installerad eleffekt för uppvärmning [kW]",
                {[this] { return limits_.Effekt_ÄrVärde; },
                 [this](double power) { rules().Effekt_MaxInstallerad_Eget = power; }},
                // The heating system's power with one decimal, one's own as typed
                {.min = 0,
                 .format =
                     [this](double power) {
                         return rules().Effekt_MaxInstallerad_Auto ? formatFixed(power, 1) : fieldText(power);
                     }})
        .named("InstalledPower")
        .enabledIf([this] { return !rules().Effekt_MaxInstallerad_Auto; });
    group.check("Auto värde", rules().Effekt_MaxInstallerad_Auto).named("InstalledPower_Auto");
}

void RuleSettingsDialog::addAirFlows(Form group) {
    using enum RuleAirFlow;
    group  // the flow in the heating season, while heat is added, while heat is needed, or one's own
        .choice({}, rules().Luftflöde_Typ,
                {{HeatingSeason, "medelflöde under uppvärmningsperiod"},
                 {WhileHeatIsAdded, "medelflöde när värme aktivt behöver tillföras"},
                 {WhileHeatIsNeeded, "medelflöde vid uppvärmningsbehov"},
                 {Own, "matat in eget värde"}})
        .named("AirFlowSel");
    const NumberOptions flow{.unit = flowUnit, .min = 0};
    // Follows the same pattern as the installed power: shown from limits_, written to one's own
    // value, and open to typing only while the type is Own.
    group
        .number(
            "Byggnadens luftflöde",
            {[this] { return limits_.Luftflöde_ÄrVärde; }, [this](double v) { rules().Luftflöde_Eget = v; }},
            flow)
        .named("AirFlowVal")
        .enabledIf([this] { return rules().Luftflöde_Typ == Own; });
    group
        .number("Luftflöde vid DVUT",
                {[this] { return limits_.Luftflöde_DVUT_ÄrVärde; },
                 [this](double v) { rules().Luftflöde_DVUT_Eget = v; }},
                flow)
        .named("AirFlowVal_DVUT")
        .enabledIf([this] { return !rules().Luftflöde_DVUT_Auto; });
    group.check("Auto värde", rules().Luftflöde_DVUT_Auto).named("AirflowDVUT_Auto");
}

void RuleSettingsDialog::addPropertyElectricity(Form group) {
    using enum PropertyElectricityEntry;
    const auto inShares = [this] { return rules().Fastighetsel_Sort == Shares; };
    // The building's use stands alone, as a whole number, until its entry or the unit is changed.
    const auto unit = [this](int sort) {
        // Nothing is converted here. The percentage and the amount are separate fields, and the
        // unit only decides which one the rows show and change.
        rules().Fastighetsel_Sort = static_cast<PropertyElectricityEntry>(sort);
        sharesTouched_.fill(true);
    };
    group
        .radios({}, {[this] { return static_cast<int>(rules().Fastighetsel_Sort); }, unit},
                {{static_cast<int>(Values), "kWh/m²,år"}, {static_cast<int>(Shares), "% av förbrukning"}},
                Qt::Horizontal)
        .named("BuilElOption");
    group.note("Totala värden för byggnaden [kWh/m²,år], med det angivna inom parentes");
    // Both caption lists and the object names below stand in the order of SharedUse, whose numbers
    // start at 1; hence the index is the use less one.
    static const std::array<QString, 3> amountCaptions{"Fastighetsbelysning [kWh/m²,år]",
                                                       "Fastighets-maskinel [kWh/m²,år]",
                                                       "Extra fastighetsel [kWh/m²,år]"};
    static const std::array<QString, 3> shareCaptions{"Andel av belysning är fastighetsel [%]",
                                                      "Andel av maskinel är fastighetsel [%]",
                                                      "Andel av extrael är fastighetsel [%]"};
    for (SharedUse use : sharedUses) {
        const SharedUseFields& fields = fieldsOf(use);
        // Returns a reference to the field of the unit now chosen, looked up at each call, so that
        // one row serves both units for reading and writing.
        const auto entered = [=, this]() -> float& {
            return rules().*(inShares() ? fields.percent : fields.amount);
        };
        // The building's use, and the entered value with its counterpart in the other unit.
        const auto index = static_cast<std::size_t>(use) - 1;
        // With a use of 40, a share of 25 % gives 25 * 40 / 100 = 10, and an amount of 10 gives 10
        // / 40 * 100 = 25 %. The use is copied in when the row is built.
        const auto used = [=, this, all = yearlyUse_(use)] {
            if (!sharesTouched_.at(index)) return formatFixed(all, 0);
            const QString whole = formatFixed(all, 1);
            const QString typed = numberText(entered());
            if (inShares()) return whole + " (" + typed + "%=" + formatFixed(entered() * all / 100, 1) + ")";
            // Without a use there is nothing to take a share of; this also keeps the next line
            // from dividing by zero.
            if (all <= 0) return whole;
            return whole + " (" + typed + "=" + formatFixed(entered() / all * 100, 1) + "%)";
        };
        const auto label = [=] { return (inShares() ? shareCaptions : amountCaptions)[index]; };
        static const std::array<QString, 3> useNames{"BuilLightEl_Act", "BuilAuxEl_Act", "BuilXtraEl_Act"};
        const Bound<double> typed{[=] { return entered(); },
                                  [=, this](double value) {
                                      entered() = static_cast<float>(value);
                                      // From now on the row shows the counterpart in brackets, and
                                      // it stays so even if the old value is typed in again.
                                      sharesTouched_.at(index) = true;
                                  }};
        const Row row =
            group.number(label, typed, {.unit = used, .min = 0}).named(QString("BuilEl%1").arg(index));
        row.unit()->setObjectName(useNames[index]);
        // Room for the building's use with the entered value and its counterpart, so that nothing moves.
        row.unit()->setMinimumWidth(row.unit()->fontMetrics().horizontalAdvance("9999,9 (999,9%=9999,9)"));
    }
}

void RuleSettingsDialog::addFreeCooling(Form group) {
    group
        .number("Frikyla till kylanläggningen från egen anläggning", rules().Frikyla_ÄrVärde,
                {.unit = "[kWh/m²]", .min = 0})
        .named("MyCool");
}

void RuleSettingsDialog::addNormalUse(Form group) {
    // One number holds both the choice and the version: 0 means own data, 1 or more is the BEN
    // version followed.
    const auto followsBen = [this] { return rules().BenVersion >= 1; };
    const auto choose = [this](int follows) {
        // Choosing BEN again keeps a version already set: 2 stays 2, while 0 becomes 1. Choosing
        // own data sets 0, so the earlier version is lost.
        rules().BenVersion = follows ? std::max(rules().BenVersion, 1.0f) : 0;
    };
    group
        .choice({}, {followsBen, choose},
                {{0, "Egna val av data, ej alltid BEN"}, {1, "Krav på indata enligt BEN skall matas in"}})
        .named("BEN_val");
    // A version below 1 counts as none: 0.5 is stored as 0, which also switches the choice above
    // and hides this row. Applying the number on leaving the field keeps that from happening
    // halfway through typing.
    group
        .number(
            "Version",
            {[this] { return rules().BenVersion; }, [this](double v) { rules().BenVersion = v < 1 ? 0 : v; }},
            {.min = 0, .applyOnLeave = true})
        .named("BenVersion")
        .visibleIf(followsBen);
    group.note("OBS Eget ansvar att mata in rätt värde!").visibleIf(followsBen);
    group
        .button(Strings(32490) + " BEN",
                [this] {
                    editNormalUse(
                        this, [this]() -> BEN_Class& { return rules().BEN; }, basis_.area);
                })
        .named("BEN_Egenskaper");  // Properties BEN
}

// The notes are functions that read limits_ when asked, so they follow an edit after settle().
// Additions are listed even when they are zero, as + 0.0.
void RuleSettingsDialog::addLimits(Form group) {
    const auto energy = [this] {
        return limitLine("Max specifik energi : ", limits_, Requirement::Energy,
                         {limits_.SpecifikEnergi_Max_UtanTillägg, limits_.energyFlowAddition()}, "kWh/m²");
    };
    const auto power = [this] {
        return limitLine("Max installerad effekt : ", limits_, Requirement::Power,
                         {limits_.Effekt_MaxInstallerad_UtanTillägg, limits_.TillLägg_Area_Effekt,
                          limits_.powerFlowAddition()},
                         "kW");
    };
    const auto meanU = [this] {
        // No terms are given, so the line shows the limit alone, without a sum before it.
        return limitLine("Max Um värde : ", limits_, Requirement::MeanUValue, {}, "W/m²,C");
    };
    group.note(energy).named("energyLimit");
    group.note(power).named("powerLimit");
    group.note(meanU).named("uValueLimit");
}

void RuleSettingsDialog::addButtons() {
    // The factors stand beside this dialog, and their own OK stores them, whatever becomes of the settings.
    addButton("PE tal", [this] {
        editBesideOpener<PE_Faktor_Form>(
            this, [this] { return new PE_Faktor_Form(draft().factors, this); },
            [this](const PE_Faktor_Form& factors) {
                // The draft takes the factors as well, since the form starts from the draft's when
                // it is opened again. storeFactors_ may be unset, and then the factors go no
                // further than the draft.
                draft().factors = factors.draft();
                if (storeFactors_) storeFactors_(factors.draft());
            });
    })->setObjectName("PE_Command");
    addButton("Gå till boverkets hemsida om BBR", [this] { showRulesWebPage(this); });
    QMenu* standard = addMenu("Standardvärden");
    addEntry(standard, "Hämta standardvärden", [this] {
        // The standard values are loaded into the draft, not into the project.
        if (!loadStandardRules(rules())) prompts().inform(Strings(19473));  // None have been saved
    })->setObjectName("MNUGet");
    addEntry(standard, "Sätt standardvärden", [this] {
        // Saves the draft as it stands, including edits not yet confirmed with OK, and only if
        // confirmFields() agrees.
        if (bindings().confirmFields()) saveStandardRules(rules());
    })->setObjectName("MNUSet");
}
