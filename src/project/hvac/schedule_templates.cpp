/*
 * Carries the user's schedule templates between memory and three stored forms: a binary record, a
 * block of named fields in the settings, and a file with a single schedule. For the block, one set
 * of function templates serves both directions, so a field's name and place are settled once for
 * reading and writing. Steps that only a reader needs, such as sizing a list before it is filled,
 * stand under `Filer::reading`. The block also has room for a project's schedules, which are
 * written as none and read into throwaway objects.
 */
#include "project/hvac/schedule_templates.h"

#include "core/field_filing.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/files.h"
#include "project/hvac/schedule_editing.h"

namespace {

Shema dayAndNightSchedule(const QString& name, float day, float night) {
    Shema schedule = dayAndNightLevels(day, night);
    schedule.Namn = name;
    schedule.MaxEVärde = 1;
    schedule.MaxEVärdeAuto = true;
    schedule.UppEVärde = 0.1f;
    schedule.UppTVärde = 1;
    return schedule;
}

template <class Filer>
void pointFields(Filer& file, Filed<Filer, Shema> schedule) {
    const auto point = [&](int row, auto&& value) {
        file(indexed("mvarMat", row, 0), value.time);
        file(indexed("mvarMat", row, 1), value.level);
    };
    // Two rows precede the schedule's own points. Row -2 is a blank point made on the spot, so
    // nothing read into it is kept.
    point(-2, SchedulePoint{});
    point(-1, pointBeforeStart(schedule));
    for (int row = 0; row < std::ssize(schedule.Mat); ++row) point(row, schedule.Mat[row]);
}

template <class Filer>
void scheduleFields(Filer& file, Filed<Filer, Shema> schedule, const QString& description) {
    file.spare("Shema:", description);
    int Ntal = schedule.Ntal();
    file.bounded("Ntal", Ntal, 0, Shema::maxNtal);
    // Ntal leaves out the two ends of the day: 3 gives 5 points, filed as rows 0 to 4. The size
    // must be set before pointFields, which goes by the length of Mat.
    if constexpr (Filer::reading) schedule.Mat.resize(Ntal + 2);
    file("Namn", schedule.Namn);
    file("OneStep", schedule.OneStep);
    file("TwoStep", schedule.TwoStep);
    file("UppTVärde", schedule.UppTVärde);
    file("MinTVärde", schedule.MinTVärde);
    file("MaxTVärde", schedule.MaxTVärde);
    file("UppEVärde", schedule.UppEVärde);
    file("VagHygDag", schedule.VagHygDag);
    file("VagHygNatt", schedule.VagHygNatt);
    file("VagHel", schedule.VagHel);
    file("VagHalv", schedule.VagHalv);
    file("Vag", schedule.Vag);
    file("MinEVärde", schedule.MinEVärde);
    file("MaxEVärde", schedule.MaxEVärde);
    // Only 1 makes the axis follow the levels; any other number keeps the top as set, and is written back.
    int automatic = schedule.MaxEVärdeAuto.stored();
    file("MaxEVärdeAuto", automatic);
    // The number is read as an int and checked before it is narrowed. Cut to 16 bits, 65537 would
    // become 1 and switch the automatic axis on; 0 leaves it off.
    if constexpr (Filer::reading)
        schedule.MaxEVärdeAuto.setStored(automatic >= INT16_MIN && automatic <= INT16_MAX
                                             ? static_cast<std::int16_t>(automatic)
                                             : std::int16_t{0});
    file("Satt", schedule.Satt);
    file.spare("mvarExist", "True");
    pointFields(file, schedule);
    for (DayPart part : dayParts) file(indexed("mvarAvg", static_cast<int>(part)), schedule.Avg(part));
    // The extremes are worked out from the schedule and passed through a local copy. What a reader
    // puts there is dropped, and the schedule keeps giving its own.
    ScheduleExtremes extremes = schedule.extremes();
    for (DayPart part : dayPartsAndWhole)
        file(indexed("mvarMax", static_cast<int>(part)), extremes.max(part));
    for (DayPart part : dayPartsAndWhole)
        file(indexed("mvarMin", static_cast<int>(part)), extremes.min(part));
    file("ScaleVärde", schedule.ScaleVärde);
}

/// The places of a project's schedules: an index by kind, season and room type, then the schedules.
template <class Filer>
void passProjectSchedules(Filer& file, int count, int lastRoomType) {
    // Room types run from 0 here, so a `lastRoomType` of 2 makes 4 × 2 × 3 = 24 index fields.
    for (int kind = 0; kind <= 3; ++kind)
        for (int season = 1; season <= 2; ++season)
            for (int roomType = 0; roomType <= lastRoomType; ++roomType)
                file.spare(QString("mvarLShemaI(USERDAY_I,%1,%2,%3)").arg(kind).arg(season).arg(roomType),
                           "0");
    // Each schedule is read in full, because the number of its fields depends on its own Ntal and
    // the templates come after it.
    for (int n = 1; n <= count; ++n) {
        Shema dropped;
        file.spare(QString("mvarLShemaS(USERDAY_I,%1)").arg(n), "1");
        scheduleFields(file, dropped, QString("mvarLShema(USERDAY_I,%1)").arg(n));
    }
}

template <class Filer>
void blockFields(Filer& file, Filed<Filer, ScheduleTemplates> templates) {
    file.spare("ShemaGrupp:", "LGS");
    file.spare("Exist", "True");
    // Stays 0 when writing, so no project schedule is filed. A reader replaces it with the count
    // in the block and passes over that many.
    int L_Antal = 0;
    int G_Antal = static_cast<int>(templates.GShema.size());
    file.bounded("L_Antal", L_Antal, 0, ScheduleTemplates::capacity);
    file.bounded("G_Antal", G_Antal, 0, ScheduleTemplates::capacity);
    // The index grows with the larger of the two counts even when no project schedule follows: two
    // templates alone still bring 24 index fields.
    passProjectSchedules(file, L_Antal, std::max(L_Antal, G_Antal));
    // The list gets its full length first, as the loop fills the templates in place. They are
    // numbered from 1 in the field names and from 0 in the list.
    if constexpr (Filer::reading) templates.GShema.assign(G_Antal, {});
    for (int n = 1; n <= G_Antal; ++n) {
        file.spare(indexed("mvarGShemaS", n), "1");
        scheduleFields(file, templates.GShema[n - 1], indexed("mvarGShema", n));
    }
}

}  // namespace

ScheduleTemplates ScheduleTemplates::standard() {
    return {{dayAndNightSchedule(Strings(11010), 1, 0),    // Day
             dayAndNightSchedule(Strings(11011), 0, 1)}};  // Night
}

void write(BinaryWriter& file, const ScheduleTemplates& templates) {
    file.bounded(static_cast<std::int16_t>(templates.GShema.size()), 0, ScheduleTemplates::capacity,
                 "number of schedule templates");
    for (const Shema& schedule : templates.GShema) writeTemplate(file, schedule);
}

void read(BinaryReader& file, ScheduleTemplates& templates) {
    std::int16_t count = 0;
    // The count goes through its bounds before it sizes the list.
    file.bounded(count, 0, ScheduleTemplates::capacity, "number of schedule templates");
    templates.GShema.assign(count, {});
    for (Shema& schedule : templates.GShema) readTemplate(file, schedule);
}

void write(FieldWriter& file, const ScheduleTemplates& templates) { blockFields(file, templates); }
void read(FieldReader& file, ScheduleTemplates& templates) { blockFields(file, templates); }

ScheduleTemplates scheduleTemplatesOf(const ProgramSettings& settings) {
    // The standard templates are only returned, not stored: the settings stay as they are until
    // storeScheduleTemplates replaces the record.
    if (settings.GS == emptyScheduleRecord()) return ScheduleTemplates::standard();
    FieldReader file(settings.GS);
    ScheduleTemplates templates;
    read(file, templates);
    return templates;
}

void storeScheduleTemplates(ProgramSettings& settings, const ScheduleTemplates& templates) {
    FieldWriter file;
    write(file, templates);
    // The whole record is replaced, so project schedules that the earlier block held do not
    // survive.
    settings.GS = file.lines();
}

Shema readScheduleTemplate(const QString& path) {
    // Stands outside the try block, so an error in fetching the file keeps its own message. Only a
    // FileError from its contents is reworded with the path.
    BinaryReader file(readFile(path));
    Shema schedule;
    try {
        readTemplate(file, schedule);
    } catch (const FileError&) {
        throw FileError(Strings(16002).arg(path));  // The file "%1" holds no schedule.
    }
    // The editor can mend the switch points, but not the ends of the day.
    schedule.Mat.front().time = 0;
    schedule.Mat.back().time = minutesPerDay;
    // A switch point at 1500 minutes moves to 1440, the end of the day. The points keep the order
    // in which they were read.
    for (SchedulePoint& point : schedule.Mat) point.time = std::clamp(point.time, 0.0f, minutesPerDay);
    return schedule;
}

void writeScheduleTemplate(const QString& path, const Shema& schedule) {
    BinaryWriter file;
    // The bytes are complete before the file is touched, so an error in composing them leaves an
    // existing file as it was.
    writeTemplate(file, schedule);
    writeFile(path, file.bytes());
}
