#pragma once

struct DayTypePass;

/// Lets the occupants open the windows when it is warm: pulls the day type's indoor temperatures towards the
/// outdoor temperature, and sorts them anew by frequency. No energy changes.
void WindowAiringPerClass(DayTypePass& pass);
