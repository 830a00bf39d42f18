#pragma once

// The catalogue of measure types. Types and subtypes are counted from 1.

#include <QString>

inline constexpr int ÅtgärdsTypAntal = 17;

/// The number of subtypes of type `typ`; 0 for a type that does not exist.
int ÅtgärdsSubTypAntal(int typ);

/// The name of a subtype, or for subtype 0 that of the type itself. Empty for one that does not exist.
QString GetÅtgärdsTypNamn(int typ, int UnderTyp);

/// The record's further inputs and its treated area know two solar measures, collectors and cells. The
/// catalogue has neither, so these numbers lie past it and no measure that the analysis applies is one: the
/// solar measures of the built-in packages become hot-water and manual measures (builtin_packages.cpp).
inline constexpr int solarCollectorTyp = 18;
inline constexpr int solarCellTyp = 19;
