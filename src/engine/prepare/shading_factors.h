#pragma once

struct ShadingFactor;

/// Computes a horizon's sky-view map and shading factors from its parts, for a latitude in degrees, and marks
/// them as current. Hand-typed factors stay as they are.
void computeShadingFactors(ShadingFactor& horizon, float latitude);

/// Whether the stored factors belong to the present parts and to this latitude.
bool shadingFactorsAreCurrent(const ShadingFactor& horizon, float latitude);

/// Computes the factors unless they are current. A run calls it for each horizon that it uses.
void updateShadingFactors(ShadingFactor& horizon, float latitude);
