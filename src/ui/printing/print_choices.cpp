/*
 * Turns the ticks of a print selection into the ordered list of sheets to print, and copies them
 * to and from the standard print set. A box number is the key throughout: it indexes the ticks,
 * and sheetOfBox and sheetOfDiagram translate it into a sheet, day type and variant. Ticks can be
 * set for boxes the project does not offer, for example by loadStandardSet, so chosenSheets
 * filters them again when the list is built. The functions keep no state of their own; what they
 * know comes from the choices and the project passed in.
 */
#include "ui/printing/print_choices.h"

#include "core/settings/presentation_settings.h"
#include "project/project.h"

namespace {

/// The order of the sheets after the diagrams. The hidden boxes are ticked by a standard set alone: 5 and 15
/// print nothing, 11 a page with its frame and title and nothing else.
constexpr std::array printOrder{0, 1, 19, 2, 18, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 20, 21, 22};

/// Whether a ticked box prints. The weekend's internal loads print however they came to be ticked, the
/// weekend's climate-control system while a second day type is in use, and the design heating power only
/// once the window has confirmed it, whatever "Auto" says beside it.
bool printsSheet(int box, const Project& project) {
    // Has to come before the hidden-box test, which also covers 11 and would drop it.
    if (box == 11) return true;
    if (isHiddenSheet(box)) return false;
    if (box == 18) return holidayShown(project);
    if (box == 8) return project.Bl_DimEffektDone;
    return true;
}

// Turns a stored number into a unit, where `last` is the highest position accepted. With last = 7,
// a stored 7 is kept, while 8 or -1 gives the fallback.
template <class Unit>
Unit unitAt(int position, Unit fallback, int last) {
    return position >= 0 && position <= last ? static_cast<Unit>(position) : fallback;
}

}  // namespace

PrintChoices freshChoices() {
    PrintChoices choices;
    // These values change nothing until the sheet itself is ticked, since chosenSheets looks at
    // Qption first.
    for (int box : {3, 5, 7, 8, 11, 12, 14, 21, 22}) choices.AutoPrint(box) = true;
    return choices;
}

void loadStandardSet(PrintChoices& choices, const StandardPrint& set, int storedRuns) {
    for (int box : PrintChoices::Diagrams{}) choices.DurationCheck(box) = set.StdPr1(box);
    for (int box : PrintChoices::Sheets{}) {
        choices.Qption(box) = set.StdPr2(box);
        choices.AutoPrint(box) = set.StdPr2a(box);
    }
    // StdPr3 holds seven numbers: 0 and 1 the energy units, 2 and 3 the power units, 4 to 6 the
    // runs of the three tables. storeStandardSet writes the same layout, so the two must change
    // together.
    choices.EneVal1 = unitAt(set.StdPr3(0), EnergyUnit::kWh_m2, 7);
    choices.EneVal2 = unitAt(set.StdPr3(1), EnergyUnit::kWh_m2, 7);
    choices.EffVal1 = unitAt(set.StdPr3(2), PowerUnit::W_m2, 5);
    choices.EffVal2 = unitAt(set.StdPr3(3), PowerUnit::W_m2, 5);
    for (int table = 0; table < 3; ++table) {
        const int run = set.StdPr3(4 + table);
        // With 2 runs stored, a saved run 2 stays and a saved run 3 becomes 0.
        choices.SelectUnit.at(table) = run >= 0 && run <= storedRuns ? run : 0;
    }
}

void storeStandardSet(const PrintChoices& choices, StandardPrint& set) {
    for (int box : PrintChoices::Diagrams{}) set.StdPr1(box) = choices.DurationCheck(box);
    for (int box : PrintChoices::Sheets{}) {
        set.StdPr2(box) = choices.Qption(box);
        set.StdPr2a(box) = choices.AutoPrint(box);
    }
    set.StdPr3(0) = static_cast<std::int16_t>(choices.EneVal1);
    set.StdPr3(1) = static_cast<std::int16_t>(choices.EneVal2);
    set.StdPr3(2) = static_cast<std::int16_t>(choices.EffVal1);
    set.StdPr3(3) = static_cast<std::int16_t>(choices.EffVal2);
    for (int table = 0; table < 3; ++table)
        set.StdPr3(4 + table) = static_cast<std::int16_t>(choices.SelectUnit.at(table));
}

// Boxes 4, 6 and 13 give the same kind of sheet and differ only in the variant, 0 to 2, which is
// the table's index in tableChoices. `box` must lie within Sheets even where no sheet results,
// because its AutoPrint is read before the switch.
std::optional<SheetChoice> sheetOfBox(int box, const PrintChoices& choices) {
    using enum PrintedSheet;
    constexpr DayType holiday = DayType::Weekend;
    const bool autoOnly = choices.AutoPrint(box);
    const auto sheet = [&](PrintedSheet kind, DayType dayType = DayType::Workday, int variant = 0) {
        return SheetChoice{kind, dayType, variant, autoOnly};
    };
    switch (box) {
        case 0: return sheet(Construction);
        case 1: return sheet(InternalUse);
        case 2: return sheet(ClimateControl);
        case 3: return sheet(ExtraElectricity);
        case 4: return sheet(ResultTable, DayType::Workday, 0);
        case 6: return sheet(ResultTable, DayType::Workday, 1);
        case 7: return sheet(Schedules);
        case 8: return sheet(DesignPower);
        case 9: return sheet(HeatProduction);
        case 10: return sheet(SupplyUnits);
        case 11: return sheet(SimplifiedGraphicInput, DayType::Workday, ownSimplifiedFrame);
        case 12: return sheet(GraphicInput);
        case 13: return sheet(ResultTable, DayType::Workday, 2);
        case 14: return sheet(ThermalBridges);
        case 16: return sheet(EnergyDistribution);
        case 17: return sheet(UValueSummary);
        case 18: return sheet(ClimateControl, holiday);
        case 19: return sheet(InternalUse, holiday);
        case 20: return sheet(VentilationLosses);
        case 21: return sheet(BuildingHorizon);
        case 22: return sheet(CollectorHorizon);
        default: return std::nullopt;
    }
}

SheetChoice sheetOfDiagram(int box) {
    if (box == 12) return {PrintedSheet::EnergyBars};
    if (box == 13) return {PrintedSheet::PowerBars};
    // Weekday boxes are already numbered as variants, so box 7 is kind 2, day part 1 (3 × 2 + 1).
    if (box < 12) return {PrintedSheet::Diagram, DayType::Workday, box};
    // Holiday boxes run through the four kinds within each day part, the other way round from
    // weekdays, so the number is taken apart first: box 21 gives 7, hence day part 1 and kind 3.
    const int dayPart = (box - 14) / 4;
    const int kind = (box - 14) % 4;
    return {PrintedSheet::Diagram, DayType::Weekend, diagramVariant(kind, dayPart)};
}

bool holidayShown(const Project& project) { return project.Pl_DayTypeSplit(); }

bool isOfferedSheet(int box, const Project& project) {
    if (isHiddenSheet(box)) return false;
    // Boxes 18 and 19 each follow a flag of their own here, whereas printsSheet applies other
    // conditions to a ticked box.
    if (box == 18) return project.HVACDAY;
    if (box == 19) return project.loads.USERDAY;
    return true;
}

bool isOfferedDiagram(int box, const Project& project) { return box < 14 || holidayShown(project); }

QList<SheetChoice> chosenSheets(const PrintChoices& choices, const Project& project) {
    QList<SheetChoice> chosen;
    for (int box : PrintChoices::Diagrams{})
        if (choices.DurationCheck(box) && isOfferedDiagram(box, project)) chosen << sheetOfDiagram(box);
    for (int box : printOrder)
        if (choices.Qption(box) && printsSheet(box, project))
            if (auto sheet = sheetOfBox(box, choices)) {
                // printsSheet has already required the confirmed design heating power, so the
                // "Auto" tick must not hold the sheet back.
                if (box == 8) sheet->autoOnly = false;
                chosen << *sheet;
            }
    return chosen;
}

std::array<ResultTableChoice, 3> tableChoices(const PrintChoices& choices) {
    // The first table carries no units, only its run, so EneVal1 and EffVal1 belong to index 1 and
    // EneVal2 and EffVal2 to index 2.
    return {ResultTableChoice{choices.SelectUnit.at(0), std::nullopt, std::nullopt},
            ResultTableChoice{choices.SelectUnit.at(1), choices.EneVal1, choices.EffVal1},
            ResultTableChoice{choices.SelectUnit.at(2), choices.EneVal2, choices.EffVal2}};
}
