#include "ui/loads/schedule/edit_schedule.h"

#include "core/index_names.h"
#include "core/texts.h"
#include "project/hvac/schedule_editing.h"
#include "project/loads/load_input.h"
#include "project/project.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"
#include "ui/loads/schedule/schedule_editor.h"

namespace {

Shema firstLoadSchedule(const ScheduleKey& key, const InternalLoads& loads) {
    // Without levels of its own to start from, a schedule is 1,5 by day and 0 at night; a local cooling unit
    // always starts so.
    Shema schedule = dayAndNightLevels(1.5f, 0);
    if (key.kind != ScheduleKind::ExtraLoad) {
        const LoadValues& typed =
            enteredValues(loads, {key.dayType, static_cast<LoadKind>(key.kind), key.roomType});
        const float day = typed(DayPart::Day, key.season), night = typed(DayPart::Night, key.season);
        if (day != night) schedule = dayAndNightLevels(day, night);
    }
    // The end of the day holds for no time, and a new schedule ends it at 0.
    schedule.Mat.back().level = 0;
    schedule.Namn = key.roomType > 1 ? QString::number(key.roomType) : QString();
    return schedule;
}

/// The text that says which load and season the schedule is for.
int descriptionText(const ScheduleKey& key, bool seasonal) {
    const bool winter = key.season == Season::Winter;
    switch (key.kind) {
        case ScheduleKind::Lighting: return winter ? 2310 : 2308;
        case ScheduleKind::Persons: return winter ? 2313 : seasonal ? 2312 : 2311;
        case ScheduleKind::Machines: return winter ? 2316 : seasonal ? 2315 : 2314;
        default: return 2317;
    }
}

std::function<bool(ScheduleKind, int)> differsOverYear(const InternalLoads& loads, DayType dayType) {
    return [loads, dayType](ScheduleKind kind, int room) {
        return room >= 1 && room <= loads.Ll_Max_rumstyper() && kind >= ScheduleKind::Lighting &&
               loads.roomType(room).load(dayType, static_cast<LoadKind>(kind)).LI_Different_in_Year;
    };
}

ScheduleSubject loadSubject(const ScheduleKey& key, const InternalLoads& loads) {
    const RoomType& room = loads.roomType(key.roomType);
    const bool cooling = key.kind == ScheduleKind::ExtraLoad;
    const bool seasonal =
        cooling
            ? room.Ll_CoolDisp.YearVaries
            : static_cast<bool>(room.load(key.dayType, static_cast<LoadKind>(key.kind)).LI_Different_in_Year);
    // Schedule for local cooling, the fan, lighting, persons, machines
    constexpr Array<int, Range<ScheduleKind::ExtraLoad, ScheduleKind::Machines>> titles{2321, 2297, 2285,
                                                                                        2289, 2293};
    const int title = cooling && key.season == Season::Winter ? 2324 : titles(key.kind);
    // %1 Vardagar, %1 Helgdagar
    const auto withDayType = [&](const QString& text) {
        return loads.USERDAY ? Strings(key.dayType == DayType::Workday ? 16066 : 16067).arg(text) : text;
    };

    ScheduleSubject subject{withDayType(Strings(title)),
                            {},
                            {Strings(2233), "W/m²"},
                            key.dayType,  // Power
                            key.roomType,
                            differsOverYear(loads, key.dayType)};
    // A local cooling unit's schedule is named by its title alone: the editor is made afresh for each
    // schedule, so there is no description of an earlier one for it to keep.
    if (!cooling) subject.description = withDayType(Strings(descriptionText(key, seasonal)));
    if (cooling) subject.quantity = {Strings(16062), "-"};  // Share of the time
    if (key.kind == ScheduleKind::Persons && loads.Lv_PersonAntal)
        subject.quantity = {Strings(2643), Strings(3640)};  // Persons, pcs
    return subject;
}

/// A schedule that is not there yet needs a free place in its day type.
bool hasRoomFor(QWidget* parent, const ShemaGrupp& schedules, const ScheduleKey& key) {
    if (schedules.ExistShema(key) || schedules.L_Antal(key.dayType) < ShemaGrupp::capacity) return true;
    Prompts(parent).withoutIcon().warn(Strings(2953));  // No room for more schedules
    return false;
}

void store(QWidget* parent, ShemaGrupp& schedules, const ScheduleKey& key, const Shema& edited) {
    const bool isNew = !schedules.ExistShema(key);
    schedules.Tilldela_PShema(key, edited);
    if (isNew)
        for (int time = 0; time < schedules.crowdingWarnings(key.dayType); ++time)
            Prompts(parent).withoutIcon().inform(Strings(11000));  // You have now used 90 schedules
}

bool edit(QWidget* parent, Workspace& workspace, ShemaGrupp& schedules, const ScheduleKey& key,
          const Shema& start, const ScheduleSubject& subject, EditorLook look) {
    if (!hasRoomFor(parent, schedules, key)) return false;
    const std::optional<Shema> edited =
        PowerSche(start, subject, schedules, workspace.settings(), parent, look).edit();
    if (!edited) return false;
    store(parent, schedules, key, *edited);
    return true;
}

/// The fan schedule as the editor starts from it, with the levels that stand for the flows.
Shema fanScheduleStart(const ShemaGrupp& schedules, const ScheduleKey& key, const FanScheduleFlows& flows) {
    Shema schedule = dayAndNightLevels(fanFullSpeed, fanHygieneFlow);
    schedule.Namn.clear();
    if (schedules.ExistShema(key)) schedule = *schedules.LShema(key);
    schedule.Vag = true;
    schedule.VagHel = flows.fullSpeed;
    schedule.VagHalv = flows.halfSpeed;
    schedule.VagHygDag = flows.hygieneDay;
    schedule.VagHygNatt = flows.hygieneNight;
    // The level grid holds half speed only for a fan that has it: the table, the change window and the
    // pattern offer the speeds that the grid holds.
    schedule.UppEVärde = flows.twoSpeeds ? fanHalfSpeed : fanFullSpeed;
    schedule.MaxEVärdeAuto = false;
    schedule.MaxEVärde = 1.2f;
    return schedule;
}

ScheduleSubject fanSubject(const FanScheduleFlows& flows, DayType dayType,
                           const InternalLoads* loads = nullptr) {
    // Schedule for the fan; The fan's operation over the day; Fan state
    return {Strings(2297),
            Strings(2317),
            {Strings(16064), flows.unit},
            dayType,
            1,
            loads ? differsOverYear(*loads, dayType) : nullptr};
}

void warnOfNoFullSpeed(QWidget* parent, const FanScheduleFlows& flows) {
    if (flows.fullSpeed == 0) Prompts(parent).warn(Strings(16063));  // #error: the flow at full speed is 0
}

}  // namespace

bool editFanSchedule(QWidget* parent, Workspace& workspace, ShemaGrupp& schedules, DayType dayType,
                     const FanScheduleFlows& flows, EditorLook look, const InternalLoads* loads) {
    const ScheduleKey key{dayType, ScheduleKind::Fan};
    const Shema schedule = fanScheduleStart(schedules, key, flows);
    warnOfNoFullSpeed(parent, flows);
    return edit(parent, workspace, schedules, key, schedule, fanSubject(flows, dayType, loads), look);
}

void editFanScheduleBeside(Dialog* opener, Workspace& workspace, ShemaGrupp& schedules, DayType dayType,
                           const FanScheduleFlows& flows, const std::function<void()>& stored) {
    const ScheduleKey key{dayType, ScheduleKind::Fan};
    if (!hasRoomFor(opener, schedules, key)) return;
    const Shema schedule = fanScheduleStart(schedules, key, flows);
    warnOfNoFullSpeed(opener, flows);
    editBesideOpener<PowerSche>(
        opener,
        [&] {
            return new PowerSche(schedule, fanSubject(flows, dayType), schedules, workspace.settings(),
                                 opener);
        },
        // The opener's schedules outlive the editor, which closes with it.
        [opener, &schedules, key, stored](const PowerSche& editor) {
            store(opener, schedules, key, editor.draft());
            if (stored) stored();
        });
}

bool editLoadSchedule(QWidget* parent, Workspace& workspace, ShemaGrupp& schedules, const ScheduleKey& key,
                      const InternalLoads& loads, EditorLook look) {
    Shema schedule = schedules.ExistShema(key) ? *schedules.LShema(key) : firstLoadSchedule(key, loads);
    schedule.Vag = false;
    schedule.MaxEVärdeAuto = true;
    return edit(parent, workspace, schedules, key, schedule, loadSubject(key, loads), look);
}

void startLightingScheduleAfresh(QWidget* parent, Workspace& workspace) {
    Project project = workspace.project();
    const ScheduleKey key{DayType::Workday, ScheduleKind::Lighting, Season::Summer, 1};
    if (!editLoadSchedule(parent, workspace, project.schedules, key, project.loads, {.startsAfresh = true}))
        return;
    workspace.commit(project, Strings(2259));  // New schedule
}
