/*
 * Keeps one constant table that ties a stored quantity to its term, group, role, key figures,
 * texts and places in the exports. The screen's order is the table's own; the workbook blocks and
 * the export template get filtered copies, sorted anew. Rows hold text numbers and not texts, so
 * labels, names and help are looked up when they are asked for. The group alone decides which
 * price a row takes.
 */
#include "results/figures/figure_rows.h"

#include "core/texts.h"
#include "results/term_names.h"

namespace {

using enum FigureGroup;
using enum FigureRow::Role;
using enum StoredFigure;
using Q = StoredQuantity;
constexpr auto none = std::nullopt;
constexpr int noHelp = 302;  // There is no help text for this

using Block = FigureExports::Block;
constexpr int total = 2872;  // Total: each group's total among the stored runs' quantities
constexpr int itsLabel = 0;  // the store names these by texts that hold no words, so they keep their labels
// Keeps the defaults, Block::None and template item -1, so neither blockRows for a real block nor
// templateRows takes such a row.
constexpr FigureExports noExport{};
// For a row that stands both in the Figures block and in the template; a storedName of 0 falls
// back on the row's label.
constexpr FigureExports figures(int storedName, int templateItem, const char* templateLabel,
                                const char* templateCaption) {
    return {Block::Figures, storedName, templateItem, templateLabel, templateCaption};
}
// The template item stays at -1, which keeps these rows out of templateRows.
constexpr FigureExports netNeed(int storedName) { return {Block::NetNeed, storedName}; }
// Block::None keeps the row out of the workbook blocks, while its item number still gives it a
// place in the template.
constexpr FigureExports templateOnly(int templateItem, const char* templateLabel,
                                     const char* templateCaption) {
    return {Block::None, 0, templateItem, templateLabel, templateCaption};
}

// The sixteen rows of heating, electricity and cooling are labelled with their terms' short names. The labels
// of an export template's rows stand as other programs look the rows up by them, their slips included.
// clang-format off
constexpr FigureRow rows[]{
    {Q::HeatRad, Term::HeatRad, Heating, Part, figures(2892, 0, "Radiatorvärmne", "Radiator värme"), 2907, true},
    {Q::HeatBatt, Term::HeatBatt, Heating, Part, figures(2889, 1, "Ventilationsvärme", "Värmebatteri"), 2901, true},
    {Q::HotWater, Term::HotWater, Heating, Part, figures(1542, 2, "Varmvattenvärme", "Varmvatten värme"), 2912},
    {Q::TotalHeat, Term::TotalHeat, Heating, Total, figures(total, 4, "Värme Totalt", "Total värme"), 2895, true, HeatPower, HeatEnergy},
    {Q::HeatHX, Term::HeatHX, Heating, Aside, figures(2891, 5, "Återvunnen värme", "Återvunnen värme"), 2903, true},
    {Q::PrimEnergy_SolarCollector, Term::PrimEnergy_SolarCollector, Heating, Optional, templateOnly(3, "Solfångarvärme", "Solfångarvärme"), noHelp, false, none, none, 2539},

    {Q::CoolMachWaterEl, Term::CoolMachWaterEl, Electricity, Part, figures(itsLabel, 6, "El Kylmasin vattenkrets", "El Kylmasin vattenkrets"), 2908},
    {Q::CoolMachEl, Term::CoolMachEl, Electricity, Part, figures(itsLabel, 7, "El Kylmasin batteri", "El Kylmasin batteri"), 2899},
    {Q::LightPart, Term::LightPart, Electricity, Part, figures(879, 8, "Belysningsel", "El Belysning"), 2897, false, LightingPower, LightingEnergy},
    {Q::AuxPart, Term::AuxPart, Electricity, Part, figures(881, 9, "MaskinEl", "El Maskiner"), 2898, false, MachinePower, MachineEnergy},
    {Q::FanPart, Term::FanPart, Electricity, Part, figures(1476, 10, "FläktEl", "El Fläktar"), 2900},
    {Q::ExtraEl, Term::ExtraEl, Electricity, Part, figures(1545, 11, "Extra El", "Extra elförbrukare"), 2911, false, ExtraElectricPower, ExtraElectricEnergy},
    {Q::SolCellPart, Term::SolCellPart, Electricity, Optional, templateOnly(12, "Solcellsel", "Solcells El"), noHelp, false, none, SolarCellEnergy, 2538},
    {Q::ElTotal, Term::ElTotal, Electricity, Total, figures(total, 13, "Total El", "Total El"), 2896, false, ElectricPower, ElectricEnergy},

    {Q::CoolMachWater, Term::CoolMachWater, Cooling, Part, figures(2883, 14, "Kyla vattenkrets", "Kyla vattenkrets"), 2909},
    {Q::CoolBatt, Term::CoolBatt, Cooling, Part, figures(2890, 15, "Kyla batteri", "Kyla batteri"), 2902, true},
    {Q::CoolTotal, Term::CoolTotal, Cooling, Total, figures(total, 16, "Total Kyla", "Total kyla"), 2910, false, CoolingPower, CoolingEnergy},
    {Q::CoolHX, Term::CoolHX, Cooling, Aside, figures(2891, 17, "Återvunnen Kyla", "Återvunnen kyla"), 2904},

    {Q::PersonPart, Term::PersonPart, FreeHeat, Part, templateOnly(18, "Avgiven värme person", "Avgiven värme person"), 7597, false, none, none, 880},
    {Q::SolarPart, Term::SolarPart, FreeHeat, Part, templateOnly(19, "Solvärme genom fönster", "Solvärme genom fönster"), 7598},

    {Q::CoolDistrict, Term::CoolDistrict, DistrictCooling, Optional, noExport, noHelp, false, none, none, 2537},

    {Q::PrimEnergy_Radiator, Term::PrimEnergy_Radiator, BoughtHeat, Part, noExport, noHelp, false, none, none, 0, "Radiatorvärme"},
    {Q::PrimEnergy_Ventilation, Term::PrimEnergy_Ventilation, BoughtHeat, Part, noExport, noHelp, false, none, none, 0, "Ventilationsvärme"},
    {Q::PrimEnergy_Hotwater, Term::PrimEnergy_Hotwater, BoughtHeat, Part, noExport, noHelp, false, none, none, 0, "Varmvatten"},
    {Q::PrimEnergy_Total, Term::PrimEnergy_Total, BoughtHeat, Total, noExport, noHelp, false, none, none, 0, "Summa värme"},

    {Q::BuildingHeat, Term::BuildingHeat, NetNeed, Part, netNeed(1500), 2906, true},
    {Q::BuildingCool, Term::BuildingCool, NetNeed, Part, netNeed(1497), 2905, true},
};
// clang-format on

}  // namespace

// The switch has no default, so a compiler that warns of unhandled enumerators points at a new
// group. NetNeed leaves the switch for the last return, which also gives every path a value.
QString nameOf(FigureGroup group) {
    switch (group) {
        case Heating: return Strings(7016);          // Heat
        case Electricity: return Strings(7017);      // Electricity
        case Cooling: return Strings(7018);          // Cooling
        case FreeHeat: return Strings(17000);        // Free heat
        case DistrictCooling: return Strings(7417);  // District cooling
        case BoughtHeat: return Strings(17001);      // Bought energy for heat
        case NetNeed: break;
    }
    return Strings(7081);  // The building's net need
}

// A fixed label wins over a text number, and a number over the term's short name.
// PrimEnergy_Radiator thus gives "Radiatorvärme" in every language, PersonPart gives text 880, and
// HeatRad, with neither, gives sNamn of its term.
QString FigureRow::label() const {
    if (fixedLabel) return fixedLabel;
    return labelText == 0 ? sNamn(term) : Strings(labelText);
}

// These names are not unique: the three totals of heating, electricity and cooling share one text,
// and HeatHX and CoolHX share another. Tell rows apart by quantity, not by this name.
QString FigureRow::storedName() const {
    return exports.storedName == 0 ? label() : Strings(exports.storedName);
}

QString FigureRow::help() const {
    return includesHeatNote ? Strings(helpText) + '\n' + Strings(3230) : Strings(helpText);
}

// Free heat and the net need have no price and end as Free, which a priced scale shows as 0.
// Bought heat counts as Heat here; the part of it that is bought as electricity is split off where
// the figure is made.
Carrier FigureRow::carrier() const {
    switch (group) {
        case Heating:
        case BoughtHeat: return Carrier::Heat;
        case Electricity: return Carrier::Electricity;
        case Cooling:
        case DistrictCooling: return Carrier::Cooling;
        case FreeHeat:
        case NetNeed: break;
    }
    return Carrier::Free;
}

// The table lives as long as the program, so the span and references to its rows may be kept.
std::span<const FigureRow> figureRows() { return rows; }

// The quantity must have a row in the table, since the search result is used without a test for
// the end. Each quantity stands there once; a second row for it would never be found here.
const FigureRow& figureRow(StoredQuantity quantity) {
    return *std::ranges::find(rows, quantity, &FigureRow::quantity);
}

QList<FigureRow> blockRows(FigureExports::Block block) {
    QList<FigureRow> found;
    for (const FigureRow& row : rows)
        if (row.exports.block == block) found << row;
    // Sorts by the enumeration's order of quantities, not the table's, so reordering that
    // enumeration reorders the exported blocks.
    std::ranges::sort(found, {}, &FigureRow::quantity);
    return found;
}

// The items run from 0 to 19, each used once, and they differ from the screen's order: the solar
// collectors are the sixth row there but have item 3, so they come fourth here. A new row needs an
// unused number, as the sort promises no order between equal ones.
QList<FigureRow> templateRows() {
    QList<FigureRow> found;
    for (const FigureRow& row : rows)
        if (row.exports.templateItem >= 0) found << row;
    std::ranges::sort(found, {}, [](const FigureRow& row) { return row.exports.templateItem; });
    return found;
}
