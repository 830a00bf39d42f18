#pragma once

// The year of the solar cells hour by hour: the demand of every electricity user, each field's production,
// and its electricity handed out priority by priority.

#include <array>
#include <memory>
#include <vector>

#include "results/solar_cells.h"

struct ClimateClass;
struct PrimärEnergiUnits;
struct Primärenergi;
struct Project;
struct Run;

/// The priority of `consumer` (the hourly tables' numbering) for the field `cells`, -1 where it has none.
/// Heat consumers count only for the electric supply units of `system`.
int GetPriorityOfUnit_Org(const PrimärEnergiUnits& cells, const Primärenergi& system, int consumer);
/// The same for a channel as the detail window counts them: 0..8 the consumers 2..10, then three per supply
/// unit k from 3k + 6, for every unit.
int GetPriorityOfUnit(const PrimärEnergiUnits& cells, const Primärenergi& system, int channel);

/// The levels 0..100 with their consumers; level 0 is not served.
struct SolarPriorities {
    std::vector<std::vector<int>> PrioConsumers = std::vector<std::vector<int>>(101);
    int MaxPrioLevel = 0;
};
SolarPriorities SetPriorytilevels(const PrimärEnergiUnits& cells, const Primärenergi& system);

/// Hands `production` (W/m²) to the consumers level by level: a level that asks for more than is left shares
/// it equally, and a consumer that needs less than its share gives the rest back. `demand(consumer)` is what
/// each asks; what each gets goes to `delivered`. Gives what is left over.
template <class Demand, class Delivered>
float DistrubHour(const SolarPriorities& levels, float production, Demand demand, Delivered delivered);

/// Where the hours were followed, the run's solar-cell electricity is what they gave rather than what the
/// classes estimated: the year's term with each day type in proportion, each field's own figures, and the
/// total electricity that the cells are taken off. With export, the whole production counts; else what the
/// building used itself.
void takeTheHourlyYear(Run& run);

/// The detailed year, or null where the project has no solar cells in use or the climate no hourly year.
/// Needs a full run's supply results. Without `withHours` only the sums are kept, which is all that a run
/// reads; the figures are the same.
std::shared_ptr<const SolarCellYear> solarCellYear(const Project& project, const ClimateClass& climate,
                                                   const Run& run, bool withHours = true);

template <class Demand, class Delivered>
[[gnu::always_inline]] inline float DistrubHour(const SolarPriorities& levels, float production,
                                                Demand demand, Delivered delivered) {
    // What each consumer of a level asks is looked up once; the shares then go round only those that can
    // take any.
    constexpr std::size_t held = 128;
    struct Taker {
        float asks;
        float* given;
    };
    std::array<float, held> asksHeld;
    std::array<Taker, held> takersHeld;
    std::vector<float> asksMore;
    std::vector<Taker> takersMore;
    float V = production;
    for (int L = 1; L <= levels.MaxPrioLevel && V > 0; ++L) {
        const std::vector<int>& consumers = levels.PrioConsumers[static_cast<std::size_t>(L)];
        if (consumers.empty()) continue;
        const std::size_t size = consumers.size();
        if (size > held) {
            asksMore.resize(size);
            takersMore.resize(size);
        }
        float* const asks = size > held ? asksMore.data() : asksHeld.data();
        float S = 0;
        int n = 0;  // those that ask anything
        for (std::size_t i = 0; i < size; ++i) {
            asks[i] = demand(consumers[i]);
            S += asks[i];
            n += asks[i] > 0 ? 1 : 0;
        }
        if (S > 0 && S <= V) {
            for (std::size_t i = 0; i < size; ++i) delivered(consumers[i]) = asks[i];
            V -= S;
            continue;
        }
        if (!(V > 0 && n > 0)) continue;
        // A consumer that has what it asks when the sharing starts is given nothing more.
        Taker* const takers = size > held ? takersMore.data() : takersHeld.data();
        std::size_t taking = 0;
        for (std::size_t i = 0; i < size; ++i) {
            float& G = delivered(consumers[i]);
            if (G < asks[i]) takers[taking++] = {asks[i], &G};
        }
        bool goOn = true;
        while (V > 0 && n > 0 && goOn) {
            const float share = V / static_cast<float>(n);
            V = 0;
            goOn = false;
            int count = 0;
            for (std::size_t k = 0; k < taking; ++k) {
                const float D = takers[k].asks;
                float& G = *takers[k].given;
                if (!(G < D)) continue;
                goOn = true;
                const float r = D - G;
                if (r >= share) {
                    G += share;
                    ++count;
                } else {
                    G = D;
                    V += share - r;
                }
            }
            n = count;
        }
    }
    return V;
}
