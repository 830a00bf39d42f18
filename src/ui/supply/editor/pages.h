#pragma once

// What the tabs of the heat-supply editor hold. Each part shows only for the units that it concerns.

#include "ui/supply/editor/supply_editor.h"

void fillPowerPage(Form page, EnergiTillforsel& editor);
/// The choice of production type. A solar unit is offered its own as a third choice, which the others lack.
void addProductionChoice(Form group, EnergiTillforsel& editor, bool solar);
void fillSolarPage(Form page, EnergiTillforsel& editor);
/// A boiler's efficiency, and where it has one the outdoor temperatures that it works between.
void fillEfficiencyPage(Form page, EnergiTillforsel& editor);
void fillSolarParameterPage(Form page, EnergiTillforsel& editor);
void fillCopPage(Form page, EnergiTillforsel& editor);
void fillTemperaturePage(Form page, EnergiTillforsel& editor);
void fillPriorityPage(Form page, EnergiTillforsel& editor);
void fillSolarCellUsePage(Form page, EnergiTillforsel& editor);
void fillFuelPage(Form page, EnergiTillforsel& editor);
/// The price of the fuel and the cost of the unit.
void fillEconomyPage(Form page, EnergiTillforsel& editor);

/// A control (or a row of controls) whose edits go into the unit at once and are never marked as edits.
inline QWidget* unmarked(QWidget* control) {
    control->setProperty("editMark", QString());
    return control;
}
/// One of a row of like controls that share one edit mark: once one of them is marked, the others are not
/// painted until the marks are cleared.
inline QWidget* markedAsRow(QWidget* control, const QString& row) {
    control->setProperty("editMark", row);
    return control;
}

/// Whether the heat-pump panel's captions and tests are those of a heat factor that follows the power alone.
/// A factor that follows both keeps those of the choice before.
bool captionsOfPower(EnergiTillforsel& editor);
/// The developer's note on a heat pump's Carnot model: its efficiency factor and its heat factors at five
/// outdoor temperatures around those of its temperature curves.
QString carnotNote(const PrimärEnergiUnits& unit);

/// The test of a heat pump: the temperatures that it works with at an outdoor temperature that the user
/// types, and on its own panel also its heat factors. Shown while the test is on.
enum class ReadoutPanel { HeatPump, SystemTemperatures };
void addHeatPumpReadouts(Form form, EnergiTillforsel& editor, ReadoutPanel panel);

/// The name of an entry of the catalogue, or nothing.
template <class Block>
QString entryName(const Block& block, int number) {
    return block.contains(number) ? block.Unit(number).Name : QString();
}
