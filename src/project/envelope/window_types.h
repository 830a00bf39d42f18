#pragma once

#include "core/indices.h"

struct WindowType;
struct Windows;

/// Gives the chosen facades the U-value and solar factor of a library type. A range counts as its middle, and
/// a value that the library leaves empty stays as it is.
void applyWindowType(Windows& windows, const WindowType& type, const PerFacade<bool>& chosen);
/// The same for one U-value (W/m²K) and solar factor.
void applyWindowType(float& uValue, float& solarFactor, const WindowType& type);
