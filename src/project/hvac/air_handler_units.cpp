/*
 * Keeps the units in a map keyed by year part, week part and index, and each lookup by place first
 * passes the range check in `place`. Reading through Aggregat can add a unit, while `holds` never
 * does.
 */
#include "project/hvac/air_handler_units.h"

#include <stdexcept>

namespace {

std::tuple<int, int, int> place(int year, int week, int index) {
    const auto inside = [](int value, int count) { return value >= 0 && value < count; };
    if (!inside(year, Aggregate_All_Class::partCount) || !inside(week, Aggregate_All_Class::partCount) ||
        !inside(index, Aggregate_All_Class::unitCount))
        throw std::out_of_range("air-handling unit outside the list");
    return {year, week, index};
}

}  // namespace

Aggregate_All_Class::Aggregate_All_Class() {
    // A new list starts with a single unit, that of the winter weekend.
    units_[{1, 1, 0}] = {.Name = "Aggregat 1", .Year = 1, .Week = 1, .nr = 1};
}

Aggregate_One_Class& Aggregate_All_Class::Aggregat(int year, int week, int index) {
    // An existing unit is left as it is. Only a new one is numbered: index 4 gives number 5.
    const auto [found, made] = units_.try_emplace(place(year, week, index));
    if (made) {
        found->second.nr = static_cast<std::int16_t>(index + 1);
        found->second.Name = "Aggregat " + QString::number(index + 1);
    }
    return found->second;
}

void Aggregate_All_Class::store(int year, int week, int index, const Aggregate_One_Class& unit) {
    units_[place(year, week, index)] = unit;
}

bool Aggregate_All_Class::holds(int year, int week, int index) const {
    return units_.contains(place(year, week, index));
}
