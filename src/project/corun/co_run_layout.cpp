/*
 * Turns a co-run table into the bytes of its description file and back, and sets up the table's
 * starting state. One list of fields serves both directions: layoutFields runs with a writer or a
 * reader, so what is written and what is read stay in step. The zone counts come before the
 * entries because they decide how many entries follow.
 */
#include "project/corun/co_run_layout.h"

#include <QFileInfo>

#include "core/field_filing.h"
#include "core/texts.h"
#include "platform/files.h"

// With 2 time zones and 2 area zones the order is (1, 1), (1, 2), (2, 1), (2, 2). A zone count of
// 0 leaves no cells to look at and also gives (0, 0).
std::pair<int, int> CoRunLayout::firstCellWithoutFile() const {
    for (int t = 1; t <= timeZones(); ++t)
        for (int a = 1; a <= areaZones(); ++a)
            if (entry(t, a).Filname.isEmpty()) return {t, a};
    return {0, 0};
}

CoRunLayout newProjectCoRunLayout() {
    CoRunLayout layout;
    startCoRunAfresh(layout, mostTimeZones);
    return layout;
}

void startCoRunAfresh(CoRunLayout& layout, int lastTimeZone) {
    layout.Bv_ZonAntalTime = 2;
    layout.Bv_ZonAntalArea = 1;
    for (int t = 1; t <= lastTimeZone; ++t) layout.timeZone(t).Time = layout.timeZone(t).TimeSort = 0;
    // Set after the loop, which would otherwise zero them: 5 + 2 days make the week, as TimeSort 0
    // means days per week.
    layout.timeZone(1).Time = 5;
    layout.timeZone(2).Time = 2;
    for (int a = 1; a <= mostAreaZones; ++a) {
        layout.areaZone(a).Area = 100;
        layout.areaZone(a).AreaSort = 0;
    }
}

namespace {

template <class Filer>
void entryFields(Filer& file, const QString& prefix, Filed<Filer, CoRunEntry> entry) {
    file(prefix + ".Filname", entry.Filname);
    file(prefix + ".AreaSort", entry.AreaSort);
    file(prefix + ".Area", entry.Area);
    file(prefix + ".TimeSort", entry.TimeSort);
    file(prefix + ".Time", entry.Time);
    file(prefix + ".Satt", entry.Satt);
    file(prefix + ".FileId", entry.FileId);
    file(prefix + ".TotArea", entry.TotArea);
}

template <class Filer>
void layoutFields(Filer& file, Filed<Filer, CoRunLayout> layout) {
    // What the first lines hold is written for older readers and not looked at.
    file.spare("FileType", "QHS0701");
    file.spare("FileDate", "00:00:00");
    file.spare("ProgramVersion", "QH50701");
    file.spare("ProgramVersionSub", "0");
    file.spare("LSumArea.value", "0");
    file.spare("SumArea.Text", "0");
    file.bounded("Bv_ZonAntalArea", layout.Bv_ZonAntalArea, 0, mostAreaZones);
    file.bounded("Bv_ZonAntalTime", layout.Bv_ZonAntalTime, 0, mostTimeZones);
    // The bounds let 2.5 pass, and areaZones() would cut it to 2, so a fraction is refused on
    // reading.
    if (layout.Bv_ZonAntalArea != std::floor(layout.Bv_ZonAntalArea)) {
        if constexpr (Filer::reading) file.refuseValue();
    }
    // Index 0 is included, as it holds the total area and the zone settings: 1 area zone and 2
    // time zones give 2 × 3 = 6 entries.
    for (int j = 0; j <= layout.areaZones(); ++j)
        for (int i = 0; i <= layout.timeZones(); ++i)
            entryFields(file, indexed("Bv_BatchFiler", i, j), layout.Bv_BatchFiler(i, j));
}

}  // namespace

QByteArray coRunLayoutBytes(const CoRunLayout& layout) {
    FieldWriter file;
    layoutFields(file, layout);
    return file.bytes();
}

CoRunLayout coRunLayoutFromBytes(const QByteArray& bytes, const QString& path, const CoRunLayout& base) {
    // Reading fills a copy, so entries outside the file's counts keep the values of base, and a
    // failure part-way hands nothing half-read to the caller.
    CoRunLayout layout = base;
    try {
        FieldReader file(bytes);
        layoutFields(file, layout);
    } catch (const FileError& error) {
        // The co-run layout "%1" cannot be read: %2
        throw FileError(Strings(23300).arg(QFileInfo(path).fileName(), error.message()));
    }
    return layout;
}

void WriteCoRunLayout(const CoRunLayout& layout, const QString& path) {
    writeFile(path, coRunLayoutBytes(layout));
}

CoRunLayout ReadCoRunLayout(const QString& path, const CoRunLayout& base) {
    // An error from readFile itself passes on unchanged, since only the parsing is wrapped in the
    // co-run message.
    return coRunLayoutFromBytes(readFile(path, mostTextFileBytes), path, base);
}
