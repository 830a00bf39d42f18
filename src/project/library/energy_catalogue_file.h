#pragma once

// Reading the energy catalogue. Its format is described in data/catalogue/README.md. A file that is damaged,
// or whose entries do not fit together, throws a FileError that names the line.

#include <QStringList>

#include "project/library/energy_catalogue.h"

/// The catalogue that ships with the program, in the current language.
PrimEnergyData shippedEnergyCatalogue();

/// Blocks that the file does not name are taken from `base`. An entry number given twice is filled again: the
/// later entry applies.
PrimEnergyData loadEnergyCatalogue(const QString& path, PrimEnergyData base = {});

/// The same from the lines of a file; `fileName` is for messages.
PrimEnergyData readEnergyCatalogue(const QStringList& lines, const QString& fileName,
                                   PrimEnergyData base = {});
