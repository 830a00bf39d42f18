#pragma once

// The rows of the table of figures. Screen, text files, workbook and printouts all take theirs from here.

#include <optional>
#include <span>

#include "project/stored_runs.h"
#include "results/figures/result_view.h"
#include "results/result_set.h"

enum class FigureGroup { Heating, Electricity, Cooling, FreeHeat, DistrictCooling, BoughtHeat, NetNeed };
/// The heading of the group, in a table of energies and of powers alike.
QString nameOf(FigureGroup group);

/// Which price applies when figures are shown as costs.
enum class Carrier { Heat, Electricity, Cooling, Free };

struct FigureRow {
    enum class Role {
        Part,
        Total,     ///< of the parts in its group
        Aside,     ///< not in the total
        Optional,  ///< not in the total, and left out where the building has none
    };

    StoredQuantity quantity;
    Term term;
    FigureGroup group;
    Role role;
    int helpText;                           ///< number of its explanation
    bool includesHeatNote = false;          ///< the note on what heating figures cover follows that
    std::optional<StoredFigure> keyPower;   ///< the key figure that holds its peak for the whole day
    std::optional<StoredFigure> keyEnergy;  ///< and its energy
    int labelText = 0;                      ///< number of its label; 0 for the term's short name
    const char* fixedLabel = nullptr;       ///< a label in the same words in every language, where it has one

    QString label() const;
    QString help() const;
    Carrier carrier() const;
};

/// In the order of the screen.
std::span<const FigureRow> figureRows();
const FigureRow& figureRow(StoredQuantity quantity);

/// The sixteen rows of heating, electricity and cooling that the exports hold.
using MainQuantities = Range<StoredQuantity::HeatRad, StoredQuantity::CoolHX>;
using NetNeedQuantities = Range<StoredQuantity::BuildingCool, StoredQuantity::BuildingHeat>;
