#pragma once

#include "engine/balance/balance_state.h"

/// Adds the losses that the user has entered for cooling to the cooling battery, if the unit has one.
void addExtraCoolingLoss(PartBalance& balance);

/// The cooling that the water circuit must give beyond that of the supply air.
void coolWithWater(PartBalance& balance);

/// Notes the class's cooling powers as candidates for the peaks.
void noteCoolingPeaks(PartBalance& balance);
