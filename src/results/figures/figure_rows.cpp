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

// The sixteen rows of heating, electricity and cooling are labelled with their terms' short names.
// clang-format off
constexpr FigureRow rows[]{
    {Q::HeatRad, Term::HeatRad, Heating, Part, 2907, true},
    {Q::HeatBatt, Term::HeatBatt, Heating, Part, 2901, true},
    {Q::HotWater, Term::HotWater, Heating, Part, 2912},
    {Q::TotalHeat, Term::TotalHeat, Heating, Total, 2895, true, HeatPower, HeatEnergy},
    {Q::HeatHX, Term::HeatHX, Heating, Aside, 2903, true},
    {Q::PrimEnergy_SolarCollector, Term::PrimEnergy_SolarCollector, Heating, Optional, noHelp, false, none, none, 2539},

    {Q::CoolMachWaterEl, Term::CoolMachWaterEl, Electricity, Part, 2908},
    {Q::CoolMachEl, Term::CoolMachEl, Electricity, Part, 2899},
    {Q::LightPart, Term::LightPart, Electricity, Part, 2897, false, LightingPower, LightingEnergy},
    {Q::AuxPart, Term::AuxPart, Electricity, Part, 2898, false, MachinePower, MachineEnergy},
    {Q::FanPart, Term::FanPart, Electricity, Part, 2900},
    {Q::ExtraEl, Term::ExtraEl, Electricity, Part, 2911, false, ExtraElectricPower, ExtraElectricEnergy},
    {Q::SolCellPart, Term::SolCellPart, Electricity, Optional, noHelp, false, none, SolarCellEnergy, 2538},
    {Q::ElTotal, Term::ElTotal, Electricity, Total, 2896, false, ElectricPower, ElectricEnergy},

    {Q::CoolMachWater, Term::CoolMachWater, Cooling, Part, 2909},
    {Q::CoolBatt, Term::CoolBatt, Cooling, Part, 2902, true},
    {Q::CoolTotal, Term::CoolTotal, Cooling, Total, 2910, false, CoolingPower, CoolingEnergy},
    {Q::CoolHX, Term::CoolHX, Cooling, Aside, 2904},

    {Q::PersonPart, Term::PersonPart, FreeHeat, Part, 7597, false, none, none, 880},
    {Q::SolarPart, Term::SolarPart, FreeHeat, Part, 7598},

    {Q::CoolDistrict, Term::CoolDistrict, DistrictCooling, Optional, noHelp, false, none, none, 2537},

    {Q::PrimEnergy_Radiator, Term::PrimEnergy_Radiator, BoughtHeat, Part, noHelp, false, none, none, 0, "Radiatorvärme"},
    {Q::PrimEnergy_Ventilation, Term::PrimEnergy_Ventilation, BoughtHeat, Part, noHelp, false, none, none, 0, "Ventilationsvärme"},
    {Q::PrimEnergy_Hotwater, Term::PrimEnergy_Hotwater, BoughtHeat, Part, noHelp, false, none, none, 0, "Varmvatten"},
    {Q::PrimEnergy_Total, Term::PrimEnergy_Total, BoughtHeat, Total, noHelp, false, none, none, 0, "Summa värme"},

    {Q::BuildingHeat, Term::BuildingHeat, NetNeed, Part, 2906, true},
    {Q::BuildingCool, Term::BuildingCool, NetNeed, Part, 2905, true},
};
// clang-format on

}  // namespace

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

QString FigureRow::label() const {
    if (fixedLabel) return fixedLabel;
    return labelText == 0 ? sNamn(term) : Strings(labelText);
}

QString FigureRow::help() const {
    return includesHeatNote ? Strings(helpText) + '\n' + Strings(3230) : Strings(helpText);
}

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

std::span<const FigureRow> figureRows() { return rows; }

const FigureRow& figureRow(StoredQuantity quantity) {
    return *std::ranges::find(rows, quantity, &FigureRow::quantity);
}
