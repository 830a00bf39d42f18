#pragma once

struct ClassStatistics;
struct ClimateClass;

/// From the day and night hours of the two distributions: their ranges and shares of the year, the real
/// temperature of each class and its spread over the months. Throws an Error if a day part has no hours.
void deriveClassShares(ClassStatistics& statistics, const ClimateClass& climate);
