#pragma once

#include <QString>

struct PrimEnergyData;
struct Project;

/// Works the air flows out from their typed texts, which the file holds with the decimal sign that its
/// `lead` begins with. For files that hold such texts.
void applyTypedFlows(Project& project, const QString& lead);

/// Restores the inputs that a file has no place for, and mends those that no calculation could use.
void deriveUnstoredInputs(Project& project, const PrimEnergyData& catalogue);
