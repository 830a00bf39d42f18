/*
 * Checks that a co-run layout survives being turned into text and back, and that a faulty text is
 * refused. The tests build a layout in memory, pass it through the writer and the reader, as bytes
 * or by way of a file, and compare the outcome with the start. The reader can also be given a
 * layout to start from, whose entries stand where the text has none. A refusal comes as a
 * FileError that names the file.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/field_filing.h"
#include "platform/error.h"
#include "platform/files.h"
#include "project/corun/co_run_layout.h"

namespace {

/// Two area zones of 150 and 50 m², two time zones of 5 days and 40 %.
CoRunLayout schoolLayout() {
    // Time comes first and area second in entry(t, a). Index 0 belongs to the zones themselves:
    // areaZone(1) is filed as entry (0,1) and timeZone(2) as (2,0). The fractions .5 and .25 are
    // exact in binary, so equality can hold after a trip through text.
    CoRunLayout layout;
    layout.Bv_ZonAntalArea = 2;
    layout.Bv_ZonAntalTime = 2;
    layout.entry(0, 0).TotArea = 200;
    layout.areaZone(1) = {.AreaSort = 1, .Area = 150, .TotArea = 150.5f};
    layout.areaZone(2) = {.AreaSort = 1, .Area = 50};
    layout.timeZone(1) = {.TimeSort = 0, .Time = 5};
    layout.timeZone(2) = {.TimeSort = 1, .Time = 40.25f};
    for (int t = 1; t <= 2; ++t)
        for (int a = 1; a <= 2; ++a) {
            CoRunEntry& cell = layout.entry(t, a);
            cell.Filname = QString("C:\\skola\\zon %1-%2 å.qh5").arg(t).arg(a);
            cell.FileId = "261228101500";
            cell.Satt = static_cast<std::int16_t>(t);
            cell.TotArea = 1234.5f;
        }
    return layout;
}

TEST(CoRunLayout, ANewProjectSplitsTheWeekInFiveAndTwoDaysOverTheFilesOwnAreas) {
    const CoRunLayout layout = newProjectCoRunLayout();
    EXPECT_EQ(layout.timeZones(), 2);
    EXPECT_EQ(layout.areaZones(), 1);
    EXPECT_EQ(layout.timeZone(1).Time, 5);
    EXPECT_EQ(layout.timeZone(2).Time, 2);
    // Zones beyond the counts can be read too: 2 time zones and 1 area zone are in use here, yet 7
    // and 10 are valid numbers.
    EXPECT_EQ(layout.timeZone(7).Time, 0);
    EXPECT_EQ(layout.areaZone(10).Area, 100);
    EXPECT_TRUE(layout.usesFileAreas());
    EXPECT_EQ(layout.firstCellWithoutFile(), std::make_pair(1, 1));
}

TEST(CoRunLayout, SavedAndLoadedGivesTheSameBytes) {
    const CoRunLayout layout = schoolLayout();
    const QByteArray bytes = coRunLayoutBytes(layout);
    const CoRunLayout read = coRunLayoutFromBytes(bytes, "skola.qhs");
    EXPECT_EQ(read, layout);
    EXPECT_EQ(coRunLayoutBytes(read), bytes);

    // Eight header lines, then eight lines for each of the 3 × 3 entries with index 0 included.
    const QStringList lines = QString::fromLatin1(bytes).split("\r\n", Qt::SkipEmptyParts);
    // Each line ends in \r\n, so the split would give 81 parts; the empty last one is dropped.
    ASSERT_EQ(lines.size(), 8 + 9 * 8);
    EXPECT_EQ(lines[0], "FileType\tQHS0701");
    EXPECT_EQ(lines[6], "Bv_ZonAntalArea\t2");
    // Area zone 0 comes first, with the time zones inside it.
    EXPECT_EQ(lines[8], "Bv_BatchFiler(0,0).Filname\t");
    // Four whole entries, (0,0), (1,0), (2,0) and (0,1), come before (1,1), which therefore starts
    // at index 8 + 32 = 40; Area is its third field, at 42.
    EXPECT_EQ(lines[8 + 8 * 4 + 2], "Bv_BatchFiler(1,1).Area\t0");
    EXPECT_TRUE(lines.contains("Bv_BatchFiler(2,0).Time\t40.25"));  // a decimal point whatever the locale
    EXPECT_TRUE(lines.contains("Bv_BatchFiler(0,1).TotArea\t150.5"));
}

TEST(CoRunLayout, WrittenAndReadThroughAFile) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("skola.qhs");
    WriteCoRunLayout(schoolLayout(), path);
    EXPECT_EQ(ReadCoRunLayout(path), schoolLayout());
}

TEST(CoRunLayout, FewerZonesLeaveTheEntriesBeyondAsTheyWere) {
    CoRunLayout small;
    small.Bv_ZonAntalArea = 1;
    small.Bv_ZonAntalTime = 1;
    small.entry(1, 1).Filname = "a.qh5";
    // The text holds only the 2 × 2 entries with indexes 0 and 1, so entry (2,2) and time zone 2
    // must come from the third argument.
    const CoRunLayout read = coRunLayoutFromBytes(coRunLayoutBytes(small), "liten.qhs", schoolLayout());
    EXPECT_EQ(read.areaZones(), 1);
    EXPECT_EQ(read.entry(1, 1).Filname, "a.qh5");
    EXPECT_EQ(read.entry(2, 2), schoolLayout().entry(2, 2));
    EXPECT_EQ(read.timeZone(2), schoolLayout().timeZone(2));
}

TEST(CoRunLayout, NoZonesStillFileTheTotalArea) {
    CoRunLayout empty;
    empty.entry(0, 0).TotArea = 12;
    const QByteArray bytes = coRunLayoutBytes(empty);
    EXPECT_EQ(QString::fromLatin1(bytes).count("\r\n"), 8 + 8);
    EXPECT_EQ(coRunLayoutFromBytes(bytes, "tom.qhs"), empty);
}

TEST(CoRunLayout, ADamagedFileIsRefusedWithItsName) {
    const QString good = QString::fromLatin1(coRunLayoutBytes(schoolLayout()));
    const struct {
        const char* what;
        QString text;
    } damaged[] = {
        {"too many area zones", QString(good).replace("Bv_ZonAntalArea\t2", "Bv_ZonAntalArea\t11")},
        {"too many time zones", QString(good).replace("Bv_ZonAntalTime\t2", "Bv_ZonAntalTime\t8")},
        {"part of a zone", QString(good).replace("Bv_ZonAntalArea\t2", "Bv_ZonAntalArea\t1.5")},
        {"cut short", good.left(good.size() / 2)},
        {"a count that is no number", QString(good).replace("Bv_ZonAntalTime\t2", "Bv_ZonAntalTime\t1e9")},
    };
    for (const auto& [what, text] : damaged) {
        try {
            // A layout to start from must not hide the damage: the call has to throw even with one
            // at hand.
            coRunLayoutFromBytes(text.toLatin1(), "/tmp/trasig.qhs", schoolLayout());
            ADD_FAILURE() << what << " was read";
        } catch (const FileError& error) {
            EXPECT_TRUE(error.message().contains("trasig.qhs")) << what;
        }
    }
}

TEST(CoRunLayout, TheFirstTextsAreNotLookedAt) {
    const QString other = QString::fromLatin1(coRunLayoutBytes(schoolLayout())).replace("QHS0701", "XYZ");
    EXPECT_EQ(coRunLayoutFromBytes(other.toLatin1(), "annan.qhs"), schoolLayout());
}

TEST(CoRunLayout, MissingFileIsNamed) {
    try {
        ReadCoRunLayout("/nowhere/saknas.qhs");
        ADD_FAILURE();
    } catch (const FileError& error) {
        EXPECT_TRUE(error.message().contains("saknas.qhs"));
    }
}

}  // namespace
