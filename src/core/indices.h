#pragma once

// The dimensions that tables all over the program share.

#include <cstdint>

#include "core/array.h"

enum class DayType : std::int16_t { Workday = 1, Weekend = 2 };
using DayTypes = Range<DayType::Workday, DayType::Weekend>;
inline constexpr DayTypes dayTypes;
template <class T>
using PerDayType = Array<T, DayTypes>;

/// Day is the ten hours from 08 to 18, night the other fourteen.
enum class DayPart : std::int16_t { WholeDay = 0, Day = 1, Night = 2 };
using DayParts = Range<DayPart::Day, DayPart::Night>;
using DayPartsAndWhole = Range<DayPart::WholeDay, DayPart::Night>;
inline constexpr DayParts dayParts;
inline constexpr DayPartsAndWhole dayPartsAndWhole;
template <class T>
using PerDayPart = Array<T, DayParts>;
/// A value for the day, for the night and for the whole day.
using DayPartValues = Array<float, DayPartsAndWhole>;

/// Hours of one day that belong to `part`.
constexpr int hoursPerDay(DayPart part) {
    return part == DayPart::Day ? 10 : part == DayPart::Night ? 14 : 24;
}

/// The calculated year has no leap day.
inline constexpr int daysPerYear = 365;

/// Hours of one year that belong to `part`.
constexpr int hoursPerYear(DayPart part) { return daysPerYear * hoursPerDay(part); }

/// The 24-hour mean of a day value and a night value.
constexpr float wholeDayMean(float day, float night) { return (day * 10 + night * 14) / 24; }

/// Outdoor-temperature classes, 0.5 K wide. A class's number is twice its temperature in °C.
using TempClasses = Range<-100, 100>;
inline constexpr TempClasses tempClasses;
template <class T>
using PerClass = Array<T, TempClasses>;

/// Outdoor temperature of class `c`, °C.
constexpr float classTemperature(int c) { return static_cast<float>(c) / 2; }

using Months = Range<1, 12>;
inline constexpr Months months;
template <class T>
using PerMonth = Array<T, Months>;

/// The months, with 0 for the whole year.
using YearAndMonths = Range<0, 12>;
inline constexpr YearAndMonths yearAndMonths;

/// A facade of the building, in the order of the project file.
enum class Facade : std::int16_t { South = 0, East = 1, West = 2, North = 3 };
using Facades = Range<Facade::South, Facade::North>;
inline constexpr Facades facades;
template <class T>
using PerFacade = Array<T, Facades>;

/// A surface that receives sun, in the order of the climate files. East and west lie the other way round
/// than in Facade.
enum class Direction : std::int16_t { Horizontal = 0, South = 1, West = 2, East = 3, North = 4 };
using Directions = Range<Direction::Horizontal, Direction::North>;
inline constexpr Directions directions;
template <class T>
using PerDirection = Array<T, Directions>;

constexpr Direction directionOf(Facade facade) {
    switch (facade) {
        case Facade::South: return Direction::South;
        case Facade::East: return Direction::East;
        case Facade::West: return Direction::West;
        case Facade::North: break;
    }
    return Direction::North;
}

enum class Radiation : std::int16_t { Direct = 1, Diffuse = 2 };
using RadiationKinds = Range<Radiation::Direct, Radiation::Diffuse>;
inline constexpr RadiationKinds radiationKinds;

/// Kinds of internal load. The stored load table has further rows on both sides of these.
enum class LoadKind : std::int16_t { Lighting = 1, Persons = 2, Machines = 3 };
using LoadKinds = Range<LoadKind::Lighting, LoadKind::Machines>;
inline constexpr LoadKinds loadKinds;

/// Both stands for the two seasons at once, where a result keeps the larger of them.
enum class Season : std::int16_t { Both = 0, Summer = 1, Winter = 2 };
using Seasons = Range<Season::Summer, Season::Winter>;
inline constexpr Seasons seasons;
using SeasonsAndBoth = Range<Season::Both, Season::Winter>;
