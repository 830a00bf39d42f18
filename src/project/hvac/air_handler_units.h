#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <tuple>

/// One air-handling unit of the unit list, as the user names and types it.
struct Aggregate_One_Class {
    QString Name;                  ///< as the list shows it
    std::int16_t Year = 0;         ///< year part given at initialisation or on storing: 0 summer, 1 winter
    std::int16_t Week = 0;         ///< week part given the same way: 0 working day, 1 weekend
    std::int16_t nr = 0;           ///< unit number, the index + 1
    std::int16_t Enabled = 0;      ///< 1 when the unit is in use
    std::int16_t AggregatTyp = 0;  ///< kind of system, one of `AirHandlerType`

    /// Takes the name only: the editor renames a unit and nothing else.
    void CopyOf(const Aggregate_One_Class& source) { Name = source.Name; }
    bool operator==(const Aggregate_One_Class&) const = default;
};

/// The kinds of air handling a unit can be.
enum class AirHandlerType : std::int16_t {
    ConstantAirVolume = 0,
    VariableAirVolume = 1,
    WaterBorneCooling = 2,
    ExhaustAir = 3,
    NaturalDraught = 4,
    ChilledBeams = 5,
    AirToAirHeatPumps = 6,
};
inline constexpr int airHandlerTypeCount = 7;

/// The air-handling units of each year part (0 summer, 1 winter) and week part (0 working day, 1 weekend). A
/// place is made, with a default unit, the first time it is read; a copy is a value that shares nothing.
struct Aggregate_All_Class {
    static constexpr int partCount = 3;    ///< year and week parts 0..2
    static constexpr int unitCount = 256;  ///< units per period, indices 0..255

    Aggregate_All_Class();

    /// The unit at a place; an empty place first gets "Aggregat n", number n, not in use, of type 0. Throws
    /// std::out_of_range for a place outside the table.
    Aggregate_One_Class& Aggregat(int year, int week, int index);
    /// Puts a unit at a place, replacing what was there.
    void store(int year, int week, int index, const Aggregate_One_Class& unit);
    /// Whether a place holds a unit.
    bool holds(int year, int week, int index) const;

    /// The highest unit index that is listed: one count serves every period.
    std::int16_t NrOfAggregat = 1;

    bool operator==(const Aggregate_All_Class&) const = default;

private:
    std::map<std::tuple<int, int, int>, Aggregate_One_Class> units_;
};
