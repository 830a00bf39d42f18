#pragma once

#include <optional>

#include "ui/kit/prompts.h"

struct SetPoints;

/// Asks how to correct each disorder among the indoor temperatures. False when the user declines.
/// With `dayName` the question begins with the day part, and the day type when the name is not empty; without
/// it the question is the disorder's own text.
bool CheckTemperatureInputs(SetPoints& setPoints, const std::optional<QString>& dayName, Prompts prompts);
