/*
 * Builds windows and printouts for loads, hot water, schedules and seasons on fixed sample data,
 * and registers each one through a gallery macro. The helpers at the top supply that data: two
 * schedules, a loads draft with many options on, and a list of electricity users. A window entry
 * is an expression that yields a pointer to a window. Where the window needs a click, an event or
 * longer-lived data first, the expression is a lambda called on the spot. Entries use `workspace`
 * without declaring it, so the name has to exist where the macro places them.
 */
#include "support/gui/gallery.h"
#include "support/gui/user.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/loads/extra_electricity_sheet.h"
#include "printing/loads/internal_loads_table.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/loads/extra_electricity_dialog.h"
#include "ui/loads/hot_water/flow_parameters_dialog.h"
#include "ui/loads/hot_water/hot_water_dialog.h"
#include "ui/loads/hot_water/water_use_dialog.h"
#include "ui/loads/internal/internal_loads_dialog.h"
#include "ui/loads/internal/local_cooling_dialog.h"
#include "ui/loads/internal/schedule_list_dialog.h"
#include "ui/loads/schedule/change_dialog.h"
#include "ui/loads/schedule/copy_schedule_dialog.h"
#include "ui/loads/schedule/new_schedule_dialog.h"
#include "ui/loads/schedule/pattern_dialog.h"
#include "ui/loads/schedule/remove_change_dialog.h"
#include "ui/loads/schedule/scale_dialog.h"
#include "ui/loads/schedule/schedule_editor.h"
#include "ui/loads/schedule/schedule_options_dialog.h"
#include "ui/loads/schedule/schedule_viewer.h"
#include "ui/loads/seasons/class_pattern_view.h"
#include "ui/loads/seasons/hour_frequency_view.h"
#include "ui/loads/seasons/part_of_year_dialog.h"
#include "ui/loads/seasons/summer_season_dialog.h"

namespace {

// The first number of each pair in Mat is a minute of the day, in rising order from 0 to 1440. The
// value 9 stands at 480 (08:00), 5.5 at 720 (12:00) and 9 again at 780 (13:00). The pair at 1440
// closes the day and repeats the value before it.
Shema officeDay() {
    Shema schedule;
    schedule.Namn = "Kontorsdag";
    schedule.Mat = {{0, 1}, {390, 4}, {480, 9}, {720, 5.5f}, {780, 9}, {1020, 3}, {1200, 1}, {1440, 1}};
    schedule.MaxEVärdeAuto = true;
    return schedule;
}

// Designated initialisers must follow the order in which Shema declares its members, so a new one
// has to go in its declared place or the code will not compile.
Shema twoSpeedFan() {
    return {.Namn = "LA01",
            .Mat = {{0, 0}, {360, 0.5f}, {480, 1}, {1080, 0}, {1440, 0}},
            .Vag = true,
            .VagHygDag = 0.35f,
            .VagHygNatt = 0.1f,
            .VagHel = 2,
            .VagHalv = 1};
}

LevelQuantity power() { return {Strings(2233), "W/m²"}; }

/// Four room types with every option on.
LoadsDraft detailedLoads(const Workspace& workspace) {
    // The edits below go into this draft; the workspace is const here.
    LoadsDraft draft = loadsDraftOf(workspace.project());
    draft.schedules.Tilldela_PShema({DayType::Workday, ScheduleKind::Lighting}, officeDay());
    draft.schedules.Tilldela_PShema({}, twoSpeedFan());
    // Three room types join those the project already has, so the total of four rests on a project
    // that starts with one.
    for (int added = 0; added < 3; ++added) appendRoomType(draft, newRoomType());
    // Comes after the loop so that the added room types get the 25 as well.
    for (RoomType& room : draft.loads.roomTypes) room.Lv_diff_area = 25;
    setWeekendSplit(draft, true);
    setPersonCount(draft, true);
    setPowerFactorsAsEnergy(draft.loads, false);
    // Reconciling comes last, when all the options are set, and its result is what callers get,
    // not the draft as edited above.
    return reconciled(draft);
}

// The first and last names and the figure 8760 (24 × 365, the hours of a year) are repeated as
// texts in the ExtraElectricitySheet entry; change them in both places.
std::vector<ExtraElUser> someUsers() {
    return {{"Ytterbelysning", 12, 4000, 0, 0.06f, 0, 0, 0.72f},
            {"Motorvärmare", 20, 600, 1, 1.2f, 0.5f, 0, 12},
            {"Garagefläkt", 2, 8760, 2, 300, 1.5f, 60, 1.5f}};
}

// Returns the pointer it was given, so it can wrap a constructor call inside a gallery entry.
QWidget* inListView(QWidget* editor) {
    // The action is found by its caption, searching nested children too. If none carries the text,
    // the editor comes back unchanged and nothing reports it.
    for (QAction* action : editor->findChildren<QAction*>())
        if (action->text() == Strings(2274)) action->trigger();
    return editor;
}

}  // namespace

GALLERY_WINDOW(InternalLoads, new InternalLoadsDialog(loadsDraftOf(workspace.project()), workspace, nullptr))
GALLERY_WINDOW(InternalLoadsDetailed, new InternalLoadsDialog(detailedLoads(workspace), workspace, nullptr))
GALLERY_WINDOW(LocalCooling,
               new LocalCoolingDialog(detailedLoads(workspace), 1, DayType::Workday, workspace, nullptr))
GALLERY_WINDOW(ScheduleList, [&] {
    const LoadsDraft draft = detailedLoads(workspace);
    auto* dialog = new ScheduleListDialog(draft.schedules, draft.loads.Ll_Max_rumstyper(), nullptr);
    click(*dialog, "DelAllSc1");
    return dialog;
}())
GALLERY_WINDOW(ExtraElectricity, new ExtraElDialog(someUsers(), workspace, nullptr))
GALLERY_WINDOW(HotWater, new HotWaterDialog(hotWaterDraftOf(workspace.project()), nullptr))
GALLERY_WINDOW(HotWaterClosePanel, [&] {
    auto* dialog = new HotWaterDialog(hotWaterDraftOf(workspace.project()), nullptr);
    QContextMenuEvent press(QContextMenuEvent::Mouse, {560, 40}, {560, 40});  // the right mouse button
    // sendEvent delivers before it returns and does not take ownership, so the event may live on
    // the stack; postEvent would need one on the heap. It goes straight to the dialog, not to a
    // child under the point.
    QApplication::sendEvent(dialog, &press);
    return dialog;
}())
GALLERY_WINDOW(HotWaterDetails, new FlowParametersDialog(hotWaterDraftOf(workspace.project()), nullptr))
GALLERY_WINDOW(HotWaterUse, new WaterUseDialog(hotWaterDraftOf(workspace.project()), nullptr))

GALLERY_WINDOW(ScheduleEditor, new PowerSche(officeDay(), {Strings(2285), Strings(2285), power()}, {},
                                             workspace.settings(), nullptr))
GALLERY_WINDOW(ScheduleEditorFan,
               new PowerSche(twoSpeedFan(), {Strings(2297), Strings(2317), {Strings(16064), "l/s·m²"}}, {},
                             workspace.settings(), nullptr))
GALLERY_WINDOW(ScheduleEditorList,
               inListView(new PowerSche(officeDay(), {Strings(2285), Strings(2285), power()}, {},
                                        workspace.settings(), nullptr)))
GALLERY_WINDOW(ScheduleEditorFromList,
               new PowerSche(officeDay(), {Strings(2285), Strings(2308), power()}, {}, workspace.settings(),
                             nullptr, {.Show_Ok = false, .mouseEdits = false, .ScheNr = 3}))
GALLERY_WINDOW(ScheduleChange, new ChangeDialog(officeDay(), power(), nullptr))
GALLERY_WINDOW(ScheduleChangeFan, [] {
    // Static, so that the schedule outlives the lambda, which returns while the dialog is still to
    // be shown. The assignments below run at each call but set the same values.
    static Shema fan = dayAndNightLevels(fanFullSpeed, fanHygieneFlow);
    fan.Vag = true;
    fan.UppEVärde = fanFullSpeed;  // a one-speed fan
    return new ChangeDialog(fan, {Strings(16064), "l/s"}, nullptr);
}())
GALLERY_WINDOW(ScheduleRemoveChange, new RemoveChangeDialog(officeDay(), power(), nullptr))
GALLERY_WINDOW(SchedulePattern, new PatternDialog(dayAndNightLevels(1.5f, 0), power(), nullptr))
GALLERY_WINDOW(SchedulePatternFan, [] {
    // A separate object from the `fan` in ScheduleChangeFan: each lambda has its own static, so
    // the different UppEVärde values do not mix.
    static Shema fan = dayAndNightLevels(fanFullSpeed, fanHygieneFlow);
    fan.Vag = true;
    fan.UppEVärde = fanHalfSpeed;
    // Passed by address below, so it must not be an ordinary local that ends with the lambda.
    static SchedulePattern pattern{.levels = {fanHygieneFlow, fanFullSpeed}};
    return new PatternDialog(fan, {Strings(16064), "l/s"}, nullptr, &pattern);
}())
GALLERY_WINDOW(ScheduleScale, new ScaleDialog(officeDay(), power(), nullptr))
GALLERY_WINDOW(ScheduleOptions, [] {
    static Shema schedule = officeDay();
    static ScheduleOptions options;
    static ScheduleGrid grid;
    // Has to run before the dialog is built: until then `options` and `grid` hold just their
    // defaults, and the dialog is handed these same objects.
    openScheduleOptions(schedule, options, grid);
    return new ScheduleOptionsDialog(schedule, options, grid, power(), {}, nullptr);
}())
GALLERY_WINDOW(ScheduleTemplates, new TemplateDialog(ScheduleTemplates::standard(), TemplateAction::StoreNew,
                                                     officeDay(), nullptr))
GALLERY_WINDOW(ScheduleNew, new NewScheduleDialog(ScheduleTemplates::standard().GShema, nullptr))
GALLERY_WINDOW(ScheduleNewName, [] {
    auto* dialog = new NewScheduleDialog(ScheduleTemplates::standard().GShema, nullptr);
    click(*dialog, "New_sced_frame_new");
    return dialog;
}())
GALLERY_WINDOW(ScheduleCopy, [&] {
    auto* dialog =
        new CopyScheduleDialog(detailedLoads(workspace).schedules, {DayType::Workday, 2, {}, 1}, nullptr);
    click(*dialog, "FrType1");  // Lighting
    return dialog;
}())

GALLERY_PRINTOUT(InternalLoadsSheet,
                 (Strings(2561), detailedLoads(workspace).loads.roomTypes.at(0).Ps_Typename),
                 [&](PrintJob& job) {
                     PrintInternalLoads(job, detailedLoads(workspace).loads, DayType::Workday, 1);
                 })
GALLERY_PRINTOUT(InternalLoadsTable,
                 (Strings(2561), detailedLoads(workspace).loads.roomTypes.at(0).Ps_Typename),
                 [&](PrintJob& job) {
                     // This function draws on a page, so the entry opens one with its heading;
                     // PrintInternalLoads above is given the whole job instead. The 1 and 4 span
                     // the four room types of detailedLoads, counted from 1, while at(0) in the
                     // entry's texts is a vector index.
                     PrintInternalLoadsTable(job.newPage({Strings(2561)}), detailedLoads(workspace).loads,
                                             DayType::Workday, 1, 4);
                 })
GALLERY_PRINTOUT(ExtraElectricitySheet, (Strings(817), "Ytterbelysning", "Garagefläkt", "8760"),
                 [](PrintJob& job) { PrintExtraElSheet(job, someUsers()); })
GALLERY_WINDOW(SummerSeason,
               new SommarDeff(workspace.project().summerSeason, &workspace.run()->statistics, nullptr))
GALLERY_WINDOW(Schema_Viewer, [&] {
    const LoadsDraft draft = detailedLoads(workspace);
    return new Schema_Viewer(draft.schedules, {draft.loads, true}, workspace, nullptr);
}())
GALLERY_WINDOW(PartOfYear, new TimeDef(workspace.project().operatingPeriods, nullptr))
GALLERY_WINDOW(HourFrequency, new koll(workspace.climate(), nullptr))
GALLERY_WINDOW(ClassPattern, [&] {
    // Kept in a variable because rita has to be called on the finished view before the pointer is
    // handed over.
    auto* view = new ShowPattern(workspace, nullptr);
    view->rita(10);
    return view;
}())
