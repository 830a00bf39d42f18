#pragma once

#include "project/envelope/building.h"

/// The ready-made kinds of solar protection, as Bv_ShadeStandard stores them.
enum class ShadeStandard { None, Film, FixedSolid, FixedSlats, Awning, Own };
inline constexpr Range<ShadeStandard::None, ShadeStandard::Own> shadeStandards;

/// Gives a facade's protection the values of a standard solution; Own keeps those it has. `siteLimits` are
/// the outdoor temperatures below which 20 % and 80 % of the site's daytime hours lie.
void SetStdSel(MovableShade& shade, ShadeStandard standard, Facade facade, ShadePoints siteLimits);

/// The stored choice, which stays as it was chosen whatever values are typed or copied later; one that
/// names no solution reads as Own.
ShadeStandard standardOf(const MovableShade& shade);

/// Whether the temperatures and shares are equal, whatever solution they came from.
bool sameParameters(const MovableShade& a, const MovableShade& b);
/// Takes over temperatures and shares; the standard solution chosen stays as it was.
void copyParameters(const MovableShade& from, MovableShade& to);
/// Whether the roof and all facades have the same temperatures and shares.
bool isUniform(const SolarProtection& protection);

/// The shading that occupants are taken to draw in normal use (BEN): a factor of 0.71 on all facades.
inline constexpr float behaviourShadingFactor = 0.71F;
void addBehaviourShading(Windows& windows, SolarProtection& protection);
