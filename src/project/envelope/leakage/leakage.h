#pragma once

#include <QString>

// The leakage grows with the stack effect, which goes as the root of the temperature difference.

class Messages;
struct Leakage;

/// Bv_Leakfakt for the two typed air changes, % per √K; 0 where the first is next to nothing.
float leakageFactor(const Leakage& leakage);

/// The air change at an outdoor temperature, with 20 °C indoors, 1/h.
double leakageAt(const Leakage& leakage, double outdoorTemp);

/// Where the leakage would fall in cold weather, asks whether that is meant, and levels it if not. The
/// question ends with `question`, as each window words it, in a plain box.
void confirmLeakage(Messages& messages, Leakage& leakage, const QString& question);
/// The same, asking whether to use the values anyway, in a box with the sign of `messages`.
void confirmLeakage(Messages& messages, Leakage& leakage);
