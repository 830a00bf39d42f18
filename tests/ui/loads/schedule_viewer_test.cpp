#include "ui/loads/schedule/schedule_viewer.h"

#include <QAction>
#include <QTreeWidget>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/hvac/schedule_editing.h"
#include "results/run.h"
#include "support/gui/steps.h"
#include "through_dialog.h"
#include "ui/loads/schedule/schedule_editor.h"

namespace {

using Points = std::vector<SchedulePoint>;

/// Three room types; lighting that differs over the year in the second.
ScheduleListing threeRooms() {
    ScheduleListing listing;
    listing.loads.roomTypes.resize(3);
    listing.loads.roomType(2).load(DayType::Workday, LoadKind::Lighting).LI_Different_in_Year = true;
    return listing;
}

ShemaGrupp someSchedules() {
    using enum ScheduleKind;
    ShemaGrupp schedules;
    for (const ScheduleKey& key : {ScheduleKey{DayType::Weekend, Lighting, Season::Summer, 1},
                                   {DayType::Workday, Machines, Season::Summer, 1},
                                   {DayType::Workday, Lighting, Season::Winter, 2},
                                   {DayType::Workday, Lighting, Season::Summer, 2},
                                   {DayType::Workday, Fan, Season::Summer, 1},
                                   {DayType::Workday, Lighting, Season::Summer, 1}})
        schedules.Tilldela_PShema(key, dayAndNightLevels(6, 3));
    return schedules;
}

QStringList textsOf(const std::vector<ScheduleLine>& lines) {
    QStringList texts;
    for (const ScheduleLine& line : lines) texts << line.text;
    return texts;
}

/// A schedule for every load of every room type and day type, each with means of its own, and the fan's.
void giveSchedules(TestWorkspace& workspace) {
    workspace.change([](Project& project) {
        for (DayType dayType : project.loads.USERDAY ? std::vector{DayType::Workday, DayType::Weekend}
                                                     : std::vector{DayType::Workday})
            for (LoadKind kind : loadKinds)
                for (int room = 1; room <= project.loads.Ll_Max_rumstyper(); ++room) {
                    const float level = static_cast<float>(room) + static_cast<int>(kind);
                    project.schedules.Tilldela_PShema({dayType, scheduleKindOf(kind), Season::Summer, room},
                                                      dayAndNightLevels(level, level / 4));
                }
        Shema fan = dayAndNightLevels(fanFullSpeed, fanHygieneFlow);
        fan.Vag = true;
        fan.VagHel = 2;
        project.schedules.Tilldela_PShema({}, fan);
    });
}

void pickFromMenu(QDialog& editor, int caption) {
    editor.show();
    for (QAction* entry : editor.findChildren<QAction*>())
        if (entry->text() == Strings(caption)) return entry->trigger();
    FAIL() << "no menu entry " << caption;
}

}  // namespace

TEST(Schema_Viewer, LinesGoByRoomSeasonKindAndDayType) {
    EXPECT_EQ(textsOf(scheduleLines(someSchedules(), threeRooms())),
              (QStringList{"Fläkt,Rum 1 ", "Belysning,Rum 1 ", "Belysning ERROR Helg inte satt,Rum 1 ",
                           "Maskiner,Rum 1 ", "Belysning,Sommar ,Rum 2 ", "Belysning,Vinter ,Rum 2 "}));
    ScheduleListing split;
    split.loads.USERDAY = true;
    const std::vector<ScheduleLine> lines = scheduleLines(someSchedules(), split);
    EXPECT_EQ(lines[1].text, "Belysning Vardag ");
    EXPECT_EQ(lines[2].text, "Belysning Helg ");
    EXPECT_EQ(lines[0].text, "Fläkt") << "the ventilation has no weekends of its own";
    EXPECT_FLOAT_EQ(lines[1].mean(DayPart::Day), 6);
    EXPECT_FLOAT_EQ(lines[1].mean(DayPart::Night), 3);
}

TEST(Schema_Viewer, EveryScheduleOfTheDefaultBuildingsIsListedWithTheMeansThatTheRunUses) {
    for (DefaultBuilding building :
         {DefaultBuilding::Office, DefaultBuilding::Apartments, DefaultBuilding::School}) {
        TestWorkspace workspace(building);
        giveSchedules(workspace);
        const Project& project = *workspace.run()->inputs;
        const std::vector<ScheduleLine> lines =
            scheduleLines(project.schedules, {project.loads, project.HVACDAY});
        EXPECT_EQ(lines.size(), project.schedules.all().size());
        int compared = 0;
        for (const ScheduleLine& line : lines) {
            if (line.key.kind == ScheduleKind::Fan) continue;
            const auto kind = static_cast<LoadKind>(line.key.kind);
            if (kind == LoadKind::Persons && project.loads.Lv_PersonAntal) continue;
            const RoomLoad& load = project.loads.roomType(line.key.roomType).load(line.key.dayType, kind);
            for (DayPart part : dayParts)
                EXPECT_FLOAT_EQ(line.mean(part), load.Lv_Load(part, line.key.season))
                    << line.text.toStdString();
            ++compared;
        }
        EXPECT_EQ(compared, 3 * project.loads.Ll_Max_rumstyper() * (project.loads.USERDAY ? 2 : 1))
            << static_cast<int>(building);
    }
}

TEST(Schema_Viewer, RemovalsAreKeptByOkAndDroppedByCancel) {
    TestWorkspace workspace;
    giveSchedules(workspace);
    const ShemaGrupp before = workspace.project().schedules;
    ASSERT_GE(before.all().size(), 2u);
    const auto removeFirst = [](QDialog& viewer, User& user) {
        chooseRow(viewer, "SchemaLista", 0);
        user.answers("Ja");
        click(viewer, "Delete_");
    };
    {
        User user;
        user.inDialog([&](QDialog& viewer) {
            removeFirst(viewer, user);
            pressCancel(viewer);
        });
        viewSchedules(nullptr, workspace);
        EXPECT_EQ(workspace.project().schedules, before);
    }
    {
        User user;
        user.inDialog([&](QDialog& viewer) {
            removeFirst(viewer, user);
            EXPECT_TRUE(pressOk(viewer));
        });
        viewSchedules(nullptr, workspace);
        EXPECT_EQ(workspace.project().schedules.all().size(), before.all().size() - 1);
    }
    User user;
    user.inDialog([&](QDialog& viewer) {
        user.answers("Ja");
        click(viewer, "Command3");
        EXPECT_EQ(control<QTreeWidget>(viewer, "SchemaLista").topLevelItemCount(), 0);
        EXPECT_TRUE(pressOk(viewer));
    });
    viewSchedules(nullptr, workspace);
    EXPECT_TRUE(workspace.project().schedules.all().empty());
}

TEST(Schema_Viewer, AScheduleIsShownInTheEditorWithoutItsOk) {
    TestWorkspace workspace;
    giveSchedules(workspace);
    const ShemaGrupp before = workspace.project().schedules;
    User user;
    user.inDialog([&](QDialog& viewer) {
        user.inDialog([](QDialog& editor) {
            EXPECT_FALSE(editor.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isVisible());
            EXPECT_FALSE(control(editor, "Mode").isVisible()) << "the graph only shows";
            EXPECT_EQ(shownText(editor, "Nrl"), "Scheman för dagtypen: 4");
            click(editor, "+");
            EXPECT_FALSE(pressOk(editor)) << "nothing can be kept";
            pressCancel(editor);
        });
        chooseRow(viewer, "SchemaLista", 1);
        click(viewer, "View_");
        EXPECT_TRUE(pressOk(viewer));
    });
    viewSchedules(nullptr, workspace);
    EXPECT_EQ(workspace.project().schedules, before);
}

TEST(Schema_Viewer, TheEditorGivesTheSameScheduleForTheSameEditsWhicheverWayItIsOpened) {
    using Edit = std::function<void(PowerSche&)>;
    const std::pair<const char*, Edit> cases[] = {
        {"a change appended", [](PowerSche& editor) { click(editor, "+"); }},
        {"the last change removed", [](PowerSche& editor) { click(editor, "-"); }},
        {"renamed", [](PowerSche& editor) { type(editor, "Namn", "Kväll"); }},
        {"a new schedule", [](PowerSche& editor) { pickFromMenu(editor, 2259); }},
        {"a typed time, sorted",
         [](PowerSche& editor) {
             type(editor, "time_l1", "19:30");
             click(editor, "Sortera");
         }},
    };
    ProgramSettings settings;
    const ScheduleSubject subject{.quantity = {"Effekt", "W/m²"}};
    for (const auto& [name, edit] : cases) {
        PowerSche first(dayAndNightLevels(4, 1), subject, {}, settings, nullptr);
        PowerSche second(dayAndNightLevels(4, 1), subject, {}, settings, nullptr,
                         {.Show_Ok = false, .mouseEdits = false});
        first.show(), second.show();
        edit(first);
        edit(second);
        EXPECT_EQ(first.draft(), second.draft()) << name;
        EXPECT_NE(first.draft(), dayAndNightLevels(4, 1)) << name;
    }
}

TEST(Schema_Viewer, AFanScheduleIsShownWithFlowsOfItsOwn) {
    for (const auto& [type, full] :
         {std::pair{SystemType::VariableAirVolume, 50.0F}, {SystemType::WaterBorneCooling, 1.0F}}) {
        const FanScheduleFlows flows = viewedFanFlows(type);
        EXPECT_FLOAT_EQ(flows.fullSpeed, full);
        EXPECT_FLOAT_EQ(flows.halfSpeed, 10);
        EXPECT_FLOAT_EQ(flows.hygieneDay, 1);
        EXPECT_FLOAT_EQ(flows.hygieneNight, 1);
        EXPECT_FALSE(flows.twoSpeeds);
    }
}
