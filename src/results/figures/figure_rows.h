#pragma once

// The rows of the table of figures. Screen, text files, workbook and printouts all take theirs from here.

#include <QList>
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

/// Where the exports hold a row, beside the screen.
struct FigureExports {
    /// The blocks of the stored runs' workbooks and of the clipboard's tables of stored runs. A block lists
    /// its rows in the order of their quantities.
    enum class Block { None, Figures, NetNeed };

    Block block = Block::None;
    int storedName = 0;     ///< number of its name among the stored runs' quantities; 0 for its label
    int templateItem = -1;  ///< its item in the energy and power blocks of an export template
    const char* templateLabel = nullptr;    ///< what the template's export writes beside it, its slips kept
    const char* templateCaption = nullptr;  ///< its box in the template's dialog, in Swedish
};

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
    FigureExports exports;
    int helpText;                           ///< number of its explanation
    bool includesHeatNote = false;          ///< the note on what heating figures cover follows that
    std::optional<StoredFigure> keyPower;   ///< the key figure that holds its peak for the whole day
    std::optional<StoredFigure> keyEnergy;  ///< and its energy
    int labelText = 0;                      ///< number of its label; 0 for the term's short name
    const char* fixedLabel = nullptr;       ///< a label in the same words in every language, where it has one

    QString label() const;
    /// Its name in the clipboard's tables of stored runs.
    QString storedName() const;
    QString help() const;
    Carrier carrier() const;
};

/// In the order of the screen.
std::span<const FigureRow> figureRows();
const FigureRow& figureRow(StoredQuantity quantity);

/// The rows of a block of the stored runs' workbooks, in the order of their quantities.
QList<FigureRow> blockRows(FigureExports::Block block);
/// The rows of an export template's energy and power blocks, by their items.
QList<FigureRow> templateRows();
