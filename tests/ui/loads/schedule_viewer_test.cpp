/*
 * Drives the schedule viewer and the schedule editor it opens, and checks which list lines,
 * project schedules and stored templates result. Most tests fill a TestWorkspace through
 * giveSchedules, open the viewer with openViewer, act on its list by row, and then compare the
 * project or settings with a copy taken beforehand. Edits stay inside the viewer until its OK, so
 * the tests look at the workspace both before and after the window closes. Dialogs that open
 * during a click are answered by a User object, which has to be given its answers before that
 * click. The remaining tests call scheduleLines, PowerSche or viewedFanFlows directly.
 */
#include "ui/loads/schedule/schedule_viewer.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/hvac/schedule_editing.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "through_dialog.h"
#include "ui/loads/schedule/schedule_editor.h"
#include "ui/loads/schedule/template_dialog.h"

namespace {

using Points = std::vector<SchedulePoint>;

/// Three room types; lighting that differs over the year in the second.
ScheduleListing threeRooms() {
    // Only room type 2 gets the flag, so the same lighting keys are labelled with a season in room
    // 2 and without one in room 1.
    ScheduleListing listing;
    listing.loads.roomTypes.resize(3);
    listing.loads.roomType(2).load(DayType::Workday, LoadKind::Lighting).LI_Different_in_Year = true;
    return listing;
}

// Holds seven keys, inserted in an order that differs from the expected lines, so a listing that
// merely kept the order of insertion would fail. The weekend key has no matching day split in
// threeRooms, which brings out the error text.
ShemaGrupp someSchedules() {
    using enum ScheduleKind;
    ShemaGrupp schedules;
    // Only the first element names its type; the braced ones after it take their type from it, so
    // the first must stay spelled out.
    for (const ScheduleKey& key : {ScheduleKey{DayType::Weekend, Lighting, Season::Summer, 1},
                                   {DayType::Workday, Machines, Season::Summer, 1},
                                   {DayType::Workday, Persons, Season::Summer, 1},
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
        // Weekend schedules are given only when the project has USERDAY set, because a weekend
        // schedule without it is listed as an error. Both branches build a std::vector, so the
        // conditional has one type and the temporary lives for the whole loop.
        for (DayType dayType : project.loads.USERDAY ? std::vector{DayType::Workday, DayType::Weekend}
                                                     : std::vector{DayType::Workday})
            for (LoadKind kind : loadKinds)
                for (int room = 1; room <= project.loads.Ll_Max_rumstyper(); ++room) {
                    // The level depends on room and kind: room 2 with a kind of value 1 gets 3 by
                    // day and 0.75 by night.
                    const float level = static_cast<float>(room) + static_cast<int>(kind);
                    project.schedules.Tilldela_PShema({dayType, scheduleKindOf(kind), Season::Summer, room},
                                                      dayAndNightLevels(level, level / 4));
                }
        Shema fan = dayAndNightLevels(fanFullSpeed, fanHygieneFlow);
        fan.Vag = true;
        fan.VagHel = 2;
        // The fan's schedule goes under the default key, outside the loop over rooms, since it
        // belongs to no single room type.
        project.schedules.Tilldela_PShema({}, fan);
    });
}

/// The viewer that the menu entry leaves open beside the main window.
Schema_Viewer& openViewer(TestWorkspace& workspace) {
    // The call returns while the window stays open and hands back no pointer, so the viewer is
    // looked up among the application's top-level windows. The visibility check passes over
    // viewers that are closed but not yet destroyed. The first visible one is returned, so a test
    // closes its viewer before opening another.
    viewSchedules(nullptr, workspace);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* viewer = dynamic_cast<Schema_Viewer*>(window); viewer && viewer->isVisible())
            return *viewer;
    // An exception is used because the function returns a reference: gtest's fatal assertions
    // compile only in functions that return void.
    throw std::runtime_error("the viewer did not open");
}

// Finds the entry by its text in the current menu language and triggers the first match only.
void pickFromMenu(QDialog& editor, int caption) {
    editor.show();
    for (QAction* entry : editor.findChildren<QAction*>())
        if (entry->text() == Strings(caption)) return entry->trigger();
    // FAIL leaves only this helper; the calling test or callback carries on after it.
    FAIL() << "no menu entry " << caption;
}

}  // namespace

TEST(Schema_Viewer, LinesGoByRoomSeasonKindAndDayType) {
    // Room comes first: all of room 1 precedes room 2. Within room 1 the kinds run fan, lighting,
    // persons, machines, and the workday's lighting stands before the weekend's. In room 2 summer
    // precedes winter.
    EXPECT_EQ(textsOf(scheduleLines(someSchedules(), threeRooms())),
              (QStringList{"Fläkt,Rum 1 ", "Belysning,Rum 1 ", "Belysning ERROR Helg inte satt,Rum 1 ",
                           "Personer,Rum 1 ", "Maskiner,Rum 1 ", "Belysning,Sommar ,Rum 2 ",
                           "Belysning,Vinter ,Rum 2 "}));
    // With USERDAY set, the weekend lighting is a proper line and both day types are named. This
    // listing sets up no room types, and the expected texts carry no room.
    ScheduleListing split;
    split.loads.USERDAY = true;
    const std::vector<ScheduleLine> lines = scheduleLines(someSchedules(), split);
    EXPECT_EQ(lines[1].text, "Belysning Vardag ");
    EXPECT_EQ(lines[2].text, "Belysning Helg ");
    EXPECT_EQ(lines[0].text, "Fläkt") << "the ventilation has no weekends of its own";
}

TEST(Schema_Viewer, EveryScheduleOfTheDefaultBuildingsIsListed) {
    for (DefaultBuilding building :
         {DefaultBuilding::Office, DefaultBuilding::Apartments, DefaultBuilding::School}) {
        TestWorkspace workspace(building);
        giveSchedules(workspace);
        const Project& project = workspace.project();
        // Compares counts only: one line per stored schedule, for each building.
        EXPECT_EQ(scheduleLines(project.schedules, {project.loads, project.HVACDAY}).size(),
                  project.schedules.all().size())
            << static_cast<int>(building);
    }
}

TEST(Schema_Viewer, StaysBesideTheMainWindowAndOffersShowAndRemoveOnceALineIsClicked) {
    TestWorkspace workspace;
    giveSchedules(workspace);
    Schema_Viewer& viewer = openViewer(workspace);
    EXPECT_FALSE(viewer.isModal());
    EXPECT_EQ(control<QTreeWidget>(viewer, "SchemaLista").columnCount(), 1) << "one line per schedule";
    EXPECT_TRUE(control(viewer, "View_").isHidden());
    EXPECT_TRUE(control(viewer, "Delete_").isHidden());
    // Choosing a row is what brings the two hidden buttons into view.
    chooseRow(viewer, "SchemaLista", 0);
    EXPECT_FALSE(control(viewer, "View_").isHidden());
    User user;
    // The answer to the removal question must be in place before the click that raises it.
    user.answers("Ja");
    click(viewer, "Delete_");
    EXPECT_FALSE(control(viewer, "Delete_").isHidden()) << "until the list is clicked again";
    pressCancel(viewer);
}

TEST(Schema_Viewer, RemovalsAreKeptByOkAndDroppedByCancel) {
    TestWorkspace workspace;
    giveSchedules(workspace);
    // A copy, not a reference, so that it keeps the state from before any removal.
    const ShemaGrupp before = workspace.project().schedules;
    // Fatal on purpose: begin() is dereferenced further down, which is undefined on an empty
    // collection.
    ASSERT_GE(before.all().size(), 2u);
    const auto removeFirst = [](QDialog& viewer) {
        chooseRow(viewer, "SchemaLista", 0);
        User user;
        user.answers("Ja");
        click(viewer, "Delete_");
    };
    {
        Schema_Viewer& viewer = openViewer(workspace);
        removeFirst(viewer);
        pressCancel(viewer);
        EXPECT_EQ(workspace.project().schedules, before);
        EXPECT_TRUE(workspace.actions.isEmpty());
    }
    {
        Schema_Viewer& viewer = openViewer(workspace);
        // Takes the first key in the collection to be the one shown in row 0, which is the row
        // that removeFirst removes.
        const ScheduleKey removed = before.all().begin()->first;
        removeFirst(viewer);
        // The main window is still in use: a schedule given meanwhile stays.
        const ScheduleKey added{DayType::Weekend, ScheduleKind::Fan};
        workspace.change(
            [&](Project& project) { project.schedules.Tilldela_PShema(added, dayAndNightLevels(1, 0)); });
        // Read after the change above, so the difference counts only what OK commits.
        const QStringList commitsBefore = workspace.actions;
        EXPECT_TRUE(pressOk(viewer));
        // The removal is a change of the project: it is committed, so marked changed and calculated anew.
        EXPECT_EQ(workspace.actions.size(), commitsBefore.size() + 1);
        // One removed and one added brings n back to n. This holds only because the added key was
        // not among the schedules in the copy.
        EXPECT_EQ(workspace.project().schedules.all().size(), before.all().size());
        // Would fail if OK wrote back the whole set as it stood when the viewer opened, instead of
        // applying just the removal.
        EXPECT_TRUE(workspace.project().schedules.ExistShema(added));
        EXPECT_FALSE(workspace.project().schedules.ExistShema(removed));
    }
    // Removing all removes the project's schedules; the templates stored for every project stay.
    const ScheduleTemplates templates = scheduleTemplatesOf(workspace.settings());
    // Without a stored template, the comparison at the end would hold even if all templates had
    // been wiped.
    ASSERT_FALSE(templates.GShema.empty());
    Schema_Viewer& viewer = openViewer(workspace);
    User user;
    user.answers("Ja");
    click(viewer, "Command3");
    EXPECT_EQ(control<QTreeWidget>(viewer, "SchemaLista").topLevelItemCount(), 0);
    EXPECT_TRUE(pressOk(viewer));
    EXPECT_TRUE(workspace.project().schedules.all().empty());
    EXPECT_EQ(scheduleTemplatesOf(workspace.settings()), templates);
}

TEST(Schema_Viewer, AScheduleIsShownInTheEditorWithoutItsOk) {
    TestWorkspace workspace;
    giveSchedules(workspace);
    const ShemaGrupp before = workspace.project().schedules;
    Schema_Viewer& viewer = openViewer(workspace);
    User user;
    // The callback runs while the click on View_ is still in progress, so it has to be registered
    // before that click and must close the editor itself.
    user.inDialog([](QDialog& editor) {
        EXPECT_FALSE(editor.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isVisible());
        EXPECT_TRUE(control(editor, "Mode").isVisible()) << "offered, though the graph only shows";
        EXPECT_EQ(shownText(editor, "Nrl"), "4");
        // Moving over the graph tells nothing, whatever mode is chosen.
        auto& graph = control(editor, "graf");
        QMouseEvent move(QEvent::MouseMove, QPointF(graph.width() / 2.0, graph.height() / 2.0),
                         graph.mapToGlobal(QPointF(graph.width() / 2.0, graph.height() / 2.0)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once, so the tooltip can be read on the next line without running
        // the event loop.
        QApplication::sendEvent(&graph, &move);
        EXPECT_TRUE(graph.toolTip().isEmpty());
        EXPECT_EQ(graph.grab().toImage().pixelColor(3, 3), QColor(255, 192, 128))
            << "on its light orange panel";
        // The editor's own draft may still be changed; the comparison at the end shows that
        // nothing of it reaches the project, even after the viewer's OK.
        click(editor, "+");
        EXPECT_FALSE(pressOk(editor)) << "nothing can be kept";
        pressCancel(editor);
    });
    chooseRow(viewer, "SchemaLista", 1);
    click(viewer, "View_");
    EXPECT_TRUE(pressOk(viewer));
    EXPECT_EQ(workspace.project().schedules, before);
}

TEST(Schema_Viewer, TemplatesStoredInTheEditorReachTheSettingsOnlyWithTheViewersOk) {
    TestWorkspace workspace;
    giveSchedules(workspace);
    const ScheduleTemplates before = scheduleTemplatesOf(workspace.settings());
    // Carries a template from the editor into the viewer. The editor is then cancelled, yet the
    // template stays in the viewer's templates(), because storing it is separate from keeping the
    // schedule.
    const auto storeOne = [&](Schema_Viewer& viewer) {
        EXPECT_EQ(captionsIn(*viewer.findChild<QDialogButtonBox*>()), (QStringList{"Ok", "Avbryt"}));
        User user;
        user.inDialog([&](QDialog& editor) {
            pickFromMenu(editor, 2262);  // Store as a new template, beside the editor
            // Only the visible archive is filled in. If none opened, the loop does nothing and the
            // later check of the name "Min" fails instead.
            for (auto* archive : editor.findChildren<TemplateDialog*>())
                if (archive->isVisible()) {
                    type(*archive, "EffekttypText", "Min");
                    pressOk(*archive);
                }
            pressCancel(editor);
        });
        chooseRow(viewer, "SchemaLista", 1);
        click(viewer, "View_");
    };
    Schema_Viewer& dropped = openViewer(workspace);
    storeOne(dropped);
    EXPECT_EQ(dropped.templates().GShema.back().Namn, "Min");
    pressCancel(dropped);
    EXPECT_EQ(scheduleTemplatesOf(workspace.settings()), before);

    // The same template is stored a second time, now with OK. The count growing by exactly one
    // shows that the cancelled one left nothing behind.
    Schema_Viewer& kept = openViewer(workspace);
    storeOne(kept);
    EXPECT_EQ(scheduleTemplatesOf(workspace.settings()), before) << "not while the viewer is open";
    EXPECT_TRUE(pressOk(kept));
    EXPECT_EQ(scheduleTemplatesOf(workspace.settings()).GShema.back().Namn, "Min");
    EXPECT_EQ(scheduleTemplatesOf(workspace.settings()).GShema.size(), before.GShema.size() + 1);
}

TEST(Schema_Viewer, WithNoTemplatesTheShownScheduleIsOfferedANameForANewOne) {
    ProgramSettings settings;
    ScheduleTemplates none;
    // An empty template list selects the offered name; with the standard templates below, the same
    // levels get "-" instead.
    const PowerSche editor(dayAndNightLevels(4, 1), {}, {}, settings, nullptr, {.templates = &none});
    EXPECT_EQ(editor.draft().Namn, "Nytt namn för nytt schema");
    ScheduleTemplates some = ScheduleTemplates::standard();
    const PowerSche kept(dayAndNightLevels(4, 1), {}, {}, settings, nullptr, {.templates = &some});
    EXPECT_EQ(kept.draft().Namn, "-");
    {
        // Lives to the end of the block, so English is over before the Estonian object is made.
        const InEnglish english;  // menu language 0, whose words are the program's own
        const PowerSche named(dayAndNightLevels(4, 1), {}, {}, settings, nullptr, {.templates = &none});
        EXPECT_EQ(named.draft().Namn, "New name for new schedule");
    }
    // The menus of the other languages have no such name.
    const InLanguage estonian(estonianLanguage, ',');
    const PowerSche unnamed(dayAndNightLevels(4, 1), {}, {}, settings, nullptr, {.templates = &none});
    EXPECT_EQ(unnamed.draft().Namn, "-");
}

TEST(Schema_Viewer, ALocalCoolingUnitsEntryIsShownAsTheFanSchedule) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.schedules.Tilldela_PShema({DayType::Workday, ScheduleKind::ExtraLoad, Season::Summer, 1},
                                          dayAndNightLevels(1, 0));
    });
    Schema_Viewer& viewer = openViewer(workspace);
    User user;
    user.inDialog([](QDialog& editor) {
        // The key's kind is ExtraLoad, but the editor must bear the fan's caption.
        EXPECT_EQ(editor.windowTitle(), Strings(2297));  // Schedule for the fan
        pressCancel(editor);
    });
    chooseRow(viewer, "SchemaLista", 0);
    click(viewer, "View_");
    pressCancel(viewer);
}

TEST(Schema_Viewer, TheEditorGivesTheSameScheduleForTheSameEditsWhicheverWayItIsOpened) {
    using Edit = std::function<void(PowerSche&)>;
    // Each edit runs on two fresh editors, so no case builds on the one before it.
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
        // Differs from the first editor only in its options: no OK button and no editing by mouse.
        PowerSche second(dayAndNightLevels(4, 1), subject, {}, settings, nullptr,
                         {.Show_Ok = false, .mouseEdits = false});
        first.show(), second.show();
        edit(first);
        edit(second);
        EXPECT_EQ(first.draft(), second.draft()) << name;
        // Guards against an edit that does nothing in either editor, which would make the two
        // drafts equal for the wrong reason.
        EXPECT_NE(first.draft(), dayAndNightLevels(4, 1)) << name;
    }
}

TEST(Schema_Viewer, AFanScheduleIsShownWithFlowsOfItsOwn) {
    // Only the full-speed flow depends on the system type. For water-borne cooling it is 1, below
    // the half-speed flow of 10, so code using these flows cannot count on half being less than
    // full.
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
