#pragma once

// The catalogue of measure types. Types and subtypes are counted from 1.

#include <QString>

inline constexpr int ÅtgärdsTypAntal = 17;

/// The number of subtypes of type `typ`; 0 for a type that does not exist.
int ÅtgärdsSubTypAntal(int typ);

/// The name of a subtype, or for subtype 0 that of the type itself. Empty for one that does not exist.
QString GetÅtgärdsTypNamn(int typ, int UnderTyp);
