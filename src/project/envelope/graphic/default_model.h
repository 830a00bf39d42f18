#pragma once

// A first drawing of a building that so far has only been typed in: one body whose facades and footprint give
// the typed areas, with descriptions and constructions that carry the typed values.

#include "project/envelope/building.h"
#include "project/envelope/graphic/graphic_model.h"

/// Replaces the bodies, descriptions, constructions and leakage of `model` with those that the numeric
/// envelope gives, on a lot of 100 × 62 m. The rest of the model stays.
void NewSet(QH5ArchFile& model, const Building& building);

/// Whether the model holds anything drawn or described.
bool ExData(const QH5ArchFile& model);
