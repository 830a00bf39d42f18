#pragma once

// A park of solar-cell units that hand their electricity to the consumers of a building by priority, each
// consumer with a year of hourly demand, production and delivery. Nothing in the calculation uses a park yet:
// its solar electricity comes from the hourly model of solar_cells.h.

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/array.h"

using ParkMonths = Range<0, 12>;
using ParkDays = Range<0, 31>;
using ParkHours = Range<0, 23>;

/// One consumer, with a year of hourly values.
class SolarCells_OneConsumer_Class {
public:
    std::int16_t DemandMode = 1;
    std::int16_t DayTypeNr = 1;
    std::int16_t Prior = 0;

    float Demand(int Step, int Mon, int Day, int Hr) const { return demand_(Step, Mon, Day, Hr); }
    void setDemand(int Step, int Mon, int Day, int Hr, float value) { demand_(Step, Mon, Day, Hr) = value; }

    /// Step 1 is what was made, step 2 what is left of it, and step 0 their difference, what has been used.
    float Produce(int Step, int Mon, int Day, int Hr);
    /// Step 0 sets what was made, with all of it left; steps 1 and 2 set themselves alone.
    void setProduce(int Step, int Mon, int Day, int Hr, float value);

    float Deliver(int Mon, int Day, int Hr) const { return deliver_(Mon, Day, Hr); }
    void setDeliver(int Mon, int Day, int Hr, float value) { deliver_(Mon, Day, Hr) = value; }

    /// The 24 hours of a day in layer `Step`: 0 even, 1 one sine wave over the day, 2 `Value1` from 08 to 18
    /// and `Value2` outside, -1 two waves, -2 one wave half a day on. Another `Variation` throws.
    void Set_Demand_24Hr(int Step, int Mon, int Day, int Variation, float Value1, float Value2);
    /// Fills the layer with `value` in every hour of the months 1..12.
    void Set_Demand_Step(int Step, float value);
    /// Layer 0 at 100 in every hour of the months 1..12.
    void Set_Demand_Raw() { Set_Demand_Step(0, 100); }

private:
    Array<float, Range<0, 25>, ParkMonths, ParkDays, ParkHours> demand_;
    Array<float, Range<0, 2>, ParkMonths, ParkDays, ParkHours> produce_;
    Array<float, ParkMonths, ParkDays, ParkHours> deliver_;
};

/// The consumers of one heater: 0 their sum, 1 heat, 2 hot water, 3 ventilation heat. Each is made when it
/// is first asked for.
class SolarCells_HeaterConsumer_Class {
public:
    /// Null for an index outside 0..3.
    SolarCells_OneConsumer_Class* OneConsumer(int Index);
    void setOneConsumer(int Index, std::shared_ptr<SolarCells_OneConsumer_Class> consumer);
    void Set_Demand_Raw();

private:
    std::array<std::shared_ptr<SolarCells_OneConsumer_Class>, 4> consumers_;
};

/// The consumers that one solar-cell unit serves: 0 those of a heater, 1 heat, 2 hot water, 3 ventilation
/// heat, 4 water-borne cooling, 5 air cooling, 6 fans, 7..9 the building's lighting, equipment and auxiliary
/// electricity, 10..12 the tenants'.
class SolarCells_AllConsumer_Class {
public:
    /// With a profile of each month's day in layer 2 of the heat of heater 2 and of every electricity user.
    SolarCells_AllConsumer_Class();

    int Heaters_NrOf() const { return heaters_NrOf_; }
    /// Kept within 1..25; `count` is given the value kept.
    void setHeaters_NrOf(int& count);

    /// Heater 0..25; another index throws.
    SolarCells_HeaterConsumer_Class& Heater(int Index);
    /// Null for an index outside 0..12.
    SolarCells_OneConsumer_Class* OneConsumer(int Index, int HeaterIndex = 0, int HeaterUser = 0);
    void setOneConsumer(int Index, std::shared_ptr<SolarCells_OneConsumer_Class> consumer,
                        int HeaterIndex = 0, int HeaterUser = 0);
    /// The unit itself, whose production table holds what it makes.
    SolarCells_OneConsumer_Class& Myself() { return myself_; }
    /// Layer 0 at 100 for the consumers 3..12.
    void Set_Demand_Raw();

private:
    SolarCells_OneConsumer_Class myself_;
    int heaters_NrOf_ = 0;
    std::array<std::shared_ptr<SolarCells_HeaterConsumer_Class>, 26> heaters_;
    std::array<std::shared_ptr<SolarCells_OneConsumer_Class>, 13> members_;
};

/// What a park asks of its owner.
class SolarParkMother {
public:
    virtual ~SolarParkMother() = default;
    /// Radiation of an hour of a month in class `c`; kind 0 is all kinds together.
    virtual float Radiation(int kind, int month, int hour, int c) const = 0;
    virtual float RadiationPart(int kind, int month, int hour, int c) const = 0;
    /// The priority 1..5 of the consumers 1..5 (heat, hot water, ventilation heat, water-borne and air
    /// cooling).
    virtual int Priority(int consumer) const = 0;
    /// Their demand by day type, day part and class, which the distribution lowers by what it gives.
    virtual float& Demand(int consumer, int dayType, int dayPart, int c) = 0;
};

/// A park of solar-cell units. Unit 0 answers for an index beyond the last.
class Solarcell_Class {
public:
    explicit Solarcell_Class(SolarParkMother& mother);

    int Actual_Month = 1, Actual_Day = 1, Actual_Hr = 0;

    int SolarCell_NrOf() const { return static_cast<int>(units_.size()) - 1; }
    void AddSolarCell();
    /// Removes the last unit, whatever `Index` says.
    void RemoveSolarCell(int Index);
    SolarCells_AllConsumer_Class& SolarCell(int Index);
    void setSolarCell(int Index, std::shared_ptr<SolarCells_AllConsumer_Class> unit);
    float SolarCell_Produced(int Index, int Step, int Mon, int Day, int Hr) {
        return SolarCell(Index).Myself().Produce(Step, Mon, Day, Hr);
    }
    float Get_Produced_Energy_Date(int, int, int, int, int, int, int) const { return 0; }

    /// Makes and hands out the production of the days that `dayList(TempIndex)` names ("class;month-day;…")
    /// with `Calcmode` 1; other modes only move to those days.
    void DistrubutePower(const std::function<QString(int)>& dayList, int TempIndex, int Calcmode);
    /// Hands out the production of the current hour of unit `SolarCellIndex`, priority by priority: a
    /// priority that asks for more than is left shares it in proportion to the demands, and what is left goes
    /// on to the next. A priority that asks for nothing gets nothing and takes nothing from the others.
    void DistrubSorarElectric(int SolarCellIndex, int WeekDayIndex, int DayIndex, int TempIndex);

    /// 1..365, without a leap day.
    static int Daynr(int month, int day);
    /// 1..7, from the day of the year.
    static int MWeekDay(int month, int day);
    /// 2 for days 6 and 7 of that count, else 1.
    static int GetWeekDayIndex(int month, int day) { return MWeekDay(month, day) >= 6 ? 2 : 1; }
    /// 1 for the hours 8..17, else 2.
    static int GetDayIndex(int hour) { return hour >= 8 && hour <= 17 ? 1 : 2; }
    /// 0.3 of the day's mean radiation in class `TempIndex`.
    float PowerGen(int unit, int month, int day, int TempIndex) const;
    void GenTestValue() {}

private:
    SolarParkMother& mother_;
    std::vector<std::shared_ptr<SolarCells_AllConsumer_Class>> units_;
};
