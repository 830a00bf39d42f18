/*
 * Checks the text dump of a project, taken as lines of a label, an equals sign and a value. The
 * first test varies the numbers of room types and extra users and compares line counts and loop
 * counters; the second gives a project chosen values and looks for the exact text of each, then
 * compares the two day types. Blanks count as part of labels and values, so a blank added or lost
 * in the dump fails a test.
 */
#include <gmock/gmock.h>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/file/variable_dump.h"
#include "project/project.h"

namespace {

/// The lines that a dump of the project has for its room types and extra electrical users.
Project withRoomsAndUsers(int rooms, int users) {
    Project project;
    // The list is replaced, not added to: a new project already has a room type, which would
    // otherwise upset the line counts, above all for 0 rooms.
    project.loads.roomTypes.assign(static_cast<std::size_t>(rooms), RoomType{});
    project.Bv_ExtraEl.assign(static_cast<std::size_t>(users), ExtraElUser{});
    return project;
}

// The label is the text before the first equals sign and must match to the last blank, so "I " and
// "I" find different lines. Repeated labels are all returned, in the order of the dump.
QStringList linesNamed(const QStringList& dump, const QString& label) {
    QStringList found;
    for (const QString& line : dump)
        if (line.section('=', 0, 0) == label) found << line;
    return found;
}

}  // namespace

TEST(VariableDump, HasALineForEachVariableOfTheFixedPart) {
    // Counted from the layout: 203 lines, 41 more for each room type (its area, its name and 13 for each of
    // the three kinds of load) and 8 for each extra user.
    for (const auto& [rooms, users] : {std::pair{0, 0}, {3, 0}, {0, 2}, {2, 6}}) {
        const QStringList dump = DumpProjectVariables(withRoomsAndUsers(rooms, users), {}, DayType::Workday);
        // With 2 room types and 6 users this is 203 + 82 + 48 = 333 lines.
        EXPECT_EQ(dump.size(), 203 + 41 * rooms + 8 * users) << rooms << " " << users;
        EXPECT_EQ(dump.front(), "v= 201621 ");
        EXPECT_EQ(dump.back(), "v= 201621 ");
        // The loop counters as they stand after each loop.
        const QStringList counters = linesNamed(dump, "I ");
        ASSERT_EQ(counters.size(), 3);
        EXPECT_EQ(counters[0], "I = 0 ");
        // The room counter ends one past the last room, at 4 for three rooms, but the user counter
        // ends at the number of users itself.
        EXPECT_EQ(counters[1], QString("I = %1 ").arg(rooms + 1));
        EXPECT_EQ(counters[2], QString("I = %1 ").arg(users));
        EXPECT_EQ(linesNamed(dump, "I"), QStringList({"I= 10 ", "I= 10 "}));
        EXPECT_EQ(linesNamed(dump, "L"), QStringList{"L= 0 "});
    }
    const QStringList threeRooms = DumpProjectVariables(withRoomsAndUsers(3, 0), {}, DayType::Workday);
    // The first line after the count of room types; from there to the closing counter lie the
    // rooms' own lines, 3 × 41 = 123.
    const qsizetype roomsStart = threeRooms.indexOf("Ll_Max_rumstyper= 3 ") + 1;
    EXPECT_EQ(threeRooms.indexOf("I = 4 ") - roomsStart, 123) << "3 × (2 + 3 × 13)";
}

TEST(VariableDump, WritesEachValueInTheFormOfItsType) {
    setDecimalSign(',');
    Project project;
    project.control(DayType::Workday).setPoints.Lv_MinTillatenTemp(DayPart::Day) = -5.5F;
    project.control(DayType::Weekend).setPoints.Lv_MinTillatenTemp(DayPart::Day) = 18;
    project.identification.Bs_beskriv(IdText::ProjectName) = "Kv. Älgen";
    project.building.Bv_Totalyta = 1234.5F;
    // Too large for 32 bits; the dump must show all twelve digits, without an exponent.
    project.Pv_ChangeTime = 261228215500;
    project.control(DayType::Workday).fans.Bl_DetaljFan.Text = "Schema 3";
    project.loads.roomTypes.front()
        .load(DayType::Workday, LoadKind::Persons)
        .Lv_Load(DayPart::Night, Season::Winter) = 3;
    // Flags as an older file holds them, -1 for on; and one that holds 2.
    project.building.Bl_Vind.setStored(-1);
    project.building.windows.Bl_Avskuggning(Facade::West).setStored(-1);
    project.building.Bl_VolChange.setStored(2);
    project.carried.Bv_NUTEK.setStored(-1);
    // Set on both day types, so that this flag is not among the lines that change for the weekend.
    for (DayType day : dayTypes) project.control(day).cooling.Bl_ForcedNightCool.setStored(-1);

    const QStringList workday = DumpProjectVariables(project, "/p/Älgen.qh5", DayType::Workday);
    EXPECT_EQ(workday[1], "Ps_AktuelProjectFile =/p/Älgen.qh5");
    // A minus sign takes the place of the blank before a positive number, and a blank follows the
    // number; text gets neither.
    EXPECT_THAT(workday, testing::Contains("Lv_MinTillatenTemp(USERDAY_I,1) =-5,5 "));
    EXPECT_THAT(workday, testing::Contains("Bs_beskriv(1)=Kv. Älgen"));
    EXPECT_EQ(linesNamed(workday, "Bv_Totalyta"),
              QStringList({"Bv_Totalyta= 1234,5 ", "Bv_Totalyta= 1234,5 "}));
    EXPECT_THAT(workday, testing::Contains("Pv_ChangeTime= 261228215500 "));
    EXPECT_THAT(workday, testing::Contains("Bv_Wallalfa   = 6,2 ")) << "the padded labels";
    EXPECT_THAT(workday, testing::Contains("Bl_Wall(0) = 2 ")) << "the same for opposite facades";
    EXPECT_THAT(workday, testing::Contains("Lv_Load(USERDAY_I,j, 2, 2, I) = 3 "));
    // True-or-false fields as the project holds them: -1 on, 0 off.
    EXPECT_THAT(workday, testing::Contains(Strings(1608) + "=-1 ")) << "the solar load, on";
    EXPECT_THAT(workday, testing::Contains("Pl_stdkomp(0)=-1 "));
    EXPECT_THAT(workday, testing::Contains("popt.Partdesk(0)=-1 "));
    EXPECT_THAT(workday, testing::Contains("popt.Partdesk(1)= 0 "));
    EXPECT_THAT(workday, testing::Contains("Bl_Vind=-1 "));
    EXPECT_THAT(workday, testing::Contains("Bl_Avskuggning(2)=-1 "));
    EXPECT_THAT(workday, testing::Contains("Bl_Avskuggning(0)= 0 "));
    EXPECT_THAT(workday, testing::Contains("Bl_VolChange= 2 ")) << "the number it was read with";
    EXPECT_THAT(workday, testing::Contains("Bv_NUTEK=-1 "));
    EXPECT_THAT(workday, testing::Contains("Bl_ForcedNightCool(userday_i)=-1 ")) << "a flag held as a Single";
    EXPECT_THAT(workday, testing::Contains("Bl_DetaljFan(USERDAY_I).Text=Schema 3"));

    // The weekend changes values, not names; an unchanged project dumps the same lines again.
    const QStringList weekend = DumpProjectVariables(project, "/p/Älgen.qh5", DayType::Weekend);
    // The loop reads both dumps by one index, so unequal lengths must stop the test first.
    ASSERT_EQ(weekend.size(), workday.size());
    QStringList changed;
    for (qsizetype i = 0; i < workday.size(); ++i) {
        EXPECT_EQ(weekend[i].section('=', 0, 0), workday[i].section('=', 0, 0));
        if (weekend[i] != workday[i]) changed << weekend[i];
    }
    EXPECT_EQ(changed, QStringList({"Lv_MinTillatenTemp(USERDAY_I,1) = 18 ",
                                    "Lv_Load(USERDAY_I,j, 2, 2, I) = 0 ", "Bl_DetaljFan(USERDAY_I).Text="}));
    // Taken after the weekend's dump, so it also shows that dumping left the project as it was.
    EXPECT_EQ(DumpProjectVariables(project, "/p/Älgen.qh5", DayType::Workday), workday);
}
