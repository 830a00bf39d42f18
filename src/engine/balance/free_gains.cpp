/*
 * Works out the heat that lighting, machines, persons and sun give each class, and books it with
 * the fan power into year and months. PrepareClassLoads fills the table of electric loads for all
 * classes, and bookFreeGains serves one class and day part during the balance. When the classes
 * are done, closePersonAndSolarGains may replace the persons' and sun's figures with sums that
 * stop at a temperature limit.
 */
#include "engine/balance/free_gains.h"

#include <utility>

#include "engine/balance/heat_balance.h"
#include "engine/prepare/class_gains.h"

namespace {

using enum DayPart;

/// The mean power of a load as entered, blended between winter and summer, W/m².
float enteredLoad(const DayTypePass& pass, LoadKind kind, DayPart part, int c) {
    const auto& user = pass.tables.RunResult.user;
    return seasonalValue(pass.statistics, part, c, user(kind, Season::Winter).Ene(part),
                         user(kind, Season::Summer).Ene(part));
}

/// The heat from persons before the building's mass has moved part of it to the other day part.
float unstoredPersonHeat(const DayTypeBalance& day, DayPart part, int c) {
    // Blends winter and summer for the class, from whichever set of loads it is given.
    const auto power = [&](const auto& loads) {
        return seasonalValue(day.statistics, part, c, loads(LoadKind::Persons, Season::Winter).Eff(part),
                             loads(LoadKind::Persons, Season::Summer).Eff(part));
    };
    // The class's stored gain is scaled back by the ratio of entered to exchanged power: 4
    // entered, 5 exchanged and a gain of 6 give 4 * 6 / 5 = 4.8. Without exchanged power there is
    // nothing to divide by, and the entered power stands.
    const float exchanged = power(day.year.Exch);
    return power(day.year.user) *
           (exchanged > 0 ? day.gains.load(LoadKind::Persons)(part, c) / exchanged : 1);
}

/// The same for the sun.
float unstoredSolarHeat(const DayTypeBalance& day, DayPart part, int c) {
    // What is added to the day is taken from the night, so their sum is kept: a share of 0.1 with
    // gains of 10 and 2 moves 0.8, giving 10.8 and 1.2.
    const float moved = day.pass.run.Lv_ShiftShare * (day.gains.solar(Day, c) - day.gains.solar(Night, c));
    return day.gains.solar(part, c) + (part == Day ? moved : -moved);
}

/// Sums a gain anew, in the months too, over the classes that are no warmer than `limit` °C.
GainSum SumPersonSolarGains(DayTypeBalance& day, Term term, float limit, auto powerOf) {
    MonthSets& monthSets = day.pass.tables.MonthResults;
    // bookFreeGains has already put this term into the months; without clearing them the classes
    // would count twice.
    for (int month : months) monthSets(month)[term].Ene = {};

    GainSum sum;
    for (DayPart part : dayParts) {
        for (int c : day.statistics.classes()) {
            // A class exactly at the limit still counts. One above it adds neither to the peak nor
            // to the energy.
            if (day.outdoorTemp(part, c) > limit) continue;
            ClassLedger ledger(day.pass, part, c);
            const float power = powerOf(part, c);
            sum.peak(part) = std::max(sum.peak(part), power);
            sum.energy(part) += power * ledger.hours();
            ledger.AddClassResult(term, power);
        }
        // The factor applies to the part's finished sum, so it comes after the class loop, and
        // year and months get the same one to stay in step.
        const float toFullYear = day.statistics.Kv_PartHourFactor(part);
        sum.energy(part) *= toFullYear;
        for (int month : months) monthSets(month)[term].Ene(part) *= toFullYear;
    }
    // Sums the months only now, when both day parts have been scaled.
    for (int month : months) monthSets(month)[term].SumEne();
    return sum;
}

/// The day's peak stands for the night too.
void StorePersonSolarResults(FysikalClass& term, const GainSum& sum) {
    term.SetTermParts(sum.peak(Day), sum.peak(Day), sum.energy(Day), sum.energy(Night));
}

}  // namespace

void PrepareClassLoads(DayTypePass& pass) {
    double extraPower = 0;  // W/m², as a mean of the year
    // Spreads each user's yearly energy evenly over floor area and year: 2 kW for 4380 h on 1000
    // m² is 1 W/m² in a year of 8760 h.
    for (const ExtraElUser& user : pass.project.Bv_ExtraEl)
        extraPower +=
            user.Effekt * 1000.0 * user.Drifttid / pass.project.building.Bv_Totalyta / hoursPerYear(WholeDay);

    ClassTable& load = pass.tables.balance.Lv_ClassElLoad = {};
    for (DayPart part : dayParts)
        for (int c : pass.statistics.classes())
            load(part, c) = pass.statistics.Kv_ClassHours(part, c) *
                            (enteredLoad(pass, LoadKind::Lighting, part, c) +
                             enteredLoad(pass, LoadKind::Machines, part, c) + extraPower);
}

void bookFreeGains(PartBalance& balance) {
    const DayTypeBalance& day = balance.day;
    const DayPart part = balance.part;
    const int c = balance.c;
    const bool stored = day.pass.options.Pl_ShowStoredHeat;
    FreeGains& gains = balance.gains;
    gains.LightGain = enteredLoad(day.pass, LoadKind::Lighting, part, c);
    gains.AuxGain = enteredLoad(day.pass, LoadKind::Machines, part, c);
    gains.PersonGain = stored ? day.gains.load(LoadKind::Persons)(part, c) : unstoredPersonHeat(day, part, c);
    gains.SolarGain = stored ? day.gains.solar(part, c) : unstoredSolarHeat(day, part, c);

    // Only the fans' peak is noted here. Those of persons and sun are set when the year is closed.
    balance.ledger.notePeak(Term::FanPart, gains.FanPower);
    // A class with next to no hours adds to the year, but not to the months.
    const bool inMonths = balance.ledger.hours() > 1e-6f;
    for (const auto& [term, power] : {std::pair{Term::FanPart, gains.FanPower},
                                      {Term::LightPart, gains.LightGain},
                                      {Term::PersonPart, gains.PersonGain},
                                      {Term::AuxPart, gains.AuxGain},
                                      {Term::SolarPart, gains.SolarGain}}) {
        balance.ledger.bookYear(term, power);
        if (inMonths) balance.ledger.AddClassResult(term, power);
    }
}

void closePersonAndSolarGains(DayTypeBalance& day) {
    const FreeHeat& limits = day.project.freeHeat;
    const float warmest = day.statistics.Kv_HighTemp(WholeDay);
    ClassGains& gains = day.gains;
    // Limits at or above the warmest class leave nothing out, so the sums stay as they are. If
    // either limit is lower, both gains are summed anew, each by its own limit.
    if (limits.Bv_FreeSolarHeat < warmest || limits.Bv_FreePersonalHeat < warmest) {
        gains.solarSum = SumPersonSolarGains(
            day, Term::SolarPart, limits.Bv_FreeSolarHeat,
            [&](DayPart part, int c) { return std::max(ClassTableInterpol(day.pass, part, c), 0.f); });
        gains.personSum = SumPersonSolarGains(day, Term::PersonPart, limits.Bv_FreePersonalHeat,
                                              gains.load(LoadKind::Persons));
    }
    // With a warmest class of 27 °C and limits of 20 for the sun and 30 for persons, the persons'
    // year figures are left as booked.
    if (limits.Bv_FreePersonalHeat < warmest)
        StorePersonSolarResults(day.year[Term::PersonPart], gains.personSum);
    // The sun's year figures are stored in either case, from the new sum or from the one that
    // solarSum already held.
    StorePersonSolarResults(day.year[Term::SolarPart], gains.solarSum);
}
