#pragma once

// The year of the solar cells hour by hour: what each electricity user asks for, what each field of cells
// makes, and to whom it goes.

#include <memory>
#include <span>
#include <vector>

#include "core/array.h"

#include "climate/radiation_tables.h"

/// The users of solar electricity, numbered as the hourly tables count them. Heat consumers of supply unit k
/// (counted from 1) are RadiatorsOf + k, VentilationOf + k and HotWaterOf + k.
namespace SolarConsumer {
inline constexpr int Export = -1;  ///< what is left after every priority level, in the delivery rows
inline constexpr int Total = 0;    ///< the hour's whole demand, in the demand row
inline constexpr int PropertyLighting = 2;
inline constexpr int TenantLighting = 3;
inline constexpr int PropertyEquipment = 4;
inline constexpr int TenantEquipment = 5;
inline constexpr int PropertyExtra = 6;
inline constexpr int TenantExtra = 7;
inline constexpr int AirCooling = 8;
inline constexpr int WaterCooling = 9;
inline constexpr int Fans = 10;
inline constexpr int RadiatorsOf = 11;
inline constexpr int VentilationOf = 36;
inline constexpr int HotWaterOf = 61;
inline constexpr int PropertyBasic = 90;  ///< lighting, equipment, fans and extra of the property
inline constexpr int Cooling = 91;        ///< both cooling machines
inline constexpr int Heating = 92;        ///< every electric heater
inline constexpr int Property = 93;       ///< 90 + 91 + 92
inline constexpr int Tenants = 94;        ///< the tenants' lighting, equipment and extra
inline constexpr int OwnUse = 95;         ///< 93 + 94: what the building itself took
inline constexpr int AllCollected = 96;   ///< 95 + the export: all that the cells made
}  // namespace SolarConsumer
using SolarConsumers = Range<-1, 100>;
inline constexpr SolarConsumers solarConsumers;

using HoursOfDayAndEnd = Range<0, 24>;

/// One power per hour of the year and consumer, W/m² of heated floor area: `row(month, day, hour, consumer)`.
/// The 29th of February is a day of the demand only in a leap year. Only the consumers that a heating system
/// of `unitCount` units can have take room; the others read 0. A table made without its hours knows its
/// consumers' places but holds no values: the year that a run keeps has only the sums.
class SolarHourTable {
public:
    explicit SolarHourTable(int unitCount = 0, bool withHours = true);

    /// Whether the hours are held.
    bool kept() const { return !values_.empty(); }
    /// How many values an hour has.
    std::size_t width() const { return width_; }

    float& operator()(int month, int day, int hour, int consumer) {
        const int at = slot_(consumer);
        if (at < 0) [[unlikely]]
            throwRangeError(consumer, SolarConsumers::first, SolarConsumers::last);
        return values_[offset(month, day, hour) + static_cast<std::size_t>(at)];
    }
    float operator()(int month, int day, int hour, int consumer) const {
        const int at = slot_(consumer);
        return at < 0 ? 0 : values_[offset(month, day, hour) + static_cast<std::size_t>(at)];
    }

    /// Where `consumer` lies in an hour's values; -1 where it has no room.
    int slot(int consumer) const { return slot_(consumer); }
    /// The values of one hour, by slot.
    std::span<const float> hour(int month, int day, int hour) const {
        return {values_.data() + offset(month, day, hour), width_};
    }
    std::span<float> hour(int month, int day, int hour) {
        return {values_.data() + offset(month, day, hour), width_};
    }

private:
    std::size_t offset(int month, int day, int hour) const {
        return ((Months::offset(month) * DaysOfMonth::size + DaysOfMonth::offset(day)) * HoursOfDay::size +
                HoursOfDay::offset(hour)) *
               width_;
    }

    Array<int, SolarConsumers> slot_;
    std::size_t width_ = 0;
    std::vector<float> values_;
};

/// One row of the hourly tables with its sums, Wh/m².
struct SolarRow {
    explicit SolarRow(int unitCount = 0, bool withHours = true) : hours(unitCount, withHours) {}
    SolarHourTable hours;
    Array<float, Months, DaysOfMonth, SolarConsumers> DaySum;
    Array<float, Months, SolarConsumers> MonthSum;
    Array<float, SolarConsumers> YearSum;
};

/// What one field of solar cells did.
struct SolarCellUnitYear {
    /// For a heating system of `unitCount` units.
    explicit SolarCellUnitYear(int unitCount = 0, bool withHours = true) : delivered(unitCount, withHours) {}
    int position = 0;  ///< in the heating system's list, from 1
    /// The field's production, W for its whole area. The 29th of February makes nothing.
    PerHourOfYear<float> COLLECTED_Pos;
    /// What it gave each consumer, the export included. Fields serve in list order, each what those before
    /// it have left.
    SolarRow delivered;
    /// Over the year by day part, Wh/m²: all that it made (the export included) and what the building used.
    PerDayPart<double> made, used;
    /// The priority levels 0..100 with their consumers in the order they were entered; level 0 is not served.
    std::vector<std::vector<int>> PrioConsumers;
    int MaxPrioLevel = 0;
};

/// The detailed year of the solar cells. Made by every full run of a project with solar cells in a climate
/// that has an hourly year; the run keeps its sums, and the detail window works out the hours again.
struct SolarCellYear {
    /// For a heating system of `unitCount` units.
    explicit SolarCellYear(int unitCount = 0, bool withHours = true)
        : withHours(withHours), demand(unitCount, withHours) {}
    bool withHours = true;  ///< whether the rows hold their hours or only their sums
    int ThisYear = 2016;    ///< the calendar year of the demand: weekdays and the leap day follow it
    /// The day's mean outdoor temperature, °C: `(part, month, day)`, 0 being the whole day.
    Array<float, DayPartsAndWhole, Months, DaysOfMonth> Temp;
    /// What each consumer asks for; the aggregates 90..96 only in the hours that some field makes
    /// electricity.
    SolarRow demand;
    std::vector<SolarCellUnitYear> units;  ///< in list order

    /// The demand (row 0) or what field `row` (from 1) gave.
    const SolarRow& row(int row) const { return row == 0 ? demand : units.at(row - 1).delivered; }
    SolarRow& row(int row) { return row == 0 ? demand : units.at(row - 1).delivered; }
    /// What a row's fields made for local use in an hour. Nothing fills it: it reads 0 wherever asked.
    float LocalProd(int, int, int, int, int) const { return 0; }
    /// Copies the hours of row `row` - 1 into row `row`: the 365 days of a common year, consumers 1..100.
    /// Nothing calls it.
    void SetED_Hr_ThisUnit(int row);
    int rowCount() const { return static_cast<int>(units.size()) + 1; }

    /// All fields together over the year, kWh/m².
    double yearly(int consumer) const;
    /// Their production over the year, kWh/m².
    double produced() const { return yearly(SolarConsumer::AllCollected); }
};

/// Day 1 = Sunday .. 7 = Saturday, the hour's day part and the like that the hourly tables use.
namespace SolarCalendar {
/// 30 for April, June, September and November; February has 29 in every fourth year; else 31.
int NrOfDays(int month, int year);
/// 1 January is 1.
int DayOfYear(int year, int month, int day);
/// 1 Sunday .. 7 Saturday.
int Weekday(int year, int month, int day);
/// Hours 8..17 are the day (1), the others the night (2).
inline DayPart HourDayPart(int hour) { return hour >= 8 && hour <= 17 ? DayPart::Day : DayPart::Night; }
/// How far the summer loads hold, 0..1: none from November to February, all in June and July.
float GetSummervalue(int month, int day);
}  // namespace SolarCalendar
