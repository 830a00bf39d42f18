/*
 * Keeps the rules for editing internal loads on a LoadsDraft, which holds the loads and their
 * schedules together. loadsDraftOf makes the draft from the project, the editing functions change
 * it in place, and reconciled returns one with its hidden values filled in. The means of a
 * schedule overwrite the typed values, so functions that depend on them call followSchedules
 * first. Room types are numbered from 1 by their place in the list, and the schedule keys carry
 * that number.
 */
#include "project/loads/load_input.h"

#include <cmath>

#include "core/index_names.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "project/project.h"

namespace {

using enum Season;

constexpr LoadValues ones{1, 1, 1, 1};

std::vector<LoadKey> allKeys(const InternalLoads& loads) {
    std::vector<LoadKey> keys;
    for (int roomType = 1; roomType <= loads.Ll_Max_rumstyper(); ++roomType)
        for (DayType dayType : dayTypes)
            for (LoadKind kind : loadKinds) keys.push_back({dayType, kind, roomType});
    return keys;
}

// Weekend keys are left out while the weekend is not split off, since setWeekendSplit leaves
// factors there that must not count.
std::vector<LoadKey> keysInUse(const InternalLoads& loads) {
    std::vector<LoadKey> keys = allKeys(loads);
    if (!loads.USERDAY)
        std::erase_if(keys, [](const LoadKey& key) { return key.dayType == DayType::Weekend; });
    return keys;
}

auto& loadOf(auto& loads, const LoadKey& key) {
    return loads.roomType(key.roomType).load(key.dayType, key.kind);
}

void copySummerToWinter(LoadValues& values) {
    for (DayPart part : dayParts) values(part, Winter) = values(part, Summer);
}

LoadValues times(LoadValues values, float factor) {
    for (float& value : values) value *= factor;
    return values;
}

// The mean level times the length of the part gives running hours: 0.5 over 10 hours is 5. A
// season without a schedule keeps its typed hours.
void followCoolingSchedules(LoadsDraft& draft, int roomType, DayType dayType) {
    LoadValues& hours = draft.loads.roomType(roomType).day(dayType).localCooling.hours;
    for (Season season : seasons)
        if (const Shema* schedule =
                draft.schedules.LShema({dayType, ScheduleKind::ExtraLoad, season, roomType}))
            for (DayPart part : dayParts)
                hours(part, season) = schedule->meanLevels()(part) * static_cast<float>(hoursPerDay(part));
}

void reconcileLocalCooling(LoadsDraft& draft, int roomType, DayType dayType) {
    RoomType& room = draft.loads.roomType(roomType);
    LocalCooling& unit = room.day(dayType).localCooling;
    if (!room.Ll_CoolDisp.Present) {
        room.Ll_CoolDisp = {};
        unit = {};
        draft.schedules.RemoveShema({dayType, ScheduleKind::ExtraLoad, Summer, roomType});
    }
    if (room.Ll_CoolDisp.YearVaries) return;
    // From here winter follows summer. The hours copied are those that followCoolingSchedules put
    // in, so followSchedules must have run before.
    draft.schedules.RemoveShema({dayType, ScheduleKind::ExtraLoad, Winter, roomType});
    for (LoadValues* values : {&unit.electricPower, &unit.coolingPower, &unit.hours})
        copySummerToWinter(*values);
}

/// The keys of all the schedules that a room type can have on a day type. The fan's is not among them.
std::vector<ScheduleKey> scheduleKeys(int roomType, DayType dayType) {
    using enum ScheduleKind;
    std::vector<ScheduleKey> keys;
    for (ScheduleKind kind : {ExtraLoad, Lighting, Persons, Machines})
        for (Season season : seasons) keys.push_back({dayType, kind, season, roomType});
    return keys;
}

// The schedules are copied out before they are removed, and the room type is dropped last because
// the count gives the number in their keys. The list must not be empty.
LooseRoomType takeLastRoomType(LoadsDraft& draft) {
    LooseRoomType taken{draft.loads.roomTypes.back(), {}};
    for (DayType dayType : dayTypes)
        for (const ScheduleKey& key : scheduleKeys(draft.loads.Ll_Max_rumstyper(), dayType)) {
            if (const Shema* schedule = draft.schedules.LShema(key)) taken.schedules[key] = *schedule;
            draft.schedules.RemoveShema(key);
        }
    draft.loads.roomTypes.pop_back();
    return taken;
}

}  // namespace

bool LoadsDraft::varies(const LoadKey& key) const { return loadOf(loads, key).LI_Different_in_Year; }

LoadsDraft loadsDraftOf(const Project& project) {
    LoadsDraft draft{project.loads, project.schedules, project.building.Bv_Totalyta,
                     project.freeHeat.SOLBELASTNING};
    // Schedules come first, as they set factors to 1 and so can change both answers below. An
    // energy factor of 0.8 with a power factor of 1 clears Bv_Ene_Eff, and that in turn sets
    // Bv_A_Sam.
    followSchedules(draft);
    if (hasOwnPowerFactors(draft.loads)) draft.loads.Bv_Ene_Eff = false;
    if (hasEnergyFactors(draft.loads) || !draft.loads.Bv_Ene_Eff) draft.loads.Bv_A_Sam = true;
    return draft;
}

LoadsDraft reconciled(LoadsDraft draft) {
    InternalLoads& loads = draft.loads;
    if (loads.Ll_Max_rumstyper() == 1) loads.roomType(1).Lv_diff_area = 100;
    // The means must be in place before winter is copied from summer and persons are converted.
    followSchedules(draft);
    for (const LoadKey& key : allKeys(loads)) {
        if (!draft.varies(key)) {
            draft.schedules.RemoveShema(key.schedule(Winter));
            for (LoadRow row : {LoadRow::Load, LoadRow::EnergyFactor, LoadRow::PowerFactor})
                copySummerToWinter(enteredValues(loads, key, row));
        }
        // Comes after the winter copy, so that both seasons are converted: 20 persons of 100 W on
        // 500 m² become 20 * 100 / 500 = 4 W/m².
        if (key.kind == LoadKind::Persons && loads.Lv_PersonAntal)
            loadOf(loads, key).Lv_Load = times(
                enteredValues(loads, key), divideOr(loads.Lv_PersonVärmeValue, draft.roomArea(key.roomType)));
    }
    for (int roomType = 1; roomType <= loads.Ll_Max_rumstyper(); ++roomType)
        for (DayType dayType : dayTypes) reconcileLocalCooling(draft, roomType, dayType);
    return draft;
}

// Clears the W/m² row and the entered row, which differ only where persons are counted. It belongs
// after reconciled, whose followSchedules would fill the winter values again.
void clearWintersBeneathSummerSchedules(LoadsDraft& draft) {
    for (const LoadKey& key : allKeys(draft.loads))
        if (!draft.varies(key) && draft.schedules.ExistShema(key.schedule(Summer)))
            for (DayPart part : dayParts)
                loadOf(draft.loads, key).Lv_Load(part, Winter) =
                    enteredValues(draft.loads, key)(part, Winter) = 0;
}

QStringList lightingQuestions(const InternalLoads& loads, DayType dayType) {
    constexpr float largeDifference = 10;  // W/m²
    QStringList questions;
    for (const LoadKey& key : keysInUse(loads)) {
        if (key.kind != LoadKind::Lighting || key.dayType != dayType ||
            !loadOf(loads, key).LI_Different_in_Year || loads.roomType(key.roomType).Lv_diff_area <= 0)
            continue;
        const auto ask = [&](int text, const QString& end) {
            questions << Strings(text) + QString::number(key.roomType) + end;
        };
        const LoadValues& power = loadOf(loads, key).Lv_Load;
        const auto moreInSummer = [&](DayPart part) { return power(part, Summer) - power(part, Winter); };
        const float day = moreInSummer(DayPart::Day), night = moreInSummer(DayPart::Night);
        if (day > 0) ask(3159, "!   ");  // More light on a summer day than on a winter day in room type
        if (night > 0) ask(3160, "!");   // The same at night
        // A difference either way counts here, while the questions above ask only about more light
        // in summer. By day, summer 5 and winter 20 W/m² ask just this one; summer 22 and winter
        // 10 ask it along with the first.
        if (std::max(std::abs(day), std::abs(night)) > largeDifference)
            ask(3161, "!");  // The seasons differ much
    }
    return questions;
}

float sumOfShares(const InternalLoads& loads) {
    double sum = 0;
    for (const RoomType& room : loads.roomTypes) sum += room.Lv_diff_area;
    return static_cast<float>(std::round(sum * 1000) / 1000);  // Shares entered as m² add up to 100.00001.
}

void enterValue(LoadsDraft& draft, const LoadKey& key, LoadRow row, DayPart part, Season season,
                float value) {
    LoadValues& values = enteredValues(draft.loads, key, row);
    values(part, season) = value;
    // The copy goes to winter only, so a load that is the same all year is to be entered for
    // summer.
    if (!draft.varies(key)) values(part, Winter) = value;
    if (row == LoadRow::EnergyFactor && draft.loads.Bv_Ene_Eff)
        enterValue(draft, key, LoadRow::PowerFactor, part, season, value);
}

void followSchedules(LoadsDraft& draft) {
    for (const LoadKey& key : allKeys(draft.loads))
        for (Season season : seasons) {
            // For a load that does not vary, governing gives summer for both seasons, so its
            // winter takes the means of the summer schedule.
            Shema* schedule = draft.schedules.LShema(key.schedule(draft.governing(key, season)));
            if (!schedule) continue;
            schedule->CalcAver();
            RoomLoad& load = loadOf(draft.loads, key);
            for (DayPart part : dayParts) {
                // With persons counted the levels are numbers of persons, and enteredValues picks
                // that row. The factors become 1 because the mean already holds the coincidence.
                enteredValues(draft.loads, key)(part, season) = schedule->Avg(part);
                load.Lv_SamEne(part, season) = load.Lv_SamEff(part, season) = 1;
            }
        }
    for (int roomType = 1; roomType <= draft.loads.Ll_Max_rumstyper(); ++roomType)
        for (DayType dayType : dayTypes) followCoolingSchedules(draft, roomType, dayType);
}

void replaceScheduleByValues(LoadsDraft& draft, const ScheduleKey& key) {
    // Leaves the means as typed values with the factors 1; where factors are not in use, nothing
    // more has to be entered.
    followSchedules(draft);
    const Shema* schedule = draft.schedules.LShema(key);
    if (schedule && key.kind != ScheduleKind::ExtraLoad && draft.loads.Bv_A_Sam) {
        // The cast needs ScheduleKind and LoadKind to number lighting, persons and machines alike.
        const LoadKey load{key.dayType, static_cast<LoadKind>(key.kind), key.roomType};
        for (DayPart part : dayParts) {
            const float peak = schedule->extremes().max(part);
            // A mean of 6 under a peak of 10 becomes a load of 10 with the energy factor 0.6,
            // which gives 6 again. The power factor stays 1 unless Bv_Ene_Eff makes it follow. A
            // peak near 0 gets the factor 1, as it cannot be divided by.
            enterValue(draft, load, LoadRow::Load, part, key.season, peak);
            enterValue(draft, load, LoadRow::EnergyFactor, part, key.season,
                       std::abs(peak) <= 0.0001f ? 1 : schedule->Avg(part) / peak);
        }
    }
    draft.schedules.RemoveShema(key);
}

void setPersonCount(LoadsDraft& draft, bool counted) {
    InternalLoads& loads = draft.loads;
    if (loads.Lv_PersonAntal == counted) return;
    // Persons cannot be converted without a floor area and a heat per person.
    if (loads.Lv_PersonVärmeValue <= 0 || draft.floorArea <= 0) throw Error(Strings(16100));
    // Nothing has been changed up to here, so a refused switch leaves the draft as it was.
    loads.Lv_PersonAntal = counted;
    for (const LoadKey& key : allKeys(loads)) {
        if (key.kind != LoadKind::Persons) continue;
        const float area = draft.roomArea(key.roomType), heat = loads.Lv_PersonVärmeValue;
        RoomLoads& day = loads.roomType(key.roomType).day(key.dayType);
        // With 500 m² and 100 W a person, 4 W/m² becomes 4 * 500 / 100 = 20 persons; the way back
        // multiplies by 100 / 500.
        if (counted) day.persons = times(day.kind(key.kind).Lv_Load, area / heat);
        // A room type without area has no persons per m²: its numbers stay as they stand.
        if (area <= 0) {
            if (!counted) day.kind(key.kind).Lv_Load = day.persons;
            continue;
        }
        if (!counted) day.kind(key.kind).Lv_Load = times(day.persons, heat / area);
        // Schedule levels are in the unit of the entered values, so they are scaled by the same
        // factor.
        for (Season season : seasons)
            if (Shema* schedule = draft.schedules.LShema(key.schedule(season)))
                for (SchedulePoint& point : schedule->Mat) point.level *= counted ? area / heat : heat / area;
    }
}

void TillDela(LoadsDraft& draft, int roomType, DayType from, DayType to) {
    ShemaGrupp schedules = draft.schedules;  // A day type that runs full leaves the draft as it was.
    RoomType& room = draft.loads.roomType(roomType);
    // Starts from the target's own loads, so that what is not copied below, such as the local
    // cooling, survives.
    RoomLoads copied = room.day(to);
    for (LoadKind kind : loadKinds)
        for (Season season : seasons) {
            const LoadKey source{from, kind, roomType}, target{to, kind, roomType};
            // A schedule gives the load: the target takes it and keeps its own values beneath.
            if (const Shema* schedule = schedules.LShema(source.schedule(season))) {
                schedules.Tilldela_PShema(target.schedule(season), *schedule);
                continue;
            }
            // Left in place, the target's old schedule would override the copied values at the
            // next followSchedules.
            schedules.RemoveShema(target.schedule(season));
            const RoomLoad& given = room.load(from, kind);
            RoomLoad& taken = copied.kind(kind);
            for (DayPart part : dayParts) {
                taken.Lv_Load(part, season) = given.Lv_Load(part, season);
                taken.Lv_SamEne(part, season) = given.Lv_SamEne(part, season);
                taken.Lv_SamEff(part, season) = given.Lv_SamEff(part, season);
                if (kind == LoadKind::Persons)
                    copied.persons(part, season) = room.day(from).persons(part, season);
            }
            taken.LI_Different_in_Year = given.LI_Different_in_Year;
        }
    draft.schedules = std::move(schedules);
    room.day(to) = copied;
}

void setWeekendSplit(LoadsDraft& draft, bool split) {
    ShemaGrupp schedules = draft.schedules;  // A weekend that runs full leaves the draft as it was.
    // Every room type's weekend, its local cooling included, starts as its working day.
    for (int roomType = 1; roomType <= draft.loads.Ll_Max_rumstyper(); ++roomType) {
        // Old weekend schedules go whichever way the switch turns; on a split, one would otherwise
        // stay where the working day has none.
        for (const ScheduleKey& key : scheduleKeys(roomType, DayType::Weekend)) schedules.RemoveShema(key);
        if (split)
            for (const ScheduleKey& key : scheduleKeys(roomType, DayType::Workday))
                if (const Shema* schedule = schedules.LShema(key))
                    schedules.Tilldela_PShema({DayType::Weekend, key.kind, key.season, roomType}, *schedule);
    }
    draft.schedules = std::move(schedules);
    for (RoomType& room : draft.loads.roomTypes) {
        RoomLoads& weekend = room.day(DayType::Weekend);
        if (split) {
            weekend = room.day(DayType::Workday);
            continue;
        }
        // Without a weekend of its own, its loads are cleared; its factors, the seasons' split and the local
        // cooling stay for the next time it is split off.
        for (LoadKind kind : loadKinds) weekend.kind(kind).Lv_Load = {};
        weekend.persons = {};
    }
    draft.loads.USERDAY = split;
}

// The factors are compared with exactly 1, and a weekend that is not split off is passed over.
bool hasEnergyFactors(const InternalLoads& loads) {
    return std::ranges::any_of(keysInUse(loads),
                               [&](const LoadKey& key) { return loadOf(loads, key).Lv_SamEne != ones; });
}

bool hasOwnPowerFactors(const InternalLoads& loads) {
    return std::ranges::any_of(keysInUse(loads), [&](const LoadKey& key) {
        return loadOf(loads, key).Lv_SamEff != loadOf(loads, key).Lv_SamEne;
    });
}

void setFactorsInUse(InternalLoads& loads, bool inUse) {
    loads.Bv_A_Sam = inUse;
    if (inUse) return;
    // Covers the weekend even while it is not split off, so no hidden factor other than 1 remains.
    for (const LoadKey& key : allKeys(loads))
        loadOf(loads, key).Lv_SamEne = loadOf(loads, key).Lv_SamEff = ones;
}

void setPowerFactorsAsEnergy(InternalLoads& loads, bool equal) {
    loads.Bv_Ene_Eff = equal;
    // Power factors of their own need the factors in use, so this turns them on; their values stay
    // as they are until one is typed.
    if (!equal) return setFactorsInUse(loads, true);
    for (const LoadKey& key : allKeys(loads)) loadOf(loads, key).Lv_SamEff = loadOf(loads, key).Lv_SamEne;
}

LooseRoomType newRoomType() {
    return {{.Ps_Typename = Strings(3133), .Lv_diff_area = 0}, {}};  // New room type
}

void appendRoomType(LoadsDraft& draft, const LooseRoomType& added) {
    ShemaGrupp schedules = draft.schedules;
    // The room type number in the stored keys is replaced by the next free one, so a room type can
    // return in another place. The set is filled as a copy, and a failure here leaves the draft
    // unchanged.
    for (const auto& [key, schedule] : added.schedules)
        schedules.Tilldela_PShema({key.dayType, key.kind, key.season, draft.loads.Ll_Max_rumstyper() + 1},
                                  schedule);
    draft.schedules = std::move(schedules);
    draft.loads.roomTypes.push_back(added.room);
}

LooseRoomType takeRoomType(LoadsDraft& draft, int number) {
    // Lifts room types off the end until `number` is the last, then puts them back nearest first.
    // Of five, taking 3 lifts off 5 and 4, then 3; 4 returns as 3 and 5 as 4. `number` must lie
    // between 1 and the count.
    std::vector<LooseRoomType> later;
    while (draft.loads.Ll_Max_rumstyper() > number) later.push_back(takeLastRoomType(draft));
    LooseRoomType taken = takeLastRoomType(draft);
    for (; !later.empty(); later.pop_back()) appendRoomType(draft, later.back());
    return taken;
}
