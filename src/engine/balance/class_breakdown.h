#pragma once

#include "engine/balance/balance_state.h"

/// Books the heat that passes the envelope and goes with the air, and writes the rows of the class's balance.
void bookLossesAndRows(PartBalance& balance);

/// Forms the whole-day rows of a class whose day and night are balanced.
void sumWholeDayRows(ClassBalanceTable& rows, int c);
