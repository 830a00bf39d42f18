#pragma once

// The drawn building as lines of plain text, for the printouts that describe it.

#include <QStringList>

#include "project/envelope/graphic/graphic_model.h"

/// How a facade's surface reference reads: 1 to 4 the same as that facade, a higher one the name of the
/// description it names. A reference that names nothing reads as nothing.
QString FasadDesc(const QH5ArchFile& model, int ref);

/// The bodies with their sizes and the descriptions of their sides, then every surface description with its
/// constructions, then every construction with its data. Line 0 sums the model up and is not printed; a line
/// that the listing leaves out is empty.
QStringList Printme(const QH5ArchFile& model);
