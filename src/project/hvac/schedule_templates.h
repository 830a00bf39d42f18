#pragma once

#include <vector>

#include "project/hvac/schedule.h"

class FieldReader;
class FieldWriter;
struct ProgramSettings;

/// The schedules that the user starts new ones from. They belong to the settings, not to a project.
struct ScheduleTemplates {
    static constexpr int capacity = 100;

    /// "Day" and "Night".
    static ScheduleTemplates standard();

    std::vector<Shema> GShema;  ///< in the order of the editor's list

    bool operator==(const ScheduleTemplates&) const = default;
};

/// The record of the older, binary settings files.
void write(BinaryWriter& file, const ScheduleTemplates& templates);
void read(BinaryReader& file, ScheduleTemplates& templates);

/// The block of the settings file. It may also hold the schedules of the project that was open last; reading
/// passes them over.
void write(FieldWriter& file, const ScheduleTemplates& templates);
void read(FieldReader& file, ScheduleTemplates& templates);

/// The user's templates; the standard ones until any have been stored. Throws a FileError for a damaged
/// block.
ScheduleTemplates scheduleTemplatesOf(const ProgramSettings& settings);
void storeScheduleTemplates(ProgramSettings& settings, const ScheduleTemplates& templates);

/// A ".bsm" file, which holds the name and the points of one schedule. Both throw a FileError.
Shema readScheduleTemplate(const QString& path);
void writeScheduleTemplate(const QString& path, const Shema& schedule);
