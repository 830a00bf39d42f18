#pragma once

// Forced night cooling: the air-handling unit cools the building's mass with night air.

struct SystemModel;

/// Whether it runs in the night of class `c`. The classes are asked from the coldest up: once the start
/// condition has held, it runs in every warmer class within its outdoor limits.
bool IsForcedNightCoolOn(SystemModel& model, int c);

/// The supply air while it runs: outdoor air warmed by the fans, within the limits set for it, °C.
float nightCoolingSupplyTemp(const SystemModel& model, int c);
