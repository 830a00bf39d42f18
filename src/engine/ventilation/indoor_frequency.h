#pragma once

struct ClassSetPoints;
struct ClassStatistics;
struct SystemTables;

/// The class, 0.5 K wide, of an indoor temperature in °C.
int IndoorTempToClass(double temp);

/// Counts the hours that the room spends at each temperature, and pairs each outdoor class with the indoor
/// temperature of the same rank. The ranking starts at `heatingSetPoint`, the day's as entered, °C.
void Dr_IndoorTempFreq(SystemTables& system, const ClassStatistics& statistics,
                       const ClassSetPoints& setPoints, float heatingSetPoint);
