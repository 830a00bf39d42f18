/*
 * Turns the entries of one load kind into its mean over a day part. The public kindMean starts the
 * sum at depth 0; resolvedMean follows an entry's references to where its values come from, and
 * partMean averages what it finds there. A share of the tenant's lighting starts a new sum over
 * energy type 1. The set is only read.
 */
#include "project/loads/internal_loads_2017_year.h"

#include <algorithm>

#include "core/calendar.h"

namespace {

/// Entries that say their values come from another, which says the same, end in a circle somewhere.
constexpr int deepestReference = 16;

/// The hours of the day part: the day 08 to 18, the night the rest, the whole day 0 to 24.
float partHours(int dayPart) { return dayPart == 1 ? 10.0F : dayPart == 2 ? 14.0F : 24.0F; }

/// The profile's integral from `from` to `to` hours.
float profileIntegral(const InternalLoad_OneClass& entry, float from, float to) {
    float sum = 0;
    // Interval i is clipped to the window: one from 6 to 10 h with the value 5 gives 2 * 5 = 10
    // between 8 and 18 h. Point 0 only opens the first interval, so its value is not read.
    for (int i = 1; i < std::min(entry.pointCount(), InternalLoad_OneClass::points); ++i) {
        const float start = std::max(entry.Klockslag[i - 1], from), end = std::min(entry.Klockslag[i], to);
        if (end > start) sum += (end - start) * entry.MatrisValue[i];
    }
    return sum;
}

struct Place {
    int energy, year, week, zone, number;
};

float resolvedMean(const InternalLoad_All_Class& set, Place place, int dayPart, int depth);

float kindMean(const InternalLoad_All_Class& set, Place place, int dayPart, int depth) {
    float sum = 0;
    for (place.number = 0; place.number < set.DataNr(place.energy, place.year, place.week, place.zone);
         ++place.number)
        sum += resolvedMean(set, place, dayPart, depth);
    return sum;
}

/// The mean of one entry over the day part, following where its values come from.
float resolvedMean(const InternalLoad_All_Class& set, Place place, int dayPart, int depth) {
    const InternalLoad_OneClass& entry =
        set.entry(place.energy, place.year, place.week, place.zone, place.number);
    // At the deepest level the reference is ignored and the entry's own values count, so a circle
    // still ends.
    if (depth < deepestReference) {
        Place from = place;
        switch (entry.Option_Simple) {
            case LoadValueSource::SameAsWorkday: from.week = 1; break;
            case LoadValueSource::SameAsSummer: from.year = 1; break;
            case LoadValueSource::SameAsSource: from.number = entry.NrSourcesComboSource; break;
            case LoadValueSource::SameAsZone: from.zone = entry.ZonCombo + 1; break;
            case LoadValueSource::ShareOfTenantLighting:
                // Lighting cannot be a share of itself and falls back on its own values. For other
                // kinds, 30 % of a lighting mean of 10 gives 3, and this entry's own coincidence
                // factors are not applied.
                if (place.energy != 1)
                    return entry.AndelBrukarEl / 100 *
                           kindMean(set, {1, place.year, place.week, place.zone, 0}, dayPart, depth + 1);
                break;
            case LoadValueSource::Own: break;
        }
        const bool valid = from.number >= 0 && from.number < InternalLoad_All_Class::zones &&
                           from.zone >= 0 && from.zone < InternalLoad_All_Class::zones;
        if (valid && (from.week != place.week || from.year != place.year || from.number != place.number ||
                      from.zone != place.zone))
            return resolvedMean(set, from, dayPart, depth + 1);
    }
    if (!entry.option(LoadOption::EnergyCoincidence)) return partMean(entry, dayPart);
    const auto part = [&](int p) { return partMean(entry, p) * entry.Sammanlagring_Energy[p]; };
    if (dayPart != 0) return part(dayPart);
    // The parts are weighted by their hours, since each has its own factor: 10 by day with 0.5 and
    // 2 by night with 1 give (10 * 5 + 14 * 2) / 24 = 3.25.
    return (partHours(1) * part(1) + partHours(2) * part(2)) / partHours(0);
}

}  // namespace

float partMean(const InternalLoad_OneClass& entry, int dayPart) {
    if (entry.Option_Type == 0) {
        const float day = entry.Power_Average[1], night = entry.Power_Average[2];
        if (dayPart == 0) return (partHours(1) * day + partHours(2) * night) / partHours(0);
        return dayPart == 1 ? day : night;
    }
    // Hours that the profile does not cover count as 0, as the divisor is the full length of the
    // part.
    const float sum = dayPart == 1   ? profileIntegral(entry, 8, 18)
                      : dayPart == 2 ? profileIntegral(entry, 0, 8) + profileIntegral(entry, 18, 24)
                                     : profileIntegral(entry, 0, 24);
    return sum / partHours(dayPart);
}

float kindMean(const InternalLoad_All_Class& set, int energy, int year, int week, int zone, int dayPart) {
    return kindMean(set, {energy, year, week, zone, 0}, dayPart, 0);
}
