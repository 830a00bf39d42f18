#pragma once

// The standard user input for blocks of flats and the reference values of windows and persons, worked out
// from a few figures and written into a project.

#include <QString>
#include <optional>

#include "core/indices.h"

struct Project;
struct StandardInputChoices;

inline constexpr int livingSources = 5;
inline constexpr int flatSizes = 7;
inline constexpr float heatPerPerson = 80;     ///< W per person
inline constexpr float standardPresence = 14;  ///< hours a day at home

/// The name of a source of persons per flat, 0..4.
QString livingSourceName(int source);
/// Persons in a flat of size 0 (one room and kitchenette) to 6 (six rooms or more); none where the source
/// gives no figure.
std::optional<double> personsPerFlat(int source, int size);

/// What the flats of a block give.
struct StandardPersonHeat {
    float persons = 0;     ///< in the house
    float heat = 0;        ///< persons × 80 W × 14 h, Wh a day
    float dayPerM2 = 0;    ///< W/m² of heated floor area over the 12 hours of the day
    float nightPerM2 = 0;  ///< the same over the night
    float present() const {
        return persons * standardPresence / 2400;
    }  ///< persons at home per % of presence
};
/// The persons of one size row, or none where the source has no figure for it.
std::optional<float> personsOfRow(const StandardInputChoices& choices, int size);
StandardPersonHeat standardPersonHeat(const StandardInputChoices& choices, float floorArea);

/// The figure of a table's text; a range "a-b" gives its middle.
float tableFigure(const QString& text);

/// The norm's hot water: 25 kWh/m² a year where `consumption`, and 20 % less where the flats' hot water is
/// `metered` one by one.
void applyHotWater(Project& project, bool consumption, bool metered);
/// The norm's lowest indoor temperature, 21 °C, for both day types and day parts.
void applyIndoorTemperature(Project& project);
/// The persons of the flats in every room type, on both day types and in both seasons: as a number shared out
/// by the room types' areas, or as W/m². The persons and the W/m² count with the two decimals shown.
void applyPersonHeat(Project& project, StandardPersonHeat heat, float dayShare, bool asNumber);
/// One figure for the persons of a room type. `button` 0..7 is the day type (0..3 working day, 4..7 weekend),
/// the day part (even the day) and the season (0, 1 summer; 2, 3 winter).
void applyRoomPersonHeat(Project& project, int button, int roomType, float value);
/// The persons' heat of a room type from an activity's heat per person and the floor area per person: W/m²,
/// or persons in the zone where the persons are counted.
float roomPersonHeat(const Project& project, int roomType, float activityHeat, float areaPerPerson);
/// A U-value or solar factor for the windows of a facade (0 south, 1 east, 2 west, 3 north) or of the roof
/// (4).
void applyWindowValue(Project& project, int direction, bool uValue, float value);
