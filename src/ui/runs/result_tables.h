#pragma once

#include <functional>

#include "runs/co_run_table.h"
#include "ui/kit/form.h"

/// The energy table into `energies` and the peak-power table into `powers`: heat, electricity and cooling,
/// each row with its day, night and whole-day figures and its help.
struct ResultTables {
    std::function<const ResultatClass&()> set;
    std::function<CoRunTableFormat()> format;
    std::function<bool(const CoRunTableRow&)> shown;
    bool lockedPower = false;  ///< the heading says that the design power is locked
};
void addResultTables(Form energies, Form powers, const ResultTables& tables);
