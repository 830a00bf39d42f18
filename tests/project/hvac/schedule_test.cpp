#include <gmock/gmock.h>

#include "core/field_filing.h"
#include "core/texts.h"
#include "project/hvac/schedule_set.h"
#include "project/hvac/schedule_templates.h"
#include "support/common/scoped_language.h"
#include "support/records/block_bytes.h"

using testing::ElementsAre;
using testing::FloatEq;

namespace {

Shema scheduleOf(std::vector<SchedulePoint> points) {
    Shema schedule;
    schedule.Mat = std::move(points);
    return schedule;
}

Shema fanSchedule() {
    Shema fan = scheduleOf({{0, 0}, {420, 1}, {1140, 0.5f}, {1440, 0.5f}});
    fan.Namn = "Fläkt";
    fan.Vag = true;
    fan.VagHel = 2;
    fan.VagHalv = 1;
    fan.VagHygDag = 0.5f;
    fan.VagHygNatt = 0.25f;
    fan.CalcAverFan();
    return fan;
}

template <class Table>
std::vector<float> values(const Table& table) {
    return {table.begin(), table.end()};
}

}  // namespace

TEST(Schedule, MeansAndExtremesOfDayAndNight) {
    const Shema longDay = scheduleOf({{0, 1}, {360, 2}, {1200, 1}, {1440, 7}});
    EXPECT_THAT(values(longDay.meanLevels()), ElementsAre(2, FloatEq(1080.0f / 840)));
    EXPECT_THAT(values(longDay.extremes().max), ElementsAre(2, 2, 2));
    EXPECT_THAT(values(longDay.extremes().min), ElementsAre(1, 2, 1));

    const Shema officeHours = scheduleOf({{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
    EXPECT_THAT(values(officeHours.meanLevels()), ElementsAre(1, 0));
    EXPECT_THAT(values(officeHours.extremes().max), ElementsAre(1, 1, 0));
    EXPECT_THAT(values(officeHours.extremes().min), ElementsAre(0, 1, 0));

    EXPECT_THAT(values(Shema().meanLevels()), ElementsAre(1, 1));
}

TEST(Schedule, FanCodesBecomeFlows) {
    Shema fan = fanSchedule();
    EXPECT_THAT(values(fan.Avg), ElementsAre(2, FloatEq((420 * 0.25f + 120 * 2 + 300 * 1) / 840)));
    fan.Mat = {{0, 0}, {780, 0.7f}, {1440, 0}};
    EXPECT_THAT(values(fan.meanFlows()), ElementsAre(0.25f, FloatEq(480 * 0.25f / 840)));
}

// Taking the switches out one by one, down to none, leaves the means of what the schedule runs: the hygiene
// flows all day once no switch is left, whatever the means were before.
TEST(Schedule, AFanWithoutSwitchesRunsItsOneLevelAllDay) {
    Shema fan = fanSchedule();
    fan.Mat = {{0, 0}, {480, 1}, {1440, 0}};
    fan.CalcAverFan();
    EXPECT_THAT(values(fan.Avg), ElementsAre(2, FloatEq((480 * 0.25f + 360 * 2) / 840)));
    for (const auto& [level, day, night] :
         {std::tuple{0.f, 0.5f, 0.25f}, {0.5f, 1.f, 1.f}, {1.f, 2.f, 2.f}}) {
        fan.Mat = {{0, level}, {1440, level}};
        fan.CalcAverFan();
        EXPECT_THAT(values(fan.Avg), ElementsAre(day, night)) << level;
    }
}

TEST(Schedule, AutomaticAxisEndsAtOneTwoOrFive) {
    const float cases[][3] = {{0.3f, 0.5f, 5}, {0.2f, 0.2f, 2}, {1, 1, 1}, {1.5f, 2, 2},
                              {7, 10, 1},      {1000, 1000, 1}, {-1, 0, 0}};
    for (const auto& [level, top, digit] : cases) {
        Shema schedule = scheduleOf({{0, level}, {1440, level}});
        schedule.MaxEVärdeAuto = true;
        schedule.SetMax();
        EXPECT_EQ(schedule.MaxEVärde, top) << level;
        EXPECT_EQ(schedule.ScaleVärde, digit) << level;
    }
}

TEST(Schedule, ProjectRecordHasItsLayoutAndRefusesTooManyPoints) {
    const QByteArray bytes = blockBytes(Shema());
    EXPECT_EQ(bytes.size(), 4 + 12 + 4 + 8 + 16 + 16 + 2);
    EXPECT_EQ(valueAt<float>(bytes, 12), 10);
    EXPECT_EQ(valueAt<float>(bytes, 36), 1440);
    EXPECT_THROW(readBlock<Shema>(withValueAt<std::int16_t>(bytes, 18, 100)), FileError);
}

TEST(Schedule, OnlyOneStoredMakesTheAxisFollowTheLevels) {
    const QByteArray bytes = blockBytes(Shema());
    FieldWriter block;
    write(block, ScheduleTemplates::standard());
    for (const auto& [stored, automatic] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        SCOPED_TRACE(stored);
        const auto fromFile = readBlock<Shema>(withValueAt<std::int16_t>(bytes, 16, stored));
        EXPECT_EQ(fromFile.MaxEVärdeAuto, automatic);
        EXPECT_EQ(valueAt<std::int16_t>(blockBytes(fromFile), 16), stored) << "written back as it was read";
        QStringList lines = block.lines();
        for (QString& line : lines)
            if (line.startsWith("MaxEVärdeAuto\t")) line = "MaxEVärdeAuto\t" + QString::number(stored);
        FieldReader reader(lines);
        ScheduleTemplates back;
        read(reader, back);
        EXPECT_EQ(back.GShema.at(0).MaxEVärdeAuto, automatic);
        FieldWriter again;
        write(again, back);
        EXPECT_TRUE(again.lines().contains("MaxEVärdeAuto\t" + QString::number(stored)))
            << "in the templates too";
    }
}

TEST(Schedule, CheckedRecordComesBackAndNoticesALostStep) {
    Shema schedule = fanSchedule();
    schedule.TwoStep = true;
    schedule.ScaleVärde = 5;
    BinaryWriter file;
    writeChecked(file, schedule);
    // 233 check words; the name; 7 whole numbers and 225 reals.
    EXPECT_EQ(file.bytes().size(), 233 * 2 + 12 + 7 * 2 + 225 * 4);

    Shema back;
    BinaryReader whole(file.bytes());
    readChecked(whole, back);
    EXPECT_EQ(back, schedule);
    BinaryReader shifted(file.bytes().left(100) + file.bytes().mid(102));
    EXPECT_THROW(readChecked(shifted, back), FileError);
    // The check word behind the number of points is missing.
    BinaryReader unsynced(withValueAt<std::int16_t>(file.bytes(), 2, 0));
    try {
        readChecked(unsynced, back);
        ADD_FAILURE() << "a missing check word was not noticed";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(), Strings(10511));  // Unsynk in file!
    }
}

// The mark that the schedule set gives a schedule that it made for an assignment goes through both records
// that hold it.
TEST(Schedule, TheSetsMarkComesBackFromTheCheckedRecordAndTheSettingsBlock) {
    Shema schedule = fanSchedule();
    schedule.Satt = true;
    BinaryWriter file;
    writeChecked(file, schedule);
    Shema back;
    BinaryReader reader(file.bytes());
    readChecked(reader, back);
    EXPECT_TRUE(back.Satt);

    ScheduleTemplates templates = ScheduleTemplates::standard();
    templates.GShema[1].Satt = true;
    FieldWriter block;
    write(block, templates);
    EXPECT_EQ(block.lines().count("Satt\tTrue"), 1);
    EXPECT_EQ(block.lines().count("Satt\tFalse"), 1);
    FieldReader blockReader(block.lines());
    ScheduleTemplates again;
    read(blockReader, again);
    EXPECT_FALSE(again.GShema.at(0).Satt);
    EXPECT_TRUE(again.GShema.at(1).Satt);
}

// A damaged record may hold 99 switches and an end of the day before 18:00. Its means are still divided out:
// 2 W/m² to 08:00 and 4 from then on give 4 by day (600 minutes at 4) and 960 / 840 = 8/7 by night, not
// the sums 2080 and 960 that a walk stopped at the last row would leave.
TEST(Schedule, NinetyNineSwitchesAndAnEarlyEndStillGiveMeans) {
    std::vector<SchedulePoint> points{{0, 2}};
    for (int point = 1; point <= Shema::maxNtal; ++point) points.push_back({479.0f + point, 4});
    points.push_back({1000, 4});
    Shema schedule = scheduleOf(points);
    ASSERT_EQ(schedule.Ntal(), Shema::maxNtal);
    schedule.CalcAver();
    EXPECT_THAT(values(schedule.Avg), ElementsAre(FloatEq(4), FloatEq(8.0f / 7)));
}

TEST(Schedule, RecordsHoldTheFirstLevelInTheRowBeforeTheDayOnceItHasSwitches) {
    Shema schedule = scheduleOf({{0, 3}, {600, 1}, {1440, 1}});
    schedule.Namn.clear();
    BinaryWriter file;
    writeChecked(file, schedule);
    // Behind the number of points, the empty name, the flags, eight reals, the axis and row -2, each with
    // its check word, and the time of row -1.
    constexpr int rowBeforeLevel = 4 + 4 + 8 + 48 + 4 + 12 + 4 + 8 + 12 + 6;
    EXPECT_EQ(valueAt<float>(file.bytes(), rowBeforeLevel), 3);
    schedule.Mat = {{0, 3}, {1440, 3}};
    BinaryWriter flat;
    writeChecked(flat, schedule);
    EXPECT_EQ(valueAt<float>(flat.bytes(), rowBeforeLevel), 0);
}

TEST(ScheduleSet, SectionHoldsOneDayTypeInRoomKindSeasonOrder) {
    const ScheduleKey persons{DayType::Weekend, ScheduleKind::Persons, Season::Winter, 2};
    ShemaGrupp set;
    set.Tilldela_PShema(persons, fanSchedule());
    const QByteArray bytes = blockBytes(set, DayType::Weekend, 2);
    EXPECT_EQ(bytes.size(), 16 * 4 + blockBytes(fanSchedule()).size());
    EXPECT_EQ(valueAt<std::int16_t>(bytes, 13 * 4), 99);
    EXPECT_EQ(valueAt<std::int16_t>(bytes, 13 * 4 + 2), 1);
    EXPECT_EQ(readBlock<ShemaGrupp>(bytes, currentBlockVersion, DayType::Weekend, 2), set);
    EXPECT_EQ(blockBytes(set, DayType::Workday, 2).size(), 16 * 4);
}

TEST(ScheduleSet, CopyingADayTypeReplacesTheOther) {
    ShemaGrupp set;
    set.Tilldela_PShema({DayType::Workday, ScheduleKind::Fan}, fanSchedule());
    set.Tilldela_PShema({DayType::Weekend, ScheduleKind::Lighting}, {});
    set.copyDayType(DayType::Workday, DayType::Weekend);
    EXPECT_EQ(set.LShema({DayType::Weekend, ScheduleKind::Lighting}), nullptr);
    ASSERT_TRUE(set.ExistShema({DayType::Weekend, ScheduleKind::Fan}));
    EXPECT_EQ(*set.LShema({DayType::Weekend, ScheduleKind::Fan}), fanSchedule());
}

// The check before every run keeps a set whose only schedule is an extra load's.
TEST(ScheduleSet, TheRunsCheckKeepsASetWithAnyAssignment) {
    ShemaGrupp set;
    const ScheduleKey extra{.kind = ScheduleKind::ExtraLoad};
    set.Tilldela_PShema(extra, Shema{});
    set.CheckShema_All();
    EXPECT_TRUE(set.ExistShema(extra));
    ShemaGrupp none;
    none.CheckShema_All();
    EXPECT_TRUE(none.all().empty());
}

TEST(ScheduleSet, AFullDayTypeTakesReplacementsOnly) {
    ShemaGrupp set;
    for (int room = 1; room <= 99; ++room) {
        set.Tilldela_PShema({.roomType = room}, {});
        // Each place above 90 that the search passes tells once more.
        EXPECT_EQ(set.crowdingWarnings(DayType::Workday), std::max(0, room - 90));
    }
    EXPECT_THROW(set.Tilldela_PShema({.roomType = 100}, fanSchedule()), Error);
    EXPECT_FALSE(set.ExistShema({.roomType = 100}));
    EXPECT_EQ(*set.LShema({.roomType = 99}), Shema{}) << "no schedule is written over the last one";
    EXPECT_NO_THROW(set.Tilldela_PShema({.roomType = 99}, fanSchedule()));
    EXPECT_NO_THROW(set.Tilldela_PShema({.dayType = DayType::Weekend}, {}));
}

TEST(ScheduleTemplates, SettingsBlockKeepsTemplatesAndPassesAProjectsSchedules) {
    const ScheduleTemplates templates = ScheduleTemplates::standard();
    FieldWriter file;
    write(file, templates);
    QStringList lines = file.lines();
    constexpr int indexEnd = 4 + 8 * 3;
    constexpr int scheduleLines = 1 + 40;
    ASSERT_EQ(lines.size(), indexEnd + 2 * scheduleLines);
    EXPECT_EQ(lines[indexEnd + 20], "mvarMat(-2,0)\t0");
    // "Night" begins the day at 1, and keeps that level in the row before the day.
    EXPECT_EQ(lines[indexEnd + scheduleLines + 23], "mvarMat(-1,1)\t1");

    // A settings block of a project with one schedule of its own, in the place and with the labels of a
    // project's schedule.
    lines[2] = "L_Antal\t1";
    QStringList own = lines.mid(indexEnd + scheduleLines, scheduleLines);
    own[0] = "mvarLShemaS(USERDAY_I,1)\t1";
    own[1] = "Shema:\tmvarLShema(USERDAY_I,1)";
    lines = lines.mid(0, indexEnd) + own + lines.mid(indexEnd);
    FieldReader reader(lines);
    ScheduleTemplates back;
    read(reader, back);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(back, templates);
    EXPECT_EQ(readBlock<ScheduleTemplates>(blockBytes(templates)).GShema.at(1).Mat, templates.GShema[1].Mat);
}

TEST(ScheduleTemplates, TheStandardOnesAreDayAndNightInEveryLanguage) {
    const InEnglish english;
    const ScheduleTemplates templates = ScheduleTemplates::standard();
    ASSERT_EQ(templates.GShema.size(), 2U);
    EXPECT_EQ(templates.GShema[0].Namn, "Day");
    EXPECT_EQ(templates.GShema[1].Namn, "Night");
    EXPECT_EQ(templates.GShema[1].Mat, (std::vector<SchedulePoint>{{0, 1}, {480, 0}, {1080, 1}, {1440, 1}}));
}
