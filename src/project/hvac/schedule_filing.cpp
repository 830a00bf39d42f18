// The binary records of a day schedule.

#include "core/binary_filing.h"
#include "core/filing_steps.h"
#include "core/texts.h"
#include "platform/error.h"
#include "project/hvac/schedule.h"

namespace {

/// The automatic axis is a whole number of which only 1 sets it: any other value keeps the top as set. It is
/// written back as it was read.
template <class Filer>
void automaticAxis(Filer& file, Filed<Filer, Shema> schedule) {
    file(schedule.MaxEVärdeAuto);
}

// Counts the switches without the two ends of the day, hence the 2 added when sizing. On reading
// it must run before the points are filed, since those loops take their number of rows from Mat.
template <class Filer>
void pointCount(Filer& file, Filed<Filer, Shema> schedule) {
    auto count = static_cast<std::int16_t>(schedule.Ntal());
    file.bounded(count, 0, Shema::maxNtal, "number of schedule points");
    if constexpr (Filer::reading) schedule.Mat.resize(count + 2);
}

template <class Filer>
void points(Filer& file, Filed<Filer, Shema> schedule) {
    for (auto& point : schedule.Mat) file(point.time, point.level);
}

// One list of fields serves both directions, so the order of the calls is the layout of the
// record: moving a line changes what is written and how existing files are read. The means are
// filed as they stand, not worked out anew.
template <class Filer>
void projectFields(Filer& file, Filed<Filer, Shema> schedule) {
    file(schedule.Namn, schedule.Avg, schedule.MaxEVärde);
    automaticAxis(file, schedule);
    pointCount(file, schedule);
    file(schedule.UppEVärde, schedule.UppTVärde);
    points(file, schedule);
    file(schedule.VagHygDag, schedule.VagHygNatt, schedule.VagHel, schedule.VagHalv, schedule.Vag);
}

// Fields other than the name and the points keep their values on reading.
template <class Filer>
void templateFields(Filer& file, Filed<Filer, Shema> schedule) {
    file(schedule.Namn);
    pointCount(file, schedule);
    points(file, schedule);
}

template <class Filer>
void checkedFields(Filer& file, Filed<Filer, Shema> schedule) {
    const auto check = [&] {
        constexpr std::int16_t word = 999;
        if constexpr (!Filer::reading)
            file(word);
        else if (file.template next<std::int16_t>() != word)
            throw FileError(Strings(10511));  // Unsynk in file!
    };
    // The comma fold runs from left to right, so each value is followed at once by its own check
    // word.
    const auto checked = [&](auto&... values) { ((file(values), check()), ...); };
    // Takes its arguments by value: on writing they fill the place in the record, and on reading
    // the file's values land in copies and are dropped.
    const auto unused = [&](auto... values) { checked(values...); };

    // This helper and automaticAxis file their value without a check word, so each is followed by
    // a check of its own.
    pointCount(file, schedule);
    check();
    checked(schedule.Namn, schedule.OneStep, schedule.TwoStep, schedule.UppTVärde, schedule.MinTVärde,
            schedule.MaxTVärde, schedule.UppEVärde, schedule.VagHygDag, schedule.VagHygNatt, schedule.VagHel,
            schedule.VagHalv, schedule.Vag, schedule.MinEVärde, schedule.MaxEVärde);
    automaticAxis(file, schedule);
    check();
    checked(schedule.Satt);
    unused(true);

    // The record always has the rows -2 to 100, of which the points fill those from 0 on.
    for (int row = -2; row <= Shema::maxNtal + 1; ++row) {
        // With no switches the points fill rows 0 and 1, and rows 2 to 100 hold zeros. All 103
        // rows must be passed on reading too, or the fields after them would be read from the
        // wrong place.
        if (row >= 0 && row < std::ssize(schedule.Mat))
            checked(schedule.Mat[row].time, schedule.Mat[row].level);
        else if (row == -1)
            unused(pointBeforeStart(schedule).time, pointBeforeStart(schedule).level);
        else
            unused(0.0f, 0.0f);
    }
    for (auto& mean : schedule.Avg) checked(mean);
    // Needs the points in place, so it follows the rows. On reading the results only give the
    // stored extremes somewhere to go.
    const ScheduleExtremes extremes = schedule.extremes();
    for (float level : extremes.max) unused(level);
    for (float level : extremes.min) unused(level);
    checked(schedule.ScaleVärde);
}

}  // namespace

void write(BinaryWriter& file, const Shema& schedule) { projectFields(file, schedule); }
void read(BinaryReader& file, Shema& schedule) { projectFields(file, schedule); }
void writeTemplate(BinaryWriter& file, const Shema& schedule) { templateFields(file, schedule); }
void readTemplate(BinaryReader& file, Shema& schedule) { templateFields(file, schedule); }
void writeChecked(BinaryWriter& file, const Shema& schedule) { checkedFields(file, schedule); }
void readChecked(BinaryReader& file, Shema& schedule) { checkedFields(file, schedule); }
