#pragma once

// A horizon in words, for its dialog and its printed sheet.

#include <QString>

struct ShadingFactor;
struct ShadingFactorData;

/// A part's line in the list of parts: its name and sector.
QString partListText(const ShadingFactorData& part);

/// A sentence on the part with index `Point`.
QString PointDescription(const ShadingFactor& horizon, int Point);

/// A sentence on the base shading.
QString BaseDescription(const ShadingFactor& horizon);
