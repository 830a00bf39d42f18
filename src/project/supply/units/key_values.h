#pragma once

// The six values of a supply unit that a parameter study can vary.

#include <QString>
#include <optional>

#include "core/array.h"

struct PrimärEnergiUnits;

enum class KeyValue { LimitedPower = 1, CapitalCost, LifeTime, Efficiency, EnergyContent, Price };
using KeyValues = Range<KeyValue::LimitedPower, KeyValue::Price>;

/// A solar unit has no key values.
std::optional<float> ValueOf(const PrimärEnergiUnits& unit, KeyValue key);
void setValueOf(PrimärEnergiUnits& unit, KeyValue key, float value);

/// The label before a key value, and its unit of measure.
QString PreText(KeyValue key);
QString PostText(const PrimärEnergiUnits& unit, KeyValue key, const QString& currency);
