#pragma once

#include "ui/kit/prompts.h"

struct SetPoints;

/// Asks how to correct each disorder among the indoor temperatures. False when the user declines.
/// `dayName`, if any, says in the question which day type it is about.
bool CheckTemperatureInputs(SetPoints& setPoints, const QString& dayName, Prompts prompts);
