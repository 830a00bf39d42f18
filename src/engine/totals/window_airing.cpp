#include "engine/totals/window_airing.h"

#include <cmath>

#include "engine/day_type_pass.h"
#include "engine/totals/finite_results.h"
#include "project/project.h"

namespace {

using enum DayPart;

float openingDegree(const WindowAiring& airing, DayPart part, float roomTemp) {
    const float wide = airing.Öppningsgr.atTempHigh(part), narrow = airing.Öppningsgr.atTempLow(part);
    if (roomTemp > airing.TempHigh) return wide;
    // The windows open over 5 K, and never wider than they do above the upper temperature.
    return std::lerp(narrow, wide, std::clamp((roomTemp - airing.TempLow) / 5, 0.0f, 1.0f));
}

void airClass(DayTypePass& pass, int c) {
    const WindowAiring& airing = pass.project.Fönsteröppningar;
    SystemTables& system = pass.tables.system;
    const float outdoor = pass.statistics.Kv_ClassTemp(Day, c);
    const DayPart warmer =
        system.Lv_ClassIndoorTemp(Day, c) > system.Lv_ClassIndoorTemp(Night, c) ? Day : Night;
    for (DayPart part : dayParts) {
        float& room = system.Lv_ClassIndoorTemp(part, c);
        const float opening = openingDegree(airing, part, room);
        float& extreme = part == warmer ? system.highestIndoorTemp(c) : system.lowestIndoorTemp(c);
        extreme = std::lerp(extreme, outdoor, opening);

        float lowest = pass.tables.setPoints.Lv_InDoorTemp_Min(part, c);
        if (airing.typ == AiringLimit::TempLow && room > airing.TempLow)
            lowest = std::max(lowest, airing.TempLow);
        room = std::max(std::lerp(room, outdoor, opening), lowest);
        if (c > pass.statistics.classes().low) room = std::max(room, system.Lv_ClassIndoorTemp(part, c - 1));
    }
}

/// Hours by the class of the indoor temperature. Half of a part's hours lie at its mean; the others are laid
/// out from the day's mean, as far as day and night differ.
PerClass<double> indoorHours(const DayTypePass& pass, DayPart part) {
    const ClassTable& room = pass.tables.system.Lv_ClassIndoorTemp;
    const auto classOf = [](float t) {
        return static_cast<int>(std::clamp(std::floor(2 * t), -100.0f, 100.0f));
    };
    const int steps = hoursPerDay(part) / 2;
    PerClass<double> hours;
    for (int c : pass.statistics.classes()) {
        const double half = pass.run.operation.Kv_ClassRunHours(part, c) / 2.0;
        const float swing = room(Day, c) - room(Night, c);
        for (int i = 1; i <= steps; ++i) hours(classOf(room(Day, c) + i * swing / steps)) += half / steps;
        hours(classOf(room(part, c))) += half;
    }
    return hours;
}

void sortByFrequency(DayTypePass& pass, DayPart part) {
    const PerClass<double> hours = indoorHours(pass, part);
    const float setPoint = pass.project.control(pass.dayType).setPoints.Lv_MinTillatenTemp(part);
    int indoorClass = TempClasses::first;
    double indoorSum = hours(indoorClass), outdoorSum = 0;
    for (int c : tempClasses) {
        outdoorSum += pass.run.operation.Kv_ClassRunHours(part, c);
        while (indoorClass < 99 && indoorSum < outdoorSum - 1e-6) indoorSum += hours(++indoorClass);
        pass.tables.system.Lv_SortedIndoorTemp(part, c) = std::max(classTemperature(indoorClass), setPoint);
    }
}

}  // namespace

void WindowAiringPerClass(DayTypePass& pass) {
    for (int c : pass.statistics.classes()) airClass(pass, c);
    requireFiniteDayType(pass.tables);  // absurd openings, before the temperatures become classes
    // The sorted temperatures are read once the year is done; the next pass clears them and sorts anew.
    if (pass.booksResults)
        for (DayPart part : dayParts) sortByFrequency(pass, part);
}
