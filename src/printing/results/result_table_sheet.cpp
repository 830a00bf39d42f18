/*
 * Prints one page with a power section above an energy section, each setting four coloured groups
 * of result terms against day, night and whole day. The summary and the table both go through
 * printResults, handing it a Layout with wording, units and positions and a TermValue that looks
 * up one raw figure in a run. printSection walks the groups, asks the TermValue for each figure
 * and sends it through Layout::text for conversion and rounding. Positions are fixed centimetres
 * on the page, so the number of terms in a group and the numbers in the Section constants have to
 * change together.
 */
#include "printing/results/result_table_sheet.h"

#include <functional>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/pages/print_job.h"
#include "project/project.h"
#include "results/run.h"
#include "results/term_names.h"

namespace {

/// A value of a term: peak power or mean power, or energy, W/m² or Wh/m².
using TermValue = std::function<float(Term, DayPart, bool energy)>;

struct Group {
    QColor colour;
    QList<Term> terms;
};

/// The heading's place and size, and where each group's rows begin and its coloured ground ends, by the row
/// scale.
struct Section {
    // Heading measures are centimetres on the page, used as they stand.
    double headingTop;
    double headingHeight;
    double headingWidth;
    // Row indexes, turned into centimetres by rowTop; fractions are allowed and make the gaps
    // between groups. The two ground arrays below are already centimetres. All three follow the
    // order of groups().
    std::array<double, 4> firstRow;
    std::array<double, 4> groundTop;
    std::array<double, 4> groundBottom;
};

/// What tells the summary from the table.
struct Layout {
    QString title;
    QString powerHeading;
    Section power;
    Section energy;
    bool personsFirst;  ///< the gains list persons before the sun
    // Takes the raw figure per m², converts it to the unit named in powerUnit or energyUnit, and
    // rounds it. The units are separate strings, so a change of conversion needs the matching unit
    // text.
    std::function<QString(float, bool energy)> text;
    QString powerUnit;
    QString energyUnit;
};

/// Where a stored run keeps the figures of a term of the sheet.
StoredQuantity storedQuantityOf(Term term) {
    switch (term) {
        case Term::HeatRad: return StoredQuantity::HeatRad;
        case Term::HeatBatt: return StoredQuantity::HeatBatt;
        case Term::HotWater: return StoredQuantity::HotWater;
        case Term::TotalHeat: return StoredQuantity::TotalHeat;
        case Term::HeatHX: return StoredQuantity::HeatHX;
        case Term::CoolMachWaterEl: return StoredQuantity::CoolMachWaterEl;
        case Term::CoolMachEl: return StoredQuantity::CoolMachEl;
        case Term::LightPart: return StoredQuantity::LightPart;
        case Term::AuxPart: return StoredQuantity::AuxPart;
        case Term::FanPart: return StoredQuantity::FanPart;
        case Term::ExtraEl: return StoredQuantity::ExtraEl;
        case Term::ElTotal: return StoredQuantity::ElTotal;
        case Term::CoolMachWater: return StoredQuantity::CoolMachWater;
        case Term::CoolBatt: return StoredQuantity::CoolBatt;
        case Term::CoolTotal: return StoredQuantity::CoolTotal;
        case Term::CoolHX: return StoredQuantity::CoolHX;
        case Term::PersonPart: return StoredQuantity::PersonPart;
        case Term::SolarPart: return StoredQuantity::SolarPart;
        // Reached only for a term without a case above. A term added to groups() needs a case here
        // as well, or the table of a stored run throws after its page has been opened.
        default: throw Error(QString("The sheet has no term %1").arg(static_cast<int>(term)));
    }
}

// Rows are 0.5 cm apart and their boxes 0.45 cm high, which leaves a narrow strip of ground
// between them. Index 5.5 gives 6.3 + 2.75 = 9.05 cm.
constexpr double rowTop(double index) { return 6.3 + 0.5 * index; }

// Heating, electricity, cooling and gains, with 5, 7, 4 and 2 terms in the order they are printed.
// printSection pairs each group by position with the arrays of a Section.
std::array<Group, 4> groups(bool personsFirst) {
    using enum Term;
    return {Group{QColor(255, 0, 0), {HeatRad, HeatBatt, HotWater, TotalHeat, HeatHX}},
            Group{QColor(0, 255, 0),
                  {CoolMachWaterEl, CoolMachEl, LightPart, AuxPart, FanPart, ExtraEl, ElTotal}},
            Group{QColor(0, 0, 255), {CoolMachWater, CoolBatt, CoolTotal, CoolHX}},
            Group{QColor(255, 255, 0),
                  personsFirst ? QList{PersonPart, SolarPart} : QList{SolarPart, PersonPart}}};
}

// Draws the heading line and then the four groups of one section. `wholeDay` is the number of the
// text over the third figure column, and `energy` selects both the figure asked of `value` and the
// unit printed at the row's end.
void printSection(const Page& page, const Layout& layout, const Section& section, const QString& heading,
                  int wholeDay, bool energy, const TermValue& value) {
    const CellStyle bold{.size = 10, .bold = true, .frame = Frame::None};
    // A heading's text stands above its cell's middle, clear of the coloured ground drawn over the cell's
    // lower part.
    const double headingTop = section.headingTop;
    page.PrintCell(heading, {}, {2, headingTop, 6, section.headingHeight}, bold, {.size = 12});
    const std::array<int, 3> columns{1022, 1023, wholeDay};  // DAY, NIGHT, WHOLE DAY or Total
    for (int column = 0; column < 3; ++column)
        page.PrintCell(Strings(columns[column]), {},
                       {8.0 + 3 * column, headingTop, section.headingWidth, section.headingHeight}, bold,
                       {.size = 12});
    const CellStyle cell{.size = 10};
    const auto groupList = groups(layout.personsFirst);
    for (int group = 0; group < 4; ++group) {
        // The ground has to be drawn before the group's rows, since it would otherwise cover them.
        // It reaches from 1.4 to 19.7 cm and so frames the boxes, which run from 1.5 to 19.6 cm.
        page.canvas().box(
            QRectF(QPointF(1.4, section.groundTop[group]), QPointF(19.7, section.groundBottom[group])),
            {groupList[group].colour});
        double index = section.firstRow[group];
        for (Term term : groupList[group].terms) {
            // The index before the increment is used, so the first term lies exactly at firstRow.
            // With firstRow 13 the four cooling rows start at 12.8, 13.3, 13.8 and 14.3 cm.
            const double top = rowTop(index++);
            page.PrintLabelBoxFilled(Namn(term), {1.5, top, 6.4, 0.45}, cell);
            const std::array parts{DayPart::Day, DayPart::Night, DayPart::WholeDay};
            for (int column = 0; column < 3; ++column)
                page.PrintLabelBoxFilled(layout.text(value(term, parts[column], energy), energy),
                                         {8.0 + 3 * column, top, 2.9, 0.45}, cell);
            page.PrintLabelBoxFilled(energy ? layout.energyUnit : layout.powerUnit, {17, top, 2.6, 0.45},
                                     cell);
        }
    }
}

// Both sections share one page, and the same `value` serves them; the flag passed on tells it
// whether power or energy is wanted.
void printResults(PrintJob& job, const Layout& layout, const TermValue& value) {
    const Page page = job.newPage({layout.title});
    printSection(page, layout, layout.power, layout.powerHeading, 1835, false, value);
    printSection(page, layout, layout.energy, Strings(2572), 2573, true, value);  // Energy
}

// The gains of the summary follow the cooling rows at the ordinary step, so that the sun's row lies over the
// foot of the blue ground and the head of the yellow one; the table's start half a step lower.
constexpr Section summaryPower{
    5.9, 0.6, 3.6, {0, 5.5, 13, 17}, {6.2, 8.95, 12.7, 14.95}, {8.85, 12.6, 14.85, 15.8}};
// Energy rows count on the same scale as the power rows, from the top of the page: index 20.3 is
// 6.3 + 10.15 = 16.45 cm, just below the ground's top at 16.35.
constexpr Section summaryEnergy{
    16.1, 0.45, 4, {20.3, 25.8, 33.3, 37.3}, {16.35, 19.1, 22.85, 25.1}, {19, 22.75, 25, 26}};
// Gains begin at index 17.5, or 15.05 cm, clear of the blue ground that ends at 14.85; the yellow
// ground is therefore longer than in the summary, down to 16.2.
constexpr Section tablePower{
    5.9, 0.6, 3.6, {0, 5.5, 13, 17.5}, {6.2, 8.95, 12.7, 14.95}, {8.85, 12.6, 14.85, 16.2}};
// The whole energy section lies half a centimetre lower than in the summary, to make room for the
// longer power section above it.
constexpr Section tableEnergy{
    16.6, 0.45, 4, {21.3, 26.8, 34.3, 38.8}, {16.85, 19.6, 23.35, 25.6}, {19.45, 23.2, 25.45, 26.8}};

// Serves the latest run and stored runs alike. The text function outlives this call inside the
// returned Layout, so it captures units, area and decimals by value; references to these locals
// would dangle.
Layout tableLayout(PowerUnit power, EnergyUnit energy, const Project& project,
                   const ProgramSettings& settings) {
    const float area = project.building.Bv_Totalyta;
    const int decimals = settings.results.ResDecimals;
    // The table's title and its note on the design power read the same in every language.
    return {.title = "Resultat",
            .powerHeading =
                Strings(2570) + (project.Bl_DimEffektDone ? " (enligt värmedim.meny)" : ""),  // Peak power
            .power = tablePower,
            .energy = tableEnergy,
            .personsFirst = true,
            .text =
                [=](float value, bool isEnergy) {
                    const float shown = isEnergy ? EnergyInPresentationUnit(value, energy, area)
                                                 : PowerInPresentationUnit(value, power, area);
                    return FormatWithPrecision(decimals, shown, 0, byDecimalsMode);
                },
            .powerUnit = PowerUnitText(power),
            .energyUnit = EnergyUnitText(energy)};
}

}  // namespace

void PrintResultSummarySheet(PrintJob& job, const Run& run, const Project& project,
                             const ProgramSettings& settings) {
    // When this setting is true the sheet shows totals for the whole building, and when false
    // figures per m². Title, conversion and units all hang on this one value.
    const bool whole = settings.results.ResPer_m2;
    const float area = project.building.Bv_Totalyta;
    const Layout layout{
        .title = Strings(whole ? 2564 : 2566),  // for the whole building, per m²
        .powerHeading = Strings(2570) + (project.Bl_DimEffektDone ? Strings(2519) : QString()),
        .power = summaryPower,
        .energy = summaryEnergy,
        .personsFirst = false,
        .text =
            [=](float value, bool energy) {
                // Energy arrives in Wh/m². For 50000 Wh/m² and 200 m² the building's figure is
                // 50000 × 200 / 1e6 = 10 MWh, and the figure per m² is 50 kWh.
                if (energy) return FormatByDecimals(whole ? value * area / 1e6 : value / 1000, 3);
                // Power arrives in W/m²: 30 W/m² over 200 m² gives 6 kW, while per m² the figure
                // stays as it is.
                return FormatByDecimals(whole ? value * area / 1000 : value, 2);
            },
        .powerUnit = whole ? "[kW]" : "[W/m²]",
        .energyUnit = whole ? QString("[MWh]") : "[kWh/m²," + yearWord() + ']'};
    // Powers come from Eff here, whereas the result table reads MaxEff. Capturing `run` by
    // reference is fine because printResults uses the function only during the call.
    printResults(job, layout, [&](Term term, DayPart part, bool energy) {
        const FysikalClass& values = run.RunResult[term];
        return energy ? values.Ene(part) : values.Eff(part);
    });
}

void PrintResultTableSheet(PrintJob& job, const Run& run, PowerUnit power, EnergyUnit energy,
                           const Project& project, const ProgramSettings& settings) {
    printResults(job, tableLayout(power, energy, project, settings),
                 [&](Term term, DayPart part, bool isEnergy) {
                     const FysikalClass& values = run.RunResult[term];
                     return isEnergy ? values.Ene(part) : values.MaxEff(part);
                 });
}

// Differs from the overload for the latest run only in the lookup: a stored run is keyed by
// StoredQuantity, so each term passes through storedQuantityOf first.
void PrintResultTableSheet(PrintJob& job, const StoredRun& run, PowerUnit power, EnergyUnit energy,
                           const Project& project, const ProgramSettings& settings) {
    printResults(job, tableLayout(power, energy, project, settings),
                 [&](Term term, DayPart part, bool isEnergy) {
                     const StoredTerm& values = run.StoredDataMem(storedQuantityOf(term));
                     return isEnergy ? values.Ene(part) : values.MaxEff(part);
                 });
}
