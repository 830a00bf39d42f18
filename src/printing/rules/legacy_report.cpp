/*
 * Words the older report of the specific energy use and lays it out on paper. legacyReport takes
 * the requirement and the energy table worked out from the choices and the run, and turns them
 * into finished strings in a LegacyReport. printLegacyReport then arranges those strings through a
 * PageFlow and calculates no figures itself. The list functions hand out options by position, and
 * the same positions come back in LegacyChoices as numbers, so the order of their entries carries
 * meaning. Fixed Swedish wording stands side by side with texts fetched by number through Strings.
 */
#include "printing/rules/legacy_report.h"

#include <QColor>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/canvas/style.h"
#include "printing/pages/page_flow.h"
#include "project/project.h"
#include "results/run.h"

namespace {

// The choices keep the version as a plain int, so the enum is converted for each comparison.
constexpr int idx(LegacyVersion version) { return static_cast<int>(version); }

bool isEstonia(const LegacyChoices& choices) { return choices.version == idx(LegacyVersion::Estonia); }
// These two versions differ from the others in more than zones: legacyReport also uses this test
// to choose the wording of the power limit, the electric heating caption and the heading over the
// specific energy.
bool hasFourZones(int version) {
    return version == idx(LegacyVersion::BBR22) || version == idx(LegacyVersion::BBR24);
}

QString fixed(float value, int decimals) { return formatFixed(value, decimals); }
QString general(double value) { return numberText(value); }
/// Single figures in their own precision, so that 0.6 stays 0.6.
QString general(float value) { return numberText(value); }

/// Short names of the building types in the report's heading.
QString shortTypeName(int type) {
    // Same six types in the same order as legacyBuildingTypeNames, so the two lists must be
    // changed together. A number outside the list gives question marks instead of a failed lookup.
    static const QStringList names{"Småhus",  "Småhus <50m²", "Flerbostadshus", "Flerbostadshus <35m²",
                                   "Lokaler", "Lokaler <50m²"};
    return type >= 0 && type < names.size() ? names[type] : "?????";
}

QString versionCaption(int version) {
    static const QStringList captions{"BBR 15",        "BBR 16 (2008)", "BBR 19 (2011)", "BBR 20 (2013)",
                                      "BBR 21 (2014)", "BBR 22 (2015)", "BBR 24 (2016)"};
    // The list holds the seven Swedish versions, indexes 0 to 6. Any other number, such as 7 for
    // the last entry of legacyVersionNames, is captioned as Estonian.
    return version >= 0 && version < captions.size() ? captions[version] : "ESTONIAN";
}

/// Where the mean flow comes from.
QString flowSource(int choice) {
    const QStringList names = legacyFlowChoiceNames();
    // Choices 0 to 2 are flows taken from the calculation and name their source. Any other choice
    // counts as a value entered by the user and gets the bare name.
    switch (choice) {
        case 0: return "enligt data från qh5 " + names[0];
        case 1: return "enligt data från qh5 för " + names[1];
        case 2: return "enligt data från qh5 " + names[2];
        default: return names[3];
    }
}

/// What a share of the lighting or the equipment counts as. `use` is the text of the use.
QString shareText(float share, int use, const QString& householdText) {
    // `share` is the property's part in percent. At 0 and 100 the sentence has the same build with
    // tenants and property changing places, and `householdText` is not used.
    const auto S = [](int number) { return Strings(number); };
    const QString property = withinSentence(S(7418));
    const QString tenants = withinSentence(S(7426));
    if (share == 0) return S(7452) + S(use) + S(7453) + tenants + S(7454) + S(use) + S(7453) + property;
    if (share == 100) return S(7452) + S(use) + S(7453) + property + S(7454) + S(use) + S(7453) + tenants;
    // Both parts are spelt out: a share of 30 yields 30 for the property and 100 - 30 = 70 for the
    // household.
    if (share > 0 && share < 100)
        return general(share) + S(7455) + S(use) + S(7453) + property + ". " + S(7456) +
               general(100 - share) + S(7457) + withinSentence(householdText);
    // A share below 0 or above 100 gives an empty text, which printLegacyReport leaves out.
    return {};
}

// Turns one cell of the energy table into a printed line. The whole-day figure is always shown
// with two decimals; day and night stay blank unless the cell has them, so that a missing division
// doesn't read as zero.
LegacyTableLine line(const QString& sign, const QString& caption, const LegacyCell& cell,
                     bool isSum = false) {
    const bool both = cell.dayAndNight;
    return {sign,
            caption,
            both ? fixed(cell.day, 2) : QString(),
            both ? fixed(cell.night, 2) : QString(),
            fixed(cell.whole, 2),
            isSum};
}

// Builds the five groups in a fixed order: heating, cooling, property electricity, specific
// energy, tenants. legacyReport relies on the specific energy being the fourth. The sums are read
// from the table, not added up here.
QList<LegacyTableGroup> tableGroups(const LegacyEnergyTable& table, const LegacyChoices& choices,
                                    const QString& householdText, const QString& requirementText) {
    using enum LegacyRow;
    const auto S = [](int number) { return Strings(number); };
    LegacyTableGroup heat{
        S(7411),
        {line("", "Radiatorvärme", table[Radiators]), line("+", "Värmning av tilluft", table[HeatingCoil]),
         line("+", "Varmvatten", table[HotWater]), line("=>", S(7415), table[HeatSum], true)}};
    LegacyTableGroup cooling{S(7416), {line("", S(7417), table[DistrictCooling])}};
    // Index 0 is the district cooling line, the only one in the group at this point.
    if (!table.districtCoolingCounted) cooling.lines[0].whole = "0";  // none to count, rather than 0,00 of it
    // The deduction has to be added before the sum line, because the signs are read from the top
    // down.
    if (table.ownCoolingShown)
        cooling.lines << line("-", S(19125), table[OwnCooling]);  // Free cooling on site
    cooling.lines << line("=>", S(7415), table[CoolingSum], true);
    LegacyTableGroup property{S(7418),
                              {line("", S(7419), table[CoolingWater]), line("+", S(7420), table[CoolingAir]),
                               line("+", S(879), table[Lighting]), line("+", S(881), table[Equipment]),
                               line("+", S(1476), table[Fans]), line("+", S(7424), table[Extra]),
                               line("-", S(2538), table[SolarCells])}};
    // Estonia gets two sums, first the unweighted one and then the weighted one, whose sign column
    // reads as a multiplication by 1.5. The factor here is only text; the weighted figure comes
    // ready from the table.
    if (isEstonia(choices))
        property.lines << line("=>", S(7415), table[PropertyUnweighted], true)
                       << line("*  " + fixed(1.5F, 1) + "  =", {}, table[PropertySum], true);
    else
        property.lines << line("=>", S(7415), table[PropertySum], true);
    // The heading is left empty because it depends on building type and version; legacyReport
    // fills it in afterwards.
    LegacyTableGroup specific{{}, {line("", S(7450), table[SpecificEnergy], true)}};
    // The requirement comes as finished text, since it may be words instead of a number. Its line
    // has no sign, day or night.
    if (choices.showRequirements)
        specific.lines << LegacyTableLine{.caption = S(7425), .whole = requirementText};
    LegacyTableGroup tenants{
        householdText,
        {line("", S(881), table[TenantEquipment]), line("+", S(879), table[TenantLighting]),
         line("=>", S(7415), table[TenantSum], true)}};
    return {heat, cooling, property, specific, tenants};
}

/// The installed power and its limit, for electric heating up to BBR 21.
QStringList powerLines(const LegacyRequirement& r, bool premises, const QString& installed) {
    QStringList lines;
    const QString area = fixed(r.area, 0);
    const float d = r.areaAddition;
    // An addition this small counts as none, and the line then says so instead of printing a zero.
    // The flow addition below is treated alike, with a limit of 0.001.
    const bool none = d <= 0.00001f;
    // The area itself is quoted only where areaAsEntered is set; otherwise the sentence gives just
    // the addition.
    if (r.areaAsEntered)
        lines << (none ? "Inget tillägg pga stort Atemp(" + area + "m²)"
                       : "Tillägg med avseende på stort Atemp (" + area + "m²)= " + general(d));
    else
        lines << (none ? QString("Inget tillägg pga stort Atemp")
                       : "Tillägg med avseende på stort Atemp = " + general(d));
    if (premises) {
        const float f = r.flowPowerAddition;
        lines << (f <= 0.001f ? QString("Inget tillägg pga uteluftflöde")
                              : "Tillägg med avseende på uteluftflöde = " + general(f));
        // Put first although it is worded last, so that the limit is read before the lines
        // explaining its additions. Premises have three terms and take the total from powerLimit.
        lines.prepend("installerad effekt = " + installed + "[kW] Max tillåten är " +
                      fixed(static_cast<float>(r.powerBase), 2) + " + " + fixed(d, 2) + " + " + fixed(f, 2) +
                      " = " + fixed(r.powerLimit, 2));
    } else {
        // Dwellings have no flow addition, so the limit is summed here from two terms: a base of
        // 4.5 and an addition of 0.5 give 5 kW.
        lines.prepend("installerad eleffekt = " + installed + "[kW] Max tillåten är " +
                      fixed(static_cast<float>(r.powerBase), 2) + " + " + fixed(d, 2) + " = " +
                      fixed(static_cast<float>(d + r.powerBase), 2));
    }
    return lines;
}

/// The same under BBR 22 and BBR 24, where only premises of the usual size have the two additions spelt out.
QStringList powerLinesOfBBR22(const LegacyRequirement& r, bool largePremises, const QString& installed) {
    // The sum always shows both additions, even when they are zero, and takes its total from
    // powerLimit.
    QStringList lines{"installerad eleffekt = " + installed + "[kW] Max tillåten är " + general(r.powerBase) +
                      " + " + fixed(r.areaAddition, 2) + " + " + fixed(r.flowPowerAddition, 2) + " = " +
                      fixed(r.powerLimit, 2)};
    if (largePremises)
        lines << "Tillägg med avseende på stort Atemp (" + fixed(r.area, 0) +
                     "m²)= " + fixed(r.areaAddition, 1)
              << "Tillägg med avseende på stort flöde (" + fixed(r.designFlow, 2) +
                     " l/s,m²)= " + fixed(r.flowPowerAddition, 1);
    return lines;
}

QString meanULine(const LegacyRequirement& r) {
    return "Genomsnittlig värmegenomgångskoefficient=" + fixed(r.meanUValue, 2) +
           " W/m2K (Max enligt BBR = " + general(r.meanULimit) + ")";
}

}  // namespace

// The entries stand in the order of the version numbers: the seven Swedish ones first, as in
// versionCaption, then Estonia.
QStringList legacyVersionNames() {
    return {"SVERIGE BBR 15",       "SVERIGE BBR 16(2010)", "SVERIGE BBR 19(2011)", "SVERIGE BBR 20(2013)",
            "SVERIGE BBR 21(2014)", "SVERIGE BBR 22(2015)", "SVERIGE BBR 24(2016)", "ESTLAND"};
}

QStringList legacyBuildingTypeNames() {
    return {"Småhus",         "Småhus mindre än 50m²",
            "Flerbostadshus", "Flerbostadshus med lägenheter mindre än 35m²",
            "Lokaler",        "Lokaler mindre än 50m²"};
}

// flowSource reads these by position, and legacyReport treats numbers below 3 as calculated flows.
// An own value must therefore stay last.
QStringList legacyFlowChoiceNames() {
    return {"för uppvärmningsperiod", "när värme aktivt behöver tillföras", "vid uppvärmningsbehov",
            "matat in eget värde"};
}

// Two captions for BBR 15, four for BBR 22 and BBR 24, and three for the rest, Estonia included.
// The position in the list is the zone option.
QStringList legacyZoneCaptions(int version) {
    if (version == idx(LegacyVersion::BBR15)) return {Strings(7436), Strings(7437)};
    if (hasFourZones(version)) return {"Klimatzon IV", "Klimatzon III", "Klimatzon II", "Klimatzon I"};
    return {"Klimatzonen III", "Klimatzonen II", "Klimatzonen I"};
}

// One entry for each of the four zones, in the same order as the four captions above, from
// Klimatzon IV to Klimatzon I.
QStringList legacyZoneCounties() {
    return {
        "Kalmar, Blekinge, Skåne och Hallands län samt i Västra Götalands län kommunerna Göteborg,Härryda, "
        "Mölndal, Partille och Öckerö.",
        "Jönköpings, Kronobergs, Östergötlands, Södermanlands , Örebro, Västmanlands, Stockholms, Uppsala, "
        "Gotlands län samt Västra Götalands län utom kommunerna Göteborg,Härryda , Mölndal, Partille och "
        "Öckerö.",
        "Västernorrlands, Gävleborgs, Dalarnas och Värmlands län",
        "Norrbottens, Västerbottens och Jämtlands län."};
}

// The options count up northwards while the zone numbers count down: option 0 gives zone 4 and
// option 3 gives zone 1.
QColor legacyZoneColour(int zoneOption) { return colours::climateZone(4 - zoneOption); }

QColor legacyOptionColour(int version, int zoneOption) {
    // Divisions with fewer zones borrow colours from the four-zone scale. With two zones, options
    // 0 and 1 become 1 and 3, so zones 3 and 1; with three, options 0 to 2 become zones 3, 2 and
    // 1.
    const int zones = legacyZoneCount(version);
    // The south is red in every division; then come green and blue northwards.
    if (zones == 2) return legacyZoneColour(zoneOption == 0 ? 1 : 3);
    if (zones == 3) return legacyZoneColour(zoneOption + 1);
    return legacyZoneColour(zoneOption);
}

// Fills every text for both the window and the sheet. The lines on flow and power are worded even
// when requirements are hidden, and it is showsRules that keeps them off the paper.
LegacyReport legacyReport(const LegacyChoices& choices, const Project& project, const Run& run,
                          const QString& climateName) {
    const auto S = [](int number) { return Strings(number); };
    const LegacyRequirement r = legacyRequirement(choices, project, run);
    const LegacyEnergyTable table = legacyEnergyTable(choices, run);
    const int version = choices.version;
    const bool estonia = isEstonia(choices);
    const bool fourZones = hasFourZones(version);
    // False for Estonia whatever the building type, so the wording for premises below belongs to
    // the Swedish versions alone.
    const bool premises = !estonia && isPremises(choices.buildingType);
    const bool electric = choices.electricHeating;
    const QStringList zones = legacyZoneCaptions(version);
    // An option beyond the version's list gives an empty caption, as QList::value returns a
    // default instead of failing.
    const QString zoneCaption = zones.value(choices.zoneOption);
    const QString installed = general(r.installedPower);

    LegacyReport report;
    report.title = S(7450) + ", " + versionCaption(version);
    report.showsRules = choices.showRequirements;
    report.installedPowerText = installed;
    // What the tenants' share is called; it also heads the last group of the table.
    const QString household = premises ? S(7426) : S(7427);
    report.lightingCaption = S(7429);
    report.machineCaption = S(7430);
    // The two texts run together as the window words them, with the blank between them that they lack.
    report.restCaption = premises ? S(7431) + S(7426) : S(7426) + " " + S(7427);
    report.lightingShare = shareText(choices.lightingShare, 7421, household);
    report.machineShare = shareText(choices.machineShare, 7467, household);

    const QString typeName = premises ? S(7434) : S(7433);
    QString typeLine = S(7458) + typeName;
    QString requirementText;
    if (estonia) {
        report.electricCaption = "Byggnaden är en- och tvåbostadshus med direktverkande el";
        report.zone = zoneCaption;
        requirementText = fixed(r.energy, 2);
        if (electric && choices.showRequirements) report.otherLines << report.electricCaption;
    } else {
        // Premises under BBR 15 are the one case where electric heating is not mentioned in the
        // type line.
        if (electric && (version != idx(LegacyVersion::BBR15) || !premises)) typeLine += " med elvärme";
        typeLine += " ( max " + general(r.energy) + " kWh/m²)";
        const QString climate = " (" + climateName + ")";
        report.zone = premises ? S(7459) + zoneCaption + climate : zoneCaption + climate;
        // For premises the requirement in the table includes the flow addition, while the maximum
        // in the type line above is the plain r.energy.
        const float shown = premises ? r.withAddition() : r.energy;
        requirementText = r.isRequired() ? fixed(shown, 2) : QString("Inget krav");

        // Built afresh because typeLine already carries the maximum, and perhaps the electric
        // heating, at its end.
        const QString typeOnly = S(7458) + typeName;
        // Premises are captioned as an electrically heated premises up to BBR 21 and by their type
        // under the four-zone versions. Dwellings go by their type except under BBR 15, which has
        // a text of its own.
        if (fourZones || version != idx(LegacyVersion::BBR15))
            report.electricCaption =
                premises && !fourZones ? QString("Eluppvärmd lokal") : typeOnly + " med elvärme";
        else
            report.electricCaption = premises ? QString("Eluppvärmd lokal") : S(7442);

        if (premises) {
            // A calculated mean flow is rounded to two decimals; one entered by the user, choice
            // 3, is shown as it was given.
            report.meanFlowText = choices.airFlowChoice < 3 ? fixed(r.meanFlow, 2) : general(r.meanFlow);
            // With an addition, three lines give the flow and its source, the formula with the
            // counted flow, and the result. Without one, two fixed texts stand with a blank line
            // between them.
            if (r.flowAddition > 0)
                report.flowLines << S(7465) + report.meanFlowText + " [l/s,m²]" + "  (" +
                                        flowSource(choices.airFlowChoice) + ")"
                                 << S(7463) + " = " + general(r.flowFactor) + " * ( " +
                                        general(r.countedFlow) + " - " + fixed(0.35F, 2) + ")" +
                                        " flödet är begränsat till 1."
                                 << S(7463) + " " + S(7464) + fixed(r.flowAddition, 2) + " kWh/m²";
            else
                report.flowLines << S(7462) << "" << S(7461);
            // Set for all premises, even where the addition is zero. It is meant for display
            // beside the choices, and printLegacyReport doesn't print it.
            report.flowAdditionText = S(7463) + " = " + general(r.flowFactor) + " * ( " +
                                      report.meanFlowText + " - " + fixed(0.35F, 2) +
                                      ") = " + fixed(r.flowAddition, 2) + " kWh/m2";
        }
        // The flag passed for BBR 22 and BBR 24 is true only for the type Premises itself, so
        // small premises get the limit without the additions spelt out.
        if (r.hasPowerLimit)
            report.powerLines =
                fourZones ? powerLinesOfBBR22(r, choices.buildingType == int(LegacyBuildingType::Premises),
                                              installed)
                          : powerLines(r, premises, installed);
        // Only dwellings with a limit for the mean U-value get this line, and the power limit is
        // repeated beside it if there is one.
        if (!premises && r.meanULimit > 0) {
            report.otherLines << meanULine(r);
            if (r.hasPowerLimit) {
                // Before BBR 22 the limit is base plus area addition, the same sum that powerLines
                // prints for dwellings, so the two places must agree.
                const float most =
                    fourZones ? r.powerLimit : static_cast<float>(r.powerBase + r.areaAddition);
                report.otherLines << "Installerad eleffekt för uppvärmning=" + installed +
                                         " kW (Max enligt BBR = " +
                                         (fourZones ? fixed(most, 0) : general(most)) + "kW)";
            }
        }
        // The Estonian branch adds its own caption under the same conditions; premises get no such
        // line.
        if (!premises && electric && choices.showRequirements) report.otherLines << report.electricCaption;
    }
    report.buildingType = typeLine;
    const QString heading =
        fourZones && !estonia ? S(7460) + shortTypeName(choices.buildingType) : S(7460) + typeName;
    report.groups = tableGroups(table, choices, household, requirementText);
    // Index 3 is the specific energy group, left without a heading by tableGroups. If the order
    // there changes, this line must follow.
    report.groups[3].heading = heading;
    // Passed on as a flag only. Its sentence comes from oversizedOpeningsWarning, and
    // printLegacyReport prints neither.
    report.oversizedOpenings = r.oversizedOpenings;
    return report;
}

QString oversizedOpeningsWarning() {
    return "För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela delytan!";
}

// Prints heading, rules, table and explanations in that order from texts already worded. With
// showsRules off, the building type, the zone and the flow, power and other lines are left out,
// but the table and the shares remain.
void printLegacyReport(PrintJob& job, const LegacyReport& report) {
    // Specific energy use, on the upper line over an empty second one.
    PageFlow flow(job, {Strings(7450), QString()});
    flow.heading(report.title);
    if (report.showsRules) {
        flow.paragraph(report.buildingType);
        flow.paragraph(report.zone);
    }
    // Five columns for sign, caption, day, night and whole day; each row below must supply its
    // cells in this order.
    const QList<TableColumn> columns{{"", 0.6, Qt::AlignCenter},
                                     {"", 4, Qt::AlignLeft},
                                     {"Dagtid", 1.2},
                                     {"Nattid", 1.2},
                                     {"[kWh/m²]", 1.2}};
    QList<TableRow> rows;
    for (const LegacyTableGroup& group : report.groups) {
        // A group's heading takes a grey row of its own, with the text in the caption column. A
        // group without a heading gets no row, instead of an empty grey one.
        if (!group.heading.isEmpty())
            rows << TableRow{{"", group.heading, "", "", ""}, true, QColor(235, 235, 235)};
        for (const LegacyTableLine& line : group.lines)
            rows << TableRow{{line.sign, line.caption, line.day, line.night, line.whole}, line.isSum};
    }
    flow.table(columns, rows);
    flow.space(0.3);
    if (report.showsRules)
        for (const QStringList& lines : {report.flowLines, report.powerLines, report.otherLines})
            for (const QString& text : lines) flow.paragraph(text);
    // The shares explain how the table divides lighting and equipment, so they are printed even
    // when the rules are hidden. An empty one, from a share outside 0 to 100, is skipped.
    for (const QString& text : {report.lightingShare, report.machineShare})
        if (!text.isEmpty()) flow.paragraph(text);
}
