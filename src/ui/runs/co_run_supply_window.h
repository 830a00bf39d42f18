#pragma once

// The co-run building's heat supply in figures: what each unit produced, bought and what that cost, per m²
// of the building's area, by consumer, with a bar chart of one of the three for the whole building.

#include <QString>
#include <array>
#include <vector>

#include "ui/kit/dialog.h"

class Workspace;

/// The three tables as they are shown: a row per supply unit and a sum row, in the columns radiators,
/// ventilation, hot water and all consumers.
struct CoRunSupplyTables {
    using Cells = std::array<QString, 4>;
    QStringList names;                       ///< the units', one row each
    std::array<std::vector<Cells>, 3> rows;  ///< produced heat, bought fuel, fuel cost
    std::array<Cells, 3> sums;
    bool oneSort = false;  ///< every unit that buys fuel buys it in one sort: its sum means something
    bool covered = true;   ///< the units met the whole need
};

/// The tables of `workspace`'s latest run, each figure per m² of the building's total area.
CoRunSupplyTables coRunSupplyTables(Workspace& workspace);

/// The window's number texts, in the user's decimal sign.
namespace coRunSupply {
/// Energies: "0" below 0.1, two decimals below 1, one below 10, none up to a million, then a power of ten.
QString Fstr(double value);
/// Bought fuel: one decimal more than `Fstr`.
QString FstrX(double value);
/// Money: two decimals below 10, one below 1000, then whole kronor in groups of three, above a million only
/// the four leading digits followed by groups of "000", from 10^12 a power of ten.
QString FstrKr(double amount);
/// Produced heat `p` with its need `n` in parentheses where that is another, Wh/m².
QString AFstr(float p, float n);
/// The sum of a supply that falls short: the need with its sign turned.
QString DFstr(float s, float n);
}  // namespace coRunSupply

/// The window, beside the co-run's result window. "Avbryt" closes it.
Dialog* coRunSupplyWindow(Workspace& workspace, QWidget* parent);
