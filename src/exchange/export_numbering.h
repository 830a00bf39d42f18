#pragma once

// How the export settings hand out, move and take back the order numbers of the chosen blocks and items.
// Group 0 holds the six blocks, groups 1 to 6 the items of each block. The dialog, the only caller, makes
// no other group, so these helpers have no message for one outside 0 to 6.

#include "exchange/export_template.h"

/// The entries of a group: six blocks, or the item count of a block's table.
int entryCount(const ExcelResults_Class& layout, int group);
/// The chosen entries numbered 1, 2, 3 … in list order; the others 0.
void SetAutoOrder(ExcelResults_Class& layout, int group);
/// Chooses entry `index`: with `autoOrder` the group is numbered afresh, else it goes behind the others.
void AddToOrder(ExcelResults_Class& layout, int group, int index, bool autoOrder);
/// Gives entry `index` the number `number` (0 to leave it out) and moves the numbers that followed it down
/// by one, up to the first gap.
void RemoveFromOrder(ExcelResults_Class& layout, int group, int index, int number, bool autoOrder);
/// What opening the settings does: every group's chosen entries numbered in list order.
void renumberChosen(ExcelResults_Class& layout);
