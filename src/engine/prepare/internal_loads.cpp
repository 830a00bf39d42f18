/*
 * Sums the room types' loads into whole-building values per load kind, season and day part, each
 * room type weighted by its percentage of the area. For one day type, settleRoomLoad first writes
 * any power that follows from a schedule or a person count into the project, and CalcInternalLoads
 * then reads that stored power back, so the order matters. ExchangeDayNightLoads reads the sums in
 * set.user and writes to set.Exch, so it has to run after them.
 */
#include "engine/prepare/internal_loads.h"

#include <cmath>

#include "core/rounding.h"
#include "project/project.h"
#include "results/result_set.h"

namespace {

/// Renews one room type's load of one kind from its persons and schedules, and gives its peaks, W/m².
LoadValues settleRoomLoad(Project& project, DayType dayType, LoadKind kind, int roomNumber) {
    const InternalLoads& loads = project.loads;
    RoomType& room = project.loads.roomType(roomNumber);
    RoomLoad& load = room.load(dayType, kind);
    const bool counted = kind == LoadKind::Persons && loads.Lv_PersonAntal;
    const float roomArea = project.building.Bv_Totalyta * room.Lv_diff_area / 100;
    // Turns a number of persons into W/m² of the room type's own area. With 1000 m² in all, a 20 %
    // room type has 200 m²; at 100 W a person the factor is 0.5, so 10 persons give 5 W/m².
    const float toPower = counted ? divideOr(loads.Lv_PersonVärmeValue, roomArea) : 1;

    LoadValues peaks;
    for (Season season : seasons) {
        // A slot of the schedule set is assigned by holding its schedule, so none can be assigned and
        // missing.
        const Shema* schedule = project.schedules.LShema(
            {dayType, scheduleKindOf(kind), load.LI_Different_in_Year ? season : Season::Summer, roomNumber});
        for (DayPart part : dayParts) {
            float& power = load.Lv_Load(part, season);
            if (schedule) {
                power = schedule->meanLevels()(part) * toPower;
                // The mean level already holds the variation over the day part, so no further
                // reduction may apply to the power.
                load.Lv_SamEff(part, season) = 1;
                peaks(part, season) = schedule->extremes().max(part) * toPower;
            } else {
                if (counted) power = room.day(dayType).persons(part, season) * toPower;
                peaks(part, season) = power * load.Lv_SamEff(part, season);
            }
        }
    }
    return peaks;
}

// Moves part of the difference between day and night to the other part, keeping the energy. Day
// 10, night 4 and shift 0.5 have 4 in common, so 3 leaves the day: day becomes 7 and night 4 + 3 /
// 1.4 = 6.14. Values of opposite sign have nothing in common, so the share is taken of each in
// full.
void exchange(const DayPartValues& entered, DayPartValues& exchanged, float shift) {
    constexpr float nightPerDay = 1.4f;  // fourteen hours against ten: what is moved keeps its energy
    const float day = entered(DayPart::Day), night = entered(DayPart::Night);
    // What day and night have in common stays where it is.
    const float common = day * night < 0 ? 0 : std::abs(day) > std::abs(night) ? night : day;
    const float fromDay = shift * (day - common), fromNight = shift * (night - common);
    exchanged(DayPart::Day) = day - fromDay + fromNight * nightPerDay;
    exchanged(DayPart::Night) = night - fromNight + fromDay / nightPerDay;
}

}  // namespace

void CalcInternalLoads(Project& project, DayType dayType, ResultatClass& set) {
    const DayType loadDay = project.loads.USERDAY ? dayType : DayType::Workday;
    // The terms below are added up, so sums from an earlier call must go first.
    set.user = {};
    for (LoadKind kind : loadKinds) {
        for (int number = 1; number <= project.loads.Ll_Max_rumstyper(); ++number) {
            const LoadValues peaks = settleRoomLoad(project, loadDay, kind, number);
            const RoomType& room = project.loads.roomType(number);
            const RoomLoad& load = room.load(loadDay, kind);
            const float share = room.Lv_diff_area / 100;
            for (Season season : seasons) {
                FysikalClass& term = set.user(kind, season);
                for (DayPart part : dayParts) {
                    term.Ene_Add(part, share * load.Lv_Load(part, season) * load.Lv_SamEne(part, season));
                    term.Eff(part) += share * load.Lv_Load(part, season) * load.Lv_SamEff(part, season);
                    // The peaks already include Lv_SamEff, so it is not applied again.
                    term.MaxEff(part) += share * peaks(part, season);
                }
            }
        }
        const FysikalClass &summer = set.user(kind, Season::Summer), &winter = set.user(kind, Season::Winter);
        FysikalClass& both = set.user(kind, Season::Both);
        for (DayPart part : dayParts) {
            // Power and peak are compared separately, so the two may come from different seasons.
            both.Eff(part) = std::max(summer.Eff(part), winter.Eff(part));
            both.MaxEff(part) = std::max(summer.MaxEff(part), winter.MaxEff(part));
            set[termOf(kind)].MaxEff(part) = both.MaxEff(part);
        }
    }
    setLoadPowers(set);
}

void setLoadPowers(ResultatClass& set) {
    for (LoadKind kind : loadKinds)
        for (DayPart part : dayParts) set[termOf(kind)].Eff(part) = set.user(kind, Season::Both).Eff(part);
}

void ExchangeDayNightLoads(ResultatClass& set, float shiftShare) {
    for (LoadKind kind : loadKinds)
        for (Season season : seasons) {
            exchange(set.user(kind, season).Eff, set.Exch(kind, season).Eff, shiftShare);
            exchange(set.user(kind, season).Ene, set.Exch(kind, season).Ene, shiftShare);
        }
}
