/*
 * Spreads solar production over the hours of chosen days and deals it out to consumers by
 * priority. DistrubutePower reads the days from a list, stores each hour's production in unit 1's
 * own table and calls DistrubSorarElectric, which moves it from what is left into the consumers'
 * deliveries. The two share the current month, day and hour through the Actual_ members, so these
 * must be set before the second is called by itself. The demands belong to the owner and are
 * lowered in place, so later hours of the same day type, day part and class meet what earlier ones
 * left.
 */
#include "engine/supply/solar_cells_park.h"

#include <QStringList>
#include <cmath>

#include "core/texts.h"
#include "platform/error.h"

namespace {
constexpr double pi = 3.1416;
constexpr int parkConsumers = 5;  // heat, hot water, ventilation heat, water-borne and air cooling
}  // namespace

// Layer 0 is worked out afresh at each reading, whichever step is asked for, so it cannot lag
// behind the other two. With 10 made and 4 left it becomes 6.
float SolarCells_OneConsumer_Class::Produce(int Step, int Mon, int Day, int Hr) {
    produce_(0, Mon, Day, Hr) = produce_(1, Mon, Day, Hr) - produce_(2, Mon, Day, Hr);
    return produce_(Step, Mon, Day, Hr);
}

void SolarCells_OneConsumer_Class::setProduce(int Step, int Mon, int Day, int Hr, float value) {
    if (Step != 0) {
        produce_(Step, Mon, Day, Hr) = value;
        return;
    }
    produce_(1, Mon, Day, Hr) = produce_(2, Mon, Day, Hr) = value;
    produce_(0, Mon, Day, Hr) = 0;
}

// Dividing by 23 makes x run from 0 at the first hour to 1 at the last, so a whole wave fits the
// day. Variation 1 with the values 10 and 2 gives 10 at hour 0, nearly 12 at hour 6 and nearly 8
// at hour 17.
void SolarCells_OneConsumer_Class::Set_Demand_24Hr(int Step, int Mon, int Day, int Variation, float Value1,
                                                   float Value2) {
    for (int h : ParkHours{}) {
        const double x = h / 23.0;
        double value = 0;
        switch (Variation) {
            case 0: value = Value1; break;
            case 1: value = Value2 * std::sin(x * 2 * pi) + Value1; break;
            case 2: value = h <= 7 || h >= 19 ? Value2 : Value1; break;
            case -1: value = Value2 * std::sin(x * 4 * pi) + Value1; break;
            // The shift of 12 hours puts the low near hour 5 and the peak near hour 17.
            case -2: value = Value2 * std::sin((h + 12) / 23.0 * 2 * pi) + Value1; break;
            // Hour 0 already ends up here, before a value is stored, so the day keeps its former
            // demand.
            default:  // told to the caller, who keeps the project; the program goes on
                throw Error(QString("Value %1 in fourth parameter are not implemented, in call to "
                                    "SolarCells_OneConsumer_Class.Set_Demand_24Hr")
                                .arg(Variation));
        }
        demand_(Step, Mon, Day, h) = static_cast<float>(value);
    }
}

void SolarCells_OneConsumer_Class::Set_Demand_Step(int Step, float value) {
    for (int month = 1; month <= ParkMonths::last; ++month)
        for (int day = 1; day <= ParkDays::last; ++day)
            for (int h : ParkHours{}) demand_(Step, month, day, h) = value;
}

// The pointer is borrowed: the consumer stays owned by consumers_, and replacing it through
// setOneConsumer can end its life while a caller still holds the pointer.
SolarCells_OneConsumer_Class* SolarCells_HeaterConsumer_Class::OneConsumer(int Index) {
    if (Index < 0 || Index > 3) return nullptr;
    auto& consumer = consumers_[static_cast<std::size_t>(Index)];
    if (!consumer) consumer = std::make_shared<SolarCells_OneConsumer_Class>();
    return consumer.get();
}

// An index outside 0..3 is ignored. Setting null empties the place, and OneConsumer makes a new
// consumer there when next asked.
void SolarCells_HeaterConsumer_Class::setOneConsumer(int Index,
                                                     std::shared_ptr<SolarCells_OneConsumer_Class> consumer) {
    if (Index >= 0 && Index <= 3) consumers_[static_cast<std::size_t>(Index)] = std::move(consumer);
}

void SolarCells_HeaterConsumer_Class::Set_Demand_Raw() {
    for (int index = 1; index <= 3; ++index) OneConsumer(index)->Set_Demand_Raw();
}

SolarCells_AllConsumer_Class::SolarCells_AllConsumer_Class() {
    enum { Heat = 1, HotWater = 2, VentHeat = 3 };
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day) {
            // The level about which the day's wave swings: 10 in January, 0 in June and 12 in
            // December.
            const auto value1 = static_cast<float>(std::abs(6 - month) * 2);
            const auto profile = [&](SolarCells_OneConsumer_Class* consumer, int variation) {
                consumer->Set_Demand_24Hr(2, month, day, variation, value1, 1);
            };
            profile(OneConsumer(0, 2, Heat), -2);
            profile(OneConsumer(0, 2, VentHeat), -2);
            profile(OneConsumer(0, 2, HotWater), -1);
            for (int member = 4; member <= 12; ++member) profile(OneConsumer(member), -1);
        }
}

void SolarCells_AllConsumer_Class::setHeaters_NrOf(int& count) {
    count = std::clamp(count, 1, 25);
    heaters_NrOf_ = count;
}

// The count in heaters_NrOf_ plays no part here: a heater above it can still be asked for and is
// then made.
SolarCells_HeaterConsumer_Class& SolarCells_AllConsumer_Class::Heater(int Index) {
    auto& heater = heaters_.at(static_cast<std::size_t>(Range<0, 25>::offset(Index)));
    if (!heater) heater = std::make_shared<SolarCells_HeaterConsumer_Class>();
    return *heater;
}

// Index 0 passes the call on to a heater, so with the defaults OneConsumer(0) is user 0 of heater
// 0. A wrong HeaterUser gives null, whereas a wrong HeaterIndex throws.
SolarCells_OneConsumer_Class* SolarCells_AllConsumer_Class::OneConsumer(int Index, int HeaterIndex,
                                                                        int HeaterUser) {
    if (Index == 0) return Heater(HeaterIndex).OneConsumer(HeaterUser);
    if (Index < 1 || Index > 12) return nullptr;
    auto& member = members_[static_cast<std::size_t>(Index)];
    if (!member) member = std::make_shared<SolarCells_OneConsumer_Class>();
    return member.get();
}

void SolarCells_AllConsumer_Class::setOneConsumer(int Index,
                                                  std::shared_ptr<SolarCells_OneConsumer_Class> consumer,
                                                  int HeaterIndex, int HeaterUser) {
    if (Index == 0)
        Heater(HeaterIndex).setOneConsumer(HeaterUser, std::move(consumer));
    else if (Index >= 1 && Index <= 12)
        members_[static_cast<std::size_t>(Index)] = std::move(consumer);
}

void SolarCells_AllConsumer_Class::Set_Demand_Raw() {
    for (int index = 3; index <= 12; ++index) OneConsumer(index)->Set_Demand_Raw();
}

Solarcell_Class::Solarcell_Class(SolarParkMother& mother) : mother_(mother) {
    // Unit 0 is the spare and unit 1 the first real one, so SolarCell_NrOf starts at 1.
    units_ = {std::make_shared<SolarCells_AllConsumer_Class>(),
              std::make_shared<SolarCells_AllConsumer_Class>()};
}

void Solarcell_Class::AddSolarCell() { units_.push_back(std::make_shared<SolarCells_AllConsumer_Class>()); }

void Solarcell_Class::RemoveSolarCell(int) {
    // The spare unit 0 stays: a table of no units has no place for it.
    if (SolarCell_NrOf() == 0) throwRangeError(-1, 0, 0);
    units_.pop_back();
}

SolarCells_AllConsumer_Class& Solarcell_Class::SolarCell(int Index) {
    if (Index < 0) throwRangeError(Index, 0, SolarCell_NrOf());
    return *units_[static_cast<std::size_t>(Index > SolarCell_NrOf() ? 0 : Index)];
}

// An index beyond the last replaces the spare unit 0 and does not lengthen the park. The unit must
// not be null, because SolarCell dereferences what is stored.
void Solarcell_Class::setSolarCell(int Index, std::shared_ptr<SolarCells_AllConsumer_Class> unit) {
    if (Index < 0) throwRangeError(Index, 0, SolarCell_NrOf());
    units_[static_cast<std::size_t>(Index > SolarCell_NrOf() ? 0 : Index)] = std::move(unit);
}

int Solarcell_Class::Daynr(int month, int day) {
    // Eleven lengths are enough, since December's own length is not added to any date. The first
    // of March is 1 + 31 + 28 = 60.
    static constexpr std::array<int, 11> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};
    int number = day;
    for (int m = 1; m < month && m <= 11; ++m) number += lengths[static_cast<std::size_t>(m - 1)];
    return number;
}

int Solarcell_Class::MWeekDay(int month, int day) {
    const int weekday = Daynr(month, day) % 7;
    return weekday == 0 ? 7 : weekday;
}

// The unit and the day are not used, so the days of a month come out alike. Radiation that sums to
// 2400 over the 24 hours has a mean of 100 and gives 30, which DistrubutePower then multiplies by
// the hour's share.
float Solarcell_Class::PowerGen(int, int month, int, int TempIndex) const {
    double sum = 0;
    for (int h : ParkHours{}) sum += mother_.Radiation(0, month, h, TempIndex);
    return static_cast<float>(sum / 24 * 0.3);
}

void Solarcell_Class::DistrubutePower(const std::function<QString(int)>& dayList, int TempIndex,
                                      int Calcmode) {
    const QString list = dayList(TempIndex);
    SolarCells_OneConsumer_Class& myself = SolarCell(1).Myself();
    // Works on the day that Actual_Month and Actual_Day hold at the moment of the call.
    const auto clearDay = [&](bool deliveries) {
        for (int h : ParkHours{}) {
            if (deliveries) {
                myself.setProduce(1, Actual_Month, Actual_Day, h, 0);
                myself.setProduce(2, Actual_Month, Actual_Day, h, 0);
                if (auto* first = SolarCell(1).OneConsumer(0))
                    first->setDeliver(Actual_Month, Actual_Day, h, 0);
            } else {
                for (int step = 0; step <= 2; ++step) myself.setProduce(step, Actual_Month, Actual_Day, h, 0);
            }
        }
    };
    if (list.isEmpty() || !list.contains(';') || list.startsWith(';')) {
        if (Calcmode == 1) clearDay(false);
        return;
    }
    const QStringList parts = list.split(';');
    // Starts at 1 because the part before the first semicolon is the class, not a date.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QStringList date = parts[i].split('-');
        if (date.size() < 2) {
            if (Calcmode == 1) clearDay(true);
            continue;
        }
        Actual_Month = date[0].trimmed().toInt();
        Actual_Day = date[1].trimmed().toInt();
        const int dayType = GetWeekDayIndex(Actual_Month, Actual_Day);
        if (Calcmode != 1) continue;
        // The member itself is the loop counter, because DistrubSorarElectric reads the hour from
        // it.
        for (Actual_Hr = 0; Actual_Hr <= ParkHours::last; ++Actual_Hr) {
            const float share = mother_.RadiationPart(0, Actual_Month, Actual_Hr, TempIndex);
            // Step 0 enters the amount as both made and left, so the distribution starts from the
            // full production of the hour.
            myself.setProduce(0, Actual_Month, Actual_Day, Actual_Hr,
                              PowerGen(1, Actual_Month, Actual_Day, TempIndex) * share);
            DistrubSorarElectric(1, dayType, GetDayIndex(Actual_Hr), TempIndex);
        }
        // The loop ends with 24, which is outside the hour range of the tables.
        Actual_Hr = ParkHours::last;
    }
}

// With 6 left and two consumers of equal priority asking for 4 and 8, total is 12 and handed is 6.
// They are given 2 and 4, their demands drop to 2 and 4, and the next priority finds 0 left.
void Solarcell_Class::DistrubSorarElectric(int SolarCellIndex, int WeekDayIndex, int DayIndex,
                                           int TempIndex) {
    SolarCells_OneConsumer_Class& myself = SolarCell(SolarCellIndex).Myself();
    const int m = Actual_Month, d = Actual_Day, h = Actual_Hr;
    // A consumer whose priority lies outside 1..5 matches no round, and its delivery is left as it
    // was.
    for (int priority = 1; priority <= parkConsumers; ++priority) {
        std::array<double, parkConsumers + 1> share{};
        double total = 0;
        for (int i = 1; i <= parkConsumers; ++i)
            if (mother_.Priority(i) == priority) {
                share[static_cast<std::size_t>(i)] = 1;
                total += mother_.Demand(i, WeekDayIndex, DayIndex, TempIndex);
            }
        // Keeps the division by total below from meeting zero. Writing 0 clears a delivery that an
        // earlier distribution may have stored for this hour.
        if (!(total > 0)) {
            for (int i = 1; i <= parkConsumers; ++i)
                if (share[static_cast<std::size_t>(i)] > 0)
                    SolarCell(SolarCellIndex).OneConsumer(i)->setDeliver(m, d, h, 0);
            continue;
        }
        const double left = myself.Produce(2, m, d, h);  // what the priorities before have left
        const double handed = std::min(left, total);
        for (int i = 1; i <= parkConsumers; ++i) {
            if (!(share[static_cast<std::size_t>(i)] > 0)) continue;
            // Lowering a demand does not disturb the shares of those after it, as total was summed
            // before this loop.
            float& demand = mother_.Demand(i, WeekDayIndex, DayIndex, TempIndex);
            const double given = handed * demand / total;
            SolarCell(SolarCellIndex).OneConsumer(i)->setDeliver(m, d, h, static_cast<float>(given));
            demand = static_cast<float>(demand - given);
        }
        // Step 1 stays untouched, so Produce can still tell what was made from what has been used.
        myself.setProduce(2, m, d, h, static_cast<float>(left - handed));
    }
}
