#include "ui/runs/result_tables.h"

#include "core/texts.h"

void addResultTables(Form energies, Form powers, const ResultTables& tables) {
    for (const bool energy : {true, false}) {
        Form side = energy ? energies : powers;
        // Energy: day, night, total; peak power: day, night, max
        side.heading(Strings(energy ? 2871 : (tables.lockedPower ? 3231 : 2875)));
        side.headings({Strings(481), Strings(480), Strings(energy ? 2872 : 3228)}, {});
        // Each group's spaced name ("V Ä R M E") heads its rows, its unit after it, where a narrow upright
        // label beside the rows would need a width of its own in every language.
        for (const CoRunTableGroup& group : coRunTableGroups()) {
            side.heading([tables, group, energy] {
                return Strings(group.name) + "  " +
                       (energy ? energyUnit(tables.format()) : powerUnit(tables.format()));
            });
            for (const CoRunTableRow& row : group.rows) {
                QList<LiveText> cells;
                for (int i = 0; i < 3; ++i)
                    cells << LiveText([tables, term = row.term, energy, i] {
                        return (energy ? energyCells : powerCells)(tables.set()[term], tables.format())[i];
                    });
                side.figures(Strings(row.name), cells).help(rowHelp(row, energy)).visibleIf([tables, row] {
                    return tables.shown(row);
                });
            }
        }
    }
}
